/*
 * Times two small helpers with Google Benchmark, re-arming one response waiter and natural-order
 * sorting of generated names, under a main that creates the Qt application first.
 */
#include "utils/ResponseWaiter.h"
#include "utils/sort/Num.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>

// Re-arming a waiter happens once per command sent.
static void waiterReset(benchmark::State& state)
{
    utils::ResponseWaiter waiter(2000, 2);
    for (auto _ : state)
        waiter.reset();
}
BENCHMARK(waiterReset);

// Sorting a receiver's file list by name in natural order.
static void naturalSort(benchmark::State& state)
{
    // Fixed multipliers scatter the numbers yet repeat on every run: i = 0 gives log_1_0.rzb, i =
    // 1 gives log_255_4729.rzb.
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names.append(QStringLiteral("log_%1_%2.rzb").arg((i * 7919) % 365 + 1).arg((i * 104729) % 10000));
    // Each pass sorts a fresh copy, or later passes would get sorted input; the list's detaching
    // is timed too.
    for (auto _ : state) {
        QStringList sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return utils::sort::Num::pred(a, b, true);
        });
        benchmark::DoNotOptimize(sorted.constData());
    }
    // Counts names, not sorts, so rates compare across the sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(naturalSort)->Arg(100)->Arg(1000)->Arg(10000);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the waiter's timer needs one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
