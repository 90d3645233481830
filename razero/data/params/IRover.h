#pragma once

#include "receiver/data/control/ICombo.h"

namespace razero::data::params {

// The rover's correction format.
class IRover
{
public:
    virtual ~IRover() = default;

    virtual receiver::data::control::ICombo& mode() = 0;
};

} // namespace razero::data::params
