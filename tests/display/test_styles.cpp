// Board styles and the 2D switch: what each choice loads from each current style, the check
// marks, the view shown, and what the 3D image holds afterwards; failed loads.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "tests/display/essai.h"

namespace {

using namespace essai;
using Appels = std::vector<std::string>;

// 0 = the 2D board.
void choisir(int choix) {
    using Gestionnaire = void (TForm1::*)(TObject*);
    static const Gestionnaire gestionnaires[9] = {
        &TForm1::Damier2D1Click, &TForm1::Damier3D1Click, &TForm1::Damier3D2Click,
        &TForm1::Damier3D3Click, &TForm1::Damier3D4Click, &TForm1::Damier3D5Click,
        &TForm1::Damier3D6Click, &TForm1::Damier3D7Click, &TForm1::Damier3D8Click};
    (Form1->*gestionnaires[choix])(nullptr);
}

TMenuItem* article(int choix) {
    TMenuItem* const articles[9] = {Form1->Damier2D1, Form1->Damier3D1, Form1->Damier3D2,
                                    Form1->Damier3D3, Form1->Damier3D4, Form1->Damier3D5,
                                    Form1->Damier3D6, Form1->Damier3D7, Form1->Damier3D8};
    return articles[choix];
}

const char* const CHARGEURS_JEUX[9] = {"",          "charge3d",  "charge3d",  "charge3dm", "charge3da",
                                       "charge3dc", "charge3df", "charge3d7", "charge3d8"};

std::string fond(int n) {
    return "charge_damier" + std::to_string(n);
}

// The loads of the style table, from a current style whose pictures are really in place.
Appels attendus(int depuis, int choix) {
    Appels a;
    if (choix == 0) {
        a.push_back("damier2s");
        if (depuis > 2) a.insert(a.end(), {"charge3d", fond(1)});
    } else if (choix <= 2) {
        if (depuis > 2) a.push_back("charge3d");
        if (depuis != choix) a.push_back(fond(choix));
    } else if (choix == 3) {
        if (depuis != 3) a.insert(a.end(), {"charge3dm", fond(3)});
    } else {
        a.insert(a.end(), {CHARGEURS_JEUX[choix], fond(choix)});
    }
    return a;
}

int jeu_du_style(int style) {
    return style <= 2 ? 1 : style;
}

class Styles : public Affichage {};

TEST_F(Styles, TableDesChargementsDepuisChaqueStyle) {
    for (int depuis = 0; depuis <= 8; ++depuis) {
        for (int choix = 0; choix <= 8; ++choix) {
            const std::string cas = "depuis " + std::to_string(depuis) + " choix " + std::to_string(choix);
            amener_au_style(depuis);
            Form1->Jeuenaveugle1->Enabled = false;
            Form1->Ouvertures1->Enabled = false;
            Form1->Numroterlescase1->Enabled = false;
            Appels appels;
            {
                Espion espion;
                choisir(choix);
                appels = espion.appels;
            }
            EXPECT_EQ(appels, attendus(depuis, choix)) << cas;
            const int final = choix > 0 ? choix : depuis > 2 ? 1 : depuis;
            EXPECT_EQ(style_damier, final) << cas;
            for (int i = 0; i <= 8; ++i)
                EXPECT_EQ(bool(article(i)->Checked), i == choix) << cas << " article " << i;
            EXPECT_EQ(bool(Form1->Panel10->Visible), choix > 0) << cas;
            EXPECT_TRUE(Form1->Ouvertures1->Enabled) << cas;
            EXPECT_EQ(bool(Form1->Jeuenaveugle1->Enabled), choix > 0) << cas;
            EXPECT_EQ(bool(Form1->Numroterlescase1->Enabled), choix == 0) << cas;

            // The 3D image: the background with its work picture over it, and the position drawn
            // from the style's set (square 1 holds a black man).
            const int montre = choix > 0 ? choix : depuis > 2 ? 1 : 0;
            if (montre > 0) {
                EXPECT_EQ(pixel_3d(5, 5), couleur_travail(montre)) << cas;
                EXPECT_EQ(pixel_3d(700, 500), couleur_fond(montre)) << cas;
                EXPECT_EQ(pixel_3d(coord_cases_3d.x[1], coord_cases_3d.y[1]),
                          couleur_3d(jeu_du_style(montre), PION_NOIR, 1))
                    << cas;
            } else {
                // From Classique or Nuit the 2D switch leaves Nuit's plain picture, undrawn.
                EXPECT_EQ(pixel_3d(5, 5), couleur_fond(2)) << cas;
                EXPECT_EQ(pixel_3d(coord_cases_3d.x[1], coord_cases_3d.y[1]), couleur_fond(2)) << cas;
            }
        }
    }
}

TEST_F(Styles, RetourDu2DRemetLeFondDuStyle) {
    const struct {
        int style, retour;
        Appels appels;
    } cas[] = {
        {1, 1, {fond(1)}},
        {2, 2, {fond(2)}},
        {2, 1, {fond(1)}},
        {6, 1, {}},
    };
    for (const auto& c : cas) {
        amener_au_style(c.style);
        choisir(0);
        Espion espion;
        choisir(c.retour);
        EXPECT_EQ(espion.appels, c.appels) << c.style << " -> 2D -> " << c.retour;
        EXPECT_EQ(pixel_3d(5, 5), couleur_travail(c.retour));
        EXPECT_EQ(pixel_3d(700, 500), couleur_fond(c.retour));
        EXPECT_EQ(pixel_3d(coord_cases_3d.x[72], coord_cases_3d.y[72]), couleur_3d(1, PION_BLANC, 72));
    }
}

// A file or folder of the program folder taken away for a scope; with a content given, a file of
// that content stands in its place meanwhile.
class Fichier_ote {
public:
    explicit Fichier_ote(const std::string& nom, const char* contenu = nullptr)
        : chemin_(dossier() + "/" + nom), cache_(chemin_ + ".ote") {
        std::filesystem::rename(chemin_, cache_);
        if (contenu) std::ofstream(chemin_, std::ios::binary) << contenu;
    }
    ~Fichier_ote() {
        std::filesystem::remove(chemin_);
        std::filesystem::rename(cache_, chemin_);
    }

private:
    std::string chemin_, cache_;
};

// A BMP whose headers promise more than it holds.
constexpr const char* BMP_ABIME = "BM\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07";

std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) l.push_back(ligne);
    return l;
}

// A picture that cannot be read stands in plain, of its position's size, and the change is made
// whole: one box names it (a set's picture under its folder, a background from the program
// folder), the new style shows and is playable.
TEST_F(Styles, UneImageIllisibleEstRemplaceeEtLeChangementSeFait) {
    const struct {
        int depuis, choix;
        const char* ote;
        const char* contenu;
        std::string message;
        int code, position; // the slot that stands in; 0 for a background
    } cas[] = {
        {STYLE_CLASSIQUE, 8, "Images8s/dn8_72.bmp", nullptr,
         "Impossible d'ouvrir le fichier \"Images8s/dn8_72.bmp\"", DAME_NOIRE, 72}, // the set's last picture
        {STYLE_CLASSIQUE, 6, "Images6s/pb6_10.bmp", BMP_ABIME, "Image invalide : \"Images6s/pb6_10.bmp\"",
         PION_BLANC, 10},
        {STYLE_LUXE, 1, "Images1s/pv1_40.bmp", nullptr,
         "Impossible d'ouvrir le fichier \"Images1s/pv1_40.bmp\"", VIDE, 40},
        {STYLE_NUIT, 5, "damier5s.bmp", nullptr,
         "Impossible d'ouvrir le fichier \"" + dossier() + "/damier5s.bmp\"", 0, 0},
        {STYLE_COPACABANA, 5, "damier5ws.bmp", BMP_ABIME,
         "Image invalide : \"" + dossier() + "/damier5ws.bmp\"", 0, 0},
        {STYLE_INFERNO, 0, "damier1ws.bmp", nullptr,
         "Impossible d'ouvrir le fichier \"" + dossier() + "/damier1ws.bmp\"", 0,
         0}, // the 2D switch's way back to Classique
        // A folder that cannot be opened: one line, and the whole set stands in.
        {STYLE_CLASSIQUE, 4, "Images4s", nullptr,
         "Impossible d'ouvrir le dossier \"" + dossier() + "/Images4s\"", PION_NOIR, 1},
    };
    for (const auto& c : cas) {
        const std::string quoi =
            std::to_string(c.depuis) + " -> " + std::to_string(c.choix) + " with " + c.ote;
        amener_au_style(c.depuis);
        TTestServices services;
        {
            Fichier_ote ote(c.ote, c.contenu);
            article(c.choix)->Click();
            ASSERT_EQ(services.boxes.size(), 1u) << quoi;
            EXPECT_EQ(services.boxes[0].text, c.message) << quoi;
            // Reported once: choosing it again reads it again, quietly.
            if (c.choix > 3) article(c.choix)->Click();
            EXPECT_EQ(services.boxes.size(), 1u) << quoi;
        }
        const int final = c.choix > 0 ? c.choix : STYLE_CLASSIQUE;
        EXPECT_EQ(GetCurrentDir(), AnsiString(dossier())) << quoi;
        EXPECT_EQ(style_damier, final) << quoi;
        EXPECT_EQ(bool(Form1->Panel10->Visible), c.choix > 0) << quoi;
        for (int i = 0; i <= 8; ++i)
            EXPECT_EQ(bool(article(i)->Checked), i == c.choix) << quoi << " item " << i;

        const int jeu = jeu_du_style(final);
        if (c.position > 0) {
            const TBitmap* remplacante = Form1->images_3d[c.code][c.position].get();
            ASSERT_TRUE(remplacante) << quoi;
            EXPECT_EQ(remplacante->GetWidth(), LARGEUR_3D) << quoi;
            EXPECT_EQ(remplacante->GetHeight(), HAUTEUR_3D) << quoi;
            // The square's colour where the piece leaves it.
            EXPECT_NE(remplacante->Canvas->Pixels[0][0], couleur_3d(jeu, c.code, c.position)) << quoi;
            const bool dossier_ote = std::string(c.ote).find('/') == std::string::npos;
            const int autre = c.position == 72 ? 71 : 72;
            EXPECT_EQ(Form1->images_3d[c.code][autre]->Canvas->Pixels[0][0] == couleur_3d(jeu, c.code, autre),
                      !dossier_ote)
                << quoi;
        } else {
            // The background's work picture stands in by the background; the background, plain.
            EXPECT_EQ(Form1->Image5->Picture->Width, 785) << quoi;
            EXPECT_EQ(Form1->Image5->Picture->Height, 521) << quoi;
            const bool travail = std::string(c.ote).find("ws") != std::string::npos;
            EXPECT_EQ(pixel_3d(5, 5), travail ? couleur_fond(final) : couleur_travail(final)) << quoi;
            EXPECT_EQ(pixel_3d(700, 500) == couleur_fond(final), travail) << quoi;
        }
        // The squares are drawn from the new set, and so is a move.
        dessiner_case(45, DAME_BLANCHE);
        for (const auto& [position, code] : {std::pair{2, PION_NOIR}, std::pair{45, DAME_BLANCHE}})
            EXPECT_EQ(pixel_3d(coord_cases_3d.x[position], coord_cases_3d.y[position]),
                      Form1->images_3d[code][position]->Canvas->Pixels[0][0])
                << quoi;

        // Back in its place, the picture is read again, without a box.
        amener_au_style(final);
        EXPECT_EQ(services.boxes.size(), 1u) << quoi;
        if (c.position > 0) {
            EXPECT_EQ(Form1->images_3d[c.code][c.position]->Canvas->Pixels[0][0],
                      couleur_3d(jeu, c.code, c.position))
                << quoi;
        }
    }
}

// Blind play reads the style's background at every click: what cannot be read is reported the
// first time only, until it has been read again.
TEST_F(Styles, UneImageIllisibleNEstSignaleeQuUneFoisJusquAUneLectureReussie) {
    TTestServices services;
    {
        Fichier_ote ote("damier4ws.bmp");
        article(STYLE_COPACABANA)->Click();
        EXPECT_EQ(services.boxes.size(), 1u);
        Form1->Jeuenaveugle1Click(nullptr);
        charger_fonds_coches(Form1);
        charger_fonds_coches(Form1);
        EXPECT_EQ(services.boxes.size(), 1u);
    }
    charger_fonds_coches(Form1);
    EXPECT_EQ(pixel_3d(5, 5), couleur_travail(STYLE_COPACABANA));
    {
        Fichier_ote ote("damier4ws.bmp");
        charger_fonds_coches(Form1);
        EXPECT_EQ(services.boxes.size(), 2u);
    }
    Form1->Jeuenaveugle1Click(nullptr);
}

// Past a few pictures the box names the first and tells how many more, in the language of the
// checked language item.
TEST_F(Styles, UneBoiteNommeQuelquesImagesEtCombienDAutres) {
    const struct {
        int style, illisibles;
        TMenuItem* TForm1::*langue;
        const char* derniere; // the last line of the box
    } cas[] = {
        {STYLE_INFERNO, 6, &TForm1::Franais1, "Impossible d'ouvrir le fichier \"Images6s/pv6_6.bmp\""},
        {STYLE_GRAND_LUXE, 8, &TForm1::Franais1, "… et 3 autres images illisibles"},
        {STYLE_SALVADOR, 360, &TForm1::English1, "… and 355 more unreadable pictures"},
    };
    for (const auto& c : cas) {
        (Form1->*c.langue)->Checked = true;
        TTestServices services;
        {
            std::vector<std::unique_ptr<Fichier_ote>> otes;
            static const char* const PREFIXES[5] = {"pv", "pb", "db", "pn", "dn"};
            for (int i = 0; i < c.illisibles; ++i)
                otes.push_back(std::make_unique<Fichier_ote>("Images" + std::to_string(c.style) + "s/" +
                                                             PREFIXES[i / 72] + std::to_string(c.style) +
                                                             "_" + std::to_string(i % 72 + 1) + ".bmp"));
            article(c.style)->Click();
        }
        (Form1->*c.langue)->Checked = false;
        ASSERT_EQ(services.boxes.size(), 1u) << c.style;
        const std::vector<std::string> l = lignes(services.boxes[0].text);
        ASSERT_EQ(l.size(), 6u) << services.boxes[0].text;
        EXPECT_EQ(l[0], "Impossible d'ouvrir le fichier \"Images" + std::to_string(c.style) + "s/pv" +
                            std::to_string(c.style) + "_1.bmp\"");
        EXPECT_EQ(l[5], c.derniere);
        EXPECT_EQ(style_damier, c.style);
        // Back in their places, they are read again, quietly.
        article(c.style)->Click();
        EXPECT_EQ(services.boxes.size(), 1u);
    }
}

TEST_F(Styles, JeuxEtFondsLusDansLeDossierDuProgrammeDepuisUnAutreDossier) {
    // A handler that changed folder without coming back must not lead the loaders astray.
    std::filesystem::create_directories(dossier() + "/ailleurs");
    SetCurrentDir(AnsiString(dossier() + "/ailleurs"));
    Form1->Damier3D4Click(nullptr);
    EXPECT_EQ(GetCurrentDir(), AnsiString(dossier()));
    EXPECT_EQ(pixel_3d(700, 500), couleur_fond(4));
}

} // namespace
