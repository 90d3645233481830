#pragma once

#include "receiver/data/control/IComplexStatus.h"

#include <QString>

namespace razero::data::params::bluetooth {

// The Bluetooth state text, polled while it is shown.
class IStatus
{
public:
    virtual ~IStatus() = default;

    virtual receiver::data::control::IComplexStatus& complex() = 0;
    virtual QString state() const = 0;
};

} // namespace razero::data::params::bluetooth
