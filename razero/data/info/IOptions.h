#pragma once

#include "razero/data/info/options/IData.h"
#include "receiver/data/control/IComplex.h"

namespace razero::data::info {

// One group of the receiver information: the read and what it parsed.
class IOptions
{
public:
    virtual ~IOptions() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual options::IData& data() = 0;
};

} // namespace razero::data::info
