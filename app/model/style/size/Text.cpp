/*
 * Holds only the constructor, which does nothing beyond the defaults.
 */
#include "model/style/size/Text.h"

namespace model::style::size {

Text::Text() = default;

} // namespace model::style::size
