#include "bench/process/Figures.h"
#include "bench/process/Wait.h"
#include "bench/streams/Pace.h"
#include "bench/streams/PacedReceiver.h"
#include "support/LastConnection.h"
#include "support/ScriptedCaster.h"

#include "settings/Collection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

// Starts the end-to-end test's watched build of the program with throw-away
// settings whose last connection is a scripted receiver on 127.0.0.1 that
// answers as a real one (PacedReceiver: in order, one command at a time,
// each after the time its pace gives), shows a page and keeps it shown for
// --seconds from the moment it showed, then prints what the receiver saw of
// the page's requests: the most that waited at it at once (sent, not yet
// answered) in all and of one line, and the age of its answers (from a
// request's arrival at the receiver to its answer going out), and for each
// line how often it came; over the last --window seconds, from the pace's
// last change on, and over the whole stretch.
//
// --pace is the receiver's answer time by stretches of the clock from the
// page shown, its first stretch before ("0:20-80,20:1500": 20-80 ms, then
// 1500 ms from 20 s on; "-1:20-80,0:1500": a receiver found at 20-80 ms
// that answers in 1500 ms from the page shown on);
// --rate paces its bytes both ways (a serial line: 960 for 9600 baud), and
// --loss loses one byte in that many each way (seeded by --seed); with
// --stream-position the receiver puts out its position (GGA) once a second
// on the same port as well; --trace prints each command's coming and
// going. --page Tools starts the scatter plot and the
// distance to last there; with --caster the NTRIP client as well, sending
// its position once a second to a scripted caster on 127.0.0.1, and the
// run prints how many positions the caster got a minute; with --then PAGE
// that page is shown once the tools are started, the tools left running
// behind it, and the --seconds count from then. For the tools the run
// prints whether each stopped by itself, and when, and what the status line
// showed.

namespace {

using bench::process::wait;
using bench::streams::Ledger;
using bench::streams::Pace;
using bench::streams::PacedReceiver;

// The middle and the largest of `values`, "-" for none.
QByteArray medianAndMost(QList<qint64> values)
{
    if (values.isEmpty())
        return "-";
    std::sort(values.begin(), values.end());
    return QByteArray::number(values.at(values.size() / 2)) + '/' + QByteArray::number(values.last());
}

// The seconds from `origin` to `ms`.
double secondsFrom(qint64 origin, qint64 ms)
{
    return double(ms - origin) / 1000.0;
}

QList<qint64> intervals(QList<qint64> const& times)
{
    QList<qint64> gaps;
    for (qsizetype i = 1; i < times.size(); ++i)
        gaps.append(times.at(i) - times.at(i - 1));
    return gaps;
}

// The figures over [from, to] of the receiver's clock, `origin` the page
// shown.
void printStretch(char const* name, Ledger const& ledger, qint64 origin, qint64 from, qint64 to)
{
    Ledger::Most const most = ledger.mostWaiting(from, to);
    QByteArray mostLine;
    qsizetype mostOfOne = 0;
    for (auto each = most.byLine.cbegin(); each != most.byLine.cend(); ++each) {
        if (each.value() > mostOfOne) {
            mostOfOne = each.value();
            mostLine = each.key();
        }
    }
    QList<qint64> const ages = ledger.ages({}, from, to);
    std::printf("  %s (%.1f-%.1f s from the page shown):\n", name, double(from - origin) / 1000.0,
                double(to - origin) / 1000.0);
    std::printf("    most waiting at the receiver: %lld in all, %lld of one line (%s)\n",
                static_cast<long long>(most.all), static_cast<long long>(mostOfOne), mostLine.constData());
    std::printf("    age of answers, median/longest: %s ms of %lld answers; commands heard as noise: %lld\n",
                medianAndMost(ages).constData(), static_cast<long long>(ages.size()),
                static_cast<long long>(ledger.noise(from, to)));
    std::printf("    %-28s %6s %5s %14s %16s\n", "line", "asked", "most", "age med/max", "interval med/max");
    for (QByteArray const& line : ledger.lines()) {
        QList<qint64> const arrivals = ledger.arrivals(line, from, to);
        if (arrivals.isEmpty())
            continue;
        std::printf("    %-28s %6lld %5lld %14s %16s\n", line.constData(), static_cast<long long>(arrivals.size()),
                    static_cast<long long>(most.byLine.value(line)), medianAndMost(ledger.ages(line, from, to)).constData(),
                    medianAndMost(intervals(arrivals)).constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"watched", "The watched program.", "path", QStringLiteral(VIZIZI_WATCHED)});
    options.addOption({"page", "The page to show (Satellites, ReceiverParams, Tools, ...).", "name", "Satellites"});
    options.addOption({"pace", "The receiver's answer time by stretches from the page shown.", "profile",
                       "0:20-80"});
    options.addOption({"rate", "Bytes a second each way (0: TCP's own pace).", "n", "0"});
    options.addOption({"loss", "One byte in n lost each way (0: none).", "n", "0"});
    options.addOption({"seed", "The losses' seed.", "n", "2000"});
    options.addOption({"stream-position", "The receiver puts out its position once a second as well."});
    options.addOption({"sats", "Satellites in the receiver's SA6 answer.", "n", "24"});
    options.addOption({"seconds", "Seconds the page stays shown.", "n", "140"});
    options.addOption({"window", "Seconds of the last stretch told apart.", "n", "60"});
    options.addOption({"trace", "Print each command's coming and going as well."});
    options.addOption({"caster", "With --page Tools: the NTRIP client started too, against a scripted caster."});
    options.addOption({"then", "With --page Tools: the page shown once the tools are started.", "name"});
    options.process(app);

    Pace const pace = Pace::parse(options.value("pace").toLatin1());
    if (!pace.isValid()) {
        std::fprintf(stderr, "cannot read the pace %s\n", qPrintable(options.value("pace")));
        return 1;
    }
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    PacedReceiver::Link link;
    link.rate = options.value("rate").toLongLong();
    link.lossEvery = options.value("loss").toInt();
    link.seed = options.value("seed").toUInt();
    PacedReceiver receiver(pace, link, options.value("sats").toInt());
    if (options.isSet("stream-position"))
        receiver.streamPosition();
    support::pointProgramAt(config.path(), receiver.port(), 0);

    QString const page = options.value("page");
    bool const tools = page == QLatin1String("Tools");
    QString const then = options.value("then");
    if (!tools && (options.isSet("caster") || !then.isEmpty())) {
        std::fprintf(stderr, "--caster and --then go with --page Tools\n");
        return 1;
    }
    // The caster: its source table for the client's section, then a stream
    // that sends nothing; it keeps the positions the client sends.
    std::unique_ptr<support::ScriptedCaster> caster;
    if (options.isSet("caster")) {
        caster = std::make_unique<support::ScriptedCaster>();
        QByteArray const table = "STR;MP;Here;RTCM 3.2;1004(1);2;GPS;NET;DEU;50.12;8.68;1;0;sNTRIP;none;B;N;9600;\r\n"
                                 "ENDSOURCETABLE\r\n";
        caster->addAnswer("HTTP/1.1 200 OK\r\nServer: scripted\r\nContent-Type: gnss/sourcetable\r\nContent-Length: "
                              + QByteArray::number(table.size()) + "\r\n\r\n" + table,
                          true);
        caster->addAnswer("ICY 200 OK\r\n\r\n");
    }
    if (tools) {
        // The distance to last's section open, for its start to be at hand;
        // the NTRIP client's too, its caster and choices stored, the
        // position sent every second.
        settings::Collection collection(config.path() + QStringLiteral("/Veltrana/ViziziZIDU.ini"));
        auto& razeroTools = collection.receiver().razero().tools();
        razeroTools.distToLast().expanded().setValue(true);
        if (caster) {
            auto& client = razeroTools.ntripClient();
            client.expanded().setValue(true);
            client.host().setValue(QStringLiteral("127.0.0.1"));
            client.port().setValue(caster->port());
            client.mountPoint().setValue(QStringLiteral("MP"));
            client.nmea().enable().setValue(true);
            client.nmea().period().setValue(1);
            client.receiver().setValue(1);
        }
        collection.sync();
    }
    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    if (tools) {
        // The tools' walk starts the scatter plot and the distance to last,
        // then watches the page for longer than the run.
        env.insert("VIZIZI_E2E_WALK", "tools");
        env.insert("VIZIZI_E2E_WATCH_MS", "36000000");
        if (caster)
            env.insert("VIZIZI_E2E_NTRIP", "1");
        if (!then.isEmpty())
            env.insert("VIZIZI_E2E_THEN", then);
    } else {
        env.insert("VIZIZI_E2E_WALK", "hold");
        env.insert("VIZIZI_E2E_PAGE", page);
    }
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    // The walk's last step before the page is left alone.
    QByteArray const shownAt = !then.isEmpty() ? "e2e step=open " + then.toLower().toLatin1()
                               : caster        ? QByteArray("e2e step=start the stream")
                                               : QByteArray("e2e step=start the distance to last");
    QByteArray reported;
    bool shown = false;
    // The tools that stopped by themselves, and the status line's texts,
    // each at the receiver's clock.
    QList<std::pair<QByteArray, qint64>> stopped;
    QList<std::pair<QByteArray, qint64>> statuses;
    QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
        reported += program.readAllStandardError();
        for (qsizetype end = reported.indexOf('\n'); end >= 0; end = reported.indexOf('\n')) {
            QByteArray const line = reported.left(end);
            reported.remove(0, end + 1);
            if (line.startsWith("e2e stuck"))
                std::fprintf(stderr, "%s\n", line.constData());
            shown = shown || (tools ? line == shownAt : line.startsWith("e2e holding"));
            if (line.startsWith("e2e stopped="))
                stopped.append({line.mid(12), receiver.now()});
            if (line.startsWith("e2e status="))
                statuses.append({line.mid(11), receiver.now()});
        }
    });
    program.start(options.value("watched"), {"--program"});
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(options.value("watched")));
        return 1;
    }
    // The positions the caster got, at the receiver's clock: each
    // connection's count afresh.
    QList<qint64> positions;
    QTimer looking;
    if (caster) {
        QObject::connect(&looking, &QTimer::timeout, [&, connection = 0, seen = qsizetype(0)]() mutable {
            if (caster->connections() != connection) {
                connection = caster->connections();
                seen = 0;
            }
            for (qsizetype const sent = caster->afterRequest().count("$GPGGA,"); seen < sent; ++seen)
                positions.append(receiver.now());
        });
        looking.start(20);
    }
    QElapsedTimer clock;
    clock.start();
    while (!shown && clock.elapsed() < 90000 && program.state() == QProcess::Running)
        wait(20);
    if (!shown) {
        std::fprintf(stderr, "the page was not shown\n");
        return 1;
    }
    receiver.startPace();
    qint64 const origin = receiver.now();
    QByteArray const loadBefore = bench::process::loadAverages();
    qint64 const seconds = options.value("seconds").toLongLong();
    while (receiver.now() - origin < seconds * 1000 && program.state() == QProcess::Running)
        wait(20);
    qint64 const end = receiver.now();
    QByteArray const loadAfter = bench::process::loadAverages();
    bool const ran = program.state() == QProcess::Running;

    looking.stop();

    std::printf("page %s%s, pace %s, %s, loss %s, position streamed: %s, %lld s from the page shown\n",
                qPrintable(page),
                qPrintable(QString((caster ? QStringLiteral(" with the NTRIP client") : QString())
                                   + (then.isEmpty() ? QString() : QStringLiteral(", then ") + then))),
                qPrintable(options.value("pace")),
                link.rate > 0 ? qPrintable(QStringLiteral("%1 B/s each way").arg(link.rate)) : "TCP",
                link.lossEvery > 0 ? qPrintable(QStringLiteral("1 byte in %1 each way (seed %2)").arg(link.lossEvery).arg(link.seed))
                                   : "none",
                options.isSet("stream-position") ? "yes" : "no", static_cast<long long>(seconds));
    std::printf("  load average (1, 5, 15 min): %s at the start, %s at the end\n", loadBefore.constData(),
                loadAfter.constData());
    std::printf("  program %s; connections: %d; bytes lost to the receiver %lld, from it %lld; bytes out %lld\n",
                ran ? "running to the end" : "GONE before the end", receiver.connections(),
                static_cast<long long>(receiver.bytesLostIn()), static_cast<long long>(receiver.bytesLostOut()),
                static_cast<long long>(receiver.bytesOut()));
    if (link.rate > 0)
        std::printf("  most bytes waiting to go out on the line: %lld (%.1f s of it)\n",
                    static_cast<long long>(receiver.mostBacklog()), double(receiver.mostBacklog()) / double(link.rate));
    if (caster) {
        // From the page shown on, by whole minutes from it, the last with
        // what is left over.
        QList<qint64> perMinute(std::max<qint64>(1, (end - origin) / 60000), 0);
        qsizetype count = 0;
        for (qint64 const at : positions) {
            if (at < origin)
                continue;
            ++count;
            ++perMinute[std::min<qsizetype>((at - origin) / 60000, perMinute.size() - 1)];
        }
        QByteArrayList minutes;
        for (qint64 const n : perMinute)
            minutes.append(QByteArray::number(n));
        std::printf("  caster: %lld positions in %.1f s (%.1f a minute), per minute: %s; connections %d, requests %lld\n",
                    static_cast<long long>(count), secondsFrom(origin, end),
                    end > origin ? double(count) * 60000.0 / double(end - origin) : 0.0, minutes.join(' ').constData(),
                    caster->connections(), static_cast<long long>(caster->requests().size()));
    }
    if (tools) {
        QStringList names{QStringLiteral("scatter plot"), QStringLiteral("distance to last")};
        if (caster)
            names << QStringLiteral("ntrip client");
        for (QString const& name : names) {
            auto const stop = std::find_if(stopped.cbegin(), stopped.cend(),
                                           [&name](auto const& each) { return each.first == name.toLatin1(); });
            if (stop == stopped.cend())
                std::printf("  %s: running to the end\n", qPrintable(name));
            else
                std::printf("  %s: STOPPED by itself %.1f s from the page shown\n", qPrintable(name),
                            secondsFrom(origin, stop->second));
        }
        // Each text once: how often it came, first and last.
        QByteArrayList texts;
        for (auto const& each : statuses) {
            if (!texts.contains(each.first))
                texts.append(each.first);
        }
        if (texts.isEmpty())
            std::printf("  status line: nothing shown\n");
        for (QByteArray const& text : texts) {
            QList<qint64> at;
            for (auto const& each : statuses) {
                if (each.first == text)
                    at.append(each.second);
            }
            std::printf("  status line: \"%s\" %s, %.1f-%.1f s from the page shown\n", text.constData(),
                        at.size() == 1 ? "once" : qPrintable(QStringLiteral("%1 times").arg(at.size())),
                        secondsFrom(origin, at.first()), secondsFrom(origin, at.last()));
        }
    }
    Ledger const& ledger = receiver.ledger();
    qint64 const window = options.value("window").toLongLong() * 1000;
    printStretch("last stretch", ledger, origin, std::max(origin, end - window), end);
    if (pace.lastChange() > 0)
        printStretch("from the last change of pace", ledger, origin, origin + pace.lastChange(), end);
    printStretch("whole stretch", ledger, origin, origin, end);
    if (options.isSet("trace")) {
        for (QByteArray const& line : ledger.story(origin))
            std::printf("  %s\n", line.constData());
    }
    std::fflush(stdout);
    if (program.state() == QProcess::Running) {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
    }
    return ran ? 0 : 1;
}
