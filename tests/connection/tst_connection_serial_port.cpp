/*
 * Tests the serial connection from the reading of stored settings to the closing of a line, over
 * pairs of linked pseudo-terminals instead of real hardware. A test opens one end through
 * connection::Instance or through the port itself, plays the device on the other end, and compares
 * the events that a RecordingObserver has taken down. Settings have to be written before the
 * start, which reads them. Closing gets the most attention: stop() must let sent bytes out, yet
 * give up after a bounded time and then report the loss ahead of the stop event.
 */
#include "PtyPair.h"
#include "RecordingObserver.h"
#include "SlowReader.h"
#include "TempSettings.h"

#include "connection/Instance.h"
#include "connection/port/Port.h"
#include "connection/port/SerialPort.h"
#include "connection/port/serial_port/Line.h"
#include "connection/port/serial_port/Output.h"
#include "connection/port/start_mode/settings/SerialPort.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

using connection::port::serial_port::Line;
using settings::connection::ISource;
using NewSerialPort =
    connection::port::start_mode::settings::SerialPort<connection::port::start_mode::settings::New>;

namespace {

// The port base with its reading exposed.
class BarePort : public connection::port::Port
{
public:
    using Port::Port;
    using Port::read;
    void start() override {}
    void stop() override {}
    void send(QByteArray const&) override {}
};

// Gives the letters A to Z over and over, so index 27 holds 'B'. Blocks delivered in the wrong
// order show up, because 4086 is no multiple of 26: the second block of a long read starts with
// 'E', not 'A'.
QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char('A' + i % 26);
    return data;
}

} // namespace

// Each private slot is a test, run in the order declared here, and a slot ending in _data fills
// the rows for the test it is named after. openNew() is kept out of the slots so that it is not
// run as a test.
class tst_connection_serial_port : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void choices_data();
    void choices();
    void readsInBlocks();

    void opensOverPtyAndCarriesBytes();
    void storedTextsAreApplied_data();
    void storedTextsAreApplied();
    void stopLetsPendingBytesOut();
    void stopWaitsForASlowReader_data();
    void stopWaitsForASlowReader();
    void stopReportsACommandHeldByFlowControl();
    void drainLeavesNoDescriptorBehind();
    void failedOpen();
    void errorNamesPortAndCause_data();
    void errorNamesPortAndCause();
    void lostDevice();
    void stopWithoutOpen();

private:
    // Opens the new serial connection on path through an instance.
    void openNew(test::TempSettings& settings, connection::Instance& instance, QString const& path);
};

namespace {

// The port's name as the serial port gives it: a device under /dev by its
// name alone.
QString portName(QString const& path)
{
    // Five characters are cut, the length of "/dev/", so "/dev/pts/3" becomes "pts/3". A path
    // elsewhere stays whole, as in the expected error for /tmp/no-such-dir/ttyV0.
    return path.startsWith(QStringLiteral("/dev/")) ? path.mid(5) : path;
}

// The status-line error of a close that dropped what was sent last.
QString notSent(QString const& path)
{
    return QStringLiteral("Serial port %1 was closed before the last command had left: the device did not get it")
        .arg(portName(path));
}

} // namespace

void tst_connection_serial_port::numbers_data()
{
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("dataBits");
    QTest::addColumn<int>("expectedBaudRate");
    QTest::addColumn<int>("expectedDataBits");
    QTest::newRow("stored") << "9600" << "7" << 9600 << 7;
    QTest::newRow("white space") << " 57600 " << " 5" << 57600 << 5;
    QTest::newRow("not numbers") << "abc" << "" << 115200 << 8;
    // The whole text has to be a number: "9600x" is not read as 9600 but falls back to 115200.
    // White space around the digits does no harm.
    QTest::newRow("trailing text") << "9600x" << "8 bits" << 115200 << 8;
}

void tst_connection_serial_port::numbers()
{
    QFETCH(QString, baudRate);
    QFETCH(QString, dataBits);
    QFETCH(int, expectedBaudRate);
    QFETCH(int, expectedDataBits);
    QCOMPARE(Line::baudRate(baudRate), expectedBaudRate);
    QCOMPARE(int(Line::dataBits(dataBits)), expectedDataBits);
}

void tst_connection_serial_port::choices_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("index");
    // The enum values travel as int, so one column serves three different enum types.
    QTest::addColumn<int>("expected");
    QTest::newRow("parity none") << "parity" << 0 << int(QSerialPort::NoParity);
    QTest::newRow("parity mark") << "parity" << 4 << int(QSerialPort::MarkParity);
    QTest::newRow("parity unknown") << "parity" << -1 << int(QSerialPort::NoParity);
    // Parity knows the indexes 0 to 4, so 5 is the first one past the end. It gets the same
    // default as -1, which keeps a bad index from reading outside the table.
    QTest::newRow("parity past table") << "parity" << 5 << int(QSerialPort::NoParity);
    QTest::newRow("stop bits one and half") << "stopBits" << 1 << int(QSerialPort::OneAndHalfStop);
    QTest::newRow("stop bits two") << "stopBits" << 2 << int(QSerialPort::TwoStop);
    QTest::newRow("stop bits unknown") << "stopBits" << 3 << int(QSerialPort::OneStop);
    QTest::newRow("flow hardware") << "flowControl" << 1 << int(QSerialPort::HardwareControl);
    QTest::newRow("flow software") << "flowControl" << 2 << int(QSerialPort::SoftwareControl);
    QTest::newRow("flow unknown") << "flowControl" << -1 << int(QSerialPort::NoFlowControl);
}

void tst_connection_serial_port::choices()
{
    QFETCH(QString, parameter);
    QFETCH(int, index);
    QFETCH(int, expected);
    QString const text = QStringLiteral("text");
    int actual = -1;
    if (parameter == QLatin1String("parity"))
        actual = Line::parity(index, text);
    else if (parameter == QLatin1String("stopBits"))
        actual = Line::stopBits(index, text);
    else
        actual = Line::flowControl(index, text);
    QCOMPARE(actual, expected);
}

void tst_connection_serial_port::readsInBlocks()
{
    test::RecordingObserver observer;
    BarePort port(observer);
    QByteArray const data = pattern(10000);
    QBuffer device;
    device.setData(data);
    QVERIFY(device.open(QIODevice::ReadOnly));
    port.read(device);
    // One call of read() empties the device and hands it on in blocks of at most 4086 bytes: 10000
    // is 4086 + 4086 + 1828.
    QCOMPARE(observer.blocks().size(), 3);
    QCOMPARE(observer.blocks().at(0).size(), 4086);
    QCOMPARE(observer.blocks().at(1).size(), 4086);
    QCOMPARE(observer.blocks().at(2).size(), 1828);
    QCOMPARE(observer.received(), data);
}

void tst_connection_serial_port::openNew(test::TempSettings& settings, connection::Instance& instance, QString const& path)
{
    // startNew() takes the kind of connection and the port name from the settings, so both must be
    // in place before it is called.
    settings->source().newConnection().setValue(ISource::SerialPort);
    settings->port().serialPort().newConnection().portName().setValue(path);
    instance.startNew();
}

void tst_connection_serial_port::opensOverPtyAndCarriesBytes()
{
    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    openNew(settings, instance, pty.first());

    // The message with the line's parameters comes before the start event. Only the port name was
    // set, so the braces show the defaults: baud rate, data bits, parity, stop bits and flow
    // control.
    QCOMPARE(observer.events(),
             QStringList({QStringLiteral("message:%1\r\n{115200, 8, None, One, None}").arg(pty.first()),
                          QStringLiteral("start:0,,")}));
    // The settings now know it as the last connection.
    QCOMPARE(settings->source().lastConnection().value(), ISource::SerialPort);
    QCOMPARE(settings->port().serialPort().lastConnection().portName().value(), pty.first());
    QCOMPARE(settings->port().recent().count(), 1);

    QSerialPort peer(pty.second());
    QVERIFY(peer.open(QIODevice::ReadWrite));

    instance.send("$GET,VER\r\n");
    // Both ends live in this thread and QSerialPort moves its bytes from the event loop, so the
    // wait has to keep that loop running. The command is 10 bytes long, line end included.
    QVERIFY(QTest::qWaitFor([&] { return peer.bytesAvailable() >= 10; }, 3000));
    QCOMPARE(peer.readAll(), QByteArray("$GET,VER\r\n"));

    QByteArray const data = pattern(20000);
    peer.write(data);
    QVERIFY(peer.waitForBytesWritten(3000));
    QVERIFY(observer.waitForBytes(data.size()));
    QCOMPARE(observer.received(), data);
    // How the bytes are split depends on when they arrive, so only the limits of a block are
    // checked here; the exact sizes are pinned down in readsInBlocks().
    for (QByteArray const& block : observer.blocks())
        QVERIFY(block.size() <= 4086 && !block.isEmpty());

    instance.stop();
    QCOMPARE(observer.events().last(), QStringLiteral("stop"));
    QCOMPARE(observer.count(QStringLiteral("stop")), 1);
    observer.clear();
    // With the line closed, send() does nothing that the observer hears of, while a second stop()
    // still reports its stop event.
    instance.send("dropped");
    instance.stop();
    QCOMPARE(observer.events(), QStringList({QStringLiteral("stop")}));
}

void tst_connection_serial_port::storedTextsAreApplied()
{
    QFETCH(QString, baudRate);
    QFETCH(QString, parity);
    QFETCH(QString, stopBits);
    QFETCH(QString, flowControl);
    QFETCH(int, expectedBaudRate);
    QFETCH(int, expectedParity);
    QFETCH(int, expectedStopBits);
    QFETCH(int, expectedFlowControl);

    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    auto& line = settings->port().serialPort().newConnection();
    line.portName().setValue(pty.first());
    line.baudRate().text().setValue(baudRate);
    // Every row stores 7, which is not the default of 8, so the check below proves the value was
    // applied. It holds in the row of unknown texts too: one bad text does not discard the good
    // ones.
    line.dataBits().text().setValue(QStringLiteral("7"));
    line.parity().text().setValue(parity);
    line.stopBits().text().setValue(stopBits);
    line.flowControl().text().setValue(flowControl);
    test::RecordingObserver observer;
    using Mode = connection::port::start_mode::settings::SerialPort<connection::port::start_mode::settings::New>;
    // The port is built directly and not through an Instance, so that the QSerialPort inside it
    // can be found as a child object and asked for its parameters.
    connection::port::SerialPort port(observer, std::make_unique<Mode>(settings->source(), settings->port()));
    port.start();
    QVERIFY(observer.has(QStringLiteral("start:")));

    auto const* device = port.findChild<QSerialPort*>();
    QVERIFY(device != nullptr && device->isOpen());
    QCOMPARE(device->portName(), QString(pty.first()).remove(QStringLiteral("/dev/")));
    QCOMPARE(device->baudRate(), expectedBaudRate);
    QCOMPARE(device->dataBits(), QSerialPort::Data7);
    QCOMPARE(int(device->parity()), expectedParity);
    QCOMPARE(int(device->stopBits()), expectedStopBits);
    QCOMPARE(int(device->flowControl()), expectedFlowControl);
}

void tst_connection_serial_port::storedTextsAreApplied_data()
{
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stopBits");
    QTest::addColumn<QString>("flowControl");
    QTest::addColumn<int>("expectedBaudRate");
    QTest::addColumn<int>("expectedParity");
    QTest::addColumn<int>("expectedStopBits");
    QTest::addColumn<int>("expectedFlowControl");
    QTest::newRow("chosen") << "9600" << "Even" << "Two" << "Software" << 9600 << int(QSerialPort::EvenParity)
                            << int(QSerialPort::TwoStop) << int(QSerialPort::SoftwareControl);
    QTest::newRow("mark parity") << "19200" << "Mark" << "One" << "None" << 19200 << int(QSerialPort::MarkParity)
                                 << int(QSerialPort::OneStop) << int(QSerialPort::NoFlowControl);
    // A text that matches no choice gives the default for its own parameter, and the port still
    // opens.
    QTest::newRow("texts not among the choices")
        << "abc" << "Sometimes" << "Many" << "Nonsense" << 115200 << int(QSerialPort::NoParity)
        << int(QSerialPort::OneStop) << int(QSerialPort::NoFlowControl);
}

void tst_connection_serial_port::stopLetsPendingBytesOut()
{
    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    openNew(settings, instance, pty.first());
    QVERIFY(observer.has(QStringLiteral("start:")));
    QSerialPort peer(pty.second());
    QVERIFY(peer.open(QIODevice::ReadWrite));

    // Sent and closed at once, as a view does with a reboot command.
    QByteArray const reboot = "$SET,RESET,HARD\r\n" + pattern(3000);
    instance.send(reboot);
    // No event loop runs between send() and stop(), so bytes still waiting in the write buffer
    // have to be let out by stop() itself.
    instance.stop();
    QCOMPARE(observer.events().last(), QStringLiteral("stop"));
    QByteArray got;
    (void)QTest::qWaitFor(
        [&] {
            got += peer.readAll();
            return got.size() >= reboot.size();
        },
        3000);
    QCOMPARE(got, reboot);
}

// A command written and closed at once while the device reads slowly: every
// byte still leaves before the line is closed, and the close waits no longer
// than its time-out even for a device that reads nothing.
void tst_connection_serial_port::stopWaitsForASlowReader_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<bool>("arrives");
    // The reader that reads nothing never gets the command: the close says so.
    QTest::newRow("slow reader") << 4096 << 5 << true;
    // With nothing read, the buffers along the way fill up and the rest of the command can never
    // leave, so the close has to end by its time-out.
    QTest::newRow("reader that reads nothing") << 0 << 0 << false;
}

void tst_connection_serial_port::stopWaitsForASlowReader()
{
    QFETCH(int, piece);
    QFETCH(int, pauseMs);
    QFETCH(bool, arrives);

    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    settings->port().serialPort().newConnection().portName().setValue(pty.first());
    test::RecordingObserver observer;
    connection::port::SerialPort port(observer, std::make_unique<NewSerialPort>(settings->source(), settings->port()));
    port.start();
    QVERIFY(observer.has(QStringLiteral("start:")));
    test::SlowReader reader(pty.second(), piece, pauseMs);
    QVERIFY(reader.isOpen());

    // More than the two lines and socat hold between them.
    QByteArray const data = "$SET,RESET,HARD\r\n" + pattern(96 * 1024);
    port.send(data);
    auto const* device = port.findChild<QSerialPort*>();
    // Makes sure the test is worth something: part of the command must still be waiting when
    // stop() begins, or the close would have nothing to wait for.
    QVERIFY(device->bytesToWrite() > 0);
    // From here on the observer holds only what the close reports.
    observer.clear();
    QElapsedTimer closing;
    closing.start();
    port.stop();
    qint64 const took = closing.elapsed();
    if (arrives)
        QCOMPARE(observer.events(), QStringList({"stop"}));
    else
        QCOMPARE(observer.events(), QStringList({QStringLiteral("error:") + notSent(pty.first()), "stop"}));
    QVERIFY(!device->isOpen());
    // The time-out bounds the wait for output; the further 700 ms leave room for the rest of the
    // close and a busy machine.
    QVERIFY2(took < connection::port::Port::drainTimeout + 700, qPrintable(QString::number(took)));
    if (!arrives)
        return;
    // Bytes that have left the port may still be on their way through the pseudo-terminals, so the
    // reader gets up to 3 s more to collect them.
    QVERIFY(reader.waitForBytes(data.size(), 3000));
    QCOMPARE(reader.received(), data);
}

// The device holds the line with XOFF for 3 s while a restart command is
// written and the line closed: the command is dropped, counted in the debug
// line and reported as not sent; the device never gets it, and the line opens
// again at once.
void tst_connection_serial_port::stopReportsACommandHeldByFlowControl()
{
    test::PtyPair pty;
    QVERIFY(pty.isReady());
    test::TempSettings settings;
    auto& line = settings->port().serialPort().newConnection();
    line.portName().setValue(pty.first());
    // Software flow control makes the terminal driver act on XOFF and XON and take them out of the
    // data. Without it the XOFF would arrive as an ordinary byte and hold nothing back.
    line.flowControl().text().setValue(QStringLiteral("Software"));
    test::RecordingObserver observer;
    connection::port::SerialPort port(observer, std::make_unique<NewSerialPort>(settings->source(), settings->port()));
    port.start();
    QVERIFY(observer.has(QStringLiteral("start:")));
    QSerialPort device(pty.second());
    QVERIFY(device.open(QIODevice::ReadWrite));
    QElapsedTimer held;
    held.start();
    // A byte, then XOFF in the same write: once the byte is read, the line
    // has taken the XOFF too (any byte after it would restart the output).
    device.write("M\x13");
    QVERIFY(observer.waitForBytes(1));

    QByteArray const restart = "+++ost,mdm,par:cfg,restart\r\n";
    port.send(restart);
    // Nothing may reach the device in 200 ms, which proves the line is really held before the
    // close is timed.
    QVERIFY(!device.waitForReadyRead(200));
    observer.clear();
    // The text has to match in full, count included: the command is 28 bytes long, and all 28 must
    // be counted as dropped. The message is announced before stop(), which prints it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("serial line: output not sent in time, dropped: %1 bytes")
                                                    .arg(restart.size())));
    QElapsedTimer closing;
    closing.start();
    port.stop();
    QVERIFY2(closing.elapsed() < connection::port::Port::drainTimeout + 700, qPrintable(QString::number(closing.elapsed())));
    QCOMPARE(observer.events(), QStringList({QStringLiteral("error:") + notSent(pty.first()), "stop"}));

    QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 3000; }, 5000));
    // XON lets the output run again. If the close had left the command in the driver's queue
    // instead of discarding it, the device would receive a late restart now.
    device.write("\x11");
    QVERIFY(device.waitForBytesWritten(1000));
    QVERIFY(!device.waitForReadyRead(300));
    QCOMPARE(device.readAll(), QByteArray());

    observer.clear();
    // The same port object is started again; this works only if the timed-out close has fully
    // released the line.
    port.start();
    QVERIFY2(observer.has(QStringLiteral("start:")), qPrintable(observer.events().join('|')));
}

// A driver whose wait never ends (a transmitter held by hardware flow
// control): the drain gives up at its deadline and keeps no descriptor of
// the line open, so that the next open does not find the line busy.
void tst_connection_serial_port::drainLeavesNoDescriptorBehind()
{
    test::PtyPair pty;
    QVERIFY(pty.isReady());
    auto const descriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System).size(); };
    // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the terminal from
    // becoming the controlling one of the test process.
    int const line = ::open(QFile::encodeName(pty.first()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(line >= 0);
    // Counted after the open, so line itself is in both counts and only a descriptor left by
    // drain() can make them differ.
    qsizetype const before = descriptors();
    QElapsedTimer waited;
    waited.start();
    // The last argument takes the place of the real wait for output. pause() returns only after a
    // signal handler has run, so this wait does not end by itself and drain() must come back at
    // its deadline of 200 ms.
    std::optional<qint64> const dropped = connection::port::serial_port::Output::drain(line, QDeadlineTimer(200), [](int) {
        ::pause();
        return -1;
    });
    qint64 const took = waited.elapsed();
    // A value means that the drain gave up, and tells how many bytes were dropped. It is 0 here
    // since nothing was written, which is not the same as std::nullopt, the answer when everything
    // left in time.
    QVERIFY(dropped.has_value());
    QCOMPARE(*dropped, 0);
    // The lower bound sits 10 ms under the deadline to allow for the rounding of timers; the upper
    // one grants half a second for a busy machine.
    QVERIFY2(took >= 190 && took < 200 + 500, qPrintable(QString::number(took)));
    QCOMPARE(descriptors(), before);
    ::close(line);
    // And a wait that ends at once: everything left.
    int const again = ::open(QFile::encodeName(pty.first()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(again >= 0);
    // Without the last argument the default wait is used, and with no output pending it has
    // nothing to wait for.
    QCOMPARE(connection::port::serial_port::Output::drain(again, QDeadlineTimer(200)), std::nullopt);
    ::close(again);
}

void tst_connection_serial_port::failedOpen()
{
    test::TempSettings settings;
    // Another kind is stored as the last connection first, so that a failed open which is
    // remembered all the same would show as a change to SerialPort.
    settings->source().lastConnection().setValue(ISource::Network);
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    openNew(settings, instance, QStringLiteral("/dev/no-such-tty-here"));
    // The error, its stop, and the stop of the failed open.
    QCOMPARE(observer.events().size(), 3);
    QVERIFY(observer.events().at(0).startsWith(QStringLiteral("error:")));
    // The prefix "error:" has six characters, so a longer event carries some text after it.
    QVERIFY(observer.events().at(0).size() > 6);
    QCOMPARE(observer.events().mid(1), QStringList({"stop", "stop"}));
    // Nothing is remembered of a connection that did not open.
    QCOMPARE(settings->source().lastConnection().value(), ISource::Network);
    QCOMPARE(settings->port().recent().count(), 0);
}

// An error says which port and what happened, in the user's words; none
// quotes a system error that some earlier call left behind.
void tst_connection_serial_port::errorNamesPortAndCause_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no such port") << "/dev/no-such-tty-here" << "Serial port no-such-tty-here not found";
    QTest::newRow("path that is not there") << "/tmp/no-such-dir/ttyV0" << "Serial port /tmp/no-such-dir/ttyV0 not found";
    QTest::newRow("empty name") << "" << "No serial port is chosen";
    // Held by a first connection.
    QTest::newRow("busy") << "pty" << "Serial port %1 is busy: another program is using it";
}

void tst_connection_serial_port::errorNamesPortAndCause()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    // Declared ahead of both instances: locals are destroyed in reverse order, so the connections
    // close before the pair they use goes away. Only the busy row creates the pair.
    std::optional<test::PtyPair> pty;
    test::TempSettings settings;
    test::RecordingObserver holder;
    connection::Instance first(settings.connection(), holder);
    if (path == QLatin1String("pty")) {
        pty.emplace();
        QVERIFY(pty->isReady());
        // The first instance keeps the port open for the whole test, so the second open of the
        // same path finds it taken.
        openNew(settings, first, pty->first());
        QVERIFY(holder.has(QStringLiteral("start:")));
        path = pty->first();
        expected = expected.arg(portName(path));
    }
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    openNew(settings, instance, path);
    // A failed open gives two stops, one that goes with the error and one from the open itself.
    QCOMPARE(observer.events(), QStringList({QStringLiteral("error:") + expected, "stop", "stop"}));
}

// The far end goes away while connected: the port is reported removed, by
// its name, and the connection stops.
void tst_connection_serial_port::lostDevice()
{
    test::RecordingObserver observer;
    test::TempSettings settings;
    connection::Instance instance(settings.connection(), observer);
    // Kept outside the block because the expected error needs the name after the pair is gone.
    QString name;
    {
        test::PtyPair pty;
        QVERIFY(pty.isReady());
        name = portName(pty.first());
        openNew(settings, instance, pty.first());
        QVERIFY(observer.has(QStringLiteral("start:")));
        // The pair is destroyed at the end of this block while the instance is still connected.
        // Clearing just before leaves only the events of the loss.
        observer.clear();
    }
    QVERIFY(observer.waitFor(QStringLiteral("stop")));
    QCOMPARE(observer.events().first(), QStringLiteral("error:Serial port %1 was removed").arg(name));
    // Losing an open port gives a single stop, unlike a failed open with its two.
    QCOMPARE(observer.count(QStringLiteral("stop")), 1);
}

void tst_connection_serial_port::stopWithoutOpen()
{
    test::TempSettings settings;
    test::RecordingObserver observer;
    using Mode = connection::port::start_mode::settings::SerialPort<connection::port::start_mode::settings::New>;
    connection::port::SerialPort port(observer,
                                      std::make_unique<Mode>(settings->source(), settings->port()));
    // A stop on a port that was never started still reports its stop event, so an observer can
    // rely on getting one, and no error comes with it.
    port.stop();
    QCOMPARE(observer.events(), QStringList({"stop"}));
}

// This main creates a QCoreApplication, which gives the ports their event loop without needing a
// display. The moc file is included below because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(tst_connection_serial_port)
#include "tst_connection_serial_port.moc"
