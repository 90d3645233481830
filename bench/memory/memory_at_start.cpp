/*
 * Runs the receiver's side and the measuring in one thread: the scripted peer, its stream timer
 * and the reader of the program's error output all live on this process's event loop. The waits
 * between readings therefore turn that loop, since a plain sleep would silence the receiver and
 * change what is measured. Settings and answers are prepared before the program starts; memory is
 * read first, then processor time, and the program is ended before the summary is printed.
 */
#include "bench/process/Figures.h"
#include "bench/process/Stream.h"
#include "bench/process/Wait.h"
#include "support/LastConnection.h"
#include "support/ScriptedPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

#include <algorithm>

#include <cstdio>

// Starts the program with throw-away settings whose last connection is a
// scripted receiver on 127.0.0.1 streaming a position and the satellites
// (GGA and SA6) once a second, waits, then prints the program's resident
// memory (total, anonymous, file-backed) at the times asked for and its
// processor time over a further stretch of idle running. With --page the
// program is the end-to-end test's watched build of it, which shows that
// page once the receiver is found and reports when its first window was on
// the screen.

namespace {

using bench::process::cpuTicks;
using bench::process::sentence;
using bench::process::statusKb;
using bench::process::wait;

// An SA6 message of twelve satellites of four systems, moving with second.
QByteArray satellites(int second)
{
    // Twelve satellites make three per system, with ids 1-3, 65-67, 129-131 and 193-195. The last
    // argument stays 0, so signal levels hold still while azimuths move: the second satellite
    // stands at 35 degrees when second is 5.
    return bench::process::satellites(12, second, 0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"program", "The program to measure.", "path", QStringLiteral(VIZIZI_PROGRAM)});
    options.addOption({"seconds", "Seconds from start to the memory reading.", "n", "20"});
    options.addOption({"idle", "Seconds over which processor time is measured.", "n", "10"});
    options.addOption({"wrap", "A command that runs the program (a profiler, say).", "command"});
    options.addOption({"page", "The page to show (Satellites, ReceiverParams, ...): runs the watched program.",
                       "name"});
    options.addOption({"watched", "The watched program for --page.", "path", QStringLiteral(VIZIZI_WATCHED)});
    options.addOption({"at", "Seconds from start of each memory reading, comma-separated (default --seconds).",
                       "list"});
    options.process(app);
    bool const paged = options.isSet("page");

    // Removed with everything in it when main returns, so the user's own settings stay untouched.
    QTemporaryDir config;
    if (!config.isValid()) {
        std::fprintf(stderr, "cannot make a configuration folder\n");
        return 1;
    }
    support::ScriptedPeer peer;
    peer.actAsRazeroReceiver();
    QTimer stream;
    int second = 0;
    QObject::connect(&stream, &QTimer::timeout, [&peer, &second] {
        // Without a connection the count stands still, so the first position sent carries
        // 120000.00 however long the program takes to connect.
        if (!peer.connected())
            return;
        QByteArray const time = QByteArray::number(120000 + second++) + ".00";
        peer.write(sentence("GPGGA," + time + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001"));
        peer.write(satellites(second));
    });
    stream.start(1000);
    // The satellites page asks for its mask and for the satellites too.
    peer.answer("$ElMask$GET,EMP\r\n", support::ScriptedPeer::razeroAnswer("ElMask", "EMP", "10"));
    peer.answer("$GET,MSG,SA6\r\n", satellites(0));

    support::pointProgramAt(config.path(), peer.port(), 0);

    // Declared after the folder and the peer, so it is destroyed before them: on an early return
    // QProcess ends a program still running before its settings disappear.
    QProcess program;
    // Starts from the inherited environment because the program still needs the rest of it, such
    // as the display; only the settings folder is replaced.
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    if (paged) {
        env.insert("VIZIZI_E2E_WALK", "hold");
        env.insert("VIZIZI_E2E_PAGE", options.value("page"));
    }
    program.setProcessEnvironment(env);
    // Keeps the program's own output from mixing with the figures printed here.
    program.setStandardOutputFile(QProcess::nullDevice());
    // What the watched program reports: "e2e <what>=<value>" lines.
    QByteArray reported;
    // Output arrives in arbitrary pieces, so it is gathered whole and searched only at the end. It
    // is also passed on, which keeps the program's messages visible.
    QObject::connect(&program, &QProcess::readyReadStandardError, [&program, &reported] {
        QByteArray const bytes = program.readAllStandardError();
        reported += bytes;
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    });
    // The wrapping command's words come first and the program's path follows as an argument: "tool
    // -q" gives tool, -q, path. An empty option leaves the path alone in front.
    QStringList command = QProcess::splitCommand(options.value("wrap"));
    command.append(options.value(paged ? "watched" : "program"));
    if (paged)
        command.append("--program");
    // Started just before the program, so reading times count from its launch and include its
    // start-up.
    QElapsedTimer sinceStart;
    sinceStart.start();
    // start() takes the list by reference and so sees it with the first word already removed,
    // whichever argument is evaluated first.
    program.start(command.takeFirst(), command);
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(options.value("program")));
        return 1;
    }
    // The process started directly, which with --wrap is the wrapping command.
    qint64 const pid = program.processId();
    int const seconds = options.value("seconds").toInt();
    int const idle = options.value("idle").toInt();
    QList<int> readings;
    for (QString const& at : options.value("at").split(',', Qt::SkipEmptyParts))
        readings.append(at.toInt());
    if (readings.isEmpty())
        readings.append(seconds);
    // The waits only go forward, so the times must ascend; the first and last readings then also
    // bound the growth printed below.
    std::sort(readings.begin(), readings.end());
    struct Reading
    {
        int at;
        long long rss;
        long long anon;
        long long file;
    };
    QList<Reading> memory;
    for (int const at : readings) {
        // Waits for what is left, so time spent on earlier readings does not add up: for 20 s with
        // 5200 ms gone it waits 14800 ms. A time already past gives 0.
        wait(int(qMax<qint64>(0, at * 1000LL - sinceStart.elapsed())));
        // A figure that cannot be read, as when the program has ended, is stored as -1.
        memory.append({at, statusKb(pid, "VmRSS"), statusKb(pid, "RssAnon"), statusKb(pid, "RssFile")});
        std::printf("after %d s: VmRSS %lld kB, RssAnon %lld kB, RssFile %lld kB\n", at, memory.last().rss,
                    memory.last().anon, memory.last().file);
        // Shows each reading at once even when the output goes to a pipe, which is buffered in
        // full.
        std::fflush(stdout);
    }
    bool const found = peer.connections() > 0;
    long long const rss = memory.last().rss;
    // The idle stretch begins after the last memory reading: with --at 5,60 and --idle 10 it runs
    // from about 60 to 70 s.
    long long const before = cpuTicks(pid);
    wait(idle * 1000);
    long long const after = cpuTicks(pid);
    // Percent of one core, so several busy threads can exceed 100. With 100 ticks a second, 25
    // ticks over 10 s give 2.5 %. The qMax keeps --idle 0 from dividing by zero.
    double const cpu = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / double(qMax(1, idle));

    program.terminate();
    // Asks politely first and forces the end only after five seconds.
    if (!program.waitForFinished(5000))
        program.kill();

    std::printf("receiver connected: %s\n", found ? "yes" : "no");
    if (paged) {
        // Takes the first report of that name, or "none". In "e2e window=412" the value starts at
        // 11: six letters of the name plus five for "e2e " and the equals sign.
        auto const value = [&reported](QByteArray const& what) {
            qsizetype const at = reported.indexOf("e2e " + what + '=');
            return at < 0 ? QByteArray("none")
                          : reported.mid(at + what.size() + 5, reported.indexOf('\n', at) - at - what.size() - 5);
        };
        std::printf("first window on the screen after %s ms\n", value("window").constData());
        std::printf("page %s shown: %s\n", qPrintable(options.value("page")),
                    reported.contains("e2e holding=") ? "yes" : "no");
    }
    if (memory.size() > 1)
        std::printf("growth from %d s to %d s: %lld kB\n", memory.first().at, memory.last().at,
                    memory.last().rss - memory.first().rss);
    std::printf("idle CPU over %d s: %.2f %%\n", idle, cpu);
    // Succeeds only if the receiver was reached and the last resident size could be read, so a
    // script does not take figures of a failed run for good ones.
    return found && rss > 0 ? 0 : 1;
}
