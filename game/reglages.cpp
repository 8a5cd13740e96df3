/*
 * Answers the menu "Niveau", the transposition-table sizes and the on/off options from two
 * constant tables. A level click copies its row's time limits, minutes and level number into the
 * game settings and moves the check mark. A size click sets the size and margin, then reallocates
 * the table. The custom level "Autre" takes the minutes typed in Nbminutes through nombre_en_tete
 * and derives both limits from them. The option items only flip their own mark, and two of them
 * also stop the search on the user's time.
 */
#include "game/reglages.h"

#include <cctype>
#include <climits>

#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/horloges.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"

// Handlers pick rows by position, not by the niveau column: niveau1 passes row 9, whose niveau is
// 11, so inserting a row shifts every handler after it.
const TNiveau table_niveaux[NB_NIVEAUX] = {
    {&TForm1::Dbutant1, 5, 58, 1, 0},
    {&TForm1::Niveau01, 2, 58, 1, 1},
    {&TForm1::Niveau02, 5, 158, 1, 2},
    {&TForm1::Niveau03, 6, 358, 1, 3},
    {&TForm1::Niveau04, 10, 600, 1, 4},
    {&TForm1::Niveau05, 160, 178, 3, 5},
    {&TForm1::Niveau06, 270, 298, 5, 6},
    {&TForm1::Niveau07, 540, 598, 10, 7},
    {&TForm1::Niveau081, 1680, 1798, 30, 8},
    {&TForm1::N150coupsen3mn1, 160, 178, 3, 11},
    {&TForm1::N250coupsen5mn1, 270, 298, 5, 12},
    {&TForm1::N350coupsen10mn1, 540, 598, 10, 13},
    {&TForm1::N450coupsen30mn1, 1680, 1798, 30, 14},
    {&TForm1::N550coupsen1h1, 3360, 3598, 60, 15},
    {&TForm1::N650coupsen2h1, 6700, 7198, 120, 16},
    {&TForm1::N7longlong1, 320000, 319998, 500, 17},
    {&TForm1::N8Autre1, 0, 0, 0, NIVEAU_AUTRE},
};

// Rows are picked by position in the size handlers' order; taille goes to taille_hachage and marge
// to marge_hachage.
const TTailleHachage tailles_hachage[NB_TAILLES_HACHAGE] = {
    {&TForm1::N0Mo1, 10, -4},   {&TForm1::N07Mo1, 50, 0},   {&TForm1::N15Mo1, 100, 2},
    {&TForm1::N3Mo1, 200, 2},   {&TForm1::N5Mo1, 350, 2},   {&TForm1::N10Mo1, 700, 4},
    {&TForm1::N15Mo2, 1000, 6}, {&TForm1::N30Mo1, 2000, 8},
};

namespace {

// Custom minutes above this would overflow the limit of 60 x M - 2 seconds.
constexpr int32_t MINUTES_MAX = (INT32_MAX - 2) / 60;

// Clearing the whole group before checking the row's item keeps a single level marked.
void choisir_niveau(TForm1* f, int i) {
    const TNiveau& n = table_niveaux[i];
    decocher_niveaux(f);
    cadence_temps = n.cadence_temps;
    cadence_limite = n.cadence_limite;
    f->Nbminutes->Text = IntToStr(n.minutes);
    (f->*n.item)->Checked = true;
    niveau = n.niveau;
}

// taille_hachage must be set before decocher_tailles_hachage, because that call reallocates for
// the current size; in the other order the table would keep the old size.
void choisir_taille(TForm1* f, int i) {
    taille_hachage = tailles_hachage[i].taille;
    marge_hachage = tailles_hachage[i].marge;
    decocher_tailles_hachage(f);
    (f->*tailles_hachage[i].item)->Checked = true;
}

void inverser(TMenuItem* item) {
    item->Checked = !item->Checked;
}

} // namespace

// Example: "  -12ab" gives -12 and "abc" gives 0. Once v passes INT32_MAX it stops growing but the
// digits are still read, so "99999999999" gives 2147483647 and its negative gives -2147483647. The
// int64 holds v x 10 + 9 for any v up to INT32_MAX.
int32_t nombre_en_tete(const char* texte) {
    const char* p = texte;
    while (*p == ' ' || *p == '\t') ++p;
    bool negatif = false;
    if (*p == '+' || *p == '-') negatif = *p++ == '-';
    int64_t v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if (v <= INT32_MAX) v = v * 10 + (*p - '0');
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(negatif ? -v : v);
}

void decocher_niveaux(TForm1* form) {
    for (const TNiveau& n : table_niveaux) (form->*n.item)->Checked = false;
}

void cocher_niveau(TForm1* form, uint8_t n) {
    decocher_niveaux(form);
    // The niveau values in the table are all distinct, so at most one item gets checked; a value
    // that is in no row leaves every item cleared.
    for (const TNiveau& l : table_niveaux)
        if (l.niveau == n) (form->*l.item)->Checked = true;
}

void decocher_tailles_hachage(TForm1* form) {
    for (const TTailleHachage& t : tailles_hachage) (form->*t.item)->Checked = false;
    // Every size click therefore reallocates the table, including a click on the size already in
    // force.
    redimensionner_hachage();
}

void cocher_taille_hachage(TForm1* form) {
    // Compares sizes only; the table is not reallocated.
    for (const TTailleHachage& t : tailles_hachage) (form->*t.item)->Checked = t.taille == taille_hachage;
}

void TForm1::Dbutant1Click(TObject*) {
    choisir_niveau(this, 0);
}
void TForm1::Niveau01Click(TObject*) {
    choisir_niveau(this, 1);
}
void TForm1::Niveau02Click(TObject*) {
    choisir_niveau(this, 2);
}
void TForm1::Niveau03Click(TObject*) {
    choisir_niveau(this, 3);
}
void TForm1::Niveau04Click(TObject*) {
    choisir_niveau(this, 4);
}
void TForm1::Niveau05Click(TObject*) {
    choisir_niveau(this, 5);
}
void TForm1::Niveau06Click(TObject*) {
    choisir_niveau(this, 6);
}
void TForm1::Niveau07Click(TObject*) {
    choisir_niveau(this, 7);
}
void TForm1::Niveau081Click(TObject*) {
    choisir_niveau(this, 8);
}
void TForm1::niveau1(TObject*) {
    choisir_niveau(this, 9);
}
void TForm1::niveau2(TObject*) {
    choisir_niveau(this, 10);
}
void TForm1::niveau3(TObject*) {
    choisir_niveau(this, 11);
}
void TForm1::niveau4(TObject*) {
    choisir_niveau(this, 12);
}
void TForm1::niveau5(TObject*) {
    choisir_niveau(this, 13);
}
void TForm1::niveau6(TObject*) {
    choisir_niveau(this, 14);
}
void TForm1::niveau7(TObject*) {
    choisir_niveau(this, 15);
}

void TForm1::N8Autre1Click(TObject*) {
    // Only shows the panel; the level and its limits change when its OK button accepts a valid
    // entry.
    Panel9->Visible = true;
    Panel9->BringToFront();
}

// "OK" button (BitBtn24) of the main window's panel Niveau > "X : Spécial" > "Autre"
void TForm1::BitBtn24Click(TObject*) {
    // An empty or non-positive entry leaves the panel open for another try.
    const int32_t m = nombre_en_tete(Nbminutes->Text.c_str());
    if (m <= 0) return;
    // The cap keeps 60 x minutes - 2 within int32.
    const int32_t minutes = m > MINUTES_MAX ? MINUTES_MAX : m;
    Panel9->Visible = false;
    decocher_niveaux(this);
    // Example: 10 minutes gives 550 and 598, the same limits as the 10-minute rows of the table.
    cadence_temps = 55 * minutes;
    cadence_limite = 60 * minutes - 2;
    N8Autre1->Checked = true;
    niveau = NIVEAU_AUTRE;
}

// "Annuler" button (BitBtn25) of the main window's panel Niveau > "X : Spécial" > "Autre"
void TForm1::BitBtn25Click(TObject*) {
    Panel9->Visible = false;
    // Cancelling leaves the level, its limits and the marks as they were; only the pieces are
    // drawn again.
    placer_pions(this);
}

void TForm1::N0Mo1Click(TObject*) {
    choisir_taille(this, 0);
}
void TForm1::N07Mo1Click(TObject*) {
    choisir_taille(this, 1);
}
void TForm1::N15Mo1Click(TObject*) {
    choisir_taille(this, 2);
}
void TForm1::N3Mo1Click(TObject*) {
    choisir_taille(this, 3);
}
void TForm1::N5Mo1Click(TObject*) {
    choisir_taille(this, 4);
}
void TForm1::N10Mo1Click(TObject*) {
    choisir_taille(this, 5);
}
void TForm1::N15Mo2Click(TObject*) {
    choisir_taille(this, 6);
}
void TForm1::N30Mo1Click(TObject*) {
    choisir_taille(this, 7);
}

void TForm1::Ordinateurcontreordinateur1Click(TObject*) {
    clore_tour_sans_coup(this);
    inverser(Ordinateurcontreordinateur1);
    // "Humain contre humain" and contre_ordinateur are one setting in two places.
    Humaincontrehumain1->Checked = false;
    // Set to 1 whether the item is being checked or unchecked.
    contre_ordinateur = 1;
    reprendre_couleur_ordinateur(this);
    // The search on the user's time would hold the computer's first move back until it ends.
    if (Ordinateurcontreordinateur1->Checked) arreter_reflexion_adverse();
}
void TForm1::Rflexionsurtempsadverse1Click(TObject*) {
    inverser(Rflexionsurtempsadverse1);
    // Unchecking stops a search on the user's time that is already running; checking starts none
    // here.
    if (!Rflexionsurtempsadverse1->Checked) arreter_reflexion_adverse();
}
void TForm1::Arretrflexionparclicsouris1Click(TObject*) {
    // These items keep no variable: other code reads their Checked directly, as saisie_coup.cpp
    // does with Dcomposerlesprises1 for capture animation.
    inverser(Arretrflexionparclicsouris1);
}
void TForm1::Indicationdesmouvements1Click(TObject*) {
    inverser(Indicationdesmouvements1);
}
void TForm1::Dcomposerlesprises1Click(TObject*) {
    inverser(Dcomposerlesprises1);
}
void TForm1::Bipchaquecoup2Click(TObject*) {
    inverser(Bipchaquecoup2);
}
void TForm1::Commentaires1Click(TObject*) {
    inverser(Commentaires1);
}
void TForm1::Alphabeticalnumber1Click(TObject*) {
    inverser(Alphabeticalnumber1);
}
