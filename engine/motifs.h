// Pattern and structure knowledge of the evaluation, written for White and applied reflected for
// Black; both read the board, the counts, the ply and the phase, and return camp's view.
#pragma once
#include "engine/vue_blancs.h"

#include <cstdint>

// Men near promotion, their guards and runaway patterns: -172..172.
int16_t evaluer_motifs(uint8_t camp);
// Backing, free front squares and men that can be taken at once: -70..70.
int16_t evaluer_structure(uint8_t camp);
// The same from views already taken of damier for camp.
int16_t evaluer_motifs(uint8_t camp, const TVuesBlancs& vues);
int16_t evaluer_structure(uint8_t camp, const TVuesBlancs& vues);
