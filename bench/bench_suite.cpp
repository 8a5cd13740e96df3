// The search on a fixed suite of positions (opening, middle games, endings), each to a fixed depth
// from an empty table of the default size, with the program folder's keys, evaluation parameters
// and endgame tables. Reports nodes, time and nodes per second per position, and the whole suite
// as one figure: "Total" is the figure to compare between two builds of the engine.
#include "bench/suite_recherche.h"
#include "engine/apprentissage.h"
#include "engine/evaluation.h"
#include "engine/finales.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "engine/recherche.h"
#include "parameters/fichier_parametres.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iterator>

namespace {

// A position of the suite and the depth it is searched to.
struct TPositionSuite : TPositionRecherche {
    int profondeur;
};

const TPositionSuite suite[] = {
    {suite_recherche::depart, 9},       {suite_recherche::milieu_52, 7},
    {suite_recherche::milieu_42, 7},    {suite_recherche::milieu_32, 8},
    {suite_recherche::prefinale_28, 9}, {suite_recherche::finale_pions_dames, 8},
    {suite_recherche::finale_dames, 7},
};

bool preparer() {
    static int pret = -1;
    if (pret >= 0) return pret == 1;
    pret = 0;
    if (!lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat")) return false;
    if (!lire_parametres(DALVOR_PROGRAM_DIR "/Parametres/defaut_can.par")) return false;
    charger_bases_finales_depuis(DALVOR_PROGRAM_DIR);
    bases_chargees = 1;
    taille_hachage = 100;
    redimensionner_hachage();
    // The file's index keys, as the program has them until the size is changed.
    lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat");
    cadence_temps = 32000;
    cadence_limite = 1000000;
    pret = 1;
    return true;
}

// One search as a fresh program would run it: nothing carried over from the previous one.
int64_t chercher(const TPositionSuite& p) {
    suite_recherche::oublier_recherches();
    int8_t camp = BLANCS;
    lire_position(p.position, camp);
    trait = static_cast<uint8_t>(camp);
    profondeur_limite = p.profondeur;
    benchmark::DoNotOptimize(chercher_coup(static_cast<uint8_t>(camp)));
    profondeur_limite = 30;
    return noeuds;
}

void rapporter(benchmark::State& etat, int64_t total) {
    etat.counters["noeuds"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    etat.counters["noeuds/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void BM_Suite(benchmark::State& etat) {
    if (!preparer()) {
        etat.SkipWithError("program folder incomplete: build it first");
        return;
    }
    const TPositionSuite& p = suite[etat.range(0)];
    int64_t total = 0;
    for (auto _ : etat) total += chercher(p);
    rapporter(etat, total);
    etat.SetLabel(p.nom);
}
BENCHMARK(BM_Suite)
    ->DenseRange(0, static_cast<int>(std::size(suite)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

void BM_Total(benchmark::State& etat) {
    if (!preparer()) {
        etat.SkipWithError("program folder incomplete: build it first");
        return;
    }
    int64_t total = 0;
    for (auto _ : etat)
        for (const TPositionSuite& p : suite) total += chercher(p);
    rapporter(etat, total);
}
// A fixed amount of work, so that the whole process can be timed from outside as well.
BENCHMARK(BM_Total)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
