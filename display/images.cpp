// Loading the pictures: the 2D pictures, the 3D picture sets (360 pictures, one per piece code and
// board position) and the backgrounds of the 3D styles. Nothing is drawn here but a background;
// callers redraw the board afterwards.
#include <cstdio>
#include <cstring>
#include <memory>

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
    return dossier_programme[0] ? AnsiString(dossier_programme) + "\\" + nom : nom;
}

// Makes a sub-folder of the program folder current; a missing one raises the file error.
void entrer_dans(const AnsiString& sous_dossier) {
    const AnsiString dossier = dans_programme(sous_dossier);
    if (!SetCurrentDir(dossier)) throw EFOpenError("Impossible d'ouvrir le dossier \"" + dossier + "\"");
}

void noter_dossier_programme() {
    std::snprintf(dossier_programme, sizeof dossier_programme, "%s", GetCurrentDir().c_str());
}

// Loads picture set `jeu` into images_3d, position by position, codes in the order pv pb db pn dn.
// A missing file raises the class library's error; the slots before it keep the new pictures and
// the failing slot holds an empty one.
void charger_jeu(TForm1* f, int jeu) {
    TRetourDossierProgramme retour;
    entrer_dans("Images" + AnsiString(jeu) + "s");
    static constexpr const char* PREFIXES[5] = {"pv", "pb", "db", "pn", "dn"};
    jeu_images_3d = 0;
    char nom[32];
    for (int q = 1; q <= NB_CASES; ++q) {
        for (int code = VIDE; code <= DAME_NOIRE; ++code) {
            delete f->images_3d[code][q];
            f->images_3d[code][q] = new TBitmap;
            std::snprintf(nom, sizeof nom, "%s%d_%d.bmp", PREFIXES[code], jeu, q);
            f->images_3d[code][q]->LoadFromFile(nom);
        }
    }
    jeu_images_3d = static_cast<int8_t>(jeu);
}

} // namespace

void TForm1::charge3d(TObject*) {
    signaler("charge3d");
    noter_dossier_programme();
    charger_jeu(this, 1);
}

void TForm1::charge3dm(TObject*) {
    signaler("charge3dm");
    noter_dossier_programme();
    charger_jeu(this, 3);
}

void TForm1::charge3da(TObject*) {
    signaler("charge3da");
    charger_jeu(this, 4);
}

void TForm1::charge3dc(TObject*) {
    signaler("charge3dc");
    charger_jeu(this, 5);
}

void TForm1::charge3df(TObject*) {
    signaler("charge3df");
    charger_jeu(this, 6);
}

void TForm1::charge3d7(TObject*) {
    signaler("charge3d7");
    charger_jeu(this, 7);
}

void TForm1::charge3d8(TObject*) {
    signaler("charge3d8");
    charger_jeu(this, 8);
}

void charge_damier(TForm1* f, int n) {
    static constexpr const char* NOMS[9] = {"",
                                            "charge_damier1",
                                            "charge_damier2",
                                            "charge_damier3",
                                            "charge_damier4",
                                            "charge_damier5",
                                            "charge_damier6",
                                            "charge_damier7",
                                            "charge_damier8"};
    if (n < 1 || n > 8) return;
    signaler(NOMS[n]);
    TRetourDossierProgramme retour;
    char nom[24];
    delete f->fond_damier;
    f->fond_damier = new TPicture;
    std::snprintf(nom, sizeof nom, "damier%dws.bmp", n);
    f->fond_damier->LoadFromFile(dans_programme(nom));
    std::snprintf(nom, sizeof nom, "damier%ds.bmp", n);
    f->Image5->Picture->LoadFromFile(dans_programme(nom));
    f->Image5->Canvas->Draw(0, 0, f->fond_damier->Graphic);
    fond_image5 = static_cast<int8_t>(n);
    if (!fond_nu) fond_nu = std::make_unique<TBitmap>();
    fond_nu->Assign(f->Image5->Picture->Bitmap);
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
    TMenuItem* const styles[8] = {f->Damier3D1, f->Damier3D2, f->Damier3D3, f->Damier3D4,
                                  f->Damier3D5, f->Damier3D6, f->Damier3D7, f->Damier3D8};
    for (int n = 1; n <= 8; ++n)
        if (styles[n - 1]->Checked) charge_damier(f, n);
}

void montrer_fond_nu(TForm1* f) {
    // What the last whole background load left is the bare board; the check mark may still name
    // the style being left (the 2D switch redraws before it moves the mark).
    if (fond_image5 != 0 && fond_nu && !fond_nu->GetEmpty())
        f->Image5->Canvas->Draw(0, 0, fond_nu.get());
    else if (const int n = style_coche(f))
        charge_damier(f, n);
}

void charger_fond_2d(TForm1* f) {
    signaler("damier2s");
    TRetourDossierProgramme retour;
    delete f->fond_damier;
    f->fond_damier = new TPicture;
    f->fond_damier->LoadFromFile(dans_programme("damier2ws.bmp"));
    f->Image5->Picture->LoadFromFile(dans_programme("damier2s.bmp"));
    fond_image5 = 0;
}

void charger_images_2d(TForm1* f) {
    TRetourDossierProgramme retour;
    entrer_dans("Images1s");
    struct Image2D {
        TBitmap* TForm1::*membre;
        const char* fichier;
    };
    static constexpr Image2D IMAGES[6] = {
        {&TForm1::image_pion_blanc, "1pba.BMP"},   {&TForm1::image_pion_noir, "1pna.bmp"},
        {&TForm1::image_dame_blanche, "1dba.bmp"}, {&TForm1::image_dame_noire, "1dna.bmp"},
        {&TForm1::image_case_vide, "1pva.bmp"},    {&TForm1::image_case_claire, "1cache.BMP"},
    };
    for (const Image2D& image : IMAGES) {
        TBitmap*& bitmap = f->*image.membre;
        delete bitmap;
        bitmap = new TBitmap;
        bitmap->LoadFromFile(image.fichier);
    }
}
