#pragma once

#include "receiver/data/control/message/IResponse.h"
#include "utils/data/control/String.h"

#include <QCoreApplication>

namespace nmea::protocol::parser::message::gpmta {

// MTA, the air temperature.
class Response : public receiver::data::control::message::IResponse
{
    Q_DECLARE_TR_FUNCTIONS(nmea::protocol::parser::message::gpmta::Response)

public:
    Response() = default;

    // Sets the title; the value stays.
    void init() override;
    // Empties the value; the title stays.
    void idle() override;
    // Empties title and value.
    void clear() override;
    // A body that is no such sentence leaves the text as it was.
    void parse(QByteArray const& body) override;

    utils::data::control::IString& air() { return m_air; }

private:
    void setText(QString const& value);

    utils::data::control::String m_air;
};

} // namespace nmea::protocol::parser::message::gpmta
