/*
 * Forwards the device's connection signals and GGA sentences to an inner hub, with no connection
 * leading back.
 */
#include "nmea/data/PositionSource.h"

namespace nmea::data {

PositionSource::PositionSource(receiver::Signals& device)
{
    connect(&device, &receiver::Signals::responsed, this, &PositionSource::responsed);
    connect(&device, &receiver::Signals::connected, &m_tools, &receiver::Signals::connected);
    connect(&device, &receiver::Signals::disconnected, &m_tools, &receiver::Signals::disconnected);
}

void PositionSource::responsed(QByteArray const& body, QByteArray const& prefix)
{
    // A "GNGGA" sentence goes out as "GPGGA" with its body unchanged.
    if (prefix.size() == 5 && prefix.endsWith("GGA"))
        emit m_tools.responsed(body, QByteArray(id));
}

} // namespace nmea::data
