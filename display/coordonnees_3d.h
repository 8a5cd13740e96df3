#pragma once
// Where each board position's picture stands on the 3D board image, and the hit test that reads it.
// Pure data: no Qt, no other layer, so the picture generators and the interface share one table.

#include <cstdint>

// x and y of the top-left pixel of each position's picture, positions 1 to 72 (index 0 unused).
// The six positions of a row share one y; within a row x falls from the first position to the sixth.
struct TCoordCases3D {
    int32_t x[73];
    int32_t y[73];
};

extern const TCoordCases3D COORD_CASES_3D; // the constant values
extern TCoordCases3D coord_cases_3d;       // all zero until the start-up fills it

void remplir_coord_cases_3d();

// A position's click box: the open rectangle x < X < x + 60, y < Y < y + 40.
constexpr int LARGEUR_BOITE_3D = 60;
constexpr int HAUTEUR_BOITE_3D = 40;

// The position (1..72) whose box holds the point, rows scanned from the top and the last match
// winning, so that the lower row takes the band where two rows' boxes overlap; 0 for no box.
int position_3d_touchee(const TCoordCases3D& coord, int X, int Y);
