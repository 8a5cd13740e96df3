// Rated matches played to their end through the game loop, the human's moves entered by clicks
// on the board: the ratings file rewritten, and read back by the next match.
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "display/affichage.h"
#include "engine/host.h"
#include "forms/unit1.h"
#include "forms/unit4.h"
#include "game/analyse.h"
#include "game/boucle_jeu.h"
#include "game/coups_position.h"
#include "game/horloges.h"
#include "game/saisie_coup.h"
#include "table.h"

namespace {

// A mouse press on the 2D board over square s, as the window receives it.
void cliquer_case(int s) {
    const int p = damier_inverse ? 73 - s : s;
    const int v = (p - 1) / 6, u = 2 * ((p - 1) % 6) + (v % 2 == 0 ? 1 : 0);
    Form1->clic(Form1, mbLeft, TShiftState(), 500 - (u * 41 + 20), v * 41 + 20);
}

// The human's side in the loop: plays `coups` moves (the first listed, from its square then to its
// last), then runs `fin` once. avant_coup runs before each of his moves.
struct Humain {
    int camp;
    int coups;
    std::function<void()> avant_coup, fin;
    int joues = 0;
    int32_t depuis = -1; // the half-move at which his move began
    bool fini = false;
    TCoup choisi{};

    void operator()(long) {
        if (fini || tour_ordinateur || coup_en_affichage || clic_en_attente || trait != camp) return;
        if (etat_partie != EN_COURS) return;
        // A move whose only way is known completes on the piece's click already.
        if (depuis >= 0 && demi_coup > depuis) {
            ++joues;
            depuis = -1;
        }
        if (joues == coups) {
            fini = true;
            fin();
            return;
        }
        if (depuis < 0) {
            if (avant_coup) avant_coup();
            const TCoupsPosition c = coups_position(damier_affiche, camp);
            if (c.nb == 0) return;
            choisi = c.coups[0];
            depuis = demi_coup;
            cliquer_case(choisi.depart);
        } else if (piece_choisie != 0) {
            cliquer_case(choisi.arrivee);
        }
    }
};

} // namespace

TEST_F(Table, UnMatchJoueJusquAuBoutEtSesPointsServentAuSuivant) {
    ecrire("joueurs.dat", "Dalvor\r\nAlice\r\n");
    ecrire("points.dat", "1600\r\n1800\r\n");
    Form1->Niveau05Click(Form1);
    Form1->Commentaires1->Checked = false;

    // Alice (1800) plays White and resigns after two moves; Dalvor (1600) wins with Black.
    Form1->Nouveau2->Click();
    Form1->Pradovel_noir1->Checked = true;
    choisir(Form1->ListBox9, 1);
    Form1->BitBtn16->Click();
    ASSERT_EQ(mode_partie, MODE_MATCH);
    Humain alice{BLANCS, 2, nullptr, [] {
                     ASSERT_TRUE(Form1->Abandon1->Visible);
                     Form1->Abandon1->Click();
                 }};
    courir(80, std::ref(alice));
    ASSERT_TRUE(alice.fini);
    EXPECT_GE(demi_coup, 4);
    EXPECT_EQ(etat_partie, GAIN_NOIRS);
    EXPECT_EQ(texte(Form1->qui_gagne->Caption), "Vous abandonnez, gain DALVOR");
    EXPECT_EQ(texte(Form1->Resultat_blanc->Caption), "Alice passe de 1800 à 1781");
    EXPECT_EQ(texte(Form1->Resultat_noir->Caption), "Dalvor passe de 1600 à 1619");
    EXPECT_EQ(lire("points.dat"), "1619\r\n1781\r\n");
    EXPECT_EQ(lire("joueurs.dat"), "Dalvor\r\nAlice\r\n");
    EXPECT_EQ(mode_partie, MODE_ENTRAINEMENT);
    Form1->BitBtn13->Click();

    // The next match, Dalvor with White, no line chosen: Alice's line again, her new rating. She
    // thinks a day over her first move and loses on time at the computer's next one.
    Form1->Nouveau2->Click();
    EXPECT_EQ(texte(Form1->ListBox12->Items->Text), "1619\r\n1781\r\n");
    Form1->Pradovel_blanc1->Checked = true;
    Form1->BitBtn16->Click();
    EXPECT_EQ(rang_blancs, 0);
    EXPECT_EQ(rang_noirs, 1);
    EXPECT_EQ(points_blancs, 1619);
    EXPECT_EQ(points_noirs, 1781);
    EXPECT_EQ(damier_inverse, 1);
    Humain lente{NOIRS, 1,
                 [] {
                     debut_tour_noirs = lire_heure() - 86400;
                     Form1->Timer1->DoTimer();
                 },
                 [] {}};
    courir(80, std::ref(lente));
    EXPECT_EQ(etat_partie, GAIN_BLANCS);
    EXPECT_EQ(texte(Form1->qui_gagne->Caption), "Temps dépassé, gain DALVOR");
    // White won: 162 x 1781 / 1619 / 20 = 8, twice x 1781 / 1619 stays 8, + 5.
    EXPECT_EQ(texte(Form1->Resultat_blanc->Caption), "Dalvor passe de 1619 à 1632");
    EXPECT_EQ(texte(Form1->Resultat_noir->Caption), "Alice passe de 1781 à 1768");
    EXPECT_EQ(lire("points.dat"), "1632\r\n1768\r\n");
    EXPECT_EQ(mode_partie, MODE_MATCH_TERMINE);
}

TEST_F(Table, UnInconnuNeChangeQueLaLigneDeLOrdinateur) {
    Form1->Niveau05Click(Form1);
    Form1->Commentaires1->Checked = false;
    Form1->Nouveau2->Click();
    Form1->Pradovel_noir1->Checked = true;
    choisir(Form1->ListBox9, 1);
    Form1->Joueur1->Text = "Inconnu";
    Form1->BitBtn16->Click();
    Humain inconnu{BLANCS, 1, nullptr, [] { Form1->Abandon1->Click(); }};
    courir(60, std::ref(inconnu));
    ASSERT_TRUE(inconnu.fini);
    // 1500 against 1600: Black's win moves (100 x 1500 / 1600 / 20 = 4, then x 1500 / 1600 three
    // times: 3, 2, 1) + 5 = 6 points.
    EXPECT_EQ(texte(Form1->Resultat_blanc->Caption), "Inconnu passe de 1500 à 1494");
    EXPECT_EQ(lire("points.dat"), "1606\r\n1800\r\n1700\r\n");
}

// A new game started from the dialog, left open, while the computer plays itself: during its
// search the new game takes over; while a move is on show the OK waits for it to be recorded.
TEST_F(Table, UnePartieCommenceeDuDialoguePendantLeCoupDeLOrdinateur) {
    Form1->Niveau05Click(Form1);
    const struct {
        const char* quoi;
        bool affichage;
        bool ordinateur_blanc;
    } cas[] = {
        {"training during the search", false, false},
        {"match with the computer White during the search", false, true},
        {"training while a move is shown", true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Form1->remplir(Form1);
        mode_partie = MODE_ENTRAINEMENT;
        rang_blancs = rang_noirs = 0;
        Form1->Fichier1->Enabled = true;
        Form1->Nouveau2->Click();
        ASSERT_TRUE(Form1->Nouvelle_partie->Visible);
        (c.ordinateur_blanc ? Form1->Pradovel_blanc1 : Form1->Pradovel_noir)->Checked = true;
        choisir(Form1->ListBox9, 1);
        Form1->Ordinateurcontreordinateur1->Checked = true;
        bool fait = false;
        courir(12, [&](long) {
            if (fait || demi_coup < 2) return;
            const bool ici = c.affichage ? coup_en_affichage == 1 : Form1->Cursor.get() == crHourGlass;
            if (!ici) return;
            fait = true;
            (c.ordinateur_blanc ? Form1->BitBtn16 : Form1->BitBtn15)->Click();
        });
        ASSERT_TRUE(fait);
        if (c.affichage) {
            EXPECT_TRUE(Form1->Nouvelle_partie->Visible);
            EXPECT_GE(demi_coup, 3);
            Form1->Nouvelle_partie->Visible = false;
            Form1->Ordinateurcontreordinateur1->Checked = false;
            continue;
        }
        EXPECT_FALSE(Form1->Nouvelle_partie->Visible);
        EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
        // The new game's first move at most: the computer's, when it plays White.
        EXPECT_EQ(demi_coup, c.ordinateur_blanc ? 1 : 0);
        EXPECT_EQ(mode_partie, c.ordinateur_blanc ? MODE_MATCH : MODE_ENTRAINEMENT);
        EXPECT_EQ(trait, NOIRS * c.ordinateur_blanc);
        // The record starts from the initial position, its one move a legal one of White's.
        Form1->remplir(Form1);
        const TDamier depart = damier_affiche;
        EXPECT_EQ(std::memcmp(historique[0].cases + 1, depart.cases + 1, NB_CASES), 0);
        if (c.ordinateur_blanc) {
            const TCoupsPosition p = coups_position(depart, BLANCS);
            EXPECT_TRUE(std::any_of(p.coups, p.coups + p.nb, [](const TCoup& m) {
                return m.depart == historique[1].depart && m.arrivee == historique[1].arrivee;
            }));
        }
    }
}

// A rated match is the human's own game: neither at his turn nor during the computer's search does
// a command hand his side to the computer (the learning session's menu is disabled with the
// others), and the match stays rated.
TEST_F(Table, PendantUnMatchAucuneCommandeNeFaitJouerLOrdinateurPourLeJoueur) {
    Form1->Commentaires1->Checked = false;
    for (TMenuItem* m : {Form1->Apprentissage1, Form1->Analyse2}) m->Visible = true;
    const struct {
        const char* quoi;
        TMenuItem* TForm1::*article;
    } commandes[] = {
        {"learning session", &TForm1::Lancerunesession1},
        {"computer against computer", &TForm1::Ordinateurcontreordinateur1},
        {"swapping sides", &TForm1::Inverserlesjoueurs1},
        {"analysis", &TForm1::Dbuteruneanalyse1},
        {"human against human", &TForm1::Humaincontrehumain1},
    };
    for (const bool pendant_recherche : {false, true}) {
        for (const auto& c : commandes) {
            SCOPED_TRACE(std::string(c.quoi) + (pendant_recherche ? " during the search" : " at his turn"));
            Form1->Arrterlasession1Click(Form1);
            Form1->Nouveau2->Click();
            Form1->Pradovel_noir1->Checked = true;
            choisir(Form1->ListBox9, 1);
            Form1->BitBtn16->Click();
            ASSERT_EQ(mode_partie, MODE_MATCH);
            bool commande = false;
            auto commander = [&] {
                commande = true;
                (Form1->*c.article)->Click();
            };
            // Alice (White) plays one move; the command comes during the reply or at her next turn.
            Humain alice{BLANCS, 1, nullptr, [&] {
                             if (!pendant_recherche) commander();
                         }};
            courir(60, [&](long n) {
                if (pendant_recherche && !commande && demi_coup == 1 && Form1->Cursor.get() == crHourGlass)
                    commander();
                else
                    alice(n);
            });
            ASSERT_TRUE(commande);
            EXPECT_FALSE(Form1->Apprentissage1->Enabled);
            EXPECT_EQ(session_apprentissage, 0);
            EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
            EXPECT_FALSE(Form1->Humaincontrehumain1->Checked);
            EXPECT_EQ(analyse_partie, 0);
            // The computer answered once and leaves her the move.
            EXPECT_EQ(demi_coup, 2);
            EXPECT_EQ(trait, BLANCS);
            EXPECT_EQ(couleur_ordinateur, 1);
            EXPECT_EQ(mode_partie, MODE_MATCH);
        }
    }
}

// In a rated match the buttons ◀ ▶ |◀ ▶| and the move list's double click go through the record
// no more than their greyed menu items do; the match's end gives them back with the items.
TEST_F(Table, PendantUnMatchNiLesBoutonsNiLaListeNeParcourentLaPartie) {
    Form1->Commentaires1->Checked = false;
    TSpeedButton* const boutons[] = {Form1->SpeedButton1, Form1->SpeedButton4, Form1->SpeedButton2,
                                     Form1->SpeedButton5};
    const auto cliquer = [](TSpeedButton* b) { QTest::mouseClick(b->Widget(), Qt::LeftButton); };
    const auto double_clic = [](int ligne) {
        auto* lw = static_cast<QListWidget*>(Form1->ListBox1->Widget());
        Form1->ListBox1->ItemIndex = ligne;
        QTest::mouseDClick(lw->viewport(), Qt::LeftButton, Qt::NoModifier,
                           lw->visualItemRect(lw->item(ligne)).center());
    };
    Form1->Nouveau2->Click();
    Form1->Pradovel_noir1->Checked = true;
    choisir(Form1->ListBox9, 1);
    Form1->BitBtn16->Click();
    ASSERT_EQ(mode_partie, MODE_MATCH);
    // Alice (White) plays one move; at her next turn she tries every way back and forth.
    Humain alice{BLANCS, 1, nullptr, [&] {
                     for (TSpeedButton* b : boutons) {
                         EXPECT_FALSE(b->Enabled) << b->Name.get().str();
                         cliquer(b);
                         cliquer(b);
                     }
                     double_clic(0);
                 }};
    courir(60, std::ref(alice));
    ASSERT_TRUE(alice.fini);
    EXPECT_EQ(demi_coup, 2);
    EXPECT_EQ(nb_demi_coups, 2);
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(mode_partie, MODE_MATCH);

    Form1->Abandon1->Click();
    for (TSpeedButton* b : boutons) EXPECT_TRUE(b->Enabled) << b->Name.get().str();
    cliquer(Form1->SpeedButton1);
    EXPECT_EQ(demi_coup, 1);
    cliquer(Form1->SpeedButton5);
    double_clic(0);
    EXPECT_EQ(demi_coup, 0);
}

// A game chosen in the dialog keeps nothing of the last one: a learning session still running
// ends, the computer's remark, its draw offer and the refused offer are hidden; a match also puts
// away an analysis window left open, and the computer then plays its own side only.
TEST_F(Table, UneNouvellePartieDuDialogueNeGardeRienDeLaPrecedente) {
    Form1->Commentaires1->Checked = false;
    Form1->Apprentissage1->Visible = true;
    const struct {
        const char* quoi;
        std::function<void()> ok;
    } parties[] = {
        {"training",
         [] {
             Form1->Joueur0->Text = "Alice";
             Form1->BitBtn15->Click();
         }},
        {"two people",
         [] {
             Form1->Joueur2->Text = "Alice";
             Form1->Joueur3->Text = "Bruno";
             Form1->BitBtn17->Click();
         }},
        {"match",
         [] {
             Form1->Pradovel_noir1->Checked = true;
             choisir(Form1->ListBox9, 2);
             Form1->BitBtn16->Click();
         }},
    };
    for (const auto& p : parties) {
        SCOPED_TRACE(p.quoi);
        Form1->Lancerunesession1->Click();
        ASSERT_EQ(session_apprentissage, 1);
        Form4->Show();
        for (TPanel* panneau : {Form1->Zut, Form1->Match_nul, Form1->Nulrefus}) panneau->Visible = true;
        Form1->Nouveau2->Click();
        p.ok();
        EXPECT_FALSE(Form1->Nouvelle_partie->Visible);
        for (TPanel* panneau : {Form1->Zut, Form1->Match_nul, Form1->Nulrefus})
            EXPECT_FALSE(panneau->Visible) << panneau->Name.get().str();
        EXPECT_EQ(session_apprentissage, 0);
        EXPECT_TRUE(Form1->Lancerunesession1->Enabled);
        EXPECT_FALSE(Form1->Arrterlasession1->Enabled);
        EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    }
    EXPECT_FALSE(Form4->Visible);
    EXPECT_EQ(mode_partie, MODE_MATCH);
    Humain bruno{BLANCS, 2, nullptr, [] {}};
    courir(80, std::ref(bruno));
    ASSERT_TRUE(bruno.fini);
    EXPECT_EQ(demi_coup, 4);
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(mode_partie, MODE_MATCH);
}
