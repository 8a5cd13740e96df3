// Static evaluations per second: evaluer_position runs at every horizon node of the search.
#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/formations.h"
#include "engine/motifs.h"
#include "engine/generation.h"
#include "engine/perft.h"
#include "engine/recherche.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// A board and the side to move, copied out of the globals that the generator and evaluation work
// on.
struct Position {
    TDamier damier;
    uint8_t camp;
};

// The start, positions reached by a fixed sequence of pseudo-random moves, and a few endings.
std::vector<Position> positions_fixes() {
    std::vector<Position> liste;
    // The move lists are allocated before the first generer_coups.
    allouer_listes_coups();
    // The seed is fixed, so every run plays the same eight games and times the same positions.
    uint32_t graine = 12345;
    for (int partie = 0; partie < 8; ++partie) {
        placer_position_initiale();
        int8_t camp = BLANCS;
        for (int ply = 0; ply < 90; ++ply) {
            profondeur = 1;
            suivre_variation = 0;
            uint16_t n = generer_coups(camp);
            if (n == 0) break;
            // A linear congruential step. The high bits taken modulo n give a move index from 0 to
            // n-1, so n = 12 gives an index from 0 to 11.
            graine = graine * 1103515245u + 12345u;
            jouer_coup_simple(static_cast<uint16_t>((graine >> 16) % n));
            camp = camp == BLANCS ? NOIRS : BLANCS;
            // The side is switched before the snapshot, so each snapshot pairs the board with the
            // side now to move. Plies 9, 19, … 89 give up to nine positions per game.
            if (ply % 10 == 9) liste.push_back({damier, static_cast<uint8_t>(camp)});
        }
    }
    // lire_position sets both damier and camp from each string.
    for (const char* t : {"W:W50,55,K20:B14,19,K60", "B:WK30,K31:BK40", "W:W43-52:B21-30"}) {
        int8_t camp;
        lire_position(t, camp);
        liste.push_back({damier, static_cast<uint8_t>(camp)});
    }
    return liste;
}

// Everything evaluer_position reads at a node, saved so that installer can put it back without
// recomputing it.
struct Racine {
    TDamier damier;
    uint8_t nombre[5];
    uint8_t phase, v1, v2, pions[73], dames[73];
    int32_t cases, avance;
    TEtatEvaluation zones;
    uint8_t camp;
};

// What a search root would leave for each position: phase, tables and the incremental sums.
std::vector<Racine> racines() {
    // The parameters are zeroed and filled with fixed values, so the figures do not depend on any
    // file. For example, tables_cases[0][1] = (7 + 0) % 9 = 7, and every entry lies in 0..8.
    std::memset(&parametres_evaluation, 0, sizeof parametres_evaluation);
    parametres_evaluation.seuils_phase[0] = 50;
    parametres_evaluation.seuils_phase[1] = 30;
    parametres_evaluation.seuils_phase[2] = 14;
    for (int k = 0; k < 8; ++k)
        for (int s = 1; s <= 72; ++s)
            parametres_evaluation.tables_cases[k][s] = static_cast<uint8_t>((s * 7 + k) % 9);
    for (int k = 0; k < 8; ++k) parametres_evaluation.temps_avance[k] = static_cast<int8_t>(k % 4 + 1);
    std::vector<Racine> liste;
    for (const Position& p : positions_fixes()) {
        damier = p.damier;
        // choisir_table_phase runs on the installed board before the phase, variants, counts and
        // tables it leaves are copied.
        choisir_table_phase();
        Racine r;
        r.damier = damier;
        std::memcpy(r.nombre, nombre_pieces, 5);
        r.phase = phase_partie;
        r.v1 = variante_1;
        r.v2 = variante_2;
        r.cases = calculer_somme_cases(p.camp);
        r.avance = calculer_avance(p.camp);
        compter_zones(p.camp);
        r.zones = etat_evaluation;
        std::memcpy(r.pions, table_pions, 73);
        std::memcpy(r.dames, table_dames, 73);
        r.camp = p.camp;
        liste.push_back(r);
    }
    return liste;
}

// Puts back every global that a root leaves. derniere_arrivee is reset so that nothing from the
// previous position carries over.
void installer(const Racine& r) {
    damier = r.damier;
    std::memcpy(nombre_pieces, r.nombre, 5);
    phase_partie = r.phase;
    variante_1 = r.v1;
    variante_2 = r.v2;
    std::memcpy(table_pions, r.pions, 73);
    std::memcpy(table_dames, r.dames, 73);
    somme_cases = r.cases;
    somme_avance = r.avance;
    etat_evaluation = r.zones;
    derniere_arrivee = 0;
}

// Full window at ply 3, every term computed; the copy of each position is timed too, as a search
// node pays it as well.
void BM_evaluer_position_suite(benchmark::State& state) {
    // The roots are built once, outside the timed loop.
    const std::vector<Racine> liste = racines();
    for (auto _ : state) {
        for (const Racine& r : liste) {
            installer(r);
            profondeur = 3;
            // The window is wide enough that no cut can apply, so every term is computed.
            benchmark::DoNotOptimize(evaluer_position(r.camp, -32000, 32000));
        }
    }
    // One item per position evaluated, so items per second is evaluations per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(liste.size()));
    state.counters["positions"] = static_cast<double>(liste.size());
}
BENCHMARK(BM_evaluer_position_suite);

// A window the material falls far outside: the lazy cut returns at once.
void BM_coupure_paresseuse(benchmark::State& state) {
    const std::vector<Racine> liste = racines();
    for (auto _ : state) {
        for (const Racine& r : liste) {
            installer(r);
            profondeur = 1;
            // The window starts at 31000, far above any material sum here, so the lazy cut returns
            // at once.
            benchmark::DoNotOptimize(evaluer_position(r.camp, 31000, 32000));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(liste.size()));
}
BENCHMARK(BM_coupure_paresseuse);

// Each knowledge term alone, from views taken once per position: where the evaluation's time goes.
template <int16_t (*Terme)(uint8_t, const TVuesBlancs&)> void BM_terme(benchmark::State& state) {
    const std::vector<Racine> liste = racines();
    std::vector<TVuesBlancs> vues;
    for (const Racine& r : liste) {
        installer(r);
        profondeur = 3;
        // The views are taken once per position, outside the timing, so only the term itself is
        // measured.
        vues.push_back(vues_blancs(r.camp));
    }
    for (auto _ : state) {
        for (size_t k = 0; k < liste.size(); ++k) {
            // No full installer runs between calls: only the phase and piece counts are set back
            // for each position.
            phase_partie = liste[k].phase;
            std::memcpy(nombre_pieces, liste[k].nombre, 5);
            benchmark::DoNotOptimize(Terme(liste[k].camp, vues[k]));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(liste.size()));
}
BENCHMARK(BM_terme<evaluer_formations>)->Name("BM_formations");
BENCHMARK(BM_terme<evaluer_structure>)->Name("BM_structure");
BENCHMARK(BM_terme<evaluer_motifs>)->Name("BM_motifs");

} // namespace

// Supplies main for the benchmark runner.
BENCHMARK_MAIN();
