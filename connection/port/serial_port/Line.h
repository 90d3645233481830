#pragma once

#include <QSerialPort>
#include <QString>

namespace connection::port::serial_port {

// Turns the stored texts of the line parameters into serial port settings.
// A text that does not convert, or a choice outside its table, gives the
// default of that parameter and never fails the start.
class Line
{
public:
    static qint32 baudRate(QString const& text);
    static QSerialPort::DataBits dataBits(QString const& text);
    // index: the position of text among the parameter's choices.
    static QSerialPort::Parity parity(qsizetype index, QString const& text);
    static QSerialPort::StopBits stopBits(qsizetype index, QString const& text);
    static QSerialPort::FlowControl flowControl(qsizetype index, QString const& text);
};

} // namespace connection::port::serial_port
