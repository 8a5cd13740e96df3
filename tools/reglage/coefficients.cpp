// How the engine uses the set shapes every value here:
// - The men's tables count twice, own men minus the opponent's, and before the endgame the sum of
//   tables, tempo and centre is clamped to +-45 (a quarter of a man); in the endgame the clamp is
//   +-170. So the tables are gentle slopes of a few units: large values would only saturate the
//   clamp and hide the differences that choose between moves.
// - Tables are in Black's orientation: row 0 is the owner's back rank, row 11 its crowning row
//   (never occupied by a man, so 0). White reads them mirrored, so one design serves both sides.
// - Material and tactics (men that can be taken, runaways, formations) are the fixed terms of the
//   evaluation; the set only adds the positional slope of each phase.
#include "tools/reglage/coefficients.h"

#include <algorithm>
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

int valeur(const TCoefficientsPhase& k, int r, int c) {
    if (r == 11) return 0;
    if (r == 0) return k.arriere + k.centre_maison * c / 2;
    if (r <= 5) return k.maison + (k.centre_maison * c + k.rangee_maison * (r - 1)) / 2;
    if (r <= 8) return k.avant + (k.centre_avant * c + k.rangee_avant * (r - 6)) / 2;
    return k.dernieres + (k.centre_avant * c + k.rangee_avant * (r - 9)) / 2;
}

// Closed centre (variant type 1): the centre is locked, so play shifts to the wings; edge and
// next-to-edge men gain, central men of the front lose a little.
int ferme(int base, int r, int c) {
    if (c <= 1 && r >= 1 && r <= 7) return base + 2;
    if (c >= 4 && r >= 3 && r <= 6) return std::max(0, base - 1);
    return base;
}
// Interlocked centre (variant type 2): men of both sides stand deep in the other half; those
// outposts are the strength of the position, and a back man kept home is a spare tempo.
int imbrique(int base, int r, int c) {
    if (r == 0) return base + 1;
    if (r >= 5 && r <= 8 && c >= 3) return base + 3;
    return base;
}

void copier(int8_t (&dest)[7], const int (&cases)[7]) {
    for (int k = 0; k < 7; ++k) dest[k] = static_cast<int8_t>(cases[k]);
}

// Bounds of each phase's coefficients: bases, centre weights, row weights. Values stay far below
// what a byte holds, and the sums of thirty men far below the clamps' arithmetic.
constexpr int BORNES_PHASE[8][2] = {{0, 40}, {0, 40}, {0, 50}, {0, 60}, {0, 6}, {0, 6}, {0, 12}, {0, 12}};
constexpr const char* NOMS_PHASE[8] = {"arriere",       "maison",       "avant",         "dernieres",
                                       "centre_maison", "centre_avant", "rangee_maison", "rangee_avant"};
constexpr const char* NOMS_AUTRES[7] = {"tempo0", "tempo1", "tempo2", "tempo3", "seuil0", "seuil1", "seuil2"};
constexpr int BORNES_AUTRES[7][2] = {{0, 8}, {0, 10}, {0, 12}, {0, 14}, {40, 58}, {20, 44}, {8, 24}};

} // namespace

std::array<int, NB_COEFFICIENTS> aplatir(const TCoefficients& c) {
    std::array<int, NB_COEFFICIENTS> v{};
    for (int f = 0; f < 4; ++f) {
        const TCoefficientsPhase& k = c.phases[f];
        const int x[8] = {k.arriere,       k.maison,       k.avant,         k.dernieres,
                          k.centre_maison, k.centre_avant, k.rangee_maison, k.rangee_avant};
        for (int j = 0; j < 8; ++j) v[8 * f + j] = x[j];
    }
    for (int j = 0; j < 4; ++j) v[32 + j] = c.tempo[j];
    for (int j = 0; j < 3; ++j) v[36 + j] = c.seuils[j];
    return v;
}

TCoefficients deplier(const std::array<int, NB_COEFFICIENTS>& v) {
    TCoefficients c{};
    for (int f = 0; f < 4; ++f) {
        const int* x = &v[8 * f];
        c.phases[f] = {x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]};
    }
    for (int j = 0; j < 4; ++j) c.tempo[j] = v[32 + j];
    for (int j = 0; j < 3; ++j) c.seuils[j] = v[36 + j];
    return c;
}

int borne_basse(int i) {
    return i < 32 ? BORNES_PHASE[i % 8][0] : BORNES_AUTRES[i - 32][0];
}
int borne_haute(int i) {
    return i < 32 ? BORNES_PHASE[i % 8][1] : BORNES_AUTRES[i - 32][1];
}
const char* nom_coefficient(int i) {
    return i < 32 ? NOMS_PHASE[i % 8] : NOMS_AUTRES[i - 32];
}

// The hand-set start-up set that the fitted tables of tools/parametres_defaut replaced, written
// as coefficients (its tables differed from it by a unit here and there, where a slope of the
// source was not a straight line). Set by hand and checked with a few dozen games a pairing. Opening: the
// back rank guards against breakthroughs, the home half rewards central men, men pushed into the enemy half
// this early are targets. Middle game: the back rank matters less, advanced men start to count. Pre-endgame
// and endgame: advancement takes over, two then three units a row, with a bonus on the last two rows. The
// opening lasts the first five exchanges, the middle game down to half the men, the endgame begins at 14 men.
// Tempo grows toward the endgame where advancing men is the plan.
TCoefficients coefficients_main() {
    TCoefficients c{};
    c.phases[0] = {5, 1, 2, 2, 2, 1, 1, 0};
    c.phases[1] = {2, 1, 4, 7, 2, 1, 1, 2};
    c.phases[2] = {2, 3, 13, 19, 1, 1, 4, 4};
    c.phases[3] = {0, 3, 18, 31, 1, 1, 6, 6};
    c.tempo = {1, 2, 5, 8};
    c.seuils = {50, 30, 14};
    return c;
}

void construire_parametres(const TCoefficients& brut, TParametresEvaluation& p) {
    std::array<int, NB_COEFFICIENTS> v = aplatir(brut);
    for (int i = 0; i < NB_COEFFICIENTS; ++i) v[i] = std::clamp(v[i], borne_basse(i), borne_haute(i));
    // The phases follow each other as men come off.
    v[37] = std::min(v[37], v[36] - 2);
    v[38] = std::min(v[38], v[37] - 2);
    const TCoefficients c = deplier(v);

    std::memset(&p, 0, sizeof p);
    for (int f = 0; f < 4; ++f)
        for (int s = 1; s <= 72; ++s)
            p.tables_cases[f][s] = static_cast<uint8_t>(valeur(c.phases[f], rangee(s), centre(s)));
    for (int j = 0; j < 3; ++j) p.seuils_phase[j] = static_cast<int8_t>(c.seuils[j]);
    for (int j = 0; j < 4; ++j) p.temps_avance[j] = static_cast<int8_t>(c.tempo[j]);
    completer_parametres(p);
}

void completer_parametres(TParametresEvaluation& p) {
    // An endgame man gains by every step forward, so that a king never looks better shuffling
    // than a man advancing: each square is worth more than the squares it is reached from.
    for (int s = 1; s <= 66; ++s)
        for (int d : {2, 3})
            if (const int t = voisins[d][s]; t && rangee(t) < 11)
                p.tables_cases[3][t] = std::max<uint8_t>(p.tables_cases[3][t], p.tables_cases[3][s] + 1);
    // An opening back man loses by stepping forward, tempo included (the tables count twice).
    for (int s = 1; s <= 6; ++s)
        for (int d : {2, 3})
            if (const int t = voisins[d][s]; t) {
                const int besoin = p.tables_cases[0][t] + p.temps_avance[0] / 2 + 1;
                p.tables_cases[0][s] = static_cast<uint8_t>(std::max<int>(p.tables_cases[0][s], besoin));
            }
    for (int s = 1; s <= 72; ++s) {
        const int r = rangee(s), k = centre(s);
        if (r == 11) continue;
        p.tables_cases[4][s] = static_cast<uint8_t>(ferme(p.tables_cases[0][s], r, k));
        p.tables_cases[5][s] = static_cast<uint8_t>(ferme(p.tables_cases[1][s], r, k));
        p.tables_cases[6][s] = static_cast<uint8_t>(imbrique(p.tables_cases[0][s], r, k));
        p.tables_cases[7][s] = static_cast<uint8_t>(imbrique(p.tables_cases[1][s], r, k));
    }

    // Variant type 1, closed centre: the middle of each side's two front rows of the start
    // (Black's rows 4 and 5, White's rows 7 and 6). Six of these fourteen squares are occupied at
    // the start; nine or more means both sides have massed in the centre against each other.
    copier(p.cases_noires_variante[0], {26, 27, 28, 32, 33, 34, 35});
    copier(p.cases_blanches_variante[0], {47, 46, 45, 41, 40, 39, 38});
    // Variant type 2, interlocked centre: the same middle squares of the other side's half; nine
    // or more men there means the two armies have driven into each other.
    copier(p.cases_noires_variante[1], {38, 39, 40, 44, 45, 46, 47});
    copier(p.cases_blanches_variante[1], {35, 34, 33, 29, 28, 27, 26});
    // A locked or interlocked centre is a fight for spare moves: advancing there spends them, so
    // the tempo weight drops.
    const int8_t variantes[4] = {0, 1, 0, 1};
    std::memcpy(p.temps_avance + 4, variantes, sizeof variantes);
}
