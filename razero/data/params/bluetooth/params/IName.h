#pragma once

#include "razero/data/params/bluetooth/params/IObserver.h"

#include <QString>

namespace razero::data::params::bluetooth::params {

// Gives the receiver's Bluetooth a new name.
class IName
{
public:
    virtual ~IName() = default;

    virtual void attachObserver(IObserver* observer) = 0;
    virtual void setValue(QString const& name) = 0;
};

} // namespace razero::data::params::bluetooth::params
