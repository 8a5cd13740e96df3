// Time to solve and check the sixteen endgame tables, as the build does.
#include "engine/retrograde.h"

#include <benchmark/benchmark.h>

static void BM_resoudre_bases_finales(benchmark::State& state) {
    // Receives any failure message; its size goes with it.
    char erreur[256];
    for (auto _ : state) benchmark::DoNotOptimize(resoudre_bases_finales(erreur, sizeof erreur));
}
// Three timed runs each, reported in milliseconds.
BENCHMARK(BM_resoudre_bases_finales)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_verifier_bases_finales(benchmark::State& state) {
    char erreur[256];
    // Solved once, untimed, so that there are tables to check.
    resoudre_bases_finales(erreur, sizeof erreur);
    for (auto _ : state) benchmark::DoNotOptimize(verifier_bases_finales(erreur, sizeof erreur));
}
BENCHMARK(BM_verifier_bases_finales)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
