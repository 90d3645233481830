#pragma once

#include "settings/receiver/razero/params/IMessages.h"
#include "settings/receiver/razero/params/IRefStation.h"
#include "settings/ui/IExpanded.h"

namespace settings::receiver::razero {

// The sections of the receiver parameters view. Blocks of expanded():
// 0 Antenna, 1 Battery, 2 Bluetooth, 3 Rover, 4 Satellites, 5 SerialPort,
// 6 Tcp, 7 Wifi, 8 Ethernet, 9 Led.
class IParams
{
public:
    virtual ~IParams() = default;

    // A block outside 0 to 9 gets a section that is never stored.
    virtual ui::IExpanded& expanded(int block) = 0;
    virtual params::IRefStation& refStation() = 0;
    virtual params::IMessages& messages() = 0;
};

} // namespace settings::receiver::razero
