#pragma once

#include "razero/data/params/satellites/rtm/IData.h"
#include "receiver/data/control/IComplex.h"

namespace razero::data::params::satellites {

class IRtm
{
public:
    virtual ~IRtm() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual rtm::IData& data() = 0;
};

} // namespace razero::data::params::satellites
