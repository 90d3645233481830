/*
 * Exposes two texts fed by a single message, so the time and the date are refreshed by the same
 * answer.
 */
#pragma once

#include "razero/data/meas/current/IClock.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// The receiver's time and date from the ZDA sentence.
class Clock : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* time READ time CONSTANT)
    Q_PROPERTY(utils::model::control::String* date READ date CONSTANT)

public:
    explicit Clock(data::meas::current::IClock& data);

    utils::model::control::String* time() { return &m_time; }
    utils::model::control::String* date() { return &m_date; }

private:
    // Refreshed before m_date, in the order given to show().
    utils::model::control::String m_time;
    utils::model::control::String m_date;
};

} // namespace razero::model::meas::current
