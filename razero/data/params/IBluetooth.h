#pragma once

#include "razero/data/params/bluetooth/IParams.h"
#include "razero/data/params/bluetooth/IStatus.h"

namespace razero::data::params {

// The receiver's Bluetooth: its parameters and its state.
class IBluetooth
{
public:
    virtual ~IBluetooth() = default;

    virtual bluetooth::IParams& params() = 0;
    virtual bluetooth::IStatus& status() = 0;
};

} // namespace razero::data::params
