/*
 * Holds only the constructor; the margins are constants in the header.
 */
#include "model/style/size/Margin.h"

namespace model::style::size {

Margin::Margin() = default;

} // namespace model::style::size
