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
    Reads(support::RecordingHub& hub, int count, QByteArray const& prefix = "R")
        : hub(hub)
    {
        for (int i = 0; i < count; ++i) {
            QByteArray const name = prefix + QByteArray::number(i);
            receiver::Signals& bus = hub;
            polls.push_back(std::make_unique<Poll>(hub, name, [&bus, name] { emit bus.send(name); }));
        }
    }

    Poll& operator[](int i) { return *polls.at(i); }
    void requestAll()
    {
        for (auto const& poll : polls)
            poll->request();
    }
    // Each asks once and is answered at once: the device answers them.
    void answerEach()
    {
        for (auto const& poll : polls) {
            poll->request();
            hub.respond("body", hub.sent().last());
        }
    }
    int outCount() const
    {
        return int(std::count_if(polls.cbegin(), polls.cend(), [](auto const& poll) { return poll->out(); }));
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

// The reads of a hub: one request at the device per read, three requests
// holding a place at a time, the one-shot reads first, at most five at the
// device; a request ends only with the device's word, its answer or the
// answer to a later one; a request the device drops costs the others about
// one of its answer times; a sentence the device streams answers nothing.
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

    // A one-shot read (a section opening, the device search) holds a place
    // like a periodic read and goes before the periodic reads waiting: the
    // periodic reads wait for its answer, or for the device to pass over it.
    void aOneShotReadHoldsAPlace_data()
    {
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::newRow("unanswered") << QByteArrayList{} << QByteArrayList{"R0", "R1", "R2"};
        QTest::newRow("one answered, one-shot reads first")
            << QByteArrayList{"R0"} << QByteArrayList{"R0", "R1", "R2", "O0"};
        QTest::newRow("answered in turn")
            << QByteArrayList{"R0", "R1", "O0"} << QByteArrayList{"R0", "R1", "R2", "O0", "O1", "R3"};
        QTest::newRow("passed over")
            << QByteArrayList{"R2"} << QByteArrayList{"R0", "R1", "R2", "O0", "O1", "R3"};
        QTest::newRow("another's answer") << QByteArrayList{"O2"} << QByteArrayList{"R0", "R1", "R2"};
    }

    void aOneShotReadHoldsAPlace()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QByteArrayList, sent);
        support::RecordingHub hub;
        Reads reads(hub, 4);
        reads.requestAll();
        QObject owners[2];
        for (int i = 0; i < 2; ++i) {
            QByteArray const id = "O" + QByteArray::number(i);
            turns(hub).read(owners[i], id, id);
        }
        for (QByteArray const& name : answers)
            answer(hub, name);
        QCOMPARE(hub.sent(), sent);
    }

    // A one-shot read whose owner went before its turn is not sent.
    void aOneShotReadOfAnOwnerGoneIsNotSent()
    {
        support::RecordingHub hub;
        Reads reads(hub, 3);
        reads.requestAll();
        {
            QObject owner;
            turns(hub).read(owner, "O", "O");
        }
        answer(hub, "R0");
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2"}));
        QCOMPARE(turns(hub).waiting(), 0);
    }

    // A read whose request is a one-shot read (the ports table) holds one
    // place with it, freed by its answer.
    void aOneShotReadSentInATurnIsThatTurn()
    {
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        QObject table;
        Poll poll(hub, "T", [&bus, &table] { PollTurns::of(bus).read(table, "T", "T"); });
        poll.request();
        QCOMPARE(hub.sent(), QByteArrayList{"T"});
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
        answer(hub, "R0");
        QVERIFY(!reads[0].out());
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "R4"}));
        QCOMPARE(turns(hub).waiting(), 0);
        QCOMPARE(turns(hub).taken(), 3);
        reads[0].request();
        QVERIFY(reads[0].queued());
        answer(hub, "R1");
        QCOMPARE(hub.sent().last(), QByteArray("R0"));
    }

    // A request ends only with the device's word: its own answer, however
    // late, or the answer to a command sent after it. Till then its read
    // asks nothing, also once the device is taken to have dropped it.
    void aRequestEndsWithTheDevicesWord_data()
    {
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<bool>("ended");
        QTest::newRow("silence") << QByteArrayList{} << false;
        QTest::newRow("its answer, late") << QByteArrayList{"L0"} << true;
        QTest::newRow("a later command's answer") << QByteArrayList{"B0"} << true;
        QTest::newRow("an earlier command's answer") << QByteArrayList{"A0"} << false;
    }

    void aRequestEndsWithTheDevicesWord()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(bool, ended);
        support::RecordingHub hub;
        Reads before(hub, 1, "A");
        Reads late(hub, 1, "L");
        Reads after(hub, 1, "B");
        before.requestAll();
        late.requestAll();
        after.requestAll();
        // Well past a second of silence: taken to be dropped, all three.
        QVERIFY(QTest::qWaitFor([&] { return turns(hub).taken() == 0; }, 5000));
        QTest::qWait(200);
        late.requestAll();
        QCOMPARE(hub.sent(), (QByteArrayList{"A0", "L0", "B0"}));
        for (QByteArray const& name : answers)
            answer(hub, name);
        QCOMPARE(!late[0].out(), ended);
        late.requestAll();
        QCOMPARE(hub.sent().count("L0"), ended ? 2 : 1);
    }

    // The device may stay silent on the request it works on for twice its
    // usual answer time (the median of its last answers; a second before it
    // answered anything); then it is taken to have dropped it and the next
    // read waiting goes. Three requests it drops cost the others one such
    // time, not one each: the answer to the one sent next shows it passed
    // over them.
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
        Reads answered(hub, 1, "A");
        Reads silent(hub, 3, "S");
        Reads waiting(hub, 2, "W");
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
        // None of the dropped ones asks again before the device's word.
        silent.requestAll();
        QCOMPARE(hub.sent().size(), before + 4);
        // The answer to W0 shows the device passed over all three.
        answer(hub, "W0");
        QCOMPARE(hub.sent().last(), QByteArray("W1"));
        QCOMPARE(turns(hub).taken(), 1);
        QCOMPARE(silent.outCount(), 0);
    }

    // Answers that a link hands over together (a radio link, a bridge that
    // buffers) waited there, not at the device: the first of them tells the
    // device's time, the others nothing, so the usual time does not fall.
    void answersHandedOverTogetherAreTimedOnce_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("one at a time") << false;
        QTest::newRow("handed over together") << true;
    }

    void answersHandedOverTogetherAreTimedOnce()
    {
        QFETCH(bool, together);
        support::RecordingHub hub;
        Reads reads(hub, 3);
        QElapsedTimer clock;
        clock.start();
        reads.requestAll();
        for (int i = 0; i < 3; ++i) {
            if (i == 0 || !together)
                QTest::qWait(200);
            answer(hub, "R" + QByteArray::number(i));
        }
        qint64 const hold = turns(hub).hold();
        // Each answer took 200 ms or more, or the three took that together.
        QVERIFY2(hold >= 400 && hold <= 2 * clock.elapsed(), QByteArray::number(hold));
    }

    // A sentence may be streamed: a kind the device sent unasked passes
    // over no request and ends its own only while nothing else is at the
    // device. A tagged answer or a sentence never sent unasked is an answer.
    void aStreamedSentenceAnswersNothing_data()
    {
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("passedOver");
        QTest::newRow("a sentence never seen unasked") << false << QByteArray("GPGGA,1,2") << true;
        QTest::newRow("a sentence streamed") << true << QByteArray("GPGGA,1,2") << false;
        QTest::newRow("a tagged answer of the same id") << true << QByteArray("ANS,GET,GGA,1\r\n0") << true;
    }

    void aStreamedSentenceAnswersNothing()
    {
        QFETCH(bool, streamed);
        QFETCH(QByteArray, body);
        QFETCH(bool, passedOver);
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        turns(hub);
        if (streamed)
            hub.respond("GPGGA,0,0", "GPGGA");
        Reads first(hub, 1, "A");
        Poll position(hub, "GPGGA", [&bus] { emit bus.send("$GET,MSG,GGA"); });
        first.requestAll();
        position.request();
        hub.respond(body, "GPGGA");
        QCOMPARE(!first[0].out(), passedOver);
        QCOMPARE(!position.out(), passedOver);
        QCOMPARE(turns(hub).atDevice(), passedOver ? 0 : 2);
        if (passedOver)
            return;
        // The device answers in order: the first command, then the position.
        answer(hub, "A0");
        QVERIFY(!first[0].out());
        QVERIFY(position.out());
        hub.respond(body, "GPGGA");
        QVERIFY(!position.out());
        QCOMPARE(turns(hub).atDevice(), 0);
    }

    // A device that falls silent on reads it answered before gets at most
    // five commands, one of each read: four, and one more once it is silent
    // on all of them. Its answer to any of them passes over those before
    // it. Reads it never answered keep nobody waiting once it is taken to
    // have dropped them: the others still get their turn.
    void aSilentDeviceGetsAtMostFiveCommands_data()
    {
        QTest::addColumn<bool>("answeredBefore");
        QTest::newRow("answered before") << true;
        QTest::newRow("never answered") << false;
    }

    void aSilentDeviceGetsAtMostFiveCommands()
    {
        QFETCH(bool, answeredBefore);
        support::RecordingHub hub;
        Reads reads(hub, 8);
        Reads quick(hub, 1, "Q");
        // The device's usual answer time is short.
        quick[0].request();
        answer(hub, "Q0");
        if (answeredBefore)
            reads.answerEach();
        int const before = int(hub.sent().size());
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 500) {
            reads.requestAll();
            QTest::qWait(20);
        }
        int const most = answeredBefore ? PollTurns::most + 1 : 8;
        QCOMPARE(hub.sent().size(), before + most);
        QCOMPARE(turns(hub).atDevice(), most);
        QCOMPARE(turns(hub).taken(), 0);
        QCOMPARE(reads.outCount(), most);
        // A one-shot read still goes in the next place free.
        QObject section;
        turns(hub).read(section, "O", "O");
        QCOMPARE(hub.sent().last(), QByteArray("O"));
        // The device answers the last: it passed over all the others.
        answer(hub, "O");
        QCOMPARE(reads.outCount(), answeredBefore ? 3 : 0);
        QCOMPARE(hub.sent().mid(before, 5), (QByteArrayList{"R0", "R1", "R2", "R3", "R4"}));
        if (answeredBefore)
            QCOMPARE(hub.sent().mid(before + 6), (QByteArrayList{"R5", "R6", "R7"}));
    }

    // A page left while the device is silent on its reads: their requests
    // stay at the device until it answers or passes over them, but no read
    // waits for them any more, and the next page's reads go.
    void aPageLeftMakesRoomForTheNext()
    {
        support::RecordingHub hub;
        Reads page(hub, 6);
        Reads next(hub, 2, "N");
        page.answerEach();
        QVERIFY(QTest::qWaitFor([&] {
            page.requestAll();
            return turns(hub).atDevice() == PollTurns::most + 1 && turns(hub).taken() == 0;
        }, 3000));
        next.requestAll();
        QTest::qWait(100);
        QVERIFY(next[0].queued() && next[1].queued());
        for (auto const& poll : page.polls)
            poll->stop();
        QVERIFY(next[0].out() && next[1].out());
        QCOMPARE(hub.sent().mid(hub.sent().size() - 2), (QByteArrayList{"N0", "N1"}));
        // The device answers the last: it passed over all the others.
        answer(hub, "N1");
        QCOMPARE(turns(hub).atDevice(), 0);
        QCOMPARE(page.outCount(), 0);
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
        Reads reads(hub, 1);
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
        Reads reads(hub, 1);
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
        QObject section;
        turns(hub).read(section, "O", "O");
        QTest::qWait(20);
        answer(hub, "R0");
        QVERIFY(turns(hub).hold() < PollTurns::unknown);
        hub.disconnectDevice();
        QCOMPARE(turns(hub).taken(), 0);
        QCOMPARE(turns(hub).atDevice(), 0);
        QCOMPARE(turns(hub).waiting(), 0);
        QCOMPARE(reads.outCount(), 0);
        // The next device's times are its own.
        QCOMPARE(turns(hub).hold(), PollTurns::unknown);
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "O"}));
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
        // A read with its request out goes: its request stays at the device
        // until the device answers it or passes over it.
        reads.polls[1].reset();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2"}));
        QCOMPARE(turns(hub).atDevice(), 3);
        // Its answer passes over the one before it and frees two places.
        answer(hub, "R1");
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R1", "R2", "R4"}));
        QCOMPARE(turns(hub).atDevice(), 2);
        QVERIFY(!reads[0].out() && reads[2].out() && reads[4].out());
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
