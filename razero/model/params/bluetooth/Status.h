/*
 * Keeps the last Bluetooth state as text for the views. The signals update and idle are its
 * controls, the observer calls its input, and stateChanged() its output.
 */
#pragma once

#include "razero/data/params/bluetooth/IStatus.h"
#include "receiver/data/control/IReadOnlyObserver.h"

#include <QObject>
#include <QString>

namespace razero::model::params::bluetooth {

// The Bluetooth state, polled between update and idle.
class Status : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)

public:
    explicit Status(razero::data::params::bluetooth::IStatus& data);

    QString state() const { return m_state; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void stateChanged();

private:
    razero::data::params::bluetooth::IStatus& m_data;
    // Empty at first, so the first non-empty state is announced; idle leaves it unchanged.
    QString m_state;
};

} // namespace razero::model::params::bluetooth
