/*
 * Wraps a setter for the Wi-Fi power, which does the writing and holds the observer.
 */
#pragma once

#include "razero/data/control/Setter.h"
#include "razero/data/params/wifi/IPower.h"
#include "receiver/Signals.h"

#include <QObject>

namespace razero::data::params::wifi {

// Writes "ON" or "OFF" as the Wi-Fi power.
class Power : public QObject, public IPower
{
public:
    explicit Power(receiver::Signals& hub);

    void attachObserver(IObserver* observer) override { m_setter.attachObserver(observer); }
    void setValue(bool on) override;

private:
    // Takes this object in its constructor and is a plain member, so it lives exactly as long as
    // Power does.
    razero::data::control::Setter<IObserver> m_setter;
};

} // namespace razero::data::params::wifi
