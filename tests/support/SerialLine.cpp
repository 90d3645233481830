/*
 * Builds a serial line from a child socat process whose pseudo-terminals appear as links in a
 * temporary folder. startPair() or startRx() comes first and returns once the links exist; open()
 * then joins the program's end to a hub in both directions. close() undoes only the port side, and
 * the destructor also ends the process.
 */
#include "support/SerialLine.h"

#include "receiver/Signals.h"

#include <QFileInfo>
#include <QTest>

namespace support {

SerialLine::SerialLine() = default;

SerialLine::~SerialLine()
{
    close();
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(2000)) {
            m_socat.kill();
            m_socat.waitForFinished(2000);
        }
    }
}

bool SerialLine::startPair()
{
    return start({ QStringLiteral("pty,raw,echo=0,link=") + portPath(),
                   QStringLiteral("pty,raw,echo=0,link=") + farPath() },
                 true);
}

bool SerialLine::startRx(QString const& file, bool crc)
{
    // rx takes a plain name only (no folder), in its working folder.
    m_socat.setWorkingDirectory(m_dir.path());
    // The line stays a moment after rx has ended, for its last answer.
    QString const rx = QStringLiteral("SYSTEM:rx -b %1 %2; sleep 0.5,pty,raw,echo=0").arg(crc ? "-c" : "", file);
    return start({ QStringLiteral("pty,raw,echo=0,link=") + portPath(), rx }, false);
}

bool SerialLine::start(QStringList const& arguments, bool pair)
{
    m_socat.setProgram(QStringLiteral("socat"));
    m_socat.setArguments(arguments);
    m_socat.start();
    if (!m_socat.waitForStarted(3000))
        return false;
    // A started process is not yet a usable line: the links appear a little later, and open()
    // needs them.
    return QTest::qWaitFor(
        [this, pair] { return QFileInfo::exists(portPath()) && (!pair || QFileInfo::exists(farPath())); }, 3000);
}

bool SerialLine::open(receiver::Signals& hub)
{
    m_port = std::make_unique<QSerialPort>(QFileInfo(portPath()).canonicalFilePath());
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    m_hub = &hub;
    // The port is the context object of both connections, so destroying it in close() ends them
    // and neither handler can meet a null m_port.
    QObject::connect(&hub, &receiver::Signals::send, m_port.get(), [this](QByteArray const& bytes) {
        m_port->write(m_fault ? m_fault(bytes) : bytes);
    });
    QObject::connect(m_port.get(), &QSerialPort::readyRead, m_port.get(),
                     [this] { emit m_hub->responsedRawData(m_port->readAll()); });
    return true;
}

void SerialLine::close()
{
    if (!m_port)
        return;
    m_port->close();
    // The port is gone before the disconnection is reported, so a listener that sends in reply
    // writes to nothing.
    m_port.reset();
    if (m_hub)
        emit m_hub->disconnected();
    m_hub = nullptr;
}

bool SerialLine::finished() const
{
    return m_socat.state() == QProcess::NotRunning;
}

bool SerialLine::waitFinished(int ms)
{
    return QTest::qWaitFor([this] { return finished(); }, ms);
}

QByteArray SerialLine::farErrors()
{
    // Returns what has come in since the previous call.
    return m_socat.readAllStandardError();
}

} // namespace support
