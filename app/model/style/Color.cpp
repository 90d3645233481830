#include "model/style/Color.h"

namespace model::style {

Color::Color()
{
    // Both colour classes are known to the meta-type system by name, and a
    // default-made one carries the same colours.
    qRegisterMetaType<color::General>();
    qRegisterMetaType<color::Disable>();
}

color::General* Color::general()
{
    return &general_;
}

color::Disable* Color::disable()
{
    return &disable_;
}

} // namespace model::style
