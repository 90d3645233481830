#pragma once

#include <QPointer>
#include <QProcess>
#include <QSerialPort>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace receiver {
class Signals;
}

namespace support {

// A serial line made by socat: a pty for the program's end, and at the far
// end either a second pty (a scripted peer opens it) or lrzsz's `rx`
// receiving one file. open() wires the program's end to a hub as the
// program wires an open port. The socat process ends with this object.
class SerialLine
{
public:
    SerialLine();
    ~SerialLine();

    SerialLine(SerialLine const&) = delete;
    SerialLine& operator=(SerialLine const&) = delete;

    // Two ptys; farPath() is the other end.
    bool startPair();
    // The far end is `rx` (with crc: asks for CRC) writing into the file of
    // that name in this line's folder (filePath(file)).
    bool startRx(QString const& file, bool crc);

    QString portPath() const { return m_dir.filePath(QStringLiteral("port")); }
    QString farPath() const { return m_dir.filePath(QStringLiteral("far")); }
    QString filePath(QString const& name) const { return m_dir.filePath(name); }

    // Opens the program's end and carries bytes between it and the hub:
    // what the hub sends is written, what arrives comes back as raw data,
    // closing reports a disconnection.
    bool open(receiver::Signals& hub);
    // What the line carries of each write from the hub (a byte lost on the
    // way, one changed); an empty one carries every write whole.
    void setFault(std::function<QByteArray(QByteArray const&)> fault) { m_fault = std::move(fault); }
    void close();
    // Whether the far end (socat and what it runs) has ended.
    bool finished() const;
    bool waitFinished(int ms);
    QByteArray farErrors();

private:
    bool start(QStringList const& arguments, bool pair);

    QTemporaryDir m_dir;
    QProcess m_socat;
    std::unique_ptr<QSerialPort> m_port;
    std::function<QByteArray(QByteArray const&)> m_fault;
    // The hub may go before this line does.
    QPointer<receiver::Signals> m_hub;
};

} // namespace support
