#include "../../protocol/Frames.h"

#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/Protocol.h"
#include "razero/data/files/Session.h"
#include "razero/data/ports/Names.h"
#include "razero/data/tools/ntrip/client/corrections/Format.h"
#include "razero/data/tools/ntrip/client/corrections/Nmea.h"
#include "razero/model/Meas.h"
#include "razero/model/Params.h"
#include "razero/model/Ports.h"
#include "razero/model/Satellites.h"
#include "razero/model/Tools.h"
#include "razero/model/files/Session.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/data/tools/ntrip/client/corrections/IFormatObserver.h"
#include "receiver/data/tools/ntrip/client/corrections/INmeaObserver.h"
#include "receiver/model/tools/DistToLast.h"
#include "receiver/model/tools/ScatterPlot.h"
#include "receiver/model/tools/dist_to_last/Process.h"
#include "settings/Collection.h"
#include "support/HubDevice.h"
#include "support/RecordingHub.h"
#include "support/VirtualTime.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using receiver::data::control::PollTurns;

namespace {

QByteArray const satellitesLine = "$GET,MSG,SA6";
QByteArray const positionLine = "$GET,MSG,GGA";
QByteArray const portsLine = "$PORTS$GET,MSG,LIST";
QByteArray const formatLine = "$Spm$SET,SPM,RTCMV3";
QByteArray const position = "GPGGA,120000.00,5530.0,N,03730.0,E,1,08,1.0,150.0,M,14.0,M,,";

// 28 satellites, about 1.5 kB.
QByteArray satellites()
{
    QByteArray fields = "28";
    for (int i = 1; i <= 28; ++i)
        fields += ',' + QByteArray::number(i) + ',' + QByteArray::number(100 + i) + ",40,45,0,0,0,0,0,U";
    return "MSG,SA6," + fields;
}

// The message names, then a line per port with a period per name: 2.6 kB.
QByteArray portsTable()
{
    QByteArrayList const names = razero::data::ports::Names::list();
    QByteArray list = names.join(',') + "\r\n";
    for (int row = 1; list.size() < 2600; ++row)
        list += QByteArray::number(row) + ",COM" + QByteArray::number(row) + ':'
                + QByteArrayList(names.size(), "0.1").join(',') + "\r\n";
    return list;
}

// The receiver's answers as the frames it sends.
QByteArray frame(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix.startsWith("GP"))
        return frames::sentence(body);
    if (body.startsWith("MSG,"))
        return frames::message(prefix, body.mid(5 + prefix.size()));
    if (body == "ANS,CMD,OK" || body == "ANS,CMD,FAILED")
        return frames::confirmation(prefix, body == "ANS,CMD,OK");
    return frames::answer(prefix, "X", body);
}

// A page shown for a row's time: its periodic read to watch, the tag of its
// answers, and its period.
struct Page
{
    QByteArray line;
    QByteArray prefix;
    int period = 1000;
};

// Nothing to confirm.
struct Quiet : receiver::IProtocolObserver
{
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}
};

// The receiver's models over a hub whose turns keep the test's time, a
// scripted receiver behind it whose frames the program's protocol object
// reads.
struct Receiver : Quiet
{
    Receiver(support::VirtualTime& time, int minMs, int maxMs)
        : turns(PollTurns::of(hub, [&time] { return time.now(); }))
        , device(hub, minMs, maxMs)
        , protocol(hub, *this)
        , model(std::make_unique<razero::Data>(hub, settings.connection()), settings)
    {
        device.frameAnswers([this](QByteArray const& body, QByteArray const& prefix) {
            QByteArray bytes = frame(body, prefix);
            // The declared length of the table's next answer changed on the line.
            if (prefix == "PORTS" && !damagedLength.isEmpty()) {
                QByteArray const declared = QByteArray::number(body.size());
                bytes.replace(bytes.indexOf(',' + declared + "\r\n") + 1, declared.size(), std::exchange(damagedLength, {}));
            }
            return bytes;
        });
        device.answer(satellitesLine, satellites(), "SA6");
        device.answer(positionLine, position, "GPGGA");
        device.answer(portsLine, portsTable(), "PORTS");
        device.answer(formatLine, "ANS,CMD,OK", "Spm");
        hub.connectDevice();
    }
    ~Receiver() override { hub.disconnectDevice(); }

    // The receiver on a serial line of `baud` (0: TCP), its bytes read in
    // small blocks.
    void onALine(int baud)
    {
        if (baud == 0)
            return;
        device.lineRate(baud);
        device.commandsOnLine();
        device.readEvery(1, 8);
    }

    // Shows the page: its models asked to update, the tools started.
    Page show(QString const& page)
    {
        if (page == "satellites") {
            QMetaObject::invokeMethod(model.satellites(), "update");
            return { satellitesLine, "SA6" };
        }
        if (page == "satellites and position") {
            QMetaObject::invokeMethod(model.satellites(), "update");
            emit model.tools()->scatterPlot()->start();
            return { satellitesLine, "SA6" };
        }
        if (page == "ports") {
            QMetaObject::invokeMethod(model.ports(), "update");
            emit model.tools()->scatterPlot()->start();
            return { positionLine, "GPGGA" };
        }
        if (page == "parameters") {
            razero::model::Params& params = *model.params();
            for (QObject* area : QList<QObject*>{ model.meas()->current(), model.meas()->sensors(), model.ports(),
                                                  params.battery(), params.tcp(), params.bluetooth(), params.wifi() })
                QMetaObject::invokeMethod(area, "update");
            emit model.tools()->scatterPlot()->start();
            return { positionLine, "GPGGA" };
        }
        emit model.tools()->scatterPlot()->start();
        emit model.tools()->distToLast()->process()->start(55.5, 37.5, 150.0);
        caster.device = &device;
        gga.attachObserver(&caster);
        format.attachObserver(&caster);
        gga.start(receiver::data::tools::ntrip::client::server::input::Nmea::Period::EverySecond);
        return { positionLine, "GPGGA" };
    }

    // The length the table's next answer declares instead of its own.
    QByteArray damagedLength;
    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    support::RecordingHub hub;
    PollTurns& turns;
    support::HubDevice device;
    razero::Protocol protocol;
    razero::Model model;
    razero::data::tools::ntrip::client::corrections::Nmea gga{ hub };
    razero::data::tools::ntrip::client::corrections::Format format{ hub };
    // The NTRIP client: the positions it had for the caster, and when the
    // receiver took the format of its corrections (-1: it did not).
    struct Caster : receiver::data::tools::ntrip::client::corrections::INmeaObserver,
                    receiver::data::tools::ntrip::client::corrections::IFormatObserver
    {
        void nmeaObtained(QByteArray const&) override { ++positions; }
        void nmeaFailed(QString const&) override {}
        void formatSuccessed() override { formatted = device->now(); }
        void formatFailed(QString const&) override {}
        support::HubDevice const* device = nullptr;
        int positions = 0;
        qint64 formatted = -1;
    } caster;
};

// Arrivals of a line from `from` to `to`: the longest gap between two, the
// edges counted, and the median one.
struct Gaps
{
    Gaps(QList<qint64> const& arrivals, qint64 from, qint64 to)
    {
        qint64 last = from;
        QList<qint64> gaps;
        for (qint64 const at : arrivals) {
            if (at < from || at > to)
                continue;
            longest = std::max(longest, at - last);
            if (last != from)
                gaps.append(at - last);
            last = at;
        }
        longest = std::max(longest, to - last);
        std::sort(gaps.begin(), gaps.end());
        median = gaps.isEmpty() ? -1 : gaps.at(gaps.size() / 2);
    }
    qint64 longest = 0;
    qint64 median = 0;
};

} // namespace

// The hub's turns with the receiver's protocol and models, against a scripted
// receiver on a link: TCP or a serial line at 9600 to 115200 baud read in
// small blocks, a receiver of 20-80 ms to 2.5 s, losses, deaf spells and
// slowdowns, NMEA sentences or RTCM 3 corrections streamed out of the same
// port. Minutes of the link's time run on a clock the test sets. On every
// row: once the receiver keeps its pace, one request of a line at the
// receiver (none while its answer is still on the line); a fault costs the
// page's read at most one time-out and one answer time beyond what the line
// carries; the read keeps its period or the receiver's pace; the ledger
// stays small.
class TstTurnsOnLinks : public QObject
{
    Q_OBJECT

private slots:
    void eachLinkKeepsTheTurns_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<QString>("fault");
        // What the receiver sends out of the same port besides: "none", NMEA
        // sentences ("nmea") or RTCM 3 corrections ("rtcm").
        QTest::addColumn<QString>("stream");

        struct Speed
        {
            char const* name;
            int min;
            int max;
        };
        QList<Speed> const speeds{ { "20-80 ms", 20, 80 },  { "700 ms", 700, 700 },   { "1200 ms", 1200, 1200 },
                                   { "1500 ms", 1500, 1500 }, { "2500 ms", 2500, 2500 } };
        QList<int> const links{ 0, 9600, 38400, 115200 };
        auto const link = [](int baud) { return baud == 0 ? QByteArray("TCP") : QByteArray::number(baud); };
        // Every link with every receiver.
        for (int const baud : links) {
            for (Speed const& speed : speeds)
                QTest::newRow(link(baud) + ", " + speed.name + ", satellites") << "satellites" << baud << speed.min
                                                                                 << speed.max << "none" << "none";
        }
        // Every fault and stream at a fast and a slow receiver, and on a 9600 line.
        struct Place
        {
            int baud;
            Speed speed;
        };
        QList<Place> const places{ { 0, speeds.at(0) }, { 0, speeds.at(2) }, { 9600, speeds.at(0) } };
        for (Place const& at : places) {
            QByteArray const where = link(at.baud) + ", " + at.speed.name + ", ";
            for (char const* fault : { "lost answer", "lost command", "damaged byte", "deaf 3 s" })
                QTest::newRow(where + fault) << "satellites" << at.baud << at.speed.min << at.speed.max << fault << "none";
            for (char const* stream : { "nmea", "rtcm" }) {
                for (char const* fault : { "none", "lost answer", "deaf 3 s" })
                    QTest::newRow(where + stream + ", " + fault)
                        << "satellites" << at.baud << at.speed.min << at.speed.max << fault << stream;
            }
        }
        // Slower for a while than the read's period and its time-out.
        for (Speed const& speed : { speeds.at(2), speeds.at(3) }) {
            for (char const* fault : { "slow 3 s", "slow 10 s" })
                QTest::newRow(QByteArray("TCP, ") + speed.name + ", " + fault)
                    << "satellites" << 0 << speed.min << speed.max << fault << "none";
        }
        // The tools' three owners of the position at a slow receiver.
        QTest::newRow("TCP, 1500 ms, tools") << "tools" << 0 << 1500 << 1500 << "none" << "none";
        QTest::newRow("TCP, 20-80 ms, tools, lost answer") << "tools" << 0 << 20 << 80 << "lost answer" << "none";
        // The parameters page with the ports table, the scatter plot beside.
        QTest::newRow("9600, 20-80 ms, parameters, two lost") << "parameters" << 9600 << 20 << 80 << "two lost" << "none";
        // The ports table's 2.7 s on the line teach nothing of the position's time.
        QTest::newRow("9600, 20-80 ms, ports, two lost") << "ports" << 9600 << 20 << 80 << "two lost" << "none";
        QTest::newRow("TCP, 700 ms, rtcm, lost answer") << "satellites" << 0 << 700 << 700 << "lost answer" << "rtcm";
        QTest::newRow("TCP, 20-80 ms, parameters, deaf 12 s") << "parameters" << 0 << 20 << 80 << "deaf 12 s" << "none";
        QTest::newRow("115200, 20-80 ms, parameters, rtcm, deaf 3 s")
            << "parameters" << 115200 << 20 << 80 << "deaf 3 s" << "rtcm";
        // Deaf from the start, before anything was learned of the receiver's
        // time: from before the page opens, or once the program was held up
        // over the page's first answers.
        for (char const* fault : { "deaf 3 s at once", "deaf 12 s at once", "deaf 12 s held up at once" }) {
            QTest::newRow(QByteArray("TCP, 20-80 ms, parameters, ") + fault)
                << "parameters" << 0 << 20 << 80 << fault << "none";
            for (Speed const& speed : { speeds.at(0), speeds.at(1), speeds.at(3) })
                QTest::newRow(QByteArray("9600, ") + speed.name + ", satellites, " + fault)
                    << "satellites" << 9600 << speed.min << speed.max << fault << "none";
        }
    }

    void eachLinkKeepsTheTurns()
    {
        QFETCH(QString, page);
        QFETCH(int, baud);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(QString, fault);
        QFETCH(QString, stream);
        support::VirtualTime& time = *support::VirtualTime::current();
        // No timer of the program fires again and again with no time passing.
        int const spins = time.spins();
        Receiver r(time, minMs, maxMs);
        r.onALine(baud);
        QRandomGenerator random(2718);
        if (stream == "nmea") {
            r.device.stream("GPRMC,120000.00,A,5530.0,N,03730.0,E,0.0,0.0,161226,,,A", "GPRMC", 1000);
        } else if (stream == "rtcm") {
            // MSM of three systems each second, a tenth of a second apart,
            // the station every ten (lighter on a slow line).
            for (int const payload : baud == 9600 ? QList<int>{ 180 } : QList<int>{ 280, 240, 220 }) {
                r.device.streamBytes(frames::rtcm(payload, random), 1000);
                time.run(100);
            }
            r.device.streamBytes(frames::rtcm(19, random), 10000);
        }
        // Deaf "at once": from before the page opens, or once the program
        // was held up over the page's first answers; otherwise the fault
        // comes once the time-out is learned.
        bool const atOnce = fault.endsWith(QStringLiteral("at once"));
        bool const heldUp = fault.contains(QStringLiteral("held up"));
        qint64 faultAt = 0;
        int faultFor = 0;
        auto const deafen = [&] {
            faultAt = r.device.now();
            faultFor = fault.section(' ', 1, 1).toInt() * 1000;
            r.device.deaf(faultFor);
        };
        if (atOnce && !heldUp)
            deafen();
        Page const shown = r.show(page);
        if (heldUp) {
            for (int i = 0; i < 6; ++i) {
                time.run(150);
                time.holdUp(450);
            }
            deafen();
        }
        // The 20th and the 40th answer damaged.
        if (fault == "two lost")
            r.device.loseAnswers(shown.line, 20);
        // When the page's answers reached the program.
        QList<qint64> answered;
        QObject::connect(&r.hub.hub(), &receiver::Signals::responsed, &r.hub,
                         [&](QByteArray const&, QByteArray const& prefix) {
                             if (prefix == shown.prefix)
                                 answered.append(r.device.now());
                         });
        // The time-out learned (the NTRIP client started on the way), then the fault.
        time.run(10000);
        qint64 const formatAt = r.device.now();
        if (page == "tools")
            r.format.send(receiver::data::tools::ntrip::client::server::Input::Rtcm3);
        time.run(10000);
        qint64 const hold = r.turns.hold();
        if (!atOnce)
            faultAt = r.device.now();
        if (fault == "lost answer") {
            r.device.loseNextAnswer(shown.line);
        } else if (fault == "lost command") {
            r.device.loseNextCommand(shown.line);
        } else if (fault == "damaged byte") {
            r.device.damageNextAnswer(shown.line);
        } else if (fault.startsWith("deaf") && !atOnce) {
            deafen();
        } else if (fault == "slow 3 s") {
            faultFor = 3000;
            r.device.slow(3000, faultFor);
        } else if (fault == "slow 10 s") {
            faultFor = 10000;
            r.device.slow(4000, faultFor);
        }
        time.run(30000);
        r.device.loseAnswers(shown.line, 0);
        qint64 const recovered = r.device.now();
        r.device.mark();
        qsizetype ledger = 0;
        for (int second = 0; second < 60; ++second) {
            time.run(1000);
            ledger = std::max(ledger, r.turns.atDevice());
        }
        qint64 const end = r.device.now();

        // What the line carries of the page's longest answer, and the
        // receiver's slowest.
        qint64 const carry = baud > 0 ? (page == "satellites" || page == "tools" ? 1600 : 2700) * 10000 / baud : 0;
        qint64 const pace = std::max<qint64>(shown.period, maxMs + carry);
        Gaps const fromFault(answered, faultAt - shown.period, recovered);
        Gaps const after(answered, recovered, end);
        // The first command the receiver heard after a deaf spell.
        qint64 heard = -1;
        for (QByteArray const& line : r.device.lines()) {
            for (qint64 const at : r.device.arrivals(line))
                heard = at >= faultAt + faultFor && (heard < 0 || at < heard) ? at : heard;
        }
        heard -= faultAt + faultFor;
        // The page's first answer after it.
        auto const read = std::find_if(answered.cbegin(), answered.cend(),
                                       [&](qint64 at) { return at >= faultAt + faultFor; });
        qint64 const readAfter = read == answered.cend() ? -1 : *read - faultAt - faultFor;
        qInfo().noquote() << "time-out" << hold << "ms; answers over the fault" << fromFault.longest
                          << "ms apart at most, a command" << heard << "ms and the page's read" << readAfter
                          << "ms after it; then" << after.median
                          << "ms apart, at most" << after.longest << "; at most" << r.device.mostOfOne()
                          << "of a line at the receiver, answers at most" << r.device.longestWait()
                          << "ms old; ledger" << ledger;
        if (page == "tools")
            qInfo() << "the caster had" << r.caster.positions << "positions, the format's verdict came after"
                    << r.caster.formatted - formatAt << "ms";
        // One request of a line at the receiver.
        QCOMPARE(r.device.mostOfOne(), 1);
        // The read at its period or the receiver's pace.
        QVERIFY2(after.median <= pace + pace / 10, QByteArray::number(after.median));
        QVERIFY2(after.longest <= 2 * pace, QByteArray::number(after.longest));
        // Each answer one answer time old (the parameters page's behind the
        // others').
        if (page != "parameters")
            QVERIFY2(r.device.longestWait() <= maxMs + carry, QByteArray::number(r.device.longestWait()));
        // A fault costs the read a time-out (or its period, when it asks
        // again only then) and what the line carries before the answer.
        qint64 const cost = faultFor + pace + std::max<qint64>(hold, shown.period) + maxMs + carry;
        QVERIFY2(fromFault.longest <= cost, qPrintable(QStringLiteral("%1 > %2").arg(fromFault.longest).arg(cost)));
        // The receiver asked again within the longest time-out once it listens.
        if (fault.startsWith("deaf")) {
            QVERIFY2(heard >= 0 && heard <= PollTurns::quietest + carry, QByteArray::number(heard));
            QVERIFY2(readAfter >= 0 && readAfter <= PollTurns::quietest + 2 * pace, QByteArray::number(readAfter));
        }
        // Deaf before anything was learned: once it listens, its time is
        // learned, not kept at the longest time-out of a silence.
        if (atOnce)
            QVERIFY2(hold <= std::max<qint64>(PollTurns::floor, 5 * (maxMs + carry) / 2), QByteArray::number(hold));
        QVERIFY2(ledger <= 2 * PollTurns::limit, QByteArray::number(ledger));
        // Two answers damaged beside the ports table: never 5 s without a position.
        if (fault == "two lost") {
            qint64 const longest = Gaps(answered, 5000, end).longest;
            QVERIFY2(longest <= 5000, QByteArray::number(longest));
        }
        QCOMPARE(time.spins(), spins);
        if (page == "tools") {
            QVERIFY2(r.caster.positions >= 100 * 1000 / pace, QByteArray::number(r.caster.positions));
            // The format's verdict in its turn, well within its time-out.
            QVERIFY2(r.caster.formatted >= 0 && r.caster.formatted - formatAt <= 2 * (maxMs + carry),
                     QByteArray::number(r.caster.formatted - formatAt));
        }
    }

    // The receiver's pace changes while a page is shown: from 20-80 ms to
    // 0.7-2.5 s an answer for good (and back), for a spell of 3 or 10 s, or
    // at random 0.3-3 s; it streams the sentence the page reads, or damaged
    // sentences, each second. Within two answer times of the change every
    // line has one request at the receiver at most and all of them no more
    // than the turns' limit; each answer is at most the page's lines times
    // the answer time old; every line is read at its period or the
    // receiver's pace shared by the page's lines; nothing grows.
    void aChangeOfPaceIsFollowed_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("forMs");
        for (char const* page : { "satellites", "satellites and position", "tools", "parameters" }) {
            for (int const ms : { 700, 1500, 2500 }) {
                QTest::addRow("%s, 20-80 ms, then %d ms for good", page, ms) << page << 0 << 20 << 80 << "slow" << ms << 0;
                QTest::addRow("%s, 20-80 ms, %d ms for a minute, then fast again", page, ms)
                    << page << 0 << 20 << 80 << "slow" << ms << 60000;
            }
            for (int const ms : { 1200, 1500, 2500 }) {
                for (int const forMs : { 3000, 10000 })
                    QTest::addRow("%s, %d ms, slow %d s", page, ms, forMs / 1000)
                        << page << 0 << ms << ms << "slow" << 4000 << forMs;
            }
            for (int const forMs : { 3000, 10000 })
                QTest::addRow("%s, 300-3000 ms, slow %d s", page, forMs / 1000) << page << 0 << 300 << 3000 << "slow" << 4000 << forMs;
        }
        QTest::addRow("satellites and position, 9600, 20-80 ms, then 1500 ms for good")
            << "satellites and position" << 9600 << 20 << 80 << "slow" << 1500 << 0;
        for (int const ms : { 20, 700, 1200, 1500, 2500 }) {
            for (int const every : { 1000, 100 })
                QTest::addRow("tools, %d ms, the position streamed every %d ms", ms, every)
                    << "tools" << 0 << std::max(20, ms - ms / 5) << std::max(80, ms) << "stream" << every << 0;
        }
        // The satellites page opened while the position streams: its read is
        // a line first asked, and the stream is still known as one.
        for (int const ms : { 700, 1500, 2500 })
            QTest::addRow("tools, %d ms, the position streamed each second, then the satellites page", ms)
                << "tools" << 0 << ms << ms << "stream, then satellites" << 1000 << 0;
        for (int const ms : { 1500, 2500 }) {
            for (char const* page : { "satellites", "satellites and position" })
                QTest::addRow("%s, %d ms, a damaged sentence each second", page, ms)
                    << page << 0 << ms << ms << "damaged" << 1000 << 0;
        }
    }

    void aChangeOfPaceIsFollowed()
    {
        QFETCH(QString, page);
        QFETCH(int, baud);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(QString, change);
        QFETCH(int, ms);
        QFETCH(int, forMs);
        support::VirtualTime& time = *support::VirtualTime::current();
        int const spins = time.spins();
        Receiver r(time, minMs, maxMs);
        r.onALine(baud);
        Page const shown = r.show(page);
        time.run(10000);
        // Each line's own period, at the receiver's first pace.
        qint64 const before = r.device.now();
        time.run(10000);
        QHash<QByteArray, qint64> period;
        for (QByteArray const& line : r.device.lines())
            period[line] = Gaps(r.device.arrivals(line), before, r.device.now()).median;
        // The receiver's slowest answer from now on.
        int slowest = maxMs;
        if (change == "slow") {
            r.device.slow(ms, forMs > 0 ? forMs : 100000000);
            slowest = forMs > 0 ? maxMs : ms;
        } else if (change.startsWith("stream")) {
            r.device.stream(position, "GPGGA", ms);
            if (change.endsWith("satellites")) {
                time.run(20000);
                r.show("satellites");
            }
        } else {
            QByteArray sentence = frames::sentence("GPRMC,120000.00,A,5530.0,N,03730.0,E,0.0,0.0,161226,,,A");
            sentence[10] = 'X';
            r.device.streamBytes(sentence, ms);
        }
        // Settled: the change's own span, then two answer times (a stream:
        // what was asked before it was known drained as well).
        time.run((change == "slow" && forMs > 0 ? forMs : 0) + 2 * std::max(ms, maxMs) + 10000
                 + (change.startsWith("stream") ? PollTurns::limit * maxMs : 0));
        r.device.mark();
        qint64 const from = r.device.now();
        int const positions = r.caster.positions;
        if (page == "tools")
            r.format.send(receiver::data::tools::ntrip::client::server::Input::Rtcm3);
        qsizetype ledger = 0;
        for (int second = 0; second < 60; ++second) {
            time.run(1000);
            ledger = std::max(ledger, r.turns.atDevice());
        }
        qint64 const to = r.device.now();
        // The lines the page reads again and again, and their shared pace.
        qint64 const carry = baud > 0 ? 1600 * 10000 / baud : 0;
        QList<QByteArray> lines;
        for (QByteArray const& line : r.device.lines()) {
            QList<qint64> const at = r.device.arrivals(line);
            if (std::any_of(at.cbegin(), at.cend(), [&](qint64 t) { return t >= from; }))
                lines.append(line);
        }
        qint64 const answerTime = slowest + carry;
        qint64 const shared = lines.size() * answerTime;
        qInfo().noquote() << lines.size() << "lines; at most" << r.device.mostOfOne() << "of a line and"
                          << r.device.mostWaiting() << "in all at the receiver, answers at most" << r.device.longestWait()
                          << "ms old; ledger" << ledger << "; time-out" << r.turns.hold() << "; time-outs"
                          << r.turns.timeouts();
        QVERIFY2(r.device.mostOfOne() <= 1, QByteArray::number(r.device.mostOfOne()));
        QVERIFY2(r.device.mostWaiting() <= PollTurns::limit, QByteArray::number(r.device.mostWaiting()));
        QVERIFY2(r.device.longestWait() <= lines.size() * answerTime + carry,
                 QByteArray::number(r.device.longestWait()));
        QVERIFY2(ledger <= 2 * PollTurns::limit, QByteArray::number(ledger));
        // A line read again and again before the change keeps its period or
        // the pace the page's lines share.
        for (QByteArray const& line : std::as_const(lines)) {
            if (period.value(line, -1) < 0)
                continue;
            qint64 const pace = std::max(period.value(line), shared);
            Gaps const gaps(r.device.arrivals(line), from, to);
            QVERIFY2(gaps.median <= pace + pace / 4, line + ": " + QByteArray::number(gaps.median));
            QVERIFY2(gaps.longest <= 2 * pace + answerTime, line + ": " + QByteArray::number(gaps.longest));
        }
        if (page == "tools") {
            // The caster has a position each second or each answer; the
            // format's verdict comes in its turn.
            int const had = r.caster.positions - positions;
            QVERIFY2(had >= 60000 / std::max<qint64>(1000, answerTime) * 4 / 5, QByteArray::number(had));
            // (Behind one read, within its 4 s time-out where two answers fit.)
            if (2 * answerTime <= 4000)
                QVERIFY2(r.caster.formatted >= 0 && r.caster.formatted - from <= 2 * answerTime,
                         QByteArray::number(r.caster.formatted - from));
        }
        QCOMPARE(time.spins(), spins);
    }

    // A poor 9600 line on the parameters page, the NTRIP client and the
    // scatter plot running beside it: the ports table's long answer comes
    // damaged (every time, or every other), a position now and then. A read
    // whose answer came damaged asks again at its period from that answer's
    // end, as after a whole one; a damaged answer makes no other line's
    // answer go twice; the position keeps coming, never 5 s apart, a second
    // apart in the median, the caster has 25 a minute and more.
    void aDamagedAnswerCostsOnlyItsOwnRead_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<int>("positions");
        for (int const ports : { 1, 2 }) {
            for (int const positions : { 0, 7, 20 })
                QTest::addRow("the table's every %d%s answer damaged, %s", ports, ports == 1 ? "st" : "nd",
                              positions == 0 ? "the positions whole" : qPrintable(QStringLiteral("every %1th position").arg(positions)))
                    << ports << positions;
        }
    }

    void aDamagedAnswerCostsOnlyItsOwnRead()
    {
        QFETCH(int, ports);
        QFETCH(int, positions);
        support::VirtualTime& time = *support::VirtualTime::current();
        int const spins = time.spins();
        Receiver r(time, 20, 80);
        r.device.lineRate(9600);
        r.device.commandsOnLine();
        r.device.readEvery(1, 8);
        r.show(QStringLiteral("parameters"));
        r.gga.attachObserver(&r.caster);
        r.gga.start(receiver::data::tools::ntrip::client::server::input::Nmea::Period::EverySecond);
        time.run(20000);
        // The table's period on the clean line.
        qint64 const clean = Gaps(r.device.arrivals(portsLine), 5000, r.device.now()).median;
        r.device.loseAnswers(portsLine, ports);
        if (positions > 0)
            r.device.loseAnswers(positionLine, positions);
        time.run(10000);
        r.device.mark();
        qint64 const from = r.device.now();
        int const had = r.caster.positions;
        time.run(60000);
        qint64 const to = r.device.now();
        Gaps const position(r.device.arrivals(positionLine), from, to);
        QList<qint64> const table = r.device.arrivals(portsLine);
        qint64 soonest = -1;
        for (qsizetype i = 1; i < table.size(); ++i) {
            if (table.at(i - 1) >= from)
                soonest = soonest < 0 ? table.at(i) - table.at(i - 1) : std::min(soonest, table.at(i) - table.at(i - 1));
        }
        qInfo().noquote() << "the position" << position.median << "ms apart, at most" << position.longest
                          << "; the table every" << clean << "ms on the clean line, now at least" << soonest
                          << "ms apart; the caster had" << r.caster.positions - had << "positions; at most"
                          << r.device.mostOfOne() << "of a line at the receiver";
        QCOMPARE(r.device.mostOfOne(), 1);
        QVERIFY2(position.longest <= 5000, QByteArray::number(position.longest));
        QVERIFY2(position.median <= 2000, QByteArray::number(position.median));
        QVERIFY2(r.caster.positions - had >= 25, QByteArray::number(r.caster.positions - had));
        // Asked again at its period from the damaged answer's end, not at once.
        QVERIFY2(soonest >= clean - clean / 10, QByteArray::number(soonest) + " " + QByteArray::number(clean));
        QCOMPARE(time.spins(), spins);
    }

    // The program held up 2-10 s as it starts (a busy machine), the page's
    // first read out meanwhile; the receiver deaf for 3 s from 0.5-2 s after
    // it, before anything is learned of its time. The first command within
    // the longest time-out of a silence after it listens again, the page's
    // reads at their period within two answer times after that.
    void aDeafSpellAfterAHeldUpStart_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("heldUp");
        QTest::addColumn<int>("after");
        for (char const* page : { "satellites", "satellites and position" }) {
            for (int const heldUp : { 2000, 5000, 10000 }) {
                for (int const after : { 500, 1000, 2000 })
                    QTest::addRow("%s, held up %d s, deaf %d ms after", page, heldUp / 1000, after) << page << heldUp << after;
            }
        }
    }

    void aDeafSpellAfterAHeldUpStart()
    {
        QFETCH(QString, page);
        QFETCH(int, heldUp);
        QFETCH(int, after);
        support::VirtualTime& time = *support::VirtualTime::current();
        int const spins = time.spins();
        Receiver r(time, 20, 80);
        Page const shown = r.show(page);
        time.holdUp(heldUp);
        time.run(after);
        r.device.deaf(3000);
        qint64 const listens = r.device.now() + 3000;
        time.run(30000);
        qint64 heard = -1;
        for (QByteArray const& line : r.device.lines()) {
            for (qint64 const at : r.device.arrivals(line))
                heard = at >= listens && (heard < 0 || at < heard) ? at : heard;
        }
        // Two answer times: nothing learned of the receiver's time, the one
        // before anything was learned.
        qint64 const settled = heard + 2 * PollTurns::unknown;
        Gaps const read(r.device.arrivals(shown.line), settled, r.device.now());
        qInfo().noquote() << "the first command" << heard - listens << "ms after the receiver listens; then"
                          << shown.line << read.median << "ms apart, at most" << read.longest;
        QVERIFY2(heard >= 0 && heard - listens <= PollTurns::quietest, QByteArray::number(heard - listens));
        QVERIFY2(read.median <= shown.period + shown.period / 10, QByteArray::number(read.median));
        QVERIFY2(read.longest <= shown.period + shown.period / 5, QByteArray::number(read.longest));
        QCOMPARE(r.device.mostOfOne(), 1);
        QCOMPARE(time.spins(), spins);
    }

    // The table's answer comes with its declared length changed upward (a
    // digit, or to the longest answer taken) on TCP or a 9600 line, with
    // nothing else, NMEA or RTCM 3 streamed on the port: the answers after
    // it are read, and every read is asked again within a time-out of its
    // real end; the position keeps coming.
    void aDamagedLengthCostsOneTimeOut_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<QString>("stream");
        for (int const baud : { 0, 9600 }) {
            for (char const* length : { "9605", "65536" }) {
                for (char const* stream : { "none", "nmea", "rtcm" })
                    QTest::addRow("%s, %s declared, %s", baud == 0 ? "TCP" : "9600", length, stream)
                        << baud << QByteArray(length) << QString(stream);
            }
        }
    }

    void aDamagedLengthCostsOneTimeOut()
    {
        QFETCH(int, baud);
        QFETCH(QByteArray, length);
        QFETCH(QString, stream);
        support::VirtualTime& time = *support::VirtualTime::current();
        int const spins = time.spins();
        Receiver r(time, 20, 80);
        r.onALine(baud);
        QRandomGenerator random(31415);
        if (stream == "nmea")
            r.device.stream("GPRMC,120000.00,A,5530.0,N,03730.0,E,0.0,0.0,161226,,,A", "GPRMC", 1000);
        else if (stream == "rtcm")
            r.device.streamBytes(frames::rtcm(180, random), 1000);
        Page const shown = r.show(QStringLiteral("ports"));
        QList<qint64> answered;
        QObject::connect(&r.hub.hub(), &receiver::Signals::responsed, &r.hub,
                         [&](QByteArray const&, QByteArray const& prefix) {
                             if (prefix == shown.prefix)
                                 answered.append(r.device.now());
                         });
        time.run(20000);
        qint64 const hold = r.turns.hold();
        qint64 const from = r.device.now();
        r.damagedLength = length;
        time.run(10000);
        // Answers held back behind the damaged one may have cost a time-out
        // and a request asked again; from then on one of a line.
        r.device.mark();
        time.run(20000);
        qint64 const to = r.device.now();
        qint64 const carry = baud > 0 ? 2700 * 10000 / baud : 0;
        Gaps const position(answered, from, to);
        Gaps const table(r.device.arrivals(portsLine), from, to);
        qInfo().noquote() << "time-out" << hold << "ms; the position at most" << position.longest
                          << "ms apart, the table at most" << table.longest << "ms apart";
        QVERIFY(r.damagedLength.isEmpty());
        QVERIFY2(position.longest <= shown.period + hold + 2 * (80 + carry), QByteArray::number(position.longest));
        QVERIFY2(table.longest <= razero::model::Ports::period + hold + 2 * (80 + carry) + carry,
                 QByteArray::number(table.longest));
        QCOMPARE(r.device.mostOfOne(), 1);
        QCOMPARE(time.spins(), spins);
    }

    // The first answers of a page come damaged, before anything is learned
    // of the receiver's time, while the program is free or held up over
    // them (a busy machine): each costs its time-out, the answers after
    // them are the requests' own, and the read is back at its period with
    // the receiver's time learned. Messages (the satellites) and sentences
    // (the tools' position), on TCP and on a 9600 line.
    void damagedFirstAnswersCostTheirTimeOuts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("lost");
        QTest::addColumn<bool>("heldUp");
        for (char const* page : { "satellites", "tools" }) {
            for (int const baud : { 0, 9600 }) {
                for (int const ms : { 50, 700 }) {
                    for (int const lost : { 1, 3 }) {
                        for (bool const heldUp : { false, true }) {
                            QTest::addRow("%s, %s, %d ms, %d damaged%s", page, baud == 0 ? "TCP" : "9600", ms, lost,
                                          heldUp ? ", held up" : "")
                                << page << baud << ms << lost << heldUp;
                        }
                    }
                }
            }
        }
    }

    void damagedFirstAnswersCostTheirTimeOuts()
    {
        QFETCH(QString, page);
        QFETCH(int, baud);
        QFETCH(int, ms);
        QFETCH(int, lost);
        QFETCH(bool, heldUp);
        support::VirtualTime& time = *support::VirtualTime::current();
        Receiver r(time, ms - ms / 5, ms);
        r.onALine(baud);
        QByteArray const line = page == "satellites" ? satellitesLine : positionLine;
        r.device.loseAnswers(line, 1);
        Page const shown = r.show(page);
        // Held up over the page's first answers: nothing is learned of them.
        for (int i = 0; heldUp && i < 6; ++i) {
            time.holdUp(450);
            time.run(150);
        }
        // The first `lost` answers damaged: the next request arrives after
        // the last of them was made.
        auto const arrived = [&] { return r.device.arrivals(line).size(); };
        for (qint64 const from = r.device.now(); arrived() <= lost && r.device.now() - from < 20000;)
            time.run(10);
        r.device.loseAnswers(line, 0);
        time.run(15000);
        r.device.mark();
        qint64 const from = r.device.now();
        time.run(30000);
        QList<qint64> const at = r.device.arrivals(line);
        // Over the losses: up to the request after the first answered.
        QVERIFY(at.size() > lost + 2);
        qint64 over = 0;
        for (int i = 1; i <= lost + 2; ++i)
            over = std::max(over, at.at(i) - at.at(i - 1));
        Gaps const after(at, from, r.device.now());
        qint64 const carry = baud > 0 ? 1600 * 10000 / baud : 0;
        qint64 const pace = std::max<qint64>(shown.period, ms + carry);
        qInfo().noquote() << line << "at" << at.mid(0, lost + 4) << "; away" << over << "ms over the losses, then"
                          << after.median << "ms apart, at most" << after.longest << "; time-out" << r.turns.hold();
        // The longest time-out of a silence, what the line carries, the answer.
        QVERIFY2(over <= PollTurns::quietest + carry + ms, QByteArray::number(over));
        QVERIFY2(after.median <= pace + pace / 10, QByteArray::number(after.median));
        QVERIFY2(after.longest <= 2 * pace, QByteArray::number(after.longest));
        QVERIFY2(r.turns.hold() <= std::max<qint64>(PollTurns::floor, 5 * (ms + carry) / 2),
                 QByteArray::number(r.turns.hold()));
        QCOMPARE(r.device.mostOfOne(), 1);
    }

    // A frame that comes and cannot be read (a byte lost or changed on the
    // way) is the receiver's word on the oldest request it had not spoken
    // on. A read given up before anything was learned of the receiver's
    // time, and asked again: after an unreadable answer, the next answer of
    // its kind is the newer request's, however the port cuts the bytes; one
    // that came before the unreadable answer is the older request's.
    void anUnreadAnswerIsTheWordOnItsRequest_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("unread");
        QTest::addColumn<bool>("unreadFirst");
        QByteArray const sa6 = frames::message("SA6", "2,1,101,40,45,0,0,0,0,0,U,2,102,40,45,0,0,0,0,0,U");
        QByteArray const gga = frames::sentence(position);
        QByteArray const ports = frames::answer("PORTS", "MSG,LIST", "GGA,GSV\r\n1,COM1:1,0\r\n2,COM2:0,1\r\n");
        auto const changed = [](QByteArray frame) {
            frame[frame.size() / 2] = char(frame.at(frame.size() / 2) ^ 0x10);
            return frame;
        };
        auto const lostByte = [](QByteArray frame) { return frame.remove(frame.size() / 2, 1); };
        struct Kind
        {
            char const* name;
            QByteArray line;
            QByteArray id;
            QByteArray answer;
        };
        for (Kind const& kind : { Kind{ "a message", satellitesLine, "SA6", sa6 }, Kind{ "a sentence", positionLine, "GPGGA", gga },
                                  Kind{ "a tagged answer", portsLine, "PORTS", ports } }) {
            for (bool const unreadFirst : { true, false }) {
                char const* const order = unreadFirst ? "unread, then whole" : "whole, then unread";
                QTest::addRow("%s, a byte changed, %s", kind.name, order)
                    << kind.line << kind.id << kind.answer << changed(kind.answer) << unreadFirst;
                QTest::addRow("%s, a byte lost, %s", kind.name, order)
                    << kind.line << kind.id << kind.answer << lostByte(kind.answer) << unreadFirst;
            }
        }
    }

    void anUnreadAnswerIsTheWordOnItsRequest()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, unread);
        QFETCH(bool, unreadFirst);
        support::VirtualTime& time = *support::VirtualTime::current();
        QByteArray const stream = unreadFirst ? unread + answer : answer + unread;
        for (auto const& [cut, ways] : frames::cuts(stream)) {
            for (QByteArrayList const& blocks : ways) {
                support::RecordingHub hub;
                PollTurns& turns = PollTurns::of(hub, [&time] { return time.now(); });
                Quiet quiet;
                razero::Protocol const protocol(hub, quiet);
                hub.connectDevice();
                QObject owner;
                turns.read(owner, id, line);
                // Given up, and asked again.
                time.run(PollTurns::unknown + 10);
                QCOMPARE(turns.asked(), quint64(2));
                QList<quint64> heard;
                QObject::connect(&hub.hub(), &receiver::Signals::responsed, &hub,
                                 [&](QByteArray const&, QByteArray const& prefix) {
                                     if (prefix == id)
                                         heard.append(turns.lastHeard());
                                 });
                for (QByteArray const& block : blocks)
                    hub.respondRaw(block);
                time.run(0);
                QVERIFY2(heard == QList<quint64>{ unreadFirst ? 2u : 1u }, cut);
                hub.disconnectDevice();
            }
        }
    }

    // The link hands the answers over together, as a bridge that buffers
    // does, or a program held up over its port finds them: a block holds
    // sentences and tagged answers in the order the receiver gave them, and
    // each ends its own request, none taken for a kind the receiver sends
    // unasked. On the parameters page at a receiver of 20-80 ms, its every
    // answer to the ports table losing a byte or not, each sentence the page
    // reads every second (the position among them) keeps its period, never
    // 3 s apart however the table's losses fall.
    void answersHandedOverTogetherEndTheirOwn_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<bool>("tableCut");
        for (int const every : { 100, 300 }) {
            for (bool const cut : { false, true })
                QTest::addRow("every %d ms%s", every, cut ? ", the table cut" : "") << every << cut;
        }
    }

    void answersHandedOverTogetherEndTheirOwn()
    {
        QFETCH(int, every);
        QFETCH(bool, tableCut);
        support::VirtualTime& time = *support::VirtualTime::current();
        int const spins = time.spins();
        Receiver r(time, 20, 80);
        r.device.handOverEvery(every);
        if (tableCut)
            r.device.loseAnswers(portsLine, 1);
        Page const shown = r.show(QStringLiteral("parameters"));
        time.run(10000);
        qint64 const from = r.device.now();
        time.run(60000);
        qint64 const to = r.device.now();
        for (char const* name : { "GGA", "GST", "VTG", "THS", "ZDA", "GSA" }) {
            QByteArray const line = QByteArray("$GET,MSG,") + name;
            Gaps const gaps(r.device.arrivals(line), from, to);
            qInfo().noquote() << name << "at most" << gaps.longest << "ms apart";
            QVERIFY2(gaps.longest <= 3 * shown.period, line + ": " + QByteArray::number(gaps.longest));
        }
        QCOMPARE(r.device.mostOfOne(), 1);
        QCOMPARE(time.spins(), spins);
    }

    // Two quick edits of the record while the receiver is busy 1.5 s over
    // the first (duration 45, then the prefix ABC a moment later, whenever):
    // the record is read after the last write, and the page ends on what
    // the receiver holds.
    void quickEditsEndOnTheReceiversRecord_data()
    {
        QTest::addColumn<int>("later");
        for (int later = 1000; later <= 2600; later += 40)
            QTest::addRow("the prefix %d ms later", later) << later;
    }

    void quickEditsEndOnTheReceiversRecord()
    {
        QFETCH(int, later);
        support::VirtualTime& time = *support::VirtualTime::current();
        support::RecordingHub hub;
        PollTurns::of(hub, [&time] { return time.now(); });
        support::HubDevice device(hub, 50, 50);
        QByteArray const write = "$SET,INTMEM,SESSION,";
        device.hold(write, "$FSes$GET,INTMEM,SESSION", "FSes", "STOP,30,LOG,INDEX", "\r\n");
        razero::data::files::Session data(hub);
        razero::model::files::Session model(data);
        emit model.update();
        time.run(3000);
        QCOMPARE(model.fileDuration()->value(), QStringLiteral("30"));
        device.stall(1500);
        model.fileDuration()->setValue(QStringLiteral("45"));
        time.run(later);
        model.fnamePrefix()->setValue(QStringLiteral("ABC"));
        time.run(15000);
        QCOMPARE(device.held(), QByteArray("STOP,45,ABC,INDEX"));
        QCOMPARE(model.fileDuration()->value(), QStringLiteral("45"));
        QCOMPARE(model.fnamePrefix()->value(), QStringLiteral("ABC"));
    }
};

int main(int argc, char** argv)
{
    support::VirtualTime::install();
    QCoreApplication app(argc, argv);
    // The models' notes on the scripted receiver's bare answers, thousands a row.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    TstTurnsOnLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_turns_on_links.moc"
