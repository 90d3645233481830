#pragma once

#include "receiver/data/control/message/IResponse.h"
#include "utils/Coord.h"
#include "utils/data/control/String.h"

#include <QCoreApplication>

namespace nmea::protocol::parser::message::gpgga {

// GGA, the position fix: texts for the measurement view and the numbers the
// position tools read.
class Response : public receiver::data::control::message::IResponse
{
    Q_DECLARE_TR_FUNCTIONS(nmea::protocol::parser::message::gpgga::Response)

public:
    Response() = default;

    // Sets the titles; the values stay, the hemisphere letters of the
    // position in the current language.
    void init() override;
    // Empties the values; the titles stay.
    void idle() override;
    // Empties titles and values and sets the numbers to 0.
    void clear() override;
    // A body that is no GGA sentence leaves everything as it was.
    void parse(QByteArray const& body) override;

    utils::data::control::IString& lat() { return m_lat; }
    utils::data::control::IString& lon() { return m_lon; }
    utils::data::control::IString& height() { return m_height; }
    utils::data::control::IString& solution() { return m_solution; }
    utils::data::control::IString& age() { return m_age; }
    utils::data::control::IString& refId() { return m_refId; }

    // Signed decimal degrees, south and west negative; 0 for an empty field.
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    // Height above the ellipsoid in metres: the altitude above mean sea
    // level plus the geoid separation; 0 without an altitude.
    double altitude() const { return m_altitude; }
    // The fix quality field (0 no fix, 1 standalone, 2 DGPS, 4 fixed RTK,
    // 5 float RTK, ...); -1 when it is empty or not a number.
    int quality() const { return m_quality; }

private:
    static QString solutionText(QByteArray const& quality);
    void setTexts(QString const& lat, QString const& lon, QString const& height, QString const& solution,
                  QString const& age, QString const& refId);

    utils::data::control::String m_lat;
    utils::data::control::String m_lon;
    utils::data::control::String m_height;
    utils::data::control::String m_solution;
    utils::data::control::String m_age;
    utils::data::control::String m_refId;
    utils::Coord m_latText;
    utils::Coord m_lonText;
    double m_latitude = 0;
    double m_longitude = 0;
    double m_altitude = 0;
    int m_quality = -1;
};

} // namespace nmea::protocol::parser::message::gpgga
