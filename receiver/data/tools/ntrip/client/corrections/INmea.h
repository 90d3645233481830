#pragma once

#include "receiver/data/tools/ntrip/client/corrections/INmeaObserver.h"
#include "receiver/data/tools/ntrip/client/server/input/Nmea.h"

namespace receiver::data::tools::ntrip::client::corrections {

// Obtains the receiver's GGA sentence once or periodically, from start() to
// stop(). Every start() is followed by stop() before the next one.
class INmea
{
public:
    virtual ~INmea() = default;

    virtual void attachObserver(INmeaObserver* observer) = 0;
    virtual void start(server::input::Nmea::Period period) = 0;
    virtual void stop() = 0;
};

} // namespace receiver::data::tools::ntrip::client::corrections
