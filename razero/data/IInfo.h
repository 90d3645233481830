#pragma once

#include "razero/data/info/IIds.h"
#include "razero/data/info/IOptions.h"
#include "razero/data/info/IVersion.h"
#include "receiver/data/control/IStatic.h"

namespace razero::data {

// What identifies the connected receiver: the port it is reached through,
// its identifiers, its extended version and its option list.
class IInfo
{
public:
    virtual ~IInfo() = default;

    virtual receiver::data::control::IStatic& port() = 0;
    virtual info::IIds& ids() = 0;
    virtual info::IVersion& version() = 0;
    virtual info::IOptions& options() = 0;
};

} // namespace razero::data
