#pragma once

#include "settings/receiver/IRazero.h"
#include "settings/receiver/IRazeroModem.h"

namespace settings {

// Settings of the device views, per device family.
class IReceiver
{
public:
    virtual ~IReceiver() = default;

    virtual receiver::IRazero& razero() = 0;
    virtual receiver::IRazeroModem& razeroModem() = 0;
};

} // namespace settings
