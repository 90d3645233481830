#include "razero/Protocol.h"
#include "razero/protocol/Parser.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"

#include <QByteArrayList>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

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

// A minute of what a receiver sends while its views are open: NMEA at 10 Hz,
// the satellites message once a second, and the answers of the status polls.
QByteArray const& recorded()
{
    static QByteArray const stream = [] {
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
            QByteArray sats = "MSG,SA6,32";
            for (int sat = 1; sat <= 32; ++sat)
                sats += ',' + QByteArray::number(sat % 7) + ',' + QByteArray::number(sat) + ",45.2,123.4,43.0,1";
            bytes += checked(sats);
            QByteArray const body = "LOG_" + QByteArray::number(second) + ".rzr,1024,1\r\n";
            bytes += checked("CurFl$ANS,GET,FILE,CUR," + QByteArray::number(body.size()) + "\r\n" + body);
            bytes += checked("ElMask$ANS,CMD,OK");
        }
        return bytes;
    }();
    return stream;
}

QByteArrayList blocks(qsizetype size)
{
    QByteArrayList found;
    QByteArray const& stream = recorded();
    for (qsizetype pos = 0; pos < stream.size(); pos += size)
        found.append(stream.mid(pos, size));
    return found;
}

void report(benchmark::State& state, QByteArrayList const& parts)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * recorded().size());
    state.counters["blocks"] = double(parts.size());
    state.counters["per_block"] = benchmark::Counter(double(parts.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

// Both parsers on the pool and the delivery of every result on the hub.
void protocol(benchmark::State& state)
{
    QByteArrayList const parts = blocks(state.range(0));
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
    report(state, parts);
    state.counters["results"] = double(results) / double(state.iterations());
}
BENCHMARK(protocol)->Arg(64)->Arg(4086)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame parser alone in its driver, on the calling thread.
void frameParser(benchmark::State& state)
{
    QByteArrayList const parts = blocks(state.range(0));
    receiver::protocol::Collector collector;
    receiver::protocol::Core core(std::make_unique<razero::protocol::Parser>(), collector);
    long long results = 0;
    for (auto _ : state) {
        for (auto const& part : parts)
            core.parse(part);
        results += collector.take().size();
    }
    report(state, parts);
    state.counters["results"] = double(results) / double(state.iterations());
}
BENCHMARK(frameParser)->Arg(64)->Arg(4086)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
