/*
 * Keeps the state of two view sections under separate keys, passing an explicit initial value for
 * the first only.
 */
#include "settings/receiver/razero/Meas.h"

namespace settings::receiver::razero {

Meas::Meas(Storage& storage, QString const& group)
    : current_(storage, group + QStringLiteral("/current"), true)
    , sensors_(storage, group + QStringLiteral("/sensors"))
{
}

ui::IExpanded& Meas::current()
{
    return current_;
}

ui::IExpanded& Meas::sensors()
{
    return sensors_;
}

} // namespace settings::receiver::razero
