// Capture paths of one piece for the move input: every move of the piece with the landing squares
// of its sequence, and the landing squares of a given capture.
#pragma once
#include "engine/damier.h"

#include <cstdint>

// Landing square reached by the k-th capture of the sequence being explored (k from 1).
extern uint8_t chemin_etapes[PRISES_MAX + 3];
// Row r, entries 1..n: the captured squares (chemins_prises) and landing squares (chemins_etapes) of
// path r; the last landing square is the move's final square, and a simple move has its
// destination in chemins_etapes[r][1]. Rows are numbered like the moves of listes_coups[1]; row 0
// also receives the path chosen by trouver_chemin_prise.
extern uint8_t chemins_prises[COUPS_MAX][PRISES_MAX + 1];
extern uint8_t chemins_etapes[COUPS_MAX][PRISES_MAX + 1];
extern uint16_t nb_coups_piece;
extern uint16_t nb_chemins;

// Moves of the piece on s into listes_coups[1][0..n-1] (nb_coups[1] unchanged), with their paths;
// nb_prises_max = the pieces each takes. Captures are the piece's own longest, whatever its colour;
// simple moves only for camp's own pieces. Returns n.
uint16_t lister_coups_piece(uint8_t s, int8_t camp);
// Landing squares of the capture from depart taking prises[1..] in order, into row 0 of
// chemins_etapes, entries 1..nb_prises_max. Leaves depart empty on damier. Returns 1.
uint8_t trouver_chemin_prise(uint8_t depart, uint8_t arrivee, const uint8_t* prises);
void ajouter_coup_piece(uint8_t depart, uint8_t arrivee);
