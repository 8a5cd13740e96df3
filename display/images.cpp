// Loading the pictures: the 2D pictures, the 3D picture sets (360 pictures, one per piece code and
// board position) and the backgrounds of the 3D styles. Nothing is drawn here but a background;
// callers redraw the board afterwards.
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "display/affichage.h"
#include "display/dessin_interne.h"
#include "display/dossier_programme.h"
#include "engine/damier.h"
#include "forms/unit1.h"

int8_t fond_image5 = 0;
int8_t jeu_images_3d = 0;
std::function<void(const char*)> suivi_chargement;

namespace {

// Image5 as the last whole background left it, to bring it back without reading the files.
std::unique_ptr<TBitmap> fond_nu;

void signaler(const char* chargeur) {
    if (suivi_chargement) suivi_chargement(chargeur);
}

// A file or folder of the program folder itself.
AnsiString dans_programme(const AnsiString& nom) {
    return !dossier_programme.empty() ? AnsiString(dossier_programme) + "/" + nom : nom;
}

// Makes a sub-folder of the program folder current; a missing one raises the file error.
void entrer_dans(const AnsiString& sous_dossier) {
    const AnsiString dossier = dans_programme(sous_dossier);
    if (!SetCurrentDir(dossier)) throw EFOpenError(LibraryText(ltCannotOpenFolder, dossier));
}

void noter_dossier_programme() {
    dossier_programme = GetCurrentDir().str();
}

} // namespace

void finir_au_programme(TCurrentDirScope& portee) {
    if (!dossier_programme.empty()) portee.ReturnTo(dossier_programme);
}

// Every picture of the set is read before any slot changes: a missing file leaves the set shown
// before whole.
std::unique_ptr<TJeuLu> lire_jeu(int jeu) {
    static constexpr const char* CHARGEURS[9] = {
        "", "charge3d", "", "charge3dm", "charge3da", "charge3dc", "charge3df", "charge3d7", "charge3d8"};
    signaler(CHARGEURS[jeu]);
    if (jeu == 1 || jeu == 3) noter_dossier_programme();
    TCurrentDirScope retour;
    finir_au_programme(retour);
    entrer_dans("Images" + AnsiString(jeu) + "s");
    static constexpr const char* PREFIXES[5] = {"pv", "pb", "db", "pn", "dn"};
    auto lu = std::make_unique<TJeuLu>();
    lu->jeu = jeu;
    char nom[32];
    for (int q = 1; q <= NB_CASES; ++q) {
        for (int code = VIDE; code <= DAME_NOIRE; ++code) {
            lu->images[code][q] = std::make_unique<TBitmap>();
            std::snprintf(nom, sizeof nom, "%s%d_%d.bmp", PREFIXES[code], jeu, q);
            lu->images[code][q]->LoadFromFile(nom);
        }
    }
    return lu;
}

void installer_jeu(TForm1* f, TJeuLu& lu) {
    for (int q = 1; q <= NB_CASES; ++q)
        for (int code = VIDE; code <= DAME_NOIRE; ++code)
            f->images_3d[code][q] = std::move(lu.images[code][q]);
    jeu_images_3d = static_cast<int8_t>(lu.jeu);
}

namespace {

std::unique_ptr<TFondLu> lire_fichiers_fond(const char* travail, const char* image, int n) {
    TCurrentDirScope retour;
    finir_au_programme(retour);
    auto lu = std::make_unique<TFondLu>();
    lu->n = n;
    lu->travail = std::make_unique<TPicture>();
    lu->travail->LoadFromFile(dans_programme(travail));
    lu->image = std::make_unique<TPicture>();
    lu->image->LoadFromFile(dans_programme(image));
    return lu;
}

} // namespace

std::unique_ptr<TFondLu> lire_fond(int n) {
    static constexpr const char* NOMS[9] = {"",
                                            "charge_damier1",
                                            "charge_damier2",
                                            "charge_damier3",
                                            "charge_damier4",
                                            "charge_damier5",
                                            "charge_damier6",
                                            "charge_damier7",
                                            "charge_damier8"};
    signaler(NOMS[n]);
    char travail[24], image[24];
    std::snprintf(travail, sizeof travail, "damier%dws.bmp", n);
    std::snprintf(image, sizeof image, "damier%ds.bmp", n);
    return lire_fichiers_fond(travail, image, n);
}

void installer_fond(TForm1* f, TFondLu& lu) {
    f->fond_damier = std::move(lu.travail);
    f->Image5->Picture->Assign(lu.image.get());
    if (lu.n == 0) {
        // The 2D switch's picture: the work picture is not drawn over it.
        fond_image5 = 0;
        return;
    }
    f->Image5->Canvas->Draw(0, 0, f->fond_damier->Graphic);
    fond_image5 = static_cast<int8_t>(lu.n);
    if (!fond_nu) fond_nu = std::make_unique<TBitmap>();
    fond_nu->Assign(f->Image5->Picture->Bitmap);
}

std::unique_ptr<TFondLu> lire_fond_2d() {
    signaler("damier2s");
    return lire_fichiers_fond("damier2ws.bmp", "damier2s.bmp", 0);
}

void TForm1::charge3d(TObject*) {
    installer_jeu(this, *lire_jeu(1));
}

void TForm1::charge3dm(TObject*) {
    installer_jeu(this, *lire_jeu(3));
}

void TForm1::charge3da(TObject*) {
    installer_jeu(this, *lire_jeu(4));
}

void TForm1::charge3dc(TObject*) {
    installer_jeu(this, *lire_jeu(5));
}

void TForm1::charge3df(TObject*) {
    installer_jeu(this, *lire_jeu(6));
}

void TForm1::charge3d7(TObject*) {
    installer_jeu(this, *lire_jeu(7));
}

void TForm1::charge3d8(TObject*) {
    installer_jeu(this, *lire_jeu(8));
}

void charge_damier(TForm1* f, int n) {
    if (n < 1 || n > 8) return;
    installer_fond(f, *lire_fond(n));
}

void charge_damier1(TForm1* f) {
    charge_damier(f, 1);
}
void charge_damier2(TForm1* f) {
    charge_damier(f, 2);
}
void charge_damier3(TForm1* f) {
    charge_damier(f, 3);
}
void charge_damier4(TForm1* f) {
    charge_damier(f, 4);
}
void charge_damier5(TForm1* f) {
    charge_damier(f, 5);
}
void charge_damier6(TForm1* f) {
    charge_damier(f, 6);
}
void charge_damier7(TForm1* f) {
    charge_damier(f, 7);
}
void charge_damier8(TForm1* f) {
    charge_damier(f, 8);
}

void charger_fonds_coches(TForm1* f) {
    for (int n = 1; n <= 8; ++n)
        if (article_style(f, n)->Checked) charge_damier(f, n);
}

void montrer_fond_nu(TForm1* f) {
    // What the last whole background load left is the bare board; the check mark may still name
    // the style being left (the 2D switch redraws before it moves the mark).
    if (fond_image5 != 0 && fond_nu && !fond_nu->GetEmpty())
        f->Image5->Canvas->Draw(0, 0, fond_nu.get());
    else if (const int n = style_coche(f))
        charge_damier(f, n);
}

namespace {

// The plain pictures that stand in for 2D pictures that cannot be read: the square's colour, a
// flat disc in the piece's colour, a king marked by a gold disc inside it.
constexpr int COTE_IMAGE_2D = 42, COTE_CASE_CLAIRE = 40;
constexpr TColor COULEUR_CASE = RGB(122, 75, 39), COULEUR_CASE_CLAIRE = RGB(246, 218, 100),
                 COULEUR_BLANCS = RGB(240, 234, 218), COULEUR_NOIRS = RGB(40, 36, 34),
                 COULEUR_COURONNE = RGB(212, 174, 80);

std::unique_ptr<TBitmap> image_de_remplacement(int cote, TColor fond, TColor piece, bool dame) {
    auto image = std::make_unique<TBitmap>();
    image->SetSize(cote, cote);
    TCanvas* c = image->Canvas;
    c->Brush->Color = fond;
    c->FillRect(Rect(0, 0, cote, cote));
    if (piece != fond) {
        c->Pen->Color = piece;
        c->Brush->Color = piece;
        c->Ellipse(4, 4, cote - 4, cote - 4);
        if (dame) {
            c->Pen->Color = COULEUR_COURONNE;
            c->Brush->Color = COULEUR_COURONNE;
            c->Ellipse(13, 13, cote - 13, cote - 13);
        }
    }
    return image;
}

} // namespace

std::string charger_images_2d(TForm1* f) {
    TCurrentDirScope retour;
    finir_au_programme(retour);
    if (!dossier_programme.empty()) retour.TryEnter(AnsiString(dossier_programme));
    struct Image2D {
        std::unique_ptr<TBitmap> TForm1::*membre;
        const char* fichier;
        int cote;
        TColor fond, piece;
        bool dame;
    };
    static constexpr Image2D IMAGES[6] = {
        {&TForm1::image_pion_blanc, "1pba.BMP", COTE_IMAGE_2D, COULEUR_CASE, COULEUR_BLANCS, false},
        {&TForm1::image_pion_noir, "1pna.bmp", COTE_IMAGE_2D, COULEUR_CASE, COULEUR_NOIRS, false},
        {&TForm1::image_dame_blanche, "1dba.bmp", COTE_IMAGE_2D, COULEUR_CASE, COULEUR_BLANCS, true},
        {&TForm1::image_dame_noire, "1dna.bmp", COTE_IMAGE_2D, COULEUR_CASE, COULEUR_NOIRS, true},
        {&TForm1::image_case_vide, "1pva.bmp", COTE_IMAGE_2D, COULEUR_CASE, COULEUR_CASE, false},
        {&TForm1::image_case_claire, "1cache.BMP", COTE_CASE_CLAIRE, COULEUR_CASE_CLAIRE, COULEUR_CASE_CLAIRE,
         false},
    };
    std::string illisibles;
    for (const Image2D& image : IMAGES) {
        std::unique_ptr<TBitmap>& bitmap = f->*image.membre;
        bitmap = std::make_unique<TBitmap>();
        try {
            // Named from the program folder: the box tells the folder too.
            bitmap->LoadFromFile(AnsiString("Images1s/") + image.fichier);
        } catch (const Exception& e) {
            bitmap = image_de_remplacement(image.cote, image.fond, image.piece, image.dame);
            illisibles += (illisibles.empty() ? "" : "\n") + std::string(e.what());
        }
    }
    return illisibles;
}
