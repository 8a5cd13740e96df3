// Board styles and the switch between the 2D board and the 3D view. The nine view items are plain
// check items: every handler clears them all and checks its own.
#include "display/affichage.h"
#include "display/dessin_interne.h"
#include "forms/unit1.h"

int8_t style_damier = 0;

TMenuItem* article_style(TForm1* f, int n) {
    TMenuItem* const styles[8] = {f->Damier3D1, f->Damier3D2, f->Damier3D3, f->Damier3D4,
                                  f->Damier3D5, f->Damier3D6, f->Damier3D7, f->Damier3D8};
    return styles[n - 1];
}

namespace {

// Classique and Nuit share set 1 and reload it only when coming from another set; Classique, Nuit
// and Luxe keep what is loaded when they are the current style already. Styles 4 to 8 always load.
// Besides the style number, what Image5 really holds is checked, so that the plain picture the 2D
// switch leaves is replaced.
// Every file is read before anything shows the change; a picture that cannot be read stands in,
// and the one box that reports them comes over the new board.
void choisir_style(TForm1* f, int n) {
    const TImagesIllisibles illisibles;
    bool jeu, fond;
    switch (n) {
    case STYLE_CLASSIQUE:
    case STYLE_NUIT:
        jeu = style_damier > STYLE_NUIT || jeu_images_3d != 1;
        fond = style_damier != n || fond_image5 != n;
        break;
    case STYLE_LUXE:
        jeu = style_damier != STYLE_LUXE || jeu_images_3d != 3;
        fond = style_damier != STYLE_LUXE || fond_image5 != STYLE_LUXE;
        break;
    default: jeu = fond = true;
    }
    const std::unique_ptr<TJeuLu> jeu_lu = jeu ? lire_jeu(f, n <= STYLE_NUIT ? 1 : n) : nullptr;
    const std::unique_ptr<TFondLu> fond_lu = fond ? lire_fond(f, n) : nullptr;

    f->Panel10->Visible = true;
    decocher_damiers();
    article_style(f, n)->Checked = true;
    f->Jeuenaveugle1->Enabled = true;
    f->Ouvertures1->Enabled = true;
    if (jeu_lu) installer_jeu(f, *jeu_lu);
    if (fond_lu) installer_fond(f, *fond_lu);
    f->placer_pions(f);
    style_damier = static_cast<int8_t>(n);
}

} // namespace

void decocher_damiers() {
    Form1->Damier2D1->Checked = false;
    for (int n = 1; n <= 8; ++n) article_style(Form1, n)->Checked = false;
}

int style_coche(TForm1* f) {
    for (int n = 1; n <= 8; ++n)
        if (article_style(f, n)->Checked) return n;
    return 0;
}

void TForm1::Damier3D1Click(TObject*) {
    choisir_style(this, STYLE_CLASSIQUE);
}
void TForm1::Damier3D2Click(TObject*) {
    choisir_style(this, STYLE_NUIT);
}
void TForm1::Damier3D3Click(TObject*) {
    choisir_style(this, STYLE_LUXE);
}
void TForm1::Damier3D4Click(TObject*) {
    choisir_style(this, STYLE_COPACABANA);
}
void TForm1::Damier3D5Click(TObject*) {
    choisir_style(this, STYLE_IPANEMA);
}
void TForm1::Damier3D6Click(TObject*) {
    choisir_style(this, STYLE_INFERNO);
}
void TForm1::Damier3D7Click(TObject*) {
    choisir_style(this, STYLE_GRAND_LUXE);
}
void TForm1::Damier3D8Click(TObject*) {
    choisir_style(this, STYLE_SALVADOR);
}

void TForm1::Damier2D1Click(TObject* Sender) {
    // The hidden 3D board gets Nuit's plain picture; the work picture is not drawn over it. From
    // styles 3 to 8 it goes back to Classique; all is read before anything changes.
    const TImagesIllisibles illisibles;
    const std::unique_ptr<TFondLu> fond_2d = lire_fond_2d(this);
    std::unique_ptr<TJeuLu> jeu_1;
    std::unique_ptr<TFondLu> fond_1;
    if (style_damier > STYLE_NUIT) {
        jeu_1 = lire_jeu(this, 1);
        fond_1 = lire_fond(this, 1);
    }
    installer_fond(this, *fond_2d);
    if (jeu_1) {
        installer_jeu(this, *jeu_1);
        installer_fond(this, *fond_1);
        placer_pions(Sender);
        style_damier = STYLE_CLASSIQUE;
    }
    Panel10->Visible = false;
    decocher_damiers();
    Damier2D1->Checked = true;
    Ouvertures1->Enabled = true;
    Numroterlescase1->Enabled = true;
}
