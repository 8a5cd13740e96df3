// The computer's search on a small fixed suite: the opening, a middle game, an ending with kings.
// Reports nodes per second and the time to reach each depth (one search to that depth, from an
// empty table).
#include "engine/evaluation.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/ordre.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "engine/recherche.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {
const char* const positions[] = {
    "W:W43-72:B1-30",
    "W:W37-39,41,43,46,47,49-52,54-56,58,60-72:B1,6-14,16-18,21-30",
    "W:WK14,K19,22,55:BK36,K59,29,39",
};
const char* const noms[] = {"ouverture", "milieu", "finale_dames"};

bool preparer() {
    static bool pret = false;
    if (pret) return true;
    // The program folder's key file; piece-square values that vary by square.
    if (!lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat")) return false;
    for (int k = 0; k < 8; ++k)
        for (int s = 1; s <= 72; ++s)
            parametres_evaluation.tables_cases[k][s] = static_cast<uint8_t>(((s - 1) / 6) * 3 + (s % 6));
    parametres_evaluation.seuils_phase[0] = 40;
    parametres_evaluation.seuils_phase[1] = 24;
    parametres_evaluation.seuils_phase[2] = 10;
    taille_hachage = 100;
    redimensionner_hachage();
    lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat");
    cadence_temps = 32000;
    cadence_limite = 1000000;
    pret = true;
    return true;
}

void BM_Profondeur(benchmark::State& etat) {
    if (!preparer()) {
        etat.SkipWithError("hashkey73.dat missing: build the program folder first");
        return;
    }
    const int p = static_cast<int>(etat.range(0));
    profondeur_limite = static_cast<int32_t>(etat.range(1));
    int64_t total = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        vider_hachage();
        std::memset(notes_racine, 0, sizeof notes_racine);
        int8_t camp = BLANCS;
        lire_position(positions[p], camp);
        trait = static_cast<uint8_t>(camp);
        etat.ResumeTiming();
        benchmark::DoNotOptimize(chercher_coup(static_cast<uint8_t>(camp)));
        total += noeuds;
    }
    etat.counters["noeuds"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    etat.counters["noeuds/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    etat.SetLabel(noms[p]);
    profondeur_limite = 30;
}
BENCHMARK(BM_Profondeur)->ArgsProduct({{0, 1, 2}, {4, 6, 8}})->Unit(benchmark::kMillisecond)->MinTime(0.5);
} // namespace

BENCHMARK_MAIN();
