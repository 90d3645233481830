#include "model/ReceivedText.h"

#include <QCoreApplication>
#include <QList>
#include <QRandomGenerator>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// NMEA sentences, or random bytes as a receiver's binary output (corrections
// a base sends) reads, of about size bytes.
QByteArray stream(bool binary, qsizetype size)
{
    QByteArray bytes;
    if (binary) {
        QRandomGenerator random(504);
        bytes.resize(size);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    }
    while (bytes.size() < size)
        bytes += "$GPGGA,092750.00,5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001*7F\r\n";
    return bytes.first(size);
}

// What the terminal's output area does with a second of a 2 kB/s stream:
// the blocks as the port reads them, then the showing, which a view takes
// (here: nothing). Arguments: binary (0 or 1), the bytes of a block.
void gatherAndShow(benchmark::State& state)
{
    bool const binary = state.range(0) != 0;
    qsizetype const blockSize = state.range(1);
    QByteArray const second = stream(binary, 2000);
    QList<QByteArray> blocks;
    for (qsizetype at = 0; at < second.size(); at += blockSize)
        blocks.append(second.mid(at, blockSize));

    model::ReceivedText text;
    text.setLimit(100000);
    text.setLongestLine(256);
    // The showing at the next turn of the event loop rather than a second
    // later.
    text.findChild<QTimer*>()->setInterval(0);
    qsizetype shown = 0;
    QObject::connect(&text, &model::ReceivedText::shown, [&shown](QString const& t, bool) { shown += t.size(); });
    for (auto _ : state) {
        for (QByteArray const& block : blocks)
            text.add(block);
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(shown);
    state.SetBytesProcessed(state.iterations() * second.size());
    state.SetLabel(binary ? "binary" : "nmea");
}
BENCHMARK(gatherAndShow)->ArgsProduct({{0, 1}, {2, 83, 4086}});

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the showing's timer needs one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
