#include "razero/Protocol.h"
#include "razero/protocol/Parser.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// The Razero protocol object fed a receiver's stream in blocks of the sizes a
// serial port, a Bluetooth link or a TCP socket deliver, with every result
// delivered through the event loop and counted; and gpsd's decoder fed the
// same NMEA bytes, so the two can be compared in one run.

namespace {

struct Observer : receiver::IProtocolObserver
{
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}
};

QByteArray checked(QByteArray const& covered)
{
    quint8 sum = 0;
    for (char const c : covered)
        sum ^= quint8(c);
    return '$' + covered + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// A minute of NMEA at 10 Hz, as a receiver sends it while its views are open.
QByteArray nmeaMinute()
{
    QByteArray bytes;
    for (int second = 0; second < 60; ++second) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            QByteArray const time = QByteArray::number(120000 + second) + '.' + QByteArray::number(tenth) + '0';
            bytes += checked("GPGGA," + time + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001");
            bytes += checked("GPGST," + time + ",0.010,0.009,0.007,45.1,0.008,0.009,0.015");
            bytes += checked("GPVTG,12.5,T,,M,0.012,N,0.022,K,D");
            bytes += checked("GPZDA," + time + ",11,06,2024,00,00");
            bytes += checked("GNGSA,A,3,01,03,06,09,12,17,19,22,25,31,,,0.9,0.6,0.7,1");
        }
    }
    return bytes;
}

// A minute of the receiver's own frames: the satellites message once a second
// and the answers of the status polls.
QByteArray framesMinute()
{
    QByteArray bytes;
    for (int second = 0; second < 60; ++second) {
        QByteArray sats = "MSG,SA6,32";
        for (int sat = 1; sat <= 32; ++sat)
            sats += ',' + QByteArray::number(sat % 7) + ',' + QByteArray::number(sat) + ",45.2,123.4,43.0,1";
        bytes += checked(sats);
        QByteArray const body = "LOG_" + QByteArray::number(second) + ".rzr,1024,1\r\n";
        bytes += checked("CurFl$ANS,GET,FILE,CUR," + QByteArray::number(body.size()) + "\r\n" + body);
        bytes += checked("ElMask$ANS,CMD,OK");
    }
    return bytes;
}

// Both kinds interleaved second by second.
QByteArray mixedMinute()
{
    QByteArray const nmea = nmeaMinute();
    QByteArray const frames = framesMinute();
    QByteArray bytes;
    qsizetype const nmeaStep = nmea.size() / 60;
    qsizetype n = 0;
    qsizetype f = 0;
    for (int second = 0; second < 60; ++second) {
        // Cut at sentence and frame ends so both stay whole.
        qsizetype const nmeaEnd = second == 59 ? nmea.size() : nmea.indexOf("\r\n", n + nmeaStep) + 2;
        bytes += nmea.mid(n, nmeaEnd - n);
        n = nmeaEnd;
        qsizetype const frameEnd = second == 59 ? frames.size() : frames.indexOf("*", frames.indexOf("$CurFl", f + 1)) + 5;
        bytes += frames.mid(f, frameEnd - f);
        f = frameEnd;
    }
    return bytes;
}

// One long answer (a file list, say) of about 60 KB.
QByteArray largeAnswer()
{
    QByteArray body;
    for (int i = 0; body.size() < 60 * 1024; ++i)
        body += "LOG_" + QByteArray::number(i).rightJustified(5, '0') + ".rzr,1048576,1700000000\r\n";
    return checked("FList$ANS,GET,INTMEM,LIST," + QByteArray::number(body.size()) + "\r\n" + body);
}

enum Kind { Nmea, Frames, Mixed, Large };

QByteArray const& stream(int kind)
{
    static QByteArray const streams[] = {nmeaMinute(), framesMinute(), mixedMinute(), largeAnswer().repeated(8)};
    return streams[kind];
}

char const* kindName(int kind)
{
    static char const* const names[] = {"nmea", "frames", "mixed", "answer60k"};
    return names[kind];
}

QByteArrayList blocks(QByteArray const& bytes, qsizetype size)
{
    QByteArrayList found;
    for (qsizetype pos = 0; pos < bytes.size(); pos += size)
        found.append(bytes.mid(pos, size));
    return found;
}

void report(benchmark::State& state, QByteArray const& bytes, QByteArrayList const& parts, long long results)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["blocks"] = double(parts.size());
    state.counters["results"] = double(results) / double(qMax<int64_t>(1, state.iterations()));
}

// Runs the protocol object as the program runs it over `kind`'s stream in
// blocks of `size`: one block per turn of the event loop, every result
// delivered on the hub.
void runProtocol(benchmark::State& state, int kind, qsizetype size)
{
    QByteArray const& bytes = stream(kind);
    QByteArrayList const parts = blocks(bytes, size);
    receiver::Signals hub;
    Observer observer;
    razero::Protocol protocol(hub, observer);
    long long results = 0;
    QObject::connect(&hub, &receiver::Signals::responsed, [&results] { ++results; });
    for (auto _ : state) {
        for (auto const& part : parts) {
            emit hub.responsedRawData(part);
            QCoreApplication::sendPostedEvents();
        }
    }
    state.SetLabel(kindName(kind));
    report(state, bytes, parts, results);
}

void protocol(benchmark::State& state)
{
    runProtocol(state, int(state.range(0)), state.range(1));
}

void protocolArgs(benchmark::internal::Benchmark* bench)
{
    for (int kind : {Nmea, Frames, Mixed, Large})
        for (int size : {64, 512, 4086, 65536})
            bench->Args({kind, size});
}
BENCHMARK(protocol)->Apply(protocolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// NMEA epochs through the protocol object in 4086-byte blocks, as a TCP
// socket hands them over, on the processor time of the calling thread: the
// time a byte takes.
void nmeaEpochs(benchmark::State& state)
{
    runProtocol(state, Nmea, 4086);
    state.counters["per_byte"] = benchmark::Counter(double(stream(Nmea).size()),
                                                    benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert);
}
BENCHMARK(nmeaEpochs)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame parser alone in its driver, on the calling thread.
void frameParser(benchmark::State& state)
{
    int const kind = int(state.range(0));
    QByteArray const& bytes = stream(kind);
    QByteArrayList const parts = blocks(bytes, state.range(1));
    receiver::protocol::Collector collector;
    receiver::protocol::Core core(std::make_unique<razero::protocol::Parser>(), collector);
    long long results = 0;
    for (auto _ : state) {
        for (auto const& part : parts)
            core.parse(part);
        results += collector.take().size();
    }
    state.SetLabel(kindName(kind));
    report(state, bytes, parts, results);
}
BENCHMARK(frameParser)->Args({Mixed, 64})->Args({Mixed, 4086})->Args({Large, 64})->Args({Large, 4086})
    ->Unit(benchmark::kMillisecond);

// gpsd's decoder on the same NMEA bytes, read from a file; the whole run of
// the program is timed, start-up included, on a stream large enough that the
// start-up hardly counts.
void gpsdecode(benchmark::State& state)
{
    QString const program = QStandardPaths::findExecutable(QStringLiteral("gpsdecode"));
    if (program.isEmpty()) {
        state.SkipWithError("gpsdecode is not installed (Debian package gpsd-clients)");
        return;
    }
    QByteArray const bytes = stream(Nmea).repeated(8);
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        state.SkipWithError("cannot write the NMEA file");
        return;
    }
    for (auto _ : state) {
        QProcess decoder;
        decoder.setStandardInputFile(file.fileName());
        decoder.setStandardOutputFile(QProcess::nullDevice());
        decoder.start(program, {QStringLiteral("-d")});
        if (!decoder.waitForFinished(60000) || decoder.exitCode() != 0) {
            state.SkipWithError("gpsdecode failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.SetLabel("nmea");
}
BENCHMARK(gpsdecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Prints the throughput of the protocol object on NMEA at 4086-byte blocks
// against gpsdecode's, after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        for (auto const& run : runs) {
            auto const found = run.counters.find("bytes_per_second");
            if (found != run.counters.end() && run.run_type == Run::RT_Iteration)
                m_rates[run.benchmark_name()] = found->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double const ours = rate("protocol/0/4086/");
        double const theirs = rate("gpsdecode/");
        if (ours > 0 && theirs > 0)
            std::printf("NMEA at 4086-byte blocks: %.1f MB/s, gpsdecode %.1f MB/s, ratio %.1fx\n",
                        ours / 1e6, theirs / 1e6, ours / theirs);
    }

private:
    double rate(std::string const& start) const
    {
        for (auto const& [name, value] : m_rates)
            if (name.rfind(start, 0) == 0)
                return value;
        return 0;
    }

    std::map<std::string, double> m_rates;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
