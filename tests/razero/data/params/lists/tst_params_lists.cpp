/*
 * Checks the models that show the receiver's answers as lists of lines: serial ports, RTM and TCP
 * ports. The first two are read once per request and keep their last answer until a new one
 * replaces it. The TCP list starts polling with the request, so each test that asks for it ends
 * with idle() or a disconnection, and both also empty the list. Tests feed answers through the
 * wire and read the rows back by index.
 */
#include "../../ReceiverWire.h"

#include "razero/data/params/Satellites.h"
#include "razero/data/params/SerialPort.h"
#include "razero/data/params/Tcp.h"
#include "razero/data/params/tcp/ports/Command.h"
#include "razero/data/params/tcp/ports/Info.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/ComplexStatus.h"
#include "support/RecordingHub.h"

#include <QTest>

namespace params = razero::data::params;
using TcpPoller = receiver::data::control::ComplexStatus<razero::protocol::command::Format, params::tcp::ports::Command>;

namespace {

// One hub carries the three models, so a test sees their requests in one common list. It is
// declared before them because they are built on it.
struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    params::SerialPort serial{hub};
    params::Tcp tcp{hub};
    params::Satellites satellites{hub};
    test::Calls calls;
};

// Covers an active port, an inactive one and a line without a comma. It has no line end after the
// last line, so a test can append "\r\nTCP4..." to get a fourth row.
QByteArray const threePorts = "TCP1,SERVER,5000,1,ON\r\nTCP2,CLIENT,5001,0,OFF\r\nTCP3";

// Joins text and active mark into one string per row, so a failed comparison shows both.
// "TCP1,SERVER,5000,1,ON" with its mark set becomes "TCP1,SERVER,5000,1,ON *".
QStringList tcpRows(params::tcp::ports::IData const& data)
{
    QStringList rows;
    for (qint64 i = 0; i < data.count(); ++i)
        rows << QString::fromLatin1(data.unparsed(i)) + (data.active(i) ? " *" : "");
    return rows;
}

} // namespace

class TestParamsLists : public QObject
{
    Q_OBJECT

private slots:
    void requestLines();
    void lineLists_data();
    void lineLists();
    void listReadsAreRenewedAtEachRequest();
    void activeMark_data();
    void activeMark();
    void tcpPolls();
    void tcpFollowsTheReceiver();
    void tcpPollingStopsOnIdleAndDisconnection();
};

void TestParamsLists::requestLines()
{
    Fixture f;
    f.serial.ports().complex().request();
    f.satellites.rtm().complex().request();
    f.tcp.ports().complex().request();
    QCOMPARE(f.hub.sent(),
             (QByteArrayList{"$PrtSer$GET,PORT,SER\r\n", "$Rtm$GET,RTM\r\n", "$PrtTcp$GET,PORT,IP\r\n"}));
    // Only the TCP request goes on polling, so only this one has to be ended.
    f.tcp.ports().complex().idle();
}

// The flag chooses the model: true feeds the serial ports, false the RTM list. Both split their
// answer by the same rules.
void TestParamsLists::lineLists_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArrayList>("lines");
    // The empty line gives no row and does not end the list, so two rows remain.
    QTest::newRow("serial, empty line between")
        << true << QByteArray("COM1 115200 8N1\r\n\r\nCOM2 9600 8N1\r\n") << QByteArrayList{"COM1 115200 8N1", "COM2 9600 8N1"};
    // Spaces at both ends belong to the line, and a last line without a line end still counts.
    QTest::newRow("serial, spaces kept") << true << QByteArray(" COM1 ") << QByteArrayList{" COM1 "};
    QTest::newRow("RTM") << false << QByteArray("GPS L1 L2\r\nGLONASS L1\r\n\r\nGALILEO E1")
                         << QByteArrayList{"GPS L1 L2", "GLONASS L1", "GALILEO E1"};
}

void TestParamsLists::lineLists()
{
    QFETCH(bool, serial);
    QFETCH(QByteArray, body);
    QFETCH(QByteArrayList, lines);
    Fixture f;
    // Both models hand out the same interface here, which lets the rest of the test run without a
    // branch except for the answer's label.
    auto& complex = serial ? f.serial.ports().complex() : f.satellites.rtm().complex();
    complex.attachObserver(&f.calls);
    complex.request();
    if (serial)
        f.wire.answer("PrtSer", "PORT,SER", body);
    else
        f.wire.answer("Rtm", "RTM", body);

    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    // Asked anew at each call, so the loop below sees the model as it is after the answer.
    auto count = [&] { return serial ? f.serial.ports().data().count() : f.satellites.rtm().data().count(); };
    auto info = [&](qint64 i) {
        return serial ? f.serial.ports().data().info(i) : f.satellites.rtm().data().info(i);
    };
    QByteArrayList got;
    for (qint64 i = 0; i < count(); ++i)
        got << info(i);
    QCOMPARE(got, lines);
    // lines.size() is one past the last row: an index out of range gives a marker text instead of
    // failing.
    QCOMPARE(info(lines.size()), QByteArray("[err]"));
}

void TestParamsLists::listReadsAreRenewedAtEachRequest()
{
    Fixture f;
    auto& rtm = f.satellites.rtm();
    rtm.complex().attachObserver(&f.calls);
    rtm.complex().request();
    f.wire.answer("Rtm", "RTM", "GPS\r\nGLONASS");
    // The last answer is shown until the next one comes.
    rtm.complex().request();
    QCOMPARE(rtm.data().count(), 2);
    f.wire.answer("Rtm", "RTM", "BEIDOU");
    // The new answer replaces the two old rows; it is not added to them.
    QCOMPARE(rtm.data().count(), 1);
    QCOMPARE(rtm.data().info(0), QByteArray("BEIDOU"));
    rtm.complex().request();
    // A refusal reports an error and leaves the last good list in place, so "BEIDOU" is still the
    // only row.
    f.wire.confirm("Rtm", false);
    QCOMPARE(rtm.data().count(), 1);
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "dataUpdated", "errorOccured"}));
}

// The mark is the character just before the last comma, and 1 means active. In
// "TCP1,SERVER,5000,1,ON" the last comma stands before ON, so the character is 1.
void TestParamsLists::activeMark_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("debugLine");
    QTest::newRow("active") << QByteArray("TCP1,SERVER,5000,1,ON") << true << false;
    QTest::newRow("not active") << QByteArray("TCP2,CLIENT,5001,0,OFF") << false << false;
    // Without a comma there is nothing to judge by: the port counts as not active and the line is
    // logged.
    QTest::newRow("no comma") << QByteArray("TCP3") << false << true;
    // The only comma is at the start, so no character stands before it; handled like a missing
    // comma.
    QTest::newRow("comma first") << QByteArray(",ON") << false << true;
    // The earlier ones do not matter: before the last comma stands 0.
    QTest::newRow("only the character before the last comma counts") << QByteArray("1,1,0,") << false << false;
    QTest::newRow("last comma at the end") << QByteArray("TCP4,1,") << true << false;
}

void TestParamsLists::activeMark()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, active);
    QFETCH(bool, debugLine);
    test::DebugLines debug;
    auto const info = params::tcp::ports::info(line);
    QCOMPARE(info.active, active);
    // The line is kept whole in each case, also when no mark could be read from it.
    QCOMPARE(info.unparsed, line);
    QCOMPARE(debug.contains(QString::fromLatin1(line)), debugLine);
}

void TestParamsLists::tcpPolls()
{
    Fixture f;
    // polling() belongs to the concrete class, so the cast also fixes how this list is read.
    auto* poller = dynamic_cast<TcpPoller*>(&f.tcp.ports().complex());
    QVERIFY(poller);
    auto& ports = f.tcp.ports();
    ports.complex().attachObserver(&f.calls);
    ports.complex().request();
    // Polling begins with the request itself, before the first answer has come.
    QVERIFY(poller->polling());
    f.wire.answer("PrtTcp", "PORT,IP", threePorts);
    QCOMPARE(tcpRows(ports.data()), (QStringList{"TCP1,SERVER,5000,1,ON *", "TCP2,CLIENT,5001,0,OFF", "TCP3"}));
    // Index 3 is one past the last row: not active, and the text is the same marker as in the
    // other lists.
    QCOMPARE(ports.data().active(3), false);
    QCOMPARE(ports.data().unparsed(3), QByteArray("[err]"));
    ports.complex().idle();
}

void TestParamsLists::tcpFollowsTheReceiver()
{
    Fixture f;
    auto& ports = f.tcp.ports();
    ports.complex().attachObserver(&f.calls);
    ports.complex().request();
    f.wire.answer("PrtTcp", "PORT,IP", threePorts);
    {
        test::DebugLines debug;
        // The same answer once more, without a request from the test, as polling brings it. An
        // unchanged list must not be logged as an error.
        f.wire.answer("PrtTcp", "PORT,IP", threePorts);
        QVERIFY(!debug.contains("unexpected error"));
    }
    QCOMPARE(ports.data().count(), 3);

    // A changed line is replaced, the others stay.
    f.wire.answer("PrtTcp", "PORT,IP", "TCP1,SERVER,5000,0,OFF\r\nTCP2,CLIENT,5001,0,OFF\r\nTCP3");
    QCOMPARE(tcpRows(ports.data()), (QStringList{"TCP1,SERVER,5000,0,OFF", "TCP2,CLIENT,5001,0,OFF", "TCP3"}));

    // A different number of lines rebuilds the list.
    {
        test::DebugLines debug;
        f.wire.answer("PrtTcp", "PORT,IP", threePorts + "\r\nTCP4,SERVER,5002,1,ON");
        // Three rows are held and four arrive, so the rows cannot be matched one to one; the model
        // logs this and takes the new list whole.
        QVERIFY(debug.contains("unexpected error"));
    }
    QCOMPARE(tcpRows(ports.data()), (QStringList{"TCP1,SERVER,5000,1,ON *", "TCP2,CLIENT,5001,0,OFF", "TCP3",
                                                 "TCP4,SERVER,5002,1,ON *"}));
    // Four answers, four reports: the unchanged one is reported too.
    QCOMPARE(f.calls.list, QStringList(4, "dataUpdated"));
    ports.complex().idle();
}

void TestParamsLists::tcpPollingStopsOnIdleAndDisconnection()
{
    Fixture f;
    auto& ports = f.tcp.ports();
    auto* poller = dynamic_cast<TcpPoller*>(&ports.complex());
    ports.complex().attachObserver(&f.calls);
    ports.complex().request();
    f.wire.answer("PrtTcp", "PORT,IP", threePorts);
    ports.complex().idle();
    QVERIFY(!poller->polling());
    // Unlike the lists read once, this one is emptied by idle(), so no old port state stays
    // visible while nobody polls.
    QCOMPARE(ports.data().count(), 0);

    // Asking again after idle() must work like the first time, on the same model.
    ports.complex().request();
    f.wire.answer("PrtTcp", "PORT,IP", threePorts);
    QCOMPARE(ports.data().count(), 3);
    f.hub.disconnectDevice();
    QVERIFY(!poller->polling());
    QCOMPARE(ports.data().count(), 0);
    // An answer that arrives after the disconnection must not fill the list again.
    f.wire.answer("PrtTcp", "PORT,IP", threePorts);
    QCOMPARE(ports.data().count(), 0);
    // Two reports for the answers taken and two for the list being emptied, by idle() and by the
    // disconnection.
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "dataUpdated", "dataUpdated", "dataUpdated"}));
}

QTEST_GUILESS_MAIN(TestParamsLists)
#include "tst_params_lists.moc"
