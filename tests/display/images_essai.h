// The display suites' program folder: plain pictures whose colours tell where each pixel came
// from. The build writes it once (ecrire_images_essai); each run of a suite works on its own copy.
#pragma once
#include <filesystem>

#include "platform/graphics.h"

namespace essai {

// The pictures: 2D squares 42 x 42 and light cells 40 x 40 (they tile the board by the drawing
// offsets), 3D pictures 40 x 20 (rows lie at least 24 pixels apart: they never overlap),
// backgrounds 785 x 521 with a work picture of 200 x 100.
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

// Every picture of the folder written into `racine`.
void ecrire_images(const std::filesystem::path& racine);

} // namespace essai
