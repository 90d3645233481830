/*
 * Passes a device's bytes to the observer in blocks and forwards the reports of the transports.
 * read() handles one turn's share, and if bytes are left, m_more fires in the next turn of the
 * event loop and goes on with the device kept in m_reading. readRest() skips this sharing and
 * empties the device at once.
 */
#include "connection/port/Port.h"

namespace connection::port {

Port::Port(IObserver& observer)
    : m_observer(observer)
{
    m_more.setSingleShot(true);
    m_more.setInterval(0);
    QObject::connect(&m_more, &QTimer::timeout, &m_more, [this] {
        // The pointer is null if the device was destroyed between two turns.
        if (m_reading)
            readTurn(*m_reading);
    });
}

void Port::read(QIODevice& device)
{
    // The next turn reads on anyway: no turn takes more than its share.
    if (m_more.isActive() && m_reading == &device)
        return;
    readTurn(device);
}

void Port::readRest(QIODevice& device)
{
    m_more.stop();
    while (readBlocks(device, blocksPerTurn)) {
    }
}

bool Port::readBlocks(QIODevice& device, int blocks)
{
    for (int i = 0; i < blocks; ++i) {
        if (device.bytesAvailable() <= 0)
            return false;
        QByteArray const block = device.read(blockSize);
        // An empty block despite available bytes means the read failed; going on would keep
        // readRest() looping forever.
        if (block.isEmpty())
            return false;
        rawDataReceived(block);
    }
    return device.bytesAvailable() > 0;
}

void Port::readTurn(QIODevice& device)
{
    // With 40000 bytes waiting, this turn passes on 8 * 4086 = 32688 and the next one the other
    // 7312, as blocks of 4086 and 3226.
    if (readBlocks(device, blocksPerTurn)) {
        m_reading = &device;
        m_more.start();
    }
}

void Port::write(QIODevice& device, QByteArray const& data)
{
    device.write(data);
}

void Port::drain(QIODevice& device, QDeadlineTimer deadline)
{
    // A wait that fails or times out ends the loop, and bytes may then still be unwritten.
    while (device.isOpen() && device.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!device.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
}

void Port::rawDataReceived(QByteArray const& data)
{
    m_observer.rawDataReceived(data);
}

void Port::stopOccured()
{
    m_observer.stopOccured();
}

void Port::messageOccured(QString const& text)
{
    m_observer.messageOccured(text);
}

void Port::errorOccured(QString const& text)
{
    m_observer.errorOccured(text);
}

} // namespace connection::port
