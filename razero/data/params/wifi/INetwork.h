#pragma once

#include "razero/data/params/wifi/IObserver.h"

#include <QString>

namespace razero::data::params::wifi {

// Joins the receiver's Wi-Fi to a network.
class INetwork
{
public:
    virtual ~INetwork() = default;

    virtual void attachObserver(IObserver* observer) = 0;
    virtual void setValue(QString const& name, QString const& password) = 0;
};

} // namespace razero::data::params::wifi
