#pragma once

#include "settings/ISettingValue.h"
#include "settings/connection/port/serial_port/IIndexedParam.h"
#include "settings/connection/port/serial_port/IParam.h"

#include <QString>

namespace settings::connection::port {

// The settings of a serial line: the port name and five line parameters.
// Parity choices in order: None, Even, Odd, Space, Mark; stop bits: One,
// OneAndHalf, Two; flow control: None, Hardware, Software.
class ISerialPort
{
public:
    virtual ~ISerialPort() = default;

    virtual ISettingValue<QString>& portName() = 0;
    virtual ISettingValue<QString> const& portName() const = 0;
    virtual serial_port::IParam& baudRate() = 0;
    virtual serial_port::IParam const& baudRate() const = 0;
    virtual serial_port::IParam& dataBits() = 0;
    virtual serial_port::IParam const& dataBits() const = 0;
    virtual serial_port::IIndexedParam& parity() = 0;
    virtual serial_port::IIndexedParam const& parity() const = 0;
    virtual serial_port::IIndexedParam& stopBits() = 0;
    virtual serial_port::IIndexedParam const& stopBits() const = 0;
    virtual serial_port::IIndexedParam& flowControl() = 0;
    virtual serial_port::IIndexedParam const& flowControl() const = 0;

    // A description of the line for the user, possibly empty.
    virtual QString info() const = 0;
    // Copies every value of other.
    virtual void set(ISerialPort const& other) = 0;

    // The port name, a line break, and the five parameters in braces.
    static QString sinfo(ISerialPort const& settings)
    {
        return QStringLiteral("%1\r\n{%2, %3, %4, %5, %6}")
            .arg(settings.portName().value(), settings.baudRate().text().value(),
                 settings.dataBits().text().value(), settings.parity().text().value(),
                 settings.stopBits().text().value(), settings.flowControl().text().value());
    }
};

} // namespace settings::connection::port
