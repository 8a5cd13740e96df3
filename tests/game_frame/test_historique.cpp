// The move list's lines and the navigation through the record.
#include <functional>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/partie.h"
#include "game/fichiers_partie.h"
#include "game/historique.h"
#include "game/saisie_coup.h"
#include "tests/game_frame/cadre.h"
#include "game/boucle_jeu.h"
#include "tests/commun/dossier_temporaire.h"

namespace {

using Record = Cadre;

// Returns the text of line i of the move list, counted from zero.
AnsiString ligne(int i) {
    return Form1->ListBox1->Items->Get(i);
}

// Internal squares 43 to 37 show as "48-42", and with a capture on record 25 to 31 shows as
// "30x36"; Black's reply completes White's line instead of adding one.
TEST_F(Record, MoveListLinesOfAFirstMoveAndItsReply) {
    demi_coup = nb_demi_coups = 1;
    dernier_coup.depart = 43;
    dernier_coup.arrivee = 37;
    nb_prises_max = 0;
    // The snapshot is stored before the move is noted, in the same order as during play.
    stocker_instantane();
    noter_coup(37);
    EXPECT_EQ(ligne(0), " 1.48-42 ");
    demi_coup = nb_demi_coups = 2;
    dernier_coup.depart = 25;
    dernier_coup.arrivee = 31;
    nb_prises_max = 1;
    stocker_instantane();
    noter_coup(31);
    ASSERT_EQ(Form1->ListBox1->Items->Count.get(), 1);
    EXPECT_EQ(ligne(0), " 1.48-42 30x36");
}

TEST_F(Record, PlayingAfterGoingBackDropsTheLinesBeyond) {
    jouer_record(10);
    for (int k = 0; k < 6; ++k) Form1->reprise(Form1);
    EXPECT_EQ(demi_coup, 4);
    demi_coup = nb_demi_coups = 5;
    dernier_coup.depart = 40;
    dernier_coup.arrivee = 35;
    stocker_instantane();
    noter_coup(35);
    EXPECT_EQ(Form1->ListBox1->Items->Count.get(), 3);
    EXPECT_EQ(ligne(2).Length(), 9); // " 3.xx-yy ": White's half only
}

// The record built here gives White's clock a total of 10 per half-move, so half-move 3 shows 30.
TEST_F(Record, NavigationStopsAtBothEnds) {
    jouer_record(3);
    // At the end of the record, stepping forward leaves the half-move unchanged.
    Form1->avancer(Form1);
    EXPECT_EQ(demi_coup, 3);
    Form1->revenir_debut(Form1);
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(trait, BLANCS);
    tour_ordinateur = 1;
    // At the start, a take-back moves nothing but still clears the computer's turn.
    Form1->reprise(Form1);
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(tour_ordinateur, 0);
    Form1->Aller_fin(Form1);
    EXPECT_EQ(demi_coup, 3);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(horloge_blancs.total, 30);
}

TEST_F(Record, DoubleClickReachesLinesBeyond128KeepingTheSide) {
    jouer_record(420);
    demi_coup = 10;
    Form1->ListBox1->ItemIndex = 200;
    Form1->revenir_n(Form1);
    EXPECT_EQ(demi_coup, 400);
    demi_coup = 11;
    Form1->ListBox1->ItemIndex = 200;
    Form1->revenir_n(Form1);
    EXPECT_EQ(demi_coup, 401);
    EXPECT_EQ(horloge_blancs.total, 4010);
}

// Every way through the record shows the clocks of the half-move reached as the running clock
// shows them, seconds on two digits, on the 2D and the 3D labels alike.
TEST_F(Record, NavigationShowsTheClocksAsTheyRun) {
    jouer_record(4);
    // Seconds per half-move, so 65 shows "1:05", 130 "2:10", 9 "0:09" and 61 "1:01".
    const int32_t blancs[] = {0, 65, 65, 130, 130}, noirs[] = {0, 0, 9, 9, 61};
    for (int k = 0; k <= 4; ++k) {
        historique[k].temps_blancs = blancs[k];
        historique[k].temps_noirs = noirs[k];
    }
    // Reads each clock as minutes and seconds, 2D labels first and then 3D, in the order the
    // expected vector repeats.
    auto horloges = [] {
        auto texte = [](TLabel* min, TLabel* sec) {
            return min->Caption.get().str() + ":" + sec->Caption.get().str();
        };
        return std::vector<std::string>{
            texte(Form1->minblanc, Form1->secblanc), texte(Form1->minnoir, Form1->secnoir),
            texte(Form1->minblanc3d, Form1->secblanc3d), texte(Form1->minnoir3d, Form1->secnoir3d)};
    };
    const struct {
        const char* geste;
        std::function<void()> aller;
        int32_t demi_coup;
        const char *blanc, *noir;
    } cas[] = {
        {"take-back", [] { Form1->reprise(Form1); }, 3, "2:10", "0:09"},
        {"start", [] { Form1->revenir_debut(Form1); }, 0, "0:00", "0:00"},
        {"forward", [] { Form1->avancer(Form1); }, 1, "1:05", "0:00"},
        {"end", [] { Form1->Aller_fin(Form1); }, 4, "2:10", "1:01"},
        {"double click",
         [] {
             Form1->ListBox1->ItemIndex = 1;
             Form1->revenir_n(Form1);
         },
         2, "1:05", "0:09"},
    };
    for (const auto& c : cas) {
        // Names the gesture in any failure message.
        SCOPED_TRACE(c.geste);
        c.aller();
        ASSERT_EQ(demi_coup, c.demi_coup);
        EXPECT_EQ(horloges(), (std::vector<std::string>{c.blanc, c.noir, c.blanc, c.noir}));
    }
}

// However a game's names come on the board they read alike: bare over the clocks, followed by
// " : " on the 3D view. The game saved and exported is Alice's and Bruno's; other names are on
// show when each way brings it back.
TEST_F(Record, EveryWayNamesComeOnTheBoardWritesTheirLabelsAlike) {
    // The temporary folder becomes current, so the file "last72.dam" is written inside it.
    DossierTemporaire dossier{"dalvor_noms"};
    dossier.rendre_courant();
    // The file menu is shown and its text items are enabled before they are clicked.
    Form1->Fichier1->Visible = true;
    Form1->Crerunfichiertexte1->Enabled = Form1->Ouvrirunfichiertexte1->Enabled = true;
    const auto nommer = [](const char* blancs, const char* noirs) {
        Form1->Edit2->Text = blancs;
        Form1->Edit3->Text = noirs;
        Form1->OKjoueurClick(Form1);
    };
    const std::string partie = (dossier.path / "partie.dam").string(),
                      texte = (dossier.path / "partie.txt").string();
    nommer("Alice", "Bruno");
    jouer_record(4);
    ASSERT_TRUE(ecrire_partie(partie.c_str()));
    // This copy is the game the "resume" case expects to bring back with Alice and Bruno.
    ASSERT_TRUE(ecrire_partie("last72.dam"));
    // The queued answer is the path the text export writes to, and the import later reads it back.
    services.file_answers.push_back(texte);
    Form1->Crerunfichiertexte1->Click();
    const struct {
        const char* geste;
        std::function<void()> faire;
        const char *blancs, *noirs;
    } cas[] = {
        {"open",
         [&] {
             services.file_answers.push_back(partie);
             Form1->Ouvrir1->Click();
         },
         "Alice", "Bruno"},
        {"resume", [] { reprendre_derniere_partie(Form1); }, "Alice", "Bruno"},
        {"text import",
         [&] {
             services.file_answers.push_back(texte);
             Form1->Ouvrirunfichiertexte1->Click();
         },
         "Alice", "Bruno"},
        {"take-back", [] { Form1->Reprendrecoups1->Click(); }, "Xavier", "Yvonne"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        // Each way starts from other names, so only a way that loads the game can show Alice and
        // Bruno again; a take-back keeps the current names.
        nommer("Xavier", "Yvonne");
        c.faire();
        EXPECT_EQ(Form1->Nom_blanc->Caption.get().str() + "/" + Form1->Nom_noir->Caption.get().str(),
                  std::string(c.blancs) + "/" + c.noirs);
        EXPECT_EQ(Form1->B3D->Caption.get().str() + "/" + Form1->N3D->Caption.get().str(),
                  std::string(c.blancs) + " : /" + c.noirs + " : ");
    }
    // None of the ways shows a message box.
    EXPECT_TRUE(services.boxes.empty());
}

} // namespace
