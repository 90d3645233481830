#pragma once

#include "receiver/data/tools/ntrip/client/server/input/Nmea.h"

#include <QString>

namespace receiver::data::tools::ntrip::client::server {

// What one request to a caster needs. It holds the caster password: it is
// handed on by reference and never written anywhere.
struct Input
{
    // The NTRIP version announced to the caster.
    enum Version : int { Ntrip1 = 0, Ntrip2 = 1 };
    // The correction format of the stream, as the receiver is switched to it.
    enum DataFormat : int { Rtcm3 = 0, Rtcm = 1, Cmr = 2, Compass = 3, Auto = 4, Generic = 5 };
    // Who gets the corrections; decides block size and framing.
    enum Receiver : int { Unknown = 0, Razero = 1, UBlox = 2 };

    QString host;
    int port = 0;
    QString login;
    QString password;
    // Without the leading "/".
    QString mountPoint;
    input::Nmea nmea;
    Version version = Ntrip2;
    DataFormat dataFormat = Rtcm3;
    Receiver receiver = Unknown;
};

} // namespace receiver::data::tools::ntrip::client::server
