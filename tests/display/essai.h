// The main window built once over a program folder of plain pictures (images_essai.h), and
// readers of both boards' pixels.
#pragma once
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "engine/damier.h"
#include "forms/unit1.h"
#include "tests/display/images_essai.h"

namespace essai {

// This run's copy of the pictures' folder, made on first use and removed when the run ends.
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
