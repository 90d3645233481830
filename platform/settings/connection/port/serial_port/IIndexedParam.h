#pragma once

#include "settings/connection/port/serial_port/IParam.h"

namespace settings::connection::port::serial_port {

// A line parameter whose choices have a fixed order that the port maps to
// its own values (parity, stop bits, flow control).
class IIndexedParam : public IParam
{
public:
    // The position of text among the choices, -1 when it is not one of them.
    virtual qsizetype indexOf(QString const& text) const = 0;
};

} // namespace settings::connection::port::serial_port
