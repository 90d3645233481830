#pragma once

#include "razero/data/tools/IFwLoader.h"
#include "razero/data/tools/IResetReceiver.h"
#include "receiver/data/tools/IDistToLast.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/data/tools/ntrip/IClient.h"

namespace razero::data {

// The receiver tools. Every reference stays valid as long as the tools
// object lives; the caller never owns it.
class ITools
{
public:
    virtual ~ITools() = default;

    virtual tools::IFwLoader& fwLoader() = 0;
    virtual tools::IResetReceiver& resetReceiver() = 0;
    virtual receiver::data::tools::ntrip::IClient& ntripClient() = 0;
    virtual receiver::data::tools::IScatterPlot& scatterPlot() = 0;
    virtual receiver::data::tools::IDistToLast& distToLast() = 0;
};

} // namespace razero::data
