/*
 * Holds only the constructor; the heights are constants in the header.
 */
#include "model/style/size/Height.h"

namespace model::style::size {

Height::Height() = default;

} // namespace model::style::size
