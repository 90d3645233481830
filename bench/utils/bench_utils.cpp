#include "utils/ResponseWaiter.h"

#include <benchmark/benchmark.h>

// Re-arming a waiter happens once per command sent.
static void waiterReset(benchmark::State& state)
{
    utils::ResponseWaiter waiter(2000, 2);
    for (auto _ : state)
        waiter.reset();
}
BENCHMARK(waiterReset);

BENCHMARK_MAIN();
