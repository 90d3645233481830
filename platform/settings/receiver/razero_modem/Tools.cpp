/*
 * Hands out the reset section, whose flag ends up under "<group>/reset/expanded".
 */
#include "settings/receiver/razero_modem/Tools.h"

namespace settings::receiver::razero_modem {

Tools::Tools(Storage& storage, QString const& group)
    : reset_(storage, group + QStringLiteral("/reset"))
{
}

ui::IExpanded& Tools::reset()
{
    return reset_;
}

} // namespace settings::receiver::razero_modem
