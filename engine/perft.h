// Counting the generator's lists to a depth (perft), and positions written as text for the
// counter, its tests and its benchmark.
#pragma once
#include "engine/damier.h"

#include <cstdint>
#include <string>

// A position as text: side to move (W or B), then each side's squares after ":W" and ":B",
// comma-separated, ranges "43-72" allowed, "K" before a square for a king; squares in the internal
// numbering. "W:W43-72:B1-30" is the start position. Fills damier (slot 0 = CASE_BORD) and camp;
// false, with damier left as it was, for text that is not such a position (a square named twice
// among them).
bool lire_position(const std::string& texte, int8_t& camp);
// The start position in damier.
void placer_position_initiale();
// Plays move i of listes_coups[profondeur] on damier: the captured pieces go, the piece moves and
// is crowned when it ends on the far row.
void jouer_coup_simple(uint16_t i);
// Number of move sequences of the given length from damier with camp to move, each entry of the
// generator's lists counting once; lists of plies profondeur.. are used.
uint64_t perft(int longueur, int8_t camp);
