#include "receiver/data/control/Poll.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using receiver::data::control::Poll;
using receiver::data::control::PollTurns;

namespace {

// Periodic reads on one hub, each sending its own name and answered by an
// answer tagged with it.
struct Reads
{
    Reads(support::RecordingHub& hub, int count, int timeout = 5000, QByteArray const& prefix = "R")
        : hub(hub)
    {
        for (int i = 0; i < count; ++i) {
            QByteArray const name = prefix + QByteArray::number(i);
            receiver::Signals& bus = hub;
            polls.push_back(std::make_unique<Poll>(hub, timeout, name, [&bus, name] { emit bus.send(name); }));
        }
    }

    Poll& operator[](int i) { return *polls.at(i); }
    void requestAll()
    {
        for (auto const& poll : polls)
            poll->request();
    }

    support::RecordingHub& hub;
    std::vector<std::unique_ptr<Poll>> polls;
};

void answer(support::RecordingHub& hub, QByteArray const& name)
{
    hub.respond("body", name);
}

PollTurns& turns(support::RecordingHub& hub)
{
    return PollTurns::of(hub);
}

} // namespace

// The periodic reads of a hub: one request out per read, three requests
// holding a place at the device at a time, the others in the order they
// asked; a request the device drops costs the others about one of its
// answer times, and any answer frees its read.
class TestPoll : public QObject
{
    Q_OBJECT

private slots:
    void oneRequestOutPerRead()
    {
        support::RecordingHub hub;
        Reads reads(hub, 1);
        reads[0].request();
        reads[0].request();
        QCOMPARE(hub.sent(), QByteArrayList{"R0"});
        QVERIFY(reads[0].out());
        // Another read's answer, or one with a longer tag, is not its.
        answer(hub, "R1");
        answer(hub, "R01");
        QVERIFY(reads[0].out());
        answer(hub, "R0");
        QVERIFY(!reads[0].out());
        reads[0].request();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R0"}));
        // A stale answer with nothing out changes nothing: the second of
        // two answers does not end the next request.
        answer(hub, "R0");
        answer(hub, "R0");
        reads[0].request();
        answer(hub, "R0");
        QCOMPARE(hub.sent().size(), 3);
        reads[0].request();
        QCOMPARE(hub.sent().size(), 4);
        QVERIFY(reads[0].out());
    }

    void readsTakeTurnsInOrder_data()
    {
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::addColumn<int>("taken");
        QTest::newRow("none answered") << QByteArrayList{} << QByteArrayList{"R0", "R1", "R2"} << 3;
        QTest::newRow("first answered") << QByteArrayList{"R0"} << QByteArrayList{"R0", "R1", "R2", "R3"} << 3;
        // The device answers in order: it passed over the two before.
        QTest::newRow("third answered")
            << QByteArrayList{"R2"} << QByteArrayList{"R0", "R1", "R2", "R3", "R4"} << 2;
        QTest::newRow("third, then the first late")
            << QByteArrayList{"R2", "R0"} << QByteArrayList{"R0", "R1", "R2", "R3", "R4"} << 2;
        QTest::newRow("a waiting read's answer frees nothing")
            << QByteArrayList{"R4", "R3"} << QByteArrayList{"R0", "R1", "R2"} << 3;
    }

    void readsTakeTurnsInOrder()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QByteArrayList, sent);
        QFETCH(int, taken);
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        for (QByteArray const& name : answers)
            answer(hub, name);
        QCOMPARE(hub.sent(), sent);
        QCOMPARE(turns(hub).taken(), taken);
        QCOMPARE(turns(hub).waiting(), 5 - sent.size());
    }

    // A one-shot read or the device search goes out at once but holds a
    // place: the periodic reads wait for its answer, or for the device to
    // pass over it.
    void aOneShotReadHoldsAPlace_data()
    {
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::newRow("unanswered") << QByteArrayList{} << QByteArrayList{"R0"};
        QTest::newRow("answered") << QByteArrayList{"O0"} << QByteArrayList{"R0", "R1"};
        QTest::newRow("both answered") << QByteArrayList{"O0", "O1"} << QByteArrayList{"R0", "R1", "R2"};
        QTest::newRow("passed over") << QByteArrayList{"R0"} << QByteArrayList{"R0", "R1", "R2", "R3"};
        QTest::newRow("another's answer") << QByteArrayList{"O2"} << QByteArrayList{"R0"};
    }

    void aOneShotReadHoldsAPlace()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QByteArrayList, sent);
        support::RecordingHub hub;
        int const owners[2] = {};
        for (int i = 0; i < 2; ++i) {
            QByteArray const id = "O" + QByteArray::number(i);
            turns(hub).sent(&owners[i], [id](QByteArray const& prefix) { return prefix == id; });
        }
        Reads reads(hub, 4);
        reads.requestAll();
        for (QByteArray const& name : answers)
            answer(hub, name);
        QCOMPARE(hub.sent(), sent);
    }

    // A read whose request is a one-shot read (the ports table) holds one
    // place with it, freed by its answer.
    void aOneShotReadSentInATurnIsThatTurn()
    {
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        Poll table(hub, 5000, "T", [&bus] {
            PollTurns::of(bus).sent(&bus, [](QByteArray const& prefix) { return prefix == "T"; });
            emit bus.send("T");
        });
        table.request();
        QCOMPARE(turns(hub).taken(), 1);
        answer(hub, "T");
        QCOMPARE(turns(hub).taken(), 0);
        QCOMPARE(turns(hub).atDevice(), 0);
    }

    // A read stopped while it waits for its turn sends nothing; one stopped
    // with its request out still has it ended by the answer, which gives its
    // turn to the next one waiting, and asks at once when asked again.
    void stopWithdrawsAWaitingRequest()
    {
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        reads[3].stop();
        QVERIFY(!reads[3].queued());
        reads[0].stop();
        QVERIFY(reads[0].out());
        answer(hub, "R1");
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "R4"}));
        QCOMPARE(turns(hub).waiting(), 0);
        answer(hub, "R0");
        QVERIFY(!reads[0].out());
        QCOMPARE(turns(hub).taken(), 2);
        reads[0].request();
        QCOMPARE(hub.sent().last(), QByteArray("R0"));
    }

    // A read's time-out frees it only once its request holds no place: a
    // slow device still working through the requests before it answers it
    // yet, and no copy of it joins the queue. A request that no longer
    // holds a place is freed at its time-out.
    void timeOutFreesTheRead()
    {
        support::RecordingHub hub;
        Reads reads(hub, 4, 300);
        QElapsedTimer clock;
        clock.start();
        reads.requestAll();
        QCOMPARE(hub.sent().size(), 3);
        QCOMPARE(turns(hub).hold(), PollTurns::unknown);
        // The device answers the first after the others' time-outs.
        QTest::qWait(500);
        reads[1].request();
        QCOMPARE(hub.sent().size(), 3);
        QVERIFY(reads[1].out() && reads[2].out());
        answer(hub, "R0");
        QCOMPARE(hub.sent().last(), QByteArray("R3"));
        QVERIFY(reads[1].out());
        // Passed over once the device answers the one after it: freed.
        answer(hub, "R2");
        QVERIFY(!reads[1].out());
        QVERIFY(!reads[2].out());
        // Dropped by a silent device: freed once taken to be dropped.
        QVERIFY(QTest::qWaitFor([&] { return !reads[3].out(); }, 5000));
        QVERIFY2(clock.elapsed() >= 750, QByteArray::number(clock.elapsed()));
        reads[3].request();
        QCOMPARE(hub.sent().last(), QByteArray("R3"));
    }

    // The device may stay silent on the request it works on for twice its
    // usual answer time (the median of its last answers; a second before it
    // answered anything); then it is taken to have dropped it and the next
    // read waiting goes. Three requests it drops cost the others one such
    // time, not one each: the answer to the one sent next shows it passed
    // over them. The dropped ones stay out until their time-out.
    void aDroppedRequestCostsOneAnswerTime_data()
    {
        QTest::addColumn<QList<int>>("took");
        QTest::addColumn<int>("hold");
        QTest::newRow("nothing answered yet") << QList<int>{} << 1000;
        QTest::newRow("device taking 50 ms") << QList<int>{50} << 100;
        QTest::newRow("device taking 200 ms") << QList<int>{200} << 400;
        QTest::newRow("one slow answer among quick ones") << QList<int>{100, 1500, 100} << 200;
    }

    void aDroppedRequestCostsOneAnswerTime()
    {
        QFETCH(QList<int>, took);
        QFETCH(int, hold);
        support::RecordingHub hub;
        Reads answered(hub, 1, 60000, "A");
        Reads silent(hub, 3, 60000, "S");
        Reads waiting(hub, 2, 60000, "W");
        // The device's times, each at least what the row says; the loop may
        // make them longer, the bounds below follow what was measured.
        QList<qint64> measured;
        for (int const ms : std::as_const(took)) {
            QElapsedTimer device;
            device.start();
            answered.requestAll();
            QTest::qWait(ms);
            answer(hub, "A0");
            measured.append(device.elapsed());
        }
        std::sort(measured.begin(), measured.end());
        qint64 const expected = measured.isEmpty() ? PollTurns::unknown : 2 * measured.at(measured.size() / 2);
        qint64 const held = turns(hub).hold();
        QVERIFY2(held >= hold && held <= expected + 2, QByteArray::number(held));

        int const before = int(hub.sent().size());
        QElapsedTimer clock;
        clock.start();
        silent.requestAll();
        waiting.requestAll();
        QVERIFY(waiting[0].queued());
        QVERIFY(hub.waitSent(before + 4, int(held) + 3000));
        qint64 const freed = clock.elapsed();
        QCOMPARE(hub.sent().last(), QByteArray("W0"));
        QVERIFY2(freed >= held - 50 && freed < held + 1000, QByteArray::number(freed));
        // Its answer shows the device passed over the other two.
        answer(hub, "W0");
        QCOMPARE(hub.sent().last(), QByteArray("W1"));
        QCOMPARE(turns(hub).taken(), 1);
        // None of them asks again before its time-out or an answer.
        QVERIFY(silent[0].out() && silent[1].out() && silent[2].out());
        silent.requestAll();
        QCOMPARE(hub.sent().size(), before + 5);
    }

    // Any answer, however late, ends the request it answers and frees its
    // read to ask again at once; another read's request stays.
    void aLateAnswerFreesItsRead_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QByteArrayList>("before");
        QTest::newRow("after its time-out") << 200 << QByteArrayList{};
        QTest::newRow("after the device was taken to drop it") << 60000 << QByteArrayList{};
        QTest::newRow("after a later request was answered") << 60000 << QByteArrayList{"B0"};
    }

    void aLateAnswerFreesItsRead()
    {
        QFETCH(int, timeout);
        QFETCH(QByteArrayList, before);
        support::RecordingHub hub;
        Reads late(hub, 1, timeout, "L");
        Reads next(hub, 1, 60000, "B");
        late.requestAll();
        next.requestAll();
        for (QByteArray const& name : before)
            answer(hub, name);
        if (timeout < PollTurns::unknown)
            QVERIFY(QTest::qWaitFor([&] { return !late[0].out(); }, 3000));
        else if (before.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return turns(hub).taken() == 1; }, 3000));
        answer(hub, "L0");
        QVERIFY(!late[0].out());
        QCOMPARE(next[0].out(), before.isEmpty());
        int const sent = int(hub.sent().size());
        late[0].request();
        QCOMPARE(hub.sent().size(), sent + 1);
        QCOMPARE(hub.sent().last(), QByteArray("L0"));
    }

    // Reads asking while every place is held go in the order they asked,
    // also one whose last request the device dropped and answered late.
    void waitingReadsGoInTheOrderTheyAsked()
    {
        support::RecordingHub hub;
        Reads dropped(hub, 1, 1100, "D");
        Reads others(hub, 4, 60000, "R");
        dropped.requestAll();
        others.requestAll();
        QCOMPARE(hub.sent(), (QByteArrayList{"D0", "R0", "R1"}));
        // Dropped past a second of silence, then past its time-out.
        QVERIFY(QTest::qWaitFor([&] { return !dropped[0].out(); }, 5000));
        QCOMPARE(hub.sent().last(), QByteArray("R2"));
        answer(hub, "D0");
        dropped[0].request();
        QVERIFY(dropped[0].queued());
        answer(hub, "R0");
        QCOMPARE(hub.sent().last(), QByteArray("R3"));
        others[0].request();
        answer(hub, "R1");
        QCOMPARE(hub.sent().last(), QByteArray("D0"));
        answer(hub, "R2");
        QCOMPARE(hub.sent().last(), QByteArray("R0"));
    }

    // The device's time is taken when its bytes arrive, not when a busy
    // program gets to the answer.
    void anAnswerIsTimedOnArrival_data()
    {
        QTest::addColumn<int>("busy");
        QTest::newRow("program free") << 0;
        QTest::newRow("program busy for a second") << 1000;
    }

    void anAnswerIsTimedOnArrival()
    {
        QFETCH(int, busy);
        support::RecordingHub hub;
        Reads reads(hub, 1, 60000);
        QElapsedTimer clock;
        clock.start();
        reads.requestAll();
        QTest::qWait(100);
        receiver::Signals& bus = hub;
        emit bus.responsedRawData("$R0$body\r\n");
        qint64 const arrived = clock.elapsed();
        QElapsedTimer stall;
        stall.start();
        while (stall.elapsed() < busy) {
        }
        answer(hub, "R0");
        QVERIFY2(turns(hub).hold() <= 2 * arrived + 2, QByteArray::number(turns(hub).hold()));
        QVERIFY(turns(hub).hold() >= 200);
    }

    // Bytes read just after the program was held up may have waited for it
    // there: their answer tells nothing of the device's time, whether the
    // program gets to them before or after it sees it was held up.
    void anAnswerReadAfterAHoldUpIsNotTimed_data()
    {
        QTest::addColumn<bool>("loopTurnsFirst");
        QTest::newRow("bytes read at once") << false;
        QTest::newRow("loop turns first") << true;
    }

    void anAnswerReadAfterAHoldUpIsNotTimed()
    {
        QFETCH(bool, loopTurnsFirst);
        support::RecordingHub hub;
        Reads reads(hub, 1, 60000);
        reads.requestAll();
        QTest::qWait(3 * PollTurns::watch / 2);
        QElapsedTimer stall;
        stall.start();
        while (stall.elapsed() < 1000) {
        }
        if (loopTurnsFirst)
            QCoreApplication::processEvents();
        receiver::Signals& bus = hub;
        emit bus.responsedRawData("$R0$body\r\n");
        answer(hub, "R0");
        QCOMPARE(turns(hub).hold(), PollTurns::unknown);
    }

    void disconnectionFreesEveryTurn()
    {
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        QTest::qWait(20);
        answer(hub, "R0");
        QVERIFY(turns(hub).hold() < PollTurns::unknown);
        hub.disconnectDevice();
        QCOMPARE(turns(hub).taken(), 0);
        QCOMPARE(turns(hub).atDevice(), 0);
        QCOMPARE(turns(hub).waiting(), 0);
        // The next device's times are its own.
        QCOMPARE(turns(hub).hold(), PollTurns::unknown);
        QCOMPARE(hub.sent().size(), 4);
        reads[4].request();
        QCOMPARE(hub.sent().last(), QByteArray("R4"));
        // A late answer of the device that went away ends nothing.
        reads[0].request();
        answer(hub, "R1");
        QVERIFY(reads[0].out());
    }

    void aReadThatGoesGivesItsTurn()
    {
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        // A waiting read goes: nothing is sent for it.
        reads.polls[3].reset();
        QCOMPARE(hub.sent().size(), 3);
        // A read with its request out goes: the next one waiting is sent;
        // its request is still at the device, holding no place.
        reads.polls[1].reset();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "R4"}));
        QCOMPARE(turns(hub).waiting(), 0);
        QCOMPARE(turns(hub).taken(), 3);
        QCOMPARE(turns(hub).atDevice(), 4);
        // Its answer ends no other request; the one before it was passed
        // over and holds no place.
        answer(hub, "R1");
        QCOMPARE(turns(hub).atDevice(), 3);
        QCOMPARE(turns(hub).taken(), 2);
        QVERIFY(reads[0].out() && reads[2].out() && reads[4].out());
    }

    // Reads asking again and again of a device that stopped answering leave
    // one request each on record, not one per turn.
    void aSilentDeviceKeepsOneRequestPerRead()
    {
        support::RecordingHub hub;
        Reads reads(hub, 2, 50);
        // Answered at once: its usual answer time is short.
        reads[0].request();
        answer(hub, "R0");
        for (int round = 0; round < 5; ++round) {
            reads.requestAll();
            QVERIFY(QTest::qWaitFor([&] { return !reads[0].out() && !reads[1].out(); }, 5000));
        }
        QCOMPARE(hub.sent().size(), 11);
        QCOMPARE(turns(hub).atDevice(), 2);
        // A late answer still ends its read's last request, and the one
        // before it was passed over.
        answer(hub, "R1");
        QCOMPARE(turns(hub).atDevice(), 0);
    }

    void eachHubHasItsTurns()
    {
        support::RecordingHub first;
        support::RecordingHub second;
        Reads a(first, 4);
        Reads b(second, 4);
        a.requestAll();
        b.requestAll();
        QCOMPARE(first.sent().size(), 3);
        QCOMPARE(second.sent().size(), 3);
        QVERIFY(&PollTurns::of(first) != &PollTurns::of(second));
        QCOMPARE(&PollTurns::of(first), &PollTurns::of(first));
        // An answer on one hub ends nothing on the other.
        answer(second, "R0");
        QCOMPARE(first.sent().size(), 3);
        QCOMPARE(second.sent().size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestPoll)
#include "tst_poll.moc"
