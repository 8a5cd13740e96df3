// Move ordering by killer moves (quiet moves that caused cut-offs, two per ply) and secondary
// moves (the last move that raised a node's window), on top of the table move and the last
// principal variation that the generator handles.
#pragma once
#include "engine/generation.h"

#include <cstdint>

// Per ply: killer 1 and killer 2; only depart, arrivee and note (the score the move obtained when
// recorded) count. A killer whose depart is 0 is empty.
extern TCoup coups_tueurs[NB_LISTES][2];
// Per ply: the secondary move (depart and arrivee).
extern TCoup coups_secondaires[NB_LISTES];

// Same from and to squares; captured squares are not compared.
inline bool comparer_coups(const TCoup& a, const TCoup& b) {
    return a.depart == b.depart && a.arrivee == b.arrivee;
}

// A quiet move that cut off at ply, with its score (better is higher at odd plies, lower at even).
void noter_coup_tueur(const TCoup& coup, int16_t score, uint8_t ply);
// A move that raised the node's window without a cut-off; score is not used.
void noter_coup_secondaire(const TCoup& coup, int16_t score, uint8_t ply);
// Seeds killer 1 of plies 1..limite from the root's principal variation, 290 short of score for the
// mover; every other killer is emptied.
void semer_coups_tueurs(int16_t score, uint8_t limite);
