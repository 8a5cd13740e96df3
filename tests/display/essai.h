// A program folder of plain pictures whose colours tell where each pixel came from, the main
// window built once over it, and readers of both boards' pixels.
#pragma once
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "engine/damier.h"
#include "forms/unit1.h"

namespace essai {

// The fixture's pictures: 2D squares 42 x 42 and light cells 40 x 40 (they tile the board by the
// drawing offsets), 3D pictures 40 x 20 (rows lie at least 24 pixels apart: they never overlap), backgrounds
// 785 x 521 with a work picture of 200 x 100.
constexpr int COTE_FONCEE = 42;
constexpr int COTE_CLAIRE = 40;
constexpr int LARGEUR_3D = 40;
constexpr int HAUTEUR_3D = 20;
constexpr int LARGEUR_TRAVAIL = 200;
constexpr int HAUTEUR_TRAVAIL = 100;

TColor couleur_2d(int code);
TColor couleur_claire();
TColor couleur_3d(int jeu, int code, int position);
TColor couleur_fond(int n);    // damierNs.bmp
TColor couleur_travail(int n); // damierNws.bmp

// The program folder, made once per run on first use and removed when the run ends.
const std::string& dossier();

// The window's canvas and Image5's picture as images.
QImage fenetre();
QImage image_3d();
TColor pixel_fenetre(int x, int y);
TColor pixel_3d(int x, int y);

// Top-left corner of a 2D cell.
inline TPoint coin(int colonne, int rangee) {
    return Point(41 * colonne, 41 * rangee);
}

// Which loaders ran, in order.
struct Espion {
    std::vector<std::string> appels;
    Espion();
    ~Espion();
};

// Every test starts from the same window: start position on the shown board, style Classique
// loaded from the start-up's state, names off, board not turned, the program folder current.
class Affichage : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Brings the window to style_damier == style, with that style's set and background really loaded
// (0: as the start-up leaves it, set 1 loaded and no background).
void amener_au_style(int style);

} // namespace essai
