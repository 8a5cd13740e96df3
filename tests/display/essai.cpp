/*
 * Sets up the display suites' shared state. `dossier()` makes a copy of the test pictures' folder
 * on first use and keeps it in a file-scope DossierTemporaire. Readers turn the window's canvas
 * and Image5 into images or single pixels. Espion records loader names through the global
 * `suivi_chargement` hook. The Affichage fixture's SetUp makes the copy current, resets the game
 * and display globals, the menus and their checks, and the shown position. It loads the 2D
 * pictures if they are not loaded yet, then calls `amener_au_style` so each test starts on style
 * Classique. TearDown clears the hook and makes the folder current again.
 */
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

namespace {
// Owns the temporary folder; it stays null until `dossier()` first runs, so the copy is made once.
std::unique_ptr<DossierTemporaire> dossier_cree;
// Holds the copy's path so `dossier()` can return a reference that outlives each call.
std::string chemin_dossier;
} // namespace

// A copy rather than the build's folder itself: tests take pictures away and write beside them,
// and runs of the suite go on side by side.
const std::string& dossier() {
    if (!dossier_cree) {
        dossier_cree = std::make_unique<DossierTemporaire>("dalvor_affichage");
        std::error_code erreur;
        // The `error_code` overload keeps a failed copy from throwing; the check below turns any
        // failure into a message and an abort.
        fs::copy(DALVOR_IMAGES_ESSAI, dossier_cree->path, fs::copy_options::recursive, erreur);
        // A missing `damier8ws.bmp` counts as a failed copy even when `copy` reported no error.
        if (erreur || !fs::exists(dossier_cree->path / "damier8ws.bmp")) {
            std::fprintf(stderr, "%s: %s (the build writes this folder)\n", DALVOR_IMAGES_ESSAI,
                         erreur.message().c_str());
            std::abort();
        }
        chemin_dossier = dossier_cree->path.string();
    }
    return chemin_dossier;
}

QImage fenetre() {
    TBitmap b;
    b.SetSize(520, 520);
    // Only the top-left 520 x 520 of the canvas is taken, the area that holds the 2D board and its
    // frame.
    b.Canvas->CopyRect(Rect(0, 0, 520, 520), Form1->Canvas, Rect(0, 0, 520, 520));
    // `copy()` gives an image of its own, which stays valid after `b` goes out of scope.
    return b.Image().copy();
}

QImage image_3d() {
    // A deep copy, so later drawing on Image5 leaves an image kept for comparison unchanged.
    return Form1->Image5->Picture->Bitmap->Image().copy();
}

TColor pixel_fenetre(int x, int y) {
    return Form1->Canvas->Pixels[x][y];
}
TColor pixel_3d(int x, int y) {
    return Form1->Image5->Canvas->Pixels[x][y];
}

Espion::Espion() {
    // The hook is one global: a newer Espion replaces an older one's, and destroying either clears
    // it.
    suivi_chargement = [this](const char* chargeur) { appels.emplace_back(chargeur); };
}
Espion::~Espion() {
    suivi_chargement = nullptr;
}

void amener_au_style(int style) {
    using Gestionnaire = void (TForm1::*)(TObject*);
    // Index 0 stays null because style 0 is reached by `charge3d` alone; indices 1 to 8 match the
    // style numbers, so `style` must lie in 0..8.
    static const Gestionnaire styles[9] = {nullptr,
                                           &TForm1::Damier3D1Click,
                                           &TForm1::Damier3D2Click,
                                           &TForm1::Damier3D3Click,
                                           &TForm1::Damier3D4Click,
                                           &TForm1::Damier3D5Click,
                                           &TForm1::Damier3D6Click,
                                           &TForm1::Damier3D7Click,
                                           &TForm1::Damier3D8Click};
    // Both go back to their start-up values, so the loads below really read the set and background
    // instead of finding them in place.
    style_damier = 0;
    fond_image5 = 0;
    Form1->charge3d(nullptr);
    if (style > 0) (Form1->*styles[style])(nullptr);
}

void Affichage::SetUp() {
    // Pictures are loaded by relative name, and the save dialog may leave another folder current.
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
    // Squares 1 to 30 hold black men, 43 to 72 white men, and 31 to 42 are empty.
    for (int s = 1; s <= 72; ++s) damier_affiche[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    // Loaded only while `image_case_vide` is still null, so once per run unless a test clears it.
    if (!Form1->image_case_vide) charger_images_2d(Form1);
    amener_au_style(STYLE_CLASSIQUE);
}

void Affichage::TearDown() {
    suivi_chargement = nullptr;
    SetCurrentDir(AnsiString(dossier()));
}

} // namespace essai
