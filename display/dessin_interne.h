// Shared inside the board display only.
#pragma once

#include "display/dossier_programme.h"
#include "platform/vcl.h"

class TForm1;

// Blind play with a 3D style shown: full redraws leave the 3D board bare.
bool aveugle_en_3d(TForm1* f);
// dessiner_case, with the 3D board left alone when en_3d is false.
void dessiner_case_vues(TForm1* f, int s, int code, bool en_3d);
// Every square from damier_affiche, on the 3D board too unless blind play hides it.
void redessiner_cases(TForm1* f);
// Puts the bare background back on Image5: from memory when a whole background was the last
// thing loaded there, else from the checked style's files.
void montrer_fond_nu(TForm1* f);

// Loads in two steps, so that a change of style shows nothing until all its files are read: the
// reading changes nothing shown (a picture that cannot be read stands in plain, noted for the
// report of TImagesIllisibles); the installing cannot fail.
struct TJeuLu {
    int jeu = 0;
    std::unique_ptr<TBitmap> images[5][73];
};
struct TFondLu {
    int n = 0; // 0: the 2D switch's "damier2s.bmp", with no work picture drawn over it
    std::unique_ptr<TPicture> travail, image;
};
// Picture set `jeu` (1, 3 to 8), read from its folder under the program folder; a stand-in takes
// the size of its position's other pictures, else of those of f's set.
std::unique_ptr<TJeuLu> lire_jeu(TForm1* f, int jeu);
void installer_jeu(TForm1* f, TJeuLu& lu);
// Background n: "damierNws.bmp" for fond_damier, "damierNs.bmp" for Image5 with the first drawn
// over it once installed. A background that cannot be read stands in plain, of Image5's size; a
// work picture, by the background.
std::unique_ptr<TFondLu> lire_fond(TForm1* f, int n);
// The 2D switch's: "damier2ws.bmp" for fond_damier and "damier2s.bmp" for Image5, undrawn.
std::unique_ptr<TFondLu> lire_fond_2d(TForm1* f);
void installer_fond(TForm1* f, TFondLu& lu);

// Whatever happens in between, the current folder is the program folder again at the end of the
// scope (the folder current at its start while the program folder is not known yet).
void finir_au_programme(TCurrentDirScope& portee);
