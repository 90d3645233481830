/*
 * Runs the NTRIP client code against a real caster, str2str started as a child process on two
 * local ports. One test writes bytes into the caster's input port and expects them at the
 * recording hub, framed or plain depending on the receiver kind; the other asks for the caster's
 * identification and then for its source table. Both let the caster begin to listen before the
 * client connects, and both are skipped when str2str cannot be started. The waits keep the event
 * loop going, so that sockets and observers can make progress.
 */
#include "Fakes.h"

#include "receiver/data/tools/ntrip/Client.h"
#include "receiver/data/tools/ntrip/IClientObserver.h"
#include "receiver/data/tools/ntrip/client/Corrections.h"
#include "receiver/data/tools/ntrip/client/corrections/cors/Razero.h"
#include "support/RecordingHub.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using receiver::data::tools::ntrip::client::Corrections;
using receiver::data::tools::ntrip::client::server::Input;
namespace cors = receiver::data::tools::ntrip::client::corrections::cors;

namespace {

// Listening without a port number lets the system pick a free one. The local server closes on
// return, which releases the port so that str2str can bind it.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Connects to a port of the caster process once it listens.
bool connectWhenListening(QTcpSocket& socket, quint16 port, int ms = 3000)
{
    return QTest::qWaitFor(
        [&] {
            // A socket still busy with the last attempt refuses a new connectToHost, so each try
            // begins by dropping it.
            socket.abort();
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(100);
        },
        ms);
}

// rtklib's stream server as an NTRIP caster: what is written into its input
// port goes to the clients of its mount point.
class Caster
{
public:
    bool start(quint16 in, quint16 out)
    {
        QString const program = QStandardPaths::findExecutable(QStringLiteral("str2str"));
        if (program.isEmpty())
            return false;
        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("-in"), QStringLiteral("tcpsvr://:%1").arg(in), QStringLiteral("-out"),
                                QStringLiteral("ntripc://user:pw@:%1/MP").arg(out)});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        return m_process.waitForStarted(3000);
    }

    // A started child is asked to end first and killed if it still runs after 2 seconds. The wait
    // after kill lets QProcess see the exit before the member is destroyed.
    ~Caster()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

private:
    QProcess m_process;
};

struct ClientObserver : receiver::data::tools::ntrip::IClientObserver
{
    QList<receiver::data::tools::ntrip::client::server::Output> replies;
    QStringList canceled;
    int updates = 0;
    void infoReplied(receiver::data::tools::ntrip::client::server::Output const& output) override
    {
        replies.append(output);
    }
    void infoCanceled(QString const& text) override { canceled.append(text); }
    void sourceTableUpdated() override { ++updates; }
};

} // namespace

class TestNtripStr2str : public QObject
{
    Q_OBJECT

private slots:
    void correctionsReachTheReceiver_data();
    void correctionsReachTheReceiver();
    void ntrip1CasterTellsWhoItIsAndWhatItStreams();
};

void TestNtripStr2str::correctionsReachTheReceiver_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Razero") << int(Input::Razero);
    QTest::newRow("Unknown") << int(Input::Unknown);
    QTest::newRow("U-blox") << int(Input::UBlox);
}

void TestNtripStr2str::correctionsReachTheReceiver()
{
    QFETCH(int, kind);

    quint16 const in = freePort();
    quint16 const out = freePort();
    Caster caster;
    if (!caster.start(in, out))
        QSKIP("str2str is not installed");
    // Listening begins some time after the process does. The probe finds that moment and is
    // dropped, so that the client's own first connection meets an open port.
    QTcpSocket probe;
    QVERIFY(connectWhenListening(probe, out));
    probe.abort();

    support::RecordingHub hub;
    fakes::Format format;
    fakes::Nmea nmea;
    fakes::CorrectionsObserver observer;
    Corrections corrections(hub, format, nmea);
    corrections.attachObserver(&observer);

    Input input;
    input.host = QStringLiteral("127.0.0.1");
    input.port = out;
    input.login = QStringLiteral("user");
    input.password = QStringLiteral("pw");
    input.mountPoint = QStringLiteral("MP");
    input.receiver = Input::Receiver(kind);
    corrections.start(input);
    // The caster accepted the request once the receiver is switched.
    QVERIFY(QTest::qWaitFor([&] { return format.sent.size() == 1; }, 3000));

    // The bytes are sent only once the client is connected to the mount point, so that the payload
    // can be expected from its first byte on.
    QTcpSocket source;
    QVERIFY(connectWhenListening(source, in));
    QByteArray payload;
    // 13 shares no factor with 256, so the pattern runs through all byte values, zero and line
    // ends included, before it repeats. With 3000 bytes and blocks of at most 1036, the Razero row
    // needs three or more frames.
    for (int i = 0; i < 3000; ++i)
        payload.append(char((i * 13 + kind) & 0xff));
    source.write(payload);
    QVERIFY(source.waitForBytesWritten(1000));

    auto received = [&] {
        if (kind != Input::Razero)
            return hub.sent().join();
        QByteArray data;
        for (QByteArray const& frame : hub.sent()) {
            // Bytes 6 and 7 hold the length, high byte first: 0x03 0xE8 gives 3 * 256 + 232 =
            // 1000. Without the quint8 casts a signed char of 0xE8 would become a negative number
            // and spoil the result.
            qsizetype const n = (quint8(frame.at(6)) << 8) | quint8(frame.at(7));
            data += frame.mid(8, n);
        }
        return data;
    };
    QVERIFY(QTest::qWaitFor([&] { return received().size() >= payload.size(); }, 3000));
    QCOMPARE(received(), payload);
    QVERIFY(observer.errors.isEmpty());
    QCOMPARE(observer.arrived.bytes, quint64(payload.size()));

    for (QByteArray const& block : hub.sent()) {
        if (kind == Input::Razero) {
            QVERIFY(block.startsWith("$SCOR,"));
            QVERIFY(block.size() <= 1024 + 12);
            qsizetype const n = (quint8(block.at(6)) << 8) | quint8(block.at(7));
            // Building the frame anew from its own data also checks the bytes behind the data,
            // which the lambda above leaves out.
            QCOMPARE(block, *cors::Razero::command(block.mid(8, n)));
        } else {
            QVERIFY(block.size() <= 4086);
        }
    }
    corrections.stop();
    QVERIFY(QTest::qWaitFor([&] { return observer.events.last() == "stoped"; }, 3000));
}

// str2str answers as an NTRIP 1.0 caster ("SOURCETABLE 200 OK"), which the
// HTTP client refuses: the identification and the source table are read
// all the same.
void TestNtripStr2str::ntrip1CasterTellsWhoItIsAndWhatItStreams()
{
    quint16 const in = freePort();
    quint16 const out = freePort();
    Caster caster;
    if (!caster.start(in, out))
        QSKIP("str2str is not installed");
    QTcpSocket probe;
    QVERIFY(connectWhenListening(probe, out));
    probe.abort();

    support::RecordingHub hub;
    fakes::Format format;
    fakes::Nmea nmea;
    ClientObserver observer;
    receiver::data::tools::ntrip::Client client(hub, format, nmea);
    client.attachObserver(&observer);
    Input input;
    input.host = QStringLiteral("127.0.0.1");
    input.port = out;
    input.login = QStringLiteral("user");
    input.password = QStringLiteral("pw");

    client.requestInfo(input);
    // Either outcome ends the wait, so a cancellation is shown with its text by the next check and
    // not as a bare timeout.
    QVERIFY(QTest::qWaitFor([&] { return !observer.replies.isEmpty() || !observer.canceled.isEmpty(); }, 4000));
    QVERIFY2(observer.canceled.isEmpty(), qPrintable(observer.canceled.join('\n')));
    QVERIFY2(observer.replies.first().server.startsWith(QLatin1String("RTKLIB")),
             qPrintable(observer.replies.first().server));

    client.requestSourceTable(input);
    QVERIFY(QTest::qWaitFor([&] { return client.sourceTable().data().count() > 0 || client.sourceTable().error().count() > 0; }, 4000));
    // The event loop runs a little longer, so that a late error or a second entry would still show
    // in the counts.
    QTest::qWait(100);
    QCOMPARE(client.sourceTable().data().count(), 1);
    QCOMPARE(client.sourceTable().data().mountpoint(0), QByteArray("MP"));
    QCOMPARE(client.sourceTable().error().count(), 0);
}

QTEST_GUILESS_MAIN(TestNtripStr2str)
#include "tst_ntrip_str2str.moc"
