#include "forms/unit6.h"

#include <string>

#include "forms/liaison.h"
#include "forms/unit6_edits.h"

TForm6* Form6 = nullptr;

// Two runs of tables 4 and 5 leave room for numbers that the single values took.
int numero_edit_table(int k, int s) {
    switch (k) {
    case 4: return s >= 58 ? 361 - s : 383 - s;
    case 5: return s >= 30 ? 455 - s : 469 - s;
    default: {
        static const int fin[8] = {73, 145, 217, 289, 0, 0, 541, 613};
        return fin[k] - s;
    }
    }
}

namespace {

// A label that ends before the control at fin (0: no limit): the layout's widths were made for a
// narrower font than the ones here, so a label that would run under its edit takes a smaller font.
void texte(TForm6* f, TWinControl* parent, int& n, const char* titre, int gauche, int haut, int fin = 0) {
    const std::string nom = "Label" + std::to_string(++n);
    auto* l = creer<TLabel>(f, parent, nom.c_str(), gauche, haut + 3, 0, 16);
    l->AutoSize = true;
    l->Font->Height = -10;
    l->Caption = titre;
    for (int h = -9; fin > 0 && h <= -7 && l->Left + l->Width > fin - 1; ++h) l->Font->Height = h;
}

} // namespace

TEdit* TForm6::edit_numero(int n) const {
    return n >= 1 && n <= 612 ? this->*edits_numerotes_form6[n] : nullptr;
}

TForm6::TForm6(TComponent* Owner) : TForm(Owner) {
    Name = "Form6";
    Caption = "Toutes les valeurs des tableaux sont en  1/200ème de pion";
    SetBounds(164, 102, 812, 575);
    WindowState = wsMaximized;
    Font->Name = "MS Sans Serif";
    Font->Height = -11;

    parametre0 = creer<TPanel>(this, this, "parametre0", 5, 0, 796, 545);
    parametre0->Caption = "";
    TPanel* p0 = parametre0;
    int labels = 0;
    // The layout's boxes were drawn for narrower digits than any font here has: without a border,
    // and the single values one size down, "255" and "-128" fit. Boxes 24 apart would then run into
    // one white strip, so they keep a pixel of the panel between them.
    auto valeur = [this, p0](TEdit*& e, const char* nom, int gauche, int haut) {
        e = creer<TEdit>(this, p0, nom, gauche, haut, 23, 21);
        e->BorderStyle = bsNone;
        e->Font->Height = -9;
        e->Text = "0";
    };

    texte(this, p0, labels, "Début de partie : + de", 16, 8, 120);
    valeur(phase0_bas, "phase0_bas", 120, 8);
    texte(this, p0, labels, "pièces", 152, 8, 192);
    texte(this, p0, labels, "Milieu de parties : + de ", 192, 8, 304);
    valeur(phase1_bas, "phase1_bas", 304, 8);
    texte(this, p0, labels, "pièces", 336, 8);
    texte(this, p0, labels, "Préfinale : + de ", 440, 8, 520);
    valeur(phase2_bas, "phase2_bas", 520, 8);
    texte(this, p0, labels, "pièces", 552, 8);
    texte(this, p0, labels, "Finale : (le reste)", 648, 8);

    auto numerote = [this, &valeur](int n, int gauche, int haut) {
        const std::string nom = "Edit" + std::to_string(n);
        valeur(this->*edits_numerotes_form6[n], nom.c_str(), gauche, haut);
    };
    // Tempo weights above each row of tables.
    const struct {
        int haut, numeros[4], edits[4], textes[4];
    } tempos[2] = {{32, {320, 321, 322, 323}, {96, 248, 496, 672}, {128, 272, 520, 696}},
                   {256, {324, 325, 438, 439}, {96, 256, 472, 648}, {120, 280, 496, 680}}};
    for (const auto& t : tempos) {
        texte(this, p0, labels, "Temps d'avance =", 8, t.haut, 96);
        for (int i = 0; i < 4; ++i) {
            numerote(t.numeros[i], t.edits[i], t.haut);
            texte(this, p0, labels, "/200 de pion", t.textes[i], t.haut);
        }
    }

    // The eight tables, laid out as the board: square 72 at the top left, square 1 at the bottom right.
    TPanel** tables[8] = {&parmetre1, &Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7};
    const char* noms_tables[8] = {"parmetre1", "Panel1", "Panel2", "Panel3",
                                  "Panel4",    "Panel5", "Panel6", "Panel7"};
    const char* titres[8] = {"Début par défaut",         "Milieu par défaut",
                             "Préfinale par défaut",     "Finale par défaut",
                             "Début variante type 1 : ", "Milieu variante type 1 : ",
                             "Début variante type 2 : ", "Milieu variante type 2 : "};
    const int gauches_titres[8] = {48, 256, 456, 648, 40, 240, 456, 624};
    for (int k = 0; k < 8; ++k) {
        const int gauche = 200 * (k % 4);
        const int haut = k < 4 ? 48 : 272;
        TPanel* p = creer<TPanel>(this, p0, noms_tables[k], gauche, haut, 193, 193);
        p->Caption = "";
        *tables[k] = p;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 6; ++c) {
                const int n = numero_edit_table(k, 72 - 6 * r - c);
                const std::string nom = "Edit" + std::to_string(n);
                TEdit* e = creer<TEdit>(this, p, nom.c_str(), (r % 2 == 0 ? 16 : 0) + 32 * c, 16 * r, 17, 18);
                e->Font->Name = "MS Serif";
                e->Font->Height = -8;
                e->Font->Color = clBlack;
                e->BorderStyle = bsNone;
                e->Text = "0";
                this->*edits_numerotes_form6[n] = e;
            }
        texte(this, p0, labels, titres[k], gauches_titres[k], haut + 192 - 3);
    }

    // Variant squares: seven white and seven black squares for each variant type.
    texte(this, p0, labels, "Variante type 1 si 8 des 14 conditions  ci après sont vérifiées :", 8, 480);
    texte(this, p0, labels, "cases possiblement blanches", 8, 496, 152);
    texte(this, p0, labels, "cases possiblement noires", 8, 520, 152);
    texte(this, p0, labels, "Variante type 2 si 8 des 14 conditions  ci après sont vérifiées :", 432, 480);
    const int blanches_2[7] = {318, 319, 426, 427, 428, 429, 430};
    for (int i = 0; i < 7; ++i) {
        numerote(304 + i, 152 + 24 * i, 496);
        numerote(311 + i, 152 + 24 * i, 520);
        numerote(blanches_2[i], 424 + 24 * i, 496);
        numerote(431 + i, 424 + 24 * i, 520);
    }

    parametrecancel = creer<TBitBtn>(this, p0, "parametrecancel", 648, 496, 65, 41);
    parametrecancel->Kind = bkCancel;
    parametrecancel->Caption = "Cancel";
    parametreOK = creer<TBitBtn>(this, p0, "parametreOK", 712, 496, 65, 41);
    parametreOK->Kind = bkOK;

    parametreOK->OnClick = lier(this, &TForm6::parametreOKClick, "parametreOKClick");
    parametrecancel->OnClick = lier(this, &TForm6::parametrecancelClick, "parametrecancelClick");
}
