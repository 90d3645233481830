#include "../ReceiverLine.h"

#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/model/Meas.h"
#include "razero/model/Params.h"
#include "razero/model/Ports.h"
#include "razero/model/Satellites.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "support/SlowReceiver.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include <initializer_list>
#include <memory>

namespace {

using Line = test::ReceiverLine;

// The receiver's models over a line to a slow receiver.
struct Connected
{
    explicit Connected(int minMs, int maxMs)
        : device(minMs, maxMs)
        , line(hub, device.port())
    {
    }

    // Opens the line and tells the models the receiver is there.
    bool open()
    {
        if (!line.open())
            return false;
        emit hub.connected();
        return true;
    }

    support::SlowReceiver device;
    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    receiver::Signals hub;
    Line line;
    razero::Model model{ std::make_unique<razero::Data>(hub, settings.connection()), settings };
};

void run(QObject* area, char const* signal)
{
    QVERIFY(QMetaObject::invokeMethod(area, signal));
}

} // namespace

// The receiver parameters page and then the satellites page against a
// receiver that answers one command at a time, 300 to 900 ms each: its
// periodic reads wait for their answers and take turns, so no more commands
// wait at the device than the turns and none waits 3 s, and an elevation
// mask typed on the satellites page is answered and shown.
class TstSlowReceiver : public QObject
{
    Q_OBJECT

private slots:
    void pagesKeepPaceWithTheReceiver()
    {
        Connected c(300, 900);
        QVERIFY(c.open());
        support::SlowReceiver& device = c.device;
        receiver::Signals& hub = c.hub;
        razero::Model& model = c.model;

        // What the parameters page polls with its status sections open.
        razero::model::Params& params = *model.params();
        std::initializer_list<QObject*> const page{ model.meas()->current(), model.meas()->sensors(),
                                                    model.ports(), params.battery(), params.tcp(),
                                                    params.bluetooth(), params.wifi(), params.ethernet() };
        for (QObject* area : page)
            run(area, "update");

        QElapsedTimer clock;
        clock.start();
        // The page runs its time; no command waits 5 s at the device.
        auto const pass = [&](qint64 until) {
            while (clock.elapsed() < until && device.longestWait() < 5000)
                QTest::qWait(100);
            return device.longestWait() < 5000;
        };
        auto const longest = [&] {
            return device.longestWaited() + " waited " + QByteArray::number(device.longestWait()) + " ms";
        };
        // Opening the page, its one read of the Bluetooth parameters goes out
        // beside the turns of its periodic reads.
        QVERIFY2(pass(4000), longest());
        QVERIFY2(device.mostWaiting() <= 4, QByteArray::number(device.mostWaiting()));
        QCOMPARE(device.mostOfOne(), 1);
        qInfo().noquote() << "opening the parameters page: at most" << device.mostWaiting()
                          << "commands waiting at once; the longest" << longest();
        // Then its periodic reads take turns: no more commands wait at the
        // device than the turns, never two of one read, none of them 3 s.
        device.mark();
        QVERIFY2(pass(12000), longest());
        QVERIFY2(device.answered().size() >= 10, QByteArray::number(device.answered().size()));
        qInfo().noquote() << "the parameters page:" << device.answered().size() << "commands answered, at most"
                          << device.mostWaiting() << "waiting at once," << device.mostOfOne()
                          << "of one read; the longest" << longest();
        QVERIFY2(device.mostWaiting() <= 3, QByteArray::number(device.mostWaiting()));
        QCOMPARE(device.mostOfOne(), 1);
        // Three answers of at most 900 ms: under 3 s, or, where a loaded
        // machine held the device's own answers back, three of its slowest.
        QVERIFY2(device.longestWait() < std::max<qint64>(3000, 3 * device.longestService() + 100),
                 longest() + " beside answers of up to " + QByteArray::number(device.longestService()) + " ms");

        // The user turns to the satellites page and types a mask.
        for (QObject* area : page)
            run(area, "idle");
        razero::model::Satellites& satellites = *model.satellites();
        run(&satellites, "update");
        QTRY_VERIFY_WITH_TIMEOUT(!satellites.elevationMask().isEmpty(), 5000);
        QCOMPARE(satellites.elevationMask(), QStringLiteral("10"));
        emit satellites.setElevationMask(30);
        QTRY_COMPARE_WITH_TIMEOUT(satellites.elevationMask(), QStringLiteral("30"), 5000);
        QCOMPARE(device.mask(), QByteArray("30"));
        qint64 const set = device.answeredAfter("$ElMask$SET,EMP,30");
        QVERIFY2(set >= 0 && set < 5000, QByteArray::number(set));
        QVERIFY2(pass(clock.elapsed() + 4000), longest());
        qInfo().noquote() << device.answered().size() << "commands answered, the longest after"
                          << device.longestWait() << "ms";

        emit hub.disconnected();
    }

    // The user types a second elevation mask once the first is confirmed,
    // while its read-back is still out, or types two at once while a copy
    // of the first read is still owed: the page ends on the last, which the
    // receiver holds, at a prompt and at a slow receiver.
    void maskEndsOnTheLastWrite_data()
    {
        QTest::addColumn<int>("latency");
        QTest::addColumn<bool>("readBack");
        QTest::newRow("prompt") << 0 << true;
        QTest::newRow("950 ms") << 950 << true;
        QTest::newRow("1500 ms") << 1500 << true;
        QTest::newRow("1500 ms, two at once") << 1500 << false;
    }

    void maskEndsOnTheLastWrite()
    {
        QFETCH(int, latency);
        QFETCH(bool, readBack);
        Connected c(latency, latency);
        QVERIFY(c.open());
        support::SlowReceiver& device = c.device;
        receiver::Signals& hub = c.hub;
        razero::Model& model = c.model;
        QByteArrayList sent;
        QObject::connect(&hub, &receiver::Signals::send, &hub, [&](QByteArray const& line) { sent.append(line); });
        QByteArray const read = "$ElMask$GET,EMP\r\n";

        razero::model::Satellites& satellites = *model.satellites();
        run(&satellites, "update");
        int const patience = 10000 + 10 * latency;
        QTRY_COMPARE_WITH_TIMEOUT(satellites.elevationMask(), QStringLiteral("10"), patience);
        // A read the receiver is slower on than the first time-out went
        // twice.
        qsizetype const reads = sent.count(read);
        emit satellites.setElevationMask(20);
        if (readBack)
            QTRY_VERIFY_WITH_TIMEOUT(sent.count(read) > reads, patience);
        emit satellites.setElevationMask(25);
        // The last read-back goes out once the second is confirmed, and is
        // answered.
        QVERIFY(QTest::qWaitFor([&] { return device.answered().count(read.chopped(2)) > reads; }, patience));
        QTRY_COMPARE_WITH_TIMEOUT(satellites.elevationMask(), QStringLiteral("25"), patience);
        QCOMPARE(device.mask(), QByteArray("25"));
        QCOMPARE(sent.count("$ElMask$SET,EMP,25\r\n"), 1);
        run(&satellites, "idle");
        emit hub.disconnected();
    }
};

QTEST_GUILESS_MAIN(TstSlowReceiver)
#include "tst_slow_receiver.moc"
