#pragma once

#include "razero/data/params/tcp/IPorts.h"

namespace razero::data::params {

// The TCP ports of the receiver with their state, as it describes them.
class ITcp
{
public:
    virtual ~ITcp() = default;

    virtual tcp::IPorts& ports() = 0;
};

} // namespace razero::data::params
