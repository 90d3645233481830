#pragma once

#include "receiver/Signals.h"

#include <QObject>

namespace nmea::data {

// The position of a device that sends its GGA sentences on its own, for
// tools made to ask a receiver for them. The tools sit on a hub of their
// own: every GGA sentence of any talker that reaches the device's hub comes
// to theirs as the answer "GPGGA" that they wait for, and the device's
// disconnection too; what the tools send to ask goes nowhere. So the tools
// listen to the device and never talk to it.
class PositionSource : public QObject
{
public:
    // The prefix under which the sentences reach the tools.
    static constexpr char id[] = "GPGGA";

    explicit PositionSource(receiver::Signals& device);

    receiver::Signals& tools() { return m_tools; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix);

    receiver::Signals m_tools;
};

} // namespace nmea::data
