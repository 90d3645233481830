/*
 * Hands out pointers to its own members, valid while the Style lives.
 */
#include "model/Style.h"

namespace model {

Style::Style() = default;

style::Color* Style::color()
{
    return &color_;
}

style::Size* Style::size()
{
    return &size_;
}

} // namespace model
