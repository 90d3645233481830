/*
 * Runs the NTRIP client against a scripted caster on the local machine and checks what comes out
 * at each end. A test usually queues the caster's answer, calls start() on the client and spins
 * the event loop until the recording hub, the fake format sender or the observer shows the
 * expected result. Corrections bytes travel from the caster through the client's header parsing
 * and block splitting to the hub, while GGA sentences go the other way. A few checks call the
 * framing and splitting code directly, with no socket. Tests that stream build a Fixture of their
 * own, so counters and event lists start empty.
 */
#include "Fakes.h"

#include "receiver/data/tools/ntrip/client/Corrections.h"
#include "receiver/data/tools/ntrip/client/corrections/Cors.h"
#include "receiver/data/tools/ntrip/client/corrections/cors/Razero.h"
#include "receiver/StatusText.h"
#include "support/RecordingHub.h"
#include "support/ScriptedCaster.h"

#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <memory>

using receiver::data::tools::ntrip::client::Corrections;
using receiver::data::tools::ntrip::client::server::Input;
namespace corrections = receiver::data::tools::ntrip::client::corrections;

namespace {

// The client is declared last on purpose: members are built in order and destroyed in reverse, so
// the hub, the fakes, the observer and the caster exist before it is constructed and outlive it.
// Moving it up would leave it working with members not yet built or already gone.
struct Fixture
{
    Fixture()
        : corrections(hub, format, nmea)
    {
        corrections.attachObserver(&observer);
    }

    // Gives settings that reach this fixture's own caster, whose port is asked for at run time.
    // Tests change single fields of the returned copy before start(), so a default altered here
    // shifts the expected request text, such as the path "/MP" and the Authorization value.
    Input input(Input::Receiver kind = Input::Razero) const
    {
        Input in;
        in.host = QStringLiteral("127.0.0.1");
        in.port = caster.port();
        in.login = QStringLiteral("user");
        in.password = QStringLiteral("pw");
        in.mountPoint = QStringLiteral("MP");
        in.receiver = kind;
        return in;
    }

    // Lets the kernel hand everything written so far to the client before
    // the client's event loop reads, so that it is available at once.
    void settle() { QThread::msleep(50); }

    // Runs the event loop until the event is in the list or the time is up. The list keeps its
    // history, so an event recorded earlier satisfies the wait at once; a test that needs a new
    // one must clear the list or compare counts.
    bool waitEvent(QString const& event, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return observer.events.contains(event); }, ms);
    }

    support::RecordingHub hub;
    fakes::Format format;
    fakes::Nmea nmea;
    fakes::CorrectionsObserver observer;
    support::ScriptedCaster caster;
    Corrections corrections;
};

// Makes a repeatable pattern in which each byte is 7 more than the one before, modulo 256:
// bytes(3, 5) is 5, 12, 19. A CR (13) is therefore followed by 20 and not by LF, so the payload
// can't hold a line end that header parsing could mistake for its own.
QByteArray bytes(int n, int seed = 0)
{
    QByteArray data(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        data[i] = char((i * 7 + seed) & 0xff);
    return data;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test itself: it fills the table whose rows the slot of the same name then runs through one by
// one. A new test must be declared here to run.
class TestNtripCorrections : public QObject
{
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
    void longDataGoesAsSeveralFrames();
    void request_data();
    void request();
    void razeroGetsHeaderBodyInOneFrame();
    void rawReceiversGetBlocksOf4086();
    void bareStatusLineIsAHeader();
    void splitHeader_data();
    void splitHeader();
    void refusedHeader_data();
    void refusedHeader();
    void noLineEndIsNoHttpAnswer();
    void headerWithoutEndIsNoHttpAnswer();
    void mountPointRefused_data();
    void mountPointRefused();
    void disconnectionStopsTheStream();
    void startWhileStreamingRestarts();
    void refusedConnectionReportsQtText();
    void errorTextFollowsTheLanguage_data();
    void errorTextFollowsTheLanguage();
    void ggaUploadFollowsTheSocket();
    void refusedFormatClosesTheStream();
};

void TestNtripCorrections::frame_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("afterTag");
    // The check value is the 16-bit sum of the big-endian words, the length word included, and an
    // odd last byte counts as the high half of a word. Here 0x0003 + 0x0102 + 0x0300 = 0x0405.
    QTest::newRow("odd count") << QByteArray::fromHex("010203") << QByteArray::fromHex("0003010203" "0405" "0d0a");
    QTest::newRow("rtcm start") << QByteArray::fromHex("d300133e") << QByteArray::fromHex("0004d300133e" "e642" "0d0a");
    // The sum wraps at 65536.
    QTest::newRow("wraps") << QByteArray::fromHex("ffffffff") << QByteArray::fromHex("0004ffffffff" "0002" "0d0a");
}

void TestNtripCorrections::frame()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, afterTag);
    std::optional<QByteArray> const frame = corrections::cors::Razero::command(data);
    QVERIFY(frame);
    QCOMPARE(*frame, QByteArray("$SCOR,") + afterTag);

    // The payload must be 1 to 1024 bytes long. Outside that range command() returns nullopt
    // instead of cutting the data, so splitting is left to the caller.
    QVERIFY(corrections::cors::Razero::command(QByteArray()) == std::nullopt);
    QVERIFY(corrections::cors::Razero::command(bytes(1025)) == std::nullopt);
    std::optional<QByteArray> const full = corrections::cors::Razero::command(bytes(1024));
    QVERIFY(full);
    // The 12 extra bytes are the tag (6), the length (2), the sum (2) and CR LF (2). The length
    // sits at offset 6, high byte first, so 1024 reads 04 00.
    QCOMPARE(full->size(), 1024 + 12);
    QCOMPARE(full->mid(6, 2), QByteArray::fromHex("0400"));
}

// Data after the caster's header longer than one frame is split, not lost.
void TestNtripCorrections::longDataGoesAsSeveralFrames()
{
    support::RecordingHub hub;
    corrections::Cors const cors(hub);
    QByteArray const data = bytes(2500);

    // send() returns how many blocks it made: 2500 bytes at 1024 a frame give 1024 + 1024 + 452.
    QCOMPARE(cors.send(data, Input::Razero), 3);
    QCOMPARE(hub.sent().size(), 3);
    QByteArray joined;
    QList<qsizetype> sizes;
    for (QByteArray const& frame : hub.sent()) {
        QVERIFY(frame.startsWith("$SCOR,"));
        QVERIFY(frame.endsWith("\r\n"));
        // The casts to quint8 matter where char is signed. The last frame's length, 452, is
        // 0x01c4, and its low byte 0xc4 would otherwise widen to a negative number and spoil the
        // result.
        qsizetype const n = (quint8(frame[6]) << 8) | quint8(frame[7]);
        sizes.append(n);
        // Framing the extracted payload again must give the same bytes, which checks the length
        // and the sum of each frame without working them out here.
        QCOMPARE(*corrections::cors::Razero::command(frame.mid(8, n)), frame);
        joined += frame.mid(8, n);
    }
    QCOMPARE(sizes, (QList<qsizetype>{1024, 1024, 452}));
    QCOMPARE(joined, data);

    // Raw receivers take it as it is; unknown kinds get nothing.
    hub.clear();
    // 2500 bytes fit in one raw block of 4086, so they go out once, with no tag, length or sum
    // added.
    QCOMPARE(cors.send(data, Input::UBlox), 1);
    QCOMPARE(hub.sent(), QByteArrayList{data});
    hub.clear();
    // A value outside the enumeration gets no data, though maxBlockSize() still answers 1024 for
    // it. Input::Unknown is different: it is a named kind and is served as a raw receiver.
    cors.send(data, Input::Receiver(7));
    QVERIFY(hub.sent().isEmpty());
    QCOMPARE(corrections::Cors::maxBlockSize(Input::Unknown), 4086);
    QCOMPARE(corrections::Cors::maxBlockSize(Input::UBlox), 4086);
    QCOMPARE(corrections::Cors::maxBlockSize(Input::Razero), 1024);
    QCOMPARE(corrections::Cors::maxBlockSize(Input::Receiver(7)), 1024);
}

void TestNtripCorrections::request_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("versionLine");
    QTest::addColumn<QByteArray>("authorization");
    QTest::newRow("2.0") << 1 << "user" << "pw" << QByteArray("Ntrip/2.0") << QByteArray("dXNlcjpwdw==");
    QTest::newRow("1.0") << 0 << "user" << "pw" << QByteArray("Ntrip/1.0") << QByteArray("dXNlcjpwdw==");
    // Any version number the client doesn't know falls back to the 1.0 line, with a debug message,
    // rather than stopping the start.
    QTest::newRow("unknown version") << 7 << "user" << "pw" << QByteArray("Ntrip/1.0") << QByteArray("dXNlcjpwdw==");
    // The header goes also without credentials: the Base64 of ":".
    QTest::newRow("no credentials") << 1 << "" << "" << QByteArray("Ntrip/2.0") << QByteArray("Og==");
}

void TestNtripCorrections::request()
{
    QFETCH(int, version);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QByteArray, versionLine);
    QFETCH(QByteArray, authorization);

    Fixture f;
    Input in = f.input();
    in.version = Input::Version(version);
    in.login = login;
    in.password = password;
    // An expected message has to be registered before the code that prints it runs, and Qt Test
    // fails the test if it never comes. That is why it is set for this one row only.
    if (version == 7)
        QTest::ignoreMessage(QtDebugMsg, "unexpected error");
    f.corrections.start(in);
    QVERIFY(f.caster.waitRequests(1));
    // The whole request is compared byte for byte, header order included. The request line stays
    // at HTTP/1.0 whichever Ntrip-Version is sent.
    QCOMPARE(f.caster.requests().first(),
             "GET /MP HTTP/1.0\r\n"
             "Ntrip-Version: " + versionLine + "\r\n"
             "User-Agent: NTRIP ViziziZIDU\r\n"
             "Authorization: Basic " + authorization + "\r\n"
             "Accept: */*\r\n"
             "\r\n");
    // start() itself reports one "arrived" with zero counters, before the caster has sent
    // anything. Tests that count "arrived" events have to allow for this first one.
    QCOMPARE(f.observer.events, (QStringList{"started", "arrived"}));
    QCOMPARE(f.observer.arrived.bytes, 0u);
}

void TestNtripCorrections::razeroGetsHeaderBodyInOneFrame()
{
    Fixture f;
    Input in = f.input(Input::Razero);
    in.dataFormat = Input::Cmr;
    QByteArray const data = bytes(10);
    // Header and data come in one answer, so the bytes left after the empty line must be passed on
    // at once and not wait for another read.
    f.caster.addAnswer("ICY 200 OK\r\n\r\n" + data);
    f.corrections.start(in);

    QVERIFY(f.hub.waitSent(1));
    QCOMPARE(f.format.sent, QList<Input::DataFormat>{Input::Cmr});
    QCOMPARE(f.hub.sent(), QByteArrayList{*corrections::cors::Razero::command(data)});
    QCOMPARE(f.hub.sent().first().mid(6, 2), QByteArray::fromHex("000a"));
    // Only the 10 payload bytes count: neither the caster's header nor the 12 bytes of framing is
    // in the total.
    QCOMPARE(f.observer.arrived.bytes, 10u);
    QCOMPARE(f.observer.arrived.packets, 1u);
    QVERIFY(!f.observer.arrived.dateLast.isEmpty());
    QVERIFY(f.observer.errors.isEmpty());
}

void TestNtripCorrections::rawReceiversGetBlocksOf4086()
{
    Fixture f;
    f.caster.addAnswer("ICY 200 OK\r\n\r\n");
    f.corrections.start(f.input(Input::Unknown));
    QVERIFY(f.caster.waitRequests(1));
    // The header alone is enough to send the data format to the receiver. It is not a packet, so
    // the packet counter is still 0 here.
    QVERIFY(QTest::qWaitFor([&] { return f.format.sent.size() == 1; }, 3000));
    QCOMPARE(f.observer.arrived.packets, 0u);

    QByteArray const data = bytes(10000, 3);
    f.caster.write(data);
    // The block sizes checked below hold only if the client finds all 10000 bytes waiting: 4086 +
    // 4086 + 1828. Reading while data still trickled in would give other, smaller blocks.
    f.settle();
    QVERIFY(f.hub.waitSent(3));
    // Gives a surplus fourth block time to show up before the count is checked.
    QTest::qWait(50);
    QCOMPARE(f.hub.sent().size(), 3);
    QCOMPARE(f.hub.sent().at(0).size(), 4086);
    QCOMPARE(f.hub.sent().at(1).size(), 4086);
    QCOMPARE(f.hub.sent().at(2).size(), 1828);
    QCOMPARE(f.hub.sent().join(), data);
    QCOMPARE(f.observer.arrived.packets, 3u);
    QCOMPARE(f.observer.arrived.bytes, 10000u);
}

void TestNtripCorrections::bareStatusLineIsAHeader()
{
    Fixture f;
    // The line after the ICY status line is not empty, so there is no header left to skip and
    // "abc" is already data. Waiting for an empty line would swallow it.
    f.caster.addAnswer("ICY 200 OK\r\nabc");
    f.corrections.start(f.input(Input::UBlox));
    QVERIFY(f.hub.waitSent(1));
    QCOMPARE(f.hub.sent(), QByteArrayList{"abc"});
    QCOMPARE(f.format.sent.size(), 1);
}

// However the reads split the answer, the header ends at its empty line:
// no header line reaches the receiver, and the data after the empty line
// arrives as sent.
void TestNtripCorrections::splitHeader_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QByteArray const data = bytes(300, 5);
    QTest::newRow("header lines after the status line")
        << QByteArrayList{"HTTP/1.1 200 OK\r\n", "Server: caster\r\nContent-Type: gnss/data\r\n", "\r\n" + data};
    QTest::newRow("empty line in pieces")
        << QByteArrayList{"HTTP/1.1 200 OK\r\nServer: caster\r", "\n", "\r", "\n", data};
    QTest::newRow("byte by byte")
        << QByteArrayList{"HT", "TP/1.0 2", "00 OK\r", "\nDa", "te: x\r\n", "\r", "\n" + data.left(7), data.mid(7)};
    // The first data byte is 5, not CR, so the client can tell at once that no empty line follows.
    // In the row below, a lone CR leaves that open until the LF comes.
    QTest::newRow("ICY, then data") << QByteArrayList{"ICY 200 OK\r\n", data};
    QTest::newRow("ICY, empty line apart") << QByteArrayList{"ICY 200 OK\r\n", "\r", "\n", data};
    QTest::newRow("ICY in pieces") << QByteArrayList{"ICY 2", "00 OK\r", "\n\r\n" + data};
}

void TestNtripCorrections::splitHeader()
{
    QFETCH(QByteArrayList, pieces);
    QByteArray const data = bytes(300, 5);
    Fixture f;
    f.corrections.start(f.input(Input::Unknown));
    QVERIFY(f.caster.waitRequests(1));
    for (QByteArray const& piece : pieces) {
        // Each piece is written only after the one before has raised "arrived", so the client
        // really reads them apart. Without this wait TCP could join the pieces and the split would
        // go untested.
        qsizetype const before = f.observer.events.count("arrived");
        f.caster.write(piece);
        QVERIFY(QTest::qWaitFor([&] { return f.observer.events.count("arrived") > before; }, 3000));
    }
    // Waits for at least the full size, not the exact one, so that header bytes leaking to the
    // receiver fail the comparison below instead of just timing out here.
    QVERIFY(QTest::qWaitFor([&] { return f.hub.sent().join().size() >= data.size(); }, 3000));
    QTest::qWait(20);
    QCOMPARE(f.hub.sent().join(), data);
    QCOMPARE(f.format.sent.size(), 1);
    QCOMPARE(f.observer.arrived.bytes, quint64(data.size()));
    QVERIFY(f.observer.errors.isEmpty());
}

void TestNtripCorrections::refusedHeader_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("error");
    QTest::newRow("401") << QByteArray("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"MP\"\r\n\r\n")
                         << "Ntrip Client: HTTP/1.1 401 Unauthorized";
    // A caster answers a mount point it does not serve with its table.
    QTest::newRow("source table") << QByteArray("SOURCETABLE 200 OK\r\nServer: caster\r\n\r\n"
                                                "STR;OTHER;x;RTCM 3.2;;2;GPS;NET;DEU;50;8;1;0;sNTRIP;none;B;N;0;\r\n"
                                                "ENDSOURCETABLE\r\n")
                                  << "Ntrip Client: the mount point does not exist (SOURCETABLE 200 OK)";
}

void TestNtripCorrections::refusedHeader()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);

    // Runs both the framed and the raw kind, since their block sizes differ and neither may let
    // any of the refused answer through.
    for (Input::Receiver const kind : {Input::Razero, Input::Unknown}) {
        Fixture f;
        f.caster.addAnswer(answer);
        f.corrections.start(f.input(kind));
        QVERIFY(f.waitEvent("stoped"));
        QCOMPARE(f.observer.errors, QStringList{error});
        // One error, told before "stoped", and no second "arrived": a refused answer doesn't count
        // as received data.
        QCOMPARE(f.observer.events, (QStringList{"started", "arrived", "error", "stoped"}));
        QVERIFY(f.caster.waitClosed());
        QTest::qWait(20);
        QVERIFY(f.hub.sent().isEmpty());
        QVERIFY(f.format.sent.isEmpty());
    }
}

void TestNtripCorrections::noLineEndIsNoHttpAnswer()
{
    Fixture f;
    f.corrections.start(f.input(Input::Razero));
    QVERIFY(f.caster.waitRequests(1));
    // Less than one block waits for more.
    f.caster.write(QByteArray(600, 'x'));
    // The first "arrived" comes from start(), the second from reading these 600 bytes.
    QVERIFY(QTest::qWaitFor([&] { return f.observer.events.count("arrived") == 2; }, 3000));
    QVERIFY(f.observer.errors.isEmpty());

    // Two messages are expected: one that begins with the bare text, and the one carrying the
    // "Ntrip Client: " prefix that the observer also gets. The second write brings the total to
    // 1200 bytes, past the 1024 of a Razero block, with no line end seen.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^no HTTP response"));
    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: no HTTP response");
    f.caster.write(QByteArray(600, 'x'));
    QVERIFY(f.waitEvent("stoped"));
    QCOMPARE(f.observer.errors, QStringList{"Ntrip Client: no HTTP response"});
    QVERIFY(f.hub.sent().isEmpty());
}

// An accepted status line whose header never ends: refused once the header
// passes 16 KiB, and none of it reaches the receiver.
void TestNtripCorrections::headerWithoutEndIsNoHttpAnswer()
{
    Fixture f;
    f.corrections.start(f.input(Input::Unknown));
    QVERIFY(f.caster.waitRequests(1));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^no HTTP response"));
    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: no HTTP response");
    QByteArray header("HTTP/1.1 200 OK\r\n");
    // Stops just above 17408 bytes, clear of the 16384 limit, and never adds the empty line that
    // would end the header.
    while (header.size() <= 17 * 1024)
        header += "X-Pad: 0123456789\r\n";
    f.caster.write(header);
    QVERIFY(f.waitEvent("stoped"));
    QCOMPARE(f.observer.errors, QStringList{"Ntrip Client: no HTTP response"});
    QVERIFY(f.hub.sent().isEmpty());
    QVERIFY(f.format.sent.isEmpty());
}

void TestNtripCorrections::mountPointRefused_data()
{
    // The mount point is written into the request line as it is. A space would end the path early,
    // and a line end would begin a header line of its own.
    QTest::addColumn<QString>("mountPoint");
    QTest::newRow("space") << "MP HTTP/1.0";
    QTest::newRow("CR LF") << "MP\r\nX-Evil: 1";
    QTest::newRow("LF") << "MP\nA";
    QTest::newRow("tab") << "M\tP";
    // Built from a QChar because a plain string literal would be read only up to its NUL. The C1
    // row uses a QChar too, as the single byte 0x85 is not valid UTF-8.
    QTest::newRow("NUL") << QString(QChar(0)) + "MP";
    QTest::newRow("DEL") << "MP\x7f";
    QTest::newRow("C1 control") << QString("MP") + QChar(0x85);
}

void TestNtripCorrections::mountPointRefused()
{
    QFETCH(QString, mountPoint);
    Fixture f;
    Input in = f.input();
    in.mountPoint = mountPoint;
    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: the mount point may hold no space or control character");
    f.corrections.start(in);
    // The refusal comes from within start(): there is no "started" before the error, and no
    // "stoped" after it. The wait that follows gives a wrongly opened connection time to reach the
    // caster.
    QCOMPARE(f.observer.events, QStringList{"error"});
    QTest::qWait(100);
    QCOMPARE(f.caster.connections(), 0);
    QVERIFY(f.caster.requests().isEmpty());
    QVERIFY(Corrections::validMountPoint(QStringLiteral("RTCM3_MAX-01.a/b")));
}

void TestNtripCorrections::disconnectionStopsTheStream()
{
    Fixture f;
    f.caster.addAnswer("ICY 200 OK\r\n\r\n");
    f.corrections.start(f.input(Input::UBlox));
    QVERIFY(f.caster.waitRequests(1));
    f.caster.write("first");
    QVERIFY(f.hub.waitSent(1));

    f.hub.disconnectDevice();
    // Checked without running the event loop, so the client must stop within the hub's disconnect
    // notice itself. Data the caster writes afterwards must not reach the hub.
    QCOMPARE(f.observer.events.last(), QStringLiteral("stoped"));
    QVERIFY(f.caster.waitClosed());
    f.caster.write("second");
    QTest::qWait(100);
    QCOMPARE(f.hub.sent(), QByteArrayList{"first"});
}

void TestNtripCorrections::startWhileStreamingRestarts()
{
    Fixture f;
    f.caster.addAnswer("ICY 200 OK\r\n\r\nabc");
    f.caster.addAnswer("ICY 200 OK\r\n\r\n");
    f.corrections.start(f.input(Input::Unknown));
    QVERIFY(f.hub.waitSent(1));
    QCOMPARE(f.observer.arrived.bytes, 3u);
    // Clears the first run's events so that the list below holds the restart alone.
    f.observer.events.clear();

    QTest::ignoreMessage(QtDebugMsg, "already active socket: unexpected error");
    f.corrections.start(f.input(Input::Unknown));
    // All three events are raised inside start(): the old stream is told as stopped before the new
    // one starts, and the 3 bytes of the first run are gone from the counters by the time
    // "arrived" is raised.
    QCOMPARE(f.observer.events, (QStringList{"stoped", "started", "arrived"}));
    QCOMPARE(f.observer.arrived.bytes, 0u);
    QCOMPARE(f.observer.arrived.packets, 0u);
    QVERIFY(f.caster.waitRequests(2));
    QCOMPARE(f.caster.connections(), 2);
}

void TestNtripCorrections::refusedConnectionReportsQtText()
{
    Fixture f;
    Input in = f.input();
    QTcpServer closed;
    // Listening without a port number lets the system choose a free one. Closing the server again
    // leaves a port on which nobody answers, so the connection is refused at once.
    closed.listen(QHostAddress::LocalHost);
    in.port = closed.serverPort();
    closed.close();
    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: Connection refused");
    f.corrections.start(in);
    QVERIFY(f.waitEvent("stoped"));
    QCOMPARE(f.observer.errors, QStringList{"Ntrip Client: Connection refused"});
}

void TestNtripCorrections::errorTextFollowsTheLanguage_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    // No answer: the port is closed, and the text is Qt's own.
    QTest::newRow("connection refused") << QByteArray() << QString::fromUtf8("Ntrip клиент: Отказано в соединении")
                                        << "Ntrip Client: Connection refused";
    QTest::newRow("no such mount point")
        << QByteArray("SOURCETABLE 200 OK\r\n\r\nENDSOURCETABLE\r\n")
        << QString::fromUtf8("Ntrip клиент: точка монтирования не существует (SOURCETABLE 200 OK)")
        << "Ntrip Client: the mount point does not exist (SOURCETABLE 200 OK)";
    // The caster's own words stay as they came.
    QTest::newRow("caster's refusal") << QByteArray("HTTP/1.1 401 Unauthorized\r\n\r\n")
                                      << QString::fromUtf8("Ntrip клиент: HTTP/1.1 401 Unauthorized")
                                      << "Ntrip Client: HTTP/1.1 401 Unauthorized";
}

// A failure told in Russian reads in English on the status line after a
// switch, the part Qt or the caster's answer gave included, and in Russian
// again after a switch back.
void TestNtripCorrections::errorTextFollowsTheLanguage()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    receiver::StatusText::noteSources();
    QTranslator program;
    QTranslator qt;
    // load() only reads a catalogue; texts change once it is installed. Both are needed, as the
    // sentence around the error is the program's and a socket error's text is Qt's.
    QVERIFY(program.load(QStringLiteral(":/i18n/main_ru")));
    QVERIFY(qt.load(QStringLiteral(":/i18n/qtbase_ru")));
    auto const switchTo = [&](bool toRussian) {
        for (QTranslator* const catalogue : {&program, &qt}) {
            if (toRussian)
                QVERIFY(QCoreApplication::installTranslator(catalogue));
            else
                QCoreApplication::removeTranslator(catalogue);
        }
    };
    switchTo(true);
    // Installed translators act on the whole application, and a failed check returns early. The
    // guard takes them out on every way out of the test, so later tests still find their English
    // texts.
    auto const backToEnglish = qScopeGuard([&] { switchTo(false); });

    Fixture f;
    Input in = f.input();
    QTcpServer closed;
    // An empty answer marks the row that needs a refused connection, so the input is pointed at a
    // port just closed instead of at the caster.
    if (answer.isEmpty()) {
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        in.port = closed.serverPort();
        closed.close();
    } else {
        f.caster.addAnswer(answer);
    }
    QTest::ignoreMessage(QtDebugMsg, qPrintable(russian));
    f.corrections.start(in);
    QVERIFY(f.waitEvent("stoped"));
    QCOMPARE(f.observer.errors, QStringList{russian});
    // On the status line.
    receiver::StatusText::posted(russian);

    switchTo(false);
    // again() takes the text as now shown and gives it in the current language. It must work from
    // either side, so the second call passes the English text and not the Russian one first
    // posted.
    QCOMPARE(receiver::StatusText::again(russian), english);
    switchTo(true);
    QCOMPARE(receiver::StatusText::again(english), russian);
}

void TestNtripCorrections::ggaUploadFollowsTheSocket()
{
    Fixture f;
    f.caster.addAnswer("ICY 200 OK\r\n\r\n");
    Input in = f.input();
    in.nmea.enable = true;
    in.nmea.period = fakes::Period::EverySecond;
    f.corrections.start(in);
    QVERIFY(f.caster.waitRequests(1));
    QCOMPARE(f.nmea.starts, QList<fakes::Period>{fakes::Period::EverySecond});

    QByteArray const gga = "$GPGGA,1*00\r\n";
    // Plays the receiver's part by calling the observer that the client attached to the source.
    // The sentence must reach the caster unchanged, with nothing before or after it.
    f.nmea.observer->nmeaObtained(gga);
    QVERIFY(QTest::qWaitFor([&] { return f.caster.afterRequest() == gga; }, 3000));

    // A failure of the receiver is reported; the stream goes on.
    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: no GGA response");
    f.nmea.observer->nmeaFailed(QStringLiteral("no GGA response"));
    QCOMPARE(f.observer.errors, QStringList{"Ntrip Client: no GGA response"});
    QVERIFY(f.caster.connected());
    QVERIFY(f.nmea.running);

    // This time the caster ends the stream. The client must then stop the GGA source as well, or
    // it would go on producing sentences with no socket to send them to.
    f.caster.closeConnection();
    QVERIFY(f.waitEvent("stoped"));
    QVERIFY(!f.nmea.running);

    // Without upload the source is never started.
    Fixture g;
    g.caster.addAnswer("ICY 200 OK\r\n\r\n");
    g.corrections.start(g.input());
    QVERIFY(g.caster.waitRequests(1));
    QTest::qWait(20);
    QVERIFY(g.nmea.starts.isEmpty());
}

void TestNtripCorrections::refusedFormatClosesTheStream()
{
    Fixture f;
    f.caster.addAnswer("ICY 200 OK\r\n\r\n");
    f.corrections.start(f.input());
    // The format is sent only once the caster's header has been accepted, so the receiver's reply
    // can't be played before this wait is over.
    QVERIFY(QTest::qWaitFor([&] { return f.format.sent.size() == 1; }, 3000));
    f.format.observer->formatSuccessed();
    QVERIFY(f.observer.errors.isEmpty());

    QTest::ignoreMessage(QtDebugMsg, "Ntrip Client: sending Format parameter was failed");
    // Unlike a GGA failure, which is only reported, a refused format ends the stream: the error is
    // told, "stoped" follows and the connection to the caster is closed.
    f.format.observer->formatFailed(QStringLiteral("sending Format parameter was failed"));
    QVERIFY(f.waitEvent("stoped"));
    QCOMPARE(f.observer.errors, QStringList{"Ntrip Client: sending Format parameter was failed"});
    QVERIFY(f.caster.waitClosed());
}

// Uses a QCoreApplication, so the tests run without a display. The moc include after it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestNtripCorrections)
#include "tst_ntrip_corrections.moc"
