#pragma once

#include "connection/scanner/ISerialPort.h"
#include "connection/scanner/serial_port/Entry.h"

#include <functional>

namespace connection::scanner {

// The serial port list of the connection page; it changes only when
// countChanged() scans again.
class SerialPort : public ISerialPort
{
public:
    using Source = std::function<QList<serial_port::Entry>()>;

    // source gives the ports present; by default those the system reports.
    explicit SerialPort(Source source = &serial_port::Entry::available);

    qint64 count() const override;
    QString portName(qint64 index) const override;
    QStringList portNames() const override;
    Info info(qint64 index) const override;
    QString shortInfo(qint64 index) const override;
    bool countChanged() override;
    qint64 indexCurrentPort(QStringView name) const override;

private:
    bool contains(qint64 index) const { return index >= 0 && index < m_ports.size(); }

    Source const m_source;
    QList<serial_port::Entry> m_ports;
};

} // namespace connection::scanner
