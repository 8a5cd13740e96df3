#pragma once
// The perspective of the 3D board: a map from board units (a cell is 1 x 1, column u from the
// left, row v from the top) to pixels of the 3D image, laid over the fixed picture positions so
// that every playable square falls inside its click box, and the outlines of the pieces.

#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <array>

namespace images {

constexpr int LARGEUR_IMAGE_3D = 785;
constexpr int HAUTEUR_IMAGE_3D = 521;

// Column of position p (1..72) on the unturned board; its row is (p - 1) / 6.
int colonne(int p);
int rangee(int p);

// Board units to image pixels, and back (false outside the image's reach).
QPointF projeter(double u, double v);
bool retroprojeter(QPointF pixel, double& u, double& v);
// The projective map that agrees with projeter at the corners of the unit square centred on
// (u, v): for shapes drawn flat on the board or on a piece's top.
QTransform plan_local(double u, double v);
// Pixels per board unit of height at a board point (a vertical seen from the camera).
double echelle_hauteur(double u, double v);

// The outline of playable square p, in pixels.
QPolygonF contour_case(int p);

// Piece proportions in board units, and where a piece stands: a little toward the viewer from
// its square's centre, so that its side and top stay inside its square's picture.
constexpr double RAYON_PIECE = 0.33;
constexpr double AVANCE_PIECE = 0.1;
QPointF centre_piece(int p);
// Height in pixels of a man at position p; a king is two men.
double hauteur_pion(int p);

// Outline of a disc of radius r centred on (u, v), raised by h pixels.
QPolygonF disque(double u, double v, double r, double h, int points = 72);

// Outline of the tallest piece (a king) with its shadow at position p, moved by a few pixels.
QPolygonF silhouette(int p, QPointF decalage);

// Where the pieces of each position are drawn and which pixels each picture covers. A piece may
// stand up to three pixels off its place: the offset that keeps it whole inside the part of its
// picture that no other picture covers.
struct Disposition {
    std::array<QRect, 73> rectangles;  // picture of each position
    std::array<QPointF, 73> decalages; // piece offset in pixels
    std::array<QRegion, 73> propres;   // pixels that only this position's picture covers
};
const Disposition& disposition();
inline QRect rectangle_image(int p) {
    return disposition().rectangles[p];
}

} // namespace images
