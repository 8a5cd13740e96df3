/*
 * Builds the 3D board's per-position pixel table at compile time, from one y and six x values per
 * row. The working copy stays zero until remplir_coord_cases_3d fills it. The hit test reads
 * either table.
 */
#include "display/coordonnees_3d.h"

namespace {

constexpr int32_t LIGNES_Y[12] = {61, 85, 112, 137, 163, 190, 222, 251, 283, 320, 355, 391};
constexpr int32_t LIGNES_X[12][6] = {
    {572, 502, 438, 369, 302, 236}, {608, 540, 471, 405, 335, 268}, {576, 505, 437, 366, 297, 228},
    {614, 543, 472, 403, 329, 258}, {582, 508, 437, 362, 291, 218}, {622, 550, 474, 401, 324, 251},
    {590, 512, 437, 359, 283, 209}, {632, 556, 476, 399, 319, 242}, {596, 513, 436, 354, 276, 199},
    {641, 562, 478, 397, 312, 232}, {605, 517, 436, 349, 267, 185}, {652, 567, 478, 394, 306, 221},
};

constexpr TCoordCases3D construire() {
    TCoordCases3D c{};
    for (int p = 1; p <= 72; ++p) {
        // Position p sits in row (p-1)/6 and column (p-1)%6, so p = 8 gives x 540 and y 85.
        c.x[p] = LIGNES_X[(p - 1) / 6][(p - 1) % 6];
        c.y[p] = LIGNES_Y[(p - 1) / 6];
    }
    return c;
}

} // namespace

const TCoordCases3D COORD_CASES_3D = construire();
TCoordCases3D coord_cases_3d{};

void remplir_coord_cases_3d() {
    coord_cases_3d = COORD_CASES_3D;
}

int position_3d_touchee(const TCoordCases3D& coord, int X, int Y) {
    int touchee = 0;
    for (int ligne = 0; ligne < 12; ++ligne) {
        const int y = coord.y[6 * ligne + 1];
        // Rows overlap: Y = 90 lies in rows 0 and 1, so with X = 550, position 2 is replaced by 8.
        if (!(y < Y && Y < y + HAUTEUR_BOITE_3D)) continue;
        for (int p = 6 * ligne + 1; p <= 6 * ligne + 6; ++p)
            if (coord.x[p] < X && X < coord.x[p] + LARGEUR_BOITE_3D) touchee = p;
    }
    return touchee;
}
