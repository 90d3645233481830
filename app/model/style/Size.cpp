/*
 * Hands out pointers to its three size groups, valid while the Size lives.
 */
#include "model/style/Size.h"

namespace model::style {

Size::Size() = default;

size::Text* Size::text()
{
    return &text_;
}

size::Height* Size::height()
{
    return &height_;
}

size::Margin* Size::margin()
{
    return &margin_;
}

} // namespace model::style
