#pragma once

#include "receiver/data/Scripts.h"

namespace razero::data {

// The command scripts of the Razero receivers.
class Scripts : public receiver::data::Scripts
{
public:
    using receiver::data::Scripts::Scripts;
};

} // namespace razero::data
