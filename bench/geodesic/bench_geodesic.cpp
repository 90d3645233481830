/*
 * Measures geodesic calculations on the WGS84 ellipsoid: the inverse task in two and three
 * dimensions, and the cost of building the ellipsoid itself. The inverse benchmarks prepare their
 * point pairs before the timed loop and cycle through them, so the figures hold neither random
 * number generation nor the ellipsoid's construction.
 */
#include "utils/cogo/Ellipsoid.h"
#include "utils/cogo/Tasks.h"
#include "utils/cogo/WGS84.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

using Wgs84 = utils::cogo::Ellipsoid<utils::cogo::WGS84>;

struct Pair
{
    // Degrees. The longitudes are not wrapped, so lon2 may lie beyond 180.
    double lat1, lon1, lat2, lon2;
};

// Fixed pseudo-random pairs: far apart, a few kilometres apart (the distance
// tool's usual case) and nearly antipodal.
std::array<Pair, 1024> pairs(int kind)
{
    // The fixed seed gives the same pairs on every call, which keeps runs comparable.
    std::mt19937 gen(42);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::array<Pair, 1024> result{};
    for (auto& p : result) {
        // The arcsine spreads points evenly over the sphere instead of crowding them at the poles:
        // 0.5 gives latitude 30, so a quarter of the points lie north of it.
        p.lat1 = std::asin(u(gen)) * 180.0 / M_PI;
        p.lon1 = 180.0 * u(gen);
        switch (kind) {
        case 0:
            p.lat2 = std::asin(u(gen)) * 180.0 / M_PI;
            p.lon2 = 180.0 * u(gen);
            break;
        case 1:
            p.lat2 = std::clamp(p.lat1 + 0.05 * u(gen), -90.0, 90.0);
            p.lon2 = p.lon1 + 0.05 * u(gen);
            break;
        default:
            p.lat2 = std::clamp(-p.lat1 + 0.5 * u(gen), -90.0, 90.0);
            // Adds 179 to 180 degrees: from lon1 = 170 the result is 349 to 350.
            p.lon2 = p.lon1 + 179.5 + 0.5 * u(gen);
            break;
        }
    }
    return result;
}

void inverse2d(benchmark::State& state)
{
    Wgs84 const el;
    auto const set = pairs(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask replaces a modulo and needs a power of two as the size: with 1024 pairs, index
        // 1024 becomes 0.
        auto const& p = set[i++ & (set.size() - 1)];
        auto result = utils::cogo::Tasks::inverse2d(el, p.lat1, p.lon1, p.lat2, p.lon2);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(state.range(0) == 0 ? "random" : state.range(0) == 1 ? "short" : "antipodal");
}
BENCHMARK(inverse2d)->Arg(0)->Arg(1)->Arg(2);

void inverse3d(benchmark::State& state)
{
    Wgs84 const el;
    auto const set = pairs(1);
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& p = set[i++ & (set.size() - 1)];
        double d = utils::cogo::Tasks::inverse3d(el, p.lat1, p.lon1, 120.0, p.lat2, p.lon2, 80.0);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(inverse3d);

// Building the ellipsoid with its tables happens once per tool.
void ellipsoid(benchmark::State& state)
{
    for (auto _ : state) {
        Wgs84 const el;
        // Reading a coefficient and handing it to DoNotOptimize gives the construction a result
        // that is used.
        double c = el.C4x().front().front();
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(ellipsoid);

} // namespace

BENCHMARK_MAIN();
