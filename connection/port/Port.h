#pragma once

#include "connection/IObserver.h"
#include "connection/port/IPort.h"

#include <QDeadlineTimer>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

namespace connection::port {

// What every transport shares: reading in blocks, writing, and the reports to
// the connection observer.
class Port : public IPort
{
public:
    // Received bytes are passed on in blocks of at most this many bytes.
    static constexpr qint64 blockSize = 4086;
    // At most this many blocks are passed on in one turn of the event loop.
    static constexpr int blocksPerTurn = 8;
    // How long stop() lets bytes already handed to send() reach the device.
    static constexpr int drainTimeout = 1000;

    explicit Port(IObserver& observer);

protected:
    // Passes on what the device has available, block by block, at most
    // blocksPerTurn blocks at a time: what is left follows in the next turns
    // of the event loop, so that a fast stream leaves the window its time.
    // The blocks keep their order and nothing is left behind.
    void read(QIODevice& device);
    // Passes on at once everything the device still holds, before it is
    // closed.
    void readRest(QIODevice& device);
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
    // At most blocks blocks of the device's bytes; true when bytes are left.
    bool readBlocks(QIODevice& device, int blocks);
    // One turn's share of the device's bytes; the rest is read in the next.
    void readTurn(QIODevice& device);

    IObserver& m_observer;
    // Reads on in the next turn while the device still holds bytes.
    QTimer m_more;
    QPointer<QIODevice> m_reading;
};

} // namespace connection::port
