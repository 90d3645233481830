/*
 * Passes both the Bluetooth switch and its observer on to one Setter.
 */
#pragma once

#include "razero/data/control/Setter.h"
#include "razero/data/params/bluetooth/params/IMode.h"
#include "receiver/Signals.h"

#include <QObject>

namespace razero::data::params::bluetooth::params {

// Writes "ON" or "OFF" as the Bluetooth mode.
class Mode : public QObject, public IMode
{
public:
    explicit Mode(receiver::Signals& hub);

    void attachObserver(IObserver* observer) override { m_setter.attachObserver(observer); }
    void setValue(bool on) override;

private:
    // Built after the QObject base, so the constructor can already hand it this object as a
    // QObject.
    razero::data::control::Setter<IObserver> m_setter;
};

} // namespace razero::data::params::bluetooth::params
