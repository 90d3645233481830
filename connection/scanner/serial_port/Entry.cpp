/*
 * Copies Qt's current port listing into entries, in the order Qt gives.
 */
#include "connection/scanner/serial_port/Entry.h"

#include <QSerialPortInfo>

namespace connection::scanner::serial_port {

QList<Entry> Entry::available()
{
    QList<Entry> entries;
    for (QSerialPortInfo const& port : QSerialPortInfo::availablePorts()) {
        // The inner braces fill the info by position, so their order matters.
        entries.append(Entry{port.portName(),
                             {port.manufacturer(), port.serialNumber(), port.systemLocation(), port.description()}});
    }
    return entries;
}

} // namespace connection::scanner::serial_port
