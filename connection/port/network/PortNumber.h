#pragma once

#include <QString>

#include <optional>

namespace connection::port::network {

// A TCP port number given as text: a whole number from 1 to 65535. Anything
// else is refused rather than wrapped into another port.
class PortNumber
{
public:
    static std::optional<quint16> from(QString const& text);
};

} // namespace connection::port::network
