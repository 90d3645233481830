/*
 * Maps stored texts and choice positions to QSerialPort values. Baud rate and data bits are parsed
 * as decimal numbers. Parity, stop bits and flow control are looked up by position in fixed
 * tables, where the text serves the debug line alone.
 */
#include "connection/port/serial_port/Line.h"

#include "utils/Format.h"

#include <QDebug>

#include <array>

namespace connection::port::serial_port {

namespace {

std::optional<long long> toInt(QString const& text)
{
    return utils::Format::toInt(text.toUtf8(), 10);
}

// The first entry of a table doubles as its default, so index -1 for parity gives NoParity.
template <typename T, std::size_t N>
T choose(std::array<T, N> const& table, qsizetype index, QString const& text, char const* what)
{
    if (index < 0 || index >= qsizetype(N)) {
        qDebug() << "unknown" << what << text;
        return table.front();
    }
    return table[std::size_t(index)];
}

} // namespace

qint32 Line::baudRate(QString const& text)
{
    return qint32(toInt(text).value_or(QSerialPort::Baud115200));
}

QSerialPort::DataBits Line::dataBits(QString const& text)
{
    // The enum's values equal the bit counts, so a parsed 7 casts straight to Data7.
    return QSerialPort::DataBits(toInt(text).value_or(QSerialPort::Data8));
}

QSerialPort::Parity Line::parity(qsizetype index, QString const& text)
{
    // The order has to match the parameter's choices: index 2 means OddParity.
    static std::array<QSerialPort::Parity, 5> const table{QSerialPort::NoParity, QSerialPort::EvenParity,
                                                          QSerialPort::OddParity, QSerialPort::SpaceParity,
                                                          QSerialPort::MarkParity};
    return choose(table, index, text, "parity");
}

QSerialPort::StopBits Line::stopBits(qsizetype index, QString const& text)
{
    // A cast of the index would not do, because the enum's values follow another order:
    // OneAndHalfStop is 3 and TwoStop is 2.
    static std::array<QSerialPort::StopBits, 3> const table{QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                            QSerialPort::TwoStop};
    return choose(table, index, text, "stop bits");
}

QSerialPort::FlowControl Line::flowControl(qsizetype index, QString const& text)
{
    static std::array<QSerialPort::FlowControl, 3> const table{QSerialPort::NoFlowControl,
                                                               QSerialPort::HardwareControl,
                                                               QSerialPort::SoftwareControl};
    return choose(table, index, text, "flow control");
}

} // namespace connection::port::serial_port
