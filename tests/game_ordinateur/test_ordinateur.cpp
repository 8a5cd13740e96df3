// The computer's move: the search's move shown, recorded and handed over; the beginner level; the
// capture display; the draw offer; the long-game rule; the beep; whole games through the loop.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/generation.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "game/boucle_jeu.h"
#include "game/fichiers_partie.h"
#include "game/historique.h"
#include "game/installation.h"
#include "game/ordinateur.h"
#include "game/saisie_coup.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/game_frame/cadre.h"
#include "game/fin_partie.h"

namespace {

class Ordinateur : public Cadre {
protected:
    void SetUp() override {
        Cadre::SetUp();
        Form1->Dbutant1->Checked = false;
        Form1->Dcomposerlesprises1->Checked = false;
        Form1->Bipchaquecoup2->Checked = false;
        Form1->Ordinateurcontreordinateur1->Checked = false;
        Form1->Rflexionsurtempsadverse1->Checked = false;
        coup_surligne = {0, 0};
    }
    // What the loop does before the computer's move.
    static void jouer() {
        damier = damier_affiche;
        jouer_ordinateur(Form1);
    }
    // Message dispatches made while the move is on show.
    long pompes_affichage() {
        long n = 0;
        Application->SetProcessMessagesHook([&n](long) { n += coup_en_affichage; });
        jouer();
        Application->SetProcessMessagesHook(nullptr);
        return n;
    }
};

// Whether half-move k of the record is a legal move of the side to move on record k - 1 that
// leads to record k: the engine's generator on the earlier position, the move applied by hand.
bool demi_coup_legal(int k, uint8_t camp) {
    damier = TDamier{};
    std::memcpy(damier.cases + 1, historique[k - 1].cases + 1, NB_CASES);
    damier[0] = CASE_BORD;
    const TDamier avant = damier;
    const uint16_t n = lister_coups_legaux(camp);
    const TInstantane& r = historique[k];
    for (uint16_t i = 0; i < n; ++i) {
        const TCoup& c = listes_coups[1][i];
        if (c.depart != r.depart || c.arrivee != r.arrivee || c.nb_prises != r.nb_prises) continue;
        TDamier apres = avant;
        const uint8_t piece = apres[c.depart];
        apres[c.depart] = VIDE;
        for (int p = 0; p < c.nb_prises; ++p) apres[c.prises[p]] = VIDE;
        apres[c.arrivee] = code_a_l_arrivee(piece, c.arrivee);
        if (std::memcmp(apres.cases + 1, r.cases + 1, NB_CASES) == 0) return true;
    }
    return false;
}

// Every recorded half-move legal from the start position with White to move, and the board on
// show the record's.
void verifier_partie() {
    const int fin = std::min(nb_demi_coups, DERNIER_INSTANTANE);
    uint8_t camp = BLANCS;
    for (int k = 1; k <= fin; ++k) {
        EXPECT_TRUE(demi_coup_legal(k, camp)) << "half-move " << k;
        camp = camp == BLANCS ? NOIRS : BLANCS;
    }
    if (demi_coup <= DERNIER_INSTANTANE) {
        EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[demi_coup].cases + 1, NB_CASES), 0);
    }
}

TEST_F(Ordinateur, PlaysRecordsFramesAndHandsTheTurnOver) {
    jouer();
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(nb_demi_coups, 1);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(trait_dernier, NOIRS);
    EXPECT_EQ(tour_ordinateur, 0);
    EXPECT_EQ(couleur_ordinateur, 0);
    EXPECT_EQ(Form1->Couleurordi->Caption.get(), "Ordinateur blanc");
    EXPECT_EQ(coup_surligne.depart, historique[1].depart);
    EXPECT_EQ(coup_surligne.arrivee, historique[1].arrivee);
    EXPECT_EQ(Form1->ListBox1->Items->Count.get(), 1);
    EXPECT_EQ(nb_coups_legaux, lister_coups_legaux(NOIRS));
    EXPECT_TRUE(demi_coup_legal(1, BLANCS));
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[1].cases + 1, NB_CASES), 0);
    EXPECT_EQ(pieces_au_demi_coup(1), 60);
    // The menus the search locked are open again; the draw control waits for the loop.
    EXPECT_TRUE(Form1->Ouvrir1->Enabled);
    EXPECT_TRUE(Form1->Fichier1->Enabled);
    EXPECT_FALSE(Form1->Proposernul->Enabled);
    EXPECT_EQ(Form1->Cursor.get(), crArrow);
    // The caption follows the checked language.
    Form1->Franais1->Checked = false;
    Form1->English1->Checked = true;
    jouer();
    EXPECT_EQ(Form1->Couleurordi->Caption.get(), "Computer black");
    EXPECT_TRUE(demi_coup_legal(2, NOIRS));
}

TEST_F(Ordinateur, MenusAndCursorDuringTheSearch) {
    bool vu = false;
    Application->SetProcessMessagesHook([&vu](long) {
        if (vu || coup_en_affichage) return;
        vu = true;
        EXPECT_FALSE(Form1->Ouvrir1->Enabled);
        EXPECT_FALSE(Form1->Nouveau2->Enabled);
        EXPECT_FALSE(Form1->Probleme->Enabled);
        EXPECT_EQ(Form1->Cursor.get(), crHourGlass);
        EXPECT_EQ(Form1->Image5->Cursor.get(), crHourGlass);
        EXPECT_EQ(tour_ordinateur, 1);
    });
    jouer();
    Application->SetProcessMessagesHook(nullptr);
    EXPECT_TRUE(vu);
}

// F4 in a match: a training game in which the computer takes the side to move.
TEST_F(Ordinateur, SwappingSidesHandsTheMoveToTheComputer) {
    mode_partie = MODE_MATCH;
    couleur_ordinateur = 1;
    Form1->inverser_joueurs(Form1);
    EXPECT_EQ(couleur_ordinateur, 0);
    EXPECT_EQ(Form1->Couleurordi->Caption.get(), "Ordinateur blanc");
    EXPECT_EQ(tour_ordinateur, 1);
    EXPECT_EQ(mode_partie, MODE_ENTRAINEMENT);
    LoopDriver.SetTestMode(2);
    LoopDriver.Run();
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(tour_ordinateur, 0);
}

// Black (the computer) has two men, only one of which can move.
const std::initializer_list<Piece> COUP_UNIQUE = {
    {0, 1, PION_NOIR}, {11, 10, PION_NOIR}, {10, 11, PION_BLANC}};

TEST_F(Ordinateur, ASingleMoveIsPlayedWithoutSearchAndNeverReplaced) {
    Form1->Dbutant1->Checked = true;
    poser(COUP_UNIQUE, NOIRS);
    long pompes = pompes_affichage();
    EXPECT_EQ(pompes, 20); // the blink
    EXPECT_EQ(damier_affiche[sq(0, 1)], VIDE);
    EXPECT_EQ(damier_affiche[sq(1, 2)], PION_NOIR);
    EXPECT_FALSE(Form1->Zut->Visible);
    EXPECT_EQ(coup_choisi, 0);
}

TEST_F(Ordinateur, BeginnerPlaysTheSecondEntryWhenAhead) {
    // Black ahead, several moves; then level material.
    const std::initializer_list<Piece> devant = {
        {0, 1, PION_NOIR}, {4, 1, PION_NOIR}, {8, 1, PION_NOIR}, {3, 10, PION_BLANC}, {7, 10, PION_BLANC}};
    const std::initializer_list<Piece> egal = {
        {0, 1, PION_NOIR}, {4, 1, PION_NOIR}, {3, 10, PION_BLANC}, {7, 10, PION_BLANC}};
    for (const auto& position : {devant, egal}) {
        const bool ahead = position.size() == 5;
        Form1->Dbutant1->Checked = false;
        poser(position, NOIRS);
        jouer();
        const TInstantane choisi = historique[1];
        Form1->Zut->Visible = true;
        Form1->Dbutant1->Checked = true;
        poser(position, NOIRS);
        TCoup seconde{};
        Application->SetProcessMessagesHook([&seconde](long) {
            if (coup_en_affichage && seconde.depart == 0) seconde = listes_coups[1][1];
        });
        jouer();
        Application->SetProcessMessagesHook(nullptr);
        if (ahead) {
            EXPECT_EQ(historique[1].depart, seconde.depart);
            EXPECT_EQ(historique[1].arrivee, seconde.arrivee);
            const bool autre = choisi.depart != seconde.depart || choisi.arrivee != seconde.arrivee;
            EXPECT_EQ(bool(Form1->Zut->Visible), autre);
            EXPECT_EQ(coup_choisi, 1);
        } else {
            EXPECT_EQ(historique[1].depart, choisi.depart);
            EXPECT_EQ(historique[1].arrivee, choisi.arrivee);
            EXPECT_FALSE(Form1->Zut->Visible);
        }
    }
}

TEST_F(Ordinateur, CapturesShowTheirLandingsAndCrownOnlyOnTheFinalSquare) {
    // A black man on (2, 9) jumps down onto the far row, then back up along the white men.
    const Piece homme{2, 9, PION_NOIR}, loin{10, 1, PION_BLANC};
    const Piece w1{3, 10, PION_BLANC}, w2{5, 10, PION_BLANC}, w3{7, 8, PION_BLANC};
    struct Cas {
        const char* quoi;
        std::initializer_list<Piece> pieces;
        bool decomposer;
        long pompes; // the blink, then one per landing shown
        Piece fin;
    };
    const Cas cas[] = {
        {"one capture onto the far row", {homme, loin, w1}, true, 20, {4, 11, DAME_NOIRE}},
        {"three captures through the far row", {homme, loin, w1, w2, w3}, true, 23, {8, 7, PION_NOIR}},
        {"the same, shown at once", {homme, loin, w1, w2, w3}, false, 20, {8, 7, PION_NOIR}},
    };
    services.tick_step = 1000; // every wait ends at its first reading
    for (const Cas& c : cas) {
        Form1->Dcomposerlesprises1->Checked = c.decomposer;
        poser(c.pieces, NOIRS);
        EXPECT_EQ(pompes_affichage(), c.pompes) << c.quoi;
        EXPECT_EQ(damier_affiche[sq(c.fin.u, c.fin.v)], c.fin.code) << c.quoi;
        EXPECT_EQ(damier_affiche[sq(2, 9)], VIDE) << c.quoi;
        for (const Piece& p : {w1, w2, w3}) EXPECT_EQ(damier_affiche[sq(p.u, p.v)], VIDE) << c.quoi;
        EXPECT_EQ(damier_affiche[sq(10, 1)], PION_BLANC) << c.quoi;
        EXPECT_EQ(historique[1].nb_prises, c.pieces.size() - 2) << c.quoi;
        EXPECT_EQ(coup_en_affichage, 0);
    }
}

TEST_F(Ordinateur, AfterGoingBackTheRecordAndListHoldTheNewLineOnly) {
    for (int k = 0; k < 5; ++k) jouer();
    ASSERT_EQ(demi_coup, 5);
    ASSERT_EQ(Form1->ListBox1->Items->Count.get(), 3);
    for (int k = 0; k < 3; ++k) Form1->reprise(Form1);
    ASSERT_EQ(demi_coup, 2);
    damier = damier_affiche;
    jouer();
    EXPECT_EQ(demi_coup, 3);
    EXPECT_EQ(nb_demi_coups, 3);
    EXPECT_EQ(Form1->ListBox1->Items->Count.get(), 2);
    verifier_partie();
}

TEST_F(Ordinateur, DrawOfferConditions) {
    struct Cas {
        const char* quoi;
        int pieces, rois;
        int32_t demi_coup;
        int prise_a; // half-move of the last capture, -1 none
        int16_t score;
        bool offre;
    };
    const Cas cas[] = {
        {"quiet endgame with a king", 4, 1, 30, -1, 0, true},
        {"half-move 20", 4, 1, 20, -1, 0, false},
        {"half-move 21", 4, 1, 21, -1, 0, true},
        {"five pieces", 5, 1, 30, -1, 0, false},
        {"no king", 4, 0, 30, -1, 0, false},
        {"capture 19 half-moves back", 4, 1, 30, 11, 0, false},
        {"capture 20 half-moves back", 4, 1, 30, 10, 0, true},
        {"forced win", 4, 1, 30, -1, 30000, false},
        {"forced loss", 4, 1, 30, -1, -30000, false},
        {"near a forced result", 3, 2, 30, -1, -29999, true},
        {"beyond the record", 4, 1, 520, -1, 0, false},
    };
    for (const Cas& c : cas) {
        for (TInstantane& r : historique) r.nb_prises = 0;
        if (c.prise_a >= 0) historique[c.prise_a].nb_prises = 1;
        std::memset(nombre_pieces, 0, sizeof nombre_pieces);
        nombre_pieces[DAME_NOIRE] = static_cast<uint8_t>(c.rois);
        nombre_pieces[PION_BLANC] = static_cast<uint8_t>(c.pieces - c.rois);
        demi_coup = c.demi_coup;
        score_racine = c.score;
        EXPECT_EQ(ordinateur_propose_nulle(), c.offre) << c.quoi;
    }
}

TEST_F(Ordinateur, LongGameRule) {
    struct Cas {
        const char* quoi;
        int32_t demi_coup;
        int32_t avant; // pieces recorded 60 half-moves back
        int16_t score;
        bool nulle;
    };
    const Cas cas[] = {
        {"past 400, same count", 401, 8, 0, true}, {"half-move 400", 400, 8, 0, false},
        {"a piece taken since", 450, 9, 0, false}, {"winning", 450, 8, 20000, false},
        {"losing", 450, 8, -20000, false},         {"nearly winning", 450, 8, 19999, true},
        {"beyond the record", 700, 8, 0, true},
    };
    for (const Cas& c : cas) {
        pieces_au_demi_coup(c.demi_coup) = 8;
        pieces_au_demi_coup(c.demi_coup - 60) = c.avant;
        demi_coup = c.demi_coup;
        score_racine = c.score;
        EXPECT_EQ(partie_longue_nulle(), c.nulle) << c.quoi;
    }
}

// Computer against computer: the first move past half-move 400 whose piece count is the one of 60
// half-moves earlier ends the game as a draw.
TEST_F(Ordinateur, TheLongGameRuleEndsTheGameAsADraw) {
    poser({{0, 1, PION_NOIR}, {11, 10, PION_BLANC}}, BLANCS);
    // The move leads to half-move n + 1.
    for (int32_t n : {399, 400}) {
        Form1->Ordinateurcontreordinateur1->Checked = true;
        demi_coup = nb_demi_coups = n;
        pieces_au_demi_coup(n + 1 - 60) = 2;
        etat_partie = EN_COURS;
        jouer();
        EXPECT_EQ(etat_partie, n == 399 ? EN_COURS : NULLE) << n;
    }
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
}

// The draw offer is made to a human opponent: in a game the computer plays against itself (a
// learning session's) there is no one to answer it.
TEST_F(Ordinateur, TheDrawOfferGoesToAHumanOpponentOnly) {
    for (const bool lui_contre_lui : {false, true}) {
        SCOPED_TRACE(lui_contre_lui ? "computer against computer" : "against the user");
        poser({{1, 0, DAME_NOIRE}, {0, 3, PION_NOIR}, {10, 11, DAME_BLANCHE}, {11, 8, PION_BLANC}}, NOIRS);
        demi_coup = nb_demi_coups = 30;
        for (TInstantane& r : historique) r.nb_prises = 0;
        Form1->Ordinateurcontreordinateur1->Checked = lui_contre_lui;
        Form1->Match_nul->Visible = lui_contre_lui;
        jouer();
        EXPECT_EQ(demi_coup, 31);
        EXPECT_EQ(bool(Form1->Match_nul->Visible), !lui_contre_lui);
    }
}

// A new game forgets the counts of the last one: no draw from a count it never had.
TEST_F(Ordinateur, ANewGameForgetsTheLastGamesCounts) {
    pieces_au_demi_coup(341) = 2;
    Form1->remplir(Form1);
    pieces_au_demi_coup(401) = 2;
    demi_coup = 401;
    score_racine = 0;
    EXPECT_FALSE(partie_longue_nulle());
}

// Half-moves past the record are played and listed, neither stored nor counted past the table.
TEST_F(Ordinateur, AGameLongerThanTheRecord) {
    // Two men on opposite wings: eight quiet half-moves.
    poser({{0, 1, PION_NOIR}, {11, 10, PION_BLANC}}, BLANCS);
    demi_coup = nb_demi_coups = 505;
    stocker_instantane();
    const TInstantane avant = historique[DERNIER_INSTANTANE];
    for (int k = 0; k < 8; ++k) jouer();
    EXPECT_EQ(demi_coup, 513);
    EXPECT_EQ(nb_demi_coups, 513);
    EXPECT_EQ(Form1->ListBox1->Items->Count.get(), 257);
    EXPECT_NE(std::memcmp(&avant, &historique[DERNIER_INSTANTANE], sizeof avant), 0);
    EXPECT_EQ(pieces_au_demi_coup(513), 2);
}

TEST_F(Ordinateur, BeepsAfterEachMoveWhenAsked) {
    for (bool bip : {false, true}) {
        services.waited_sounds.clear();
        Form1->Bipchaquecoup2->Checked = bip;
        jouer();
        EXPECT_EQ(services.waited_sounds,
                  bip ? std::vector<std::string>{"son.wav"} : std::vector<std::string>{});
    }
}

// A whole game of the computer against itself through the loop, until a side cannot move.
TEST_F(Ordinateur, AWholeGameThroughTheLoop) {
    profondeur_limite = 1;
    Form1->Ordinateurcontreordinateur1->Checked = true;
    Form1->Dcomposerlesprises1->Checked = true;
    etat_partie = EN_COURS;
    courir(400);
    EXPECT_GT(demi_coup, 20);
    EXPECT_EQ(nb_coups_legaux, 0);
    // The side to move has lost, and the computer stopped playing itself.
    EXPECT_EQ(etat_partie, trait == BLANCS ? GAIN_NOIRS : GAIN_BLANCS);
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    verifier_partie();
}

// Commands run from inside the computer's move: at the search's first and n-th dispatch (the
// hourglass is up) and while the move is on show. Whatever the command, no illegal move is
// played and the record stays that of the board.
TEST_F(Ordinateur, CommandsDuringTheComputersMove) {
    const DossierTemporaire dossier("dalvor_ordinateur");
    const std::string fichier = dossier / "partie.dam";
    for (int k = 0; k < 4; ++k) jouer();
    ASSERT_TRUE(ecrire_partie(fichier.c_str()));
    profondeur_limite = 4;

    // The menus are locked during the search (and hidden before a start-up): their handlers are
    // called straight.
    struct Commande {
        const char* nom;
        std::function<void()> faire;
    };
    const Commande commandes[] = {
        {"take back", [] { Form1->SpeedButton1->Click(); }},
        {"set-up", [] { Form1->Entrerpositionclick(Form1); }},
        {"open a game",
         [this, &fichier] {
             services.file_answers.push_back(fichier);
             Form1->ouvre(Form1);
         }},
        {"swap sides", [] { Form1->inverser_joueurs(Form1); }},
        {"resign", [] { Form1->AbandonClick(Form1); }},
        {"offer a draw", [] { Form1->ProposernulClick(Form1); }},
    };
    struct Moment {
        const char* nom;
        bool affichage; // while the move is on show, else during the search
        int n;
    };
    const Moment moments[] = {
        {"first search dispatch", false, 1}, {"third search dispatch", false, 3}, {"move on show", true, 1}};
    for (const Commande& c : commandes)
        for (const Moment& m : moments) {
            const std::string quoi = std::string(c.nom) + " at the " + m.nom;
            Form1->remplir(Form1);
            Form1->ListBox1->Clear();
            mode_installation = 0;
            Form1->Onglet->ActivePage = Form1->Liste;
            Form1->Ordinateurcontreordinateur1->Checked = true;
            Form1->Ordinateurcontreordinateur1->Enabled = true;
            int vus = 0;
            bool fait = false;
            int32_t apres = -1;
            courir(12, [&](long) {
                if (fait || demi_coup < 3) return;
                const bool ici = m.affichage ? coup_en_affichage == 1 : Form1->Cursor.get() == crHourGlass;
                if (!ici || ++vus < m.n) return;
                fait = true;
                c.faire();
                apres = demi_coup;
            });
            ASSERT_TRUE(fait) << quoi;
            Form1->Ordinateurcontreordinateur1->Checked = false;
            verifier_partie();
            EXPECT_EQ(coup_en_affichage, 0) << quoi;
            if (mode_installation) {
                EXPECT_EQ(demi_coup, apres) << quoi;
            }
            if (HasFailure()) {
                ADD_FAILURE() << quoi;
                return;
            }
        }
}

// Set-up opened in the middle of the search shows the scores of the board on show, not those of
// a position of the search's tree, and leaves the search its board.
TEST_F(Ordinateur, SetUpDuringTheSearchScoresTheBoardOnShow) {
    for (int k = 0; k < 4; ++k) jouer();
    profondeur_limite = 10;
    Form1->Ordinateurcontreordinateur1->Checked = true;
    bool fait = false, plateau_rendu = false;
    courir(6, [&](long) {
        // A dispatch deep in the tree, where the search's board is not the one on show.
        if (fait || Form1->Cursor.get() != crHourGlass ||
            std::memcmp(damier.cases + 1, damier_affiche.cases + 1, NB_CASES) == 0)
            return;
        fait = true;
        const TDamier noeud = damier;
        Form1->Entrerpositionclick(Form1);
        plateau_rendu = std::memcmp(&noeud, &damier, sizeof noeud) == 0;
    });
    Form1->Ordinateurcontreordinateur1->Checked = false;
    ASSERT_TRUE(fait);
    EXPECT_TRUE(plateau_rendu);
    damier = damier_affiche;
    recompter_pieces();
    EXPECT_EQ(Form1->Blancs->Text, AnsiString::Format("Eval stat blancs:%4d", evaluer_statique(BLANCS) / 2));
    EXPECT_EQ(Form1->Noirs->Text, AnsiString::Format("Eval stat noirs:%4d", evaluer_statique(NOIRS) / 2));
}

// A handler that asks the engine for the other side's moves in the middle of the search
// overwrites the root list the search's result points into.
TEST_F(Ordinateur, ARootListOverwrittenDuringTheSearchIsNotPlayedFrom) {
    profondeur_limite = 3;
    Form1->Ordinateurcontreordinateur1->Checked = true;
    int recherches = 0, ecrasements = 0;
    bool en_recherche = false;
    courir(12, [&](long) {
        const bool sablier = Form1->Cursor.get() == crHourGlass;
        if (sablier && !en_recherche) ++recherches;
        en_recherche = sablier;
        // Every dispatch of the second and third searches, the last one included.
        if (sablier && (recherches == 2 || recherches == 3)) {
            lister_coups_legaux(1 - trait);
            ++ecrasements;
        }
    });
    Form1->Ordinateurcontreordinateur1->Checked = false;
    ASSERT_GT(ecrasements, 0);
    EXPECT_GT(demi_coup, 3);
    verifier_partie();
}

} // namespace
