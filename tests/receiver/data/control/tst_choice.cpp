/*
 * Checks how a choice is read from a receiver and written to it: the mapping between keys and list
 * indexes, the sorting of answers into verdicts and values, and the calls that reach the observer.
 * A test sends through a combo on a fake hub, feeds answers back under a command's tag, then
 * compares the lines sent, the log and the index held. The index is expected to change through an
 * answered read, not through a write's verdict. Tests that count listeners use HubProbe; those
 * that check the sent lines use RecordingHub.
 */
#include "HubProbe.h"
#include "Recorders.h"
#include "Steps.h"

#include "razero/data/control/Helper.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Combo.h"
#include "receiver/data/control/Enum.h"
#include "support/RecordingHub.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

using receiver::data::control::Combo;
using receiver::data::control::Enum;
using Format = razero::protocol::command::Format;

namespace {

struct Wireless
{
    static constexpr char id[] = "WRLED";
    static constexpr char name[] = "WIRELESS,LEDMODE";
    static QString title() { return QObject::tr("Wireless"); }
    static Enum::Values enumValues()
    {
        // The position in this list is the index and the first string is the key on the wire:
        // set(1) sends WIFI, while the user sees the label "WiFi".
        return { { "BT", [] { return QStringLiteral("Bluetooth"); } },
                 { "WIFI", [] { return QStringLiteral("WiFi"); } } };
    }
};

struct RoverMode
{
    static constexpr char id[] = "Spm";
    static constexpr char name[] = "SPM";
    static QString title() { return QObject::tr("Rover"); }
    static Enum::Values enumValues();
};

// The order matters: enumLists expects GENERIC at 0 and AUTO at 5, so a new entry in between
// shifts the indexes behind it. Key and label may differ, as RTCMV3 is shown as "RTCM3".
Enum::Values roverModes()
{
    return { { "GENERIC", [] { return QStringLiteral("Generic"); } },
             { "RTCMV3", [] { return QStringLiteral("RTCM3"); } },
             { "RTCM", [] { return QStringLiteral("RTCM"); } },
             { "CMR", [] { return QStringLiteral("CMR"); } },
             { "COMPASS", [] { return QStringLiteral("Compass"); } },
             { "AUTO", [] { return QStringLiteral("Auto"); } } };
}

Enum::Values RoverMode::enumValues()
{
    return roverModes();
}

// Members are built top to bottom and destroyed in reverse, so the log exists before the observer
// that refers to it, and the hub outlives the combo that uses it.
struct ComboFixture
{
    support::RecordingHub hub;
    test::Log log;
    test::ReadWriteObserver observer{log};
    Combo<Format, Wireless> combo{hub, razero::data::control::Helper::fnSendRsp()};

    ComboFixture() { combo.attachObserver(&observer); }
};

} // namespace

class TestChoice : public QObject
{
    Q_OBJECT

private slots:
    void classifier_data();
    void classifier();
    void enumLists();
    void enumSet_data();
    void enumSet();
    void comboRead();
    void comboReadAlwaysNotifies();
    void comboWriteVerdicts_data();
    void comboWriteVerdicts();
    void comboLateAnswerReadsTheChoiceAgain_data();
    void comboLateAnswerReadsTheChoiceAgain();
    void comboVerdictToAWritePassedOverReadsTheChoiceAgain_data();
    void comboVerdictToAWritePassedOverReadsTheChoiceAgain();
    void comboIndexOutsideListSendsNothing_data();
    void comboIndexOutsideListSendsNothing();
    void comboAnswersInOrder_data();
    void comboAnswersInOrder();
};

void TestChoice::classifier_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("verdict"); // 1 accepted, 0 refused, -1 a value
    QTest::newRow("ok") << QByteArray("ANS,CMD,OK") << 1;
    QTest::newRow("ok with more") << QByteArray("ANS,CMD,OK,EMP") << 1;
    QTest::newRow("failed") << QByteArray("ANS,CMD,FAILED") << 0;
    QTest::newRow("failed with more") << QByteArray("ANS,CMD,FAILED,2") << 0;
    // Whatever is not a full verdict counts as a value, the empty body too. The match is by case
    // and from the first byte: one leading space is enough to turn ANS,CMD,OK into a value.
    QTest::newRow("value") << QByteArray("10") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("lower case") << QByteArray("ans,cmd,ok") << -1;
    QTest::newRow("not at start") << QByteArray(" ANS,CMD,OK") << -1;
    QTest::newRow("cut short") << QByteArray("ANS,CMD,O") << -1;
}

void TestChoice::classifier()
{
    QFETCH(QByteArray, body);
    QFETCH(int, verdict);
    std::optional<bool> const got = razero::data::control::Helper::fnSendRsp()(body);
    // Folds the three states into one int column: true becomes 1, false 0, and an empty optional
    // -1.
    QCOMPARE(got.has_value() ? int(*got) : -1, verdict);
}

void TestChoice::enumLists()
{
    Enum modes(roverModes());
    QCOMPARE(modes.aliases(), (QStringList{"Generic", "RTCM3", "RTCM", "CMR", "Compass", "Auto"}));
    // Before the first set() the list is filled but nothing is chosen, so the index is -1 and the
    // name empty.
    QCOMPARE(modes.index(), -1);
    QVERIFY(modes.name().isEmpty());
    QCOMPARE(modes.value(0), QByteArray("GENERIC"));
    QCOMPARE(modes.value(5), QByteArray("AUTO"));
    // The expected message must be announced before the call that prints it, and the test fails if
    // it does not come. The pattern wants the index asked for, then the list size: 6 and 6 here,
    // -1 and 6 below.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("6.*6"));
    QVERIFY(modes.value(6).isEmpty());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("-1.*6"));
    QVERIFY(modes.value(-1).isEmpty());
}

void TestChoice::enumSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("index");
    QTest::newRow("key") << "BT" << qint64(0);
    QTest::newRow("spaces around") << " WIFI " << qint64(1);
    QTest::newRow("line end") << "WIFI\r\n" << qint64(1);
    QTest::newRow("lower case") << "wifi" << qint64(-1);
    QTest::newRow("unknown") << "LTE" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestChoice::enumSet()
{
    QFETCH(QString, text);
    QFETCH(qint64, index);
    Enum led(Wireless::enumValues());
    // Starts from a valid choice, index 0, so that -1 after an unknown text proves the old choice
    // was dropped and not merely kept unset.
    led.set("Wireless", "BT");
    if (index < 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no choice"));
    led.set("Title", text);
    QCOMPARE(led.index(), index);
    // The name is taken over even when the text matches no key.
    QCOMPARE(led.name(), QString("Title"));
}

void TestChoice::comboRead()
{
    ComboFixture f;
    // Building the combo and attaching an observer asks the receiver nothing; the first line goes
    // out with request().
    QCOMPARE(f.combo.data().index(), qint64(-1));
    QVERIFY(f.hub.sent().isEmpty());
    f.combo.request();
    QCOMPARE(f.hub.sent(), QByteArrayList{"$WRLED$GET,WIRELESS,LEDMODE\r\n"});
    f.hub.respond(" WIFI ", "WRLED");
    QCOMPARE(f.log.calls, QStringList{"dataUpdated"});
    QCOMPARE(f.combo.data().index(), qint64(1));
    QCOMPARE(f.combo.data().name(), QString("Wireless"));
    QCOMPARE(f.combo.data().aliases(), (QStringList{"Bluetooth", "WiFi"}));
    // One read, one answer.
    f.hub.respond("BT", "WRLED");
    QCOMPARE(f.combo.data().index(), qint64(1));
    QCOMPARE(f.log.calls.size(), 1);
}

// The observer is told after each answered read, whether or not the value changed: BT, BT and bt
// make three calls, while the index goes 0, 0, -1. The unknown key bt replaces the earlier choice
// instead of leaving it shown.
void TestChoice::comboReadAlwaysNotifies()
{
    ComboFixture f;
    f.combo.request();
    f.hub.respond("BT", "WRLED");
    f.combo.request();
    f.hub.respond("BT", "WRLED");
    QCOMPARE(f.log.calls, (QStringList{"dataUpdated", "dataUpdated"}));
    f.combo.request();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no choice"));
    f.hub.respond("bt", "WRLED");
    QCOMPARE(f.combo.data().index(), qint64(-1));
    QCOMPARE(f.log.count("dataUpdated"), 3);
}

void TestChoice::comboWriteVerdicts_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("call");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << "validSendOccured";
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << "errorSendOccured";
    // The classifier gives no verdict for WIFI, yet as the answer to a write it still counts as
    // success.
    QTest::newRow("plain value") << QByteArray("WIFI") << "validSendOccured";
}

void TestChoice::comboWriteVerdicts()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, call);
    ComboFixture f;
    f.combo.set(1);
    QCOMPARE(f.hub.sent(), QByteArrayList{"$WRLED$SET,WIRELESS,LEDMODE,WIFI\r\n"});
    f.hub.respond(answer, "WRLED");
    QCOMPARE(f.log.calls, QStringList{call});
    // The choice itself changes only through a read.
    QCOMPARE(f.combo.data().index(), qint64(-1));
    // The first answer ended the write, so the same answer again finds nobody waiting and adds no
    // call.
    f.hub.respond(answer, "WRLED");
    QCOMPARE(f.log.calls.size(), 1);
}

// A write answered after its time-out: the observer hears the verdict as
// it would have in time, and the choice is read again, so that it learns
// what the receiver holds now.
void TestChoice::comboLateAnswerReadsTheChoiceAgain_data()
{
    QTest::addColumn<QByteArray>("verdict");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QByteArray>("holds");
    QTest::addColumn<qint64>("index");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << "validSendOccured" << QByteArray("WIFI") << qint64(1);
    // A refused write leaves the receiver at BT, so the read again gives index 0 and not the 1
    // that was tried.
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << "errorSendOccured" << QByteArray("BT") << qint64(0);
}

void TestChoice::comboLateAnswerReadsTheChoiceAgain()
{
    QFETCH(QByteArray, verdict);
    QFETCH(QString, told);
    QFETCH(QByteArray, holds);
    QFETCH(qint64, index);
    support::RecordingHub hub;
    test::Log log;
    test::ReadWriteObserver observer(log);
    // Built by hand because the fixture passes no timing argument; with these values the time-out
    // comes within the 3000 ms waited below.
    Combo<Format, Wireless> combo(hub, razero::data::control::Helper::fnSendRsp(), {100, 1});
    combo.attachObserver(&observer);
    combo.set(1);
    QVERIFY(QTest::qWaitFor([&] { return !log.calls.isEmpty(); }, 3000));
    QCOMPARE(log.calls, QStringList{"timeoutOccured"});
    log.clear();

    hub.respond(verdict, "WRLED");
    // The GET is already out when respond() returns: the late verdict itself starts the read, with
    // no further wait.
    QCOMPARE(hub.sent(), (QByteArrayList{"$WRLED$SET,WIRELESS,LEDMODE,WIFI\r\n", "$WRLED$GET,WIRELESS,LEDMODE\r\n"}));
    QCOMPARE(log.calls, QStringList{told});
    log.clear();
    hub.respond(holds, "WRLED");
    QCOMPARE(combo.data().index(), index);
    QCOMPARE(log.calls, QStringList{"dataUpdated"});
    // The extra read ended with its one answer; another value must not start a third line.
    hub.respond("WIFI", "WRLED");
    QCOMPARE(hub.sent().size(), 2);

    // A write answered in time gets its verdict, and no read.
    log.clear();
    combo.set(0);
    hub.respond("ANS,CMD,OK", "WRLED");
    QCOMPARE(log.calls, QStringList{"validSendOccured"});
    // The earlier SET and GET plus this SET make 3, so no read followed the verdict.
    QCOMPARE(hub.sent().size(), 3);
}

// The device answered a read sent after the write first, so the turns no
// longer wait for the write's verdict; a verdict that comes all the same is
// no other write's: it is told as the write's, and the choice is read again
// to show what the receiver holds.
void TestChoice::comboVerdictToAWritePassedOverReadsTheChoiceAgain_data()
{
    QTest::addColumn<QByteArray>("verdict");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK");
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED");
}

void TestChoice::comboVerdictToAWritePassedOverReadsTheChoiceAgain()
{
    QFETCH(QByteArray, verdict);
    ComboFixture f;
    // A second combo on the same hub, with another tag, so that its answer can overtake the write
    // of the first.
    Combo<Format, RoverMode> rover(f.hub, razero::data::control::Helper::fnSendRsp());
    f.combo.set(1);
    rover.request();
    f.hub.respond("AUTO", "Spm");
    // Being passed over is not reported to the observer: neither a verdict nor a time-out is told
    // yet.
    QVERIFY(f.log.calls.isEmpty());

    f.hub.respond(verdict, "WRLED");
    QByteArray const read = "$WRLED$GET,WIRELESS,LEDMODE\r\n";
    // Counts this one line and not the size of the list, which also holds the write and the other
    // combo's read.
    QCOMPARE(f.hub.sent().count(read), 1);
    QString const told = verdict == "ANS,CMD,OK" ? "validSendOccured" : "errorSendOccured";
    QCOMPARE(f.log.calls, QStringList{told});
    f.hub.respond("WIFI", "WRLED");
    QCOMPARE(f.combo.data().index(), qint64(1));
    QCOMPARE(f.log.calls, (QStringList{told, "dataUpdated"}));
    // Another verdict nobody waits for asks nothing more.
    f.hub.respond(verdict, "WRLED");
    QCOMPARE(f.hub.sent().count(read), 1);
    QCOMPARE(f.log.calls.size(), 2);
}

void TestChoice::comboIndexOutsideListSendsNothing_data()
{
    QTest::addColumn<qint64>("index");
    // The list has two entries, 0 and 1, so 2 is the first index outside it.
    QTest::newRow("past the end") << qint64(2);
    QTest::newRow("negative") << qint64(-1);
}

void TestChoice::comboIndexOutsideListSendsNothing()
{
    QFETCH(qint64, index);
    test::HubProbe hub;
    test::Log log;
    test::ReadWriteObserver observer(log);
    Combo<Format, Wireless> combo(hub, razero::data::control::Helper::fnSendRsp());
    combo.attachObserver(&observer);
    int sent = 0;
    QObject::connect(&hub, &receiver::Signals::send, &hub, [&] { ++sent; });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("outside the list of 2.*nothing sent"));
    combo.set(index);
    QCOMPARE(sent, 0);
    // A rejected index must not leave a subscription behind either; otherwise the OK emitted next
    // would be told as the verdict of a write that was never sent.
    QCOMPARE(hub.listeners(), 0);
    emit hub.responsed("ANS,CMD,OK", "WRLED");
    QVERIFY(log.calls.isEmpty());
}

// The device answers in order: each answer goes to the oldest request out
// and a read asked again shows only its last answer.
void TestChoice::comboAnswersInOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<qint64>("index");
    // Each answer shows in the device's order: the last is the newest.
    // Read again while its read is out: that one answers both.
    QTest::newRow("read twice") << QStringList{"read", "read", "answer:WIFI", "answer:BT"}
                                << QStringList{"dataUpdated"} << qint64(1);
    // A value that comes while a write is out was read before it.
    QTest::newRow("a read, then a write") << QStringList{"read", "write:1", "answer:BT", "answer:ANS,CMD,OK"}
                                          << QStringList{"validSendOccured"} << qint64(-1);
    // BT answers the first read but is not shown, as the write is still out. OK settles the write,
    // then WIFI answers the second read: one dataUpdated and index 1.
    QTest::newRow("a read, a write, the read again")
        << QStringList{"read", "write:1", "read", "answer:BT", "answer:ANS,CMD,OK", "answer:WIFI"}
        << QStringList{"validSendOccured", "dataUpdated"} << qint64(1);
    // The disconnection drops both the read and the write without a call, so the OK that follows
    // is told to nobody.
    QTest::newRow("the device went away")
        << QStringList{"read", "write:1", "disconnect", "answer:ANS,CMD,OK"} << QStringList{} << qint64(-1);
}

void TestChoice::comboAnswersInOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(qint64, index);
    test::HubProbe hub;
    test::Log log;
    test::ReadWriteObserver observer(log);
    Combo<Format, Wireless> combo(hub, razero::data::control::Helper::fnSendRsp());
    combo.attachObserver(&observer);
    // The step "write:1" hands over the text "1", which becomes the index to set.
    test::play(hub, "WRLED", steps, [&] { combo.request(); }, [&](QString const& i) { combo.set(i.toLongLong()); });
    QCOMPARE(log.calls, calls);
    QCOMPARE(combo.data().index(), index);
    // Holds for each row: once the steps are played, nothing listens any more, whether the
    // requests were answered or cut off by the disconnection.
    QCOMPARE(hub.listeners(), 0);
}

// Gives the tests a QCoreApplication, whose event loop the time-out test needs, without requiring
// a display.
QTEST_GUILESS_MAIN(TestChoice)
#include "tst_choice.moc"
