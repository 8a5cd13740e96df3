// Blind play and saving the 3D board picture.
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/display/essai.h"

namespace {

using namespace essai;
using Appels = std::vector<std::string>;

// True when the 3D image shows the style's work picture at (5, 5) and its background at (700,
// 500). It also needs background, not a piece picture, two pixels inside each of the 72 positions.
bool plateau_nu(int style) {
    // Background and work picture, and no piece picture on any position.
    if (pixel_3d(5, 5) != couleur_travail(style) || pixel_3d(700, 500) != couleur_fond(style)) return false;
    for (int p = 1; p <= 72; ++p)
        if (pixel_3d(coord_cases_3d.x[p] + 2, coord_cases_3d.y[p] + 2) != couleur_fond(style)) return false;
    return true;
}

// Each position must show set `jeu`'s picture for the code the shown board holds there; the offset
// of 2 stays inside a 40 x 20 picture.
bool pieces_en_place(int jeu) {
    for (int p = 1; p <= 72; ++p)
        if (pixel_3d(coord_cases_3d.x[p] + 2, coord_cases_3d.y[p] + 2) !=
            couleur_3d(jeu, damier_affiche[p], p))
            return false;
    return true;
}

class Aveugle : public Affichage {};

TEST_F(Aveugle, EnAveugleLeDamier3DResteNuJusquAuProchainCoup) {
    // Nuit draws with set 1 and Luxe with set 3, as the expected colours below show.
    for (int style : {STYLE_NUIT, STYLE_LUXE}) {
        amener_au_style(style);
        Espion espion;
        // Turning blind play on makes exactly one loader call, the style's background, and
        // unchecks stopping the search by a click.
        Form1->Jeuenaveugle1Click(nullptr);
        EXPECT_EQ(espion.appels, Appels{"charge_damier" + std::to_string(style)});
        EXPECT_TRUE(Form1->Jeuenaveugle1->Checked);
        EXPECT_FALSE(Form1->Arretrflexionparclicsouris1->Checked);
        EXPECT_TRUE(plateau_nu(style)) << style;

        // A repaint keeps the 3D board bare; the 2D board shows the pieces.
        Form1->placer_pions(nullptr);
        EXPECT_TRUE(plateau_nu(style)) << style;
        // Cell column 10, row 0 holds square 1, a black man at the start.
        EXPECT_EQ(pixel_fenetre(41 * 10 + 30, 30), couleur_2d(PION_NOIR));
        // So do the names, and turning the board.
        Form1->numerotation(nullptr);
        Form1->Inverser(nullptr);
        Form1->numerotation(nullptr);
        Form1->Inverser(nullptr);
        EXPECT_TRUE(plateau_nu(style)) << style;
        // What a move draws shows.
        dessiner_case(31, PION_NOIR);
        EXPECT_EQ(pixel_3d(coord_cases_3d.x[31] + 2, coord_cases_3d.y[31] + 2),
                  couleur_3d(style == STYLE_LUXE ? 3 : 1, PION_NOIR, 31));
        EXPECT_TRUE(espion.appels.size() == 1) << "the repaints read no file";

        // Turning blind play off redraws every piece but leaves the click option unchecked; the
        // next line restores it for the next style.
        Form1->Jeuenaveugle1Click(nullptr);
        EXPECT_FALSE(Form1->Jeuenaveugle1->Checked);
        EXPECT_FALSE(Form1->Arretrflexionparclicsouris1->Checked);
        EXPECT_TRUE(pieces_en_place(style == STYLE_LUXE ? 3 : 1)) << style;
        Form1->Arretrflexionparclicsouris1->Checked = true;
    }
}

TEST_F(Aveugle, LeFondDuStyleCocheEstReluQuandUnAutreOccupeLImage) {
    amener_au_style(STYLE_CLASSIQUE);
    Form1->Jeuenaveugle1Click(nullptr);
    // Something else than Classique's background now lies on the 3D image.
    Form1->Image5->Picture->LoadFromFile("damier7s.bmp");
    // With `fond_image5` cleared, the next repaint must reload Classique's background over
    // `damier7s.bmp`.
    fond_image5 = 0;
    Espion espion;
    Form1->placer_pions(nullptr);
    EXPECT_EQ(espion.appels, Appels{"charge_damier1"});
    EXPECT_TRUE(plateau_nu(STYLE_CLASSIQUE));
    Form1->Jeuenaveugle1Click(nullptr);
}

TEST_F(Aveugle, AvecLeDamier2DSeulesLesCochesChangent) {
    amener_au_style(STYLE_CLASSIQUE);
    // On the 2D board, blind play changes only the menu checks: no loader runs and the 3D image
    // stays as it was.
    Form1->Damier2D1Click(nullptr);
    Form1->placer_pions(nullptr);
    const QImage avant = image_3d();
    Espion espion;
    Form1->Jeuenaveugle1Click(nullptr);
    EXPECT_TRUE(espion.appels.empty());
    EXPECT_TRUE(Form1->Jeuenaveugle1->Checked);
    EXPECT_FALSE(Form1->Arretrflexionparclicsouris1->Checked);
    Form1->placer_pions(nullptr);
    EXPECT_TRUE(image_3d() == avant);
    EXPECT_EQ(pixel_fenetre(41 * 10 + 30, 30), couleur_2d(PION_NOIR));
    Form1->Jeuenaveugle1Click(nullptr);
}

TEST_F(Aveugle, LeMenuChargeLeFondDuStyleCochePourLaSaisie) {
    amener_au_style(STYLE_INFERNO);
    Espion espion;
    // Loads the checked style's background, here Inferno's, number 6.
    charger_fonds_coches(Form1);
    EXPECT_EQ(espion.appels, Appels{"charge_damier6"});
    EXPECT_TRUE(plateau_nu(STYLE_INFERNO));
}

TEST_F(Aveugle, UnClicSurLeDamierRemetLeFondDuStyleCoche) {
    // A light cell holds no square and the band right of the board is no cell: the clicks go no
    // further than the background.
    const struct {
        int x, y;
        bool sur_damier;
    } clics[] = {{20, 20, true}, {-60, 61, false}};
    amener_au_style(STYLE_INFERNO);
    Form1->Jeuenaveugle1Click(nullptr);
    for (const auto& c : clics) {
        dessiner_case(31, PION_NOIR);
        Espion espion;
        Form1->clic1(c.x, c.y);
        EXPECT_EQ(espion.appels, c.sur_damier ? Appels{"charge_damier6"} : Appels{}) << c.x;
        EXPECT_EQ(plateau_nu(STYLE_INFERNO), c.sur_damier) << c.x;
    }
    Form1->Jeuenaveugle1Click(nullptr);
}

std::string lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    // Read in binary so the first two bytes can be compared with the BMP signature `BM`.
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(Aveugle, ImageEnregistreeEnBitmapQuelleQueSoitLExtension) {
    const std::string sauve = dossier() + "/sauve";
    std::filesystem::create_directories(sauve);
    amener_au_style(STYLE_COPACABANA);
    encadrer_case(12, clRed, false);
    // Converted to RGB32 so it compares equal to the files read back, whatever format each holds.
    const QImage attendue = image_3d().convertToFormat(QImage::Format_RGB32);
    // Each name is written as a bitmap. Only a name with no extension gets `.bmp` added; any other
    // extension is kept as typed.
    const struct {
        const char* tape;
        const char* ecrit;
    } cas[] = {{"plateau.bmp", "plateau.bmp"},
               {"plateau.png", "plateau.png"},
               {"plateau.jpg", "plateau.jpg"},
               {"plateau", "plateau.bmp"},
               {"plateau.txt", "plateau.txt"}};
    for (const auto& c : cas) {
        // Fresh services for each case, so the boxes, filters and answer checked belong to this
        // save alone.
        TTestServices services;
        services.file_answers.push_back(sauve + "/" + c.tape);
        Form1->Editerlimagefichierbmp1->Click();
        EXPECT_TRUE(services.boxes.empty()) << c.tape;
        ASSERT_EQ(services.dialog_filters, std::vector<std::string>{"Image (*.bmp)|*.BMP| "});
        EXPECT_EQ(AnsiString(Form1->SaveDialog1->DefaultExt), AnsiString("bmp"));
        const std::string chemin = sauve + "/" + c.ecrit;
        EXPECT_EQ(lire(chemin).substr(0, 2), "BM") << c.tape;
        QImage lue(QString::fromStdString(chemin), "BMP");
        EXPECT_TRUE(lue.convertToFormat(QImage::Format_RGB32) == attendue) << c.tape;
        // The dialog left the chosen file's folder current; the command comes back.
        EXPECT_EQ(GetCurrentDir(), AnsiString(dossier())) << c.tape;
        std::filesystem::remove(chemin);
    }
    // No `.bmp` is appended to a name that already has an extension.
    EXPECT_FALSE(std::filesystem::exists(sauve + "/plateau.png.bmp"));

    // Cancelled: nothing written.
    TTestServices services;
    // An empty optional answers the dialog as cancelled.
    services.file_answers.push_back(std::nullopt);
    Form1->Editerlimagefichierbmp1->Click();
    // Each case removed its own file, so an empty folder proves the cancelled save wrote nothing.
    EXPECT_TRUE(std::filesystem::is_empty(sauve));
}

TEST_F(Aveugle, LImageEnregistreeEstCelleDuDamierCacheOuNu) {
    const std::string chemin = dossier() + "/cache.bmp";
    amener_au_style(STYLE_NUIT);
    Form1->Jeuenaveugle1Click(nullptr);
    TTestServices services;
    services.file_answers.push_back(chemin);
    Form1->Editerlimagefichierbmp1->Click();
    QImage lue(QString::fromStdString(chemin), "BMP");
    // The saved file equals the 3D image, and position 1 matches the background, so the file holds
    // the bare board and no piece.
    EXPECT_TRUE(lue.convertToFormat(QImage::Format_RGB32) ==
                image_3d().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QColor(lue.pixel(coord_cases_3d.x[1] + 2, coord_cases_3d.y[1] + 2)),
              QColor(lue.pixel(700, 500)));
    Form1->Jeuenaveugle1Click(nullptr);
    std::filesystem::remove(chemin);
}

} // namespace
