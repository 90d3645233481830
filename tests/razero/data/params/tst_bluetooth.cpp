/*
 * Bluetooth parameters, connection state and the two setters are driven through a recording hub
 * that stands in for the receiver. The parameters and the state ask with the same command and
 * share its answer: the first line feeds the parameters, the second the state. A parameter read
 * ends with its answer, while the state poll goes on listening until it is made idle. The mode and
 * name setters each send at once and wait for a verdict under their own prefix. Reads pass through
 * the turns kept for the hub, which decide when a read goes out and when the receiver counts as
 * silent.
 */
#include "DebugLog.h"
#include "Observers.h"

#include "razero/data/params/Bluetooth.h"
#include "razero/data/params/bluetooth/params/Response.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero::data::params::Bluetooth;
using receiver::data::control::PollTurns;

namespace {

// The first line holds the mode, the name in the third field, the PIN in the fourth and the MAC in
// the fifth. The second line starts with the state. The sixth field, x, shows that more than five
// fields are accepted.
QByteArray const answer = "ON,1,RCV,8642,00:11:22:33:44:55,x\r\nCONNECTED,2\r\n";

// Each part has an observer of its own, since parameters and state answer to one prefix and a
// shared observer could not show which of them took an answer.
struct Fixture
{
    support::RecordingHub hub;
    Bluetooth bluetooth{ hub };
    test::ReadOnly params;
    test::ReadOnly status;
    test::BluetoothVerdicts mode;
    test::BluetoothVerdicts name;

    Fixture()
    {
        bluetooth.params().complex().attachObserver(&params);
        bluetooth.status().complex().attachObserver(&status);
        bluetooth.params().mode().attachObserver(&mode);
        bluetooth.params().name().attachObserver(&name);
    }
};

} // namespace

class TestBluetooth : public QObject
{
    Q_OBJECT

private slots:
    void parametersRead_data();
    void parametersRead();
    void parametersReadThroughTheHub();
    void statusPoll();
    void readAndPollShareTheAnswer();
    void settingsReadWaitsWhileTheReceiverWorks();
    void setterLinesAndVerdicts_data();
    void setterLinesAndVerdicts();
    void nameRefusesWhatSplitsTheAnswer_data();
    void nameRefusesWhatSplitsTheAnswer();
    void pinIsNeitherWrittenNorLogged();
};

void TestBluetooth::parametersRead_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mac");

    // Before each row the parameters hold OFF, OLD and AA.
    QTest::newRow("on") << answer << true << "RCV" << "00:11:22:33:44:55";
    // Five fields are enough, and neither an empty second field nor the lack of a second line
    // matters to the parameters.
    QTest::newRow("off, one line") << QByteArray("OFF,,B,1,M") << false << "B" << "M";
    // Only "ON" in capitals reads as on. The new name and MAC show that the answer was taken and
    // not dropped.
    QTest::newRow("other mode reads off") << QByteArray("on,,B,1,M") << false << "B" << "M";
    // With four fields the whole answer is dropped: the mode stays off although the first field
    // says ON.
    QTest::newRow("four fields change nothing") << QByteArray("ON,1,RCV,8642") << false << "OLD" << "AA";
    QTest::newRow("empty changes nothing") << QByteArray() << false << "OLD" << "AA";
}

void TestBluetooth::parametersRead()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, mode);
    QFETCH(QString, name);
    QFETCH(QString, mac);
    razero::data::params::bluetooth::params::Response response;
    response.parse("OFF,,OLD,1,AA");
    DebugLog log;
    response.parse(body);
    // One call to parse() makes the response final, even when the answer could not be read.
    QVERIFY(response.final());
    QCOMPARE(response.mode(), mode);
    QCOMPARE(response.name(), name);
    QCOMPARE(response.mac(), mac);
}

void TestBluetooth::parametersReadThroughTheHub()
{
    Fixture f;
    auto& params = f.bluetooth.params();
    params.complex().request();
    QCOMPARE(f.hub.sent(), QByteArrayList{ "$BtStat$GET,BT,STATUS\r\n" });
    f.hub.respond(answer, "BtStat");
    QCOMPARE(f.params.calls, QStringList{ "dataUpdated" });
    QVERIFY(params.modeValue());
    QCOMPARE(params.nameValue(), QStringLiteral("RCV"));
    QCOMPARE(params.pin(), QStringLiteral("8642"));
    QCOMPARE(params.mac(), QStringLiteral("00:11:22:33:44:55"));
}

// A single request is followed by three answers, and each is told to the observer. The poll does
// not end with its first answer as a parameter read does.
void TestBluetooth::statusPoll()
{
    Fixture f;
    auto& status = f.bluetooth.status();
    status.complex().request();
    QCOMPARE(f.hub.sent(), QByteArrayList{ "$BtStat$GET,BT,STATUS\r\n" });
    f.hub.respond(answer, "BtStat");
    QCOMPARE(status.state(), QStringLiteral("CONNECTED"));
    {
        DebugLog log;
        // Without a second line there is no state to read, so the last one is kept, though
        // dataUpdated is still told.
        f.hub.respond("ON,1,RCV,8642,MAC", "BtStat");
    }
    QCOMPARE(status.state(), QStringLiteral("CONNECTED"));
    // The first line has one field, too few for the parameters, but the state depends on the
    // second line alone.
    f.hub.respond("ON\r\nSEARCHING", "BtStat");
    QCOMPARE(status.state(), QStringLiteral("SEARCHING"));
    QCOMPARE(f.status.calls, (QStringList{ "dataUpdated", "dataUpdated", "dataUpdated" }));

    status.complex().idle();
    QCOMPARE(status.state(), QString());
    // Going idle empties the state and tells the observer, which makes the fourth call.
    QCOMPARE(f.status.calls.size(), 4);
}

void TestBluetooth::readAndPollShareTheAnswer()
{
    Fixture f;
    f.bluetooth.status().complex().request();
    f.bluetooth.params().complex().request();
    // One answer must serve both: if the first taker used it up, the other would be left waiting.
    f.hub.respond(answer, "BtStat");
    QCOMPARE(f.params.calls, QStringList{ "dataUpdated" });
    QCOMPARE(f.status.calls, QStringList{ "dataUpdated" });
    QCOMPARE(f.bluetooth.params().nameValue(), QStringLiteral("RCV"));
    QCOMPARE(f.bluetooth.status().state(), QStringLiteral("CONNECTED"));
    f.bluetooth.status().complex().idle();
}

// At a receiver that answers one request every 1500 ms, in order, the
// settings read waits behind the page's reads: the wait starts anew with
// each answer to what was asked before it, so its answer, 4.5 s after it
// went, is taken and no silence is told. A receiver that answers what was
// asked after the read, and not the read, has it told silent all the same.
void TestBluetooth::settingsReadWaitsWhileTheReceiverWorks()
{
    struct Observer : test::ReadOnly
    {
        int silences = 0;
        void silent() override { ++silences; }
    };
    support::RecordingHub hub;
    Bluetooth bluetooth{ hub };
    Observer observer;
    auto& read = bluetooth.params().complex();
    read.attachObserver(&observer);
    PollTurns& turns = PollTurns::of(hub);
    QObject page;
    // The id serves as both prefix and request, so "A" goes out as "$A$GET,A" and is answered
    // under A.
    auto const ask = [&](QByteArray const& id) { turns.read(page, id, "$" + id + "$GET," + id + "\r\n"); };
    QByteArray const settings = "$BtStat$GET,BT,STATUS\r\n";
    // The receiver took 800 ms on its first answer: the turns wait on it
    // longer than it takes.
    ask("T");
    QTest::qWait(800);
    hub.respond("1", "T");

    for (QByteArray const id : { "A", "B", "C" })
        ask(id);
    read.request();
    // Three reads are ahead, so the settings read is held back. The answer to A lets it out, with
    // B and C still unanswered.
    QVERIFY(!hub.sent().contains(settings));
    QTest::qWait(1500);
    hub.respond("1", "A");
    QCOMPARE(hub.sent().last(), settings);
    // B, C and the settings are answered 1.5, 3 and 4.5 s after the settings read went out. Each
    // answer to an earlier read renews the wait, so silences must still be 0 at the end.
    for (QByteArray const id : { "B", "C" }) {
        QTest::qWait(1500);
        hub.respond("1", id);
    }
    QTest::qWait(1500);
    hub.respond(answer, "BtStat");
    QCOMPARE(observer.calls, QStringList{ "dataUpdated" });
    QCOMPARE(observer.silences, 0);
    QCOMPARE(bluetooth.params().mac(), QStringLiteral("00:11:22:33:44:55"));

    // Asked again, the receiver answers a read asked after it and never it.
    read.request();
    QCOMPARE(hub.sent().last(), settings);
    // D is asked after the settings read, so its answer does not renew the wait and one silence is
    // told. The values read before are kept.
    ask("D");
    hub.respond("1", "D");
    QTRY_COMPARE_WITH_TIMEOUT(observer.silences, 1, 8000);
    QCOMPARE(observer.calls, QStringList{ "dataUpdated" });
    QCOMPARE(bluetooth.params().mac(), QStringLiteral("00:11:22:33:44:55"));
    read.stop();
}

void TestBluetooth::setterLinesAndVerdicts_data()
{
    QTest::addColumn<bool>("useMode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("mode on") << true << "on" << QByteArray("$BtMode$SET,BT,ON\r\n") << QByteArray("BtMode")
                             << QByteArray("ANS,CMD,OK") << "valid";
    // An empty value stands for off, as the test passes on only for the text "on".
    QTest::newRow("mode off refused") << true << "" << QByteArray("$BtMode$SET,BT,OFF\r\n") << QByteArray("BtMode")
                                      << QByteArray("ANS,CMD,FAILED") << "error";
    // The verdict must match as a whole; OK followed by more text counts as an error.
    QTest::newRow("mode answered otherwise") << true << "on" << QByteArray("$BtMode$SET,BT,ON\r\n")
                                             << QByteArray("BtMode") << QByteArray("ANS,CMD,OK,more") << "error";
    QTest::newRow("name") << false << "Base 1" << QByteArray("$BtName$SET,BT,NAME,Base 1\r\n")
                          << QByteArray("BtName") << QByteArray("ANS,CMD,OK") << "valid";
    // An empty name is sent as an empty last field, and it is left to the receiver to refuse it.
    QTest::newRow("empty name") << false << "" << QByteArray("$BtName$SET,BT,NAME,\r\n") << QByteArray("BtName")
                                << QByteArray("ANS,CMD,FAILED") << "error";
}

void TestBluetooth::setterLinesAndVerdicts()
{
    QFETCH(bool, useMode);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, prefix);
    // This local answer hides the sample answer at the top of the file for the rest of the test.
    QFETCH(QByteArray, answer);
    QFETCH(QString, verdict);
    Fixture f;
    test::BluetoothVerdicts& observer = useMode ? f.mode : f.name;
    if (useMode)
        f.bluetooth.params().mode().setValue(value == "on");
    else
        f.bluetooth.params().name().setValue(value);
    QCOMPARE(f.hub.sent(), QByteArrayList{ line });

    // Answers of the other setter and of the state are not taken.
    f.hub.respond("ANS,CMD,OK", useMode ? "BtName" : "BtMode");
    f.hub.respond("ANS,CMD,OK", "BtStat");
    QVERIFY(observer.calls.isEmpty());
    DebugLog log;
    f.hub.respond(answer, prefix);
    QCOMPARE(observer.calls, QStringList{ verdict });
    // The verdict closed the exchange, so the same answer once more is not taken.
    f.hub.respond(answer, prefix);
    QCOMPARE(observer.calls.size(), 1);
    QVERIFY(f.mode.calls.size() + f.name.calls.size() == 1);
}

void TestBluetooth::nameRefusesWhatSplitsTheAnswer_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << "A,B";
    QTest::newRow("line feed") << "A\n$BtMode$SET,BT,OFF";
    QTest::newRow("carriage return") << "A\r";
    // The text is put together from parts because a nul inside a literal would end it there.
    QTest::newRow("nul") << QString("A") + QChar(0) + "B";
}

void TestBluetooth::nameRefusesWhatSplitsTheAnswer()
{
    QFETCH(QString, name);
    Fixture f;
    f.bluetooth.params().name().setValue(name);
    QVERIFY(f.hub.sent().isEmpty());
    QCOMPARE(f.hub.errors().size(), 1);
    // A refused name does not reach the receiver, so the refusal shows in the hub's errors and no
    // verdict is given.
    QVERIFY(f.name.calls.isEmpty());
}

void TestBluetooth::pinIsNeitherWrittenNorLogged()
{
    Fixture f;
    auto& params = f.bluetooth.params();
    params.complex().request();
    f.hub.respond(answer, "BtStat");
    QCOMPARE(params.pin(), QStringLiteral("8642"));
    f.hub.clear();
    params.setPin("1111");
    // setPin() leaves the PIN that was read as it is and sends nothing.
    QCOMPARE(params.pin(), QStringLiteral("8642"));
    QVERIFY(f.hub.sent().isEmpty());

    // Unreadable answers are logged with the PIN masked.
    DebugLog log;
    f.bluetooth.status().complex().request();
    // Three unreadable shapes follow: an empty line in front, a single line with too many fields,
    // and a line with too few. The PIN stands at a different place in the text each time and must
    // be masked in all of them.
    f.hub.respond("\r\nON,1,RCV,8642\r\n", "BtStat");
    f.hub.respond("ON,1,RCV,8642,MAC,x,y", "BtStat");
    params.complex().request();
    f.hub.respond("ON,1,RCV,8642", "BtStat");
    f.bluetooth.status().complex().idle();
    // At least three logged lines are required, as an empty log would pass the search for the PIN.
    // Finding RCV shows that the rest of the answer stays readable.
    QVERIFY(log.lines().size() >= 3);
    QVERIFY2(!log.all().contains("8642"), qPrintable(log.all()));
    QVERIFY(log.all().contains("RCV"));
}

QTEST_GUILESS_MAIN(TestBluetooth)
#include "tst_bluetooth.moc"
