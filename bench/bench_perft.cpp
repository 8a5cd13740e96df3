// Move generation speed: perft leaves and generated lists per second, from the start position and
// from a position with kings on both sides.
#include "engine/generation.h"
#include "engine/perft.h"

#include <benchmark/benchmark.h>

namespace {

void mesurer(benchmark::State& state, const char* position, int longueur) {
    int8_t camp = BLANCS;
    if (position)
        lire_position(position, camp);
    else
        placer_position_initiale();
    allouer_listes_coups();
    // One list is generated for every position above the leaves.
    uint64_t generations = 0;
    for (int d = 0; d < longueur; d++) {
        profondeur = 1;
        generations += perft(d, camp);
    }
    uint64_t feuilles = 0;
    for (auto _ : state) {
        profondeur = 1;
        feuilles = perft(longueur, camp);
        benchmark::DoNotOptimize(feuilles);
    }
    state.counters["feuilles"] = static_cast<double>(feuilles);
    state.counters["feuilles/s"] =
        benchmark::Counter(static_cast<double>(feuilles), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["listes/s"] =
        benchmark::Counter(static_cast<double>(generations), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PerftDepart(benchmark::State& state) {
    mesurer(state, nullptr, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PerftDepart)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

// Three kings and five men a side.
void BM_PerftDames(benchmark::State& state) {
    mesurer(state, "W:WK61,K66,K71,50-54:BK2,K7,K12,19-23", static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PerftDames)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
