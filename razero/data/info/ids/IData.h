#pragma once

#include "utils/data/control/String.h"

namespace razero::data::info::ids {

// The receiver's identifiers, each a title and a value text.
class IData
{
public:
    enum enum_t { Board = 0, Revision = 1, Receiver = 2, Antenna = 3 };

    virtual ~IData() = default;

    virtual utils::data::control::String const& param(enum_t type) = 0;
};

} // namespace razero::data::info::ids
