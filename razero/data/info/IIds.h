#pragma once

#include "razero/data/info/ids/IData.h"
#include "receiver/data/control/IComplex.h"

namespace razero::data::info {

// One group of the receiver information: the read and what it parsed.
class IIds
{
public:
    virtual ~IIds() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual ids::IData& data() = 0;
};

} // namespace razero::data::info
