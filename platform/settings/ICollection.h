#pragma once

#include "settings/IConnection.h"

namespace settings {

// Every persistent setting of the program, by branch. The references given
// out stay valid as long as the collection.
class ICollection
{
public:
    virtual ~ICollection() = default;

    virtual IConnection& connection() = 0;
};

} // namespace settings
