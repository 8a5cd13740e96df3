// Move generation under the maximum-capture rule: capturing is compulsory, the sequence that takes
// the most pieces must be played, men capture both ways, kings fly, a jumped piece stays on the
// board until the sequence ends. The order of the list is behaviour: the search tries moves in
// that order and the root chooses among equal scores by it.
#pragma once
#include "engine/damier.h"
#include "engine/ensembles.h"
#include "engine/etat_prises.h"

#include <cstdint>

// Fills listes_coups[profondeur] with every legal move of camp (NOIRS for 1, BLANCS otherwise),
// sets nb_coups[profondeur] and nb_prises_max, orders the list as the search wants it
// (engine/ordre.h) and returns the number of moves (0: camp cannot move). damier is the same
// afterwards.
uint16_t generer_coups(int8_t camp);
// The same, from the sets of damier's codes as the caller keeps them (equal to the board's).
uint16_t generer_coups(int8_t camp, const TEnsemblesCodes& codes);
// Whether camp has a piece to take on damier (the capture search's first step only); sets the
// opponent's codes as generer_coups does.
bool prise_obligatoire(int8_t camp);
bool prise_obligatoire(int8_t camp, const TEnsemblesCodes& codes);
// Room one piece's simple moves take in a list: its two diagonals hold at most 22 squares, and a
// king's line is written in fours.
constexpr int COUPS_PIECE_MAX = 22 + 3;
// The simple moves of the piece on s of damier, camp's man (moving ahead) or a king, written from
// liste[n] on in the generator's order; returns the new count. Every candidate is written, so
// entries up to liste[n + COUPS_PIECE_MAX - 1] may change.
unsigned ajouter_coups_simples_piece(TCoup* liste, unsigned n, uint8_t s, int8_t camp, bool dame);
// The window's entry: ply 1, lists reset, killer and secondary tables cleared, then generer_coups.
uint16_t lister_coups_legaux(int camp);
