/*
 * Reads position, height and solution kind from a GGA body, making both checks before the first
 * value is changed.
 */
#include "nmea/data/dist_to_last/process/Response.h"

#include "nmea/data/helper/Coord.h"
#include "nmea/protocol/parser/message/Fields.h"

#include <QDebug>

namespace nmea::data::dist_to_last::process {

void Response::clear()
{
    m_latitude = 0;
    m_longitude = 0;
    m_altitude = 0;
    m_solution = Solution::NoSolution;
}

void Response::parse(QByteArray const& body)
{
    // $GPGGA,time,lat,N/S,lon,E/W,quality,sats,hdop,alt,M,sep,M,age,refId*hh
    protocol::parser::message::Fields const f(body, "GGA", 15);
    if (!f.ok())
        return;
    bool ok = false;
    int const quality = f.at(6).toInt(&ok);
    if (!ok) {
        qDebug() << "GGA fix quality is no number:" << f.at(6);
        return;
    }
    // Quality 0 does not end the update: the position is still read, and empty fields give 0.
    m_solution = solutionOf(quality);
    // decDeg() always holds a value, so it can be dereferenced unchecked. "4807.038" with "N"
    // gives 48 + 7.038 / 60 = 48.1173.
    m_latitude = *helper::Coord::decDeg(QByteArrayView(f.at(2)), QByteArrayView(f.at(3)));
    m_longitude = *helper::Coord::decDeg(QByteArrayView(f.at(4)), QByteArrayView(f.at(5)));
    auto const alt = f.number(9);
    // 545.4 with a separation of 46.9 gives 592.3. A missing separation counts as 0, but a missing
    // altitude makes the whole height 0.
    m_altitude = alt ? *alt + f.number(11).value_or(0) : 0;
}

Response::Solution Response::solutionOf(int quality)
{
    switch (quality) {
    case 0:
        return Solution::NoSolution;
    case 1:
        return Solution::Standalone;
    case 2:
        return Solution::Dgps;
    case 4:
        return Solution::Fix;
    case 5:
        return Solution::Float;
    default:
        return Solution::Other;
    }
}

} // namespace nmea::data::dist_to_last::process
