// Making a move inside the search: the board, the piece counts, the keys and the evaluation's
// incremental sums move together, so that no node rescans the board. There is no unmake: a node
// copies the state before its moves and copies it back after each one.
#pragma once
#include "engine/damier.h"
#include "engine/ensembles.h"
#include "engine/evaluation.h"

#include <cstdint>

// Material since the start of the iteration from camp_racine's view: a man 1, a king 3.
extern int32_t bilan_materiel;
// Extra plies granted at a crowning near the horizon: 2, then 1 in the child, then 0.
extern int16_t prolongation;
// Pieces taken by each move of the list of the node whose move is being made.
extern uint8_t nb_prises_coup;
// The sets of the five codes of damier as the search plays on it: read at the root, kept by the
// make-move, so that a node's generator reads no board.
extern TEnsemblesCodes ensembles_moteur;

// Plays move index of listes_coups[profondeur] on damier, with crowning.
void jouer_coup(int index);

struct TCoup;
// cle_index of damier after the move, the board left as it is.
uint32_t cle_index_apres(const TCoup& coup);

// What a move changes, and what the search's path counters hold: a search node copies it before
// its moves and puts it back after each one, the root keeps it for every iteration. One
// description, so that nothing is saved by one and forgotten by another.
struct TEtatMoteur {
    TDamier damier;
    uint8_t nombre_pieces[5];
    TEtatEvaluation evaluation;
    uint8_t coups_calmes, nb_prises_coup, nb_prises_max;
    int16_t prolongation;
    int32_t somme_cases, somme_avance, reduction_racine, bilan_materiel;
    uint32_t cle_index, cle_verrou;
    TEnsemblesCodes ensembles;
};
void sauver_etat_moteur(TEtatMoteur& e);
void restaurer_etat_moteur(const TEtatMoteur& e);
