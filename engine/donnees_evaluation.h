// The evaluation's data: the parameter set as the engine reads it, the game phase fixed at each
// root, the incremental sums that make-move keeps in step and the constant square tables.
// Declarations only (engine/evaluation.cpp defines them), so that the make-move, the knowledge
// terms and the engine's state read them without depending on the evaluation itself.
#pragma once
#include <cstdint>

// The evaluation parameter set: 615 values, all zero until a parameter file is read.
struct TParametresEvaluation {
    // Men's piece-square values, Black's orientation, read unsigned; entry 0 is no square.
    // 0..3 default opening, middle game, pre-endgame, endgame; 4/5 opening/middle of variant
    // type 1; 6/7 opening/middle of variant type 2.
    uint8_t tables_cases[8][73];
    // Men on the board above entry k: phase k (opening, middle game, pre-endgame); else endgame.
    int8_t seuils_phase[3];
    // Squares (1..72) on which a white, resp. black, man counts for variant type 1, then 2.
    int8_t cases_blanches_variante[2][7];
    int8_t cases_noires_variante[2][7];
    // Weight of the advancement sum; entry k goes with table k.
    int8_t temps_avance[8];
};
extern TParametresEvaluation parametres_evaluation;

constexpr uint8_t PHASE_DEBUT = 0;
constexpr uint8_t PHASE_MILIEU = 1;
constexpr uint8_t PHASE_PREFINALE = 2;
constexpr uint8_t PHASE_FINALE = 3;

// Fixed by choisir_table_phase at each root; the variant flags survive from one search to the next.
extern uint8_t phase_partie;
extern uint8_t variante_1;
extern uint8_t variante_2;
extern uint8_t table_pions[73];
// Kings' table of the search, looked up at the square itself for both colours.
extern uint8_t table_dames[73];

// Sums for the evaluating side, computed at the root and kept move by move by jouer_coup.
extern int32_t somme_cases;
extern int32_t somme_avance;
struct TEtatEvaluation {
    uint8_t zones_camp[5];    // the evaluating side's men per zone, own orientation
    uint8_t zones_adverse[5]; // the other side's men per zone, its own orientation
    uint8_t centre_camp;      // sum of poids_case over the evaluating side's men (byte arithmetic)
    uint8_t centre_adverse;
};
extern TEtatEvaluation etat_evaluation;

// King value of the evaluation in progress.
extern int32_t valeur_dame;
// Arrival square of the last move made; written by jouer_coup.
extern uint8_t derniere_arrivee;
// Piece code on the from-square of the root move being searched; written by the search at ply 1.
extern uint8_t piece_coup_racine;

// Constant square tables, Black's orientation (a white man on s is looked up at 73 - s).
extern const uint8_t rangee_case[73];
extern const uint8_t zone_case[73];
extern const uint8_t poids_case[73];
extern const uint8_t table_dames_finale[73];
