#pragma once

#include "razero/data/params/wifi/IPower.h"

#include <QObject>

namespace razero::model::params::wifi {

// Wi-Fi on or off. Writing `value` only sends the switch; the shown value
// follows the Wi-Fi state (valueUpdated).
class Power : public QObject, public razero::data::params::wifi::IObserver
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Power(razero::data::params::wifi::IPower& data);

    bool value() const { return m_value; }
    void setValue(bool value);

    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void valueUpdated(bool v);
    void valueChanged();
    void valid();
    void error();
    void timeout();

private:
    razero::data::params::wifi::IPower& m_data;
    bool m_value = false;
};

} // namespace razero::model::params::wifi
