#pragma once
// Rendering of the 3D board styles: the scene, the board in perspective, the pieces, and the
// cutting of a render into the per-position pictures.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

namespace images {

// One texel of the board's top surface, in board units (cells 1 x 1, frame of width CADRE).
struct Texel {
    double u, v;   // board units, 0..12 on the playing area
    int c, r;      // cell (column, row), valid when !cadre
    double fu, fv; // position inside the cell, 0..1
    bool fonce;    // a dark (playable) cell
    bool cadre;    // on the frame
    double bord;   // distance to the playing area's edge (frame only)
};

constexpr double CADRE = 0.5;

struct Teintes {
    QColor base, clair, sombre;
    int opacite = 255; // below 255 for glass
};

struct Style {
    int numero;
    const char* nom;
    std::function<QRgb(const Texel&)> surface; // board top, frame included
    std::function<void(QPainter&)> decor;      // the scene around the board
    QColor tranche;                            // the board's front face
    Teintes blanc, noir;
    QColor couronne;
    double reflet; // gloss of the board's top
};

// The empty board of a style: scene plus board. Style 2 is set 1's board in its own scene.
QImage rendre_fond(const Style& decor, const Style& plateau);

// Draws the piece of code (1..4) at position p, clipped to where no other picture reaches.
void dessiner_piece(QPainter& peintre, int p, int code, const Style& style, bool rogner = true);

// The region of the 3D image that only position p's picture covers.
const QRegion& region_propre(int p);

} // namespace images
