// Loading the pictures: the 2D pictures, the 3D picture sets (360 pictures, one per piece code and
// board position) and the backgrounds of the 3D styles. Nothing is drawn here but a background;
// callers redraw the board afterwards. A picture that cannot be read stands in plain, so that the
// board can be played on all the same.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <utility>

#include "display/affichage.h"
#include "display/dessin_interne.h"
#include "display/dossier_programme.h"
#include "engine/damier.h"
#include "forms/messages.h"
#include "forms/unit1.h"

int8_t fond_image5 = 0;
int8_t jeu_images_3d = 0;
std::function<void(const char*)> suivi_chargement;
std::function<void(const char*)> boite_images_illisibles;

namespace {

// The box names this many pictures at most; past them, one fewer and how many more.
constexpr size_t LIGNES_BOITE = 6;

TImagesIllisibles* rapport_en_cours = nullptr;
// The pictures reported, by the name the box gives them: each is reported again only once it has
// been read in between (blind play reads its background at every click).
std::set<std::string> images_signalees;

void image_lue(const AnsiString& nom) {
    images_signalees.erase(nom.str());
}

void image_illisible(const AnsiString& nom, const AnsiString& message) {
    if (!images_signalees.insert(nom.str()).second) return;
    if (rapport_en_cours) {
        rapport_en_cours->noter(message.str());
        return;
    }
    TImagesIllisibles seul;
    seul.noter(message.str());
}

// Reads one picture; one that cannot be read is noted under the name the box gives it (the file,
// under its folder when one is given) and leaves the picture empty.
template <class Image>
bool lire_image(Image& image, const char* fichier, const AnsiString* dossier = nullptr) {
    const auto nom = [&] { return dossier ? *dossier + fichier : AnsiString(fichier); };
    try {
        image.LoadFromFile(fichier);
    } catch (const EInvalidGraphic&) {
        image_illisible(nom(), LibraryText(ltInvalidPicture, nom()));
        return false;
    } catch (const Exception&) {
        image_illisible(nom(), LibraryText(ltCannotOpenFile, nom()));
        return false;
    }
    if (!images_signalees.empty()) image_lue(nom());
    return true;
}

// The colours of the plain pictures that stand in for those that cannot be read.
constexpr TColor COULEUR_CASE = RGB(122, 75, 39), COULEUR_CASE_CLAIRE = RGB(246, 218, 100),
                 COULEUR_BLANCS = RGB(240, 234, 218), COULEUR_NOIRS = RGB(40, 36, 34),
                 COULEUR_COURONNE = RGB(212, 174, 80);

// The square's colour, a flat disc in the piece's colour, a king marked by a gold disc inside it.
std::unique_ptr<TBitmap> image_de_remplacement(int largeur, int hauteur, TColor fond, TColor piece,
                                               bool dame) {
    auto image = std::make_unique<TBitmap>();
    image->SetSize(largeur, hauteur);
    TCanvas* c = image->Canvas;
    c->Brush->Color = fond;
    c->FillRect(Rect(0, 0, largeur, hauteur));
    if (piece != fond) {
        const int marge = std::max(1, std::min(largeur, hauteur) * 2 / 21);
        c->Pen->Color = piece;
        c->Brush->Color = piece;
        c->Ellipse(marge, marge, largeur - marge, hauteur - marge);
        if (dame) {
            const int mx = largeur * 13 / 42, my = hauteur * 13 / 42;
            c->Pen->Color = COULEUR_COURONNE;
            c->Brush->Color = COULEUR_COURONNE;
            c->Ellipse(mx, my, largeur - mx, hauteur - my);
        }
    }
    return image;
}

// About the size of a square's picture in the program's sets: for a square of which no picture
// was ever read.
constexpr int LARGEUR_CASE_3D = 40, HAUTEUR_CASE_3D = 32;

// Every picture of the set that could not be read stands in plain, of the size of its position's
// other pictures, else of the set shown before (the sets share one perspective).
void remplacer_illisibles(TForm1* f, TJeuLu& lu) {
    static constexpr TColor PIECES[5] = {COULEUR_CASE, COULEUR_BLANCS, COULEUR_BLANCS, COULEUR_NOIRS,
                                         COULEUR_NOIRS};
    for (int q = 1; q <= NB_CASES; ++q) {
        const TBitmap* modele = nullptr;
        bool complete = true;
        for (int code = VIDE; code <= DAME_NOIRE; ++code) {
            if (!lu.images[code][q])
                complete = false;
            else if (!modele)
                modele = lu.images[code][q].get();
        }
        if (complete) continue;
        for (int code = VIDE; code <= DAME_NOIRE && !modele && f; ++code)
            if (f->images_3d[code][q] && !f->images_3d[code][q]->GetEmpty())
                modele = f->images_3d[code][q].get();
        const int largeur = modele ? modele->GetWidth() : LARGEUR_CASE_3D;
        const int hauteur = modele ? modele->GetHeight() : HAUTEUR_CASE_3D;
        for (int code = VIDE; code <= DAME_NOIRE; ++code)
            if (!lu.images[code][q])
                lu.images[code][q] = image_de_remplacement(largeur, hauteur, COULEUR_CASE, PIECES[code],
                                                           code == DAME_BLANCHE || code == DAME_NOIRE);
    }
}

// Image5 as the last whole background left it, to bring it back without reading the files.
std::unique_ptr<TBitmap> fond_nu;

void signaler(const char* chargeur) {
    if (suivi_chargement) suivi_chargement(chargeur);
}

// A file or folder of the program folder itself.
AnsiString dans_programme(const AnsiString& nom) {
    return !dossier_programme.empty() ? AnsiString(dossier_programme) + "/" + nom : nom;
}

void noter_dossier_programme() {
    dossier_programme = GetCurrentDir().str();
}

} // namespace

void finir_au_programme(TCurrentDirScope& portee) {
    if (!dossier_programme.empty()) portee.ReturnTo(dossier_programme);
}

// Every picture of the set is read before any slot changes; one that cannot be read, or all of a
// folder that cannot be opened, stand in plain.
std::unique_ptr<TJeuLu> lire_jeu(TForm1* f, int jeu) {
    static constexpr const char* CHARGEURS[9] = {
        "", "charge3d", "", "charge3dm", "charge3da", "charge3dc", "charge3df", "charge3d7", "charge3d8"};
    signaler(CHARGEURS[jeu]);
    if (jeu == 1 || jeu == 3) noter_dossier_programme();
    TCurrentDirScope retour;
    finir_au_programme(retour);
    const AnsiString sous_dossier = "Images" + AnsiString(jeu) + "s";
    const AnsiString dossier = dans_programme(sous_dossier);
    auto lu = std::make_unique<TJeuLu>();
    lu->jeu = jeu;
    if (retour.TryEnter(dossier)) {
        image_lue(dossier);
        static constexpr const char* PREFIXES[5] = {"pv", "pb", "db", "pn", "dn"};
        // The box names a picture under its folder.
        const AnsiString sous_dossier_nomme = sous_dossier + "/";
        char nom[32];
        for (int q = 1; q <= NB_CASES; ++q) {
            for (int code = VIDE; code <= DAME_NOIRE; ++code) {
                auto image = std::make_unique<TBitmap>();
                std::snprintf(nom, sizeof nom, "%s%d_%d.bmp", PREFIXES[code], jeu, q);
                if (lire_image(*image, nom, &sous_dossier_nomme)) lu->images[code][q] = std::move(image);
            }
        }
    } else {
        image_illisible(dossier, LibraryText(ltCannotOpenFolder, dossier));
    }
    remplacer_illisibles(f, *lu);
    return lu;
}

void installer_jeu(TForm1* f, TJeuLu& lu) {
    for (int q = 1; q <= NB_CASES; ++q)
        for (int code = VIDE; code <= DAME_NOIRE; ++code)
            f->images_3d[code][q] = std::move(lu.images[code][q]);
    jeu_images_3d = static_cast<int8_t>(lu.jeu);
}

namespace {

// A background picture that cannot be read stands in plain, of the size of the image it fills; a
// work picture, by the background itself, which it is drawn over.
std::unique_ptr<TFondLu> lire_fichiers_fond(TForm1* f, const char* travail, const char* image, int n) {
    TCurrentDirScope retour;
    finir_au_programme(retour);
    auto lu = std::make_unique<TFondLu>();
    lu->n = n;
    lu->travail = std::make_unique<TPicture>();
    const bool travail_lu = lire_image(*lu->travail, dans_programme(travail).c_str());
    lu->image = std::make_unique<TPicture>();
    if (!lire_image(*lu->image, dans_programme(image).c_str()))
        lu->image->Assign(image_de_remplacement(f->Image5->Width, f->Image5->Height, COULEUR_CASE_CLAIRE,
                                                COULEUR_CASE_CLAIRE, false)
                              .get());
    if (!travail_lu) lu->travail->Assign(lu->image.get());
    return lu;
}

} // namespace

std::unique_ptr<TFondLu> lire_fond(TForm1* f, int n) {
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
    return lire_fichiers_fond(f, travail, image, n);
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

std::unique_ptr<TFondLu> lire_fond_2d(TForm1* f) {
    signaler("damier2s");
    return lire_fichiers_fond(f, "damier2ws.bmp", "damier2s.bmp", 0);
}

namespace {

void charger_jeu(TForm1* f, int jeu) {
    const TImagesIllisibles illisibles;
    installer_jeu(f, *lire_jeu(f, jeu));
}

} // namespace

void TForm1::charge3d(TObject*) {
    charger_jeu(this, 1);
}

void TForm1::charge3dm(TObject*) {
    charger_jeu(this, 3);
}

void TForm1::charge3da(TObject*) {
    charger_jeu(this, 4);
}

void TForm1::charge3dc(TObject*) {
    charger_jeu(this, 5);
}

void TForm1::charge3df(TObject*) {
    charger_jeu(this, 6);
}

void TForm1::charge3d7(TObject*) {
    charger_jeu(this, 7);
}

void TForm1::charge3d8(TObject*) {
    charger_jeu(this, 8);
}

void charge_damier(TForm1* f, int n) {
    if (n < 1 || n > 8) return;
    const TImagesIllisibles illisibles;
    installer_fond(f, *lire_fond(f, n));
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

// The sizes of the 2D pictures, for those that stand in.
constexpr int COTE_IMAGE_2D = 42, COTE_CASE_CLAIRE = 40;

} // namespace

void charger_images_2d(TForm1* f) {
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
    const TImagesIllisibles illisibles;
    for (const Image2D& image : IMAGES) {
        std::unique_ptr<TBitmap>& bitmap = f->*image.membre;
        bitmap = std::make_unique<TBitmap>();
        // Named from the program folder: the box tells the folder too.
        if (!lire_image(*bitmap, (AnsiString("Images1s/") + image.fichier).c_str()))
            bitmap = image_de_remplacement(image.cote, image.cote, image.fond, image.piece, image.dame);
    }
}

TImagesIllisibles::TImagesIllisibles() : exceptions_(std::uncaught_exceptions()) {
    if (!rapport_en_cours) rapport_en_cours = this;
}

TImagesIllisibles::~TImagesIllisibles() {
    if (rapport_en_cours != this) return;
    rapport_en_cours = nullptr;
    if (nombre_ == 0 || std::uncaught_exceptions() > exceptions_) return;
    std::string texte;
    const size_t montrees = nombre_ <= LIGNES_BOITE ? nombre_ : LIGNES_BOITE - 1;
    for (size_t i = 0; i < montrees; ++i) texte += (i ? "\n" : "") + lignes_[i];
    if (montrees < nombre_) {
        char autres[160];
        std::snprintf(autres, sizeof autres, texte_message(MESSAGE_AUTRES_IMAGES_ILLISIBLES),
                      static_cast<int>(nombre_ - montrees));
        texte += std::string("\n") + autres;
    }
    if (boite_images_illisibles)
        boite_images_illisibles(texte.c_str());
    else
        Application->MessageBox(AnsiString(texte), Application->Title, MB_OK | MB_ICONERROR);
}

void TImagesIllisibles::noter(const std::string& message) {
    if (lignes_.size() < LIGNES_BOITE) lignes_.push_back(message);
    ++nombre_;
}
