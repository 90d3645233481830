#pragma once

#include "receiver/data/control/message/IResponse.h"
#include "utils/data/control/String.h"

#include <QCoreApplication>

namespace nmea::protocol::parser::message::gpvtg {

// VTG, the course and speed over ground.
class Response : public receiver::data::control::message::IResponse
{
    Q_DECLARE_TR_FUNCTIONS(nmea::protocol::parser::message::gpvtg::Response)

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

    utils::data::control::IString& azimuth() { return m_azimuth; }
    utils::data::control::IString& velocity() { return m_velocity; }

private:
    void setTexts(QString const& azimuth, QString const& velocity);

    utils::data::control::String m_azimuth;
    utils::data::control::String m_velocity;
};

} // namespace nmea::protocol::parser::message::gpvtg
