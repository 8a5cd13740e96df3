/*
 * Writes the program folder the display suites read. Each picture is a flat fill whose colour
 * tells a test, from one pixel, which picture, piece code, set and position drew it. The 3D
 * colours spread set, code and position over the three channels. Backgrounds and work pictures
 * differ from each other by a fixed blue or green channel, and within each kind by red.
 * `ecrire_images` writes the 2D set into Images1s, 360 3D pictures for each of sets 1 and 3 to 8,
 * and one background and one work picture for each style 1 to 8.
 */
#include "tests/display/images_essai.h"

#include <string>

#include "engine/damier.h"

namespace essai {

namespace fs = std::filesystem;

// Green rises by 40 per code, so codes 0 to 4 give 0 to 160 and each piece code has its own
// colour.
TColor couleur_2d(int code) {
    return RGB(200, 40 * code, 10);
}
TColor couleur_claire() {
    return RGB(250, 250, 120);
}
// Example: set 8, code 4, position 72 gives RGB(240, 200, 216). Every set, code and position
// written stays within a byte per channel.
TColor couleur_3d(int jeu, int code, int position) {
    return RGB(30 * jeu, 50 * code, 3 * position);
}
// Green 10 and blue 201 keep a background pixel apart from every work picture, whose green is 202,
// and from every 3D picture, whose green is a multiple of 50.
TColor couleur_fond(int n) {
    return RGB(25 * n, 10, 201);
}
TColor couleur_travail(int n) {
    return RGB(25 * n, 202, 10);
}

namespace {

void ecrire(const fs::path& fichier, int largeur, int hauteur, TColor couleur) {
    TBitmap b;
    b.SetSize(largeur, hauteur);
    b.Canvas->Brush->Color = couleur;
    b.Canvas->FillRect(Rect(0, 0, largeur, hauteur));
    b.SaveToFile(AnsiString(fichier.string()));
}

} // namespace

void ecrire_images(const fs::path& racine) {
    const fs::path images1 = racine / "Images1s";
    fs::create_directories(images1);
    const struct {
        const char* nom;
        TColor couleur;
        int cote;
    } images_2d[] = {
        {"1pva.bmp", couleur_2d(VIDE), COTE_FONCEE},
        {"1pba.BMP", couleur_2d(PION_BLANC), COTE_FONCEE},
        {"1dba.bmp", couleur_2d(DAME_BLANCHE), COTE_FONCEE},
        {"1pna.bmp", couleur_2d(PION_NOIR), COTE_FONCEE},
        {"1dna.bmp", couleur_2d(DAME_NOIRE), COTE_FONCEE},
        {"1cache.BMP", couleur_claire(), COTE_CLAIRE},
    };
    for (const auto& i : images_2d) ecrire(images1 / i.nom, i.cote, i.cote, i.couleur);

    static const char* const prefixes[5] = {"pv", "pb", "db", "pn", "dn"};
    for (int jeu : {1, 3, 4, 5, 6, 7, 8}) {
        const fs::path d = racine / ("Images" + std::to_string(jeu) + "s");
        fs::create_directories(d);
        // Names take the form `<prefix><set>_<position>.bmp`, where the prefix is chosen by the
        // piece code 0 to 4.
        for (int p = 1; p <= 72; ++p)
            for (int code = 0; code <= 4; ++code)
                ecrire(d / (std::string(prefixes[code]) + std::to_string(jeu) + "_" + std::to_string(p) +
                            ".bmp"),
                       LARGEUR_3D, HAUTEUR_3D, couleur_3d(jeu, code, p));
    }
    for (int n = 1; n <= 8; ++n) {
        // Backgrounds are 785 x 521, so pixel (700, 500), which the tests read as background, lies
        // inside them.
        ecrire(racine / ("damier" + std::to_string(n) + "s.bmp"), 785, 521, couleur_fond(n));
        ecrire(racine / ("damier" + std::to_string(n) + "ws.bmp"), LARGEUR_TRAVAIL, HAUTEUR_TRAVAIL,
               couleur_travail(n));
    }
}

} // namespace essai
