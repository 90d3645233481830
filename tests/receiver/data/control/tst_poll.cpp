#include "receiver/data/control/Poll.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <vector>

using receiver::data::control::Poll;
using receiver::data::control::PollTurns;

namespace {

// Periodic reads on one hub, each sending its own name.
struct Reads
{
    Reads(support::RecordingHub& hub, int count, int timeout = 5000, QByteArray const& prefix = "R")
    {
        for (int i = 0; i < count; ++i) {
            QByteArray const name = prefix + QByteArray::number(i);
            receiver::Signals& bus = hub;
            polls.push_back(std::make_unique<Poll>(hub, timeout, [&bus, name] { emit bus.send(name); }));
        }
    }

    Poll& operator[](int i) { return *polls.at(i); }
    void requestAll()
    {
        for (auto const& poll : polls)
            poll->request();
    }

    std::vector<std::unique_ptr<Poll>> polls;
};

} // namespace

// The periodic reads of a hub: one request out per read, three reads out
// at a time, the others in the order they asked.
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
        reads[0].answered();
        QVERIFY(!reads[0].out());
        reads[0].request();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R0"}));
        // An answer with nothing out changes nothing.
        reads[0].answered();
        reads[0].answered();
        reads[0].request();
        QCOMPARE(hub.sent().size(), 3);
    }

    void readsTakeTurnsInOrder_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::newRow("none answered") << QList<int>{} << QByteArrayList{"R0", "R1", "R2"};
        QTest::newRow("first answered") << QList<int>{0} << QByteArrayList{"R0", "R1", "R2", "R3"};
        QTest::newRow("third, then first answered")
            << QList<int>{2, 0} << QByteArrayList{"R0", "R1", "R2", "R3", "R4"};
        QTest::newRow("a waiting read's answer frees nothing") << QList<int>{4, 3} << QByteArrayList{"R0", "R1", "R2"};
    }

    void readsTakeTurnsInOrder()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QByteArrayList, sent);
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        for (int i : answers)
            reads[i].answered();
        QCOMPARE(hub.sent(), sent);
        QCOMPARE(PollTurns::of(hub).out(), 3);
        QCOMPARE(PollTurns::of(hub).waiting(), 5 - sent.size());
    }

    // A read stopped while it waits for its turn sends nothing; one stopped
    // with its request out keeps its turn, the device still answers it.
    void stopWithdrawsAWaitingRequest()
    {
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        reads[3].stop();
        QVERIFY(!reads[3].queued());
        reads[0].stop();
        QVERIFY(reads[0].out());
        reads[1].answered();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "R4"}));
        QCOMPARE(PollTurns::of(hub).waiting(), 0);
    }

    // A request that gets no answer gives its turn back after its time-out.
    void timeOutFreesTheTurn()
    {
        support::RecordingHub hub;
        Reads reads(hub, 4, 300);
        QElapsedTimer clock;
        clock.start();
        reads.requestAll();
        QCOMPARE(hub.sent().size(), 3);
        QVERIFY(hub.waitSent(4, 3000));
        QVERIFY2(clock.elapsed() >= 250, QByteArray::number(clock.elapsed()));
        QCOMPARE(hub.sent().last(), QByteArray("R3"));
        QVERIFY(!reads[0].out());
        reads[0].request();
        QCOMPARE(hub.sent().last(), QByteArray("R0"));
    }

    // A read the device does not answer takes no more turns: its next
    // requests go out beside the turns, one at a time, until it is answered.
    void anUnansweredReadTakesNoTurns()
    {
        support::RecordingHub hub;
        Reads slow(hub, 1, 200, "S");
        Reads others(hub, 4);
        slow.requestAll();
        others.requestAll();
        QCOMPARE(hub.sent(), (QByteArrayList{"S0", "R0", "R1"}));
        QVERIFY(hub.waitSent(4, 3000));
        QCOMPARE(hub.sent().last(), QByteArray("R2"));
        slow[0].request();
        QCOMPARE(hub.sent().last(), QByteArray("S0"));
        QCOMPARE(PollTurns::of(hub).out(), 3);
        QCOMPARE(PollTurns::of(hub).waiting(), 1);
        slow[0].request();
        QCOMPARE(hub.sent().size(), 5);
        // Answered again, it takes its turn like the others.
        slow[0].answered();
        QCOMPARE(hub.sent().size(), 5);
        slow[0].request();
        QCOMPARE(hub.sent().size(), 5);
        QVERIFY(slow[0].queued());
        others[0].answered();
        QCOMPARE(hub.sent().last(), QByteArray("R3"));
        others[1].answered();
        QCOMPARE(hub.sent(), (QByteArrayList{"S0", "R0", "R1", "R2", "S0", "R3", "S0"}));
    }

    void disconnectionFreesEveryTurn()
    {
        support::RecordingHub hub;
        Reads reads(hub, 5);
        reads.requestAll();
        hub.disconnectDevice();
        QCOMPARE(PollTurns::of(hub).out(), 0);
        QCOMPARE(PollTurns::of(hub).waiting(), 0);
        QCOMPARE(hub.sent().size(), 3);
        reads[4].request();
        QCOMPARE(hub.sent().last(), QByteArray("R4"));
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
        QCOMPARE(PollTurns::of(hub).waiting(), 0);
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
    }
};

QTEST_GUILESS_MAIN(TestPoll)
#include "tst_poll.moc"
