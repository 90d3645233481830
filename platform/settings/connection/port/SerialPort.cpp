/*
 * Stores a serial line as a port name and five parameters held as texts, and copies, describes or
 * exports them. The constructor and snapshot() use the same key names, so an exported map fits the
 * group layout that a SerialPort reads. Copying and exporting both go through the ISerialPort
 * interface and take the text of a parameter, not its position among the choices.
 */
#include "settings/connection/port/SerialPort.h"

namespace settings::connection::port {

namespace {

QString const keyPortName = QStringLiteral("portName");
QString const keyBaudRate = QStringLiteral("baudRate");
QString const keyDataBits = QStringLiteral("dataBits");
QString const keyParity = QStringLiteral("parity");
QString const keyStopBits = QStringLiteral("stopBits");
QString const keyFlowControl = QStringLiteral("flowControl");

} // namespace

// Each parameter gets its key, its default and its list of choices. The lists for parity, stop
// bits and flow control follow the order that ISerialPort states, so a choice put in the middle
// would shift the ones after it: "Odd" is third now and would become fourth.
SerialPort::SerialPort(Storage& storage, QString const& group)
    : portName_(storage, Storage::key(group, keyPortName))
    , baudRate_(storage, Storage::key(group, keyBaudRate), QStringLiteral("115200"),
                {QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                 QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
                 QStringLiteral("57600"), QStringLiteral("115200"), QStringLiteral("230400"),
                 QStringLiteral("460800"), QStringLiteral("921600")})
    , dataBits_(storage, Storage::key(group, keyDataBits), QStringLiteral("8"),
                {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")})
    , parity_(storage, Storage::key(group, keyParity), QStringLiteral("None"),
              {QStringLiteral("None"), QStringLiteral("Even"), QStringLiteral("Odd"),
               QStringLiteral("Space"), QStringLiteral("Mark")})
    , stopBits_(storage, Storage::key(group, keyStopBits), QStringLiteral("One"),
                {QStringLiteral("One"), QStringLiteral("OneAndHalf"), QStringLiteral("Two")})
    , flowControl_(storage, Storage::key(group, keyFlowControl), QStringLiteral("None"),
                   {QStringLiteral("None"), QStringLiteral("Hardware"), QStringLiteral("Software")})
{
}

QVariantMap SerialPort::snapshot(ISerialPort const& settings)
{
    return {
        {keyPortName, settings.portName().value()},
        {keyBaudRate, settings.baudRate().text().value()},
        {keyDataBits, settings.dataBits().text().value()},
        {keyParity, settings.parity().text().value()},
        {keyStopBits, settings.stopBits().text().value()},
        {keyFlowControl, settings.flowControl().text().value()},
    };
}

ISettingValue<QString>& SerialPort::portName()
{
    return portName_;
}

ISettingValue<QString> const& SerialPort::portName() const
{
    return portName_;
}

serial_port::IParam& SerialPort::baudRate()
{
    return baudRate_;
}

serial_port::IParam const& SerialPort::baudRate() const
{
    return baudRate_;
}

serial_port::IParam& SerialPort::dataBits()
{
    return dataBits_;
}

serial_port::IParam const& SerialPort::dataBits() const
{
    return dataBits_;
}

serial_port::IIndexedParam& SerialPort::parity()
{
    return parity_;
}

serial_port::IIndexedParam const& SerialPort::parity() const
{
    return parity_;
}

serial_port::IIndexedParam& SerialPort::stopBits()
{
    return stopBits_;
}

serial_port::IIndexedParam const& SerialPort::stopBits() const
{
    return stopBits_;
}

serial_port::IIndexedParam& SerialPort::flowControl()
{
    return flowControl_;
}

serial_port::IIndexedParam const& SerialPort::flowControl() const
{
    return flowControl_;
}

// With port name "COM3" and the defaults this gives "COM3", a line break and "{115200, 8, None,
// One, None}". Because the parameters are part of the text, Recent keeps COM3 at 9600 and COM3 at
// 115200 as two entries.
QString SerialPort::info() const
{
    return sinfo(*this);
}

void SerialPort::set(ISerialPort const& other)
{
    // Copying onto itself would just write the six values back, so it ends here.
    if (&other == this)
        return;
    portName_.setValue(other.portName().value());
    // The parameters are copied by text, which keeps its meaning even where the other object
    // orders its choices differently.
    baudRate_.text().setValue(other.baudRate().text().value());
    dataBits_.text().setValue(other.dataBits().text().value());
    parity_.text().setValue(other.parity().text().value());
    stopBits_.text().setValue(other.stopBits().text().value());
    flowControl_.text().setValue(other.flowControl().text().value());
}

} // namespace settings::connection::port
