/*
 * Converts GGA sentences into six titled texts and keeps the position, altitude and quality as
 * numbers beside them. parse() fills both, while init() builds the titles and coordinate texts
 * again from the stored numbers. All titles are set in setTexts().
 */
#include "nmea/protocol/parser/message/gpgga/Response.h"

#include "nmea/data/helper/Coord.h"
#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gpgga {

void Response::init()
{
    // A position shown keeps its value, with the hemisphere letters of the
    // current language.
    using Hemi = utils::Coord::Hemi;
    // The shown text decides, not the number: after idle() the old latitude is still stored, and
    // formatting it would bring back a position that was emptied.
    QString const lat = m_lat.value().isEmpty() ? QString() : m_latText.coord(&Hemi::updateLat, m_latitude, false);
    QString const lon = m_lon.value().isEmpty() ? QString() : m_lonText.coord(&Hemi::updateLon, m_longitude, false);
    setTexts(lat, lon, m_height.value(), m_solution.value(), m_age.value(), m_refId.value());
}

void Response::idle()
{
    for (auto* text : {&m_lat, &m_lon, &m_height, &m_solution, &m_age, &m_refId})
        text->clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    for (auto* text : {&m_lat, &m_lon, &m_height, &m_solution, &m_age, &m_refId})
        text->clear(utils::data::control::IString::Both);
    m_latitude = 0;
    m_longitude = 0;
    m_altitude = 0;
    // -1 stands for no quality, since 0 is a valid one meaning no solution.
    m_quality = -1;
}

void Response::parse(QByteArray const& body)
{
    // $GPGGA,time,lat,N/S,lon,E/W,quality,sats,hdop,alt,M,sep,M,age,refId*hh
    Fields const f(body, "GGA", 15);
    if (!f.ok())
        return;

    using nmea::data::helper::Coord;
    m_latitude = *Coord::decDeg(QByteArrayView(f.at(2)), QByteArrayView(f.at(3)));
    m_longitude = *Coord::decDeg(QByteArrayView(f.at(4)), QByteArrayView(f.at(5)));
    auto const alt = f.number(9);
    // Adds the geoid separation to the height above mean sea level, which gives the height above
    // the ellipsoid: 100.0 with a separation of 20.5 becomes 120.5. A missing separation counts as
    // 0.
    m_altitude = alt ? *alt + f.number(11).value_or(0) : 0;
    bool ok = false;
    m_quality = f.at(6).toInt(&ok);
    if (!ok)
        m_quality = -1;

    using Hemi = utils::Coord::Hemi;
    QString const lat = f.at(2).isEmpty() ? QString() : m_latText.coord(&Hemi::updateLat, m_latitude, false);
    QString const lon = f.at(4).isEmpty() ? QString() : m_lonText.coord(&Hemi::updateLon, m_longitude, false);
    // Tests the field, not the sum, so a real height of 0 is still shown while a missing one stays
    // blank.
    QString const height = alt ? utils::Format::altitude(m_altitude) : QString();
    setTexts(lat, lon, height, solutionText(f.at(6)), QString::fromLatin1(f.at(13)), QString::fromLatin1(f.at(14)));
}

QString Response::solutionText(QByteArray const& quality)
{
    if (quality.isEmpty())
        return {};
    bool ok = false;
    // toInt() returns 0 for text that is no number, so case 0 needs ok to tell "0" from "x"; the
    // latter is shown as received, like an unlisted number such as "9".
    switch (quality.toInt(&ok)) {
    case 0:
        return ok ? QObject::tr("No solution") : QString::fromLatin1(quality);
    case 1:
        return QObject::tr("Standalone");
    case 2:
        return QObject::tr("DGPS");
    case 3:
        return QObject::tr("PPS");
    case 4:
        return QObject::tr("Fix");
    case 5:
        return QObject::tr("Float");
    case 6:
        return QObject::tr("Dead reckoning");
    case 7:
        return QObject::tr("Manual");
    case 8:
        return QObject::tr("Simulation");
    default:
        return QString::fromLatin1(quality);
    }
}

// Titles are translated on each call, so calling again with the same values is enough to change
// their language.
void Response::setTexts(QString const& lat, QString const& lon, QString const& height, QString const& solution,
                        QString const& age, QString const& refId)
{
    m_lat.set(QObject::tr("Latitude"), lat);
    m_lon.set(QObject::tr("Longitude"), lon);
    m_height.set(QObject::tr("Height, m"), height);
    m_solution.set(QObject::tr("Solution"), solution);
    m_age.set(QObject::tr("Age of differential corrections, s"), age);
    m_refId.set(QObject::tr("Reference station ID"), refId);
}

} // namespace nmea::protocol::parser::message::gpgga
