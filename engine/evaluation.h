// Static evaluation: the score of a position for one side, from the parameter set, the phase and
// the incremental sums of engine/donnees_evaluation.h. Scores are in 1/200 of a man, positive when
// good for the evaluating side.
#pragma once
#include "engine/donnees_evaluation.h"
#include "engine/scores.h"

#include <cstdint>

constexpr int16_t valeur_pion = 200;
constexpr int16_t MARGE_PARESSEUSE = 185;
// Static scores stay strictly below the decided scores.
constexpr int32_t SCORE_STATIQUE_MAX = SCORE_DECIDE - 1;

// Recounts nombre_pieces, fixes the phase and the variant flags, copies the men's table.
void choisir_table_phase();
// Builds table_dames for the position and returns the piece-square sum for camp.
int32_t calculer_somme_cases(uint8_t camp);
int32_t calculer_avance(uint8_t camp);
void compter_zones(uint8_t camp);
// Needs nombre_pieces, the sums for this camp and the current ply (profondeur).
int16_t evaluer_position(uint8_t camp, int16_t alpha, int16_t beta);
// Full-window score of damier for camp at ply 2, with the phase and tables of the last search.
// The incremental sums, the king table and the ply are left as they were.
int16_t evaluer_statique(uint8_t camp);
