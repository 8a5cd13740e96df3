// Positions written as the board shows them: each piece by the cell it stands in.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/damier.h"

// The square at column u (counted from the right) and row v (from the top) of the board as
// White sees it when it is not turned round.
inline uint8_t sq(int u, int v) {
    return static_cast<uint8_t>(u / 2 + 6 * v + 1);
}

struct Piece {
    int u, v;
    uint8_t code;
};

// A board holding only these pieces, square 0 holding the border code as the generator needs.
inline TDamier position(std::initializer_list<Piece> pieces) {
    TDamier d{};
    d[0] = CASE_BORD;
    for (const Piece& p : pieces) d[sq(p.u, p.v)] = p.code;
    return d;
}
