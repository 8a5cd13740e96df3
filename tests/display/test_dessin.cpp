// Drawing on both boards: squares in their cells, frames and markers, names, the full redraw and
// turning the board.
#include <memory>
#include <utility>

#include "tests/display/essai.h"

namespace {

using namespace essai;

struct Cellule {
    int col, rangee;
};

// The cell where the click space puts place p (its column counted from the right).
Cellule cellule_de_place(int p) {
    // Row `v` holds places 6v+1 to 6v+6, one per dark cell. The loop finds the column `u` with u+v
    // odd and u/2+6v+1 = p, then mirrors it to 11-u. Example: p = 1 gives v = 0, u = 1, cell (10,
    // 0); p = 7 gives v = 1, u = 0, cell (11, 1).
    const int v = (p - 1) / 6;
    for (int u = 0; u < 12; ++u)
        if ((u + v) % 2 == 1 && u / 2 + 6 * v + 1 == p) return {11 - u, v};
    // Reached only for `p` outside 1..72.
    return {-1, -1};
}

void position_melangee() {
    // `s % 5` cycles the piece codes 0 to 4 over the squares, so each square's colour differs from
    // the squares beside it in number.
    for (int s = 1; s <= 72; ++s) damier_affiche[s] = static_cast<uint8_t>(s % 5);
}

class Dessin : public Affichage {};

TEST_F(Dessin, ChaqueCaseDansSaCelluleDansLesDeuxSens) {
    position_melangee();
    for (uint8_t inverse : {0, 1}) {
        damier_inverse = inverse;
        Form1->placer_pions(nullptr);
        for (int p = 1; p <= 72; ++p) {
            // On the turned board, place `p` shows square 73 - p.
            const int s = inverse ? 73 - p : p;
            const int code = damier_affiche[s];
            const Cellule c = cellule_de_place(p);
            const TPoint o = coin(c.col, c.rangee);
            // Pixels 10 to 49 of the cell are the square's own; its picture's rim is shared with
            // the diagonal neighbours' pictures, whichever is drawn last.
            EXPECT_EQ(pixel_fenetre(o.x + 10, o.y + 10), couleur_2d(code))
                << "case " << s << " sens " << int(inverse);
            EXPECT_EQ(pixel_fenetre(o.x + 49, o.y + 49), couleur_2d(code)) << "case " << s;
            // The light cells left and above stay light.
            if (c.col > 0) {
                EXPECT_EQ(pixel_fenetre(o.x - 10, o.y + 30), couleur_claire()) << "case " << s;
            }
            const int x = coord_cases_3d.x[p], y = coord_cases_3d.y[p];
            // Both corners are checked, so the whole 40 x 20 picture of set 1, which Classique
            // uses, sits at place `p`'s coordinates.
            EXPECT_EQ(pixel_3d(x, y), couleur_3d(1, code, p)) << "position " << p << " sens " << int(inverse);
            EXPECT_EQ(pixel_3d(x + LARGEUR_3D - 1, y + HAUTEUR_3D - 1), couleur_3d(1, code, p));
        }
    }
}

TEST_F(Dessin, CasesDeReperes) {
    struct Repere {
        int s, inverse, col, rangee, place;
    };
    // Each marker gives the square, the side, then the expected 2D cell and 3D place. Example:
    // square 36 straight is place 36, v = 5, u = 10, cell (1, 5). Turned, it is place 37, v = 6, u
    // = 1, cell (10, 6).
    const Repere reperes[] = {
        {1, 0, 10, 0, 1},  {6, 0, 0, 0, 6},   {7, 0, 11, 1, 7},   {67, 0, 11, 11, 67}, {72, 0, 1, 11, 72},
        {1, 1, 1, 11, 72}, {72, 1, 10, 0, 1}, {6, 1, 11, 11, 67}, {36, 0, 1, 5, 36},   {36, 1, 10, 6, 37},
    };
    for (const Repere& r : reperes) {
        damier_inverse = static_cast<uint8_t>(r.inverse);
        dessiner_case(static_cast<uint8_t>(r.s), DAME_NOIRE);
        const TPoint o = coin(r.col, r.rangee);
        // Offset (30, 30) from the cell's corner lies inside the square's own pixels.
        EXPECT_EQ(pixel_fenetre(o.x + 30, o.y + 30), couleur_2d(DAME_NOIRE)) << "case " << r.s;
        EXPECT_EQ(pixel_3d(coord_cases_3d.x[r.place] + 3, coord_cases_3d.y[r.place] + 3),
                  couleur_3d(1, DAME_NOIRE, r.place))
            << "case " << r.s;
    }
    // On the turned board square 1 takes place 72's picture, at (221, 391).
    EXPECT_EQ(pixel_3d(221, 391), couleur_3d(1, DAME_NOIRE, 72));
}

TEST_F(Dessin, HorsDesCasesEtDesCodesRienNeSeDessine) {
    const QImage avant_2d = fenetre(), avant_3d = image_3d();
    // Squares outside 1..72 and codes outside 0..4, CASE_BORD and PIECE_PRISE included, must leave
    // both boards untouched, whether names are on or off.
    const struct {
        int s, code;
    } cas[] = {{0, PION_BLANC}, {73, PION_BLANC}, {255, VIDE}, {5, 5},
               {5, CASE_BORD},  {5, PIECE_PRISE}, {5, 255}};
    for (const auto& c : cas) dessiner_case(static_cast<uint8_t>(c.s), static_cast<uint8_t>(c.code));
    numeros_visibles = 1;
    for (const auto& c : cas) dessiner_case(static_cast<uint8_t>(c.s), static_cast<uint8_t>(c.code));
    numeros_visibles = 0;
    // Frames on squares 0, 73 and 200 draw nothing either.
    for (int s : {0, 73, 200}) encadrer_case(static_cast<uint8_t>(s), clRed, false);
    EXPECT_TRUE(fenetre() == avant_2d);
    EXPECT_TRUE(image_3d() == avant_3d);
}

TEST_F(Dessin, CadreDansLaCouleurDonneeEffaceParLaCaseRedessinee) {
    // Magenta matches no colour the test pictures use, so any magenta pixel is frame.
    const TColor magenta = 0xFF00FF;
    for (uint8_t inverse : {0, 1}) {
        damier_inverse = inverse;
        Form1->placer_pions(nullptr);
        const QImage avant = fenetre();
        const int s = 8;
        encadrer_case(s, magenta, false);
        const Cellule c = cellule_de_place(inverse ? 73 - s : s);
        const TPoint o = coin(c.col, c.rangee);
        // The frame is two pixels thick, on offsets 9-10 and 49-50 of each side. The checks below
        // show (11, 11) and the centre keeping the square's picture.
        const int cadre[][2] = {{9, 9},   {49, 9},  {9, 50},  {50, 50}, {50, 10}, {10, 49}, {30, 9},
                                {30, 10}, {30, 49}, {30, 50}, {9, 30},  {10, 30}, {49, 30}, {50, 30}};
        for (const auto& d : cadre)
            EXPECT_EQ(pixel_fenetre(o.x + d[0], o.y + d[1]), magenta) << d[0] << "," << d[1];
        EXPECT_EQ(pixel_fenetre(o.x + 11, o.y + 11), couleur_2d(damier_affiche[s]));
        EXPECT_EQ(pixel_fenetre(o.x + 30, o.y + 30), couleur_2d(damier_affiche[s]));
        dessiner_case(s, damier_affiche[s]);
        // The picture covers the whole frame again.
        const QImage apres = fenetre();
        // Redrawing the square repaints offsets 9 to 50, frame included.
        for (int y = 9; y <= 50; ++y)
            for (int x = 9; x <= 50; ++x)
                ASSERT_EQ(pixel_fenetre(o.x + x, o.y + y), couleur_2d(damier_affiche[s])) << x << "," << y;
        // Rows above the cell's top are unchanged by the frame and the redraw.
        EXPECT_TRUE(apres.copy(0, 0, 520, o.y) == avant.copy(0, 0, 520, o.y));
    }
}

TEST_F(Dessin, MarqueSur3DSelonLOptionEtLeTourDeLOrdinateur) {
    // The 3D marker is drawn in every case except option off on the computer's turn; the 2D frame
    // is drawn in all four.
    const struct {
        bool indication;
        uint8_t tour;
        bool marque;
    } cas[] = {{true, 0, true}, {true, 1, true}, {false, 0, true}, {false, 1, false}};
    const int s = 20;
    const int x = coord_cases_3d.x[s], y = coord_cases_3d.y[s];
    for (const auto& c : cas) {
        // Reloading and redrawing each time wipes the previous case's marker before `sous_marque`
        // is read.
        charge_damier1(Form1);
        Form1->placer_pions(nullptr);
        const TColor sous_marque = pixel_3d(x + 25, y + 25);
        Form1->Indicationdesmouvements1->Checked = c.indication;
        encadrer_case(s, clBlue, c.tour);
        const Cellule cel = cellule_de_place(s);
        EXPECT_EQ(pixel_fenetre(coin(cel.col, cel.rangee).x + 9, coin(cel.col, cel.rangee).y + 9), clBlue);
        // The image canvas's own pen and brush: a black outline around a white centre.
        EXPECT_EQ(pixel_3d(x + 25, y + 25), c.marque ? clBlack : sous_marque);
        EXPECT_EQ(pixel_3d(x + 29, y + 29), c.marque ? clBlack : sous_marque);
        if (c.marque) {
            EXPECT_EQ(pixel_3d(x + 27, y + 27), clWhite);
        }
        // The marker ends before offset 30.
        EXPECT_NE(pixel_3d(x + 30, y + 30), clBlack);
    }
}

TEST_F(Dessin, NumerosAllumesPuisEteintsDeuxFois) {
    Form1->placer_pions(nullptr);
    // Reference images taken with names off.
    const QImage sans_2d = fenetre(), sans_3d = image_3d();
    const Cellule c = cellule_de_place(1);
    const TPoint o = coin(c.col, c.rangee);
    for (int fois = 0; fois < 2; ++fois) {
        Form1->numerotation(nullptr);
        EXPECT_EQ(numeros_visibles, 1);
        EXPECT_TRUE(Form1->Numroterlescase1->Checked);
        // The 2D name sits on silver below the square's picture, the 3D one at the picture's corner.
        EXPECT_EQ(pixel_fenetre(o.x + 9, o.y + 41), clSilver);
        EXPECT_FALSE(fenetre() == sans_2d);
        EXPECT_FALSE(image_3d() == sans_3d);
        Form1->numerotation(nullptr);
        EXPECT_EQ(numeros_visibles, 0);
        EXPECT_FALSE(Form1->Numroterlescase1->Checked);
        // Turning names off restores both images exactly, and does so on each of two rounds.
        EXPECT_TRUE(fenetre() == sans_2d) << "fois " << fois;
        EXPECT_TRUE(image_3d() == sans_3d) << "fois " << fois;
    }
}

TEST_F(Dessin, SurLeDamierRetourneLeNumeroResteCeluiDeLaCase) {
    Form1->numerotation(nullptr);
    // The name box is measured on the window's canvas with a two-digit name.
    const int l = Form1->Canvas->TextWidth("06"), h = Form1->Canvas->TextHeight("06");
    const Cellule droit = cellule_de_place(1), retourne = cellule_de_place(72);
    // The box of the name, less its first column, which the next row's picture may cover.
    const QImage nom_droit =
        fenetre().copy(coin(droit.col, droit.rangee).x + 10, coin(droit.col, droit.rangee).y + 41, l - 1, h);
    Form1->Inverser(nullptr);
    EXPECT_EQ(numeros_visibles, 1);
    EXPECT_TRUE(Form1->Numroterlescase1->Checked);
    const QImage nom_retourne = fenetre().copy(coin(retourne.col, retourne.rangee).x + 10,
                                               coin(retourne.col, retourne.rangee).y + 41, l - 1, h);
    // Straight, square 1 sits in place 1's cell; turned, it sits in place 72's. Equal pixels in
    // both name boxes show the name follows the square.
    EXPECT_TRUE(nom_droit == nom_retourne);
    Form1->numerotation(nullptr);
}

TEST_F(Dessin, UneImageQuiDescendSurLaRangeeSuivanteNeCoupePasSesNoms) {
    // Position 8's picture made tall and wide enough to reach over position 13's name, as the 3D
    // pictures reach a little into the row nearer the viewer.
    auto grande = std::make_unique<TBitmap>();
    // 70 x 45 is larger than the 40 x 20 pictures, and RGB(1, 2, 3) is a colour no test picture
    // uses.
    grande->SetSize(70, 45);
    grande->Canvas->Brush->Color = RGB(1, 2, 3);
    grande->Canvas->FillRect(Rect(0, 0, 70, 45));
    // Swapping the `unique_ptr` lends the large picture to the VIDE entry of place 8; the swap at
    // the end gives the original back.
    std::swap(Form1->images_3d[VIDE][8], grande);
    for (uint8_t inverse : {0, 1}) {
        damier_inverse = inverse;
        numeros_visibles = 1;
        // On the turned board, places 13 and 8 show squares 60 and 65.
        const int s13 = inverse ? 60 : 13, s8 = inverse ? 65 : 8;
        dessiner_case(s13, damier_affiche[s13]);
        const int x = coord_cases_3d.x[13], y = coord_cases_3d.y[13];
        TCanvas* c = Form1->Image5->Canvas;
        const QRect nom(x, y, c->TextWidth(noms_cases[s13]), c->TextHeight(noms_cases[s13]));
        // Guards the premise: without overlap, the check below would prove nothing.
        ASSERT_TRUE(QRect(coord_cases_3d.x[8], coord_cases_3d.y[8], 70, 45).intersects(nom));
        const QImage avant = image_3d().copy(nom);
        dessiner_case(s8, VIDE);
        EXPECT_EQ(pixel_3d(coord_cases_3d.x[8] + 60, coord_cases_3d.y[8] + 40), RGB(1, 2, 3));
        // Drawing place 8 after place 13's name leaves that name's pixels as they were.
        EXPECT_TRUE(image_3d().copy(nom) == avant) << "turned " << int(inverse);
    }
    std::swap(Form1->images_3d[VIDE][8], grande);
    numeros_visibles = 0;
    damier_inverse = 0;
}

TEST_F(Dessin, RedessinCompletEtCadreDuDamier) {
    // The board area is painted green first, so any pixel the redraw leaves untouched shows.
    Form1->Canvas->Brush->Color = clGreen;
    Form1->Canvas->FillRect(Rect(0, 0, 520, 520));
    Form1->Fichier1->Visible = false;
    Form1->placer_pions(nullptr);
    // With the File menu hidden, the redraw draws no frame and the canvas stays green.
    EXPECT_EQ(pixel_fenetre(7, 7), clGreen);
    EXPECT_EQ(pixel_fenetre(6, 6), clGreen);
    Form1->Fichier1->Visible = true;
    Form1->placer_pions(nullptr);
    // With the menus shown, the frame is white at offsets 7 and 503 and grey one pixel outside, at
    // 6 and 502.
    for (const TPoint p : {Point(7, 7), Point(503, 7), Point(503, 503), Point(7, 503), Point(250, 503)})
        EXPECT_EQ(pixel_fenetre(p.x, p.y), clWhite);
    for (const TPoint p : {Point(6, 6), Point(502, 6), Point(502, 502), Point(6, 502), Point(6, 250)})
        EXPECT_EQ(pixel_fenetre(p.x, p.y), clGray);
    // The redraw leaves the canvas with a black pen and a silver brush.
    EXPECT_EQ(Form1->Canvas->Pen->Color, clBlack);
    EXPECT_EQ(Form1->Canvas->Brush->Color, clSilver);
}

TEST_F(Dessin, InverserLegendeSelonLaLangueEtHorloges) {
    const struct {
        TMenuItem* langue;
        const char *retourne, *droit;
    } cas[] = {
        {Form1->Franais1, "Blancs:Haut->Bas", "Blancs:Bas->Haut"},
        {Form1->English1, "White:Up->Down", "White:Down->Up"},
        {Form1->Nederlands1, "Wit:Boven->Beneden", "Wit:Beneden->Boven"},
        {Form1->Portugues1, "Br.:Acima->Embaixo", "Br.:Embaixo->Acima"},
        {Form1->Espanol1, "Bl.:Arriba->Abajo", "Bl.:Abajo->Arriba"},
        {Form1->Italiano1, "Bl.:Bianco:Su->Giù", "Bl.:Bianco:Giù->Su"},
        {nullptr, "inchangé", "inchangé"},
    };
    TMenuItem* const langues[] = {Form1->Franais1,   Form1->English1, Form1->Nederlands1,
                                  Form1->Portugues1, Form1->Espanol1, Form1->Italiano1};
    for (const auto& c : cas) {
        // Only the case's language is checked; with none checked, the caption stays as set.
        for (TMenuItem* l : langues) l->Checked = l == c.langue;
        // With two marks the first in menu order decides.
        if (c.langue && c.langue != Form1->Italiano1) Form1->Italiano1->Checked = true;
        Form1->Bas_Haut->Caption = "inchangé";
        Form1->Inverser(nullptr);
        EXPECT_EQ(damier_inverse, 1);
        EXPECT_EQ(AnsiString(Form1->Bas_Haut->Caption), AnsiString(c.retourne));
        Form1->Inverser(nullptr);
        EXPECT_EQ(damier_inverse, 0);
        EXPECT_EQ(AnsiString(Form1->Bas_Haut->Caption), AnsiString(c.droit));
    }
    for (TMenuItem* l : langues) l->Checked = l == Form1->Franais1;

    // Inverser exchanges the tops of panels 6 and 7 and of the two 3D clocks.
    Form1->Panel6->Top = 8;
    Form1->Panel7->Top = 428;
    Form1->Horlogenoir3d->Top = 56;
    Form1->Horlogeblanc3d->Top = 448;
    Form1->Inverser(nullptr);
    EXPECT_EQ(int(Form1->Panel6->Top), 428);
    EXPECT_EQ(int(Form1->Panel7->Top), 8);
    EXPECT_EQ(int(Form1->Horlogenoir3d->Top), 448);
    EXPECT_EQ(int(Form1->Horlogeblanc3d->Top), 56);
    // The 3D names go with their clocks.
    EXPECT_GT(int(Form1->N3D->Top), int(Form1->B3D->Top));
    Form1->Inverser(nullptr);
    EXPECT_LT(int(Form1->N3D->Top), int(Form1->B3D->Top));
    Form1->Inverser(nullptr);
    // Square 1's black man is now in the bottom row, where square 72 stood.
    EXPECT_EQ(pixel_fenetre(coin(1, 11).x + 30, coin(1, 11).y + 30), couleur_2d(PION_NOIR));
    EXPECT_EQ(pixel_3d(221, 391), couleur_3d(1, PION_NOIR, 72));
    // With Panel6 and the white clock moved out of place, the result is no plain exchange: both
    // panels end at 428, and the clocks at 56 and 448.
    Form1->Panel6->Top = 100;
    Form1->Horlogeblanc3d->Top = 300;
    Form1->Inverser(nullptr);
    EXPECT_EQ(int(Form1->Panel6->Top), 428);
    EXPECT_EQ(int(Form1->Panel7->Top), 428);
    EXPECT_EQ(int(Form1->Horlogenoir3d->Top), 56);
    EXPECT_EQ(int(Form1->Horlogeblanc3d->Top), 448);
}

} // namespace
