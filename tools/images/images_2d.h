#pragma once
// The flat board's pictures: the five dark-square pictures, the light square, the set-up palette.

#include <QImage>

namespace images {

// Dark squares are drawn at 41 c + 9 and light ones at 41 c + 10 within each 41-pixel cell: a dark
// picture of 42 x 42 holds the two-pixel frame drawn round a square, a light one of 40 x 40 fills
// the rest, and together they tile the board whatever the order of drawing.
constexpr int COTE_CASE_FONCEE = 42;
constexpr int COTE_CASE_CLAIRE = 40;
constexpr int COTE_PALETTE = 48;

QImage case_2d(int code); // codes 0..4 on a dark square
QImage case_claire_2d();
QImage palette_2d(int code); // the set-up palette's picture of a code

// The 2D board of a position (73 codes, index 0 unused) as the window draws it.
QImage damier_2d(const unsigned char* codes);

} // namespace images
