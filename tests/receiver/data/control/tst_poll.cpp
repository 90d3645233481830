#include "receiver/data/control/Poll.h"
#include "receiver/data/control/PollTurns.h"
#include "support/LoopWatch.h"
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
            polls.push_back(std::make_unique<Poll>(hub, name, name));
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

// Bytes of whole answers read from the port, as the protocol tells the turns.
void arrive(support::RecordingHub& hub, QByteArray const& block)
{
    hub.respondRaw(block);
    turns(hub).received(block.count('\n'), false);
}

} // namespace

// The ledger of a hub: a read's line is the unit, one request of it out at
// a time for all its owners; three reads hold a place at a time, the
// one-shot reads first; an answer ends the first request it fits and passes
// over what went before; a read the device was silent on for the time-out
// holds no place and asks again, a one-shot read at once; a verdict is its
// own write's; a silent device gets one request at a time until it says a
// word; a sentence the device streams answers nothing; what the device never
// answers holds nothing.
class TestPoll : public QObject
{
    Q_OBJECT

private slots:
    void oneRequestOutPerRead()
    {
        support::RecordingHub hub;
        Reads reads(hub, 1);
        reads[0].request();
        QCOMPARE(hub.sent(), QByteArrayList{"R0"});
        QVERIFY(reads[0].out());
        // Another read's answer, or one with a longer tag, is not its.
        answer(hub, "R1");
        answer(hub, "R01");
        QVERIFY(reads[0].out());
        answer(hub, "R0");
        QVERIFY(!reads[0].out());
        // Asked again and again while out: once more, as soon as it ends.
        reads[0].request();
        reads[0].request();
        reads[0].request();
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R0"}));
        answer(hub, "R0");
        QCOMPARE(hub.sent(), (QByteArrayList{"R0", "R0", "R0"}));
        answer(hub, "R0");
        QVERIFY(!reads[0].out());
        // A stale answer with nothing out changes nothing: it does not end
        // the next request.
        answer(hub, "R0");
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

    // A read asked again after a write waits for a request sent after it:
    // the answer to one that went before the write, for another owner while
    // this one waited its turn, is no word on the write.
    void aReadAskedAfterAWriteWaitsForALaterRequest()
    {
        support::RecordingHub hub;
        QObject owner;
        QObject writer;
        Poll other(hub, "L", "L");
        Reads x(hub, 1, "X");
        turns(hub).read(owner, "L", "L");
        x.requestAll();
        // The device passed over the read: it asks again after a time-out.
        answer(hub, "X0");
        other.request();
        QCOMPARE(hub.sent(), (QByteArrayList{ "L", "X0", "L" }));
        turns(hub).write(writer, "$W$SET,X");
        turns(hub).read(owner, "L", "L");
        answer(hub, "L");
        QCOMPARE(turns(hub).answered(owner), PollTurns::Answered::Read);
        QVERIFY(turns(hub).superseded(owner));
        QVERIFY(turns(hub).awaited(owner));
        QCOMPARE(hub.sent(), (QByteArrayList{ "L", "X0", "L", "$W$SET,X", "L" }));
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

    // A read's line is the unit: its owners (periodic reads, one-shot reads)
    // share one request, and its answer serves every one of them. An owner
    // asking after a command sent beside the reads waits for a request sent
    // after it, which goes once the one out has ended; a periodic owner
    // asking again while out asks once more when it ends.
    void ownersShareTheirLine_data()
    {
        QTest::addColumn<QByteArrayList>("steps");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QByteArrayList>("served");
        QTest::addColumn<QByteArrayList>("superseded");
        // "p0", "p1": a periodic owner asks; "o": a one-shot owner asks;
        // "cmd": a command goes beside the reads; "A": the line's answer.
        // `served` and `superseded` tell of the last answer.
        QTest::newRow("two periodic owners")
            << QByteArrayList{"p0", "p1", "A"} << 1 << QByteArrayList{"p0", "p1"} << QByteArrayList{};
        QTest::newRow("a periodic and a one-shot owner")
            << QByteArrayList{"p0", "o", "A"} << 1 << QByteArrayList{"p0", "o"} << QByteArrayList{};
        QTest::newRow("asked again while out: once more after the answer")
            << QByteArrayList{"p0", "p1", "p0", "p0", "A"} << 2 << QByteArrayList{"p0", "p1"} << QByteArrayList{};
        QTest::newRow("an owner after a command waits for a newer request")
            << QByteArrayList{"p0", "cmd", "o", "A"} << 2 << QByteArrayList{"p0"} << QByteArrayList{"o"};
        QTest::newRow("the newer request's answer serves it")
            << QByteArrayList{"p0", "cmd", "o", "p1", "A", "A"} << 2 << QByteArrayList{"p1", "o"} << QByteArrayList{};
        QTest::newRow("a command before the request: shared")
            << QByteArrayList{"cmd", "p0", "o", "A"} << 1 << QByteArrayList{"p0", "o"} << QByteArrayList{};
    }

    void ownersShareTheirLine()
    {
        QFETCH(QByteArrayList, steps);
        QFETCH(int, requests);
        QFETCH(QByteArrayList, served);
        QFETCH(QByteArrayList, superseded);
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        QByteArray const line = "$GET,MSG,GGA";
        Poll p0(hub, "GPGGA", line);
        Poll p1(hub, "GPGGA", line);
        QObject o;
        QList<std::pair<QByteArray, QObject const*>> const owners{ { "p0", &p0 }, { "p1", &p1 }, { "o", &o } };
        QByteArrayList lastServed;
        QByteArrayList lastSuperseded;
        QObject watch;
        QObject::connect(&bus, &receiver::Signals::responsed, &watch, [&] {
            lastServed.clear();
            lastSuperseded.clear();
            for (auto const& [name, owner] : owners) {
                if (turns(hub).answered(*owner) == PollTurns::Answered::Read && !turns(hub).superseded(*owner))
                    lastServed.append(name);
                if (turns(hub).superseded(*owner))
                    lastSuperseded.append(name);
            }
        });
        for (QByteArray const& step : steps) {
            if (step == "p0")
                p0.request();
            else if (step == "p1")
                p1.request();
            else if (step == "o")
                turns(hub).read(o, "GPGGA", line);
            else if (step == "cmd")
                emit bus.send("$X$SET,X,1\r\n");
            else
                hub.respond("GPGGA,1,2", "GPGGA");
        }
        QCOMPARE(hub.sent().count(line), requests);
        QCOMPARE(lastServed, served);
        QCOMPARE(lastSuperseded, superseded);
        QVERIFY(turns(hub).taken() <= 1);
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

    // A request ends with the device's word: its own answer, however late,
    // or the answer to a command sent after it. A request the device was
    // silent on for the hold is given up: its read asks again, once, and
    // the copies are answered in the order they went, so a late answer to
    // the first ends the first only.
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
        for (QByteArray const& name : answers)
            answer(hub, name);
        QCOMPARE(!late[0].out(), ended);
        late.requestAll();
        QCOMPARE(hub.sent().count("L0"), ended ? 2 : 1);
    }

    // The device drops a command, loses a byte of an answer, or is slow: the
    // read is asked again once the device was silent on it for the time-out,
    // and no sooner. The answer that comes ends the read given up. Once the
    // time-out is learned it ends the read asked again as well: that one was
    // a loss, and the read asks on at once. Before, the read asked again
    // waits for its own answer: the device may only be slower than the
    // time-out guessed, and its next answer is not a later request's.
    void aRequestTheDeviceWasSilentOnIsAskedAgain_data()
    {
        QTest::addColumn<bool>("learned");
        QTest::addColumn<QByteArrayList>("steps");
        QTest::addColumn<int>("copies");
        // A request of the read still holds its place.
        QTest::addColumn<bool>("held");
        // "hold": the device is silent for a time-out; "silent": for the
        // doubled one; "quiet": for the longest; "ask": the read asks; a name: the device answers it;
        // "O": a write's verdict.
        for (bool const learned : { false, true }) {
            char const* const time = learned ? "learned" : "unknown";
            QTest::addRow("%s: asked again within the hold: nothing", time) << learned << QByteArrayList{"ask"} << 1 << true;
            QTest::addRow("%s: lost: asked again after the hold", time)
                << learned << QByteArrayList{"hold", "ask"} << 2 << true;
            QTest::addRow("%s: lost twice: asked on at each hold", time)
                << learned << QByteArrayList{"hold", "ask", "ask", "hold"} << 3 << true;
            QTest::addRow("%s: passed over by a later command", time)
                << learned << QByteArrayList{"hold", "ask", "O"} << 2 << false;
        }
        // Nothing learned yet, the answer may be the first's, late: the
        // second is served with it and keeps its line (no place) for its
        // own; asked again meanwhile, nothing more goes.
        QTest::newRow("unknown: the second stays for its own")
            << false << QByteArrayList{"hold", "ask", "R0", "ask"} << 2 << false;
        // The first answer may have been late: nothing learned yet, the line
        // waits for the second's own, which serves the read asked meanwhile.
        QTest::newRow("unknown: a late answer and the second's own")
            << false << QByteArrayList{"hold", "ask", "R0", "ask", "R0"} << 2 << false;
        QTest::newRow("unknown: asked on after a silence, answered late")
            << false << QByteArrayList{"hold", "ask", "R0", "silent", "ask", "quiet", "R0"} << 3 << false;
        QTest::newRow("unknown: asked on after a silence")
            << false << QByteArrayList{"hold", "ask", "R0", "silent", "ask", "R0"} << 3 << false;
        QTest::newRow("learned: the answer ends both") << true << QByteArrayList{"hold", "ask", "R0"} << 2 << false;
        QTest::newRow("learned: asked on at once")
            << true << QByteArrayList{"hold", "ask", "R0", "ask"} << 3 << true;
        QTest::newRow("learned: a late second answer ends nothing asked since")
            << true << QByteArrayList{"hold", "ask", "R0", "R0"} << 2 << false;
    }

    void aRequestTheDeviceWasSilentOnIsAskedAgain()
    {
        QFETCH(bool, learned);
        QFETCH(QByteArrayList, steps);
        QFETCH(int, copies);
        QFETCH(bool, held);
        support::RecordingHub hub;
        Reads reads(hub, 1);
        QObject other;
        if (learned) {
            Reads quick(hub, 1, "Q");
            for (int i = 0; i < 8; ++i)
                quick.answerEach();
        }
        qint64 const hold = turns(hub).hold();
        QVERIFY(learned ? hold < PollTurns::unknown : hold == PollTurns::unknown);
        qsizetype const before = hub.sent().size();
        reads[0].request();
        for (QByteArray const& step : steps) {
            if (step == "hold") {
                QElapsedTimer clock;
                clock.start();
                qsizetype const sent = hub.sent().size();
                QVERIFY(QTest::qWaitFor([&] { return !reads[0].out() || hub.sent().size() > sent; }, 5000));
                QVERIFY2(clock.elapsed() >= hold - 50, QByteArray::number(clock.elapsed()));
            } else if (step == "silent") {
                QTest::qWait(int(2 * hold + 300));
            } else if (step == "quiet") {
                QTest::qWait(int(PollTurns::quietest + 300));
            } else if (step == "ask") {
                reads[0].request();
            } else if (step == "O") {
                turns(hub).write(other, "$O$SET,O");
                hub.respond("ANS,CMD,OK", "O");
            } else {
                answer(hub, step);
            }
        }
        QCOMPARE(hub.sent().mid(before).count("R0"), copies);
        QCOMPARE(turns(hub).taken(), held ? 1 : 0);
    }

    // The device may stay silent on the request it works on for its time-out:
    // its smoothed answer time and four times the variation (at least twice
    // the smoothed time and the floor; a second before it answered anything). Then it is taken to be
    // silent on every request out: none holds a place, and the next read
    // waiting goes. Three requests it drops cost the others one time-out,
    // not one each; the answer to the one sent next shows it passed over
    // them, and the reads dropped ask again behind the reads that waited.
    void aDroppedRequestCostsOneAnswerTime_data()
    {
        QTest::addColumn<QList<int>>("took");
        QTest::addColumn<int>("hold");
        QTest::newRow("nothing answered yet") << QList<int>{} << 1000;
        QTest::newRow("device taking 50 ms: the floor") << QList<int>{50} << 500;
        QTest::newRow("device taking 200 ms") << QList<int>{200} << 600;
        QTest::newRow("device taking 400 ms") << QList<int>{400} << 1200;
        // The slow one is answered after its time-out: sent once, it is
        // timed all the same, and the time-out follows the device up.
        QTest::newRow("one slow answer among quick ones") << QList<int>{100, 1500, 100, 100} << 1000;
    }

    void aDroppedRequestCostsOneAnswerTime()
    {
        QFETCH(QList<int>, took);
        QFETCH(int, hold);
        support::RecordingHub hub;
        Reads answered(hub, 1, "A");
        Reads silent(hub, 3, "S");
        Reads waiting(hub, 2, "W");
        // The device's times, each at least what the row says, each answer
        // in a spell of its own; the loop may make them longer, the bounds
        // below follow what was measured.
        qint64 smoothed = -1;
        qint64 variation = 0;
        for (int const ms : std::as_const(took)) {
            QTest::qWait(int(PollTurns::floor));
            QElapsedTimer device;
            device.start();
            answered.requestAll();
            QTest::qWait(ms);
            answer(hub, "A0");
            qint64 const time = device.elapsed();
            variation = smoothed < 0 ? time / 2 : (3 * variation + std::abs(smoothed - time)) / 4;
            smoothed = smoothed < 0 ? time : (7 * smoothed + time) / 8;
        }
        qint64 const expected = smoothed < 0 ? PollTurns::unknown
                                             : std::max(PollTurns::floor, smoothed + std::max(4 * variation, smoothed));
        qint64 const held = turns(hub).hold();
        QVERIFY2(held >= hold && held <= expected + 8, QByteArray::number(held) + " " + QByteArray::number(expected));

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
        // While the device is silent one request goes at a time; the three
        // dropped ask again behind the read still waiting.
        silent.requestAll();
        QCOMPARE(hub.sent().size(), before + 4);
        QCOMPARE(silent.outCount(), 0);
        QVERIFY(silent[0].queued());
        // The answer to W0 shows the device passed over all three; the
        // window opens by one an answer: two go, then two more.
        answer(hub, "W0");
        QCOMPARE(hub.sent().mid(before + 4), (QByteArrayList{"W1", "S0"}));
        QCOMPARE(turns(hub).taken(), 2);
        QCOMPARE(turns(hub).atDevice(), 2);
        QCOMPARE(silent.outCount(), 1);
        answer(hub, "W1");
        QCOMPARE(hub.sent().mid(before + 6), (QByteArrayList{"S1", "S2"}));
        QCOMPARE(turns(hub).taken(), 3);
        QCOMPARE(silent.outCount(), 3);
    }

    // Answers that a link hands over together (a radio link, a bridge that
    // buffers), in one read or in reads a few ms apart, waited there, not at
    // the device: the first of them tells the device's time, the others
    // nothing, so the usual time does not fall. A quick device's answers in
    // one spell tell no more than the floor.
    void answersHandedOverTogetherAreTimedOnce_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<bool>("oneRead");
        QTest::newRow("in one read") << 0 << true;
        QTest::newRow("a read each, at once") << 0 << false;
        QTest::newRow("3 ms apart") << 3 << false;
        QTest::newRow("10 ms apart") << 10 << false;
        QTest::newRow("20 ms apart") << 20 << false;
        QTest::newRow("100 ms apart") << 100 << false;
    }

    void answersHandedOverTogetherAreTimedOnce()
    {
        QFETCH(int, spacing);
        QFETCH(bool, oneRead);
        support::RecordingHub hub;
        Reads reads(hub, 3);
        int const link = 700;
        for (int round = 0; round < 3; ++round) {
            reads.requestAll();
            QTest::qWait(link);
            if (oneRead)
                arrive(hub, "$R0$body\r\n$R1$body\r\n$R2$body\r\n");
            for (int i = 0; i < 3; ++i) {
                if (i > 0 && !oneRead)
                    QTest::qWait(spacing);
                if (!oneRead)
                    arrive(hub, "$R" + QByteArray::number(i) + "$body\r\n");
                answer(hub, "R" + QByteArray::number(i));
            }
        }
        qint64 const hold = turns(hub).hold();
        // The first answer of each spell waited for the link.
        QVERIFY2(hold >= 2 * link, QByteArray::number(hold));
    }

    // What the templates that read and write ask of the turns while an
    // answer is delivered: whether it served a read of theirs (a later answer
    // of the same kind is data, the turns' business no more), and whether the
    // answer may be the device's word on what was asked before a mark.
    void whatAnAnswerIs_data()
    {
        QTest::addColumn<QByteArrayList>("steps");
        QTest::addColumn<QList<bool>>("ended");
        QTest::addColumn<QList<bool>>("before");
        // "T": a one-shot read of T; "hold": the device silent for a
        // time-out; "full": three other reads take the places; "mark": the
        // mark is taken; "A", "B": the answers.
        QTest::newRow("one read") << QByteArrayList{"T", "A"} << QList<bool>{true} << QList<bool>{};
        QTest::newRow("read twice while out: one request")
            << QByteArrayList{"T", "T", "A", "A"} << QList<bool>{true, false} << QList<bool>{};
        QTest::newRow("read again while the first waits for a place: one read")
            << QByteArrayList{"full", "T", "T", "B", "B", "B", "A", "A"} << QList<bool>{true, false}
            << QList<bool>{};
        QTest::newRow("given up, asked again by the turns, read again")
            << QByteArrayList{"T", "hold", "T", "A", "A"} << QList<bool>{true, false} << QList<bool>{};
        QTest::newRow("read twice, given up twice, answered late")
            << QByteArrayList{"T", "T", "hold", "hold", "A", "A"} << QList<bool>{true, false} << QList<bool>{};
        QTest::newRow("given up, its copy answered, asked on")
            << QByteArrayList{"T", "hold", "T", "A", "T", "A", "A"} << QList<bool>{true, true, false}
            << QList<bool>{};
        QTest::newRow("before and after the mark")
            << QByteArrayList{"full", "mark", "T", "B", "B", "B", "A"} << QList<bool>{true}
            << QList<bool>{true, true, true, false};
    }

    void whatAnAnswerIs()
    {
        QFETCH(QByteArrayList, steps);
        QFETCH(QList<bool>, ended);
        QFETCH(QList<bool>, before);
        support::RecordingHub hub;
        Reads others(hub, 3, "B");
        QObject owner;
        quint64 mark = 0;
        int answeredOthers = 0;
        QList<bool> seen;
        QList<bool> heardBefore;
        receiver::Signals& bus = hub;
        QObject::connect(&bus, &receiver::Signals::responsed, &owner, [&](QByteArray const&, QByteArray const& prefix) {
            if (prefix == "T")
                seen.append(turns(hub).answered(owner) == PollTurns::Answered::Read);
            if (mark > 0)
                heardBefore.append(turns(hub).lastHeard() > 0 && turns(hub).lastHeard() <= mark);
        });
        for (QByteArray const& step : steps) {
            if (step == "T") {
                turns(hub).read(owner, "T", "T");
            } else if (step == "full") {
                others.requestAll();
            } else if (step == "mark") {
                mark = turns(hub).asked();
            } else if (step == "hold") {
                quint64 const asked = turns(hub).asked();
                QVERIFY(QTest::qWaitFor([&] { return turns(hub).asked() > asked; }, 5000));
            } else {
                answer(hub, step == "A" ? QByteArray("T") : "B" + QByteArray::number(answeredOthers++));
            }
        }
        QCOMPARE(seen, ended);
        QCOMPARE(heardBefore, before);
        QVERIFY(!turns(hub).awaited(owner));
    }

    // A sentence may be streamed: a kind the device keeps sending unasked
    // (heard beyond what was asked, twice within the longest time-out) is
    // not asked while it keeps coming, serves the reads of it and passes
    // over no request. A sentence sent unasked once only serves its read as
    // well, and passes over no read owed before its own, which stays for its
    // word; a tagged answer passes over what was asked before it.
    void aStreamedSentenceAnswersNothing_data()
    {
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("passedOver");
        QTest::newRow("a sentence never seen unasked") << false << QByteArray("GPGGA,1,2") << false;
        QTest::newRow("a sentence streamed") << true << QByteArray("GPGGA,1,2") << false;
        QTest::newRow("a tagged answer of the same id") << false << QByteArray("ANS,GET,GGA,1\r\n0") << true;
    }

    void aStreamedSentenceAnswersNothing()
    {
        QFETCH(bool, streamed);
        QFETCH(QByteArray, body);
        QFETCH(bool, passedOver);
        support::RecordingHub hub;
        turns(hub);
        Reads first(hub, 1, "A");
        Poll position(hub, "GPGGA", "$GET,MSG,GGA");
        // Asked once and answered; one more unasked is a stray, two are a
        // stream.
        position.request();
        hub.respond("GPGGA,0,0", "GPGGA");
        hub.respond("GPGGA,0,0", "GPGGA");
        if (streamed)
            hub.respond("GPGGA,0,0", "GPGGA");
        first.requestAll();
        position.request();
        if (streamed) {
            // Not asked: the stream serves it, and passes over nothing.
            QCOMPARE(hub.sent().count("$GET,MSG,GGA"), 1);
            QVERIFY(position.queued());
            hub.respond(body, "GPGGA");
            QVERIFY(!position.queued() && !position.out());
            QVERIFY(first[0].out());
            QCOMPARE(turns(hub).atDevice(), 1);
            return;
        }
        hub.respond(body, "GPGGA");
        QVERIFY(!position.out());
        QCOMPARE(!first[0].out(), passedOver);
        QCOMPARE(turns(hub).atDevice(), passedOver ? 0 : 2);
        if (passedOver)
            return;
        // The device answers in order: the first command, then the position's
        // request, which was still at the device.
        answer(hub, "A0");
        QVERIFY(!first[0].out());
        QCOMPARE(turns(hub).atDevice(), 1);
        hub.respond(body, "GPGGA");
        QCOMPARE(turns(hub).atDevice(), 0);
    }

    // A device silent on everything gets one request at a time, each after
    // the time-out before it doubled, never more than three seconds apart,
    // a one-shot read first; its first word ends the silence and the reads
    // waiting go.
    void aSilentDeviceGetsOneRequestAtATime()
    {
        support::RecordingHub hub;
        Reads reads(hub, 8);
        Reads quick(hub, 1, "Q");
        // The device's usual answer time is short: the time-out is the floor.
        quick[0].request();
        QTest::qWait(20);
        answer(hub, "Q0");
        QCOMPARE(turns(hub).hold(), PollTurns::floor);
        QList<qint64> at;
        receiver::Signals& bus = hub;
        QElapsedTimer clock;
        QObject watch;
        QObject::connect(&bus, &receiver::Signals::send, &watch, [&] { at.append(clock.elapsed()); });
        clock.start();
        while (clock.elapsed() < 9000) {
            reads.requestAll();
            QTest::qWait(20);
        }
        // Three at once, then after 0.5, 1, 2, 3, 3 s.
        QVERIFY2(at.size() == 7 || at.size() == 8, QByteArray::number(at.size()));
        QList<qint64> const gaps{ 500, 1000, 2000, 3000, 3000 };
        for (int i = 3; i < at.size(); ++i) {
            qint64 const gap = at.at(i) - at.at(i - 1);
            QVERIFY2(gap >= gaps.at(i - 3) - 30 && gap <= gaps.at(i - 3) + 300,
                     QByteArray::number(i) + ": " + QByteArray::number(gap));
        }
        // A one-shot read goes next, ahead of the reads waiting.
        QObject section;
        turns(hub).read(section, "O", "O");
        QTRY_COMPARE_WITH_TIMEOUT(hub.sent().last(), QByteArray("O"), int(PollTurns::quietest + 500));
        // The device answers it: it passed over all the others, and the
        // reads waiting go, two now (the window opens by one an answer).
        qsizetype const sent = hub.sent().size();
        answer(hub, "O");
        QCOMPARE(hub.sent().size(), sent + 2);
        QCOMPARE(turns(hub).taken(), 2);
        QCOMPARE(turns(hub).hold(), PollTurns::floor);
    }

    // A page left while the device is silent on its reads: its requests stay
    // in the ledger until the device answers or passes over them, but no
    // read waits for them any more, and the next page's reads go.
    void aPageLeftMakesRoomForTheNext()
    {
        support::RecordingHub hub;
        Reads page(hub, 6);
        Reads next(hub, 2, "N");
        page.answerEach();
        page.requestAll();
        next.requestAll();
        QVERIFY(next[0].queued() && next[1].queued());
        for (auto const& poll : page.polls)
            poll->stop();
        QTRY_VERIFY_WITH_TIMEOUT(next[0].out(), int(2 * PollTurns::unknown));
        QCOMPARE(hub.sent().last(), QByteArray("N0"));
        // The device answers it: it passed over all the others.
        answer(hub, "N0");
        QVERIFY(next[1].out());
        answer(hub, "N1");
        QCOMPARE(turns(hub).atDevice(), 0);
        QCOMPARE(page.outCount(), 0);
    }

    // Several owners of one read (the scatter plot, the distance tool and
    // the NTRIP client each ask for the position): one request goes for all
    // of them and its answer ends every owner's part; after the answers to
    // all three were lost (the time-out learned) one request goes again.
    void ownersOfOneReadShareItsAnswer_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("nothing lost") << false;
        QTest::newRow("answers lost") << true;
    }

    void ownersOfOneReadShareItsAnswer()
    {
        QFETCH(bool, lost);
        support::RecordingHub hub;
        QByteArray const line = "$GET,MSG,GGA";
        std::vector<std::unique_ptr<Poll>> owners;
        for (int i = 0; i < 3; ++i)
            owners.push_back(std::make_unique<Poll>(hub, "GPGGA", line));
        auto const askAll = [&] {
            for (auto const& owner : owners)
                owner->request();
        };
        auto const anyOut = [&] {
            return std::any_of(owners.cbegin(), owners.cend(), [](auto const& owner) { return owner->out(); });
        };
        Reads quick(hub, 1, "Q");
        for (int i = 0; i < 8; ++i)
            quick.answerEach();
        if (lost) {
            askAll();
            QVERIFY(QTest::qWaitFor([&] { return !anyOut(); }, 5000));
        }
        for (int round = 0; round < 5; ++round) {
            qsizetype const sent = hub.sent().count(line);
            askAll();
            QCOMPARE(hub.sent().count(line), sent + 1);
            QVERIFY(std::all_of(owners.cbegin(), owners.cend(), [](auto const& owner) { return owner->out(); }));
            hub.respond("GPGGA,1,2", "GPGGA");
            QVERIFY(!anyOut());
            // After a loss the answer comes as the new request's own would:
            // it ends the lost one too.
            QCOMPARE(turns(hub).taken(), 0);
            QCOMPARE(turns(hub).atDevice(), 0);
        }
    }

    // A one-shot read (a section opening, the list of files) is asked until
    // the device says its word on it: again at once after a time-out, and
    // a time-out after the device passed over it; not after an answer or a
    // refusal, nor once its owner is gone.
    void aOneShotReadIsAskedUntilAnswered_data()
    {
        QTest::addColumn<QByteArray>("what");
        QTest::addColumn<int>("copies");
        QTest::newRow("answered") << QByteArray("answered") << 1;
        QTest::newRow("refused") << QByteArray("refused") << 1;
        QTest::newRow("lost: asked again after the time-out") << QByteArray("lost") << 2;
        QTest::newRow("passed over: asked again") << QByteArray("passed over") << 2;
        QTest::newRow("its owner gone") << QByteArray("gone") << 1;
    }

    void aOneShotReadIsAskedUntilAnswered()
    {
        QFETCH(QByteArray, what);
        QFETCH(int, copies);
        support::RecordingHub hub;
        Reads other(hub, 1, "B");
        auto owner = std::make_unique<QObject>();
        int went = 0;
        turns(hub).read(*owner, "FList", "$FList$GET,INTMEM,LIST", [&went] { ++went; });
        if (what == "answered")
            hub.respond("a,1,2026-12-15 00:00:00", "FList");
        else if (what == "refused")
            hub.respond("ANS,CMD,FAILED", "FList");
        else if (what == "gone")
            owner.reset();
        qint64 wait = PollTurns::unknown + PollTurns::floor;
        if (what == "passed over") {
            other.requestAll();
            answer(hub, "B0");
            // Asked again a time-out after, the one the answer taught.
            wait = turns(hub).hold() + PollTurns::floor / 2;
        }
        // In the test's own time: a loaded machine holds the time-out up as
        // much as the wait. A copy asked again ends the wait for it.
        support::LoopWatch::runUntilOwnTime(
            [&] { return copies > 1 && hub.sent().count("$FList$GET,INTMEM,LIST") >= copies; }, int(wait));
        QCOMPARE(hub.sent().count("$FList$GET,INTMEM,LIST"), copies);
        QCOMPARE(went, copies);
        if (copies > 1) {
            // Its answer ends every copy; nothing more goes.
            hub.respond("a,1,2026-12-15 00:00:00", "FList");
            QTest::qWait(int(2 * PollTurns::unknown));
            QCOMPARE(hub.sent().count("$FList$GET,INTMEM,LIST"), copies);
            QCOMPARE(turns(hub).waiting(), 0);
        }
    }

    // Each verdict is its own write's, in the order the writes went, also
    // when the device was silent on the first for a time-out and more: a
    // write keeps its place until its verdict comes or the device answers
    // something sent after it.
    void aVerdictIsItsOwnWrites_data()
    {
        QTest::addColumn<int>("busy");
        QTest::addColumn<bool>("passedOver");
        QTest::newRow("at once") << 0 << false;
        QTest::newRow("busy 1.5 s") << 1500 << false;
        QTest::newRow("busy 1.5 s, the first passed over") << 1500 << true;
    }

    void aVerdictIsItsOwnWrites()
    {
        QFETCH(int, busy);
        QFETCH(bool, passedOver);
        support::RecordingHub hub;
        Reads reads(hub, 1);
        QObject owner;
        QList<quint64> heard;
        receiver::Signals& bus = hub;
        QObject::connect(&bus, &receiver::Signals::responsed, &owner, [&](QByteArray const&, QByteArray const& prefix) {
            if (prefix == "AntP" && turns(hub).answered(owner) == PollTurns::Answered::Write)
                heard.append(turns(hub).lastHeard());
        });
        turns(hub).write(owner, "$AntP$SET,ANT,PAR,1");
        quint64 const first = turns(hub).asked();
        if (passedOver) {
            reads[0].request();
            QTest::qWait(busy);
            answer(hub, "R0");
            QVERIFY(!turns(hub).writing(owner));
        }
        QTest::qWait(busy);
        turns(hub).write(owner, "$AntP$SET,ANT,PAR,2");
        quint64 const second = turns(hub).asked();
        if (!passedOver)
            hub.respond("ANS,CMD,OK", "AntP");
        QVERIFY(turns(hub).writing(owner));
        hub.respond("ANS,CMD,FAILED", "AntP");
        QVERIFY(!turns(hub).writing(owner));
        QCOMPARE(heard, passedOver ? QList<quint64>{second} : (QList<quint64>{first, second}));
        // A verdict with no write out is nobody's.
        hub.respond("ANS,CMD,OK", "AntP");
        QCOMPARE(heard.size(), passedOver ? 1 : 2);
    }

    // The answer a read asked again still waits for comes before the verdict
    // of a write sent after it: it is the read's, and the write waits for
    // its own.
    void aValueOwedToAReadIsNoVerdict()
    {
        support::RecordingHub hub;
        QObject reader;
        QObject writer;
        turns(hub).read(reader, "EMP", "$EMP$GET,EMP");
        // Given up and asked again; the first answer is the first read's,
        // and the second's too, which keeps its line for its own.
        QVERIFY(QTest::qWaitFor([&] { return hub.sent().count("$EMP$GET,EMP") == 2; }, 5000));
        hub.respond("10", "EMP");
        QCOMPARE(turns(hub).taken(), 0);
        QCOMPARE(turns(hub).atDevice(), 1);
        turns(hub).write(writer, "$EMP$SET,EMP,20");
        hub.respond("10", "EMP");
        QVERIFY(turns(hub).writing(writer));
        hub.respond("ANS,CMD,OK", "EMP");
        QVERIFY(!turns(hub).writing(writer));
    }

    // A read asked after a write, while a request of its line sent before
    // the write is out, is not served by that one's answer (it is older than
    // the write): it goes once that has ended. The device's word on what
    // went before it keeps its time-out from running out.
    void aReadAfterAWriteWaitsForANewerRequest()
    {
        support::RecordingHub hub;
        QObject reader;
        QObject writer;
        QByteArray const line = "$EMP$GET,EMP";
        QList<PollTurns::Answered> heard;
        QList<bool> newer;
        receiver::Signals& bus = hub;
        // The turns hear each answer first.
        turns(hub);
        QObject::connect(&bus, &receiver::Signals::responsed, &reader, [&] {
            heard.append(turns(hub).answered(reader));
            newer.append(turns(hub).superseded(reader));
        });
        turns(hub).read(reader, "EMP", line);
        turns(hub).write(writer, "$EMP$SET,EMP,20");
        turns(hub).read(reader, "EMP", line);
        QCOMPARE(hub.sent().count(line), 1);
        qint64 const step = PollTurns::unknown * 3 / 4;
        QTest::qWait(int(step));
        hub.respond("10", "EMP");
        QCOMPARE(hub.sent().count(line), 2);
        QTest::qWait(int(step));
        hub.respond("ANS,CMD,OK", "EMP");
        QTest::qWait(int(step));
        QCOMPARE(hub.sent().count(line), 2);
        hub.respond("20", "EMP");
        QCOMPARE(heard, (QList<PollTurns::Answered>{ PollTurns::Answered::Read, PollTurns::Answered::Other,
                                                     PollTurns::Answered::Read }));
        QCOMPARE(newer, (QList<bool>{ true, false, false }));
        QVERIFY(!turns(hub).awaited(reader));
    }

    // A read whose answer was lost, given up with a command typed beside it
    // that the device never answers: it is asked again after the command,
    // and is served by its own answer, or asks once more should the answer
    // be taken for the first one's, late; it never ends unserved.
    void aReadAskedAgainBesideACommandIsServed_data()
    {
        QTest::addColumn<bool>("learned");
        QTest::newRow("unknown") << false;
        QTest::newRow("learned") << true;
    }

    void aReadAskedAgainBesideACommandIsServed()
    {
        QFETCH(bool, learned);
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        QObject reader;
        QByteArray const line = "$EMP$GET,EMP";
        if (learned) {
            Reads quick(hub, 1, "Q");
            for (int i = 0; i < 8; ++i)
                quick.answerEach();
        }
        QList<PollTurns::Answered> heard;
        QList<bool> newer;
        // The turns hear each answer first.
        turns(hub);
        QObject::connect(&bus, &receiver::Signals::responsed, &reader, [&] {
            heard.append(turns(hub).answered(reader));
            newer.append(turns(hub).superseded(reader));
        });
        turns(hub).read(reader, "EMP", line);
        emit bus.send("$NOPE$GET,NOPE\r\n");
        QVERIFY(QTest::qWaitFor([&] { return hub.sent().count(line) == 2; }, 5000));
        hub.respond("10", "EMP");
        if (turns(hub).awaited(reader)) {
            QVERIFY(QTest::qWaitFor([&] { return hub.sent().count(line) == 3; }, 5000));
            hub.respond("10", "EMP");
        }
        QCOMPARE(heard.last(), PollTurns::Answered::Read);
        QCOMPARE(newer.last(), false);
        QVERIFY(!turns(hub).awaited(reader));
    }

    // Lines the user sends beside the reads are commands at the device in
    // their order: a typed "$GET,MSG,GGA" is answered by the position in its
    // turn, so that the read's own answer is still an answer and no stream;
    // a typed line the device never answers ends with the answer to what
    // went after it; none holds a place. A position is an answer in order
    // until the device sends one unasked.
    void aTypedCommandIsAnsweredInItsTurn()
    {
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        Poll position(hub, "GPGGA", "$GET,MSG,GGA");
        Reads other(hub, 1, "B");
        emit bus.send("$GET,MSG,GGA\r\n");
        position.request();
        other.requestAll();
        QCOMPARE(turns(hub).taken(), 2);
        hub.respond("GPGGA,1,2", "GPGGA");
        QVERIFY(position.out());
        hub.respond("GPGGA,1,2", "GPGGA");
        QVERIFY(!position.out());
        QVERIFY(other[0].out());
        // Heard while the read asked before it is still owed, the position
        // answers its own read: the device passed over the one before.
        position.request();
        hub.respond("GPGGA,1,2", "GPGGA");
        QVERIFY(!position.out());
        QVERIFY(!other[0].out());
        QCOMPARE(turns(hub).atDevice(), 0);
        // Once it sent one unasked, a position heard so may be one it sends
        // unasked: it serves the position and passes over nothing; the
        // read's answer, then the position's own, end what is at the device.
        hub.respond("GPGGA,1,2", "GPGGA");
        other.requestAll();
        position.request();
        hub.respond("GPGGA,1,2", "GPGGA");
        QVERIFY(!position.out());
        QVERIFY(other[0].out());
        QCOMPARE(turns(hub).atDevice(), 2);
        answer(hub, "B0");
        QVERIFY(!other[0].out());
        hub.respond("GPGGA,1,2", "GPGGA");
        QCOMPARE(turns(hub).atDevice(), 0);
        emit bus.send("$NOPE$GET,NOPE\r\n");
        QCOMPARE(turns(hub).atDevice(), 1);
        QCOMPARE(turns(hub).taken(), 0);
        // Its word may come late, in its order; the answer to a read sent
        // after it shows it never will.
        QTest::qWait(int(2 * PollTurns::unknown));
        other.requestAll();
        QCOMPARE(turns(hub).atDevice(), 2);
        answer(hub, "B0");
        QCOMPARE(turns(hub).atDevice(), 0);
    }

    // Data the device takes without a word (corrections) is no request
    // however much of it goes, and the reads beside it keep their answers;
    // the ledger stays bounded whatever is sent beside the reads.
    void whatTheDeviceNeverAnswersHoldsNothing()
    {
        support::RecordingHub hub;
        receiver::Signals& bus = hub;
        Poll position(hub, "GPGGA", "$GET,MSG,GGA");
        for (int frame = 0; frame < 20000; ++frame) {
            turns(hub).pass("$SCOR," + QByteArray::number(frame) + "\r\n");
            if (frame % 200 == 0) {
                position.request();
                QCOMPARE(turns(hub).atDevice(), 1);
                hub.respond("GPGGA,1,2", "GPGGA");
            }
        }
        QCOMPARE(turns(hub).atDevice(), 0);
        QCOMPARE(hub.sent().count("$GET,MSG,GGA"), 100);
        for (int line = 0; line < 20000; ++line)
            emit bus.send("$X" + QByteArray::number(line) + "$GET,X\r\n");
        QCOMPARE(turns(hub).atDevice(), PollTurns::kept);
        position.request();
        hub.respond("GPGGA,1,2", "GPGGA");
        QVERIFY(!position.out());
        QCOMPARE(turns(hub).atDevice(), 0);
    }

    // After a time-out one read holds a place, and the time-out stays
    // doubled, until an answer to a request sent once times the device;
    // then the window opens by one an answer. A word on something it passed
    // over opens nothing, nor does a sentence it streams.
    void anyWordEndsTheSilence_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("prefix");
        // Reads holding a place after it: the other two waiting go.
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("doubled");
        QTest::newRow("the answer to the read sent in the silence")
            << QByteArray("body") << QByteArray("W0") << 2 << false;
        QTest::newRow("a word on something passed over") << QByteArray("ANS,CMD,OK") << QByteArray("Z") << 1 << true;
        QTest::newRow("a streamed sentence") << QByteArray("GPGSV,1,2") << QByteArray("GPGSV") << 1 << true;
    }

    void anyWordEndsTheSilence()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, prefix);
        QFETCH(int, taken);
        QFETCH(bool, doubled);
        support::RecordingHub hub;
        Reads quick(hub, 1, "Q");
        quick.answerEach();
        qint64 const learned = turns(hub).hold();
        Reads silent(hub, 3, "S");
        Reads waiting(hub, 3, "W");
        silent.requestAll();
        waiting.requestAll();
        QTRY_COMPARE_WITH_TIMEOUT(hub.sent().last(), QByteArray("W0"), int(2 * learned));
        QCOMPARE(turns(hub).taken(), 1);
        QCOMPARE(turns(hub).hold(), 2 * learned);
        hub.respond(body, prefix);
        QCOMPARE(turns(hub).taken(), taken);
        QCOMPARE(turns(hub).hold(), doubled ? 2 * learned : learned);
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
