#pragma once

#include "receiver/data/control/IPosition.h"
#include "receiver/data/tools/dist_to_last/IProcess.h"

namespace receiver::data::tools {

// The distance-to-last tool: the starting point and the measuring process.
class IDistToLast
{
public:
    virtual ~IDistToLast() = default;

    virtual control::IPosition& position() = 0;
    virtual dist_to_last::IProcess& process() = 0;
};

} // namespace receiver::data::tools
