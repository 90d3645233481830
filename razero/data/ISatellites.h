#pragma once

#include "razero/data/satellites/IData.h"
#include "receiver/data/control/IEdit.h"
#include "receiver/data/control/IMessage.h"

namespace razero::data {

// The satellites the receiver tracks and its elevation mask.
class ISatellites
{
public:
    virtual ~ISatellites() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual satellites::IData& data() = 0;
    virtual receiver::data::control::IEdit& elMask() = 0;
};

} // namespace razero::data
