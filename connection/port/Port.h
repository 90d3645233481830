#pragma once

#include "connection/IObserver.h"
#include "connection/port/IPort.h"

#include <QDeadlineTimer>

class QIODevice;

namespace connection::port {

// What every transport shares: reading in blocks, writing, and the reports to
// the connection observer.
class Port : public IPort
{
public:
    // Received bytes are passed on in blocks of at most this many bytes.
    static constexpr qint64 blockSize = 4086;
    // How long stop() lets bytes already handed to send() reach the device.
    static constexpr int drainTimeout = 1000;

    explicit Port(IObserver& observer);

protected:
    // Passes on everything the device has available, block by block.
    void read(QIODevice& device);
    static void write(QIODevice& device, QByteArray const& data);
    // Waits, at most until deadline, until the device has handed on what it
    // still holds. Only for devices that can wait without an event loop.
    static void drain(QIODevice& device, QDeadlineTimer deadline = QDeadlineTimer(drainTimeout));

    void rawDataReceived(QByteArray const& data);
    void stopOccured();
    void messageOccured(QString const& text);
    void errorOccured(QString const& text);
    // The device is open: the description, then the start mode remembers the
    // connection, then the start itself.
    template <typename Mode>
    void startOccured(QString const& description, Mode& mode)
    {
        messageOccured(description);
        mode.save();
        m_observer.startOccured(mode.authorization());
    }

private:
    IObserver& m_observer;
};

} // namespace connection::port
