// Board styles and the 2D switch: what each choice loads from each current style, the check
// marks, the view shown, and what the 3D image holds afterwards; failed loads.
#include <filesystem>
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

class Fichier_ote {
public:
    explicit Fichier_ote(const std::string& nom) : chemin_(dossier() + "/" + nom), cache_(chemin_ + ".ote") {
        std::filesystem::rename(chemin_, cache_);
    }
    ~Fichier_ote() { std::filesystem::rename(cache_, chemin_); }

private:
    std::string chemin_, cache_;
};

TEST_F(Styles, UnChangementQuiEchoueLaisseLeStyleDAvantEntier) {
    // The box names a picture of the set as read in its folder, a background from the program
    // folder, with one separator throughout.
    const struct {
        int depuis, choix;
        const char* manquant;
        std::string nomme;
    } cas[] = {
        {STYLE_CLASSIQUE, 8, "Images8s/dn8_72.bmp", "dn8_72.bmp"},    // the last picture of the set
        {STYLE_NUIT, 5, "damier5s.bmp", dossier() + "/damier5s.bmp"}, // the set read, its background not
        {STYLE_COPACABANA, 5, "damier5ws.bmp", dossier() + "/damier5ws.bmp"},
        {STYLE_LUXE, 1, "Images1s/pv1_40.bmp", "pv1_40.bmp"},
        {STYLE_INFERNO, 0, "damier1ws.bmp",
         dossier() + "/damier1ws.bmp"}, // the 2D switch's way back to Classique
    };
    for (const auto& c : cas) {
        const std::string quoi =
            std::to_string(c.depuis) + " -> " + std::to_string(c.choix) + " without " + c.manquant;
        amener_au_style(c.depuis);
        const QImage avant = image_3d();
        TTestServices services;
        {
            Fichier_ote ote(c.manquant);
            article(c.choix)->Click();
        }
        ASSERT_EQ(services.boxes.size(), 1u) << quoi;
        EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir le fichier \"" + c.nomme + "\"") << quoi;
        EXPECT_EQ(GetCurrentDir(), AnsiString(dossier())) << quoi;
        EXPECT_EQ(style_damier, c.depuis) << quoi;
        EXPECT_TRUE(image_3d() == avant) << quoi;
        EXPECT_TRUE(Form1->Panel10->Visible) << quoi;
        for (int i = 0; i <= 8; ++i)
            EXPECT_EQ(bool(article(i)->Checked), i == c.depuis) << quoi << " item " << i;

        // The next move draws the squares of the style still shown.
        dessiner_case(72, DAME_NOIRE);
        dessiner_case(1, VIDE);
        EXPECT_EQ(pixel_3d(coord_cases_3d.x[72], coord_cases_3d.y[72]),
                  couleur_3d(jeu_du_style(c.depuis), DAME_NOIRE, 72))
            << quoi;
        EXPECT_EQ(pixel_3d(coord_cases_3d.x[1], coord_cases_3d.y[1]),
                  couleur_3d(jeu_du_style(c.depuis), VIDE, 1))
            << quoi;
        // Nothing of it is missing: choosing it again reads only what it always reads.
        Espion espion;
        article(c.depuis)->Click();
        EXPECT_EQ(espion.appels, attendus(c.depuis, c.depuis)) << quoi;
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
