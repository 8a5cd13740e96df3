// The 3D board's press: the position hit, the click queued for the move input, the refusals.
#include <QTest>
#include <QWidget>
#include <string>

#include "engine/recherche.h"
#include "game/boucle_jeu.h"
#include "game/fin_partie.h"
#include "game/saisie_coup.h"
#include "tests/display/essai.h"

namespace {

using namespace essai;

// The move input's reading of a queued click: the square, or 0 for a cell that is none.
int case_decodee(int x, int y) {
    const int u = x / 41, v = y / 41;
    if (u < 0 || u > 11 || v < 0 || v > 11 || (u + v) % 2 == 0) return 0;
    const int p = u / 2 + 6 * v + 1;
    return damier_inverse ? 73 - p : p;
}

void presser(int X, int Y) {
    Form1->DamierImage1Click(Form1->Image5, mbLeft, TShiftState(), X, Y);
}

class Clic3D : public Affichage {};

TEST_F(Clic3D, LeCentreDeChaquePositionDonneSaCase) {
    for (uint8_t inverse : {0, 1}) {
        damier_inverse = inverse;
        for (int p = 1; p <= 72; ++p) {
            clic_en_attente = 0;
            arret_recherche = 0;
            presser(coord_cases_3d.x[p] + 30, coord_cases_3d.y[p] + 20);
            EXPECT_EQ(clic_en_attente, 1);
            EXPECT_EQ(arret_recherche, 1);
            // On the turned board position p shows square 73 - p.
            EXPECT_EQ(case_decodee(clic_x, clic_y), inverse ? 73 - p : p) << "position " << p;
        }
    }
    // Two presses before the move input takes one: both wait, in their order.
    damier_inverse = 0;
    clic_en_attente = 0;
    presser(572 + 30, 61 + 20);
    presser(221 + 30, 391 + 20);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(prendre_clic_en_attente(x, y));
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 38);
    ASSERT_TRUE(prendre_clic_en_attente(x, y));
    EXPECT_EQ(x, 440);
    EXPECT_EQ(y, 456);
    EXPECT_FALSE(prendre_clic_en_attente(x, y));
    EXPECT_EQ(clic_en_attente, 0);
}

TEST_F(Clic3D, BandesDeRecouvrementEtBordsStricts) {
    const struct {
        int X, Y, position;
    } cas[] = {
        {604, 90, 1}, // in row 0's box, between two boxes of row 1
        {620, 90, 7}, // in the boxes of both rows: the lower row wins
        {590, 90, 8},
        {573, 70, 1},
        {631, 70, 1},
        {572, 70, 0},
        {632, 70, 0},
        {604, 62, 1},
        {604, 61, 0},
        {604, 100, 1},
        {604, 101, 0},
        {567, 70, 0}, // between two boxes of a row
        {10, 10, 0},
        {700, 500, 0},
        {-5, 70, 0},
        {221 + 59, 391 + 39, 72},
        {221 + 60, 391 + 20, 0},
        {221 + 30, 391 + 40, 0},
    };
    for (const auto& c : cas) {
        clic_en_attente = 0;
        arret_recherche = 0;
        presser(c.X, c.Y);
        // The search stops in every case; a press between the boxes queues nothing.
        EXPECT_EQ(arret_recherche, 1) << c.X << "," << c.Y;
        EXPECT_EQ(clic_en_attente, c.position ? 1 : 0) << c.X << "," << c.Y;
        if (c.position) {
            EXPECT_EQ(case_decodee(clic_x, clic_y), c.position) << c.X << "," << c.Y;
        }
    }
}

TEST_F(Clic3D, UnePressionHorsDesCasesLaisseLeClicEnAttente) {
    presser(coord_cases_3d.x[40] + 30, coord_cases_3d.y[40] + 20);
    const int x = clic_x, y = clic_y;
    presser(10, 10);
    EXPECT_EQ(clic_en_attente, 1);
    EXPECT_EQ(clic_x, x);
    EXPECT_EQ(clic_y, y);
}

// A press refused while the computer thinks; the "Apprendre ?" panel goes as on the 2D board, on
// every press a rated game lets through, refused or not. On the computer's turn a press at most
// stops its search: the board it was made on is not the one the answer leaves.
TEST_F(Clic3D, RefusPendantQueLOrdinateurReflechit) {
    const struct {
        uint8_t tour, mode, installation;
        bool arret_par_clic, double_clic, en_attente, arret, apprendre_cache;
    } cas[] = {
        {1, 1, 0, true, false, false, false, false},
        {1, 5, 0, true, false, false, false, false},
        {1, 0, 0, false, false, false, false, true},
        {1, 0, 0, true, false, false, true, true},
        {0, 1, 0, false, false, true, true, true},
        {0, 5, 0, false, false, true, true, true},
        // The second press of a double click, after its first: kept on the user's turn, dropped on
        // the computer's, save in the set-up, where each press places a piece.
        {0, 0, 0, false, true, true, true, true},
        {0, 5, 0, false, true, true, true, true},
        {1, 0, 0, true, true, false, false, false},
        {1, 0, 1, true, true, true, true, true},
    };
    for (const auto& c : cas) {
        tour_ordinateur = c.tour;
        mode_partie = c.mode;
        mode_installation = c.installation;
        Form1->Arretrflexionparclicsouris1->Checked = c.arret_par_clic;
        const int X = coord_cases_3d.x[30] + 30, Y = coord_cases_3d.y[30] + 20;
        if (c.double_clic) Form1->DamierImage1Click(Form1->Image5, mbLeft, TShiftState() << ssLeft, X, Y);
        clic_en_attente = 0;
        clic_x = clic_y = -1;
        arret_recherche = 0;
        Form1->Learn->Visible = true;
        const TShiftState shift = c.double_clic ? TShiftState() << ssLeft << ssDouble : TShiftState();
        Form1->DamierImage1Click(Form1->Image5, mbLeft, shift, X, Y);
        const std::string quoi = "tour " + std::to_string(c.tour) + " mode " + std::to_string(c.mode) +
                                 (c.installation ? " set-up" : "") + (c.double_clic ? " double" : "");
        EXPECT_EQ(clic_en_attente, c.en_attente ? 1 : 0) << quoi;
        EXPECT_EQ(arret_recherche, c.arret ? 1 : 0) << quoi;
        EXPECT_EQ(bool(Form1->Learn->Visible), !c.apprendre_cache) << quoi;
        if (c.en_attente) {
            EXPECT_EQ(case_decodee(clic_x, clic_y), 30) << quoi;
        } else {
            EXPECT_EQ(clic_x, -1) << quoi;
        }
    }
    mode_installation = 0;
    Form1->Learn->Visible = false;
}

TEST_F(Clic3D, UnClicDroitSurLImageCompteCommeUnGauche) {
    Form1->Show();
    Form1->Panel10->Visible = true;
    QWidget* image = Form1->Image5->Widget();
    QTest::mouseClick(image, Qt::RightButton, Qt::NoModifier,
                      QPoint(coord_cases_3d.x[72] + 30, coord_cases_3d.y[72] + 20));
    EXPECT_EQ(clic_en_attente, 1);
    EXPECT_EQ(clic_x, 440);
    EXPECT_EQ(clic_y, 456);
    Form1->Hide();
}

} // namespace
