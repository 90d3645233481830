#pragma once

#include "razero/data/IFiles.h"
#include "razero/data/IInfo.h"
#include "razero/data/IMeas.h"
#include "razero/data/IParams.h"
#include "razero/data/IPorts.h"
#include "razero/data/ISatellites.h"
#include "razero/data/ITools.h"
#include "utils/data/IScripts.h"

namespace razero {

// Everything the data layer knows about a connected Razero receiver. The
// caller never owns what an accessor gives.
class IData
{
public:
    virtual ~IData() = default;

    virtual data::IInfo& info() = 0;
    virtual data::IMeas& meas() = 0;
    virtual data::IFiles& files() = 0;
    virtual data::IParams& params() = 0;
    virtual data::IPorts& ports() = 0;
    virtual data::ISatellites& satellites() = 0;
    virtual data::ITools& tools() = 0;
    virtual utils::data::IScripts& scripts() = 0;
};

} // namespace razero
