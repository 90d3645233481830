#pragma once

#include "razero/data/params/serial_port/IPorts.h"

namespace razero::data::params {

// The serial ports of the receiver with their settings, as it describes them.
class ISerialPort
{
public:
    virtual ~ISerialPort() = default;

    virtual serial_port::IPorts& ports() = 0;
};

} // namespace razero::data::params
