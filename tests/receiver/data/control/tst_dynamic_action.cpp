/*
 * Exercises Action and CycleAction against stub hubs, checking the line that execute() sends and
 * the observer call that an answer produces. Both build the line from a type holding an id and a
 * name, and the id is also what an answer is matched on. They differ in when they listen: Action
 * from execute() to the first answer, CycleAction from start() to stop(), however many answers
 * come between. The local Cycle observer closes the loop by calling execute() again from inside
 * dataUpdated(), so each answer drives the next command. RecordingHub serves the tests about sent
 * lines, HubProbe those that count listeners.
 */
#include "HubProbe.h"
#include "Recorders.h"

#include "razero/protocol/command/Format.h"
#include "receiver/data/control/dynamic/Action.h"
#include "receiver/data/control/dynamic/CycleAction.h"
#include "support/RecordingHub.h"

#include <QTest>

using receiver::data::control::dynamic::Action;
using receiver::data::control::dynamic::CycleAction;
using Format = razero::protocol::command::Format;

namespace {

// The id goes between the dollar signs and the parameter straight after the name: "FDel" with
// LOG001.TXT gives $FDel$SET,INTMEM,FILE,DELETE,LOG001.TXT and CR LF.
struct RemoveFile
{
    static constexpr char id[] = "FDel";
    // The trailing comma is needed because the parameter is appended without a separator.
    static constexpr char name[] = "SET,INTMEM,FILE,DELETE,";
};

struct RemoveAll
{
    // The name is the same as in RemoveFile, so the id alone tells the answers of the two commands
    // apart.
    static constexpr char id[] = "FDlAll";
    static constexpr char name[] = "SET,INTMEM,FILE,DELETE,";
};

// Drives a cycle over a list as the removal model does: one command out at a
// time, the next only after an answer, the end at the last name or an error.
class Cycle : public receiver::data::control::IReadOnlyObserver
{
public:
    // Both arguments are kept by reference and must outlive the cycle. Attaching here means that
    // even an error raised inside the first execute() reaches this object.
    Cycle(receiver::data::control::dynamic::ICycleAction& action, test::Log& log)
        : m_action(action), m_log(log)
    {
        m_action.attachObserver(this);
    }

    // The list must hold at least one name, since the first is read without a check.
    void process(QByteArrayList const& names)
    {
        // The list and position are set before execute(), because a refused name calls
        // errorOccured() before execute() returns.
        m_names = names;
        m_pos = 0;
        // Without start() the command would still go out, but its answer would not be heard and
        // the cycle would stall on the first name.
        m_action.start();
        m_action.execute(m_names.at(0));
    }

    void dataUpdated() override
    {
        m_log.add("dataUpdated");
        // The position moves before the test, so it counts answered names. With three names it
        // becomes 1 and 2, which send the second and third, then 3, which ends the cycle.
        if (++m_pos >= m_names.size())
            return finish();
        m_action.execute(m_names.at(m_pos));
    }

    void errorOccured() override
    {
        m_log.add("errorOccured");
        finish();
    }

private:
    // Common end for success, refusal and lost connection. Since stop() ends the listening, a late
    // answer can't advance a finished cycle.
    void finish()
    {
        m_names.clear();
        m_action.stop();
        m_log.add("finished");
    }

    receiver::data::control::dynamic::ICycleAction& m_action;
    test::Log& m_log;
    QByteArrayList m_names;
    // Index of the name whose answer is awaited.
    qsizetype m_pos = 0;
};

} // namespace

class TestDynamicAction : public QObject
{
    Q_OBJECT

private slots:
    void actionSendsTheNamedCommand_data();
    void actionSendsTheNamedCommand();
    void actionReportsAnyAnswerOnce_data();
    void actionReportsAnyAnswerOnce();
    void actionRefusesControlCharacters_data();
    void actionRefusesControlCharacters();
    void cycleStopsAtARefusedStep();
    void cycleRunsThroughTheList();
    void cycleHearsNothingWithoutStart();
    void cycleAnswers_data();
    void cycleAnswers();
    void cycleRefusesControlCharacters();
    void cycleEndsWhenTheConnectionIsLost();
    void idsAreKeptApart();
};

void TestDynamicAction::actionSendsTheNamedCommand_data()
{
    QTest::addColumn<QByteArray>("param");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("file") << QByteArray("LOG001.TXT")
                          << QByteArray("$FDel$SET,INTMEM,FILE,DELETE,LOG001.TXT\r\n");
    // A comma also separates the fields of the command, yet one inside the parameter is neither
    // escaped nor refused.
    QTest::newRow("commas unchanged") << QByteArray("a,b") << QByteArray("$FDel$SET,INTMEM,FILE,DELETE,a,b\r\n");
}

void TestDynamicAction::actionSendsTheNamedCommand()
{
    QFETCH(QByteArray, param);
    QFETCH(QByteArray, line);
    support::RecordingHub hub;
    Action<Format, RemoveFile> action(hub);
    // The command is empty until the first execute() fills it.
    QVERIFY(action.command().name.isEmpty());
    action.execute(param);
    QCOMPARE(hub.sent(), QByteArrayList{line});
    QCOMPARE(action.command().name, "SET,INTMEM,FILE,DELETE," + param);
}

void TestDynamicAction::actionReportsAnyAnswerOnce_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("call");
    QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << QStringLiteral("dataUpdated");
    QTest::newRow("other text") << QByteArray("DONE") << QStringLiteral("dataUpdated");
    QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << QStringLiteral("errorOccured");
}

void TestDynamicAction::actionReportsAnyAnswerOnce()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, call);
    test::HubProbe hub;
    test::Log log;
    test::ReadOnlyObserver observer(log);
    Action<Format, RemoveFile> action(hub);
    action.attachObserver(&observer);
    // Attaching an observer does not subscribe to the hub; execute() does.
    QCOMPARE(hub.listeners(), 0);
    action.execute("LOG001.TXT");
    // A second command before the answer still gives one report.
    action.execute("LOG002.TXT");
    QCOMPARE(hub.listeners(), 1);
    emit hub.responsed(answer, "FDel");
    QCOMPARE(log.calls, QStringList{call});
    // The subscription ends with the first answer, so a second one with the same id would go
    // unreported.
    QCOMPARE(hub.listeners(), 0);
}

void TestDynamicAction::actionRefusesControlCharacters_data()
{
    QTest::addColumn<QByteArray>("param");
    // If this were let through, CR LF would end the line early and the rest would go out as a
    // command of its own.
    QTest::newRow("CR LF") << QByteArray("A.TXT\r\n$X$SET,RESET");
    QTest::newRow("LF") << QByteArray("A\nB");
    // The length is given because a QByteArray built from a plain C string stops at the NUL and
    // would hold just the harmless "A".
    QTest::newRow("NUL") << QByteArray("A\0B", 3);
    QTest::newRow("DEL") << QByteArray("A\x7f");
}

// A refusal is complete when execute() returns: nothing is sent, no listener is left waiting, the
// hub gets one error text and the observer one errorOccured().
void TestDynamicAction::actionRefusesControlCharacters()
{
    QFETCH(QByteArray, param);
    test::HubProbe hub;
    QStringList errors;
    QObject::connect(&hub, &receiver::Signals::error, &hub, [&](QString const& text) { errors.append(text); });
    int sent = 0;
    QObject::connect(&hub, &receiver::Signals::send, &hub, [&] { ++sent; });
    test::Log log;
    test::ReadOnlyObserver observer(log);
    Action<Format, RemoveFile> action(hub);
    action.attachObserver(&observer);
    action.execute(param);
    QCOMPARE(sent, 0);
    QCOMPARE(hub.listeners(), 0);
    QCOMPARE(errors.size(), 1);
    QVERIFY(!errors.first().isEmpty());
    QCOMPARE(log.calls, QStringList{"errorOccured"});
}

// The first answer sends B.TXT from within respond(); the second is a failure, so the cycle ends
// with C.TXT unsent.
void TestDynamicAction::cycleStopsAtARefusedStep()
{
    support::RecordingHub hub;
    test::Log log;
    CycleAction<Format, RemoveAll> action(hub);
    Cycle cycle(action, log);
    cycle.process({"A.TXT", "B.TXT", "C.TXT"});
    QCOMPARE(hub.sent(), QByteArrayList{"$FDlAll$SET,INTMEM,FILE,DELETE,A.TXT\r\n"});
    hub.respond("ANS,CMD,OK", "FDlAll");
    QCOMPARE(hub.sent().size(), 2);
    QCOMPARE(hub.sent().at(1), QByteArray("$FDlAll$SET,INTMEM,FILE,DELETE,B.TXT\r\n"));
    hub.respond("ANS,CMD,FAILED", "FDlAll");
    QCOMPARE(log.calls, (QStringList{"dataUpdated", "errorOccured", "finished"}));
    // The third name is never sent, and later answers are not heard.
    QCOMPARE(hub.sent().size(), 2);
    hub.respond("ANS,CMD,OK", "FDlAll");
    QCOMPARE(log.calls.size(), 3);
}

void TestDynamicAction::cycleRunsThroughTheList()
{
    test::HubProbe hub;
    test::Log log;
    QByteArrayList sent;
    QObject::connect(&hub, &receiver::Signals::send, &hub, [&](QByteArray const& line) { sent.append(line); });
    CycleAction<Format, RemoveAll> action(hub);
    Cycle cycle(action, log);
    cycle.process({"A", "B", "C"});
    // No waiting is needed, as the answers are delivered directly. "A" went out in process(),
    // answers one and two send "B" and "C", and the third ends the cycle.
    for (int i = 0; i < 3; ++i)
        emit hub.responsed("ANS,CMD,OK", "FDlAll");
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.last(), QByteArray("$FDlAll$SET,INTMEM,FILE,DELETE,C\r\n"));
    QCOMPARE(log.calls, (QStringList{"dataUpdated", "dataUpdated", "dataUpdated", "finished"}));
    QCOMPARE(hub.listeners(), 0);
}

void TestDynamicAction::cycleHearsNothingWithoutStart()
{
    support::RecordingHub hub;
    test::Log log;
    test::ReadOnlyObserver observer(log);
    CycleAction<Format, RemoveAll> action(hub);
    action.attachObserver(&observer);
    // Sending does not depend on start(); hearing the answer does.
    action.execute("X.TXT");
    QCOMPARE(hub.sent(), QByteArrayList{"$FDlAll$SET,INTMEM,FILE,DELETE,X.TXT\r\n"});
    hub.respond("ANS,CMD,OK", "FDlAll");
    QVERIFY(log.calls.isEmpty());
}

void TestDynamicAction::cycleAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("call");
    QTest::newRow("ok") << QByteArray("ANS,CMD,OK") << "dataUpdated";
    QTest::newRow("failed") << QByteArray("ANS,CMD,FAILED") << "errorOccured";
    // The failure text is compared as a whole, so a longer answer that merely begins with it
    // counts as success.
    QTest::newRow("failed with more") << QByteArray("ANS,CMD,FAILED,1") << "dataUpdated";
    QTest::newRow("other text") << QByteArray("whatever") << "dataUpdated";
}

void TestDynamicAction::cycleAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, call);
    support::RecordingHub hub;
    test::Log log;
    test::ReadOnlyObserver observer(log);
    CycleAction<Format, RemoveAll> action(hub);
    action.attachObserver(&observer);
    action.start();
    hub.respond(answer, "FDlAll");
    hub.respond(answer, "FDlAll");
    // Listening lasts until stop(), whatever the answers say.
    QCOMPARE(log.calls, (QStringList{call, call}));
    action.stop();
}

void TestDynamicAction::cycleRefusesControlCharacters()
{
    support::RecordingHub hub;
    test::Log log;
    CycleAction<Format, RemoveAll> action(hub);
    Cycle cycle(action, log);
    // The error comes back while process() is still inside execute(), and "C" is not tried after
    // it.
    cycle.process({"A\r\nB", "C"});
    QVERIFY(hub.sent().isEmpty());
    QCOMPARE(hub.errors().size(), 1);
    QCOMPARE(log.calls, (QStringList{"errorOccured", "finished"}));
}

// A removal under way when the receiver goes away ends at once instead of
// waiting for an answer that never comes; a cycle that has ended hears no
// later loss.
void TestDynamicAction::cycleEndsWhenTheConnectionIsLost()
{
    support::RecordingHub hub;
    test::Log log;
    CycleAction<Format, RemoveAll> action(hub);
    Cycle cycle(action, log);
    cycle.process({"A.TXT", "B.TXT"});
    hub.disconnectDevice();
    // The loss arrives as errorOccured(), so it takes the same path to finish() as a refused
    // command.
    QCOMPARE(log.calls, (QStringList{"errorOccured", "finished"}));
    QCOMPARE(hub.sent().size(), 1);
    hub.connectDevice();
    hub.disconnectDevice();
    // The second disconnection adds nothing, because finish() has already called stop().
    QCOMPARE(log.calls.size(), 2);
}

// Both commands wait on one hub at the same time. The answer for FDlAll must leave the single
// action untouched and still waiting, so that the later FDel answer reaches it and not the cycle.
void TestDynamicAction::idsAreKeptApart()
{
    support::RecordingHub hub;
    test::Log single;
    test::Log cyclic;
    test::ReadOnlyObserver singleObserver(single);
    test::ReadOnlyObserver cyclicObserver(cyclic);
    Action<Format, RemoveFile> action(hub);
    CycleAction<Format, RemoveAll> cycle(hub);
    action.attachObserver(&singleObserver);
    cycle.attachObserver(&cyclicObserver);
    action.execute("A");
    cycle.start();
    hub.respond("ANS,CMD,OK", "FDlAll");
    QVERIFY(single.calls.isEmpty());
    QCOMPARE(cyclic.calls, QStringList{"dataUpdated"});
    hub.respond("ANS,CMD,OK", "FDel");
    QCOMPARE(single.calls, QStringList{"dataUpdated"});
    QCOMPARE(cyclic.calls.size(), 1);
    cycle.stop();
}

QTEST_GUILESS_MAIN(TestDynamicAction)
#include "tst_dynamic_action.moc"
