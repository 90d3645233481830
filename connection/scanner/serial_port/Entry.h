#pragma once

#include "connection/scanner/ISerialPort.h"

#include <QList>


namespace connection::scanner::serial_port {

// One port as the system lists it.
struct Entry
{
    QString portName;
    ISerialPort::Info info;

    // The ports the system reports now.
    static QList<Entry> available();
};

} // namespace connection::scanner::serial_port
