#pragma once

#include "razero/data/params/bluetooth/params/IMode.h"

#include <QObject>

namespace razero::model::params::bluetooth::params {

// Bluetooth on or off. Writing `value` only sends the switch; the shown value
// follows the next status read of the Bluetooth parameters.
class Mode : public QObject, public razero::data::params::bluetooth::params::IObserver
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Mode(razero::data::params::bluetooth::params::IMode& data);

    bool value() const { return m_value; }
    void setValue(bool value);
    // The value as the receiver reported it, announced on every call.
    void show(bool value);

    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void valueChanged();
    void valid();
    void error();
    void timeout();

private:
    razero::data::params::bluetooth::params::IMode& m_data;
    bool m_value = false;
};

} // namespace razero::model::params::bluetooth::params
