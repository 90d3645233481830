/*
 * Measures the throughput of the NMEA parser on a realistic stream cut into blocks of several
 * sizes, and on blocks of bare dollar signs. Both benchmarks keep one parser for the whole run and
 * offer it the same block again until it reports it finished, since one block can hold several
 * sentences and one sentence can span blocks.
 */
#include "nmea/protocol/Parser.h"

#include <QByteArray>
#include <QList>

#include <benchmark/benchmark.h>

namespace {

// About 1 MiB of a receiver's output: NMEA sentences between answers to
// commands, as one stream.
QByteArray stream()
{
    // The VER answer shows the second form of frame: its header gives the length of what follows
    // the line end, 5 for "1.2.3".
    QByteArray const epoch =
        "$GNGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001*7F\r\n"
        "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n"
        "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n"
        "$GPZDA,201530.00,04,07,2002,00,00*60\r\n"
        "$VER$ANS,GET,VER,5\r\n1.2.3*00\r\n"
        "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A\r\n"
        "$GPTHS,77.52,E*34\r\n";
    QByteArray s;
    // Appends whole epochs, so the stream ends at a sentence end, slightly past 1 MiB, and can be
    // repeated seamlessly.
    while (s.size() < (1 << 20))
        s += epoch;
    return s;
}

void parseStream(benchmark::State& state)
{
    QByteArray const data = stream();
    qsizetype const blockSize = state.range(0);
    QList<QByteArray> blocks;
    for (qsizetype i = 0; i < data.size(); i += blockSize)
        blocks.append(data.mid(i, blockSize));

    nmea::protocol::Parser parser;
    std::size_t sentences = 0;
    for (auto _ : state) {
        for (auto const& block : blocks) {
            do {
                parser.process(block);
                // A completed sentence must be taken, its result cleared and the state set idle
                // before process() goes on with the rest of the block.
                if (parser.state().complete()) {
                    benchmark::DoNotOptimize(parser.result().body_view());
                    ++sentences;
                    parser.result().clear();
                    parser.state().setIdle();
                }
            } while (!parser.finished());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * data.size());
    // kIsRate divides the total by the measured time, giving sentences per second.
    state.counters["sentences"] = benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsRate);
}

// A device that sends nothing but "$", in the port's blocks.
void parseDollars(benchmark::State& state)
{
    QByteArray const block(4086, '$');
    nmea::protocol::Parser parser;
    for (auto _ : state) {
        do {
            parser.process(block);
        } while (!parser.finished());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * block.size());
}

} // namespace

// Block sizes as a serial port, a TCP socket and a large read deliver them.
BENCHMARK(parseStream)->Arg(32)->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(parseDollars)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
