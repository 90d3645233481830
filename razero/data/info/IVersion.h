#pragma once

#include "razero/data/info/version/IData.h"
#include "receiver/data/control/IComplex.h"

namespace razero::data::info {

// One group of the receiver information: the read and what it parsed.
class IVersion
{
public:
    virtual ~IVersion() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual version::IData& data() = 0;
};

} // namespace razero::data::info
