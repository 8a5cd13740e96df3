// Making a move inside the search: the board, the piece counts, the keys and the evaluation's
// incremental sums move together, so that no node rescans the board. There is no unmake: a node
// copies the state before its moves and copies it back after each one (engine/etat_moteur.h).
#pragma once
#include "engine/damier.h"
#include "engine/ensembles.h"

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
