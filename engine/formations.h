// Formations of men and back-row weaknesses; used before the endgame only.
#pragma once
#include "engine/vue_blancs.h"

#include <cstdint>

// -45..45 in camp's view.
int16_t evaluer_formations(uint8_t camp);
// The same from views already taken of damier for camp.
int16_t evaluer_formations(uint8_t camp, const TVuesBlancs& vues);
