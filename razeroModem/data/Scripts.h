#pragma once

#include "receiver/data/Scripts.h"

namespace razero_modem::data {

// The modem's command scripts: the "olms" files of the scripts folder
// "razeroModem".
class Scripts final : public receiver::data::Scripts
{
public:
    explicit Scripts(receiver::Signals& hub);
};

} // namespace razero_modem::data
