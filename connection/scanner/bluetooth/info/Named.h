#pragma once

#include "connection/scanner/bluetooth/info/Item.h"

namespace connection::scanner::bluetooth::info {

// The devices that carry a real name: not empty and not merely their own
// address (also written with "-" in place of ":").
class Named : public Item
{
public:
    static bool isNamed(QBluetoothDeviceInfo const& device);

    // Adds the device when it is named; the flag tells whether it was.
    void offer(QBluetoothDeviceInfo const& device);
};

} // namespace connection::scanner::bluetooth::info
