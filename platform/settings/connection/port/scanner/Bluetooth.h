#pragma once

#include "settings/Value.h"
#include "settings/connection/port/scanner/IBluetooth.h"

namespace settings::connection::port::scanner {

// Bluetooth scan options stored below one group: "listMode".
class Bluetooth final : public IBluetooth
{
public:
    Bluetooth(Storage& storage, QString const& group);

    // Only named devices by default.
    ISettingValue<bool>& listMode() override;

private:
    Value<bool> listMode_;
};

} // namespace settings::connection::port::scanner
