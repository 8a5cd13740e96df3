// Formations of men and back-row weaknesses; used before the endgame only.
#pragma once
#include <cstdint>

// -45..45 in camp's view.
int16_t evaluer_formations(uint8_t camp);
