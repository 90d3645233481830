/*
 * Sets the four palette colours once, from #rrggbb strings; changing a colour means changing it
 * here.
 */
#include "model/style/color/General.h"

#include <QString>

namespace model::style::color {

General::General()
    : primary_(QStringLiteral("#2178dc"))
    , secondary_(QStringLiteral("#deedff"))
    , tertiary_(QStringLiteral("#4a9af5"))
    , background_(QStringLiteral("#ffffff"))
{
}

} // namespace model::style::color
