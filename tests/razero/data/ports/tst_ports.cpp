/*
 * Drives a Ports object through a recording hub and a scripted receiver, and checks both the
 * commands that go out and the table that comes back. A read sends one request; its answer has a
 * line of message names followed by one line per port, and parsing turns every non-zero period
 * into a row. The tests feed whole, damaged and refused answers and look at which of them replace
 * the table. The turn-off commands are built from names alone, so they are checked apart from the
 * table's content. Some tests parse with a Response directly, without hub or request.
 */
#include "../ReceiverWire.h"

#include "razero/data/Ports.h"
#include "razero/data/ports/Names.h"
#include "razero/data/ports/Response.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero::data::Ports;
using razero::data::ports::Response;

namespace {

// Three ports times two names make six periods, and the two zeros give no row. The table therefore
// has four rows, with valid indexes 0 to 3, which the later tests count on.
QByteArray const example = "GGA,VTG\r\n1,P1:1,0\r\n2,BT:0,5\r\n3,WEB:1,1";

// The hub comes first because the wire and the ports are built over it, and members are destroyed
// in reverse order.
struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    Ports ports{hub};
    test::Calls calls;

    // Reads the table and answers with the body.
    void read(QByteArray const& body)
    {
        // The request has to be out before the answer: an answer is matched to it by the id
        // "PORTS", the one between the dollar signs of the command.
        ports.complex().request();
        wire.answer("PORTS", "MSG,LIST", body);
    }
};

// Flattens each row to "port message period", with " fixed" added when the output cannot be
// switched, so that one list comparison covers all four accessors.
QStringList rows(razero::data::ports::IData const& data)
{
    QStringList list;
    for (qint64 i = 0; i < data.count(); ++i) {
        list << QString::fromLatin1(data.port(i) + ' ' + data.message(i) + ' ' + data.period(i))
                + (data.switched(i) ? "" : " fixed");
    }
    return list;
}

} // namespace

class TestPorts : public QObject
{
    Q_OBJECT

private slots:
    void namesInReceiverOrder();
    void table_data();
    void table();
    void rejectedAnswerKeepsTheLastTable_data();
    void rejectedAnswerKeepsTheLastTable();
    void readRequestAndRefusal();
    void turnOffPort();
    void turnOffMsg();
    void turnOffMsgWhileTheTableIsRead();
    void rowOutsideTheTable();
    void disconnectionEmptiesTheTable();
    void namesThatWouldChangeTheCommandAreRefused_data();
    void namesThatWouldChangeTheCommandAreRefused();
};

void TestPorts::namesInReceiverOrder()
{
    QByteArrayList const& names = razero::data::ports::Names::list();
    QCOMPARE(names.size(), 58);
    QCOMPARE(names.first(), QByteArray("GGA"));
    // Indexes 8 to 49 hold the 42 RT3 names; with eight names before and eight after them that
    // makes 58. The order matters because an answer with known names in another order is rejected.
    QCOMPARE(names.at(8), QByteArray("RT3_1001"));
    QCOMPARE(names.at(49), QByteArray("RT3_1230"));
    QCOMPARE(names.mid(50), (QByteArrayList{"REF", "PSTAT", "GST", "SA6", "MHU", "MMB", "MTA", "THS"}));

    // All 58 names are accepted in this order.
    Response response;
    // 57 times "1," and a last "1" give 58 periods without a comma at the end, one for each name.
    QByteArray const periods = QByteArray("1,").repeated(57) + "1";
    response.parse(names.join(',') + "\r\n1,P1:" + periods);
    QCOMPARE(response.count(), 58);
    QCOMPARE(response.message(57), QByteArray("THS"));
}

void TestPorts::table_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("four lines")
        << example << QStringList{"P1 GGA 1", "BT VTG 5", "WEB GGA 1 fixed", "WEB VTG 1 fixed"};
    // The port is the last field before the colon that is not empty, so "P2,:" still gives P2.
    QTest::newRow("comma last in the header") << QByteArray("GGA,VTG\r\nP2,:1,2") << QStringList{"P2 GGA 1", "P2 VTG 2"};
    // A zero and an empty period both mean no output. The period is kept as text, so 0.1 comes
    // back unrounded.
    QTest::newRow("periods 0, empty and 0.1")
        << QByteArray("GGA,VTG,GLL\r\n1,P1:0,,0.1") << QStringList{"P1 GLL 0.1"};
    // Skipped are a line with one period for two names, one without a comma before the colon, one
    // without a colon, one with nothing before the colon and an empty one. "1,:1,1" is not a bad
    // line: its last filled field is "1", which becomes the port name.
    QTest::newRow("bad lines skipped, others kept")
        << QByteArray("GGA,VTG\r\n1,P1:1\r\nP1:1,1\r\n1,P3 1,1\r\n:1,1\r\n1,:1,1\r\n\r\n4,P4:2,0\r\n")
        << QStringList{"1 GGA 1", "1 VTG 1", "P4 GGA 2"};
    // Only the exact name "WEB" makes a row fixed; the comparison is case-sensitive and takes the
    // whole name.
    QTest::newRow("web in another case can be switched")
        << QByteArray("GGA\r\n1,web:1\r\n1,WEB2:1") << QStringList{"web GGA 1", "WEB2 GGA 1"};
    QTest::newRow("name list shorter than the catalogue")
        << QByteArray("GGA\r\n9,USB:10") << QStringList{"USB GGA 10"};
}

void TestPorts::table()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, rows);
    Fixture f;
    f.ports.complex().attachObserver(&f.calls);
    test::DebugLines debug;
    f.read(body);
    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    // The fetched variable hides the helper of the same name, hence the "::".
    QCOMPARE(::rows(f.ports.data()), rows);
    QVERIFY(f.hub.errors().isEmpty());
}

// An answer whose list of names does not read came damaged (its check may
// pass a damaged frame): the last whole table stays, and the read is asked
// again.
void TestPorts::rejectedAnswerKeepsTheLastTable_data()
{
    QTest::addColumn<QByteArray>("body");
    // Both names are known here; only their order is wrong.
    QTest::newRow("names out of order") << QByteArray("VTG,GGA\r\n1,P1:1,1");
    QTest::newRow("one line") << QByteArray("GGA,VTG");
    QTest::newRow("unknown name") << QByteArray("GGA,XXX\r\n1,P1:1,1");
    QTest::newRow("empty name") << QByteArray("GGA,\r\n1,P1:1,1");
    // The 58 names are followed by one more, so the list fails although its first 58 entries are
    // right.
    QTest::newRow("too many names") << QByteArray(razero::data::ports::Names::list().join(',') + ",GGA\r\n1,P1:1");
}

void TestPorts::rejectedAnswerKeepsTheLastTable()
{
    QFETCH(QByteArray, body);
    Fixture f;
    // A good table goes in first; without it, keeping the old table could not be told from being
    // left empty.
    f.read(example);
    QStringList const whole = rows(f.ports.data());
    QCOMPARE(whole.size(), 4);
    test::DebugLines debug;
    f.read(body);
    QCOMPARE(rows(f.ports.data()), whole);
    // Three requests are expected: the one for the good table, the one whose answer was rejected,
    // and its repeat. The repeat comes later, so the check runs the event loop while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(f.hub.sent().count("$PORTS$GET,MSG,LIST\r\n"), 3,
                              int(receiver::data::control::PollTurns::unknown));
    // The rejected answer goes to a debug line only.
    QVERIFY(debug.contains("unexpected message outputs: \"" + QString::fromLatin1(body.split('\r').first())));
    QVERIFY(f.hub.errors().isEmpty());
    QVERIFY(f.hub.messages().isEmpty());

    // A quiet response reports nothing.
    Response quiet(true);
    test::DebugLines none;
    quiet.parse(body);
    QVERIFY(!none.contains("unexpected message outputs"));
}

void TestPorts::readRequestAndRefusal()
{
    Fixture f;
    f.ports.complex().attachObserver(&f.calls);
    f.read(example);
    QCOMPARE(f.hub.sent(), QByteArrayList{"$PORTS$GET,MSG,LIST\r\n"});
    // A request by itself does not touch the table. The refusal that follows is reported as an
    // error and leaves the four rows in place.
    f.ports.complex().request();
    QCOMPARE(f.ports.data().count(), 4);
    f.wire.confirm("PORTS", false);
    QCOMPARE(f.calls.list, (QStringList{"dataUpdated", "errorOccured"}));
    QCOMPARE(f.ports.data().count(), 4);
}

void TestPorts::turnOffPort()
{
    Fixture f;
    f.read(example);
    // Drops the recorded read request, so that the comparison below sees the turn-off command
    // alone.
    f.hub.clear();
    // P3 is not in the example table, and the command is sent all the same. Sending it does not
    // edit the table either; the rows change with an answer to a read.
    f.ports.turnOffPort("P3");
    QCOMPARE(f.hub.sent(), QByteArrayList{"$PrtOff$SET,PORT,P3,MSG,ALL\r\n"});
    QCOMPARE(f.ports.data().count(), 4);
}

void TestPorts::turnOffMsg()
{
    Fixture f;
    f.read(example);
    f.hub.clear();
    f.ports.turnOffMsg("P1", "GGA");
    // The WEB rows are marked as fixed, but the mark does not hold back the command.
    f.ports.turnOffMsg("WEB", "VTG");
    QCOMPARE(f.hub.sent(),
             (QByteArrayList{"$MsgOff$SET,PORT,P1,MSG,GGA\r\n", "$MsgOff$SET,PORT,WEB,MSG,VTG\r\n"}));
    QCOMPARE(f.ports.data().count(), 4);
}

// A read keeps the table until its answer: an output is turned off by its
// names all the same, whether the table holds it or not.
void TestPorts::turnOffMsgWhileTheTableIsRead()
{
    Fixture f;
    f.read(example);
    f.ports.complex().request();
    QCOMPARE(f.ports.data().count(), 4);
    f.hub.clear();
    f.ports.turnOffMsg("BT", "VTG");
    f.ports.turnOffMsg("P7", "ZDA");
    QCOMPARE(f.hub.sent(),
             (QByteArrayList{"$MsgOff$SET,PORT,BT,MSG,VTG\r\n", "$MsgOff$SET,PORT,P7,MSG,ZDA\r\n"}));
    QVERIFY(f.hub.errors().isEmpty());
}

void TestPorts::rowOutsideTheTable()
{
    Fixture f;
    f.read(example);
    // With four rows, 4 is the first index past the end. Text accessors answer "[err]" there and
    // for a negative index, and the switch flag is false.
    QCOMPARE(f.ports.data().port(4), QByteArray("[err]"));
    QCOMPARE(f.ports.data().message(-1), QByteArray("[err]"));
    QCOMPARE(f.ports.data().switched(4), false);
}

// The receiver goes away: its outputs go with it, and its answer to a read
// that was still out fills nothing.
void TestPorts::disconnectionEmptiesTheTable()
{
    Fixture f;
    f.hub.connectDevice();
    f.read(example);
    QCOMPARE(f.ports.data().count(), 4);
    f.hub.disconnectDevice();
    QCOMPARE(f.ports.data().count(), 0);

    f.hub.connectDevice();
    f.read(example);
    // This request is left open on purpose: the disconnection has to cancel it, or the late answer
    // would fill the table of a receiver that is gone.
    f.ports.complex().request();
    f.hub.disconnectDevice();
    f.wire.answer("PORTS", "MSG,LIST", example);
    QCOMPARE(f.ports.data().count(), 0);
}

void TestPorts::namesThatWouldChangeTheCommandAreRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    // Put into the port command, this name would give "SET,PORT,P1,MSG,GGA,MSG,ALL", which has
    // more fields than intended.
    QTest::newRow("comma") << QByteArray("P1,MSG,GGA");
    QTest::newRow("dollar") << QByteArray("P1$");
    QTest::newRow("line end") << QByteArray("P1\r\n$X$SET,RESET");
    QTest::newRow("line feed") << QByteArray("P1\n");
    QTest::newRow("control character") << QByteArray("P\x01");
}

// As a port of either turn-off, or as a message: nothing is sent, and the
// status line says why.
void TestPorts::namesThatWouldChangeTheCommandAreRefused()
{
    QFETCH(QByteArray, name);
    Fixture f;
    f.ports.turnOffPort(name);
    QVERIFY(f.hub.sent().isEmpty());
    QCOMPARE(f.hub.errors().size(), 1);

    // Clears the recorded error as well, so the count of 1 after each call belongs to that call
    // alone.
    f.hub.clear();
    f.ports.turnOffMsg(name, "GGA");
    QVERIFY(f.hub.sent().isEmpty());
    QCOMPARE(f.hub.errors().size(), 1);

    f.hub.clear();
    f.ports.turnOffMsg("P1", name);
    QVERIFY(f.hub.sent().isEmpty());
    QCOMPARE(f.hub.errors().size(), 1);
}

// Runs the tests with a QCoreApplication and no GUI. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPorts)
#include "tst_ports.moc"
