#pragma once

#include "settings/ISettingValue.h"

namespace settings::connection::port::scanner {

// Options of the Bluetooth device scan.
class IBluetooth
{
public:
    virtual ~IBluetooth() = default;

    // True when only devices with a name are listed.
    virtual ISettingValue<bool>& listMode() = 0;
};

} // namespace settings::connection::port::scanner
