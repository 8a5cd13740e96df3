// The computer's search: iterative deepening at the root with an aspiration window and a time
// allotment, and a fail-soft alpha-beta below it (chercher_max where camp_racine moves, at odd
// plies; chercher_min where its opponent does). Scores are on the scale of engine/scores.h.
#pragma once
#include "engine/damier.h"
#include "engine/etat_recherche.h"
#include "engine/partie.h"
#include "engine/scores.h"

#include <cstdint>

// Results of chercher_coup besides a move's index in listes_coups[1]. They lie above every index a
// root list can hold.
constexpr int32_t RESULTAT_ANNULE = COUPS_MAX + 1;        // cancelled: there is no move to play
constexpr int32_t RESULTAT_SANS_COUP = COUPS_MAX + 100;   // no legal move, or a side without pieces
constexpr int32_t RESULTAT_COUP_UNIQUE = COUPS_MAX + 254; // one legal move, entry 0; not searched
// Whether a result is a searched move's index.
inline bool est_indice_coup(int32_t resultat) {
    return resultat >= 0 && resultat < COUPS_MAX;
}
// The entry of listes_coups[1] that a result gives to play (0 for RESULTAT_COUP_UNIQUE), or -1.
inline int32_t coup_a_jouer(int32_t resultat) {
    return resultat == RESULTAT_COUP_UNIQUE ? 0 : est_indice_coup(resultat) ? resultat : -1;
}

// The state the modules below the search read is in engine/etat_recherche.h.

// The only search state that handlers may change while a search runs: stop, and stop and
// discard. chercher_coup clears arret_recherche before it iterates; recherche_annulee belongs to
// its writers.
extern uint8_t arret_recherche;
extern uint8_t recherche_annulee;

extern int16_t score_racine;      // last completed iteration's score
extern int32_t evaluation_racine; // static score of the root
extern int16_t score_coup_joue;   // score given in game analysis to the move the game played
extern int32_t meilleur_coup;     // index of the move the search will return
extern int32_t meilleur_coup_iteration;

// Deepest iteration of a search: 30, lowered by benchmarks and tests for a fixed depth.
extern int32_t profondeur_limite;

extern int64_t noeuds;          // nodes since the start of the search
extern int32_t noeuds_controle; // maximising nodes since the last time check

// The move being made takes the mover's man into its last three rows before crowning.
extern int32_t pion_avance_camp, pion_avance_adverse;

// Time budget of the move, in seconds of lire_heure.
extern int32_t temps_depart;  // lire_heure() at the start minus the side's used time
extern int32_t temps_utilise; // the side's clock total at the start
extern int32_t temps_ecoule;  // the side's total as last measured
// The move's allotment (engine/temps.h), made at the root.
extern int32_t temps_alloue;
extern int32_t temps_maximum;
extern int32_t limite_totale;

// The move of one side on damier: an index of listes_coups[1], or one of the results above. The
// score is left in score_racine; damier and nombre_pieces hold the root position again.
int32_t chercher_coup(uint8_t camp);
// The search report of the calculation page.
void afficher_progression(int32_t score);
// The last report written again, its values kept, in the language the host's texts now speak.
void reecrire_progression();

int16_t chercher_max(int16_t alpha, int16_t beta, int8_t ply);
int16_t chercher_min(int16_t alpha, int16_t beta, int8_t ply);
// After a new best move at ply: that move heads row ply, followed by the child's line.
void copier_variation(const TCoup& coup, int8_t ply);
