// Writes the start-up evaluation parameter set.
//
// How the engine uses the set shapes every value here:
// - The men's tables count twice, own men minus the opponent's, and before the endgame the sum of
//   tables, tempo and centre is clamped to +-45 (a quarter of a man); in the endgame the clamp is
//   +-170. A table entry is worth something only against the entries the other men stand on.
// - Tables are in Black's orientation: row 0 is the owner's back rank, row 10 the row before
//   crowning (row 11 holds no man, so 0); in each row the squares in their numbering order. White
//   reads them mirrored, so one design serves both sides.
// - Material and tactics (men that can be taken, runaways, formations) are the fixed terms of the
//   evaluation; the set only adds the positional values of each phase.
//
// How the values were found: tools/reglage/regression played 2,500 games of a set against itself
// (3,000 nodes a move, openings drawn from a seed) and fitted the tables and tempo weights of the
// four phases to the results, by logistic regression of the static score of each quiet position,
// pulled toward the starting values (rappel 1e-7). Twice: from the former hand-set tables (seed
// 1), then from that fit (seed 2). A third round (seed 3) fitted its own games better but played
// worse, so the second stands. The fit set every tempo weight to zero: the tables' row values
// already carry what advancing is worth in each phase. The thresholds are the hand-set ones.
#include "engine/evaluation.h"
#include "parameters/fichier_parametres.h"
#include "tools/reglage/coefficients.h"

#include <cstdio>
#include <cstring>

namespace {

// Opening, middle game, pre-endgame, endgame: rows 0 to 10 of the owner.
const int debut[11][6] = {
    {7, 7, 6, 5, 7, 7}, // row 0
    {5, 5, 3, 4, 3, 3}, // row 1
    {7, 9, 5, 3, 4, 4}, // row 2
    {4, 4, 8, 6, 4, 6}, // row 3
    {8, 6, 6, 4, 1, 0}, // row 4
    {9, 2, 0, 2, 0, 8}, // row 5
    {3, 0, 3, 0, 1, 9}, // row 6
    {5, 3, 4, 4, 3, 2}, // row 7
    {2, 3, 4, 4, 3, 1}, // row 8
    {2, 3, 4, 4, 3, 2}, // row 9
    {2, 3, 4, 4, 3, 2}, // row 10
};
const int milieu[11][6] = {
    {7, 6, 3, 4, 9, 7},    // row 0
    {10, 11, 7, 7, 4, 6},  // row 1
    {13, 13, 13, 9, 8, 8}, // row 2
    {11, 11, 8, 10, 4, 6}, // row 3
    {9, 9, 3, 3, 2, 8},    // row 4
    {6, 1, 0, 0, 0, 7},    // row 5
    {4, 2, 0, 0, 0, 16},   // row 6
    {6, 7, 5, 5, 4, 6},    // row 7
    {6, 7, 8, 7, 7, 10},   // row 8
    {5, 8, 9, 9, 8, 7},    // row 9
    {8, 9, 10, 10, 9, 10}, // row 10
};
const int prefinale[11][6] = {
    {7, 5, 10, 0, 6, 1},      // row 0
    {14, 5, 9, 4, 4, 5},      // row 1
    {6, 12, 15, 6, 6, 6},     // row 2
    {9, 8, 11, 8, 9, 2},      // row 3
    {8, 5, 6, 4, 8, 6},       // row 4
    {10, 12, 9, 9, 2, 8},     // row 5
    {14, 12, 10, 9, 9, 11},   // row 6
    {15, 13, 15, 15, 15, 15}, // row 7
    {17, 18, 19, 19, 20, 21}, // row 8
    {18, 21, 21, 21, 20, 21}, // row 9
    {23, 22, 23, 23, 23, 21}, // row 10
};
const int finale[11][6] = {
    {2, 1, 4, 1, 3, 0},       // row 0
    {5, 6, 5, 7, 4, 5},       // row 1
    {7, 7, 8, 8, 6, 6},       // row 2
    {8, 9, 9, 9, 9, 7},       // row 3
    {10, 10, 10, 10, 10, 8},  // row 4
    {11, 11, 11, 11, 11, 11}, // row 5
    {14, 16, 14, 15, 16, 12}, // row 6
    {18, 21, 20, 21, 21, 21}, // row 7
    {22, 25, 26, 25, 23, 22}, // row 8
    {29, 33, 33, 33, 32, 32}, // row 9
    {36, 36, 36, 38, 37, 36}, // row 10
};

void remplir(uint8_t (&table)[73], const int (&valeurs)[11][6]) {
    table[0] = 0;
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 6; ++c) table[6 * r + c + 1] = static_cast<uint8_t>(valeurs[r][c]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: parametres_defaut FICHIER.par\n");
        return 2;
    }
    TParametresEvaluation& p = parametres_evaluation;
    std::memset(&p, 0, sizeof p);

    remplir(p.tables_cases[0], debut);
    remplir(p.tables_cases[1], milieu);
    remplir(p.tables_cases[2], prefinale);
    remplir(p.tables_cases[3], finale);

    // Men on the board, 60 at the start. The opening lasts the first five exchanges; the middle
    // game down to half the men; the endgame begins at 14 men, where the moves of men decide and
    // the root's bonus for moving a man keeps kings from wandering while men could advance. The
    // king's value follows the same counts (2.6 men in the opening up to 3.3 in the endgame).
    p.seuils_phase[0] = 50;
    p.seuils_phase[1] = 30;
    p.seuils_phase[2] = 14;

    // Tempo: the weight of the advance over the opponent, row by row, in each phase.
    const int8_t tempo[4] = {0, 0, 0, 0};
    std::memcpy(p.temps_avance, tempo, sizeof tempo);

    // The variant tables (closed and interlocked centre) derived from the opening and middle-game
    // tables, their squares and tempo; an opening back man loses by stepping forward and an
    // endgame man gains by every step, as the fit already has them.
    completer_parametres(p);

    return ecrire_parametres(argv[1]) ? 0 : 1;
}
