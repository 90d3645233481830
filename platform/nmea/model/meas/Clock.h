/*
 * Wraps the time and date texts of the ZDA response as two rows that the group refreshes together.
 */
#pragma once

#include "nmea/model/meas/Group.h"
#include "nmea/protocol/parser/message/gpzda/Response.h"

namespace nmea::model::meas {

// The time and date rows, from ZDA.
class Clock : public Group
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* time READ time CONSTANT)
    Q_PROPERTY(utils::model::control::String* date READ date CONSTANT)

public:
    explicit Clock(protocol::parser::message::gpzda::Response& zda)
        : m_time(zda.time())
        , m_date(zda.date())
    {
        // refresh() reaches only the rows listed here. The list holds pointers to members, which
        // this object owns.
        show({&m_time, &m_date});
    }

    utils::model::control::String* time() { return &m_time; }
    utils::model::control::String* date() { return &m_date; }

private:
    utils::model::control::String m_time;
    utils::model::control::String m_date;
};

} // namespace nmea::model::meas
