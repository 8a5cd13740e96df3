// The move input: the click space, picking a piece, simple moves and captures entered landing by
// landing, crowning and the hand-over of the turn.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "display/affichage.h"
#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/saisie_coup.h"
#include "game/installation.h"
#include "game/fin_partie.h"
#include "game/boucle_jeu.h"
#include "tests/commun/pieces.h"

namespace {

// A click in the middle of the cell of (u, v), given in the click space.
void cliquer(int u, int v) {
    Form1->clic1(41 * u + 20, 41 * v + 20);
}

class Saisie : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bloc_coups) allouer_listes_coups();
        std::memset(&damier, VIDE, sizeof damier);
        damier[0] = CASE_BORD;
        damier_affiche = damier;
        damier_inverse = 0;
        tour_ordinateur = 0;
        mode_partie = 0;
        mode_installation = 0;
        contre_ordinateur = 1;
        piece_choisie = 0;
        std::memset(&saisie_coup, 0, sizeof saisie_coup);
        demi_coup = nb_demi_coups = 0;
        Form1->Humaincontrehumain1->Checked = false;
        Form1->Dcomposerlesprises1->Checked = false;
        Form1->Jeuenaveugle1->Checked = false;
    }
    void poser(std::initializer_list<Piece> pieces, int8_t camp) {
        damier = position(pieces);
        damier_affiche = damier;
        trait = static_cast<uint8_t>(camp);
    }
    static uint8_t a(int u, int v) { return damier_affiche[sq(u, v)]; }
    static uint8_t marque(int u, int v) { return saisie_coup.marques[sq(u, v)]; }
};

TEST(EspaceClic, CellulesEtCases) {
    const struct {
        int x, y;
        uint8_t inverse;
        uint8_t s; // 0: no square
    } cas[] = {
        {61, 20, 0, 1},                     // cell (1, 0)
        {471, 20, 0, 6},                    // cell (11, 0)
        {20, 61, 0, 7},                     // cell (0, 1)
        {430, 471, 0, 72},                  // cell (10, 11)
        {20, 20, 0, 0},                     // light cell
        {-1, 61, 0, 7},                     // just right of the board: still column 0
        {-41, 61, 0, 0},                    // further right: off the board
        {495, 61, 0, 0},                    // the margin left of the board
        {61, 45, 0, 0},                     // low rows of square 1's picture: the light cell below
        {20, 45, 0, 7},                     // low rows of a light cell's picture: square 7 below
        {61, 20, 1, 72},                    // turned board: 73 - p
        {430, 471, 1, 1},  {61, 500, 0, 0}, // below the board
    };
    for (const auto& c : cas) {
        damier_inverse = c.inverse;
        const TCelluleClic cell = cellule_clic(c.x, c.y);
        EXPECT_EQ(cell.s, c.s) << c.x << "," << c.y;
        EXPECT_EQ(cell.jouable, c.s != 0) << c.x << "," << c.y;
    }
    damier_inverse = 0;
}

// On the computer's turn a press at most stops its search: the board it was made on is not the one
// the answer leaves.
TEST(EspaceClic, LaPressionDeLaFenetreEstMiseEnAttente) {
    const struct {
        uint8_t ordinateur, partie, installation;
        bool arret_par_clic, double_clic, en_attente, arret, apprendre_cache;
    } cas[] = {
        {0, 0, 0, false, false, true, true, true},
        {0, 1, 0, false, false, true, true, true},
        {1, 0, 0, false, false, false, false, true},
        {1, 0, 0, true, false, false, true, true},
        {1, 1, 0, true, false, false, false, false},
        {1, 5, 0, true, false, false, false, false},
        // The second press of a double click, after its first: kept on the user's turn, dropped on
        // the computer's, save in the set-up, where each press places a piece.
        {0, 0, 0, false, true, true, true, true},
        {0, 1, 0, false, true, true, true, true},
        {1, 0, 0, true, true, false, false, false},
        {1, 0, 1, true, true, true, true, true},
    };
    for (const auto& c : cas) {
        const std::string quoi = "tour " + std::to_string(c.ordinateur) + " mode " +
                                 std::to_string(c.partie) + (c.installation ? " set-up" : "") +
                                 (c.double_clic ? " double" : "");
        tour_ordinateur = c.ordinateur;
        mode_partie = c.partie;
        mode_installation = c.installation;
        Form1->Onglet->ActivePage = Form1->Probleme0;
        Form1->Arretrflexionparclicsouris1->Checked = c.arret_par_clic;
        if (c.double_clic) Form1->clic(Form1, mbLeft, TShiftState() << ssLeft, 130, 75);
        clic_en_attente = 0;
        arret_recherche = 0;
        Form1->Learn->Visible = true;
        const TShiftState shift = c.double_clic ? TShiftState() << ssLeft << ssDouble : TShiftState();
        Form1->clic(Form1, mbLeft, shift, 130, 75);
        EXPECT_EQ(clic_en_attente, c.en_attente ? 1 : 0) << quoi;
        EXPECT_EQ(arret_recherche, c.arret ? 1 : 0) << quoi;
        EXPECT_EQ(bool(Form1->Learn->Visible), !c.apprendre_cache) << quoi;
        if (c.en_attente) {
            EXPECT_EQ(clic_x, 370);
            EXPECT_EQ(clic_y, 75);
        }
    }
    Form1->Learn->Visible = false;
    tour_ordinateur = 0;
    mode_partie = 0;
    clic_en_attente = 0;
    // A click from a page other than the set-up page leaves the set-up mode.
    mode_installation = 1;
    Form1->Onglet->ActivePage = Form1->Probleme0;
    Form1->clic(Form1, mbLeft, TShiftState(), 130, 75);
    EXPECT_EQ(mode_installation, 1);
    Form1->Onglet->ActivePage = Form1->Liste;
    Form1->clic(Form1, mbLeft, TShiftState(), 130, 75);
    EXPECT_EQ(mode_installation, 0);
    clic_en_attente = 0;
}

TEST_F(Saisie, UnSeulDeplacementSeJoueAuChoix) {
    poser({{0, 11, PION_BLANC}, {1, 0, PION_NOIR}}, BLANCS);
    cliquer(0, 11);
    EXPECT_EQ(a(0, 11), VIDE);
    EXPECT_EQ(a(1, 10), PION_BLANC);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(tour_ordinateur, 1);
    EXPECT_EQ(piece_choisie, 0);
    EXPECT_EQ(dernier_coup.depart, sq(0, 11));
    EXPECT_EQ(dernier_coup.arrivee, sq(1, 10));
}

TEST_F(Saisie, DeplacementAuChoixAnnulationEtCaseNonMarquee) {
    poser({{5, 10, PION_BLANC}, {1, 0, PION_NOIR}}, BLANCS);
    cliquer(5, 10);
    EXPECT_EQ(piece_choisie, PION_BLANC);
    EXPECT_EQ(marque(4, 9), MARQUE_ETAPE);
    EXPECT_EQ(marque(6, 9), MARQUE_ETAPE);
    cliquer(5, 8); // unmarked: nothing
    EXPECT_EQ(piece_choisie, PION_BLANC);
    EXPECT_EQ(demi_coup, 0);
    cliquer(5, 10); // the piece itself: cancels
    EXPECT_EQ(piece_choisie, 0);
    EXPECT_EQ(marque(4, 9), 0);
    cliquer(5, 10);
    cliquer(6, 9);
    EXPECT_EQ(a(6, 9), PION_BLANC);
    EXPECT_EQ(a(5, 10), VIDE);
    EXPECT_EQ(trait, NOIRS);
}

TEST_F(Saisie, SeulesLesPiecesQuiPrennentLeMaximumSeChoisissent) {
    // The man on (9, 10) takes one piece, the one on (5, 10) two: only the latter may be picked.
    poser({{9, 10, PION_BLANC}, {8, 9, PION_NOIR}, {5, 10, PION_BLANC}, {4, 9, PION_NOIR}, {4, 7, PION_NOIR}},
          BLANCS);
    Form1->Label29->Visible = false;
    cliquer(9, 10);
    EXPECT_EQ(piece_choisie, 0);
    EXPECT_TRUE(Form1->Label29->Visible);
    cliquer(5, 10); // a single path: played on the pick
    EXPECT_EQ(a(5, 6), PION_BLANC);
    EXPECT_EQ(a(4, 9), VIDE);
    EXPECT_EQ(a(4, 7), VIDE);
    EXPECT_EQ(a(8, 9), PION_NOIR);
}

TEST_F(Saisie, CheminsQuiSeSeparentALaDerniereEtape) {
    poser({{5, 10, PION_BLANC}, {4, 9, PION_NOIR}, {2, 7, PION_NOIR}, {4, 7, PION_NOIR}}, BLANCS);
    cliquer(5, 10);
    // The shared first landing square is filled in; the two final squares may be clicked.
    EXPECT_EQ(saisie_coup.nb_etapes, 1);
    EXPECT_EQ(saisie_coup.etapes[1], sq(3, 8));
    EXPECT_EQ(marque(1, 6), MARQUE_ARRIVEE);
    EXPECT_EQ(marque(5, 6), MARQUE_ARRIVEE);
    cliquer(1, 6);
    EXPECT_EQ(a(1, 6), PION_BLANC);
    EXPECT_EQ(a(2, 7), VIDE);
    EXPECT_EQ(a(4, 9), VIDE);
    EXPECT_EQ(a(4, 7), PION_NOIR);
    EXPECT_EQ(trait, NOIRS);
}

TEST_F(Saisie, MemeArriveeParDeuxRoutes) {
    // Four men round (5, 8): the capture goes round either way and comes back to its start.
    poser({{5, 10, PION_BLANC}, {4, 9, PION_NOIR}, {6, 9, PION_NOIR}, {4, 7, PION_NOIR}, {6, 7, PION_NOIR}},
          BLANCS);
    cliquer(5, 10);
    EXPECT_EQ(marque(3, 8), MARQUE_ETAPE);
    EXPECT_EQ(marque(7, 8), MARQUE_ETAPE);
    EXPECT_EQ(marque(5, 10), 0); // the common final square is no shortcut
    cliquer(5, 10);              // unmarked: it cancels the entry
    EXPECT_EQ(piece_choisie, 0);
    cliquer(5, 10);
    cliquer(7, 8);
    EXPECT_EQ(a(5, 10), PION_BLANC);
    for (auto [u, v] : {std::pair{4, 9}, {6, 9}, {4, 7}, {6, 7}, {7, 8}}) EXPECT_EQ(a(u, v), VIDE) << u << v;
    EXPECT_EQ(dernier_coup.depart, sq(5, 10));
    EXPECT_EQ(dernier_coup.arrivee, sq(5, 10));
    EXPECT_EQ(demi_coup, 1);
}

TEST_F(Saisie, PriseMontreeEtapeParEtape) {
    Form1->Dcomposerlesprises1->Checked = true;
    poser({{5, 10, PION_BLANC}, {4, 9, PION_NOIR}, {4, 7, PION_NOIR}}, BLANCS);
    const long avant = Application->ProcessMessagesCalls();
    const unsigned t0 = GetTickCount();
    cliquer(5, 10);
    // 500 ms on the first landing square, then the final square until 1,000 ms after that wait began.
    EXPECT_GE(GetTickCount() - t0, 1000u);
    EXPECT_GT(Application->ProcessMessagesCalls(), avant);
    EXPECT_EQ(coup_en_affichage, 0);
    EXPECT_EQ(a(5, 6), PION_BLANC);
    EXPECT_EQ(a(4, 7), VIDE);
    EXPECT_EQ(demi_coup, 1);
}

TEST_F(Saisie, LaDameChoisitSaCaseDArrivee) {
    poser({{11, 10, DAME_BLANCHE}, {9, 8, PION_NOIR}, {1, 0, PION_NOIR}}, BLANCS);
    cliquer(11, 10);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(marque(8 - k, 7 - k), MARQUE_ARRIVEE) << k;
    cliquer(6, 5);
    EXPECT_EQ(a(6, 5), DAME_BLANCHE);
    EXPECT_EQ(a(9, 8), VIDE);
    EXPECT_EQ(a(8, 7), VIDE);
}

TEST_F(Saisie, CouronnementSurLaSeuleCaseFinale) {
    // Alone, the white man on (5, 10) sends the black man to square 70; with a second one to take,
    // the black man only passes there.
    poser({{4, 9, PION_NOIR}, {5, 10, PION_BLANC}, {1, 0, PION_BLANC}}, NOIRS);
    cliquer(4, 9);
    EXPECT_EQ(sq(6, 11), 70);
    EXPECT_EQ(a(6, 11), DAME_NOIRE);
    SetUp();
    poser({{4, 9, PION_NOIR}, {5, 10, PION_BLANC}, {7, 10, PION_BLANC}, {1, 0, PION_BLANC}}, NOIRS);
    cliquer(4, 9);
    EXPECT_EQ(a(6, 11), VIDE);
    EXPECT_EQ(a(8, 9), PION_NOIR);
}

TEST_F(Saisie, LInstallationNePoseRienHorsDuDamier) {
    mode_installation = 1;
    piece_palette = DAME_NOIRE;
    Form1->clic1(-30, 61); // right of the board, in the band that moves read as column 0
    EXPECT_EQ(damier[7], VIDE);
    Form1->clic1(-60, 61);
    EXPECT_EQ(damier[7], VIDE);
    Form1->clic1(20, 61);
    EXPECT_EQ(damier[7], DAME_NOIRE);
    EXPECT_EQ(damier_affiche[7], DAME_NOIRE);
    mode_installation = 0;
}

} // namespace

namespace {

TEST(CompterPions, ChaqueCampSurLesDeuxDamiers) {
    std::memset(&damier_affiche, VIDE, sizeof damier_affiche);
    damier_affiche[0] = CASE_BORD;
    damier_affiche[1] = PION_BLANC;
    damier_affiche[2] = DAME_BLANCHE;
    for (int s = 40; s < 52; ++s) damier_affiche[s] = s % 2 ? PION_NOIR : DAME_NOIRE;
    // The counters follow the board on show; a search may be playing on the engine's.
    std::memset(&damier, PION_BLANC, sizeof damier);
    compter_pions(Form1);
    EXPECT_STREQ(Form1->Nbpionsblancs->Caption.get().c_str(), "  2");
    EXPECT_STREQ(Form1->Nbb3d->Caption.get().c_str(), "  2");
    EXPECT_STREQ(Form1->Nbpionsnoirs->Caption.get().c_str(), " 12");
    EXPECT_STREQ(Form1->Nbn3d->Caption.get().c_str(), " 12");
}

} // namespace
