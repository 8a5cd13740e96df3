// The legal moves and the pieces of a given position, for handlers that may run while the
// computer searches (its message pumps run window handlers): they must not touch the move lists,
// counts and board the search is working on.
#pragma once
#include <cstdint>

#include "engine/damier.h"

// The legal moves of camp in position, in generation order (no ordering by the search's tables).
// coups points into this module's own list and stays valid until the next call. The engine's
// state (engine/etat_moteur.h) is put back as it was.
struct TCoupsPosition {
    uint16_t nb;
    uint8_t nb_prises_max; // pieces each move takes (0: simple moves)
    const TCoup* coups;
};
TCoupsPosition coups_position(const TDamier& position, int camp);

// Men and kings of both sides on squares 1..72 of position.
int nombre_pieces_position(const TDamier& position);
