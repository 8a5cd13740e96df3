// Move generation speed: perft leaves and generated lists per second, from the start position and
// from a position with kings on both sides.
#include "engine/generation.h"
#include "engine/perft.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// A null position means the start position with White to move. Otherwise lire_position sets both
// the board and the side.
void mesurer(benchmark::State& state, const char* position, int longueur) {
    int8_t camp = BLANCS;
    if (position)
        lire_position(position, camp);
    else
        placer_position_initiale();
    allouer_listes_coups();
    // One list is generated for every position above the leaves.
    uint64_t generations = 0;
    // Summing perft over the depths below longueur counts the positions above the leaves. For
    // length 2, that is perft(0) + perft(1), the root and its children.
    for (int d = 0; d < longueur; d++) {
        // perft is always started with profondeur at 1.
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
    // An iteration-invariant rate: the count is multiplied by the iterations, then divided by the
    // total time.
    state.counters["feuilles/s"] =
        benchmark::Counter(static_cast<double>(feuilles), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["listes/s"] =
        benchmark::Counter(static_cast<double>(generations), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PerftDepart(benchmark::State& state) {
    mesurer(state, nullptr, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PerftDepart)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

// Three kings and five men a side.
void BM_PerftDames(benchmark::State& state) {
    mesurer(state, "W:WK61,K66,K71,50-54:BK2,K7,K12,19-23", static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PerftDames)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// The yardstick: a plain generator that looks at every square in turn, tries each direction of
// each piece and searches every capture sequence, with no set of squares and no look-ahead. It
// lists the same moves as the engine wherever no king can take (the start position to depth 8
// and beyond), so that both counts can be compared.
namespace simple {

// The start and arrival squares, the number of pieces taken, and the squares taken in order.
struct TCoupSimple {
    uint8_t depart, arrivee, nb;
    uint8_t prises[PRISES_MAX];
};
constexpr int ROOM = 4096;
// One list per ply, indexed by the ply, so a search may go at most 16 plies deep with 4096 moves
// per ply.
TCoupSimple listes[16][ROOM];

// Works on its own copy of the board. max holds the largest capture count found so far, and chemin
// holds the squares taken along the current sequence.
struct TGenerateur {
    uint8_t b[TAILLE_DAMIER];
    int camp;
    TCoupSimple* liste;
    int n, max;
    uint8_t chemin[PRISES_MAX];
    uint8_t depart;

    bool adverse(uint8_t c) const {
        return camp == NOIRS ? (c == PION_BLANC || c == DAME_BLANCHE) : (c == PION_NOIR || c == DAME_NOIRE);
    }
    // Keeps only the captures that take the most pieces. If a 2-capture is recorded and a
    // 3-capture is then found, max becomes 3 and n returns to 0.
    void noter(uint8_t arrivee, int nb) {
        if (nb < max) return;
        if (nb > max) {
            max = nb;
            n = 0;
        }
        // Once 4096 moves are held, further moves are dropped.
        if (n >= ROOM) return;
        TCoupSimple& c = liste[n++];
        c.depart = depart;
        c.arrivee = arrivee;
        c.nb = static_cast<uint8_t>(nb);
        for (int k = 0; k < nb; ++k) c.prises[k] = chemin[k];
    }
    void prises_pion(uint8_t s, int nb) {
        bool suite = false;
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            const uint8_t e = voisins[d][s];
            if (e == 0 || !adverse(b[e])) continue;
            const uint8_t l = voisins[d][e];
            if (l == 0 || b[l] != VIDE) continue;
            const uint8_t pris = b[e];
            // The taken piece is marked, so it cannot be jumped twice and still blocks. It is
            // restored once its branch is explored.
            b[e] = PIECE_PRISE;
            chemin[nb] = e;
            suite = true;
            prises_pion(l, nb + 1);
            b[e] = pris;
        }
        // A sequence is recorded at the square where it can go no further.
        if (!suite && nb > 0) noter(s, nb);
    }
    void prises_dame(uint8_t s, int nb, int venue) {
        bool suite = false;
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            // After a capture along venue, direction 3 - venue is not tried.
            if (venue >= 0 && d == 3 - venue) continue;
            uint8_t e = voisins[d][s];
            while (e != 0 && b[e] == VIDE) e = voisins[d][e];
            if (e == 0 || !adverse(b[e])) continue;
            const uint8_t pris = b[e];
            b[e] = PIECE_PRISE;
            chemin[nb] = e;
            // Each empty square beyond the taken piece is a landing square, and each one is
            // explored.
            for (uint8_t l = voisins[d][e]; l != 0 && b[l] == VIDE; l = voisins[d][l]) {
                suite = true;
                prises_dame(l, nb + 1, d);
            }
            b[e] = pris;
        }
        if (!suite && nb > 0) noter(s, nb);
    }
    int generer() {
        n = max = 0;
        const uint8_t pion = camp == NOIRS ? PION_NOIR : PION_BLANC, dame = pion + 1;
        for (int s = 1; s <= NB_CASES; ++s) {
            if (b[s] != pion && b[s] != dame) continue;
            const uint8_t code = b[s];
            depart = static_cast<uint8_t>(s);
            // The moving piece's start square is emptied during the capture search, so a sequence
            // may pass over or land on it.
            b[s] = VIDE;
            if (code == pion)
                prises_pion(static_cast<uint8_t>(s), 0);
            else
                prises_dame(static_cast<uint8_t>(s), 0, -1);
            b[s] = code;
        }
        // If any capture exists, only captures are returned; quiet moves are listed only when none
        // exists.
        if (max > 0) return n;
        for (int s = 1; s <= NB_CASES; ++s) {
            if (b[s] != pion && b[s] != dame) continue;
            for (int d = 0; d < NB_DIRECTIONS; ++d) {
                // Men step only toward the far side: Black uses directions 2 and 3, White uses 0
                // and 1.
                if (b[s] == pion && (camp == NOIRS ? d < 2 : d >= 2)) continue;
                for (uint8_t t = voisins[d][s]; t != 0 && b[t] == VIDE && n < ROOM; t = voisins[d][t]) {
                    liste[n++] = TCoupSimple{static_cast<uint8_t>(s), t, 0, {}};
                    // A man stops after one square, while a king slides on until it is blocked.
                    if (b[s] == pion) break;
                }
            }
        }
        return n;
    }
};

// Each move is played on a fresh copy of the board, so nothing is undone. At the last ply the list
// length is returned without playing the moves.
uint64_t perft(const uint8_t* plateau, int camp, int longueur, int ply) {
    TGenerateur g;
    std::memcpy(g.b, plateau, TAILLE_DAMIER);
    g.camp = camp;
    g.liste = listes[ply];
    const int n = g.generer();
    if (longueur <= 1) return static_cast<uint64_t>(n);
    uint64_t total = 0;
    for (int i = 0; i < n; ++i) {
        const TCoupSimple& c = listes[ply][i];
        uint8_t b[TAILLE_DAMIER];
        std::memcpy(b, plateau, TAILLE_DAMIER);
        uint8_t code = b[c.depart];
        b[c.depart] = VIDE;
        for (int k = 0; k < c.nb; ++k) b[c.prises[k]] = VIDE;
        // Promotion: a white man reaching squares 1..6, or a black man reaching 67..72, becomes a
        // king.
        if (code == PION_BLANC && c.arrivee <= 6) code = DAME_BLANCHE;
        if (code == PION_NOIR && c.arrivee >= 67) code = DAME_NOIRE;
        b[c.arrivee] = code;
        total += perft(b, camp == NOIRS ? BLANCS : NOIRS, longueur - 1, ply + 1);
    }
    return total;
}

} // namespace simple

void BM_PerftDepartSimple(benchmark::State& state) {
    const int longueur = static_cast<int>(state.range(0));
    placer_position_initiale();
    allouer_listes_coups();
    profondeur = 1;
    // The engine's own count, computed once before timing, is what the plain generator must match.
    const uint64_t attendu = perft(longueur, BLANCS);
    uint64_t feuilles = 0;
    for (auto _ : state) {
        feuilles = simple::perft(damier.cases, BLANCS, longueur, 0);
        benchmark::DoNotOptimize(feuilles);
    }
    // The figure is reported only when both generators count the same leaves.
    if (feuilles != attendu) state.SkipWithError("the plain generator counts otherwise");
    state.counters["feuilles"] = static_cast<double>(feuilles);
    state.counters["feuilles/s"] =
        benchmark::Counter(static_cast<double>(feuilles), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PerftDepartSimple)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
