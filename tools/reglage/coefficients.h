// The default parameter set as a few coefficients: the tables of each phase are slopes over the
// rows and the distance to the edge, so that a tuner moves a handful of numbers, not 584 bytes,
// and every set it tries keeps the shape the engine's use of the tables needs.
#pragma once
#include "engine/damier.h"
#include "engine/evaluation.h"

#include <array>

// Rows are the owner's: 0 its back rank, 10 the row before crowning. Regions: the back rank, the
// rest of the home half (rows 1-5), the enemy half (rows 6-8), the last two rows (9-10).
struct TCoefficientsPhase {
    int arriere, maison, avant, dernieres; // value at the first row of each region
    int centre_maison, centre_avant;       // half units per column away from the edge
    int rangee_maison, rangee_avant;       // half units per row into the region
};

struct TCoefficients {
    std::array<TCoefficientsPhase, 4> phases; // opening, middle game, pre-endgame, endgame
    std::array<int, 4> tempo;                 // weight of the advancement sum per phase
    std::array<int, 3> seuils;                // men on the board above which each phase lasts
};

// The coefficients as a flat vector, for the tuner, with the bounds each one keeps.
constexpr int NB_COEFFICIENTS = 4 * 8 + 4 + 3;
std::array<int, NB_COEFFICIENTS> aplatir(const TCoefficients& c);
TCoefficients deplier(const std::array<int, NB_COEFFICIENTS>& v);
int borne_basse(int i);
int borne_haute(int i);
const char* nom_coefficient(int i);

// The start of the tuning: the former hand-set start-up set.
TCoefficients coefficients_main();

// The whole set: tables 0-3 and their tempo from c, the variant tables from the opening and
// middle-game tables, the variant squares and weights fixed. Out-of-bound values are clamped, and
// the tables are mended where the engine's use needs it (an opening back man loses by stepping
// forward; an endgame man gains by every step).
void construire_parametres(const TCoefficients& c, TParametresEvaluation& p);
// The rest of a set whose tables 0-3, thresholds and tempo 0-3 are filled: the mends of tables 0
// and 3, the variant tables, squares and tempo.
void completer_parametres(TParametresEvaluation& p);
