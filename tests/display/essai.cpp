#include "tests/display/essai.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "display/dossier_programme.h"
#include "engine/recherche.h"
#include "game/boucle_jeu.h"
#include "game/fin_partie.h"
#include "game/saisie_coup.h"
#include "tests/commun/dossier_temporaire.h"

namespace essai {

namespace fs = std::filesystem;

TColor couleur_2d(int code) {
    return RGB(200, 40 * code, 10);
}
TColor couleur_claire() {
    return RGB(250, 250, 120);
}
TColor couleur_3d(int jeu, int code, int position) {
    return RGB(30 * jeu, 50 * code, 3 * position);
}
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

void remplir_dossier(const fs::path& racine) {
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
        for (int p = 1; p <= 72; ++p)
            for (int code = 0; code <= 4; ++code)
                ecrire(d / (std::string(prefixes[code]) + std::to_string(jeu) + "_" + std::to_string(p) +
                            ".bmp"),
                       LARGEUR_3D, HAUTEUR_3D, couleur_3d(jeu, code, p));
    }
    for (int n = 1; n <= 8; ++n) {
        ecrire(racine / ("damier" + std::to_string(n) + "s.bmp"), 785, 521, couleur_fond(n));
        ecrire(racine / ("damier" + std::to_string(n) + "ws.bmp"), LARGEUR_TRAVAIL, HAUTEUR_TRAVAIL,
               couleur_travail(n));
    }
}

} // namespace

namespace {
std::unique_ptr<DossierTemporaire> dossier_cree;
std::string chemin_dossier;
} // namespace

const std::string& dossier() {
    if (!dossier_cree) {
        dossier_cree = std::make_unique<DossierTemporaire>("dalvor_affichage");
        remplir_dossier(dossier_cree->path);
        chemin_dossier = dossier_cree->path.string();
    }
    return chemin_dossier;
}

QImage fenetre() {
    TBitmap b;
    b.SetSize(520, 520);
    b.Canvas->CopyRect(Rect(0, 0, 520, 520), Form1->Canvas, Rect(0, 0, 520, 520));
    return b.Image().copy();
}

QImage image_3d() {
    return Form1->Image5->Picture->Bitmap->Image().copy();
}

TColor pixel_fenetre(int x, int y) {
    return Form1->Canvas->Pixels[x][y];
}
TColor pixel_3d(int x, int y) {
    return Form1->Image5->Canvas->Pixels[x][y];
}

Espion::Espion() {
    suivi_chargement = [this](const char* chargeur) { appels.emplace_back(chargeur); };
}
Espion::~Espion() {
    suivi_chargement = nullptr;
}

void amener_au_style(int style) {
    using Gestionnaire = void (TForm1::*)(TObject*);
    static const Gestionnaire styles[9] = {nullptr,
                                           &TForm1::Damier3D1Click,
                                           &TForm1::Damier3D2Click,
                                           &TForm1::Damier3D3Click,
                                           &TForm1::Damier3D4Click,
                                           &TForm1::Damier3D5Click,
                                           &TForm1::Damier3D6Click,
                                           &TForm1::Damier3D7Click,
                                           &TForm1::Damier3D8Click};
    style_damier = 0;
    fond_image5 = 0;
    Form1->charge3d(nullptr);
    if (style > 0) (Form1->*styles[style])(nullptr);
}

void Affichage::SetUp() {
    SetCurrentDir(AnsiString(dossier()));
    dossier_programme = dossier();
    remplir_coord_cases_3d();
    damier_inverse = 0;
    numeros_visibles = 0;
    tour_ordinateur = 0;
    mode_partie = 0;
    clic_en_attente = clic_x = clic_y = 0;
    arret_recherche = 0;
    // The menus as the start-up shows them (a hidden menu's items cannot be chosen).
    for (TMenuItem* m : {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
                         Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
        m->Visible = true;
    Form1->Jeuenaveugle1->Checked = false;
    Form1->Arretrflexionparclicsouris1->Checked = true;
    Form1->Indicationdesmouvements1->Checked = true;
    Form1->Numroterlescase1->Checked = false;
    for (int s = 1; s <= 72; ++s) damier_affiche[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    if (!Form1->image_case_vide) charger_images_2d(Form1);
    amener_au_style(STYLE_CLASSIQUE);
}

void Affichage::TearDown() {
    suivi_chargement = nullptr;
    SetCurrentDir(AnsiString(dossier()));
}

} // namespace essai
