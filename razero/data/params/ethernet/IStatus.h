#pragma once

#include "receiver/data/control/IComplexStatus.h"

#include <QString>

namespace razero::data::params::ethernet {

// The Ethernet state, polled while it is shown.
class IStatus
{
public:
    virtual ~IStatus() = default;

    virtual receiver::data::control::IComplexStatus& complex() = 0;
    virtual bool valid() const = 0;
    virtual bool power() const = 0;
    virtual bool connected() const = 0;
    virtual QString ip() const = 0;
};

} // namespace razero::data::params::ethernet
