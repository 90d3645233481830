/*
 * Keeps the raw field as a key, so an unchanged one is not converted again.
 */
#include "razero/data/files/current/Param.h"

namespace razero::data::files::current {

Param::Param(Convert convert)
    : m_convert(convert)
{
}

bool Param::set(QByteArrayView field)
{
    if (m_raw == field)
        return false;
    // Stored before converting, so a failing field is not retried until it changes.
    m_raw = field.toByteArray();
    std::optional<QString> text = m_convert(field);
    if (!text)
        return false;
    m_text = std::move(*text);
    return true;
}

void Param::clearRaw()
{
    m_raw.clear();
}

} // namespace razero::data::files::current
