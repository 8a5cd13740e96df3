// The clocks' turn: when each side's current turn began and the running totals. Both are whole
// seconds from lire_heure (engine/host.h); the clocks' totals (horloge_blancs, horloge_noirs) are
// the engine's game state, in engine/partie.h.
#pragma once
#include <cstdint>

// lire_heure stamp at which each side's current turn began counting.
extern int32_t debut_tour_blancs;
extern int32_t debut_tour_noirs;
// Running total of the side to move at the last tick, and the same per side: a human's becomes
// its total when the move is completed.
extern int32_t temps_en_cours;
extern int32_t temps_en_cours_blancs;
extern int32_t temps_en_cours_noirs;
