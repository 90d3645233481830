#pragma once

#include "razero/data/params/bluetooth/params/IName.h"

#include <QObject>
#include <QString>

namespace razero::model::params::bluetooth::params {

// The receiver's Bluetooth name. Writing `value` only sends the name; the
// shown name follows the next status read of the Bluetooth parameters.
class Name : public QObject, public razero::data::params::bluetooth::params::IObserver
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Name(razero::data::params::bluetooth::params::IName& data);

    QString value() const { return m_value; }
    void setValue(QString const& value);
    // The name as the receiver reported it, announced on every call.
    void show(QString const& value);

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
    razero::data::params::bluetooth::params::IName& m_data;
    QString m_value;
};

} // namespace razero::model::params::bluetooth::params
