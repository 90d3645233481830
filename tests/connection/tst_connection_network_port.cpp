#include "RecordingObserver.h"
#include "TempSettings.h"
#include "TinyProxy.h"

#include "connection/Instance.h"
#include "connection/port/Network.h"
#include "connection/port/network/PortNumber.h"
#include "connection/port/start_mode/settings/Network.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <functional>

using connection::port::network::PortNumber;
using settings::connection::ISource;
using NewMode = connection::port::start_mode::settings::Network<connection::port::start_mode::settings::New>;

namespace {

// A TCP peer on 127.0.0.1 that keeps what it receives.
class Peer
{
public:
    // Port 0 lets the system pick a free number, so tests running side by side do not collide. The
    // connected functions capture this, so a Peer has to stay where it was made.
    Peer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            m_socket = m_server.nextPendingConnection();
            QObject::connect(m_socket, &QTcpSocket::readyRead, [this] { m_received += m_socket->readAll(); });
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString portText() const { return QString::number(port()); }
    // The connection is accepted by the event loop of this same thread, so the wait has to turn
    // that loop; a plain sleep would never see it. False after five seconds.
    bool waitConnected() { return QTest::qWaitFor([this] { return m_socket != nullptr; }, 5000); }
    // Waits for at least n bytes, because TCP may deliver one write in several pieces. The caller
    // compares the whole text afterwards.
    bool waitReceived(qsizetype n) { return QTest::qWaitFor([&] { return m_received.size() >= n; }, 5000); }
    QByteArray const& received() const { return m_received; }
    // Needs a connection: call waitConnected first, as there is no socket before that.
    void send(QByteArray const& data) { m_socket->write(data); }

private:
    QTcpServer m_server;
    // Owned by the server, which made it; this pointer turns null if the socket is deleted.
    QPointer<QTcpSocket> m_socket;
    QByteArray m_received;
};

// A device on 127.0.0.1 that sends its data as fast as the connection takes
// it and then, on request, hangs up.
class Sender
{
public:
    // The data goes into the socket's write buffer as a whole when the port connects. Hanging up
    // right after that loses nothing, because disconnectFromHost closes only after the buffered
    // bytes are written. The flag is captured by value, since the connection comes long after the
    // constructor has returned.
    Sender(QByteArray data, bool hangUp)
        : m_data(std::move(data))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, hangUp] {
            QTcpSocket* const socket = m_server.nextPendingConnection();
            socket->write(m_data);
            if (hangUp)
                socket->disconnectFromHost();
        });
    }

    QString portText() const { return QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray const m_data;
};

// Notes how many blocks the port hands out before the event loop turns
// again: the first block of a run posts a call that ends the run. Each block
// may cost some time, as a slow reader's.
class TurnObserver : public test::RecordingObserver
{
public:
    explicit TurnObserver(std::function<void()> perBlock = {})
        : m_perBlock(std::move(perBlock))
    {
    }

    void rawDataReceived(QByteArray const& data) override
    {
        // The base class records first, so that received(), blocks() and the waiting functions
        // work here as well.
        RecordingObserver::rawDataReceived(data);
        m_bytes += data.size();
        // True for the first block of a run only. The posted call cannot run before control is
        // back in the event loop, so three blocks handed out in one go count 1, 2, 3; the call
        // then notes 3 and sets the counter back to 0.
        if (m_run++ == 0) {
            QMetaObject::invokeMethod(
                &m_turns,
                [this] {
                    m_longestRun = qMax(m_longestRun, m_run);
                    m_run = 0;
                },
                Qt::QueuedConnection);
        }
        if (m_perBlock)
            m_perBlock();
    }

    qint64 bytes() const { return m_bytes; }
    // Takes in the run that is still open, whose closing call may not have run yet.
    int longestRun() const { return qMax(m_longestRun, m_run); }

private:
    std::function<void()> const m_perBlock;
    QObject m_turns;
    qint64 m_bytes = 0;
    int m_run = 0;
    int m_longestRun = 0;
};

// A fixed seed gives the same bytes in every run, so a failure can be repeated. Random content
// makes a lost, doubled or swapped block visible, which a repeated pattern could hide. The buffer
// may start uninitialized because the loop writes each byte.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// A port number nothing listens on.
quint16 closedPort()
{
    // Listening makes the system hand out a free number; the server closes when the function
    // returns, so a connection to that number is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Writes the end point of the new connection and selects the network as its kind. The port is
// passed as text, just as the settings store it, so a test can also store one that is no valid
// number.
void setEndPoint(test::TempSettings& settings, QString const& port, QString const& login = {},
                 QString const& password = {})
{
    settings->source().newConnection().setValue(ISource::Network);
    auto& tcp = settings->port().network().newConnection().tcp();
    tcp.host().setValue(QStringLiteral("127.0.0.1"));
    tcp.port().setValue(port);
    tcp.login().setValue(login);
    tcp.password().setValue(password);
}

// Switches the proxy on and fills it in. The end point stays a separate setting, so setEndPoint is
// needed as well.
void setProxy(test::TempSettings& settings, QString const& port, QString const& login = {},
              QString const& password = {})
{
    auto& proxy = settings->port().proxy().newConnection();
    proxy.enabled().setValue(true);
    proxy.tcp().host().setValue(QStringLiteral("127.0.0.1"));
    proxy.tcp().port().setValue(port);
    proxy.tcp().login().setValue(login);
    proxy.tcp().password().setValue(password);
}

} // namespace

// The servers, the settings and the observer are local to each test that needs them, so nothing
// stays connected or stored between tests.
class tst_connection_network_port : public QObject
{
    Q_OBJECT

private slots:
    void portNumber_data();
    void portNumber();
    void connectsAndCarriesBytes();
    void authorizationFlag_data();
    void authorizationFlag();
    void refusedConnection();
    void portOutsideRangeIsRefused_data();
    void portOutsideRangeIsRefused();
    void throughTinyproxy();
    void proxyLogin_data();
    void proxyLogin();
    void stopLetsPendingBytesOut();
    void silentProxyTimesOut();
    void floodComesAFewBlocksATurn();
    void everythingSentBeforeAHangUpArrives();
    void slowReaderKeepsTheSocketBufferBounded();
};

void tst_connection_network_port::portNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1: refused
    QTest::newRow("plain") << "8002" << 8002;
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "65535" << 65535;
    // Spaces around the number are accepted, so a text pasted with them still works.
    QTest::newRow("white space") << " 80 " << 80;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("just past") << "65536" << -1;
    // Kept in 16 bits, 70000 would become 70000 - 65536 = 4464, a valid number for the wrong port.
    // The range has to be checked before the value is narrowed.
    QTest::newRow("would wrap to 4464") << "70000" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("text") << "http" << -1;
    // This is 2^32 + 1, which would turn into 1 if it were cut to 32 bits, so a parse that wraps
    // would pass the range check.
    QTest::newRow("huge") << "4294967297" << -1;
}

void tst_connection_network_port::portNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    std::optional<quint16> const number = PortNumber::from(text);
    // An expected -1 stands for no value at all; the number itself is compared only when there is
    // one.
    QCOMPARE(number.has_value(), expected >= 0);
    if (number)
        QCOMPARE(int(*number), expected);
}

void tst_connection_network_port::connectsAndCarriesBytes()
{
    Peer peer;
    test::TempSettings settings;
    setEndPoint(settings, peer.portText(), QStringLiteral("surveyor"), QStringLiteral("s3cret"));
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    instance.startNew();
    QVERIFY(observer.waitFor(QStringLiteral("start:")));
    QString const endPoint = QStringLiteral("127.0.0.1:") + peer.portText();
    // The whole list is compared, so nothing may come between: first the attempt, then the bare
    // end point once it is connected, then the start with the authorization flag, the login and
    // the password.
    QCOMPARE(observer.events(),
             QStringList({QStringLiteral("message:Connecting to %1 ...").arg(endPoint),
                          QStringLiteral("message:") + endPoint, QStringLiteral("start:1,surveyor,s3cret")}));
    // A connection that opened is copied to the last connection and put on the recent list;
    // refusedConnection shows the opposite case.
    QCOMPARE(settings->source().lastConnection().value(), ISource::Network);
    QCOMPARE(settings->port().recent().count(), 1);

    QVERIFY(peer.waitConnected());
    instance.send("$GET,VER\r\n");
    // "$GET,VER" has 8 characters, and the line end adds 2.
    QVERIFY(peer.waitReceived(10));
    QCOMPARE(peer.received(), QByteArray("$GET,VER\r\n"));
    // Far more than one block: at 4086 bytes at most, 50000 bytes need 13 blocks or more. Where
    // TCP cuts them is open, so the joined bytes are compared and each block is checked for its
    // size alone.
    QByteArray const data(50000, 'x');
    peer.send(data);
    QVERIFY(observer.waitForBytes(data.size()));
    QCOMPARE(observer.received(), data);
    for (QByteArray const& block : observer.blocks())
        QVERIFY(block.size() <= 4086);

    instance.stop();
    // The stop is reported inside the call, without a turn of the event loop, and once only.
    QCOMPARE(observer.events().last(), QStringLiteral("stop"));
    QCOMPARE(observer.count(QStringLiteral("stop")), 1);
}

// The flag is 1 as soon as either the login or the password is there, and 0 when both are empty.
// The expected text is "start:" with the flag, the login and the password, parted by commas.
void tst_connection_network_port::authorizationFlag_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("start");
    QTest::newRow("none") << "" << "" << "start:0,,";
    QTest::newRow("login only") << "admin" << "" << "start:1,admin,";
    QTest::newRow("password only") << "" << "pw" << "start:1,,pw";
}

void tst_connection_network_port::authorizationFlag()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, start);
    Peer peer;
    test::TempSettings settings;
    setEndPoint(settings, peer.portText(), login, password);
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    instance.startNew();
    QVERIFY(observer.waitFor(QStringLiteral("start:")));
    QCOMPARE(observer.events().last(), start);
}

void tst_connection_network_port::refusedConnection()
{
    test::TempSettings settings;
    QString const port = QString::number(closedPort());
    setEndPoint(settings, port);
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    QElapsedTimer elapsed;
    elapsed.start();
    instance.startNew();
    QVERIFY(observer.waitFor(QStringLiteral("stop")));
    // The bound lies well below the connection time-out, so it shows that the refusal ended the
    // attempt and not the timer.
    QVERIFY(elapsed.elapsed() < 5000);
    QCOMPARE(observer.events().size(), 3);
    QCOMPARE(observer.events().at(0), QStringLiteral("message:Connecting to 127.0.0.1:%1 ...").arg(port));
    QVERIFY(observer.events().at(1).startsWith(QStringLiteral("error:")));
    // The wording comes from the system or from Qt, so just the one telling word is looked for, in
    // any case.
    QVERIFY(observer.events().at(1).contains(QStringLiteral("refused"), Qt::CaseInsensitive));
    QCOMPARE(observer.events().at(2), QStringLiteral("stop"));
    // A connection that never opened must not enter the recent list.
    QCOMPARE(settings->port().recent().count(), 0);
}

// The last column is the text that the error has to quote. In the proxy row the end point is valid
// and the proxy port is not, so the message must name 65536 and not 8002.
void tst_connection_network_port::portOutsideRangeIsRefused_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("proxyPort");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("end point 70000") << "70000" << "" << "70000";
    QTest::newRow("end point 0") << "0" << "" << "0";
    QTest::newRow("end point not a number") << "8002a" << "" << "8002a";
    QTest::newRow("proxy 65536") << "8002" << "65536" << "65536";
}

void tst_connection_network_port::portOutsideRangeIsRefused()
{
    QFETCH(QString, port);
    QFETCH(QString, proxyPort);
    QFETCH(QString, quoted);
    test::TempSettings settings;
    setEndPoint(settings, port);
    // An empty column leaves the proxy switched off, so the row tests the end point alone.
    if (!proxyPort.isEmpty())
        setProxy(settings, proxyPort);
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    instance.startNew();
    // No attempt at all: no "Connecting" message, the error and the stop at once.
    QCOMPARE(observer.events().size(), 2);
    QVERIFY(observer.events().at(0).startsWith(QStringLiteral("error:")));
    QVERIFY(observer.events().at(0).contains(quoted));
    QVERIFY(observer.events().at(0).contains(QStringLiteral("65535")));
    QCOMPARE(observer.events().at(1), QStringLiteral("stop"));
    // Turns the event loop for a while, so that an attempt started in spite of the error would
    // still show up as further events.
    QTest::qWait(100);
    QCOMPARE(observer.events().size(), 2);
}

void tst_connection_network_port::throughTinyproxy()
{
    Peer peer;
    test::TinyProxy proxy(peer.port());
    QVERIFY(proxy.isReady());
    test::TempSettings settings;
    // The end point stays the peer itself; the proxy is one more hop that the port has to ask for
    // it.
    setEndPoint(settings, peer.portText());
    setProxy(settings, QString::number(proxy.port()));
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    instance.startNew();
    QVERIFY(observer.waitFor(QStringLiteral("start:")));
    QVERIFY(peer.waitConnected());
    instance.send("through the proxy\r\n");
    // "through the proxy" has 17 characters, and the line end adds 2.
    QVERIFY(peer.waitReceived(19));
    QCOMPARE(peer.received(), QByteArray("through the proxy\r\n"));
    // The peer can answer because waitConnected has already seen the proxy's connection to it.
    peer.send("answer\r\n");
    QVERIFY(observer.waitForBytes(8));
    QCOMPARE(observer.received(), QByteArray("answer\r\n"));
    // The proxy is remembered with the connection.
    QVERIFY(settings->port().proxy().lastConnection().enabled().value());
    QCOMPARE(settings->port().proxy().lastConnection().tcp().port().value(), QString::number(proxy.port()));
}

void tst_connection_network_port::proxyLogin_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right login") << "mapper" << "pr0xy" << true;
    QTest::newRow("no login") << "" << "" << false;
    QTest::newRow("wrong password") << "mapper" << "wrong" << false;
}

void tst_connection_network_port::proxyLogin()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, opens);
    Peer peer;
    test::TinyProxy proxy(peer.port(), QStringLiteral("mapper"), QStringLiteral("pr0xy"));
    QVERIFY(proxy.isReady());
    test::TempSettings settings;
    setEndPoint(settings, peer.portText());
    setProxy(settings, QString::number(proxy.port()), login, password);
    test::RecordingObserver observer;
    connection::Instance instance(settings.connection(), observer);
    instance.startNew();
    // Waits for either outcome, so that a refused login does not have to run into the five
    // seconds. The error is reported before the stop, so it is in the list when the wait ends with
    // a stop.
    QVERIFY(QTest::qWaitFor([&] { return observer.has("start:") || observer.has("stop"); }, 5000));
    QCOMPARE(observer.has(QStringLiteral("start:")), opens);
    if (opens) {
        instance.send("ping\r\n");
        QVERIFY(peer.waitReceived(6));
    } else {
        QVERIFY(observer.has(QStringLiteral("error:")));
    }
    // The proxy login never shows in what is reported.
    for (QString const& event : observer.events()) {
        // The start event carries a login and a password as part of its text, so it is left out;
        // messages and errors must not contain either.
        if (!event.startsWith(QStringLiteral("start:")))
            QVERIFY2(!event.contains(QStringLiteral("pr0xy")) && !event.contains(QStringLiteral("mapper")),
                     qPrintable(event));
    }
}

void tst_connection_network_port::stopLetsPendingBytesOut()
{
    Peer peer;
    test::TempSettings settings;
    setEndPoint(settings, peer.portText());
    test::RecordingObserver observer;
    {
        // The block destroys the instance directly after the stop, before the event loop has
        // turned again. The bytes therefore have to be sent without help from the instance.
        connection::Instance instance(settings.connection(), observer);
        instance.startNew();
        QVERIFY(observer.waitFor(QStringLiteral("start:")));
        QVERIFY(peer.waitConnected());
        // Sent, closed and gone at once, as before a reconnection.
        instance.send("$SET,RESET,HARD\r\n");
        instance.stop();
    }
    // Here the loop turns for the first time since the send. "$SET,RESET,HARD" has 15 characters,
    // and the line end adds 2.
    QVERIFY(peer.waitReceived(17));
    QCOMPARE(peer.received(), QByteArray("$SET,RESET,HARD\r\n"));
}

void tst_connection_network_port::silentProxyTimesOut()
{
    // A proxy that accepts the connection and never answers it.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    test::TempSettings settings;
    // Nothing has to listen on 8002, because the silent proxy never passes the request on.
    setEndPoint(settings, QStringLiteral("8002"));
    setProxy(settings, QString::number(silent.serverPort()));

    test::RecordingObserver observer;
    // The port is built without an Instance, so that its timer can be found among its children.
    connection::port::Network waiting(observer, std::make_unique<NewMode>(settings->source(), settings->port()));
    // A second port stopped while connecting: its time-out is cancelled.
    test::RecordingObserver stoppedObserver;
    connection::port::Network stopped(stoppedObserver,
                                      std::make_unique<NewMode>(settings->source(), settings->port()));

    QElapsedTimer elapsed;
    elapsed.start();
    waiting.start();
    stopped.start();
    // More than 9 of the seconds must be left, so the timer is armed by the start itself. Both
    // ports start together, which makes the wait below long enough for either time-out.
    QCOMPARE(waiting.findChild<QTimer*>()->remainingTime() > 9000, true);
    stopped.stop();
    QVERIFY(!stopped.findChild<QTimer*>()->isActive());

    QVERIFY(observer.waitFor(QStringLiteral("stop"), 15000));
    // A coarse Qt timer may fire 5 % early; for a time-out of 10 s that is 9.5 s.
    QVERIFY(elapsed.elapsed() >= 9500);
    QCOMPARE(observer.events(), QStringList({QStringLiteral("message:Connecting to 127.0.0.1:8002 ..."),
                                             QStringLiteral("error:Cannot open the host: 127.0.0.1:8002"),
                                             QStringLiteral("stop")}));
    // Checked after the first port has timed out: had the second timer kept running, its error and
    // a second stop would be in this list by now.
    QCOMPARE(stoppedObserver.events(),
             QStringList({QStringLiteral("message:Connecting to 127.0.0.1:8002 ..."), QStringLiteral("stop")}));
}

// A device that sends megabytes at once: the port hands them out a few
// blocks a turn of the event loop, in order.
void tst_connection_network_port::floodComesAFewBlocksATurn()
{
    QByteArray const data = randomBytes(6 * 1024 * 1024 + 1234, 54);
    Sender sender(data, false);
    test::TempSettings settings;
    setEndPoint(settings, sender.portText());
    TurnObserver observer;
    connection::port::Network port(observer, std::make_unique<NewMode>(settings->source(), settings->port()));
    port.start();
    QVERIFY(QTest::qWaitFor([&] { return observer.bytes() >= data.size(); }, 60000));
    // Lets the last posted call close its run, and lets surplus bytes show up before the exact
    // comparison.
    QTest::qWait(10);
    QCOMPARE(observer.bytes(), data.size());
    QVERIFY(observer.received() == data);
    for (QByteArray const& block : observer.blocks())
        QVERIFY(block.size() <= connection::port::Port::blockSize);
    // Makes sure the limit was put to the test: the data takes more than ten full turns, so the
    // port had to break off and go on repeatedly.
    QVERIFY(observer.blocks().size() > 10 * connection::port::Port::blocksPerTurn);
    QVERIFY2(observer.longestRun() <= connection::port::Port::blocksPerTurn,
             qPrintable(QString::number(observer.longestRun())));
    // The sender did not hang up, so the connection has to be open still.
    QVERIFY(!observer.has(QStringLiteral("stop")));
}

// A device that sends megabytes and hangs up at once: everything it sent
// arrives, in order, before the stop.
void tst_connection_network_port::everythingSentBeforeAHangUpArrives()
{
    QByteArray const data = randomBytes(6 * 1024 * 1024 + 1234, 55);
    Sender sender(data, true);
    test::TempSettings settings;
    setEndPoint(settings, sender.portText());
    TurnObserver observer;
    connection::port::Network port(observer, std::make_unique<NewMode>(settings->source(), settings->port()));
    port.start();
    // The hang-up can arrive while much of the data still waits to be handed out a few blocks at a
    // time. A stop reported at that moment would cut off the rest, which the byte count below
    // would show.
    QVERIFY(observer.waitFor(QStringLiteral("stop"), 60000));
    QTest::qWait(10);
    QCOMPARE(observer.bytes(), data.size());
    QVERIFY(observer.received() == data);
    QStringList const events = observer.events();
    // Just the last two events are compared, so the check does not depend on what was reported
    // while connecting: the reason comes first, then the stop.
    QCOMPARE(events.mid(events.size() - 2),
             QStringList({QStringLiteral("error:The remote host closed the connection"), QStringLiteral("stop")}));
}

// A reader slower than the device: the socket takes in no more than its
// buffer ahead of the reading, whatever the device sends.
void tst_connection_network_port::slowReaderKeepsTheSocketBufferBounded()
{
    QByteArray const data = randomBytes(24 * 1024 * 1024, 7);
    Sender sender(data, true);
    test::TempSettings settings;
    setEndPoint(settings, sender.portText());
    // Set after the port is built, since the port needs the observer first. The function below
    // uses it only when a block arrives, which cannot happen before the start.
    QTcpSocket* socket = nullptr;
    qint64 mostAhead = 0;
    TurnObserver observer([&] {
        // Taken when a block is handed out, so it shows how much the socket has read ahead of the
        // observer at that moment.
        mostAhead = qMax(mostAhead, socket->bytesAvailable());
        // About 40 MB/s: far below what 127.0.0.1 carries.
        QElapsedTimer spent;
        // Each block costs 0.1 ms; with blocks of about 4 KB that makes the rate named above. The
        // loop is busy on purpose: a sleep this short could last much longer, and it must not turn
        // the event loop.
        spent.start();
        while (spent.nsecsElapsed() < 100000) {
        }
    });
    connection::port::Network port(observer, std::make_unique<NewMode>(settings->source(), settings->port()));
    socket = port.findChild<QTcpSocket*>();
    QVERIFY(socket);
    port.start();
    QVERIFY(observer.waitFor(QStringLiteral("stop"), 90000));
    QCOMPARE(observer.bytes(), data.size());
    QVERIFY(observer.received() == data);
    // Without a limit on its read buffer the socket would take in data as fast as it is sent, and
    // this figure would grow with the 24 MB and not stay at the constant.
    QVERIFY2(mostAhead <= connection::port::Network::readBufferSize, qPrintable(QString::number(mostAhead)));
}

// Sockets and timers need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(tst_connection_network_port)
#include "tst_connection_network_port.moc"
