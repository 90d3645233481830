/*
 * Turns the body of a GGA sentence into a plan record and a height record for the scatter plot,
 * each invalid until its fields have been read.
 */
#include "razero/data/tools/scatter_plot/Response.h"

#include "nmea/data/helper/Coord.h"
#include "razero/data/tools/scatter_plot/Sln.h"
#include "utils/Format.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::tools::scatter_plot {

void Response::parse(QByteArray const& body)
{
    // GPGGA,time,lat,N|S,lon,E|W,quality,satellites,hdop,altitude,M,separation,M,age,station
    m_plane.valid = false;
    m_height.valid = false;
    auto const fields = utils::View::split(body, ',');
    if (fields.size() < 15) {
        qDebug() << "GGA with" << fields.size() << "fields";
        return;
    }
    // An unreadable quality field ends the parse with both records invalid; quality 0 is a
    // readable value and goes on.
    auto const solution = sln(fields[6]);
    if (!solution)
        return;
    using nmea::data::helper::Coord;
    m_plane.lat = Coord::decDeg(fields[2], fields[3]).value_or(0.0);
    m_plane.lon = Coord::decDeg(fields[4], fields[5]).value_or(0.0);
    m_plane.solution = *solution;
    m_plane.valid = true;

    auto const altitude = utils::Format::toDouble(fields[9]);
    auto const separation = utils::Format::toDouble(fields[11]);
    if (altitude && separation) {
        // GGA gives the altitude above the geoid, so adding the geoid separation yields the
        // ellipsoidal height: 110.0 and 35.5 make 145.5.
        m_height.height = *altitude + *separation;
        m_height.solution = *solution;
        m_height.valid = true;
    }
}

} // namespace razero::data::tools::scatter_plot
