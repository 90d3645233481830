#pragma once

#include "razero/data/params/ref_station/ICorrectionsObserver.h"

namespace razero::data::params::ref_station {

// Switches the RTCM 3 correction set on at the port BT2.
class ICorrections
{
public:
    virtual ~ICorrections() = default;

    virtual void attachObserver(ICorrectionsObserver* observer) = 0;
    virtual void sendRtcm3ToBt2() = 0;
};

} // namespace razero::data::params::ref_station
