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

// The periodic reads of a hub: one request out per read, three reads
// holding a turn at a time, the others in the order they asked; a request
// holds its turn no longer than the device takes to answer.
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
        QTest::newRow("none answered") << QByteArrayList{} << QByteArrayList{"R0", "R1", "R2"};
        QTest::newRow("first answered") << QByteArrayList{"R0"} << QByteArrayList{"R0", "R1", "R2", "R3"};
        QTest::newRow("third, then first answered")
            << QByteArrayList{"R2", "R0"} << QByteArrayList{"R0", "R1", "R2", "R3", "R4"};
        QTest::newRow("a waiting read's answer frees nothing")
            << QByteArrayList{"R4", "R3"} << QByteArrayList{"R0", "R1", "R2"};
    }

    void readsTakeTurnsInOrder()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QByteArrayList, sent);
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        for (QByteArray const& name : answers)
            answer(hub, name);
        QCOMPARE(hub.sent(), sent);
        QCOMPARE(turns(hub).taken(), 3);
        QCOMPARE(turns(hub).waiting(), 5 - sent.size());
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

    // A request that gets no answer gives its turn back after its time-out
    // when that comes before the end of its hold.
    void timeOutFreesTheTurn()
    {
        support::RecordingHub hub;
        Reads reads(hub, 4, 300);
        QElapsedTimer clock;
        clock.start();
        reads.requestAll();
        QCOMPARE(hub.sent().size(), 3);
        QCOMPARE(turns(hub).hold(0), PollTurns::unknown);
        QVERIFY(hub.waitSent(4, 3000));
        QVERIFY2(clock.elapsed() >= 250, QByteArray::number(clock.elapsed()));
        QCOMPARE(hub.sent().last(), QByteArray("R3"));
        QVERIFY(!reads[0].out());
        reads[0].request();
        QCOMPARE(hub.sent().last(), QByteArray("R0"));
    }

    // Once the device has answered, a request holds its turn for four times
    // the longest the device took, for itself and each holder before it,
    // and not under 500 ms; before, for a second for itself and each holder
    // before it. Then the next one waiting goes, while the request stays out
    // until its own time-out.
    void aTurnIsHeldAsLongAsTheDeviceTakes_data()
    {
        QTest::addColumn<int>("took");
        QTest::addColumn<int>("bound");
        QTest::newRow("nothing answered yet") << -1 << 1000;
        QTest::newRow("device answering at once") << 0 << 500;
        QTest::newRow("device taking 300 ms") << 300 << 1200;
    }

    void aTurnIsHeldAsLongAsTheDeviceTakes()
    {
        QFETCH(int, took);
        QFETCH(int, bound);
        support::RecordingHub hub;
        Reads answered(hub, 1, 5000, "A");
        Reads silent(hub, 3, 5000, "S");
        Reads waiting(hub, 1, 5000, "W");
        QElapsedTimer clock;
        clock.start();
        qint64 longest = bound;
        if (took >= 0) {
            answered.requestAll();
            // The device's time.
            QTest::qWait(took);
            answer(hub, "A0");
            longest = std::max<qint64>(500, 4 * clock.elapsed());
        }
        qint64 const hold = turns(hub).hold(0);
        QVERIFY2(hold >= bound && hold <= longest, QByteArray::number(hold));
        // Each holder before it adds as much again.
        if (hold > 500)
            QCOMPARE(turns(hub).hold(1), 2 * hold);

        int const before = int(hub.sent().size());
        clock.restart();
        silent.requestAll();
        waiting.requestAll();
        QVERIFY(waiting[0].queued());
        QVERIFY(hub.waitSent(before + 4, int(hold) + 2000));
        qint64 const freed = clock.elapsed();
        QCOMPARE(hub.sent().last(), QByteArray("W0"));
        QVERIFY2(freed >= hold - 50 && freed < hold + 1000, QByteArray::number(freed));
        // The silent ones are still out: none asks again before its time-out.
        QCOMPARE(turns(hub).atDevice(), 4);
        QCOMPARE(turns(hub).taken(), 1);
        silent.requestAll();
        QCOMPARE(hub.sent().size(), before + 4);
    }

    // A read whose request the device left unanswered waits behind the
    // reads it answers, and gives its turn up to one of them; its answer
    // ends this.
    void anUnansweredReadYieldsItsTurn()
    {
        support::RecordingHub hub;
        Reads answered(hub, 3, 5000, "A");
        Reads silent(hub, 1, 1200, "S");
        answered[0].request();
        answer(hub, "A0");
        silent.requestAll();
        // Past its hold (500 ms), before its time-out (1200 ms): its turn is free.
        QVERIFY(QTest::qWaitFor([&] { return turns(hub).taken() == 0; }, 2000));
        QVERIFY(silent[0].out());
        QVERIFY(QTest::qWaitFor([&] { return !silent[0].out(); }, 2000));

        // Asked again, it takes a free turn; a read the device answers takes
        // it from it when every turn is held.
        answered[0].request();
        answered[1].request();
        silent[0].request();
        QCOMPARE(hub.sent().last(), QByteArray("S0"));
        QCOMPARE(turns(hub).taken(), 3);
        answered[2].request();
        QCOMPARE(hub.sent().last(), QByteArray("A2"));
        QCOMPARE(turns(hub).taken(), 3);
        QVERIFY(silent[0].out());

        // Waiting, it goes after the reads the device answers.
        for (QByteArray const name : {"A0", "A1", "A2"})
            answer(hub, name);
        QVERIFY(QTest::qWaitFor([&] { return !silent[0].out(); }, 2000));
        Reads more(hub, 1, 5000, "M");
        answered.requestAll();
        silent[0].request();
        more.requestAll();
        QVERIFY(silent[0].queued());
        QVERIFY(more[0].queued());
        answer(hub, "A0");
        QCOMPARE(hub.sent().last(), QByteArray("M0"));
        answer(hub, "A1");
        QCOMPARE(hub.sent().last(), QByteArray("S0"));

        // Answered, it waits in the order it asked like the others.
        answer(hub, "S0");
        answered[0].request();
        silent[0].request();
        answered[1].request();
        QVERIFY(silent[0].queued());
        answer(hub, "A2");
        QCOMPARE(hub.sent().last(), QByteArray("S0"));
    }

    void disconnectionFreesEveryTurn()
    {
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        answer(hub, "R0");
        QVERIFY(turns(hub).hold(0) > 0);
        hub.disconnectDevice();
        QCOMPARE(turns(hub).taken(), 0);
        QCOMPARE(turns(hub).atDevice(), 0);
        QCOMPARE(turns(hub).waiting(), 0);
        // The next device's times are its own.
        QCOMPARE(turns(hub).hold(0), PollTurns::unknown);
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
        // A read with its request out goes: the next one waiting is sent.
        reads.polls[1].reset();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "R4"}));
        QCOMPARE(turns(hub).waiting(), 0);
        QCOMPARE(turns(hub).atDevice(), 3);
        // Its answer ends nothing of the others.
        answer(hub, "R1");
        QCOMPARE(turns(hub).atDevice(), 3);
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
