#include "bench/process/Figures.h"
#include "bench/process/Stream.h"
#include "bench/process/Wait.h"
#include "support/LastConnection.h"
#include "support/ScriptedPeer.h"

#include "settings/Collection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

// Starts the end-to-end test's watched build of the program with throw-away
// settings whose last connection is a scripted receiver on 127.0.0.1, shows
// a page, lets it settle, then has the receiver stream for a while and
// prints what the program spent: its processor time in all its threads, its
// anonymous memory before, at the peak, every 5 s and at the end of the
// stream and each second of a while after it stopped (--after: what the
// program gives back), the most a 10 ms timer in its event loop came late,
// how many bytes the receiver got out, and on request the time the program
// took to close once asked to.
//
// Streams: --rate bytes a second of NMEA sentences (positions alone, or
// with --content epochs whole epochs), or with --content of random bytes
// (a receiver in a binary output mode, written as they fall due: a byte or
// two a write at a low rate), of RTCM 3 frames with random bodies, a frame
// a write (corrections a base sends), or of "$" alone in 64 KiB writes,
// or with --content pieces positions cut at random places into pieces of 1
// to 40 bytes, each in a TCP segment of its own (a device that hands out
// its lines a few bytes at a time: many small blocks);
// --sats satellites in an SA6 message --hz times a second (also the answer
// to the page's request); --answers: the receiver answers
// the receiver parameters page's requests. --cpus runs the program on the
// given processors only (taskset), as beside other work. --terminal-mode
// opens the connection in the terminal mode (no device search). --return
// has the user, after the stream, turn to another page and back to the
// measured one three times, a second on each, and gives the time from the
// click on the page's button to its first frame on the screen.

namespace {

using bench::process::cpuTicks;
using bench::process::sentence;
using bench::process::statusKb;
using bench::process::wait;

// An SA6 message of n satellites of four systems, moving with step.
QByteArray satellites(int n, int step)
{
    return bench::process::satellites(n, step, step);
}

// NMEA text of about size bytes, whole sentences.
QByteArray nmea(qint64 size, int& counter)
{
    QByteArray text;
    while (text.size() < size) {
        QByteArray const time = QByteArray::number(100000 + (counter++ % 80000)) + ".00";
        text += sentence("GPGGA," + time + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001");
    }
    return text;
}

// NMEA epochs of about size bytes, whole: position, fix, satellites in view
// of two systems, recommended minimum and course.
QByteArray epochs(qint64 size, int& counter)
{
    QByteArray text;
    while (text.size() < size) {
        QByteArray const time = QByteArray::number(100000 + (counter++ % 80000)) + ".00";
        for (QByteArray const& body :
             {"GPGGA," + time + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001",
              QByteArray("GPGSA,A,3,05,02,14,12,29,,,,,,,,1.80,0.90,1.50"),
              QByteArray("GPGSV,2,1,05,05,40,083,46,02,17,308,41,12,07,344,,14,22,228,45"),
              QByteArray("GPGSV,2,2,05,29,05,010,30"), QByteArray("GLGSV,1,1,01,65,35,290,38"),
              "GPRMC," + time + ",A,5546.3381,N,03737.1824,E,0.02,31.66,131226,,,A",
              QByteArray("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K")})
            text += sentence(body);
    }
    return text;
}

// Random bytes of about size, cut from a pool so that making them costs
// the peer little.
QByteArray randomBytes(qint64 size, qint64& offset)
{
    static QByteArray const pool = [] {
        QRandomGenerator random(504);
        QByteArray bytes(4 * 1024 * 1024, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    }();
    QByteArray bytes;
    while (bytes.size() < size) {
        qint64 const take = qMin<qint64>(size - bytes.size(), pool.size() - offset);
        bytes += pool.mid(offset, take);
        offset = (offset + take) % pool.size();
    }
    return bytes;
}

// CRC-24Q of an RTCM 3 frame's header and body.
quint32 crc24q(QByteArrayView bytes)
{
    quint32 crc = 0;
    for (char const byte : bytes) {
        crc ^= quint32(quint8(byte)) << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x1000000)
                crc ^= 0x1864CFB;
        }
    }
    return crc & 0xFFFFFF;
}

// RTCM 3 frames of about size bytes, whole, as a base sends its corrections
// epoch by epoch: the station (1005), the observations of four systems
// (MSM7: 1077, 1087, 1097, 1127) and the GLONASS biases (1230), each with
// a body of random bytes after its message number.
QByteArray rtcm(qint64 size, int& counter, qint64& offset)
{
    struct Message
    {
        int number;
        int length;
    };
    static Message const epoch[] = {{1005, 19}, {1077, 440}, {1087, 330}, {1097, 360}, {1127, 250}, {1230, 8}};
    QByteArray frames;
    while (frames.size() < size) {
        Message const message = epoch[counter++ % std::size(epoch)];
        QByteArray frame = QByteArray("\xD3") + char(message.length >> 8) + char(message.length & 0xFF);
        QByteArray body = randomBytes(message.length, offset);
        body[0] = char(message.number >> 4);
        body[1] = char(((message.number & 0xF) << 4) | (quint8(body[1]) & 0xF));
        frame += body;
        quint32 const crc = crc24q(frame);
        frame += char(crc >> 16);
        frame += char(crc >> 8);
        frame += char(crc);
        frames += frame;
    }
    return frames;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"watched", "The watched program.", "path", QStringLiteral(VIZIZI_WATCHED)});
    options.addOption({"page", "The page to show (Terminal, Connect, Satellites, ReceiverParams, ...).", "name",
                       "Connect"});
    options.addOption({"settle", "Seconds from the page shown to the measured stretch.", "n", "5"});
    options.addOption({"seconds", "Seconds of the measured stretch.", "n", "30"});
    options.addOption({"rate", "Bytes a second streamed over the stretch.", "n", "0"});
    options.addOption({"content",
                       "What the stream holds: nmea (positions), pieces (positions in small pieces), epochs (NMEA "
                       "epochs), random, rtcm (RTCM 3 frames of random bodies) or dollars.",
                       "kind", "nmea"});
    options.addOption({"cpus", "Run the program on these processors only (taskset list).", "list"});
    options.addOption({"sats", "Satellites in each SA6 message.", "n", "0"});
    options.addOption({"hz", "SA6 messages a second.", "n", "1"});
    options.addOption({"answers", "Answer the receiver parameters page's requests."});
    options.addOption({"close", "Ask the program to close after the stretch and time it."});
    options.addOption({"requests", "Print the requests the receiver got."});
    options.addOption({"terminal-mode", "Open the connection in the terminal mode."});
    options.addOption({"after", "Seconds the memory is watched after the stream stops.", "n", "5"});
    options.addOption({"return", "After the stream, the page turned to before the page is shown again.", "name"});
    options.process(app);

    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    support::ScriptedPeer peer;
    peer.actAsRazeroReceiver();
    int const sats = options.value("sats").toInt();
    int step = 0;
    peer.answer("$ElMask$GET,EMP\r\n", support::ScriptedPeer::razeroAnswer("ElMask", "EMP", "10"));
    peer.answer("$GET,MSG,SA6\r\n", satellites(qMax(1, sats), 0));
    if (options.isSet("answers")) {
        // What a receiver answers the page's polls: the measurements, the
        // message table and the parameter readings.
        auto const answer = [&peer](QByteArray const& prefix, QByteArray const& what, QByteArray const& body) {
            peer.answer('$' + prefix + "$GET," + what + "\r\n", support::ScriptedPeer::razeroAnswer(prefix, what, body));
        };
        // The message names, then per port its number, name and the period
        // of every message (0: off).
        QByteArray table = "GGA,VTG,GLL,ZDA,GSA,GSV,RMC,PRF\r\n";
        int number = 0;
        for (QByteArray const port : {"COM1", "COM2", "BT", "TCP1"})
            table += QByteArray::number(++number) + ',' + port + ":1,1,0,1,1,0,0,0\r\n";
        answer("PORTS", "MSG,LIST", table);
        answer("ANTPAR", "ANT,PAR", "0.250000,DESC,7,SN1");
        answer("BtStat", "BT,STATUS", "ON,1,MyRx,1234,AA:BB:CC:DD:EE:FF\r\nIDLE\r\n");
        answer("WRLED", "WIRELESS,LEDMODE", "BT");
        answer("Spm", "SPM", "RTCMV3");
        answer("WfSts", "WIFI,STATUS", "ON\r\nCONNECTED,NetA,192.168.0.10\r\n");
        answer("RefId", "REF,ID", "12");
        answer("MAGNET", "MAGNETIC", "10,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5");
        answer("BATTR", "BATTERY", "Voltage: 8000000\r\nTemperature: 25\r\nCapacity: 90\r\n");
        answer("EthSts", "ETH,STATUS", "ON,192.168.0.20");
        answer("PrtTcp", "PORT,IP", "TCP1,10000,1,0\r\nTCP2,10001,0,0\r\n");
        // The measurements panel's polls: the navigation data every second
        // (position and date with a clock that runs, one answer a request),
        // the meteorological readings every ten seconds, the sensors every
        // two.
        auto const nmeaAnswer = [&peer](QByteArray const& what, QByteArray const& body) {
            peer.answer("$GET,MSG," + what + "\r\n", sentence(body));
        };
        for (int second = 0; second < 3600; ++second) {
            QByteArray const time = QByteArray::number(100000 + second) + ".00";
            peer.answerOnce("$GET,MSG,GGA\r\n",
                            sentence("GPGGA," + time + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001"));
            peer.answerOnce("$GET,MSG,ZDA\r\n", sentence("GPZDA," + time + ",13,12,2026,00,00"));
        }
        nmeaAnswer("GST", "GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031");
        nmeaAnswer("VTG", "GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");
        nmeaAnswer("THS", "GPTHS,77.52,E");
        nmeaAnswer("GSA", "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
        nmeaAnswer("MMB", "GPMMB,29.9870,I,1.0154,B");
        nmeaAnswer("MTA", "GPMTA,21.5,C");
        nmeaAnswer("MHU", "GPMHU,45.5,8.1,9.5,C");
        answer("WEATHR", "WEATHER", "21.5,101325,45.5,8.123,9.5,6.5,55.5");
    }
    support::pointProgramAt(config.path(), peer.port(), 0);
    if (options.isSet("terminal-mode")) {
        settings::Collection collection(config.path() + QStringLiteral("/Veltrana/ViziziZIDU.ini"));
        collection.common().terminalMode().setValue(true);
        collection.sync();
    }

    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("VIZIZI_E2E_WALK", "hold");
    env.insert("VIZIZI_E2E_PAGE", options.value("page"));
    if (options.isSet("terminal-mode"))
        env.insert("VIZIZI_E2E_TERMINAL_MODE", "1");
    env.insert("VIZIZI_E2E_LATENESS", "1");
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    QByteArray reported;
    bool measuring = false;
    bool holding = false;
    long long late = 0;
    // Each second's lateness over the stretch.
    QList<long long> lateBySecond;
    // The last page turned to and its time, as "<Name> <ms>".
    QByteArray turned;
    QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
        reported += program.readAllStandardError();
        qsizetype end = 0;
        while ((end = reported.indexOf('\n')) >= 0) {
            QByteArray const line = reported.left(end);
            reported.remove(0, end + 1);
            if (measuring && line.startsWith("e2e late=")) {
                late = qMax(late, line.mid(9).toLongLong());
                lateBySecond << line.mid(9).toLongLong();
            }
            else if (line.startsWith("e2e page time="))
                turned = line.mid(14);
            else if (line.startsWith("e2e stuck") || line.startsWith("e2e holding"))
                std::fprintf(stderr, "%s\n", line.constData());
            holding = holding || line.startsWith("e2e holding");
        }
    });
    if (options.isSet("cpus"))
        program.start(QStringLiteral("taskset"), {"-c", options.value("cpus"), options.value("watched"), "--program"});
    else
        program.start(options.value("watched"), {"--program"});
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(options.value("watched")));
        return 1;
    }
    qint64 const pid = program.processId();
    // Shown: the walk reports "holding" once the page is up.
    QElapsedTimer clock;
    clock.start();
    while (!holding && clock.elapsed() < 90000)
        wait(100);
    if (!holding)
        std::fprintf(stderr, "the page was not shown\n");
    wait(options.value("settle").toInt() * 1000);

    int const seconds = options.value("seconds").toInt();
    qint64 const rate = options.value("rate").toLongLong();
    QString const content = options.value("content");
    qint64 randomOffset = 0;
    QRandomGenerator cuts(72);
    int const hz = qMax(1, options.value("hz").toInt());
    long long const anonBefore = statusKb(pid, "RssAnon");
    long long anonPeak = anonBefore;
    long long const ticksBefore = cpuTicks(pid);
    QByteArray const loadBefore = bench::process::loadAverages();
    measuring = true;
    late = 0;
    lateBySecond.clear();
    qint64 sent = 0;
    int counter = 0;
    QElapsedTimer stretch;
    stretch.start();
    qint64 nextSats = 0;
    qint64 nextSample = 0;
    // The memory every 5 s of the stretch.
    QList<long long> anonDuring;
    while (stretch.elapsed() < seconds * 1000LL && program.state() == QProcess::Running) {
        qint64 const now = stretch.elapsed();
        if (rate > 0 && peer.connected()) {
            // On pace, with at most a few MB in flight.
            qint64 const due = rate * now / 1000 - sent;
            qint64 const unit = content == QLatin1String("dollars") ? 64 * 1024 : 1;
            bool const cut = content == QLatin1String("pieces");
            if (due >= unit && peer.bytesToWrite() < 4 * 1024 * 1024) {
                // Pieces go out a few kB a turn, so that the program reads
                // them while they come.
                qint64 const size = qMin<qint64>(due, cut ? 4096 : 1024 * 1024);
                QByteArray const text = content == QLatin1String("random") ? randomBytes(size, randomOffset)
                                        : content == QLatin1String("rtcm")    ? rtcm(size, counter, randomOffset)
                                        : content == QLatin1String("dollars") ? QByteArray(64 * 1024, '$')
                                        : content == QLatin1String("epochs")  ? epochs(size, counter)
                                                                              : nmea(size, counter);
                if (cut) {
                    for (QByteArray const& piece : support::ScriptedPeer::pieces(text, 40, cuts))
                        peer.writeSegment(piece);
                } else
                    peer.write(text);
                sent += text.size();
            }
        }
        if (sats > 0 && now >= nextSats && peer.connected()) {
            peer.write(satellites(sats, ++step));
            nextSats += 1000 / hz;
        }
        if (now >= nextSample) {
            long long const anon = statusKb(pid, "RssAnon");
            anonPeak = qMax(anonPeak, anon);
            if (nextSample % 5000 == 0 && nextSample > 0)
                anonDuring << anon;
            nextSample += 500;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    long long const ticksAfter = cpuTicks(pid);
    double const took = double(stretch.elapsed()) / 1000.0;
    long long const anonEnd = statusKb(pid, "RssAnon");
    anonPeak = qMax(anonPeak, anonEnd);
    // What was still in flight reaches the program or not: count what left.
    qint64 const unsent = peer.bytesToWrite();
    // Away from the page and back, with the lateness of the turns left out.
    QList<long long> awayMs;
    QList<long long> backMs;
    if (options.isSet("return")) {
        measuring = false;
        // The page's time, -1 when it did not come within 60 s.
        auto const turn = [&](QString const& page) {
            QByteArray const name = page.toLatin1() + ' ';
            turned.clear();
            program.write("page " + name.trimmed() + '\n');
            QElapsedTimer turning;
            turning.start();
            while (!turned.startsWith(name) && turning.elapsed() < 60000 && program.state() == QProcess::Running)
                wait(10);
            return turned.startsWith(name) ? turned.mid(name.size()).toLongLong() : -1LL;
        };
        for (int round = 0; round < 3 && program.state() == QProcess::Running; ++round) {
            awayMs << turn(options.value("return"));
            wait(1000);
            backMs << turn(options.value("page"));
            wait(1000);
        }
        measuring = true;
    }
    // The memory once the stream has stopped, each second.
    QList<long long> anonAfter;
    int const after = qMax(1, options.value("after").toInt());
    for (int second = 1; second <= after && program.state() == QProcess::Running; ++second) {
        wait(1000);
        anonAfter << statusKb(pid, "RssAnon");
    }
    measuring = false;
    QByteArray const loadAfter = bench::process::loadAverages();

    double const cpu = 100.0 * double(ticksAfter - ticksBefore) / double(sysconf(_SC_CLK_TCK)) / took;
    std::printf("page %s, rate %lld B/s of %s, sats %d at %d Hz, answers %s, cpus %s, over %.1f s\n",
                qPrintable(options.value("page")), rate, qPrintable(content), sats, hz,
                options.isSet("answers") ? "yes" : "no",
                options.isSet("cpus") ? qPrintable(options.value("cpus")) : "all", took);
    std::printf("  processor: %.1f %% of a core (all threads)\n", cpu);
    std::printf("  anonymous memory: %lld kB before, peak +%lld kB, end of the stream +%lld kB\n", anonBefore,
                anonPeak - anonBefore, anonEnd - anonBefore);
    QByteArrayList duringSeries;
    for (long long const kb : std::as_const(anonDuring))
        duringSeries << '+' + QByteArray::number(kb - anonBefore);
    std::printf("  anonymous memory during the stream, every 5 s (kB): %s\n", duringSeries.join(' ').constData());
    QByteArrayList anonSeries;
    for (long long const kb : std::as_const(anonAfter))
        anonSeries << '+' + QByteArray::number(kb - anonBefore);
    std::printf("  anonymous memory after the stream stopped, by second (kB): %s\n", anonSeries.join(' ').constData());
    std::printf("  10 ms timer late at most: %lld ms, over 1 s in %lld of %lld seconds\n", late,
                static_cast<long long>(std::count_if(lateBySecond.begin(), lateBySecond.end(),
                                                     [](long long ms) { return ms > 1000; })),
                static_cast<long long>(lateBySecond.size()));
    QByteArrayList series;
    for (long long const ms : std::as_const(lateBySecond))
        series << QByteArray::number(ms);
    std::printf("  lateness by second (ms): %s\n", series.join(' ').constData());
    if (rate > 0)
        std::printf("  streamed: %.2f MB (%.2f MB/s), %lld bytes still unsent at the end\n", double(sent) / 1e6,
                    double(sent - unsent) / 1e6 / took, static_cast<long long>(unsent));
    for (qsizetype round = 0; round < backMs.size(); ++round)
        std::printf("  back to the page: %lld ms (%s shown in %lld ms)\n", backMs[round],
                    qPrintable(options.value("return")), awayMs[round]);
    std::printf("  load average (1, 5, 15 min): %s before, %s after\n", loadBefore.constData(), loadAfter.constData());
    if (options.isSet("requests")) {
        QSet<QByteArray> seen;
        for (QByteArray const& line : peer.history().split('\n')) {
            if (!seen.contains(line.trimmed()))
                std::printf("  request: %s\n", line.trimmed().constData());
            seen.insert(line.trimmed());
        }
    }
    if (options.isSet("close")) {
        QElapsedTimer closing;
        closing.start();
        program.write("close\n");
        bool const closed = program.waitForFinished(60000);
        std::printf("  closed %s after %lld ms\n", closed ? "by itself" : "NOT (killed)",
                    static_cast<long long>(closing.elapsed()));
    }
    if (program.state() == QProcess::Running) {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
    }
    std::fflush(stdout);
    return 0;
}
