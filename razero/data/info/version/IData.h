#pragma once

#include "utils/data/control/String.h"

namespace razero::data::info::version {

// The receiver's extended version, each part a title and a value text.
class IData
{
public:
    enum enum_t { Model = 0, GnssFw = 1, Web = 2, Uboot = 3, LinuxVer = 4 };

    virtual ~IData() = default;

    virtual utils::data::control::String const& param(enum_t type) = 0;
};

} // namespace razero::data::info::version
