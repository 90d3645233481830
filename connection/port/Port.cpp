#include "connection/port/Port.h"

#include <QIODevice>

namespace connection::port {

Port::Port(IObserver& observer)
    : m_observer(observer)
{
}

void Port::read(QIODevice& device)
{
    while (device.bytesAvailable() > 0) {
        QByteArray const block = device.read(blockSize);
        if (block.isEmpty())
            break;
        rawDataReceived(block);
    }
}

void Port::write(QIODevice& device, QByteArray const& data)
{
    device.write(data);
}

void Port::drain(QIODevice& device, QDeadlineTimer deadline)
{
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
