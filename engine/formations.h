// Formations of men and back-row weaknesses; used before the endgame only.
#pragma once
#include "engine/vue_blancs.h"

#include <cstdint>
#include <vector>

// A table row as the sets it needs: White's men, Black's men, empty squares.
struct TMotif {
    TEnsemble w, b, v;
};

// -45..45 in camp's view.
int16_t evaluer_formations(uint8_t camp);
// The same from views already taken of damier for camp.
int16_t evaluer_formations(uint8_t camp, const TVuesBlancs& vues);
// The same with every table row tested in full, without the shared-square filter: the yardstick
// of the filtered version.
int16_t evaluer_formations_ligne_a_ligne(uint8_t camp);
// Every table row, for tests that lay them on boards.
std::vector<TMotif> lignes_formations();
