/*
 * Parses decimal text and checks its range before narrowing it to 16 bits.
 */
#include "connection/port/network/PortNumber.h"

#include "utils/Format.h"

namespace connection::port::network {

std::optional<quint16> PortNumber::from(QString const& text)
{
    std::optional<long long> const value = utils::Format::toInt(text.toUtf8(), 10);
    // Unchecked, 65537 would be cast to port 1.
    if (!value || *value < 1 || *value > 65535)
        return std::nullopt;
    return quint16(*value);
}

} // namespace connection::port::network
