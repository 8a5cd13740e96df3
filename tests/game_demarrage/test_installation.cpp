// Position set-up after a real start: the palette and the board, the three switch panels, the
// page changes that switch the set-up mode, and the side to move it leaves.
#include <QTabWidget>

#include <cstdio>
#include <string>
#include <vector>

#include "display/affichage.h"
#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/partie.h"
#include "forms/unit1.h"
#include "game/boucle_jeu.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/installation.h"
#include "game/saisie_coup.h"
#include "localisation/langues.h"
#include "tests/game_demarrage/fixture.h"

namespace {

// A click in the middle of the cell where square s is drawn on the unturned board.
void cliquer_case(int s) {
    const int v = (s - 1) / 6, k = (s - 1) % 6;
    const int u = 2 * k + (v % 2 == 0 ? 1 : 0);
    Form1->clic1(41 * u + 20, 41 * v + 20);
}

// The user picks a tab: asked first, then told, as the tab bar does.
void choisir_onglet(TTabSheet* page) {
    if (Form1->Onglet->QtUserSelects(page->PageIndex))
        static_cast<QTabWidget*>(Form1->Onglet->Widget())->setCurrentIndex(page->PageIndex);
}

std::string eval_attendue(const char* camp, uint8_t code) {
    char texte[40];
    std::snprintf(texte, sizeof texte, "Eval stat %s:%4d", camp, evaluer_statique(code) / 2);
    return texte;
}

class Installation : public Demarrage {
protected:
    void SetUp() override {
        Demarrage::SetUp();
        ouvrir();
        demarrer(&TForm1::SpeedButton6);
        Form1->Show();
    }
};

TEST_F(Installation, PaletteAndBoardBuildAPositionAndRemplirStartsAgain) {
    Form1->Installeruneposition1->Click();
    ASSERT_EQ(mode_installation, 1);
    EXPECT_TRUE(Form1->Probleme->Visible);
    EXPECT_EQ(Form1->Onglet->ActivePage, Form1->Probleme0);
    EXPECT_FALSE(Form1->Ouvertures1->Enabled);

    Form1->vider1->DoClick();
    for (int s = 1; s <= NB_CASES; ++s) {
        EXPECT_EQ(damier[s], VIDE) << s;
        EXPECT_EQ(damier_affiche[s], VIDE) << s;
    }
    // The record keeps the position until a piece is placed.
    EXPECT_EQ(historique[0].cases[70], PION_BLANC);

    const struct {
        TSpeedButton* TForm1::*bouton;
        uint8_t code;
        int s;
    } poses[] = {
        {&TForm1::SpeedButton10, PION_BLANC, 70}, {&TForm1::SpeedButton11, DAME_BLANCHE, 40},
        {&TForm1::SpeedButton12, PION_NOIR, 5},   {&TForm1::SpeedButton13, DAME_NOIRE, 33},
        {&TForm1::SpeedButton14, VIDE, 40},
    };
    for (const auto& p : poses) {
        const std::string avant = Form1->Blancs->Text.get().str();
        (Form1->*p.bouton)->DoClick();
        EXPECT_EQ(piece_palette, p.code) << p.s;
        EXPECT_EQ(Form1->Piontemoin->Picture->Width, 48) << p.s;
        EXPECT_EQ(GetCurrentDir().str(), dossier.chemin()) << p.s;
        cliquer_case(p.s);
        EXPECT_EQ(damier[p.s], p.code) << p.s;
        EXPECT_EQ(damier_affiche[p.s], p.code) << p.s;
        EXPECT_EQ(historique[demi_coup].cases[p.s], p.code) << p.s;
        EXPECT_EQ(Form1->Blancs->Text.get().str(), eval_attendue("blancs", BLANCS)) << p.s;
        EXPECT_EQ(Form1->Noirs->Text.get().str(), eval_attendue("noirs", NOIRS)) << p.s;
        if (p.code == DAME_BLANCHE) {
            EXPECT_NE(Form1->Blancs->Text.get().str(), avant);
        }
    }
    EXPECT_EQ(Form1->Nbpionsblancs->Caption.get(), "  1");
    EXPECT_EQ(Form1->Nbpionsnoirs->Caption.get(), "  2");

    // The menu command again ends the mode; the page stays.
    Form1->Installeruneposition1->Click();
    EXPECT_EQ(mode_installation, 0);
    EXPECT_FALSE(Form1->Probleme->Visible);
    EXPECT_TRUE(Form1->Ouvertures1->Enabled);
    EXPECT_EQ(Form1->Onglet->ActivePage, Form1->Probleme0);

    Form1->Change_dir(Form1);
    horloge_blancs.total = 50;
    Form1->remplir1->DoClick();
    for (int s = 1; s <= NB_CASES; ++s)
        EXPECT_EQ(damier_affiche[s], s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE) << s;
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(nb_demi_coups, 0);
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(horloge_blancs.total, 0);
    EXPECT_EQ(damier_inverse, 0);
    EXPECT_EQ(Form1->Bas_Haut->Caption.get(), "Blancs:Bas->Haut");
    EXPECT_EQ(historique[0].cases[35], VIDE);
    EXPECT_EQ(historique[0].cases[5], PION_NOIR);
}

TEST_F(Installation, SwitchPanelsTurnInTheLanguageInForce) {
    struct Cas {
        void (TForm1::*choix)(TObject*);
        const char *ordi_blanc, *ordi_noir, *ordi_joue, *joueur_joue, *tourne, *droit;
    };
    const Cas cas[] = {
        {&TForm1::Franais1Click, "Ordinateur blanc", "Ordinateur noir", "Ordinateur joue", "Joueur joue",
         "Blancs:Haut->Bas", "Blancs:Bas->Haut"},
        {&TForm1::Espanol1Click, "Ordenador blancas", "Ordenador negras", "Ordenador juegue",
         "Jugador juegue", "Bl.:Arriba->Abajo", "Bl.:Abajo->Arriba"},
        {&TForm1::Italiano1Click, "Calcolatore blanco", "Calcolatore nero", "Tocca al calcolatore",
         "Tocca al giocatore", "Bl.:Bianco:Su->Giù", "Bl.:Bianco:Giù->Su"},
    };
    for (const Cas& c : cas) {
        (Form1->*c.choix)(Form1);
        SCOPED_TRACE(c.ordi_noir);
        Form1->Couleurordi->DoClick();
        EXPECT_EQ(Form1->Couleurordi->Caption.get(), c.ordi_blanc);
        EXPECT_EQ(couleur_ordinateur, 0);
        EXPECT_EQ(trait, NOIRS);
        Form1->Couleurordi->DoClick();
        EXPECT_EQ(Form1->Couleurordi->Caption.get(), c.ordi_noir);
        EXPECT_EQ(couleur_ordinateur, 1);
        EXPECT_EQ(trait, BLANCS);

        Form1->Couleurjoue->DoClick();
        EXPECT_EQ(Form1->Couleurjoue->Caption.get(), c.ordi_joue);
        EXPECT_EQ(tour_ordinateur, 1);
        EXPECT_EQ(trait, NOIRS);
        Form1->Couleurjoue->DoClick();
        EXPECT_EQ(Form1->Couleurjoue->Caption.get(), c.joueur_joue);
        EXPECT_EQ(tour_ordinateur, 0);
        EXPECT_EQ(trait, BLANCS);

        // The position turns with its drawing: White's man of square 70 now stands on 3.
        Form1->Bas_Haut->DoClick();
        EXPECT_EQ(Form1->Bas_Haut->Caption.get(), c.tourne);
        EXPECT_EQ(damier_inverse, 1);
        EXPECT_EQ(damier_affiche[3], PION_BLANC);
        EXPECT_EQ(damier_affiche[70], PION_NOIR);
        Form1->Bas_Haut->DoClick();
        EXPECT_EQ(Form1->Bas_Haut->Caption.get(), c.droit);
        EXPECT_EQ(damier_affiche[70], PION_BLANC);
    }
}

TEST_F(Installation, TabsSwitchTheModeExceptDuringAMatchOrTheComputersTurn) {
    Form1->Bibliothquesactives1->Checked = true;
    utiliser_bibliotheque = 1;
    choisir_onglet(Form1->Probleme0);
    EXPECT_EQ(mode_installation, 1);
    EXPECT_EQ(utiliser_bibliotheque, 0);
    EXPECT_FALSE(Form1->Bibliothquesactives1->Checked);
    choisir_onglet(Form1->Liste);
    EXPECT_EQ(mode_installation, 0);
    EXPECT_EQ(Form1->Onglet->ActivePage, Form1->Liste);

    mode_partie = MODE_MATCH;
    choisir_onglet(Form1->Probleme0);
    EXPECT_EQ(Form1->Onglet->ActivePage, Form1->Liste);
    EXPECT_EQ(mode_installation, 0);
    mode_partie = MODE_ENTRAINEMENT;
    tour_ordinateur = 1;
    choisir_onglet(Form1->Probleme0);
    EXPECT_NE(Form1->Onglet->ActivePage, Form1->Probleme0);
    EXPECT_EQ(mode_installation, 0);
}

TEST_F(Installation, LeavingTheSetUpGivesTheMoveToTheSideChosen) {
    // The computer to move: it gets the move once the page is left.
    choisir_onglet(Form1->Probleme0);
    Form1->Couleurjoue->DoClick();
    choisir_onglet(Form1->Liste);
    EXPECT_EQ(mode_installation, 0);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(tour_ordinateur, 0);
    EXPECT_EQ(demarrer_ordinateur, 1);
    EXPECT_EQ(Form1->Couleurjoue->Caption.get(), "Joueur joue");

    // The human plays Black: after the loop has run, a click picks a black man.
    demarrer_ordinateur = 0;
    choisir_onglet(Form1->Probleme0);
    Form1->Couleurordi->DoClick();
    ASSERT_EQ(couleur_ordinateur, 0);
    choisir_onglet(Form1->Liste);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(demarrer_ordinateur, 0);
    LoopDriver.SetTestMode(3);
    executer_boucle_jeu(Form1);
    LoopDriver.Run();
    EXPECT_EQ(trait, NOIRS);
    cliquer_case(27);
    EXPECT_EQ(piece_choisie, PION_NOIR);
}

// After a set-up the move list holds the record's lines only: none once "Remplir le damier" has
// started a new record, those up to the board once a piece placed after going back has changed
// the position; the computer's next move is numbered after them.
TEST_F(Installation, AfterASetUpTheMoveListHoldsTheRecordsLinesOnly) {
    const struct {
        const char* quoi;
        int reprises;
        bool remplir;
        int lignes;
        const char* coup_suivant;
    } cas[] = {
        {"Remplir le damier", 0, true, 0, " 1. ... "},
        {"a man placed after going back", 14, false, 5, " 6. ... "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        jouer(24);
        ASSERT_EQ(Form1->ListBox1->Items->Count, 12);
        for (int k = 0; k < c.reprises; ++k) Form1->reprise(Form1);
        choisir_onglet(Form1->Probleme0);
        ASSERT_EQ(mode_installation, 1);
        if (c.remplir) {
            Form1->remplir1->DoClick();
        } else {
            int vide = 31;
            while (damier_affiche[vide] != VIDE) ++vide;
            Form1->SpeedButton12->DoClick();
            cliquer_case(vide);
        }
        EXPECT_EQ(nb_demi_coups, demi_coup);
        EXPECT_EQ(Form1->ListBox1->Items->Count, c.lignes);
        // The computer, Black, is to move.
        Form1->Couleurjoue->DoClick();
        choisir_onglet(Form1->Liste);
        LoopDriver.SetTestMode(30);
        executer_boucle_jeu(Form1);
        LoopDriver.Run();
        ASSERT_EQ(Form1->ListBox1->Items->Count, c.lignes + 1);
        EXPECT_EQ(Form1->ListBox1->Items->Get(c.lignes).str().substr(0, 8), c.coup_suivant);
        EXPECT_EQ(nb_demi_coups, 2 * c.lignes + 2);
    }
}

// A piece placed during a game is stored with the half-move on the board, whose move stays its
// own: neither the move entered last nor the captures now due may rewrite it.
TEST_F(Installation, APlacedPieceKeepsTheMoveOfItsHalfMove) {
    Form1->Humaincontrehumain1->Click();
    ASSERT_TRUE(Form1->Humaincontrehumain1->Checked);
    auto jouer = [](int depart, int arrivee) {
        cliquer_case(depart);
        cliquer_case(arrivee);
    };
    // A white man put back where it stands: the game goes on from the same position.
    auto poser = [] {
        Form1->Installeruneposition1->Click();
        ASSERT_EQ(mode_installation, 1);
        Form1->SpeedButton10->DoClick();
        cliquer_case(70);
        Form1->Installeruneposition1->Click();
        ASSERT_EQ(mode_installation, 0);
    };
    auto liste = [] {
        ecrire_liste_coups(Form1, nb_demi_coups);
        std::vector<std::string> lignes;
        for (int i = 0; i < Form1->ListBox1->Items->Count; ++i)
            lignes.push_back(Form1->ListBox1->Items->Get(i).str());
        return lignes;
    };
    jouer(43, 37);
    jouer(25, 32);
    // White's simple move leaves Black a capture due.
    jouer(45, 39);
    ASSERT_EQ(demi_coup, 3);
    poser();
    EXPECT_EQ(liste(), (std::vector<std::string>{" 1.48-42 30-35", " 2.46-40 "}));
    // Black's capture leaves White none.
    jouer(32, 43);
    ASSERT_EQ(demi_coup, 4);
    poser();
    EXPECT_EQ(liste(), (std::vector<std::string>{" 1.48-42 30-35", " 2.46-40 35x48"}));
    // Taken back, half-move 3 holds its own move, not the one entered last.
    Form1->reprise(Form1);
    ASSERT_EQ(demi_coup, 3);
    poser();
    EXPECT_EQ(liste(), (std::vector<std::string>{" 1.48-42 30-35", " 2.46-40 35x48"}));
}

} // namespace
