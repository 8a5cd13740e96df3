// Drawing the position: one square, a frame, the whole board, the square names.
// Drawing reads only damier_affiche: the search plays on damier while the paint handler runs.
#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "display/dessin_interne.h"
#include "engine/damier.h"
#include "forms/unit1.h"

uint8_t numeros_visibles = 0;
uint8_t damier_inverse = 0;

namespace {

constexpr int CELLULE = 41;
constexpr int DECALAGE_CASE = 9;
constexpr int DECALAGE_CASE_CLAIRE = 10;

bool case_valide(int s) {
    return s >= 1 && s <= NB_CASES;
}
bool code_valide(int code) {
    return code >= VIDE && code <= DAME_NOIRE;
}

// The place where square s stands: s itself, or 73 - s on the turned board.
int place(int s) {
    return damier_inverse ? TAILLE_DAMIER - s : s;
}

// Top-left corner of the 2D cell of square s.
TPoint coin_cellule(int s) {
    const int p = place(s);
    const int rangee = (p - 1) / 6;
    const int colonne = 10 - 2 * ((p - 1) % 6) + rangee % 2;
    return Point(CELLULE * colonne, CELLULE * rangee);
}

TBitmap* image_2d(TForm1* f, int code) {
    switch (code) {
    case VIDE: return f->image_case_vide.get();
    case PION_BLANC: return f->image_pion_blanc.get();
    case DAME_BLANCHE: return f->image_dame_blanche.get();
    case PION_NOIR: return f->image_pion_noir.get();
    case DAME_NOIRE: return f->image_dame_noire.get();
    }
    return nullptr;
}

} // namespace

bool aveugle_en_3d(TForm1* f) {
    return f->Jeuenaveugle1->Checked && style_coche(f) != 0;
}

void dessiner_case_vues(TForm1* f, int s, int code, bool en_3d) {
    if (!case_valide(s) || !code_valide(code)) return;
    const TPoint coin = coin_cellule(s);
    f->Canvas->Draw(coin.x + DECALAGE_CASE, coin.y + DECALAGE_CASE, image_2d(f, code));
    // The name is always that of s itself, also on the turned board.
    if (numeros_visibles) f->Canvas->TextOut(coin.x + DECALAGE_CASE, coin.y + CELLULE, noms_cases[s]);
    if (!en_3d) return;
    const int t = place(s);
    const int x = coord_cases_3d.x[t], y = coord_cases_3d.y[t];
    // The perspective picture belongs to the place where it is drawn.
    TBitmap* image = f->images_3d[code][t].get();
    f->Image5->Canvas->Draw(x, y, image);
    if (!numeros_visibles) return;
    TCanvas* canvas = f->Image5->Canvas;
    canvas->TextOut(x, y, noms_cases[s]);
    // A picture reaches a little into the row nearer the viewer, where the names of that row
    // stand: they are written again so that no order of drawing cuts them.
    if (!image || image->GetEmpty() || t > NB_CASES - 6) return;
    const TRect dessin = Rect(x, y, x + image->Width, y + image->Height);
    for (int n = (t - 1) / 6 * 6 + 7; n <= (t - 1) / 6 * 6 + 12; ++n) {
        const char* nom = noms_cases[place(n)];
        const int xn = coord_cases_3d.x[n], yn = coord_cases_3d.y[n];
        const TRect etiquette = Rect(xn, yn, xn + canvas->TextWidth(nom), yn + canvas->TextHeight(nom));
        if (etiquette.Left < dessin.Right && dessin.Left < etiquette.Right && etiquette.Top < dessin.Bottom &&
            dessin.Top < etiquette.Bottom)
            canvas->TextOut(xn, yn, nom);
    }
}

void redessiner_cases(TForm1* f) {
    const bool en_3d = !aveugle_en_3d(f);
    for (int s = 1; s <= NB_CASES; ++s) dessiner_case_vues(f, s, damier_affiche[s], en_3d);
}

void dessiner_case(uint8_t s, uint8_t code) {
    if (Form1) dessiner_case_vues(Form1, s, code, true);
}

void encadrer_case(uint8_t s, TColor couleur, bool ordinateur_au_trait) {
    if (!Form1 || !case_valide(s)) return;
    TForm1* f = Form1;
    const TPoint c = coin_cellule(s);
    // A line leaves out its end point: the path gives a frame two pixels wide over 9..50.
    static constexpr int CADRE[9][2] = {{9, 9},   {49, 9},  {49, 49}, {10, 49}, {10, 10},
                                        {50, 10}, {50, 50}, {9, 50},  {9, 9}};
    TCanvas* canvas = f->Canvas;
    canvas->Pen->Color = couleur;
    canvas->MoveTo(c.x + CADRE[0][0], c.y + CADRE[0][1]);
    for (int i = 1; i < 9; ++i) canvas->LineTo(c.x + CADRE[i][0], c.y + CADRE[i][1]);

    if (!f->Indicationdesmouvements1->Checked && ordinateur_au_trait) return;
    // The marker keeps the image canvas's own pen and brush: the colour is for the 2D frame.
    const int t = place(s);
    const int x = coord_cases_3d.x[t], y = coord_cases_3d.y[t];
    f->Image5->Canvas->Rectangle(x + 25, y + 25, x + 30, y + 30);
}

void TForm1::placer_pions(TObject* Sender) {
    // The outline belongs to the game screen, not to the intro screen.
    if (Fichier1->Visible) {
        Canvas->Pen->Color = clWhite;
        Canvas->Polyline({{7, 7}, {503, 7}, {503, 503}, {7, 503}, {7, 7}});
        Canvas->Pen->Color = clGray;
        Canvas->Polyline({{6, 6}, {502, 6}, {502, 502}, {6, 502}, {6, 6}});
    }
    // Blind play keeps the 3D board bare through every full redraw.
    const bool aveugle = aveugle_en_3d(this);
    if (aveugle) montrer_fond_nu(this);
    for (int i = 1; i <= NB_CASES; ++i) {
        // The i-th light cell in reading order; turning maps light cells onto light cells.
        const int x = 82 * ((i - 1) % 6) + CELLULE * (((i - 1) / 6 + 1) % 2) + DECALAGE_CASE_CLAIRE;
        const int y = CELLULE * ((i - 1) / 6) + DECALAGE_CASE_CLAIRE;
        Canvas->Draw(x, y, image_case_claire.get());
        dessiner_case_vues(this, i, damier_affiche[i], !aveugle);
    }
    if (numeros_visibles) {
        numeros_visibles = 0;
        numerotation(Sender);
    }
    Canvas->Pen->Color = clBlack;
    Canvas->Brush->Color = clSilver;
}

void TForm1::numerotation(TObject* Sender) {
    if (!numeros_visibles) {
        numeros_visibles = 1;
        Numroterlescase1->Checked = true;
        Canvas->Brush->Color = clSilver; // the background of the 2D names
        redessiner_cases(this);
        return;
    }
    numeros_visibles = 0;
    Numroterlescase1->Checked = false;
    // A 2D name reaches below its square's picture, into the light cell under it (into the
    // board's outline on the last row), where redrawing the squares alone would leave it.
    placer_pions(Sender);
}
