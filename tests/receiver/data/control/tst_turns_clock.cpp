#include "receiver/data/control/Poll.h"
#include "receiver/data/control/PollTurns.h"
#include "support/RecordingHub.h"
#include "support/VirtualTime.h"

#include <QCoreApplication>
#include <QTest>

using receiver::data::control::Poll;
using receiver::data::control::PollTurns;

// The turns' clock against the program's own hold-ups, on a clock the test
// sets: a hold-up is time passing while nothing fires, whatever else the
// machine is doing.
class TestTurnsClock : public QObject
{
    Q_OBJECT

private slots:
    // The device's time is taken when the bytes of its answer arrive, not
    // when a busy program gets to the answer; bytes read just after the
    // program was held up tell nothing, whether it gets to the answer before
    // or after it sees it was held up, at once or a while later, and also
    // while the loop is still catching up: they may have waited for it.
    void anAnswerIsTimedOnArrival_data()
    {
        QTest::addColumn<int>("busy");
        QTest::addColumn<bool>("bytesFirst");
        QTest::addColumn<bool>("loopTurnsFirst");
        QTest::addColumn<int>("catchingUp");
        QTest::addColumn<int>("later");
        // Held up once more, for less than the first time, and then free
        // for a tick or `rest` ms.
        QTest::addColumn<int>("again");
        QTest::addColumn<int>("rest");
        QTest::addColumn<qint64>("hold");
        // The answer came after 400 ms: twice that and more.
        QTest::newRow("program free") << 0 << false << false << 0 << 0 << 0 << 0 << qint64(1200);
        QTest::newRow("bytes, then the program held up") << 1000 << true << false << 0 << 0 << 0 << 0 << PollTurns::floor;
        QTest::newRow("held up, then the bytes") << 1000 << false << false << 0 << 0 << 0 << 0 << PollTurns::unknown;
        QTest::newRow("held up, the loop turns, then the bytes")
            << 1000 << false << true << 0 << 0 << 0 << 0 << PollTurns::unknown;
        QTest::newRow("held up, the loop catching up, then the bytes")
            << 1000 << false << true << int(4 * PollTurns::watch) << 0 << 0 << 0 << PollTurns::unknown;
        QTest::newRow("held up, then the bytes, the answer well after")
            << 1000 << false << false << 0 << int(4 * PollTurns::watch) << 0 << 0 << PollTurns::unknown;
        QTest::newRow("held up twice, the second time shorter, then the bytes")
            << 1000 << false << true << 0 << 0 << int(3 * PollTurns::watch) << 0 << PollTurns::unknown;
        // The short hold-up is over for longer than it lasted, the long one
        // not yet: the bytes may still have waited for the long one.
        QTest::newRow("held up twice, the bytes after the second and shorter one")
            << 1000 << false << true << 0 << 0 << int(5 * PollTurns::watch / 2) << int(7 * PollTurns::watch / 2)
            << PollTurns::unknown;
    }

    void anAnswerIsTimedOnArrival()
    {
        QFETCH(int, busy);
        QFETCH(bool, bytesFirst);
        QFETCH(bool, loopTurnsFirst);
        QFETCH(int, catchingUp);
        QFETCH(int, later);
        QFETCH(int, again);
        QFETCH(int, rest);
        QFETCH(qint64, hold);
        support::VirtualTime& time = *support::VirtualTime::current();
        support::RecordingHub hub;
        PollTurns& turns = PollTurns::of(hub, [&time] { return time.now(); });
        Poll read(hub, "R0", "R0");
        // The answer's bytes read from the port, as the protocol tells the turns.
        auto const arrive = [&] {
            hub.respondRaw("$R0$body\r\n");
            turns.received(1, false);
        };
        read.request();
        time.run(busy > 0 ? 3 * PollTurns::watch / 2 : 400);
        if (bytesFirst)
            arrive();
        time.holdUp(busy);
        if (loopTurnsFirst)
            time.run(0);
        if (again > 0) {
            time.holdUp(again);
            time.run(rest > 0 ? rest : PollTurns::watch);
        }
        // Busy for a while, each time for less than a hold-up.
        for (int caught = 0; caught < catchingUp; caught += int(PollTurns::watch)) {
            time.holdUp(PollTurns::watch);
            time.run(0);
        }
        if (!bytesFirst)
            arrive();
        if (later > 0)
            time.run(later);
        hub.respond("body", "R0");
        QCOMPARE(turns.hold(), hold);
    }
};

int main(int argc, char** argv)
{
    support::VirtualTime::install();
    QCoreApplication app(argc, argv);
    TestTurnsClock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_turns_clock.moc"
