#pragma once

#include "receiver/data/control/IMessage.h"
#include "receiver/data/tools/dist_to_last/Params.h"

#include <QString>

namespace receiver::data::tools::dist_to_last {

// The measuring process of the distance to the last point.
class IProcess
{
public:
    virtual ~IProcess() = default;

    virtual control::IMessage& msg() = 0;
    // Decimal degrees and metres; nothing is sent or notified.
    virtual void setInitCoord(double lat, double lon, double alt) = 0;
    virtual QString solution() const = 0;
    virtual Params params() = 0;
};

} // namespace receiver::data::tools::dist_to_last
