#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace connection::scanner {

// The serial ports present on the machine, in natural order of their names.
class ISerialPort
{
public:
    // What the system tells of one port.
    struct Info
    {
        QString manufacturer;
        QString serialNumber;
        QString systemLocation;
        QString description;
    };

    virtual ~ISerialPort() = default;

    virtual qint64 count() const = 0;
    // An empty text outside the list.
    virtual QString portName(qint64 index) const = 0;
    virtual QStringList portNames() const = 0;
    // Four empty texts outside the list.
    virtual Info info(qint64 index) const = 0;
    // "description, manufacturer", or the one of them present.
    virtual QString shortInfo(qint64 index) const = 0;
    // Scans again; true when the list changed.
    virtual bool countChanged() = 0;
    // The position of the port named so, 0 when it is not listed.
    virtual qint64 indexCurrentPort(QStringView name) const = 0;
};

} // namespace connection::scanner
