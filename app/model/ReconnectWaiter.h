#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace model {

// The countdown before the last connection is opened again after a device
// reboot: one step a second, each step but the last shown as
// "Reconnect in %1s ...", finished() after the last.
class ReconnectWaiter : public QObject
{
    Q_OBJECT

public:
    ReconnectWaiter();

signals:
    // Counts again with the current number of steps; a running count restarts
    // its second but keeps its steps.
    void start();
    // Counts with maxSteps steps from now on.
    void startEx(uint16_t maxSteps);
    void abort();
    void steped(QString msg);
    void finished();

private slots:
    void stop();

private:
    void tick();

    QTimer m_timer;
    uint16_t m_maxSteps = 6;
    uint16_t m_step = 0;
};

} // namespace model
