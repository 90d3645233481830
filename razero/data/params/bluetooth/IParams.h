#pragma once

#include "razero/data/params/bluetooth/params/IMode.h"
#include "razero/data/params/bluetooth/params/IName.h"
#include "receiver/data/control/IComplex.h"

#include <QString>

namespace razero::data::params::bluetooth {

// The Bluetooth parameters read on demand, with the mode and name setters.
class IParams
{
public:
    virtual ~IParams() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual params::IMode& mode() = 0;
    virtual bool modeValue() const = 0;
    virtual params::IName& name() = 0;
    virtual QString nameValue() const = 0;
    virtual QString pin() const = 0;
    virtual void setPin(QString const& value) = 0;
    virtual QString mac() const = 0;
    // Whether the last settings read was answered (false after a time-out).
    virtual bool answered() const = 0;
};

} // namespace razero::data::params::bluetooth
