#pragma once

#include <QString>
#include <QtGlobal>

namespace receiver::data::tools::ntrip::client::server {

// Counters of one correction stream.
struct Arrived
{
    // Correction bytes forwarded to the receiver.
    quint64 bytes = 0;
    // Blocks forwarded.
    quint64 packets = 0;
    // Local date and time of the last read, as text.
    QString dateLast;
};

} // namespace receiver::data::tools::ntrip::client::server
