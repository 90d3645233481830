#include "../../protocol/Frames.h"

#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/Protocol.h"
#include "razero/data/control/Helper.h"
#include "razero/data/ports/Names.h"
#include "razero/data/params/led/command/Wireless.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Combo.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/PollTurns.h"
#include "razero/model/Meas.h"
#include "razero/model/Params.h"
#include "razero/model/params/Antenna.h"
#include "razero/model/params/Led.h"
#include "razero/model/params/RefStation.h"
#include "razero/model/params/Rover.h"
#include "razero/model/params/Satellites.h"
#include "razero/model/Ports.h"
#include "razero/model/Satellites.h"
#include "razero/model/Files.h"
#include "razero/model/Tools.h"
#include "receiver/model/tools/DistToLast.h"
#include "receiver/model/tools/ScatterPlot.h"
#include "receiver/data/tools/ntrip/client/corrections/Cors.h"
#include "receiver/data/tools/ntrip/client/corrections/INmeaObserver.h"
#include "receiver/model/control/Combo.h"
#include "receiver/model/control/Edit.h"
#include "receiver/model/tools/dist_to_last/Process.h"
#include "settings/Collection.h"
#include "support/HubDevice.h"
#include "support/LoopWatch.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using receiver::data::control::PollTurns;

namespace {

QByteArray const position = "$GET,MSG,GGA";
QByteArray const dateAndTime = "$GET,MSG,ZDA";
QByteArray const wifiStatus = "$WfSts$GET,WIFI,STATUS";
QByteArray const antenna = "$ANTPAR$GET,ANT,PAR";
QByteArray const withPosition = "GPGGA,120000.00,5530.0,N,03730.0,E,1,08,1.0,150.0,M,14.0,M,,";

// When the NTRIP client had a position for the caster, in ms of a clock.
struct Caster : receiver::data::tools::ntrip::client::corrections::INmeaObserver
{
    Caster() { clock.start(); }
    void nmeaObtained(QByteArray const&) override { at.append(clock.elapsed()); }
    void nmeaFailed(QString const&) override {}

    // The longest time between two positions from `from` on.
    qint64 longestGap(qint64 from) const
    {
        qint64 longest = 0;
        for (qsizetype i = 1; i < at.size(); ++i) {
            if (at.at(i - 1) >= from)
                longest = std::max(longest, at.at(i) - at.at(i - 1));
        }
        return longest;
    }

    QElapsedTimer clock;
    QList<qint64> at;
};

// Correction data as a caster streams it, a block every `ms`, handed to the
// receiver by the NTRIP client in "$SCOR," frames; the receiver takes each
// frame without a word, as a receiver does.
struct Corrections
{
    Corrections(support::RecordingHub& hub, support::HubDevice& device, int ms)
        : cors(hub)
    {
        device.ignoreAllStartingWith("$SCOR,");
        QObject::connect(&timer, &QTimer::timeout, [this] {
            cors.send(block, receiver::data::tools::ntrip::client::server::Input::Razero);
        });
        timer.start(ms);
    }

    receiver::data::tools::ntrip::client::corrections::Cors const cors;
    // About what a caster sends of RTCM 3 in a second.
    QByteArray const block = QByteArray(700, '\xd3');
    QTimer timer;
};

// The median time between two arrivals of `line` from `from` on.
qint64 medianGap(QList<qint64> const& arrivals, qint64 from)
{
    QList<qint64> gaps;
    for (qsizetype i = 1; i < arrivals.size(); ++i) {
        if (arrivals.at(i - 1) >= from)
            gaps.append(arrivals.at(i) - arrivals.at(i - 1));
    }
    if (gaps.isEmpty())
        return -1;
    std::sort(gaps.begin(), gaps.end());
    return gaps.at(gaps.size() / 2);
}

// The receiver's models over a hub with a device behind it.
struct Receiver
{
    explicit Receiver(int minMs = 0, int maxMs = 0)
        : latency(maxMs)
        , device(hub, minMs, maxMs)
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

    // The longest time between two arrivals of `line` up to `to`, from
    // its second arrival on: the read's usual spacing.
    qint64 usualGap(QByteArray const& line, qint64 to) const
    {
        QList<qint64> const at = device.arrivals(line);
        qint64 longest = 0;
        for (qsizetype i = 2; i < at.size() && at.at(i) <= to; ++i)
            longest = std::max(longest, at.at(i) - at.at(i - 1));
        return longest;
    }

    // Waits (up to ms) for line to arrive at `from` or later; how long after.
    qint64 waitFor(QByteArray const& line, qint64 from, int ms)
    {
        QTest::qWaitFor([&] { return firstAfter(line, from) >= 0; }, ms);
        return firstAfter(line, from);
    }

    int const latency;
    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    support::RecordingHub hub;
    support::HubDevice device;
    razero::Model model;
};

// The receiver behind a serial line at `baud`, answering `line` with 28
// satellites (about 1.5 kB).
void onASerialLine(Receiver& r, int baud, QByteArray const& line)
{
    r.device.lineRate(baud);
    QByteArray satellites = "MSG,SA6,28";
    for (int i = 1; i <= 28; ++i)
        satellites += ',' + QByteArray::number(i) + ',' + QByteArray::number(100 + i) + ",40,45,0,0,0,0,0,U";
    r.device.answer(line, satellites, "SA6");
}

// The receiver's answers as the frames of a receiver on the line, read by
// the program's protocol object.
struct Framed : receiver::IProtocolObserver
{
    explicit Framed(Receiver& r)
        : protocol(r.hub, *this)
    {
        r.device.frameAnswers(&frame);
    }

    static QByteArray frame(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix.startsWith("GP"))
            return frames::sentence(body);
        if (body.startsWith("MSG," + prefix + ','))
            return frames::message(prefix, body.mid(5 + prefix.size()));
        if (body == "ANS,CMD,OK" || body == "ANS,CMD,FAILED")
            return frames::confirmation(prefix, body == "ANS,CMD,OK");
        return frames::answer(prefix, "X", body);
    }

    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}

    razero::Protocol protocol;
};

// A page or tool of the receiver shown for a test's time.
struct Shown
{
    Shown(Receiver& r, QString const& page)
        : r(r)
        , page(page)
    {
        show(true);
    }
    ~Shown() { show(false); }

    void show(bool shown)
    {
        char const* const signal = shown ? "update" : "idle";
        if (page == "satellites")
            Receiver::page({ r.model.satellites() }, signal);
        else if (page == "files")
            Receiver::page({ r.model.files() }, signal);
        else if (page == "parameters")
            Receiver::page(r.parameters(), signal);
        else if (page == "scatter plot" && shown)
            emit r.model.tools()->scatterPlot()->start();
        else if (page == "scatter plot")
            emit r.model.tools()->scatterPlot()->stop();
        else if (page == "distance" && shown)
            emit r.model.tools()->distToLast()->process()->start(55.5, 37.5, 150.0);
        else if (page == "distance")
            emit r.model.tools()->distToLast()->process()->stop();
        else if (page == "ntrip" && shown)
            gga.start(receiver::data::tools::ntrip::client::server::input::Nmea::Period::EverySecond);
        else if (page == "ntrip")
            gga.stop();
        else if (page == "measurements")
            Receiver::page(r.measurements(), signal);
    }

    Receiver& r;
    QString const page;
    razero::data::tools::ntrip::client::corrections::Nmea gga{ r.hub };
};

// The antenna section opened on the parameters page, its reads beside (or
// alone, `beside` false), at a receiver holding the record
// "2.500000,RZANT3A NONE,0,SN1" that refuses a descriptor of more than 20
// characters.
struct Antenna
{
    explicit Antenna(Receiver& r, bool beside = true)
        : r(r)
        , section(*r.model.params()->antenna())
        , beside(beside)
        , patience(20 * r.latency + 5000)
    {
        receiver::Signals& hub = r.hub;
        QObject::connect(&hub, &receiver::Signals::send, &watch, [this](QByteArray const& line) {
            asked += line.startsWith("$ANTPAR$") ? 1 : 0;
            if (line.startsWith("$ANTPAR$"))
                lines.append(line.chopped(2));
        });
        QObject::connect(&hub, &receiver::Signals::responsed, &watch,
                         [this](QByteArray const& body, QByteArray const& prefix) {
                             answered += prefix == "ANTPAR" ? 1 : 0;
                             refusals += prefix == "ANTPAR" && body == "ANS,CMD,FAILED" ? 1 : 0;
                         });
        r.device.hold("$ANTPAR$SET,ANT,PAR,", antenna, "ANTPAR", "2.500000,RZANT3A NONE,0,SN1");
        r.device.refuse([](QByteArray const& value) { return value.split(',').value(1).size() > 20; });
    }
    ~Antenna()
    {
        emit section.idle();
        if (beside)
            Receiver::page(r.parameters(), "idle");
    }

    // The page and the section shown; the section filled by the receiver.
    bool opened()
    {
        if (beside)
            Receiver::page(r.parameters(), "update");
        emit section.update();
        return QTest::qWaitFor([&] { return section.descriptor() == QStringLiteral("RZANT3A NONE"); }, patience);
    }

    // The receiver has answered everything the section asked, the reads
    // and writes it asked upon those answers too, also the reads that
    // waited for their turn, and nothing more went for a while. (A read
    // the receiver was slow on may have gone twice; an update while a read
    // is out is that read's.)
    bool settled()
    {
        auto const done = [&] { return answered == asked; };
        QElapsedTimer clock;
        clock.start();
        while (QTest::qWaitFor(done, int(std::max<qint64>(1, patience - clock.elapsed())))) {
            int const sent = asked;
            QTest::qWait(2 * r.latency + 300);
            if (done() && asked == sent)
                return true;
        }
        return false;
    }

    Receiver& r;
    razero::model::params::Antenna& section;
    bool const beside;
    int const patience;
    QObject watch;
    // The section's commands in the order they went, without CR LF.
    QByteArrayList lines;
    int asked = 0;
    int answered = 0;
    int refusals = 0;
    QSignalSpy timeouts{ &section, &razero::model::params::Antenna::errorTimeout };
    QSignalSpy errors{ &r.hub.hub(), &receiver::Signals::error };
};

// A choice of the data layer whose write waits 2000 ms twice for its
// verdict, read on update() as a section is, with its verdicts as signals.
class Choice : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT

public:
    explicit Choice(receiver::Signals& hub)
        : combo(hub, razero::data::control::Helper::fnSendRsp(), { 2000, 2 })
    {
        combo.attachObserver(this);
    }

    Q_INVOKABLE void update() { combo.request(); }
    Q_INVOKABLE void idle() {}

    void dataUpdated() override {}
    void validSendOccured() override { combo.request(); }
    void errorSendOccured() override
    {
        emit refused();
        combo.request();
    }
    void timeoutOccured() override { emit timedOut(); }

    receiver::data::control::Combo<razero::protocol::command::Format, razero::data::params::led::command::Wireless> combo;

signals:
    void refused();
    void timedOut();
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
    // at once, and so do the measurements' when the page is shown again. The
    // spans are the turns' own: what the loop was held up for meanwhile (on a
    // busy machine, by a processor or memory paged in from a busy disk) is
    // not counted.
    void pageSwitchAsksAtOnce()
    {
        Receiver r;
        support::LoopWatch loop;
        loop.start();
        Receiver::page(r.measurements(), "update");
        QVERIFY(r.device.waiting() >= 3);
        Receiver::page(r.measurements(), "idle");
        qint64 const left = r.device.now();
        qint64 heldFrom = loop.heldMs();
        Receiver::page(r.statuses(), "update");
        qint64 const next = r.waitFor(wifiStatus, left, 5000);
        qint64 held = loop.heldMs() - heldFrom;
        qInfo().noquote() << "the next page's status read after" << next << "ms, the loop held up for"
                          << held << "ms";
        QVERIFY2(next >= 0 && next - held < 500, QByteArray::number(next));

        // Shown again once the receiver has answered what the page asked.
        Receiver::page(r.statuses(), "idle");
        Receiver::page(r.measurements(), "update");
        Receiver::page(r.measurements(), "idle");
        QVERIFY(QTest::qWaitFor([&] { return r.device.waiting() == 0; }, 3000));
        qint64 const back = r.device.now();
        heldFrom = loop.heldMs();
        Receiver::page(r.measurements(), "update");
        qint64 const again = r.waitFor(position, back, 5000);
        held = loop.heldMs() - heldFrom;
        qInfo().noquote() << "the page shown again asked after" << again << "ms, the loop held up for"
                          << held << "ms";
        QVERIFY2(again >= 0 && again - held < 200, QByteArray::number(again));
        Receiver::page(r.measurements(), "idle");
    }

    // A receiver without weather sensors never answers the barometer,
    // temperature and humidity: the position is still asked every second
    // from the start, the time as soon as the sensors' reads are given up
    // (one time-out, the one before anything is learned at the latest), and
    // a page opened meanwhile reads at once. The spans are the turns' own:
    // what the loop was held up for (on a busy machine, by a processor or
    // memory paged in from a busy disk) is not counted, and answers read
    // after such a hold-up teach no answer time.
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
        support::LoopWatch loop;
        loop.start();
        // What the machine held the loop up for; the program's own busy time
        // over its first answers is not in it.
        auto const machine = [&] { return loop.heldMs(); };
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        qint64 const first = r.waitFor(dateAndTime, shown, 13000);
        qint64 const heldBeforeTime = machine();
        QVERIFY(QTest::qWaitFor([&] { return r.device.now() - shown >= 2000; }, 3000));
        qint64 const opened = r.device.now();
        qint64 const heldBeforeOpened = loop.heldMs();
        Receiver::page({ r.model.params()->wifi() }, "update");
        qint64 const status = r.waitFor(wifiStatus, opened, 13000);
        qint64 const heldBeforeStatus = loop.heldMs() - heldBeforeOpened;
        QVERIFY(QTest::qWaitFor([&] { return r.device.arrivals(position).size() >= 4; }, 13000));
        qint64 const gap = r.device.longestGap(position, shown);
        qint64 const held = machine();
        qInfo().noquote() << "position asked" << r.device.arrivals(position).size() << "times, at most" << gap
                          << "ms apart; the time first after" << first << "ms; a page opened meanwhile read after"
                          << status << "ms; the loop held up for" << held << "ms";
        // Beside the time the busy program itself takes over its three
        // answers, the unanswered reads cost about one answer time; the
        // time goes clear of the time-out before anything is learned.
        QVERIFY2(gap - held < 1600 + 3 * busy, QByteArray::number(gap));
        QVERIFY2(first >= 0 && first - heldBeforeTime < PollTurns::unknown + 300 + 3 * busy,
                 QByteArray::number(first));
        QVERIFY2(status >= 0 && status - heldBeforeStatus < 700 + busy, QByteArray::number(status));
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

    // One command lost on the way, or one byte of an answer (its checksum
    // fails and the answer never comes), at a receiver answering in 20 to
    // 80 ms: the read is asked again within a few seconds, keeps coming at
    // its period, and has at most one more copy at the receiver. The
    // satellites and the NTRIP client's GGA are reads alone on the
    // receiver.
    void aLostCommandOrByteIsAskedAgain_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("command");
        QByteArray const sa6 = "$GET,MSG,SA6";
        QByteArray const gga = "$GET,MSG,GGA";
        QByteArray const file = "$FCur$GET,INTMEM,FILE";
        QByteArray const ports = "$PORTS$GET,MSG,LIST";
        QTest::newRow("satellites, a command lost") << "satellites" << sa6 << true;
        QTest::newRow("satellites, a byte lost") << "satellites" << sa6 << false;
        QTest::newRow("files, a command lost") << "files" << file << true;
        QTest::newRow("files, a byte lost") << "files" << file << false;
        QTest::newRow("parameters, the ports table's byte lost") << "parameters" << ports << false;
        QTest::newRow("parameters, the position's command lost") << "parameters" << position << true;
        QTest::newRow("scatter plot, a command lost") << "scatter plot" << gga << true;
        QTest::newRow("distance, a byte lost") << "distance" << gga << false;
        QTest::newRow("NTRIP GGA alone, a command lost") << "ntrip" << gga << true;
        QTest::newRow("NTRIP GGA alone, a byte lost") << "ntrip" << gga << false;
    }

    void aLostCommandOrByteIsAskedAgain()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, line);
        QFETCH(bool, command);
        Receiver r(20, 80);
        qint64 const shown = r.device.now();
        Shown const open(r, page);
        r.runUntil(shown, 6000);
        // The ports table is read every 3 s: three arrivals give its period.
        QTest::qWaitFor([&] { return r.device.arrivals(line).size() >= 3; }, 10000);
        qint64 const usual = r.usualGap(line, r.device.now());
        QByteArray seen;
        for (qint64 const at : r.device.arrivals(line))
            seen += QByteArray::number(at - shown) + ' ';
        QVERIFY2(usual > 0, "asked before the loss: " + seen + " of " + r.device.lines().join(' '));
        r.device.mark();
        qint64 const lost = r.device.now();
        if (command)
            r.device.loseCommand(line, 1);
        else
            r.device.loseAnswer(line, 1);
        r.runUntil(lost, usual + 8000);
        qint64 const gap = r.device.longestGap(line, lost);
        qInfo().noquote() << line << "asked every" << usual << "ms; after the loss at most" << gap
                          << "ms apart," << r.device.mostOfOne() << "of one at the receiver";
        // A period to the loss, the hold, the next period.
        QVERIFY2(gap <= 2 * usual + 1500, QByteArray::number(gap));
        QVERIFY2(r.device.mostOfOne() <= 2, QByteArray::number(r.device.mostOfOne()));
    }

    // Lost commands and answers (a byte lost, its checksum failing), once
    // or again and again: a read is back at its period after one time-out
    // and stays there, also with three owners of one read (the NTRIP
    // client, the scatter plot and the distance tool all ask for the
    // position) and at a receiver answering in 700 ms. The NTRIP client's
    // corrections stream beside, as every caster sends them.
    void aLossNeverCostsAReadItsRate_data()
    {
        lossColumns();
        QByteArray const sa6 = "$GET,MSG,SA6";
        QStringList const owners{ "ntrip", "scatter plot", "distance" };
        QTest::newRow("satellites at 700 ms, a command lost")
            << QStringList{ "satellites" } << 700 << 700 << sa6 << 1 << true << 0 << 0 << 2000;
        QTest::newRow("satellites at 700 ms, a byte lost")
            << QStringList{ "satellites" } << 700 << 700 << sa6 << 1 << false << 0 << 0 << 2000;
        // Its answer alone is 0.7 s on the line.
        QTest::newRow("satellites on a 9600-baud line, 4 answers lost")
            << QStringList{ "satellites" } << 20 << 80 << sa6 << 4 << false << 9600 << 0 << 2000;
        QTest::newRow("NTRIP at 20-80 ms, 4 answers lost")
            << QStringList{ "ntrip" } << 20 << 80 << position << 4 << false << 0 << 1000 << 2000;
        QTest::newRow("NTRIP at 300-900 ms, a command lost")
            << QStringList{ "ntrip" } << 300 << 900 << position << 1 << true << 0 << 1000 << 2000;
        QTest::newRow("NTRIP at 300-900 ms, 4 answers lost")
            << QStringList{ "ntrip" } << 300 << 900 << position << 4 << false << 0 << 1000 << 2000;
        QTest::newRow("three owners at 20-80 ms, 20 answers lost")
            << owners << 20 << 80 << position << 20 << false << 0 << 1000 << 2000;
        QTest::newRow("three owners at 300-900 ms, 4 answers lost")
            << owners << 300 << 900 << position << 4 << false << 0 << 1000 << 2000;
        QTest::newRow("three owners at 300-900 ms, 20 commands lost")
            << owners << 300 << 900 << position << 20 << true << 0 << 1000 << 2000;
    }

    void aLossNeverCostsAReadItsRate() { loseAndMeasure(); }

    // The NTRIP client's correction frames, which the receiver never
    // answers, every second or every 0.2 s beside its position read, alone
    // or with the scatter plot and the distance tool: no loss, or one, four
    // or twenty lost answers, and the position keeps its period; the caster
    // gets it at most a period and the receiver's slowest answer apart.
    void correctionsNeverHoldThePositionBack_data()
    {
        lossColumns();
        QStringList const owners{ "ntrip", "scatter plot", "distance" };
        QTest::newRow("alone at 300-900 ms, nothing lost")
            << QStringList{ "ntrip" } << 300 << 900 << position << 0 << false << 0 << 1000 << 2000;
        QTest::newRow("alone at 20-80 ms, a byte lost")
            << QStringList{ "ntrip" } << 20 << 80 << position << 1 << false << 0 << 1000 << 2000;
        QTest::newRow("alone at 300-900 ms, every 0.2 s, 20 answers lost")
            << QStringList{ "ntrip" } << 300 << 900 << position << 20 << false << 0 << 200 << 2000;
        // The owners slowed down after some 40 s of no loss at all.
        QTest::newRow("three owners at 20-80 ms, every 0.2 s, nothing lost, after 45 s")
            << owners << 20 << 80 << position << 0 << false << 0 << 200 << 45000;
        QTest::newRow("three owners at 300-900 ms, a byte lost") << owners << 300 << 900 << position << 1 << false << 0 << 1000 << 2000;
    }

    void correctionsNeverHoldThePositionBack() { loseAndMeasure(); }

    // A read made once when a page or section opens, its command or a byte
    // of its answer lost, or its command damaged on the way and refused
    // before anything was read: it is asked again at the turns' pace, and
    // once only while the receiver answers it.
    void aOneShotReadIsAskedAgain_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("loss");
        for (char const* const loss : { "command", "byte" }) {
            QTest::addRow("file list, a %s lost", loss) << "files" << QByteArray("$FList$") << loss;
            QTest::addRow("record parameters, a %s lost", loss) << "files" << QByteArray("$FSes$") << loss;
            QTest::addRow("elevation mask, a %s lost", loss) << "satellites" << QByteArray("$ElMask$") << loss;
            QTest::addRow("antenna, a %s lost", loss) << "sections" << QByteArray("$ANTPAR$") << loss;
            QTest::addRow("reference station id, a %s lost", loss) << "sections" << QByteArray("$RefId$") << loss;
            QTest::addRow("wireless LED, a %s lost", loss) << "sections" << QByteArray("$WRLED$") << loss;
        }
        QTest::newRow("antenna, its command damaged and refused") << "sections" << QByteArray("$ANTPAR$") << "damage";
    }

    void aOneShotReadIsAskedAgain()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, start);
        QFETCH(QString, loss);
        Receiver r(20, 80);
        if (loss == "command")
            r.device.loseNextCommand(start);
        else if (loss == "byte")
            r.device.loseNextAnswer(start);
        else
            r.device.damageNextCommand(start);
        // The spans are the turns' own: what the loop was held up for meanwhile
        // (on a busy machine, by a processor or memory paged in from a busy
        // disk) is not counted.
        support::LoopWatch loop;
        loop.start();
        qint64 const shown = r.device.now();
        std::unique_ptr<Shown> open;
        if (page == "sections")
            Receiver::page(r.sections(), "update");
        else
            open = std::make_unique<Shown>(r, page);
        QList<qint64> at;
        QByteArray line;
        auto const look = [&] {
            for (QByteArray const& arrived : r.device.lines()) {
                if (arrived.startsWith(start)) {
                    line = arrived;
                    at = r.device.arrivals(arrived);
                }
            }
            return at.size() >= 2;
        };
        support::LoopWatch::runUntilOwnTime(look, 6000);
        qint64 const held = loop.heldMs();
        // Then no third copy within the row's time.
        r.runUntil(shown, 6000);
        look();
        qInfo().noquote() << line << "arrived at" << at << "; the loop held up for" << held << "ms";
        QVERIFY2(at.size() == 2, QByteArray::number(at.size()));
        QVERIFY2(at.at(1) - at.at(0) - held <= 2500, QByteArray::number(at.at(1) - at.at(0)));
        if (page == "sections")
            Receiver::page(r.sections(), "idle");
    }

    // Every verdict is its own write's, in the device's order, at a
    // receiver busy for a while: two quick edits, the first accepted and
    // the second refused or the other way round, in the antenna section,
    // a text setting and a choice. The refusal is shown once, no time-out
    // while the receiver answers within the wait, and the setting ends on
    // what the receiver holds.
    void everyVerdictIsItsOwnWrites_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("busy");
        QTest::addColumn<bool>("refusedFirst");
        for (char const* const setting : { "antenna", "text", "choice" }) {
            for (int const busy : { 0, 1500, 3000 }) {
                QTest::addRow("%s, busy %d ms, accepted then refused", setting, busy) << setting << busy << false;
                QTest::addRow("%s, busy %d ms, refused then accepted", setting, busy) << setting << busy << true;
            }
        }
    }

    void everyVerdictIsItsOwnWrites()
    {
        QFETCH(QString, setting);
        QFETCH(int, busy);
        QFETCH(bool, refusedFirst);
        Receiver r(20, 80);
        razero::model::Params& params = *r.model.params();
        QObject* section = nullptr;
        std::unique_ptr<Choice> choice;
        QByteArray accepted;
        std::function<void(bool)> edit;
        std::function<QString()> shownValue;
        QString shownAccepted;
        int refusedCount = 0;
        int timeoutCount = 0;
        QObject watch;
        if (setting == "antenna") {
            razero::model::params::Antenna& a = *params.antenna();
            section = &a;
            r.device.hold("$ANTPAR$SET,ANT,PAR,", antenna, "ANTPAR", "2.500000,RZANT3A NONE,0,SN1");
            r.device.refuse([](QByteArray const& value) { return value.split(',').value(1).size() > 20; });
            edit = [&a](bool good) { a.setDescriptor(good ? QStringLiteral("NEW") : QStringLiteral("RZANT3A NONE EXTRA LONGER")); };
            accepted = "2.500000,NEW,0,SN1";
            shownValue = [&a] { return a.descriptor(); };
            shownAccepted = QStringLiteral("NEW");
            QObject::connect(&a, &razero::model::params::Antenna::errorSet, &watch, [&] { ++refusedCount; });
            QObject::connect(&a, &razero::model::params::Antenna::errorTimeout, &watch, [&] { ++timeoutCount; });
        } else if (setting == "text") {
            receiver::model::control::Edit& id = *params.refStation()->id();
            section = params.refStation();
            r.device.hold("$RefId$SET,REF,ID,", "$RefId$GET,REF,ID", "RefId", "1");
            r.device.refuse([](QByteArray const& value) { return value.size() > 3; });
            edit = [&id](bool good) { id.setValue(good ? QStringLiteral("42") : QStringLiteral("12345")); };
            accepted = "42";
            shownValue = [&id] { return id.value(); };
            shownAccepted = QStringLiteral("42");
            QObject::connect(&id, &receiver::model::control::Edit::error, &watch, [&] { ++refusedCount; });
            QObject::connect(&id, &receiver::model::control::Edit::timeout, &watch, [&] { ++timeoutCount; });
        } else {
            // The choice as the data layer has it, waiting 2000 ms twice for
            // a verdict.
            choice = std::make_unique<Choice>(r.hub);
            section = choice.get();
            r.device.hold("$WRLED$SET,WIRELESS,LEDMODE,", "$WRLED$GET,WIRELESS,LEDMODE", "WRLED", "BT");
            r.device.refuse([](QByteArray const& value) { return value == "BT"; });
            edit = [this_ = choice.get()](bool good) { this_->combo.set(good ? 1 : 0); };
            accepted = "WIFI";
            shownValue = [this_ = choice.get()] {
                qint64 const index = this_->combo.data().index();
                return index < 0 ? QString() : QString::number(index);
            };
            shownAccepted = QStringLiteral("1");
            QObject::connect(choice.get(), &Choice::refused, &watch, [&] { ++refusedCount; });
            QObject::connect(choice.get(), &Choice::timedOut, &watch, [&] { ++timeoutCount; });
        }
        QVERIFY(QMetaObject::invokeMethod(section, "update"));
        QVERIFY(QTest::qWaitFor([&] { return !shownValue().isEmpty(); }, 5000));
        r.device.stall(busy);
        edit(!refusedFirst);
        QTest::qWait(800);
        edit(refusedFirst);
        QVERIFY(QTest::qWaitFor([&] { return r.device.waiting() == 0 && r.device.held() == accepted; }, busy + 8000));
        QTest::qWait(1000);
        qInfo().noquote() << setting << "refusals shown" << refusedCount << ", time-outs" << timeoutCount
                          << ", shown" << shownValue() << ", held" << r.device.held();
        QCOMPARE(refusedCount, 1);
        QCOMPARE(timeoutCount, 0);
        QCOMPARE(r.device.held(), accepted);
        QTRY_COMPARE_WITH_TIMEOUT(shownValue(), shownAccepted, 3000);
        QVERIFY(QMetaObject::invokeMethod(section, "idle"));
    }

    // A write that gets no verdict, its command lost on the way (a byte
    // lost on the line) or a byte of its verdict lost on the way back, in
    // the wireless LED choice and the fields of the reference station id
    // and the elevation mask: the write ends in its time-out, after which
    // the setting is read again and shows what the receiver holds, and the
    // user's next pick or text goes out, the one lost too, and ends on the
    // receiver.
    void aWriteWithoutVerdictEndsInItsTimeOut_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("command");
        for (char const* const setting : { "LED choice", "reference station id", "elevation mask" }) {
            QTest::addRow("%s, the command lost", setting) << setting << true;
            QTest::addRow("%s, the verdict lost", setting) << setting << false;
        }
    }

    void aWriteWithoutVerdictEndsInItsTimeOut()
    {
        QFETCH(QString, setting);
        QFETCH(bool, command);
        Receiver r(20, 80);
        QObject* section = nullptr;
        QByteArray set;
        QByteArray read;
        QByteArray before;
        QByteArray after;
        std::function<void(QByteArray const&)> write;
        std::function<QByteArray()> shown;
        if (setting == "LED choice") {
            receiver::model::control::Combo& wireless = *r.model.params()->led()->wireless();
            section = r.model.params()->led();
            set = "$WRLED$SET,WIRELESS,LEDMODE,";
            read = "$WRLED$GET,WIRELESS,LEDMODE";
            r.device.hold(set, read, "WRLED", "BT");
            before = "BT";
            after = "WIFI";
            // As the choice page picks: only a choice other than the one asked.
            write = [&wireless](QByteArray const& key) {
                qsizetype const index = key == "WIFI" ? 1 : 0;
                if (index != wireless.asked())
                    wireless.setIndex(index);
            };
            shown = [&wireless] {
                qsizetype const index = wireless.index();
                return index == 0 ? QByteArray("BT") : index == 1 ? QByteArray("WIFI") : QByteArray();
            };
        } else if (setting == "reference station id") {
            receiver::model::control::Edit& id = *r.model.params()->refStation()->id();
            section = r.model.params()->refStation();
            set = "$RefId$SET,REF,ID,";
            read = "$RefId$GET,REF,ID";
            r.device.hold(set, read, "RefId", "1");
            before = "1";
            after = "42";
            write = [&id](QByteArray const& text) { id.setValue(QString::fromLatin1(text)); };
            shown = [&id] { return id.value().toLatin1(); };
        } else {
            razero::model::Satellites& satellites = *r.model.satellites();
            section = &satellites;
            set = "$ElMask$SET,EMP,";
            read = "$ElMask$GET,EMP";
            r.device.hold(set, read, "ElMask", "10");
            before = "10";
            after = "30";
            write = [&satellites](QByteArray const& text) { emit satellites.setElevationMask(text.toInt()); };
            shown = [&satellites] { return satellites.elevationMask().toLatin1(); };
        }
        QVERIFY(QMetaObject::invokeMethod(section, "update"));
        QVERIFY(QTest::qWaitFor([&] { return shown() == before; }, 5000));
        if (command)
            r.device.loseNextCommand(set);
        else
            r.device.loseNextAnswer(set);
        write(after);
        QVERIFY(QTest::qWaitFor([&] { return !r.device.arrivals(set + after).isEmpty(); }, 5000));
        qint64 const sent = r.device.arrivals(set + after).first();

        // The time-out, 2000 ms twice, then the read.
        qint64 const readAgain = r.waitFor(read, sent, 15000);
        QByteArray const holds = r.device.held();
        QCOMPARE(holds, command ? before : after);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), holds, 5000);

        // The user's next pick or text: the one lost, or back to the one
        // before.
        QByteArray const next = command ? after : before;
        qsizetype const writes = r.device.arrivals(set + next).size();
        write(next);
        bool const again = QTest::qWaitFor([&] { return r.device.arrivals(set + next).size() > writes; }, 5000);
        qInfo().noquote() << setting << "read again" << readAgain << "ms after the write; the next"
                          << (again ? "sent" : "not sent");
        QVERIFY(again);
        QVERIFY2(readAgain >= 3500, QByteArray::number(readAgain));
        QTRY_COMPARE_WITH_TIMEOUT(r.device.held(), next, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), next, 5000);
        QVERIFY(QMetaObject::invokeMethod(section, "idle"));
    }

    // An antenna edit made before the section's first read has landed, at a
    // receiver taking 1500 ms per answer behind the parameters page's
    // reads: it is written with the receiver's other values once the read
    // has come, and nothing is reported missing.
    void anEditBeforeTheFirstReadIsWrittenAfterIt()
    {
        Receiver r(1500, 1500);
        Antenna a(r);
        Receiver::page(r.parameters(), "update");
        emit a.section.update();
        QTest::qWait(200);
        a.section.setHeight(3.0);
        QVERIFY(QTest::qWaitFor([&] { return r.device.held() == "3.000000,RZANT3A NONE,0,SN1"; }, 30000));
        QVERIFY(a.settled());
        QCOMPARE(a.section.height(), 3.0);
        QCOMPARE(a.section.descriptor(), QStringLiteral("RZANT3A NONE"));
        QCOMPARE(a.timeouts.size(), 0);
        QCOMPARE(a.errors.size(), 0);
    }

    // A receiver that ignores what it gets for a while with the link up (a
    // restart behind a converter, a radio link out): it gets one request at
    // a time, never more than 3 s apart, so the first command reaches it
    // within 3 s of its listening again, and every read of the parameters
    // page is back within 3 s and a period.
    void aBusyReceiverIsAskedAgain_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("0.6 s") << 600;
        QTest::newRow("1.5 s") << 1500;
        QTest::newRow("3 s") << 3000;
        QTest::newRow("5 s") << 5000;
        QTest::newRow("10 s") << 10000;
        QTest::newRow("40 s") << 40000;
    }

    void aBusyReceiverIsAskedAgain()
    {
        QFETCH(int, ms);
        Receiver r(20, 80);
        qint64 const shown = r.device.now();
        Shown const open(r, "parameters");
        r.runUntil(shown, 7000);
        qint64 const deaf = r.device.now();
        QHash<QByteArray, qint64> usual;
        for (QByteArray const& line : r.device.lines())
            usual.insert(line, r.usualGap(line, deaf));
        r.device.mark();
        r.device.deaf(ms);
        r.runUntil(deaf, ms + 9000);
        qint64 first = -1;
        for (QByteArray const& line : r.device.lines()) {
            qint64 const after = r.firstAfter(line, deaf + ms);
            if (after >= 0 && (first < 0 || after < first))
                first = after;
        }
        qInfo().noquote() << "the first command" << first << "ms after the receiver listened again";
        QVERIFY2(first >= 0 && first <= 3100, QByteArray::number(first));
        for (auto read = usual.cbegin(); read != usual.cend(); ++read) {
            if (read.value() == 0)
                continue;
            qint64 const back = r.firstAfter(read.key(), deaf + ms);
            qint64 const gap = r.device.longestGap(read.key(), deaf + ms);
            qInfo().noquote() << read.key() << "asked every" << read.value() << "ms; back after" << back
                              << "ms, then at most" << gap << "ms apart";
            QVERIFY2(back >= 0 && back <= 3000 + read.value() + 600, read.key() + " " + QByteArray::number(back));
            QVERIFY2(gap <= 3000 + 2 * read.value() + 600, read.key() + " " + QByteArray::number(gap));
        }
        QVERIFY2(r.device.mostOfOne() <= 2, QByteArray::number(r.device.mostOfOne()));
    }

    // A link that hands the answers over together every so often (a radio
    // or cellular link, a Bluetooth bridge that buffers), in one read or in
    // reads a few ms apart (a serial line, a bridge delivering its frames),
    // at a receiver taking 300 to 900 ms per command: once the receiver has
    // said its first word the measurements page asks no read again while
    // its request is at the receiver, keeps few commands there, and still
    // reads its position again and again.
    void answersHandedOverTogether_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("spacing");
        QTest::newRow("handed over at once") << 0 << 0;
        QTest::newRow("every second") << 1000 << 0;
        QTest::newRow("every 1.5 s, in one read") << 1500 << 0;
        QTest::newRow("every 1.5 s, reads 3 ms apart") << 1500 << 3;
        QTest::newRow("every 1.5 s, reads 10 ms apart") << 1500 << 10;
        QTest::newRow("every 1.5 s, reads 20 ms apart") << 1500 << 20;
        QTest::newRow("every 2 s, in one read") << 2000 << 0;
        QTest::newRow("every 2 s, reads 20 ms apart") << 2000 << 20;
    }

    void answersHandedOverTogether()
    {
        QFETCH(int, period);
        QFETCH(int, spacing);
        Receiver r(300, 900);
        if (period > 0)
            r.device.handOverEvery(period, spacing);
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        QVERIFY(QTest::qWaitFor([&] { return !r.device.arrivals(position).isEmpty(); }, 5000));
        r.runUntil(shown, period + 100);
        qsizetype const first = r.device.mostWaiting();
        r.device.mark();
        r.runUntil(shown, 15000);
        qint64 const gap = r.device.longestGap(position, shown);
        qInfo().noquote() << "position asked" << r.device.arrivals(position).size() << "times, at most" << gap
                          << "ms apart; at most" << first << "commands waiting before the first word and"
                          << r.device.mostWaiting() << "after," << r.device.mostOfOne() << "of one, the longest"
                          << r.device.longestWait() << "ms";
        QVERIFY2(std::max(first, r.device.mostWaiting()) <= 5, QByteArray::number(r.device.mostWaiting()));
        QCOMPARE(r.device.mostOfOne(), 1);
        // The page's reads share the receiver's time fairly, also through
        // the spells of one request at a time after a time-out that an
        // answer held back in the link makes.
        QVERIFY2(gap < 12000, QByteArray::number(gap));
        // Three of the slowest answers behind the link.
        QVERIFY2(r.device.longestWait() < period + 3000, QByteArray::number(r.device.longestWait()));
        Receiver::page(r.measurements(), "idle");
    }

    // A receiver that streams the position on the connection's own port:
    // the streamed sentence answers no read, so the page keeps as few
    // commands at the receiver as without the stream, one of each read,
    // and every answer comes as soon. A loaded machine can make a time-out
    // run out (each step of an answer a little late, none a hold-up): the
    // reads given up stay at the receiver, the others go, still one of each.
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
        quint64 const timeouts = PollTurns::of(r.hub).timeouts();
        qInfo().noquote() << "at most" << r.device.mostWaiting() << "commands waiting," << r.device.mostOfOne()
                          << "of one, the longest" << r.device.longestWait() << "ms;" << timeouts << "time-outs";
        QVERIFY2(r.device.mostWaiting() <= (timeouts == 0 ? 4 : r.device.lines().size()),
                 QByteArray::number(r.device.mostWaiting()));
        QCOMPARE(r.device.mostOfOne(), 1);
        // Four answers of the slowest, with room for a loaded machine.
        QVERIFY2(r.device.longestWait() < 4 * maxMs, QByteArray::number(r.device.longestWait()));
        Receiver::page(r.measurements(), "idle");
    }

    // The receiver stalls a while, then works through what it took: it got
    // one request at a time, at most 3 s apart, one of each read, and the
    // page is read again soon after.
    void aStalledReceiverHasFewCommandsToWorkThrough_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("12 s") << 12000;
        QTest::newRow("20 s") << 20000;
        QTest::newRow("30 s") << 30000;
    }

    void aStalledReceiverHasFewCommandsToWorkThrough()
    {
        QFETCH(int, ms);
        Receiver r(300, 900);
        qint64 const shown = r.device.now();
        Receiver::page(r.measurements(), "update");
        // Every read of the page has been answered.
        r.runUntil(shown, 10000);
        r.device.mark();
        r.device.stall(ms);
        qint64 const stalled = r.device.now();
        r.runUntil(stalled, ms);
        qsizetype const waited = r.device.mostWaiting();
        qint64 const back = r.device.now();
        qint64 const again = r.waitFor(position, back, 10000);
        qInfo().noquote() << "after the stall" << waited << "commands waited; the position asked again after"
                          << again << "ms";
        // Three out as it stalled, then one at each time-out, 3 s apart once
        // the time-out has grown.
        QVERIFY2(waited <= 3 + (ms + 2999) / 3000, QByteArray::number(waited));
        // A read has a second copy at the receiver only once every read of
        // the page has one.
        qsizetype const reads = r.device.lines().size();
        qInfo().noquote() << "at most" << r.device.mostOfOne() << "copies of one of the page's" << reads << "reads";
        QVERIFY2(r.device.mostOfOne() <= (waited + reads - 1) / reads, QByteArray::number(r.device.mostOfOne()));
        // What it took, of up to 900 ms each, then its fair share.
        QVERIFY2(again >= 0 && again < 12000, QByteArray::number(again));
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

    // The antenna section over a receiver that holds its record and refuses
    // a descriptor longer than 20 characters, with the parameters page's
    // reads going on beside, at 50 to 1500 ms per answer, or alone: whatever
    // the order of the user's edits and the receiver's verdicts, the section
    // ends on what the receiver holds, and the next edit carries it. Beside
    // the page's reads the re-read after a refusal waits for its turn and
    // the next edit's write overtakes it; alone it goes at once, before the
    // write, and its answer, the record before the edit, comes while the
    // write is out: it is not the receiver's latest word.
    void antennaEditsEndOnWhatTheReceiverHolds_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("reread");
        QTest::addColumn<bool>("beside");
        for (int const ms : { 50, 300, 950, 1500 }) {
            QTest::addRow("an edit while the re-read after a refusal is out, %d ms", ms) << ms << true << true;
            QTest::addRow("two edits, the first refused, %d ms", ms) << ms << false << true;
        }
        QTest::addRow("the section alone, an edit while the re-read after a refusal is out, 50 ms")
            << 50 << true << false;
    }

    void antennaEditsEndOnWhatTheReceiverHolds()
    {
        QFETCH(int, ms);
        QFETCH(bool, reread);
        QFETCH(bool, beside);
        Receiver r(ms, ms);
        Antenna a(r, beside);
        QVERIFY(a.opened());
        QString const tooLong = QStringLiteral("RZANT3A NONE EXTRA LONGER");
        QSignalSpy refused(&a.section, &razero::model::params::Antenna::errorSet);
        a.section.setDescriptor(tooLong);
        if (reread) {
            // Committed as soon as the refusal is shown and its re-read asked.
            QVERIFY(refused.wait(a.patience));
            a.section.setDescriptor(QStringLiteral("NEW"));
            QVERIFY(a.settled());
            if (!beside) {
                // The order this row is about: the re-read asked on the
                // refusal reached the receiver before the edit's write.
                qsizetype const refusedWrite = a.lines.indexOf("$ANTPAR$SET,ANT,PAR,2.500000," + tooLong.toLatin1()
                                                               + ",0,SN1");
                qsizetype const readAgain = a.lines.indexOf(antenna, refusedWrite + 1);
                qsizetype const edit = a.lines.indexOf("$ANTPAR$SET,ANT,PAR,2.500000,NEW,0,SN1");
                QVERIFY2(refusedWrite >= 0 && readAgain > refusedWrite && edit > readAgain,
                         ("the re-read did not go before the edit: " + a.lines.join(" | ")).constData());
            }
            QCOMPARE(r.device.held(), QByteArray("2.500000,NEW,0,SN1"));
            QCOMPARE(a.section.descriptor(), QStringLiteral("NEW"));
        } else {
            // Refused, or at a prompt receiver read back already and
            // accepted with the receiver's descriptor.
            QTest::qWait(1200);
            a.section.setHeight(3.0);
            QVERIFY(a.settled());
            QByteArrayList const held = r.device.held().split(',');
            QCOMPARE(held.at(1), QByteArray("RZANT3A NONE"));
            QCOMPARE(a.section.descriptor(), QStringLiteral("RZANT3A NONE"));
            QCOMPARE(a.section.height(), held.at(0).toDouble());
        }
        // Each refusal is shown once.
        QCOMPARE(refused.size(), a.refusals);
        // The next edit carries what the receiver holds.
        QByteArray const held = r.device.held();
        a.section.setHeight(2.0);
        QVERIFY(a.settled());
        QCOMPARE(r.device.held(), "2.000000" + held.mid(held.indexOf(',')));
        QCOMPARE(a.errors.size(), 0);
    }

    // The antenna section's read and write at a receiver that takes up to
    // 1500 ms per answer behind the parameters page's reads: no time-out is
    // reported while the receiver works through what was asked before, and
    // the accepted write is shown as set.
    void antennaVerdictsComeFromTheReceiver_data()
    {
        QTest::addColumn<int>("ms");
        for (int const ms : { 50, 300, 950, 1500 })
            QTest::addRow("%d ms", ms) << ms;
    }

    void antennaVerdictsComeFromTheReceiver()
    {
        QFETCH(int, ms);
        Receiver r(ms, ms);
        Antenna a(r);
        QVERIFY(a.opened());
        QCOMPARE(a.timeouts.size(), 0);
        a.section.setHeight(2.0);
        QVERIFY(a.settled());
        QCOMPARE(r.device.held(), QByteArray("2.000000,RZANT3A NONE,0,SN1"));
        QCOMPARE(a.section.height(), 2.0);
        QCOMPARE(a.timeouts.size(), 0);
        QCOMPARE(a.errors.size(), 0);
    }

    // The NTRIP client's GGA request every second beside the measurements
    // page, at a receiver answering in 300 to 900 ms: it shares the page's
    // position read and takes its turn like the page's reads, so no more
    // commands wait than the turns, every answer comes within four of the
    // receiver's answer times, and the position has its even share of them.
    void ntripGgaTakesItsTurn()
    {
        Receiver r(300, 900);
        razero::data::tools::ntrip::client::corrections::Nmea gga(r.hub);
        qint64 const shown = r.device.now();
        gga.start(receiver::data::tools::ntrip::client::server::input::Nmea::Period::EverySecond);
        Receiver::page(r.measurements(), "update");
        r.runUntil(shown, 15000);
        qsizetype const asked = r.device.arrivals(position).size();
        qsizetype all = 0;
        for (QByteArray const& line : r.device.lines())
            all += r.device.arrivals(line).size();
        qsizetype const share = all / r.device.lines().size();
        qInfo().noquote() << "GGA asked" << asked << "times, an even share" << share << "; at most"
                          << r.device.mostWaiting() << "commands waiting," << r.device.mostOfOne()
                          << "of one, the longest" << r.device.longestWait() << "ms";
        QVERIFY2(r.device.mostWaiting() <= 3, QByteArray::number(r.device.mostWaiting()));
        QCOMPARE(r.device.mostOfOne(), 1);
        QVERIFY2(r.device.longestWait() < 3600, QByteArray::number(r.device.longestWait()));
        QVERIFY2(asked >= share, QByteArray::number(asked));
        gga.stop();
        Receiver::page(r.measurements(), "idle");
    }

    // Owners of the position (the scatter plot, the distance tool, the
    // NTRIP client with its corrections streaming, the measurements page)
    // share one request of it: once the time-out is learned, at most one
    // request of a line is at the receiver, no more commands wait there than
    // the turns and one, and the position comes at its period, or at the
    // receiver's pace, or at its even share of the page's reads.
    void ownersOfALineShareOneRequest_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<int>("lost");
        QStringList const two{ "scatter plot", "distance" };
        QStringList const three = two + QStringList{ "ntrip" };
        QTest::newRow("scatter plot and distance at 300-900 ms") << two << 300 << 900 << 0;
        QTest::newRow("three owners at 20-80 ms") << three << 20 << 80 << 0;
        QTest::newRow("three owners at 1500 ms") << three << 1500 << 1500 << 0;
        QTest::newRow("three owners at 300-900 ms, 4 answers lost") << three << 300 << 900 << 4;
        QTest::newRow("three owners and the measurements page at 300-900 ms")
            << three + QStringList{ "measurements" } << 300 << 900 << 0;
    }

    void ownersOfALineShareOneRequest()
    {
        QFETCH(QStringList, pages);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(int, lost);
        Receiver r(minMs, maxMs);
        r.device.answer(position, withPosition, "GPGGA");
        std::unique_ptr<Corrections> const flow
            = pages.contains("ntrip") ? std::make_unique<Corrections>(r.hub, r.device, 1000) : nullptr;
        std::vector<std::unique_ptr<Shown>> views;
        for (QString const& page : std::as_const(pages))
            views.push_back(std::make_unique<Shown>(r, page));
        // The time-out learned.
        r.runUntil(0, 8000);
        r.device.mark();
        qint64 const from = r.device.now();
        if (lost > 0)
            r.device.loseAnswers(position, 4);
        QVERIFY(QTest::qWaitFor([&] { return r.device.arrivals(position).size() >= 4 * lost; }, 4000 * lost + 1000));
        r.device.loseAnswers(position, 0);
        r.runUntil(from, 30000);
        qint64 const median = medianGap(r.device.arrivals(position), from);
        qsizetype all = 0;
        for (QByteArray const& line : r.device.lines())
            all += line.startsWith("$SCOR,") ? 0 : r.device.arrivals(line).size();
        qsizetype const lines = r.device.lines().size() - (flow ? 1 : 0);
        qsizetype const asked = std::count_if(r.device.arrivals(position).cbegin(), r.device.arrivals(position).cend(),
                                              [from](qint64 at) { return at >= from; });
        qInfo().noquote() << "the position asked every" << median << "ms," << asked << "times, of" << all << "for"
                          << lines << "lines; at most" << r.device.mostWaiting() << "commands waiting,"
                          << r.device.mostOfOne() << "of one, the longest" << r.device.longestWait() << "ms";
        QCOMPARE(r.device.mostOfOne(), 1);
        QVERIFY2(r.device.mostWaiting() <= PollTurns::limit + 1, QByteArray::number(r.device.mostWaiting()));
        if (pages.contains("measurements"))
            QVERIFY2(asked >= all / lines, QByteArray::number(asked));
        else
            QVERIFY2(median > 0 && median <= std::max(1200, maxMs + 300), QByteArray::number(median));
    }

    // Answers lost from a connection's start on, before the receiver's time
    // is learned, or once it is: each costs its read a time-out (1 s, backing
    // off to 3 s while nothing comes; the first answer may be the lost
    // one's, late, and is awaited a time-out more), never a string of them
    // after the losses; with two reads lost at once, the second is back
    // with the first. At 700 ms (time-out 1.4 s) one loss shows one gap of
    // about 2 s, then 1 s again.
    void aLossCostsOneTimeOut_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QByteArray>("line");
        // A second line whose first answer is lost too; empty: none.
        QTest::addColumn<QByteArray>("also");
        // Answers of the line before the losses, and how many are lost.
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("baud");
        // The longest the read may be away over the losses, ms.
        QTest::addColumn<int>("gap");
        QByteArray const sa6 = "$GET,MSG,SA6";
        QTest::newRow("the first position answer lost, 50 ms")
            << "ntrip" << 50 << position << QByteArray() << 0 << 1 << 0 << 3200;
        QTest::newRow("the second position answer lost, 50 ms")
            << "ntrip" << 50 << position << QByteArray() << 1 << 1 << 0 << 3200;
        QTest::newRow("the first position and date answers lost, 50 ms")
            << "measurements" << 50 << position << dateAndTime << 0 << 1 << 0 << 3200;
        QTest::newRow("the first three satellites answers damaged, 9600 baud")
            << "satellites" << 80 << sa6 << QByteArray() << 0 << 3 << 9600 << int(PollTurns::quietest) + 1000;
        QTest::newRow("one satellites answer lost at 700 ms, its time learned")
            << "satellites" << 700 << sa6 << QByteArray() << 10 << 1 << 0 << 2300;
    }

    void aLossCostsOneTimeOut()
    {
        QFETCH(QString, page);
        QFETCH(int, ms);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, also);
        QFETCH(int, kept);
        QFETCH(int, lost);
        QFETCH(int, baud);
        QFETCH(int, gap);
        // On a serial line, at 20 ms to `ms`; the program's protocol reads
        // the frames, and tells the turns of those it could not read.
        Receiver r(baud > 0 ? 20 : ms, ms);
        Framed const framed(r);
        if (baud > 0)
            onASerialLine(r, baud, line);
        if (!also.isEmpty())
            r.device.loseAnswer(also, 1);
        auto const arrived = [&](QByteArray const& of) { return r.device.arrivals(of).size(); };
        if (kept == 0)
            r.device.loseAnswers(line, 1);
        Shown const view(r, page);
        if (kept > 0) {
            QVERIFY(QTest::qWaitFor([&] { return arrived(line) >= kept; }, 3000 * kept + 5000));
            r.device.loseAnswers(line, 1);
        }
        QVERIFY(QTest::qWaitFor([&] { return arrived(line) >= kept + lost; }, 4000 * lost + 5000));
        r.device.loseAnswers(line, 0);
        // The program's own time: a loaded machine stretches the clock.
        QVERIFY(support::LoopWatch::runUntilOwnTime([&] { return arrived(line) > kept + lost + 1; },
                                                    2 * int(PollTurns::quietest) + 2000));
        qint64 const back = r.device.arrivals(line).at(kept + lost + 1);
        r.runUntil(back, 8000);
        QList<qint64> const at = r.device.arrivals(line);
        // A loss set after `kept` arrivals may take the last one's answer.
        qint64 over = 0;
        for (int i = std::max(0, kept - 1); i <= kept + lost; ++i)
            over = std::max(over, at.at(i + 1) - at.at(i));
        qint64 const median = medianGap(at, back);
        qint64 const longest = r.device.longestGap(line, back);
        qint64 const also1 = also.isEmpty() ? 0 : r.device.arrivals(also).value(1) - r.device.arrivals(also).value(0);
        qInfo().noquote() << line << "at" << at.mid(0, kept + lost + 4) << "; away" << over << "ms over the losses, then"
                          << median << "ms apart, at most" << longest << (also.isEmpty() ? "" : "; the other asked again after")
                          << (also.isEmpty() ? QString() : QString::number(also1));
        QVERIFY2(over <= gap, QByteArray::number(over));
        QVERIFY2(median > 0 && median <= 1200, QByteArray::number(median));
        QVERIFY2(longest <= 1500, QByteArray::number(longest));
        if (!also.isEmpty())
            QVERIFY2(also1 > 0 && also1 <= gap, QByteArray::number(also1));
        // The second gap after a loss is the usual period again.
        if (kept + lost + 2 < at.size())
            QVERIFY2(at.at(kept + lost + 2) - at.at(kept + lost + 1) <= 1300,
                     QByteArray::number(at.at(kept + lost + 2) - at.at(kept + lost + 1)));
    }

    // A receiver slower than the satellites page's period (a 9600-baud line
    // with a full answer, a slow radio link): once the time-out has learned
    // its time, one request of the satellites is at the receiver and the
    // table comes at the receiver's pace.
    void aReadSlowerThanItsPeriodKeepsOneRequest_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("1200 ms") << 1200;
        QTest::newRow("1500 ms") << 1500;
    }

    void aReadSlowerThanItsPeriodKeepsOneRequest()
    {
        QFETCH(int, ms);
        QByteArray const sa6 = "$GET,MSG,SA6";
        Receiver r(ms, ms);
        Shown const satellites(r, "satellites");
        r.runUntil(0, 12000);
        r.device.mark();
        qint64 const from = r.device.now();
        r.runUntil(from, 20000);
        qint64 const median = medianGap(r.device.arrivals(sa6), from);
        qInfo().noquote() << "the satellites asked every" << median << "ms; at most" << r.device.mostWaiting()
                          << "commands waiting," << r.device.mostOfOne() << "of one, the longest"
                          << r.device.longestWait() << "ms";
        QCOMPARE(r.device.mostOfOne(), 1);
        QCOMPARE(r.device.mostWaiting(), 1);
        // At the receiver's pace: one answer after another (its timer, a
        // coarse one, may fire a few ms early), not one every other answer.
        QVERIFY2(median >= ms - ms / 20 && median <= ms + 300, QByteArray::number(median));
    }

    // A poor serial line damages the long ports-list answer every time: the
    // read costs its own place and nothing else. The parameters page's
    // other reads keep their periods, and the list is asked again at the
    // turns' pace. Read from the bytes on the line, with no sentence between
    // the answers, the damaged answer does not take the next one with it,
    // also while the receiver is asked one request at a time after a
    // silence.
    void aDamagedAnswerCostsOnlyItsOwnPlace_data()
    {
        QTest::addColumn<bool>("framed");
        // Whether the measurements are read beside, in sentences.
        QTest::addColumn<bool>("sentences");
        QTest::newRow("answers as the protocol delivers them") << false << true;
        QTest::newRow("frames read by the protocol, the ports table and the status sections") << true << false;
    }

    void aDamagedAnswerCostsOnlyItsOwnPlace()
    {
        QFETCH(bool, framed);
        QFETCH(bool, sentences);
        QByteArray const ports = "$PORTS$GET,MSG,LIST";
        Receiver r(20, 80);
        std::unique_ptr<Framed> const line = framed ? std::make_unique<Framed>(r) : nullptr;
        // A 115200-baud line; the list of 2.5 kB is some 0.2 s on it.
        r.device.lineRate(115200);
        QByteArray list = "MSG,LIST";
        for (int row = 0; list.size() < 2500; ++row)
            list += ",COM" + QByteArray::number(row % 4 + 1) + ":GGA" + QByteArray::number(row) + ",1,0,0,0,0,0,0,0,0,0,0,0";
        r.device.answer(ports, list, "PORTS");
        r.device.loseAnswers(ports, 1);
        QSignalSpy const answers(&r.hub.hub(), &receiver::Signals::responsed);
        QList<QObject*> const page = sentences ? r.parameters() : QList<QObject*>{ r.model.ports() } + r.statuses();
        qint64 const shown = r.device.now();
        Receiver::page(page, "update");
        r.runUntil(shown, 3000);
        qint64 const from = r.device.now();
        r.runUntil(from, 40000);
        qint64 const listed = r.device.longestGap(ports, from);
        qInfo().noquote() << "the ports list at most" << listed << "ms apart";
        QVERIFY2(listed <= 3000 + PollTurns::quietest, QByteArray::number(listed));
        if (sentences) {
            qint64 const median = medianGap(r.device.arrivals(position), from);
            qint64 const longest = r.device.longestGap(position, from);
            qInfo().noquote() << "the position asked every" << median << "ms, at most" << longest << "ms apart";
            QVERIFY2(median > 0 && median <= 1200, QByteArray::number(median));
            QVERIFY2(longest <= 3000, QByteArray::number(longest));
        }
        Receiver::page(page, "idle");
        // Every answer that came whole reached the program.
        QVERIFY(QTest::qWaitFor([&] { return r.device.waiting() == 0; }, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), r.device.whole(), 5000);
    }

    // A 9600-baud line, the parameters page with its status sections and
    // every section open, the ports table shown (its answer of 2.6 kB is
    // 2.7 s on the line) and the NTRIP client sending the position: the
    // table's answer is never given up while it arrives and comes again 3 s
    // after it ended, in its turn; the other reads share the rest of the
    // line.
    void aSlowLineKeepsEveryReadGoing()
    {
        QByteArray const ports = "$PORTS$GET,MSG,LIST";
        Receiver r(20, 80);
        r.device.lineRate(9600);
        // The message names, then a line per port with a period per name.
        QByteArrayList const names = razero::data::ports::Names::list();
        QByteArray list = names.join(',') + "\r\n";
        for (int row = 1; list.size() < 2600; ++row)
            list += QByteArray::number(row) + ",COM" + QByteArray::number(row) + ':'
                    + QByteArrayList(names.size(), "0.1").join(',') + "\r\n";
        r.device.answer(ports, list, "PORTS");
        r.device.answer(position, withPosition, "GPGGA");
        Caster caster;
        Shown ntrip(r, "ntrip");
        ntrip.gga.attachObserver(&caster);
        Receiver::page(r.parameters(), "update");
        Receiver::page(r.sections(), "update");
        r.runUntil(0, 8000);
        qint64 const from = r.device.now();
        qint64 const fromCaster = caster.clock.elapsed();
        r.runUntil(from, 40000);
        qint64 const median = medianGap(r.device.arrivals(position), from);
        qint64 const longest = r.device.longestGap(position, from);
        QList<qint64> const listed = r.device.arrivals(ports);
        qsizetype const tables = std::count_if(listed.cbegin(), listed.cend(), [from](qint64 at) { return at >= from; });
        qsizetype const positions
            = std::count_if(caster.at.cbegin(), caster.at.cend(), [fromCaster](qint64 at) { return at >= fromCaster; });
        QStringList slowest;
        qint64 slowestGap = 0;
        for (QByteArray const& line : r.device.lines()) {
            // The periodic reads; a section's is asked once.
            if (r.device.arrivals(line).size() < 3)
                continue;
            qint64 const gap = r.device.longestGap(line, from);
            slowestGap = std::max(slowestGap, gap);
            if (gap > 10000)
                slowest.append(QString::fromLatin1(line) + ' ' + QString::number(gap));
        }
        qInfo().noquote() << "the position asked every" << median << "ms, at most" << longest << "ms apart; the table"
                          << tables << "times in 40 s; the caster got" << positions << "positions; reads over 10 s apart:"
                          << slowest;
        QVERIFY2(median > 0 && median <= 2000, QByteArray::number(median));
        QVERIFY2(longest <= 5000, QByteArray::number(longest));
        // 2.7 s on the line and 3 s after it: never asked again as it arrives.
        QVERIFY2(tables >= 4 && tables <= 8, QByteArray::number(tables));
        QVERIFY2(positions >= 20, QByteArray::number(positions));
        // Three times the slowest period (the sensors' 10 s), and no read starved.
        QVERIFY2(slowestGap <= 30000, qPrintable(slowest.join(", ")));
        Receiver::page(r.sections(), "idle");
        Receiver::page(r.parameters(), "idle");
    }

    // One position the receiver sent unasked makes the position a kind it
    // streams; a write whose verdict was lost on the way then holds none of
    // the position's reads back.
    void aStrayPositionAndALostVerdictHoldNothingBack()
    {
        Receiver r(20, 80);
        r.device.answer(position, withPosition, "GPGGA");
        r.device.hold("$WRLED$SET,WIRELESS,LEDMODE,", "$WRLED$GET,WIRELESS,LEDMODE", "WRLED", "BT");
        Choice choice(r.hub);
        Shown const plot(r, "scatter plot");
        QVERIFY(QMetaObject::invokeMethod(&choice, "update"));
        r.runUntil(0, 3000);
        emit r.hub.hub().responsed(withPosition, "GPGGA");
        r.device.loseNextAnswer("$WRLED$SET,");
        choice.combo.set(1);
        qint64 const from = r.device.now();
        r.runUntil(from, 10000);
        qint64 const median = medianGap(r.device.arrivals(position), from);
        qint64 const longest = r.device.longestGap(position, from);
        qInfo().noquote() << "the position asked every" << median << "ms, at most" << longest << "ms apart";
        QVERIFY2(median > 0 && median <= 1200, QByteArray::number(median));
        QVERIFY2(longest <= 2500, QByteArray::number(longest));
    }

private:
    static void lossColumns()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("lost");
        QTest::addColumn<bool>("commands");
        // 0: no serial line.
        QTest::addColumn<int>("baud");
        // How often the NTRIP client hands the receiver corrections, ms; 0: never.
        QTest::addColumn<int>("corrections");
        // How long the pages are shown before the losses, ms.
        QTest::addColumn<int>("shown");
    }

    // Shows the pages, loses `lost` of the line's commands or answers, every
    // other one, and measures the read and the caster's positions after.
    static void loseAndMeasure()
    {
        QFETCH(QStringList, pages);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(QByteArray, line);
        QFETCH(int, lost);
        QFETCH(bool, commands);
        QFETCH(int, baud);
        QFETCH(int, corrections);
        QFETCH(int, shown);
        Receiver r(minMs, maxMs);
        std::unique_ptr<Corrections> const flow
            = corrections > 0 ? std::make_unique<Corrections>(r.hub, r.device, corrections) : nullptr;
        r.device.answer(position, withPosition, "GPGGA");
        if (baud > 0)
            onASerialLine(r, baud, line);
        std::vector<std::unique_ptr<Shown>> views;
        Caster caster;
        for (QString const& page : std::as_const(pages)) {
            views.push_back(std::make_unique<Shown>(r, page));
            if (page == "ntrip")
                views.back()->gga.attachObserver(&caster);
        }
        r.runUntil(0, shown);
        // Every other one lost until `lost` were.
        qsizetype const before = r.device.arrivals(line).size();
        if (lost == 1) {
            if (commands)
                r.device.loseCommand(line, 1);
            else
                r.device.loseAnswer(line, 1);
        } else if (lost > 1 && commands) {
            r.device.loseCommands(line, 2);
        } else if (lost > 1) {
            r.device.loseAnswers(line, 2);
        }
        // Each loss costs at most the longest time-out, an answer and a period:
        // the time-out stays doubled while every request sent once is lost.
        QVERIFY(QTest::qWaitFor([&] { return r.device.arrivals(line).size() >= before + 2 * lost; },
                                int(PollTurns::quietest + 2000) * lost + 10000));
        r.device.loseCommands(line, 0);
        r.device.loseAnswers(line, 0);
        // The read after the losses, from its way back: the last command
        // lost costs a time-out, in the program's own time (a loaded machine
        // stretches the clock).
        qsizetype const lastLost = r.device.arrivals(line).size();
        QVERIFY(support::LoopWatch::runUntilOwnTime([&] { return r.device.arrivals(line).size() > lastLost; },
                                                    int(PollTurns::quietest) + 2000));
        qint64 const clean = r.device.now();
        qint64 const cleanCaster = caster.clock.elapsed();
        r.runUntil(clean, 10000);
        qint64 const median = medianGap(r.device.arrivals(line), clean);
        qint64 const longest = r.device.longestGap(line, clean);
        QList<qint64> const arrivals = r.device.arrivals(line);
        qsizetype const asked = std::count_if(arrivals.cbegin(), arrivals.cend(), [clean](qint64 at) { return at >= clean; });
        qInfo().noquote() << line << "after" << lost << (commands ? "commands" : "answers")
                          << "lost: asked" << asked << "times in 10 s, median" << median << "ms apart, at most" << longest
                          << "; the caster's positions at most" << caster.longestGap(cleanCaster) << "ms apart";
        // The owners share one request a period.
        QVERIFY2(median > 0 && median <= 1200, QByteArray::number(median));
        QVERIFY2(longest <= 1500, QByteArray::number(longest));
        QVERIFY2(asked >= 8, QByteArray::number(asked));
        if (pages.contains("ntrip")) {
            QVERIFY2(caster.at.size() >= 8, QByteArray::number(caster.at.size()));
            QVERIFY2(caster.longestGap(cleanCaster) <= 1500 + maxMs / 2, QByteArray::number(caster.longestGap(cleanCaster)));
        }
    }
};

QTEST_GUILESS_MAIN(TstSharedDevice)
#include "tst_shared_device.moc"
