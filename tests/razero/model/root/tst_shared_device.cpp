#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "razero/model/Meas.h"
#include "razero/model/Params.h"
#include "razero/model/params/Antenna.h"
#include "razero/model/params/Led.h"
#include "razero/model/params/RefStation.h"
#include "razero/model/params/Rover.h"
#include "razero/model/params/Satellites.h"
#include "razero/model/Ports.h"
#include "settings/Collection.h"
#include "support/HubDevice.h"
#include "support/RecordingHub.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray const position = "$GET,MSG,GGA";
QByteArray const dateAndTime = "$GET,MSG,ZDA";
QByteArray const wifiStatus = "$WfSts$GET,WIFI,STATUS";
QByteArray const antenna = "$ANTPAR$GET,ANT,PAR";

// The receiver's models over a hub with a device behind it.
struct Receiver
{
    explicit Receiver(int minMs = 0, int maxMs = 0)
        : device(hub, minMs, maxMs)
        , model(std::make_unique<razero::Data>(hub, settings.connection()), settings)
    {
        hub.connectDevice();
    }
    ~Receiver() { hub.disconnectDevice(); }

    // The measurements page, and the status sections of the parameters page.
    QList<QObject*> measurements() { return { model.meas()->current(), model.meas()->sensors() }; }
    // What the parameters page polls with its status sections open.
    QList<QObject*> parameters() { return measurements() + QList<QObject*>{ model.ports() } + statuses(); }
    // The sections of the parameters page that read once when opened.
    QList<QObject*> sections()
    {
        razero::model::Params& params = *model.params();
        return { params.led(), params.antenna(), params.refStation(), params.rover(), params.satellites() };
    }
    QList<QObject*> statuses()
    {
        razero::model::Params& params = *model.params();
        return { params.battery(), params.tcp(), params.bluetooth(), params.wifi(), params.ethernet() };
    }

    static void page(QList<QObject*> const& areas, char const* signal)
    {
        for (QObject* area : areas)
            QVERIFY(QMetaObject::invokeMethod(area, signal));
    }

    // The first time line arrived at the device at `from` or later, or -1.
    qint64 firstAfter(QByteArray const& line, qint64 from) const
    {
        for (qint64 const at : device.arrivals(line))
            if (at >= from)
                return at - from;
        return -1;
    }

    // Lets the device run until `ms` after `from` on its clock.
    void runUntil(qint64 from, qint64 ms)
    {
        QTest::qWaitFor([&] { return device.now() - from >= ms; }, int(ms + 5000));
    }

    // Waits (up to ms) for line to arrive at `from` or later; how long after.
    qint64 waitFor(QByteArray const& line, qint64 from, int ms)
    {
        QTest::qWaitFor([&] { return firstAfter(line, from) >= 0; }, ms);
        return firstAfter(line, from);
    }

    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    support::RecordingHub hub;
    support::HubDevice device;
    razero::Model model;
};

} // namespace

// The pages' reads share one receiver: a read the receiver answers is held
// up neither by the reads of a page no longer shown nor by reads it never
// answers.
class TstSharedDevice : public QObject
{
    Q_OBJECT

private slots:
    // The user leaves the measurements page while its reads are at the
    // receiver; the receiver answers at once. The next page's reads go out
    // at once, and so do the measurements' when the page is shown again.
    void pageSwitchAsksAtOnce()
    {
        Receiver r;
        Receiver::page(r.measurements(), "update");
        QVERIFY(r.device.waiting() >= 3);
        Receiver::page(r.measurements(), "idle");
        qint64 const left = r.device.now();
        Receiver::page(r.statuses(), "update");
        qint64 const next = r.waitFor(wifiStatus, left, 5000);
        qInfo().noquote() << "the next page's status read after" << next << "ms";
        QVERIFY2(next >= 0 && next < 500, QByteArray::number(next));

        // Shown again once the receiver has answered what the page asked.
        Receiver::page(r.statuses(), "idle");
        Receiver::page(r.measurements(), "update");
        Receiver::page(r.measurements(), "idle");
        QVERIFY(QTest::qWaitFor([&] { return r.device.waiting() == 0; }, 3000));
        qint64 const back = r.device.now();
        Receiver::page(r.measurements(), "update");
        qint64 const again = r.waitFor(position, back, 5000);
        qInfo().noquote() << "the page shown again asked after" << again << "ms";
        QVERIFY2(again >= 0 && again < 200, QByteArray::number(again));
        Receiver::page(r.measurements(), "idle");
    }

    // A receiver without weather sensors never answers the barometer,
    // temperature and humidity: the position is still asked every second
    // from the start, the time at once, and a page opened meanwhile reads
    // at once.
    void aReceiverWithoutSensorsKeepsItsPositionLive_data()
    {
        QTest::addColumn<int>("busy");
        QTest::newRow("program free") << 0;
        // Right after the page is built the program takes a while over
        // each answer: the receiver's time is still taken on arrival.
        QTest::newRow("program busy 600 ms on the first answers") << 600;
    }

    void aReceiverWithoutSensorsKeepsItsPositionLive()
    {
        QFETCH(int, busy);
        Receiver r;
        r.device.busyOnArrival(busy, 3);
        for (QByteArray const sensor : { "MMB", "MTA", "MHU" })
            r.device.ignore("$GET,MSG," + sensor);
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        QVERIFY(QTest::qWaitFor([&] { return r.device.now() - shown >= 2000; }, 3000));
        qint64 const opened = r.device.now();
        Receiver::page({ r.model.params()->wifi() }, "update");
        qint64 const status = r.waitFor(wifiStatus, opened, 13000);
        QTest::qWaitFor([&] { return r.device.arrivals(position).size() >= 4; }, 13000);
        qint64 const gap = r.device.longestGap(position, shown);
        qint64 const first = r.firstAfter(dateAndTime, shown);
        qInfo().noquote() << "position asked" << r.device.arrivals(position).size() << "times, at most" << gap
                          << "ms apart; the time first after" << first << "ms; a page opened meanwhile read after"
                          << status << "ms";
        // Beside the time the busy program itself takes over its three
        // answers, the unanswered reads cost about one answer time.
        QVERIFY2(gap < 1600 + 3 * busy, QByteArray::number(gap));
        QVERIFY2(first >= 0 && first < 1000 + 3 * busy, QByteArray::number(first));
        QVERIFY2(status >= 0 && status < 700 + busy, QByteArray::number(status));
        Receiver::page(r.measurements(), "idle");
        Receiver::page({ r.model.params()->wifi() }, "idle");
    }

    // A receiver that takes about a second or more per answer: every read
    // of the parameters page is asked again within its fair share of the
    // receiver, and once the page has opened no more commands wait at the
    // receiver than the turns and a few one-shot reads.
    void everyReadKeepsComingAtASlowReceiver_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("share");
        QTest::newRow("950 ms per answer") << 950 << 30000;
        QTest::newRow("1500 ms per answer") << 1500 << 40000;
    }

    void everyReadKeepsComingAtASlowReceiver()
    {
        QFETCH(int, ms);
        QFETCH(int, share);
        Receiver r(ms, ms);
        qint64 const shown = r.device.now();
        Receiver::page(r.parameters(), "update");
        r.runUntil(shown, 10000);
        r.device.mark();
        r.runUntil(shown, share + 10000);
        QByteArrayList periodic;
        qint64 longest = 0;
        QByteArray starved;
        // Every read of the page is periodic.
        for (QByteArray const& line : r.device.lines()) {
            periodic.append(line);
            qint64 const gap = r.device.longestGap(line, shown);
            if (gap > longest) {
                longest = gap;
                starved = line;
            }
        }
        qInfo().noquote() << periodic.size() << "periodic reads; the longest unasked" << starved << longest
                          << "ms; after the opening at most" << r.device.mostWaiting() << "commands waiting,"
                          << r.device.mostOfOne() << "of one, the longest" << r.device.longestWait() << "ms";
        QVERIFY2(periodic.size() >= 14, periodic.join(' '));
        QVERIFY2(longest <= share, starved + " " + QByteArray::number(longest));
        QVERIFY2(r.device.mostWaiting() <= 5, QByteArray::number(r.device.mostWaiting()));
        QCOMPARE(r.device.mostOfOne(), 1);
        Receiver::page(r.parameters(), "idle");
    }

    // A link that hands the answers over together every so often (a radio
    // or cellular link, a Bluetooth bridge that buffers), at a receiver
    // taking 300 to 900 ms per command: the measurements page asks no read
    // again while its request is at the receiver, keeps few commands there,
    // and still reads its position again and again.
    void answersHandedOverTogether_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("handed over at once") << 0;
        QTest::newRow("every second") << 1000;
        QTest::newRow("every 1.5 s") << 1500;
        QTest::newRow("every 2 s") << 2000;
    }

    void answersHandedOverTogether()
    {
        QFETCH(int, period);
        Receiver r(300, 900);
        if (period > 0)
            r.device.handOverEvery(period);
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        r.runUntil(shown, 15000);
        qint64 const gap = r.device.longestGap(position, shown);
        qInfo().noquote() << "position asked" << r.device.arrivals(position).size() << "times, at most" << gap
                          << "ms apart; at most" << r.device.mostWaiting() << "commands waiting,"
                          << r.device.mostOfOne() << "of one, the longest" << r.device.longestWait() << "ms";
        QVERIFY2(r.device.mostWaiting() <= 5, QByteArray::number(r.device.mostWaiting()));
        QCOMPARE(r.device.mostOfOne(), 1);
        // The page's nine reads share the receiver's time fairly.
        QVERIFY2(gap < 9000, QByteArray::number(gap));
        Receiver::page(r.measurements(), "idle");
    }

    // A receiver that streams the position on the connection's own port:
    // the streamed sentence answers no read, so the page keeps as few
    // commands at the receiver as without the stream, one of each read,
    // and every answer comes as soon.
    void aStreamedSentenceIsNoAnswer_data()
    {
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<bool>("streamed");
        QTest::newRow("300-900 ms, no stream") << 300 << 900 << false;
        QTest::newRow("300-900 ms, position streamed") << 300 << 900 << true;
        QTest::newRow("200-500 ms, position streamed") << 200 << 500 << true;
    }

    void aStreamedSentenceIsNoAnswer()
    {
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(bool, streamed);
        Receiver r(minMs, maxMs);
        if (streamed)
            r.device.stream("GPGGA,120000.00,5530.0,N,03730.0,E,1,08,1.0,150.0,M,14.0,M,,", "GPGGA", 1000);
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        r.runUntil(shown, 12000);
        qInfo().noquote() << "at most" << r.device.mostWaiting() << "commands waiting," << r.device.mostOfOne()
                          << "of one, the longest" << r.device.longestWait() << "ms";
        QVERIFY2(r.device.mostWaiting() <= 4, QByteArray::number(r.device.mostWaiting()));
        QCOMPARE(r.device.mostOfOne(), 1);
        // Four answers of the slowest, with room for a loaded machine.
        QVERIFY2(r.device.longestWait() < 4 * maxMs, QByteArray::number(r.device.longestWait()));
        Receiver::page(r.measurements(), "idle");
    }

    // The receiver stalls a while, then works through what it took: it has
    // few commands to work through, one of each read, and the page is read
    // again soon after.
    void aStalledReceiverHasFewCommandsToWorkThrough()
    {
        Receiver r(300, 900);
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        // Every read of the page has been answered.
        r.runUntil(shown, 10000);
        r.device.mark();
        r.device.stall(12000);
        qint64 const stalled = r.device.now();
        r.runUntil(stalled, 12000);
        qsizetype const waited = r.device.mostWaiting();
        qint64 const back = r.device.now();
        qint64 const again = r.waitFor(position, back, 10000);
        qInfo().noquote() << "after the stall" << waited << "commands waited; the position asked again after"
                          << again << "ms";
        QVERIFY2(waited <= 5, QByteArray::number(waited));
        QCOMPARE(r.device.mostOfOne(), 1);
        // Five answers of up to 900 ms, then its fair share of the receiver.
        QVERIFY2(again >= 0 && again < 9000, QByteArray::number(again));
        Receiver::page(r.measurements(), "idle");
    }

    // The sections of the parameters page read once when opened, each in
    // a place of its own: few commands wait at the receiver while they
    // open beside the measurements, and each section is filled, also by an
    // answer that comes after its read gave up.
    void sectionsOpenedTogetherTakeTurns_data()
    {
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("300-900 ms per answer") << 300 << 900;
        QTest::newRow("1500 ms per answer") << 1500 << 1500;
    }

    void sectionsOpenedTogetherTakeTurns()
    {
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        Receiver r(minMs, maxMs);
        r.device.answer(antenna, "1.500000,RZ-ANT-7,0,SN1", "ANTPAR");
        razero::model::params::Antenna& section = *r.model.params()->antenna();
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        Receiver::page(r.sections(), "update");
        QTRY_COMPARE_WITH_TIMEOUT(section.descriptor(), QStringLiteral("RZ-ANT-7"), 10 * maxMs);
        qint64 const filled = r.device.now() - shown;
        qInfo().noquote() << "at most" << r.device.mostWaiting() << "commands waiting, the longest"
                          << r.device.longestWait() << "ms; the antenna filled after" << filled << "ms";
        QVERIFY2(r.device.mostWaiting() <= 4, QByteArray::number(r.device.mostWaiting()));
        Receiver::page(r.measurements(), "idle");
        Receiver::page(r.sections(), "idle");
    }

    // A receiver that has answered none of the page's reads yet (a bridge
    // still waking, a receiver busy after a restart): a section opened
    // there is read within a few seconds.
    void aSectionOpensBesideReadsNotAnsweredYet()
    {
        Receiver r;
        r.device.ignoreAllStartingWith("$GET,MSG,");
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        r.runUntil(shown, 4000);
        qint64 const opened = r.device.now();
        Receiver::page({ r.model.params()->antenna() }, "update");
        qint64 const read = r.waitFor(antenna, opened, 10000);
        qInfo().noquote() << "the section read after" << read << "ms";
        QVERIFY2(read >= 0 && read < 3000, QByteArray::number(read));
        Receiver::page(r.measurements(), "idle");
        Receiver::page({ r.model.params()->antenna() }, "idle");
    }

    // The NTRIP client's GGA request every second beside the measurements
    // page, at a receiver answering in 300 to 900 ms: it takes its turn like
    // the page's reads, so no more commands wait than the turns and every
    // answer comes within three of the receiver's answer times.
    void ntripGgaTakesItsTurn()
    {
        Receiver r(300, 900);
        razero::data::tools::ntrip::client::corrections::Nmea gga(r.hub);
        qint64 const shown = r.device.now();
        gga.start(receiver::data::tools::ntrip::client::server::input::Nmea::Period::EverySecond);
        Receiver::page(r.measurements(), "update");
        r.runUntil(shown, 15000);
        qsizetype const asked = r.device.arrivals(position).size();
        qInfo().noquote() << "GGA asked" << asked << "times; at most" << r.device.mostWaiting()
                          << "commands waiting, the longest" << r.device.longestWait() << "ms";
        QVERIFY2(r.device.mostWaiting() <= 3, QByteArray::number(r.device.mostWaiting()));
        QVERIFY2(r.device.longestWait() < 3000, QByteArray::number(r.device.longestWait()));
        QVERIFY2(asked >= 5, QByteArray::number(asked));
        gga.stop();
        Receiver::page(r.measurements(), "idle");
    }
};

QTEST_GUILESS_MAIN(TstSharedDevice)
#include "tst_shared_device.moc"
