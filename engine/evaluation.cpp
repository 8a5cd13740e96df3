#include "engine/evaluation.h"

TParametresEvaluation parametres_evaluation{};

uint8_t phase_partie = PHASE_DEBUT;
uint8_t variante_1 = 0;
uint8_t variante_2 = 0;
uint8_t table_pions[73]{};
uint8_t table_dames[73]{};

int32_t somme_cases = 0;
int32_t somme_avance = 0;
TEtatEvaluation etat_evaluation{};

int32_t valeur_dame = 0;
uint8_t derniere_arrivee = 0;
uint8_t piece_coup_racine = 0;

const uint8_t rangee_case[73] = {
    0, // wall slot
    0, 0, 0, 0, 0, 0, // row 0
    1, 1, 1, 1, 1, 1, // row 1
    2, 2, 2, 2, 2, 2, // row 2
    3, 3, 3, 3, 3, 3, // row 3
    4, 4, 4, 4, 4, 4, // row 4
    5, 5, 5, 5, 5, 5, // row 5
    6, 6, 6, 6, 6, 6, // row 6
    7, 7, 7, 7, 7, 7, // row 7
    8, 8, 8, 8, 8, 8, // row 8
    9, 9, 9, 9, 9, 9, // row 9
    10, 10, 10, 10, 10, 10, // row 10
    11, 11, 11, 11, 11, 11, // row 11
};
const uint8_t zone_case[73] = {
    0, // wall slot
    1, 1, 0, 0, 2, 2, // row 0
    1, 1, 0, 0, 2, 2, // row 1
    1, 1, 0, 0, 2, 2, // row 2
    1, 1, 0, 0, 2, 2, // row 3
    1, 1, 0, 0, 2, 2, // row 4
    1, 1, 0, 0, 2, 2, // row 5
    3, 3, 0, 0, 4, 4, // row 6
    3, 3, 0, 0, 4, 4, // row 7
    3, 3, 0, 0, 4, 4, // row 8
    3, 3, 0, 0, 4, 4, // row 9
    3, 3, 0, 0, 4, 4, // row 10
    0, 0, 0, 0, 0, 0, // row 11
};
const uint8_t poids_case[73] = {
    0, // wall slot
    0, 1, 3, 2, 0, 0, // row 0
    0, 0, 2, 3, 1, 0, // row 1
    0, 1, 3, 2, 0, 0, // row 2
    0, 0, 2, 3, 1, 0, // row 3
    0, 1, 3, 2, 0, 0, // row 4
    0, 0, 2, 3, 1, 0, // row 5
    0, 1, 3, 2, 0, 0, // row 6
    0, 0, 2, 3, 1, 0, // row 7
    0, 1, 3, 2, 0, 0, // row 8
    0, 0, 2, 3, 1, 0, // row 9
    0, 1, 3, 2, 0, 0, // row 10
    0, 0, 0, 0, 0, 0, // row 11
};
const uint8_t table_dames_finale[73] = {
    0, // wall slot
    0, 0, 0, 0, 0, 25, // row 0
    0, 0, 0, 0, 0, 25, // row 1
    0, 10, 10, 10, 25, 0, // row 2
    0, 10, 10, 15, 25, 0, // row 3
    0, 10, 15, 25, 10, 0, // row 4
    0, 10, 15, 25, 10, 0, // row 5
    0, 10, 25, 15, 10, 0, // row 6
    0, 10, 25, 15, 10, 0, // row 7
    0, 25, 15, 10, 10, 0, // row 8
    0, 25, 15, 10, 10, 0, // row 9
    25, 0, 0, 0, 0, 0, // row 10
    99, 0, 0, 0, 0, 0, // row 11
};

// Placeholders until the board layer lands; the search can link against them.
void choisir_table_phase() {}
int32_t calculer_somme_cases(uint8_t) { return 0; }
int32_t calculer_avance(uint8_t) { return 0; }
void compter_zones(uint8_t) {}
int16_t evaluer_position(uint8_t, int16_t, int16_t) { return 0; }
int16_t evaluer_statique(uint8_t) { return 0; }
