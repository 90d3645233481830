#pragma once

#include "receiver/data/control/message/IResponse.h"
#include "utils/data/control/String.h"

#include <QCoreApplication>

namespace nmea::protocol::parser::message::gpzda {

// ZDA, the receiver's UTC time and date.
class Response : public receiver::data::control::message::IResponse
{
    Q_DECLARE_TR_FUNCTIONS(nmea::protocol::parser::message::gpzda::Response)

public:
    Response() = default;

    // Sets the titles; the values stay.
    void init() override;
    // Empties the values; the titles stay.
    void idle() override;
    // Empties titles and values.
    void clear() override;
    // A body that is no such sentence leaves the texts as they were.
    void parse(QByteArray const& body) override;

    utils::data::control::IString& time() { return m_time; }
    utils::data::control::IString& date() { return m_date; }

private:
    void setTexts(QString const& time, QString const& date);

    utils::data::control::String m_time;
    utils::data::control::String m_date;
};

} // namespace nmea::protocol::parser::message::gpzda
