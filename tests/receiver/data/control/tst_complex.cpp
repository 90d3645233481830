#include "HubProbe.h"
#include "Recorders.h"
#include "Steps.h"

#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"
#include "receiver/data/control/ComplexStatus.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"
#include "support/SharedDevice.h"

#include <QElapsedTimer>
#include <QTest>

using receiver::data::control::Complex;
using receiver::data::control::ComplexStatus;
using Format = razero::protocol::command::Format;

namespace {

struct Ids
{
    static constexpr char id[] = "IdAll";
    static constexpr char name[] = "GET,ID,ALL";
};

struct FileList
{
    static constexpr char id[] = "FList";
    static inline QByteArray const name = QByteArray("GET,") + "INTMEM,LIST";
};

struct BtStatus
{
    static constexpr char id[] = "BtStat";
    static constexpr char name[] = "GET,BT,STATUS";
};

struct FileCurrent
{
    static constexpr char id[] = "FCur";
    static constexpr char name[] = "GET,INTMEM,FILE";
};

// A read wired to a recording hub, a logging parser and a logging observer;
// every send is written into the same log.
template <typename Cmd>
struct ReadFixture
{
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response{log};
    test::ReadOnlyObserver observer{log};
    Complex<Format, Cmd> read{hub, response};

    ReadFixture()
    {
        read.attachObserver(&observer);
        QObject::connect(&hub.hub(), &receiver::Signals::send, &hub,
                         [this](QByteArray const& cmd) { log.add("send:" + QString::fromLatin1(cmd)); });
    }
};

// A read on a hub that tells its listeners, with a logging parser and
// observer.
struct ProbedRead
{
    test::HubProbe hub;
    test::Log log;
    test::ComplexResponse response{log};
    test::ReadOnlyObserver observer{log};
    Complex<Format, Ids> read{hub, response};

    ProbedRead() { read.attachObserver(&observer); }
};

} // namespace

class TestComplex : public QObject
{
    Q_OBJECT

private slots:
    void requestLines_data();
    void requestLines();
    void aRequestKeepsWhatWasShown();
    void oneAnswerCompletesTheRead();
    void failureAnswer_data();
    void failureAnswer();
    void aRefusedReadIsAskedAgainBeforeAnyAnswer_data();
    void aRefusedReadIsAskedAgainBeforeAnyAnswer();
    void aDamagedAnswerKeepsTheLastWholeOne();
    void incompleteAnswerKeepsTheReadOpen();
    void silenceKeepsWhatWasShown_data();
    void silenceKeepsWhatWasShown();
    void twoRequestsOneSubscription();
    void askedAgainShowsEveryAnswerInOrder_data();
    void askedAgainShowsEveryAnswerInOrder();
    void aFurtherAnswerReplacesAWholeOne();
    void otherPrefixLeavesEverythingUntouched();
    void stoppedReadIsNotAskedAgain();
    void answeredReadIsNotAskedAgain();

    void statusPollsEveryPeriod();
    void statusTwoRequestsOneSubscription();
    void statusParsesFailureLikeAnyAnswer();
    void statusWaitsForItsAnswer_data();
    void statusWaitsForItsAnswer();
    void statusIdleClearsAndNotifies();
    void statusSharesItsDevice_data() { support::SharedDevice::rows(); }
    void statusSharesItsDevice();
    void statusDisconnectionStopsClearsAndNotifies();
    void sharedIdIsTakenByBoth();
    void anotherOwnersAnswerIsNotTaken_data();
    void anotherOwnersAnswerIsNotTaken();
};

void TestComplex::requestLines_data()
{
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("ids") << false << QByteArray("$IdAll$GET,ID,ALL\r\n");
    QTest::newRow("file list") << true << QByteArray("$FList$GET,INTMEM,LIST\r\n");
}

void TestComplex::requestLines()
{
    QFETCH(bool, joined);
    QFETCH(QByteArray, line);
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    std::unique_ptr<receiver::data::control::IComplex> read;
    if (joined)
        read = std::make_unique<Complex<Format, FileList>>(hub, response);
    else
        read = std::make_unique<Complex<Format, Ids>>(hub, response);
    QVERIFY(hub.sent().isEmpty());
    read->request();
    QCOMPARE(hub.sent(), QByteArrayList{line});
}

void TestComplex::aRequestKeepsWhatWasShown()
{
    ReadFixture<Ids> f;
    f.response.bodies = {"shown"};
    f.read.request();
    QCOMPARE(f.log.calls, QStringList{"send:$IdAll$GET,ID,ALL\r\n"});
    QCOMPARE(f.response.bodies, QByteArrayList{"shown"});
}

void TestComplex::oneAnswerCompletesTheRead()
{
    ReadFixture<Ids> f;
    f.read.request();
    f.log.clear();
    f.hub.respond("ID1\r\nID2", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:ID1\r\nID2", "dataUpdated"}));
    f.hub.respond("again", "IdAll");
    QCOMPARE(f.log.calls.size(), 3);
}

void TestComplex::failureAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("exact") << QByteArray("ANS,CMD,FAILED") << QStringList{"errorOccured"};
    QTest::newRow("with more text") << QByteArray("ANS,CMD,FAILED,1")
                                    << QStringList{"clear", "parse:ANS,CMD,FAILED,1", "dataUpdated"};
    QTest::newRow("other case") << QByteArray("ans,cmd,failed")
                                << QStringList{"clear", "parse:ans,cmd,failed", "dataUpdated"};
}

void TestComplex::failureAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, calls);
    ReadFixture<Ids> f;
    f.read.request();
    f.log.clear();
    f.hub.respond(body, "IdAll");
    QCOMPARE(f.log.calls, calls);
}

// A refusal keeps what was shown and still listens: a later answer is
// taken. Refused before the receiver said anything (its command may have
// come damaged), the read is asked again after the turns' time-out, each
// time it is refused, until an answer comes; refused after an answer, it
// is not.
void TestComplex::aRefusedReadIsAskedAgainBeforeAnyAnswer_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("refused before any answer") << false;
    QTest::newRow("refused after an answer") << true;
}

void TestComplex::aRefusedReadIsAskedAgainBeforeAnyAnswer()
{
    QFETCH(bool, answered);
    ReadFixture<Ids> f;
    auto const& turns = receiver::data::control::PollTurns::of(f.hub);
    auto const sent = [&] { return f.log.calls.count(QStringLiteral("send:$IdAll$GET,ID,ALL\r\n")); };
    if (answered) {
        f.read.request();
        f.hub.respond("first", "IdAll");
    }
    f.read.request();
    f.hub.respond("ANS,CMD,FAILED", "IdAll");
    qsizetype const refused = sent();
    qint64 const hold = turns.hold();
    QCOMPARE(f.log.calls.last(), QStringLiteral("errorOccured"));
    QTest::qWait(int(hold / 2));
    QCOMPARE(sent(), refused);
    if (!answered) {
        QTRY_COMPARE_WITH_TIMEOUT(sent(), refused + 1, int(hold));
        f.hub.respond("ANS,CMD,FAILED", "IdAll");
        QTRY_COMPARE_WITH_TIMEOUT(sent(), refused + 2, int(2 * hold));
    }
    f.hub.respond("late", "IdAll");
    QCOMPARE(f.response.bodies, QByteArrayList{"late"});
    QCOMPARE(f.log.calls.last(), QStringLiteral("dataUpdated"));
    qsizetype const asked = sent();
    QTest::qWait(int(3 * hold / 2));
    QCOMPARE(sent(), asked);
}

// An answer whose fields do not read came damaged on the way, though its
// check passed: the last whole answer is shown again, and the read is
// asked again after the turns' time-out; the next whole answer is shown.
void TestComplex::aDamagedAnswerKeepsTheLastWholeOne()
{
    ReadFixture<Ids> f;
    auto const sent = [&] { return f.log.calls.count(QStringLiteral("send:$IdAll$GET,ID,ALL\r\n")); };
    f.read.request();
    f.hub.respond("whole", "IdAll");
    f.read.request();
    f.response.damaged = true;
    f.hub.respond("dam@ged", "IdAll");
    f.response.damaged = false;
    qint64 const hold = receiver::data::control::PollTurns::of(f.hub).hold();
    QCOMPARE(f.response.bodies, QByteArrayList{"whole"});
    QCOMPARE(f.log.calls.last(), QStringLiteral("dataUpdated"));
    QCOMPARE(sent(), 2);
    QTest::qWait(int(hold / 2));
    QCOMPARE(sent(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(sent(), 3, int(hold));
    f.hub.respond("next", "IdAll");
    QCOMPARE(f.response.bodies, QByteArrayList{"next"});
}

void TestComplex::incompleteAnswerKeepsTheReadOpen()
{
    ReadFixture<Ids> f;
    f.response.complete = false;
    f.read.request();
    f.log.clear();
    f.hub.respond("part 1", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:part 1"}));
    f.response.complete = true;
    f.hub.respond("part 2", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:part 1", "parse:part 2", "dataUpdated"}));
    QCOMPARE(f.response.bodies, (QByteArrayList{"part 1", "part 2"}));
}

// A receiver silent on the read, or one that cuts its answer short: what
// was shown stays (nothing before any answer), the observer is told
// nothing new, and the read is asked again until a whole answer comes.
void TestComplex::silenceKeepsWhatWasShown_data()
{
    QTest::addColumn<bool>("answeredBefore");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("silent, nothing shown yet") << false << false;
    QTest::newRow("silent, an answer shown") << true << false;
    QTest::newRow("cut short, an answer shown") << true << true;
}

void TestComplex::silenceKeepsWhatWasShown()
{
    QFETCH(bool, answeredBefore);
    QFETCH(bool, cutShort);
    ReadFixture<Ids> f;
    if (answeredBefore) {
        f.read.request();
        f.hub.respond("whole", "IdAll");
    }
    QByteArrayList const shown = f.response.bodies;
    f.log.clear();
    f.hub.clear();
    f.read.request();
    if (cutShort) {
        f.response.complete = false;
        f.hub.respond("part", "IdAll");
        f.response.complete = true;
    }
    QVERIFY(QTest::qWaitFor([&] { return f.hub.sent().size() >= 2; }, 6000));
    QTest::qWait(4500);
    QCOMPARE(f.response.bodies, shown);
    QCOMPARE(f.log.count("errorOccured"), 0);
    // A whole answer back in place of one cut short is shown again; a
    // receiver that said nothing is heard as silent.
    QCOMPARE(f.log.count("dataUpdated"), cutShort ? 1 : 0);
    if (!cutShort)
        QVERIFY(f.log.count("silent") > 0);
    for (QByteArray const& line : f.hub.sent())
        QCOMPARE(line, QByteArray("$IdAll$GET,ID,ALL\r\n"));
    // The receiver answers at last: its answer is shown.
    f.hub.respond("late", "IdAll");
    QCOMPARE(f.response.bodies, QByteArrayList{"late"});
    QCOMPARE(f.log.calls.last(), QString("dataUpdated"));
}

void TestComplex::twoRequestsOneSubscription()
{
    ProbedRead f;
    int sent = 0;
    QObject::connect(&f.hub, &receiver::Signals::send, &f.hub, [&] { ++sent; });
    f.read.request();
    f.read.request();
    // Asked again while its request is out: that request answers both.
    QCOMPARE(sent, 1);
    QCOMPARE(f.hub.listeners(), 1);
    f.log.clear();
    emit f.hub.responsed("first", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:first", "dataUpdated"}));
    QCOMPARE(f.hub.listeners(), 0);
    emit f.hub.responsed("second", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:first", "dataUpdated"}));
}

// A read asked again before its answers came, step by step (test::play):
// what the parser and the observer heard of the answers, and whether the
// read still listens at the end. Every answer shows, in the device's order.
void TestComplex::askedAgainShowsEveryAnswerInOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("listening");
    QTest::newRow("asked three times while out: one request")
        << QStringList{"read", "read", "read", "answer:1", "answer:2"} << QStringList{"parse:1", "dataUpdated"} << 0;
    QTest::newRow("answered before asked again")
        << QStringList{"read", "answer:1", "read", "answer:2"}
        << QStringList{"parse:1", "dataUpdated", "parse:2", "dataUpdated"} << 0;
    QTest::newRow("refused, then answered late")
        << QStringList{"read", "read", "answer:ANS,CMD,FAILED", "answer:2"}
        << QStringList{"errorOccured", "parse:2", "dataUpdated"} << 0;
    QTest::newRow("answered, then refused when asked again")
        << QStringList{"read", "answer:1", "read", "answer:ANS,CMD,FAILED"}
        << QStringList{"parse:1", "dataUpdated", "errorOccured"} << 1;
    QTest::newRow("an answer lost, asked on")
        << QStringList{"read", "hold", "read", "answer:2"} << QStringList{"parse:2", "dataUpdated"} << 1;
    // Before the time-out is learned the first answer ends the read given
    // up, and the one asked again waits for its own: both are shown.
    QTest::newRow("an answer lost, asked on, the first answered late")
        << QStringList{"read", "hold", "read", "answer:1", "answer:2"}
        << QStringList{"parse:1", "dataUpdated", "parse:2", "dataUpdated"} << 0;
    // What the device that went away said is cleared and shown so.
    QTest::newRow("the device went away")
        << QStringList{"read", "read", "disconnect", "answer:1"} << QStringList{"dataUpdated"} << 0;
    QTest::newRow("the next device")
        << QStringList{"read", "read", "disconnect", "read", "answer:new"}
        << QStringList{"dataUpdated", "parse:new", "dataUpdated"} << 0;
}

void TestComplex::askedAgainShowsEveryAnswerInOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(int, listening);
    ProbedRead f;
    test::play(f.hub, "IdAll", steps, [&] { f.read.request(); }, [](QString const&) { QFAIL("no writes"); });
    f.log.calls.removeAll("clear");
    QCOMPARE(f.log.calls, calls);
    QCOMPARE(f.hub.listeners(), listening);
}

// A read given up and asked again: the first copy's late answer and the
// second copy's both come, and the second replaces the first rather than
// being added to it.
void TestComplex::aFurtherAnswerReplacesAWholeOne()
{
    ProbedRead f;
    f.read.request();
    QVERIFY(test::hold(f.hub));
    f.read.request();
    f.log.clear();
    emit f.hub.responsed("1", "IdAll");
    emit f.hub.responsed("2", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:1", "dataUpdated", "clear", "parse:2", "dataUpdated"}));
}

void TestComplex::otherPrefixLeavesEverythingUntouched()
{
    ReadFixture<Ids> f;
    f.read.request();
    f.log.clear();
    f.hub.respond("ANS,CMD,FAILED", "OPTS");
    f.hub.respond("x", "IdAl");
    f.hub.respond("x", "IdAllX");
    QVERIFY(f.log.calls.isEmpty());
    f.read.clear();
    QCOMPARE(f.log.calls, QStringList{"clear"});
}

// A read stopped (its page left) while the receiver is silent on it is not
// asked again; an answer to the request out is still shown.
void TestComplex::stoppedReadIsNotAskedAgain()
{
    ReadFixture<Ids> f;
    f.read.request();
    f.read.stop();
    // Past the hub's time-out and the read's own wait for the answer.
    QTest::qWait(int(receiver::data::control::PollTurns::unknown) + 4500);
    QCOMPARE(f.hub.sent(), QByteArrayList{"$IdAll$GET,ID,ALL\r\n"});
    QCOMPARE(f.log.count("silent"), 0);
    f.log.clear();
    f.hub.respond("late", "IdAll");
    QCOMPARE(f.log.calls, (QStringList{"clear", "parse:late", "dataUpdated"}));
}

// The receiver silent on two reads: both are to be asked again, one at a
// time; the answer to the first request of this read comes while its
// request again still waits for its turn: it is not asked again.
void TestComplex::answeredReadIsNotAskedAgain()
{
    ReadFixture<Ids> f;
    test::Log otherLog;
    test::ComplexResponse otherResponse(otherLog);
    Complex<Format, FileList> other(f.hub, otherResponse);
    other.request();
    f.read.request();
    QVERIFY(test::hold(f.hub));
    f.hub.respond("late", "IdAll");
    QCOMPARE(f.response.bodies, QByteArrayList{"late"});
    // Past the time-outs of the other read asked again.
    QTest::qWait(int(receiver::data::control::PollTurns::quietest) + 500);
    QCOMPARE(f.hub.sent().count("$IdAll$GET,ID,ALL\r\n"), 1);
}

void TestComplex::statusPollsEveryPeriod()
{
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    test::ReadOnlyObserver observer(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 100);
    status.attachObserver(&observer);
    QVERIFY(hub.sent().isEmpty());

    QElapsedTimer clock;
    clock.start();
    status.request();
    QCOMPARE(hub.sent(), QByteArrayList{"$FCur$GET,INTMEM,FILE\r\n"});
    // Each request answered at once: the next one goes a period later.
    for (int n = 2; n <= 4; ++n) {
        hub.respond(QByteArray::number(n), "FCur");
        QVERIFY(hub.waitSent(n, 2000));
    }
    QVERIFY2(clock.elapsed() >= 280, QByteArray::number(clock.elapsed()));
    for (QByteArray const& line : hub.sent())
        QCOMPARE(line, QByteArray("$FCur$GET,INTMEM,FILE\r\n"));
    QCOMPARE(log.calls, (QStringList{"parse:2", "dataUpdated", "parse:3", "dataUpdated", "parse:4", "dataUpdated"}));
    // The parser is not cleared between polls, and nothing reports silence.
    QTest::qWait(300);
    QCOMPARE(log.calls.size(), 6);
    status.idle();
}

void TestComplex::statusTwoRequestsOneSubscription()
{
    test::HubProbe hub;
    test::Log log;
    test::ComplexResponse response(log);
    test::ReadOnlyObserver observer(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 1000);
    status.attachObserver(&observer);
    int sent = 0;
    QObject::connect(&hub, &receiver::Signals::send, &hub, [&] { ++sent; });
    status.request();
    // The second waits for the first one's answer.
    status.request();
    QCOMPARE(sent, 1);
    QCOMPARE(hub.listeners(), 1);
    emit hub.responsed("once", "FCur");
    QCOMPARE(log.calls, (QStringList{"parse:once", "dataUpdated"}));
    status.request();
    QCOMPARE(sent, 2);
    QCOMPARE(hub.listeners(), 1);
    status.idle();
    QCOMPARE(hub.listeners(), 0);
}

void TestComplex::statusParsesFailureLikeAnyAnswer()
{
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    test::ReadOnlyObserver observer(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 1000);
    status.attachObserver(&observer);
    status.request();
    hub.respond("ANS,CMD,FAILED", "FCur");
    QCOMPARE(log.calls, (QStringList{"parse:ANS,CMD,FAILED", "dataUpdated"}));
    response.complete = false;
    hub.respond("partial", "FCur");
    QCOMPARE(log.calls.last(), QString("parse:partial"));
    status.idle();
}

// A status is not asked again while its last request is unanswered: any
// answer tagged with its id (complete, a refusal, or the first part of one)
// lets the next period's request go; an answer to a command that went
// before it does not, until the device has been silent on it for the hold.
void TestComplex::statusWaitsForItsAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("frees");
    QTest::newRow("complete answer") << QByteArray("a") << true << true;
    QTest::newRow("refusal") << QByteArray("ANS,CMD,FAILED") << false << true;
    QTest::newRow("part of an answer") << QByteArray("a") << false << true;
    QTest::newRow("an earlier command's answer") << QByteArray() << true << false;
}

void TestComplex::statusWaitsForItsAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, complete);
    QFETCH(bool, frees);
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 100);
    QObject before;
    receiver::data::control::PollTurns::of(hub).read(before, "BtStat", "$BtStat$GET,BT,STATUS");
    status.request();
    // Five periods pass unanswered.
    QTest::qWait(550);
    QCOMPARE(hub.sent().size(), 2);
    response.complete = complete;
    if (answer.isEmpty())
        hub.respond("a", "BtStat");
    else
        hub.respond(answer, "FCur");
    if (frees) {
        QVERIFY(hub.waitSent(3, 1000));
    } else {
        qint64 const hold = receiver::data::control::PollTurns::of(hub).hold();
        QVERIFY(!hub.waitSent(3, int(hold / 2)));
        QVERIFY(hub.waitSent(3, int(hold) + 1500));
    }
    status.idle();
}

// Idle while its request is out, beside reads the device never answers, at
// a slow device (support::SharedDevice).
void TestComplex::statusSharesItsDevice()
{
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 300);
    support::SharedDevice::check(
        hub, { [&] { status.request(); }, [&] { status.idle(); }, "$FCur$GET,INTMEM,FILE", 0, 300 });
}

void TestComplex::statusIdleClearsAndNotifies()
{
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    test::ReadOnlyObserver observer(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 100);
    status.attachObserver(&observer);

    // Never ran: still cleared and told.
    status.idle();
    QCOMPARE(log.calls, (QStringList{"clear", "dataUpdated"}));

    status.request();
    status.idle();
    log.clear();
    hub.clear();
    QTest::qWait(300);
    hub.respond("late", "FCur");
    QVERIFY(hub.sent().isEmpty());
    QVERIFY(log.calls.isEmpty());
}

void TestComplex::statusDisconnectionStopsClearsAndNotifies()
{
    support::RecordingHub hub;
    test::Log log;
    test::ComplexResponse response(log);
    test::ReadOnlyObserver observer(log);
    ComplexStatus<Format, FileCurrent> status(hub, response, 100);
    status.attachObserver(&observer);
    status.request();
    hub.respond("running", "FCur");
    log.clear();

    hub.disconnectDevice();
    QCOMPARE(log.calls, (QStringList{"clear", "dataUpdated"}));
    QVERIFY(!status.polling());
    QVERIFY(response.bodies.isEmpty());
    hub.clear();
    QTest::qWait(300);
    QVERIFY(hub.sent().isEmpty());

    // After reconnection the next request polls again.
    hub.connectDevice();
    status.request();
    QCOMPARE(hub.sent().size(), 1);
    hub.respond("again", "FCur");
    QVERIFY(hub.waitSent(2, 1000));
    status.idle();
}

void TestComplex::sharedIdIsTakenByBoth()
{
    support::RecordingHub hub;
    test::Log readLog;
    test::Log statusLog;
    test::ComplexResponse readResponse(readLog);
    test::ComplexResponse statusResponse(statusLog);
    Complex<Format, BtStatus> read(hub, readResponse);
    ComplexStatus<Format, BtStatus> status(hub, statusResponse, 5000);
    status.request();
    read.request();
    readLog.clear();
    statusLog.clear();
    hub.respond("ON", "BtStat");
    QCOMPARE(readLog.calls, (QStringList{"clear", "parse:ON"}));
    QCOMPARE(statusLog.calls, QStringList{"parse:ON"});
    status.idle();
}

// One answer ended the read and the status poll of the same line; the
// poll's next request is answered: the read, with nothing of its own out,
// does not take the poll's answer for its own (a settings read shows only
// what was read for it).
void TestComplex::anotherOwnersAnswerIsNotTaken_data()
{
    QTest::addColumn<bool>("passedOver");
    QTest::newRow("answered in turn") << false;
    // The device answers a later read first: the poll's request ended
    // unanswered, and its answer comes when none of its kind is out.
    QTest::newRow("passed over, answered after") << true;
}

void TestComplex::anotherOwnersAnswerIsNotTaken()
{
    QFETCH(bool, passedOver);
    support::RecordingHub hub;
    test::Log readLog;
    test::Log statusLog;
    test::ComplexResponse readResponse(readLog);
    test::ComplexResponse statusResponse(statusLog);
    test::ReadOnlyObserver observer(readLog);
    Complex<Format, BtStatus> read(hub, readResponse);
    read.attachObserver(&observer);
    ComplexStatus<Format, BtStatus> status(hub, statusResponse, 5000);
    status.request();
    read.request();
    hub.respond("ON", "BtStat");
    QCOMPARE(readLog.calls, (QStringList{"clear", "parse:ON", "dataUpdated"}));
    readLog.clear();
    statusLog.clear();
    status.request();
    test::Log otherLog;
    test::ComplexResponse otherResponse(otherLog);
    Complex<Format, Ids> other(hub, otherResponse);
    if (passedOver) {
        other.request();
        hub.respond("ID", "IdAll");
    }
    hub.respond("OFF", "BtStat");
    if (!passedOver)
        QCOMPARE(statusLog.calls, QStringList{"parse:OFF"});
    QCOMPARE(readLog.calls, QStringList{});
    QCOMPARE(readResponse.bodies, QByteArrayList{"ON"});
    status.idle();
}

QTEST_GUILESS_MAIN(TestComplex)
#include "tst_complex.moc"
