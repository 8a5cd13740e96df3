#pragma once
// The perspective of the 3D board: one projective map from board units (a cell is 1 x 1, column u
// from the left, row v from the top) to pixels of the 3D image, fitted to the fixed picture
// positions, and the outlines of the pieces standing on the cells.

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

// Board units to image pixels.
const QTransform& plan_3d();
QPointF projeter(double u, double v);
// Pixels per board unit of height at a board point (a vertical seen from the camera).
double echelle_hauteur(double u, double v);

// Piece proportions in board units.
constexpr double RAYON_PIECE = 0.355;
constexpr double HAUTEUR_PION = 0.27;

// Outline of a disc of radius r centred on (u, v), raised by h pixels.
QPolygonF disque(double u, double v, double r, double h, int points = 72);

// Outline of the tallest piece (a king) with its shadow at position p, moved by a few pixels.
QPolygonF silhouette(int p, QPointF decalage);

// Where the pieces of each position are drawn and which pixels each picture covers. The
// pictures' top-left corners are fixed and the hand-placed corners follow the perspective only
// to a pixel or two, so each piece may stand up to three pixels off its cell's centre: the offset
// that keeps it whole inside the part of its picture that no other picture covers.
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
