// The capture search's working values: set by the generator and the move input's paths
// (engine/chemins.h), read by the walker of engine/prises.h. Defined in engine/generation.cpp.
#pragma once
#include "engine/damier.h"

#include <cstdint>

// Square of the piece whose captures are being explored.
extern uint8_t case_depart_prise;
// The opponent's man and king codes for the capture searches (3/4 when White moves, 1/2 when Black).
extern uint8_t pion_adverse;
extern uint8_t dame_adverse;
// Sets them for the pieces of camp.
inline void viser_adversaire(int camp) {
    pion_adverse = pion_du_camp(autre_camp(camp));
    dame_adverse = dame_du_camp(autre_camp(camp));
}
