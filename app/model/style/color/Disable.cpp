/*
 * Sets both colours from strings QColor parses: a hex value and a named colour.
 */
#include "model/style/color/Disable.h"

#include <QString>

namespace model::style::color {

Disable::Disable()
    : primary_(QStringLiteral("#bfbfbf"))
    , secondary_(QStringLiteral("lightgray"))
{
}

} // namespace model::style::color
