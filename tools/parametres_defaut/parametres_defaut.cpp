// Writes the start-up evaluation parameter set.
//
// How the engine uses the set shapes every value here:
// - The men's tables count twice, own men minus the opponent's, and before the endgame the sum of
//   tables, tempo and centre is clamped to +-45 (a quarter of a man); in the endgame the clamp is
//   +-170. So the tables are gentle slopes of a few units: large values would only saturate the
//   clamp and hide the differences that choose between moves.
// - Tables are in Black's orientation: row 0 is the owner's back rank, row 11 its crowning row
//   (never occupied by a man, so 0). White reads them mirrored, so one design serves both sides.
// - Material and tactics (men that can be taken, runaways, formations) are the fixed terms of the
//   evaluation; the set only adds the positional slope of each phase.
#include "engine/evaluation.h"
#include "parameters/fichier_parametres.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

int rangee(int s) {
    return (s - 1) / 6;
}
// Distance to the nearer side edge, 0 on an edge column, 5 on the two middle columns.
int centre(int s) {
    const int r = rangee(s);
    const int colonne = 10 - 2 * ((s - 1) % 6) + (r % 2);
    return std::min(colonne, 11 - colonne);
}

using Regle = int (*)(int r, int c);

void remplir(uint8_t (&table)[73], Regle regle) {
    table[0] = 0;
    for (int s = 1; s <= 72; ++s)
        table[s] = static_cast<uint8_t>(rangee(s) == 11 ? 0 : regle(rangee(s), centre(s)));
}

// Opening: the back rank guards against breakthroughs, so a back man loses by stepping forward,
// tempo included (most in the middle of the rank, where an enemy
// man would crown behind the whole army); the first five rows reward central men; men pushed into
// the enemy half this early are targets, worth less than a central man at home.
int debut(int r, int c) {
    if (r == 0) return 5 + c / 2;
    if (r <= 5) return 1 + c + (r >= 3 ? 1 : 0);
    return 2 + c / 2;
}

// Middle game: the back rank matters less, space in the centre more, and advanced men start to
// count as they cramp the opponent.
int milieu(int r, int c) {
    if (r == 0) return 2 + c / 2;
    if (r <= 5) return 1 + c + r / 2;
    return 4 + c / 2 + (r - 6);
}

// Pre-endgame: advancement takes over, two units a row; a few back men still help.
int prefinale(int r, int c) {
    if (r == 0) return 2;
    return 1 + 2 * r + c / 2;
}

// Endgame: the race to crown, three units a row and a bonus on the last two rows before the
// crowning row, where an enemy king alone can still stop the man.
int finale(int r, int c) {
    if (r == 0) return 0;
    return 3 * r + c / 2 + (r >= 9 ? 4 : 0);
}

// Closed centre (variant type 1): the centre is locked, so play shifts to the wings; edge and
// next-to-edge men gain, central men of the front lose a little.
int ferme(int base, int r, int c) {
    if (c <= 1 && r >= 1 && r <= 7) return base + 2;
    if (c >= 4 && r >= 3 && r <= 6) return base - 1;
    return base;
}
int debut_ferme(int r, int c) {
    return ferme(debut(r, c), r, c);
}
int milieu_ferme(int r, int c) {
    return ferme(milieu(r, c), r, c);
}

// Interlocked centre (variant type 2): men of both sides stand deep in the other half; those
// outposts are the strength of the position, and a back man kept home is a spare tempo.
int imbrique(int base, int r, int c) {
    if (r == 0) return base + 1;
    if (r >= 5 && r <= 8 && c >= 3) return base + 3;
    return base;
}
int debut_imbrique(int r, int c) {
    return imbrique(debut(r, c), r, c);
}
int milieu_imbrique(int r, int c) {
    return imbrique(milieu(r, c), r, c);
}

void copier(int8_t (&dest)[7], const int (&cases)[7]) {
    for (int k = 0; k < 7; ++k) dest[k] = static_cast<int8_t>(cases[k]);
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
    remplir(p.tables_cases[4], debut_ferme);
    remplir(p.tables_cases[5], milieu_ferme);
    remplir(p.tables_cases[6], debut_imbrique);
    remplir(p.tables_cases[7], milieu_imbrique);

    // Men on the board, 60 at the start. The opening lasts the first five exchanges; the middle
    // game down to half the men; the endgame begins at 14 men, where the moves of men decide and
    // the root's bonus for moving a man keeps kings from wandering while men could advance. The
    // king's value follows the same counts (2.6 men in the opening up to 3.3 in the endgame).
    p.seuils_phase[0] = 50;
    p.seuils_phase[1] = 30;
    p.seuils_phase[2] = 14;

    // Variant type 1, closed centre: the middle of each side's two front rows of the start
    // (Black's rows 4 and 5, White's rows 7 and 6). Six of these fourteen squares are occupied at
    // the start; nine or more means both sides have massed in the centre against each other.
    copier(p.cases_noires_variante[0], {26, 27, 28, 32, 33, 34, 35});
    copier(p.cases_blanches_variante[0], {47, 46, 45, 41, 40, 39, 38});
    // Variant type 2, interlocked centre: the same middle squares of the other side's half; nine
    // or more men there means the two armies have driven into each other.
    copier(p.cases_noires_variante[1], {38, 39, 40, 44, 45, 46, 47});
    copier(p.cases_blanches_variante[1], {35, 34, 33, 29, 28, 27, 26});

    // Tempo: one unit per row of advance over the opponent. Small in the opening (develop, do not
    // rush), growing steeply toward the endgame where advancing men is the plan: in games of the
    // computer against itself, 5 and 8 for the last two phases beat 3 and 4. A locked or
    // interlocked centre is a fight for spare moves: advancing there spends them, so the weight
    // drops.
    const int8_t tempo[8] = {1, 2, 5, 8, 0, 1, 0, 1};
    std::memcpy(p.temps_avance, tempo, sizeof tempo);

    return ecrire_parametres(argv[1]) ? 0 : 1;
}
