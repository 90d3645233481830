/*
 * Keeps the chosen text in storage and the offered texts in memory, without checking one against
 * the other.
 */
#include "settings/connection/port/serial_port/Param.h"

namespace settings::connection::port::serial_port {

Param::Param(Storage& storage, QString key, QString defaultText, QStringList choices)
    : text_(storage, std::move(key), std::move(defaultText))
    , choices_(std::move(choices))
{
}

ISettingValue<QString>& Param::text()
{
    return text_;
}

ISettingValue<QString> const& Param::text() const
{
    return text_;
}

QStringList Param::choices() const
{
    return choices_;
}

// The match is exact and case-sensitive; a stored text that is no longer offered gives -1.
qsizetype Param::indexOf(QString const& text) const
{
    return choices_.indexOf(text);
}

} // namespace settings::connection::port::serial_port
