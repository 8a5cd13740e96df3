// The game loop through the loop driver's test mode: what a pass shows and enables, when the
// engine thinks on the opponent's time, restarts on a fresh stack, and searches given up.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "game/boucle_jeu.h"
#include "game/historique.h"
#include "game/installation.h"
#include "tests/game_frame/cadre.h"
#include "game/fin_partie.h"
#include "game/saisie_coup.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"
#include "display/coordonnees_3d.h"
#include "localisation/langues.h"

namespace {

using Boucle = Cadre;

TEST_F(Boucle, PassShowsTheModeAndEnablesTheMenusByKindOfGame) {
    struct Cas {
        uint8_t mode;
        int demi_coup;
        TMenuItem* TForm1::*langue;
        const char* legende;
        bool abandon, fichier, niveau;
        const char* compteur;
    };
    const Cas cas[] = {
        {MODE_ENTRAINEMENT, 0, &TForm1::Franais1, "Entraînement", false, true, true, "Coups : 1"},
        {MODE_ENTRAINEMENT, 1, &TForm1::Portugues1, "Treino", false, true, true, "Lances: 1"},
        {MODE_ENTRAINEMENT, 2, &TForm1::Nederlands1, "Training", false, true, true, "Zetten: 2"},
        {MODE_ENTRAINEMENT, 3, &TForm1::Italiano1, "Allenamento", false, true, true, "Mosse: 2"},
        {MODE_MATCH, 10, &TForm1::Espanol1, "Match", true, false, true, "Jugadas: 6"},
        {MODE_MATCH, 11, &TForm1::Franais1, "Match", true, false, false, "Coups : 6"},
        {MODE_MATCH_TERMINE, 11, &TForm1::Franais1, "Match", true, true, true, "Coups : 6"},
    };
    Form1->Rflexionsurtempsadverse1->Checked = false;
    for (const Cas& c : cas) {
        for (TMenuItem* m : {Form1->Franais1, Form1->English1, Form1->Nederlands1, Form1->Portugues1,
                             Form1->Espanol1, Form1->Italiano1})
            m->Checked = false;
        (Form1->*c.langue)->Checked = true;
        Form1->Niveau1->Enabled = true;
        Form1->Numroterlescase1->Enabled = false;
        mode_partie = c.mode;
        demi_coup = c.demi_coup;
        courir(2);
        const std::string trace = c.legende + std::string(" at ") + std::to_string(c.demi_coup);
        EXPECT_EQ(Form1->Panel11->Caption.get(), c.legende) << trace;
        for (TControl* a : {static_cast<TControl*>(Form1->Abandon), static_cast<TControl*>(Form1->Abandon1),
                            static_cast<TControl*>(Form1->Abandon2)})
            EXPECT_EQ(bool(a->Visible), c.abandon) << trace;
        for (TMenuItem* m :
             {Form1->Fichier1, Form1->Joueurs1, Form1->Analyse2, Form1->Ouvertures1, Form1->Apprentissage1,
              Form1->Reprendrecoups1, Form1->Allerlafin1, Form1->Pause1})
            EXPECT_EQ(bool(m->Enabled), c.fichier) << m->Name.c_str() << " " << trace;
        EXPECT_EQ(bool(Form1->Probleme->Enabled), c.fichier) << trace;
        EXPECT_TRUE(Form1->Edition1->Enabled) << trace;
        EXPECT_EQ(bool(Form1->Niveau1->Enabled), c.niveau) << trace;
        // Only a game outside a match turns the numbering item back on.
        EXPECT_EQ(bool(Form1->Numroterlescase1->Enabled), c.mode != MODE_MATCH) << trace;
        EXPECT_EQ(Form1->Nbcoups3d->Caption.get(), c.compteur) << trace;
    }
}

TEST_F(Boucle, HumanAgainstHumanKeepsTheModeCaption) {
    Form1->Humaincontrehumain1->Checked = true;
    Form1->Panel11->Caption = "Humains";
    courir(3);
    EXPECT_EQ(Form1->Panel11->Caption.get(), "Humains");
}

// In a match the menus keep its rule after every command, also one run inside a search, where no
// pass comes until the search ends (the thinking on the user's time lasts until his move): a
// change of board enables "Paramétrage", and the rule takes it away again at once.
TEST_F(Boucle, InAMatchEveryCommandLeavesTheMenusByItsRule) {
    DossierProgramme programme;
    struct Cas {
        const char* quand;
        bool ordinateur; // the computer's own search, else the thinking on the user's time
        void (TForm1::*commande)(TObject*);
    };
    const Cas cas[] = {
        {"Classique, on the user's time", false, &TForm1::Damier3D1Click},
        {"Damier 2D, on the user's time", false, &TForm1::Damier2D1Click},
        {"Classique, in the computer's search", true, &TForm1::Damier3D1Click},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quand);
        Form1->Rflexionsurtempsadverse1->Checked = !c.ordinateur;
        profondeur_limite = 30;
        poser({{0, 9, PION_BLANC}, {11, 10, PION_BLANC}, {5, 0, PION_NOIR}, {9, 0, PION_NOIR}},
              c.ordinateur ? NOIRS : BLANCS);
        etat_partie = EN_COURS;
        mode_partie = MODE_MATCH;
        tour_ordinateur = c.ordinateur ? 1 : 0;
        reflexion_adverse = 0;
        int etape = 0;
        courir(6, [&](long) {
            const bool dans_la_recherche = c.ordinateur ? ordinateur_en_recherche() : reflexion_adverse == 1;
            if (!dans_la_recherche || etape == 2) return;
            if (etape == 0) {
                (Form1->*c.commande)(Form1);
                etape = 1;
                return;
            }
            for (TMenuItem* m : {Form1->Fichier1, Form1->Joueurs1, Form1->Analyse2, Form1->Ouvertures1,
                                 Form1->Apprentissage1, Form1->Rflexionsurtempsadverse1, Form1->Pause1,
                                 Form1->Reprendrecoups1, Form1->Arretrflexionparclicsouris1})
                EXPECT_FALSE(m->Enabled) << m->Name.get().str();
            EXPECT_FALSE(Form1->Probleme->Enabled);
            etape = 2;
            arret_recherche = 1;
        });
        EXPECT_EQ(etape, 2);
    }
    mode_partie = MODE_ENTRAINEMENT;
}

// Counts the searches on the opponent's time: each leaves its result in coup_choisi, which the
// hook takes back to -1 at every dispatch; the computer's own move clears reflexion_adverse.
struct Reflexions {
    int nombre = 0;
    void operator()(long) {
        if (coup_choisi != -1 && reflexion_adverse) ++nombre;
        coup_choisi = -1;
    }
};

TEST_F(Boucle, ThinksOnTheOpponentsTimeOncePerHumanTurnAndOnlyWhenAllowed) {
    struct Cas {
        const char* quand;
        std::function<void()> preparer;
        int reflexions;
    };
    const Cas cas[] = {
        {"a human turn", [] {}, 1},
        {"set-up mode", [] { mode_installation = 1; }, 0},
        {"an analysis", [] { analyse_partie = 1; }, 0},
        {"a big capture pending", [] { prise_multiple = 1; }, 0},
        {"the option off", [] { Form1->Rflexionsurtempsadverse1->Checked = false; }, 0},
        // A game that has ended, however it ended, has no next move to think about.
        {"a drawn game", [] { terminer_partie(Form1, FIN_NULLE); }, 0},
        {"a resigned game", [] { terminer_partie(Form1, FIN_ABANDON); }, 0},
        {"a rated match played on past its end and ended again",
         [] {
             mode_partie = MODE_MATCH_TERMINE;
             terminer_partie(Form1, FIN_NULLE);
         },
         0},
    };
    for (const Cas& c : cas) {
        mode_installation = analyse_partie = prise_multiple = 0;
        mode_partie = MODE_ENTRAINEMENT;
        etat_partie = EN_COURS;
        Form1->Rflexionsurtempsadverse1->Checked = true;
        c.preparer();
        coup_choisi = -1;
        Reflexions r;
        courir(20, [&r](long n) { r(n); });
        r(0);
        EXPECT_EQ(r.nombre, c.reflexions) << c.quand;
    }
    mode_installation = analyse_partie = 0;
    mode_partie = MODE_ENTRAINEMENT;
}

TEST_F(Boucle, ThinksAgainOnlyAfterTheComputerHasMoved) {
    Form1->Rflexionsurtempsadverse1->Checked = true;
    coup_choisi = -1;
    Reflexions r;
    courir(30, [&r](long n) {
        r(n);
        // One computer move in the middle of the run, then the human's turn again.
        if (n == 15) tour_ordinateur = 1;
        if (n == 16) tour_ordinateur = 0;
    });
    r(0);
    EXPECT_EQ(r.nombre, 2);
}

// The thinking on the user's time has no bound of its own: unchecking the setting ends it there
// and then, not at the user's next move.
TEST_F(Boucle, UncheckingTheThinkingOnTheOpponentsTimeStopsIt) {
    Form1->Rflexionsurtempsadverse1->Checked = true;
    profondeur_limite = 30;
    // Left as it is until the search returns its move.
    constexpr int16_t PAS_DE_COUP = INT16_MIN;
    coup_choisi = PAS_DE_COUP;
    reflexion_adverse = 0;
    int apres = -1; // the search's dispatches after the setting was unchecked
    courir(6, [&](long) {
        // Inside the search: it has not returned its move yet.
        if (!reflexion_adverse || coup_choisi != PAS_DE_COUP) return;
        if (apres < 0) {
            Form1->Rflexionsurtempsadverse1Click(Form1);
            ASSERT_FALSE(Form1->Rflexionsurtempsadverse1->Checked);
            apres = 0;
        } else if (++apres == 100) {
            arret_recherche = 1; // the test's own end of a search that went on
        }
    });
    ASSERT_GE(apres, 0) << "no search on the user's time";
    EXPECT_NE(coup_choisi, PAS_DE_COUP);
    EXPECT_EQ(apres, 0);
}

// What takes the thinking on the user's time its reason ends it there and then: the computer given
// both sides plays from the next pass, and a game ended by an accepted draw is left alone.
TEST_F(Boucle, WhatTakesTheThinkingItsReasonEndsIt) {
    struct Cas {
        const char* quoi;
        void (TForm1::*commande)(TObject*);
        int demi_coups_apres; // played by the computer once the thinking has ended
    };
    const Cas cas[] = {
        {"Ordinateur contre ordinateur", &TForm1::Ordinateurcontreordinateur1Click, 2},
        {"the computer's draw offer accepted", &TForm1::BitBtn14Click, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        poser({{1, 10, PION_BLANC},
               {5, 10, PION_BLANC},
               {11, 10, PION_BLANC},
               {4, 1, PION_NOIR},
               {8, 1, PION_NOIR}},
              BLANCS);
        etat_partie = EN_COURS;
        tour_ordinateur = 0;
        Form1->Ordinateurcontreordinateur1->Checked = false;
        Form1->Rflexionsurtempsadverse1->Checked = true;
        profondeur_limite = 30;
        constexpr int16_t PAS_DE_COUP = INT16_MIN;
        coup_choisi = PAS_DE_COUP;
        reflexion_adverse = 0;
        int apres = -1; // the thinking's dispatches after the command
        courir(8, [&](long) {
            if (!reflexion_adverse || coup_choisi != PAS_DE_COUP) return;
            if (apres < 0) {
                (Form1->*c.commande)(Form1);
                // The computer's own moves, searched next, end soon.
                profondeur_limite = 2;
                apres = 0;
            } else if (++apres == 100) {
                arret_recherche = 1; // the test's own end of a search that went on
            }
        });
        ASSERT_GE(apres, 0) << "no search on the user's time";
        EXPECT_EQ(apres, 0);
        EXPECT_GE(nb_demi_coups, c.demi_coups_apres);
        if (c.demi_coups_apres == 0) {
            EXPECT_EQ(nb_demi_coups, 0);
            EXPECT_EQ(etat_partie, NULLE);
        }
    }
    Form1->Ordinateurcontreordinateur1->Checked = false;
}

TEST_F(Boucle, AThousandRestartsLeaveTheStackWhereItWas) {
    uintptr_t plus_bas = UINTPTR_MAX, plus_haut = 0;
    int entrees = 0;
    Form1->Rflexionsurtempsadverse1->Checked = false;
    courir(1100, [&](long) {
        int repere = 0;
        const uintptr_t ici = reinterpret_cast<uintptr_t>(&repere);
        plus_bas = std::min(plus_bas, ici);
        plus_haut = std::max(plus_haut, ici);
        if (entrees < 1000) {
            ++entrees;
            clic_en_attente = 1;
            executer_boucle_jeu(Form1);
        }
    });
    EXPECT_EQ(entrees, 1000);
    EXPECT_LT(plus_haut - plus_bas, 4096u);
    // Every entry dropped the click queued before it, so the move input never saw one.
    EXPECT_EQ(clic_en_attente, 0);
    EXPECT_FALSE(LoopDriver.RecordedExit());
}

// "Prise majoritaire obligatoire" shows exactly while a capture is due for the user's side, as the
// loop waits for him: each case starts with the hint as an earlier position left it, then an
// event the loop follows.
TEST_F(Boucle, TheCaptureHintShowsExactlyWhileACaptureIsDue) {
    DossierProgramme programme;
    Form1->Rflexionsurtempsadverse1->Checked = false;
    Form1->Fichier1->Visible = true;
    Form1->Crerunfichiertexte1->Enabled = Form1->Ouvrirunfichiertexte1->Enabled = true;
    // The start position, no capture due, exported as a game without moves.
    const std::string depart = programme.fichier("depart.txt");
    services.file_answers.push_back(depart);
    Form1->Crerunfichiertexte1->Click();
    // White's man on (5, 10) must take (4, 9); Black's only answer on (11, 0) leaves White none.
    const auto prise_due = [this] {
        poser({{5, 10, PION_BLANC}, {4, 9, PION_NOIR}, {11, 0, PION_NOIR}}, BLANCS);
    };
    const auto rien_du = [] { Form1->remplir(Form1); };
    struct Cas {
        const char* quand;
        std::function<void()> position;
        bool montre_avant;
        std::function<void()> evenement;
        bool attendu;
        int demi_coup;
    };
    const Cas cas[] = {
        {"a capture due, before any click", prise_due, false, [] {}, true, 0},
        {"the computer's reply", prise_due, true,
         [] { Form1->clic(Form1, mbLeft, TShiftState(), 500 - (41 * 5 + 20), 41 * 10 + 20); }, false, 2},
        {"a text import", prise_due, true,
         [&] {
             services.file_answers.push_back(depart);
             Form1->Ouvrirunfichiertexte1->Click();
         },
         false, 0},
        {"the 3D view", rien_du, true, [] { Form1->Damier3D1->Click(); }, false, 0},
        {"the 2D view", prise_due, false, [] { Form1->Damier2D1->Click(); }, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quand);
        couleur_ordinateur = 1;
        c.position();
        for (TLabel* l : {Form1->Label29, Form1->Label30, Form1->Label31}) l->Visible = c.montre_avant;
        bool fait = false;
        courir(12, [&](long) {
            if (fait || tour_ordinateur) return;
            fait = true;
            c.evenement();
        });
        ASSERT_TRUE(fait);
        ASSERT_EQ(tour_ordinateur, 0);
        EXPECT_EQ(demi_coup, c.demi_coup);
        for (TLabel* l : {Form1->Label29, Form1->Label30, Form1->Label31})
            EXPECT_EQ(bool(l->Visible), c.attendu) << l->Name.get().str();
    }
    EXPECT_TRUE(services.boxes.empty());
}

// Navigation while the engine thinks between two humans: the search hands its root position back
// into damier when it gives up, and the next pass copies damier onto the shown board.
TEST_F(Boucle, AGivenUpSearchLeavesThePositionTheCommandPutOnTheBoard) {
    Form1->Humaincontrehumain1->Checked = true;
    Form1->Rflexionsurtempsadverse1->Checked = true;
    contre_ordinateur = 0;
    jouer_record(4);
    // Record 4 differs from the start: a white man has moved.
    historique[4].cases[43] = VIDE;
    historique[4].cases[37] = PION_BLANC;
    restaurer_instantane();
    damier_affiche = damier;
    bool fait = false;
    courir(10, [&](long) {
        if (reflexion_adverse && !fait) {
            fait = true;
            Form1->revenir_debut(Form1);
        }
    });
    ASSERT_TRUE(fait);
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[0].cases + 1, NB_CASES), 0);
    EXPECT_EQ(std::memcmp(damier.cases + 1, historique[0].cases + 1, NB_CASES), 0);
}

// Input held back while the computer's move is shown reaches the window at once: the user's pick
// and his destination, 0.15 s apart, arrive in one message dispatch. Both are handled, in their
// order, one a pass, and no search on his time starts while one of them waits.
TEST_F(Boucle, TwoClicksArrivingTogetherMakeTheMove) {
    for (const bool reflexion : {false, true}) {
        SCOPED_TRACE(reflexion ? "thinking on the user's time" : "no thinking");
        Form1->Rflexionsurtempsadverse1->Checked = reflexion;
        // Black, the computer, to move far from White's two men.
        poser({{0, 1, PION_NOIR}, {11, 10, PION_BLANC}, {9, 10, PION_BLANC}}, NOIRS);
        etat_partie = EN_COURS;
        tour_ordinateur = 1;
        auto presser = [](int u, int v) {
            Form1->clic(Form1, mbLeft, TShiftState(), 500 - (41 * u + 20), 41 * v + 20);
        };
        bool envoyes = false;
        Reflexions r;
        courir(12, [&](long n) {
            // The searches of White's turn, before his move is recorded.
            if (demi_coup == 1) r(n);
            if (envoyes || tour_ordinateur || coup_en_affichage || trait != BLANCS) return;
            envoyes = true;
            r.nombre = 0;
            presser(9, 10);
            presser(8, 9);
        });
        ASSERT_TRUE(envoyes);
        EXPECT_EQ(damier_affiche[sq(9, 10)], VIDE);
        EXPECT_EQ(historique[2].depart, sq(9, 10));
        EXPECT_EQ(historique[2].arrivee, sq(8, 9));
        EXPECT_EQ(r.nombre, 0) << "a search on the user's time ran while his click waited";
        EXPECT_EQ(clic_en_attente, 0);
    }
}

// Who double-clicks a man means to pick it up: the double click's second press keeps the pick its
// first press made, on both boards, whether it waits behind the first press or comes once the pick
// is on show. On a man already picked, the first press puts it down and the second picks it up
// again, as a press does.
TEST_F(Boucle, ADoubleClickOnAManWithTwoMovesLeavesItPicked) {
    remplir_coord_cases_3d();
    struct Cas {
        const char* quoi;
        bool trois_d, ensemble, deja_levee;
    };
    const Cas cas[] = {
        {"2D, presses together", false, true, false},
        {"2D, second after the pick", false, false, false},
        {"3D, presses together", true, true, false},
        {"3D, second after the pick", true, false, false},
        {"2D, on a man already picked", false, false, true},
    };
    const int u = 5, v = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Form1->Rflexionsurtempsadverse1->Checked = false;
        poser({{u, v, PION_BLANC}, {1, 0, PION_NOIR}}, BLANCS);
        etat_partie = EN_COURS;
        tour_ordinateur = 0;
        piece_choisie = 0;
        std::memset(&saisie_coup, 0, sizeof saisie_coup);
        const auto presser = [&c](TShiftState shift) {
            if (c.trois_d) {
                const int p = sq(u, v);
                Form1->DamierImage1Click(Form1->Image5, mbLeft, shift, coord_cases_3d.x[p] + 30,
                                         coord_cases_3d.y[p] + 20);
            } else {
                Form1->clic(Form1, mbLeft, shift, 500 - (41 * u + 20), 41 * v + 20);
            }
        };
        const TShiftState simple = TShiftState() << ssLeft;
        const TShiftState double_clic = TShiftState() << ssLeft << ssDouble;
        long appel = 0;
        courir(8, [&](long) {
            ++appel;
            if (c.deja_levee && appel == 1) presser(simple);
            const long premier = c.deja_levee ? 3 : 1;
            if (appel == premier) {
                presser(simple);
                if (c.ensemble) presser(double_clic);
            } else if (appel == premier + 2 && !c.ensemble) {
                ASSERT_EQ(piece_choisie, c.deja_levee ? 0 : PION_BLANC) << "the first press";
                presser(double_clic);
            }
        });
        EXPECT_EQ(piece_choisie, PION_BLANC);
        EXPECT_EQ(saisie_coup.depart, sq(u, v));
        EXPECT_EQ(damier_affiche[sq(u, v)], PION_BLANC);
        EXPECT_EQ(nb_demi_coups, 0);
        EXPECT_EQ(clic_en_attente, 0);
    }
    piece_choisie = 0;
}

// A double click whose first press finishes the user's move: its second press, whenever it comes,
// neither stops the computer's answer nor picks up the man just moved (whose one move would be
// played on the pick).
TEST_F(Boucle, TheSecondPressOfADoubleClickThatFinishedTheMoveIsDropped) {
    enum Quand { AVEC_LA_PREMIERE, PENDANT_LA_RECHERCHE, APRES_LA_REPONSE };
    for (const Quand quand : {AVEC_LA_PREMIERE, PENDANT_LA_RECHERCHE, APRES_LA_REPONSE}) {
        SCOPED_TRACE(quand == AVEC_LA_PREMIERE       ? "queued behind the first press"
                     : quand == PENDANT_LA_RECHERCHE ? "during the search"
                                                     : "after the answer");
        Form1->Rflexionsurtempsadverse1->Checked = false;
        Form1->Arretrflexionparclicsouris1->Checked = true;
        profondeur_limite = 4;
        // White, the user, to move; Black has two men, so that its answer is searched.
        poser({{1, 10, PION_BLANC}, {11, 10, PION_BLANC}, {5, 0, PION_NOIR}, {9, 0, PION_NOIR}}, BLANCS);
        etat_partie = EN_COURS;
        tour_ordinateur = 0;
        auto presser = [](int u, int v, TShiftState shift) {
            Form1->clic(Form1, mbLeft, shift, 500 - (41 * u + 20), 41 * v + 20);
        };
        const TShiftState double_clic = TShiftState() << ssLeft << ssDouble;
        bool envoye = false, seconde = false;
        int recherche_apres = 0; // the dispatches of the answer's search after the second press
        courir(14, [&](long) {
            const bool recherche = Form1->Cursor.get() == crHourGlass;
            if (seconde && recherche && demi_coup == 1) ++recherche_apres;
            if (!envoye) {
                envoye = true;
                presser(1, 10, TShiftState() << ssLeft);
                // The man goes to the edge, from where its only move is (1, 8).
                presser(0, 9, TShiftState() << ssLeft);
                if (quand == AVEC_LA_PREMIERE) {
                    presser(0, 9, double_clic);
                    seconde = true;
                }
                return;
            }
            if (seconde || demi_coup == 0) return;
            const bool maintenant = quand == PENDANT_LA_RECHERCHE
                                        ? recherche && demi_coup == 1
                                        : demi_coup == 2 && !tour_ordinateur && !coup_en_affichage;
            if (!maintenant) return;
            presser(0, 9, double_clic);
            seconde = true;
            if (quand == PENDANT_LA_RECHERCHE) {
                EXPECT_EQ(arret_recherche, 0) << "the press stopped the computer's search";
            }
        });
        ASSERT_TRUE(seconde);
        EXPECT_EQ(historique[1].depart, sq(1, 10));
        EXPECT_EQ(historique[1].arrivee, sq(0, 9));
        EXPECT_EQ(nb_demi_coups, 2);
        EXPECT_EQ(trait, BLANCS);
        EXPECT_EQ(damier_affiche[sq(0, 9)], PION_BLANC);
        EXPECT_EQ(piece_choisie, 0);
        EXPECT_EQ(clic_en_attente, 0);
        if (quand == PENDANT_LA_RECHERCHE) {
            EXPECT_GT(recherche_apres, 0) << "the search ended at the press";
        }
    }
}

// A man with one move (or one capture path) plays it on its pick, while the user goes on to click
// its squares: those presses, as the next clicks of that gesture, neither stop the answer's search
// nor act on the position after it; the next press on the man picks it up. Only they are dropped:
// with no square clicked after the pick, a press on the man three seconds after the answer, or
// right after going back and forward again (F1 F2), picks it up.
TEST_F(Boucle, ThePressesOfAMovePlayedOnItsPickAreDropped) {
    enum Quand { AVEC_LE_CHOIX, PENDANT_LA_RECHERCHE, APRES_LA_REPONSE, TROIS_SECONDES_APRES, APRES_F1_F2 };
    struct Cas {
        const char* nom;
        std::initializer_list<Piece> pieces;
        std::pair<int, int> depart;
        std::vector<std::pair<int, int>> etapes; // the squares the user clicks after the pick
    };
    const Cas cas[] = {
        // At the edge, from where its only move is (1, 8).
        {"a simple move",
         {{0, 9, PION_BLANC}, {11, 10, PION_BLANC}, {5, 0, PION_NOIR}, {9, 0, PION_NOIR}},
         {0, 9},
         {{1, 8}}},
        // Over (2, 9) to (3, 8), then over (4, 7) to (5, 6): one path.
        {"a capture",
         {{1, 10, PION_BLANC},
          {11, 10, PION_BLANC},
          {2, 9, PION_NOIR},
          {4, 7, PION_NOIR},
          {7, 0, PION_NOIR},
          {9, 0, PION_NOIR}},
         {1, 10},
         {{3, 8}, {5, 6}}},
    };
    // The clock moves a millisecond a reading: the presses after the answer come within the time
    // of one gesture, as a user's do while the answer is shown.
    services.tick_step = 1;
    const char* const quands[] = {", queued behind the pick", ", during the search", ", after the answer",
                                  ", none, then a press 3 s after the answer",
                                  ", none, then F1 F2 and a press"};
    for (const Cas& c : cas)
        for (const Quand quand :
             {AVEC_LE_CHOIX, PENDANT_LA_RECHERCHE, APRES_LA_REPONSE, TROIS_SECONDES_APRES, APRES_F1_F2}) {
            SCOPED_TRACE(std::string(c.nom) + quands[quand]);
            Form1->Rflexionsurtempsadverse1->Checked = false;
            Form1->Arretrflexionparclicsouris1->Checked = true;
            profondeur_limite = 4;
            poser(c.pieces, BLANCS);
            piece_choisie = 0;
            saisie_coup = {};
            etat_partie = EN_COURS;
            tour_ordinateur = 0;
            auto presser = [](std::pair<int, int> p) {
                Form1->clic(Form1, mbLeft, TShiftState() << ssLeft, 500 - (41 * p.first + 20),
                            41 * p.second + 20);
            };
            const std::pair<int, int> arrivee = c.etapes.back();
            const bool sans_etapes = quand == TROIS_SECONDES_APRES || quand == APRES_F1_F2;
            bool choisi = false, pressees = sans_etapes, reprise = false;
            int recherche_apres = 0;
            courir(30, [&](long) {
                const bool recherche = Form1->Cursor.get() == crHourGlass;
                if (pressees && recherche && demi_coup == 1) ++recherche_apres;
                if (!choisi) {
                    choisi = true;
                    presser(c.depart);
                    if (quand == AVEC_LE_CHOIX) {
                        for (const auto& e : c.etapes) presser(e);
                        pressees = true;
                    }
                    return;
                }
                if (!pressees) {
                    const bool maintenant = quand == PENDANT_LA_RECHERCHE
                                                ? recherche && demi_coup == 1
                                                : demi_coup == 2 && !tour_ordinateur && !coup_en_affichage;
                    if (!maintenant) return;
                    for (const auto& e : c.etapes) presser(e);
                    pressees = true;
                    if (quand == PENDANT_LA_RECHERCHE) {
                        EXPECT_EQ(arret_recherche, 0) << "a press stopped the computer's search";
                    }
                    return;
                }
                // Then the man is pressed on purpose, once the answer is on the board.
                if (!reprise && demi_coup == 2 && !tour_ordinateur && !coup_en_affichage &&
                    clic_en_attente == 0) {
                    EXPECT_EQ(piece_choisie, 0) << "a press acted on the answer's position";
                    EXPECT_EQ(nb_demi_coups, 2);
                    reprise = true;
                    if (quand == TROIS_SECONDES_APRES) services.tick += 3000;
                    if (quand == APRES_F1_F2) {
                        Form1->reprise(Form1);
                        EXPECT_EQ(demi_coup, 1);
                        Form1->avancer(Form1);
                        EXPECT_EQ(demi_coup, 2);
                    }
                    presser(arrivee);
                }
            });
            ASSERT_TRUE(reprise);
            EXPECT_EQ(historique[1].depart, sq(c.depart.first, c.depart.second));
            EXPECT_EQ(historique[1].arrivee, sq(arrivee.first, arrivee.second));
            EXPECT_EQ(nb_demi_coups, 2);
            EXPECT_EQ(trait, BLANCS);
            EXPECT_EQ(piece_choisie, PION_BLANC) << "the press made on purpose picked nothing";
            if (quand == PENDANT_LA_RECHERCHE) {
                EXPECT_GT(recherche_apres, 0) << "the search ended at the presses";
            }
        }
}

// A press while the computer searches its own move was made on the board before its answer: it
// stops the search when "Arrêt réflexion par clic souris" says so, and does nothing else, even on
// a man whose one move it would play. While the computer thinks on the user's time the press is
// the user's own and acts at once.
TEST_F(Boucle, APressDuringTheComputersOwnSearchOnlyStopsIt) {
    struct Cas {
        const char* quand;
        bool sur_son_temps; // the computer's own search, else the thinking on the user's time
        bool arret_par_clic;
        bool arrete;
    };
    const Cas cas[] = {
        {"the computer's search, a click stops it", true, true, true},
        {"the computer's search, a click does not stop it", true, false, false},
        {"the thinking on the user's time", false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quand);
        Form1->Rflexionsurtempsadverse1->Checked = !c.sur_son_temps;
        Form1->Arretrflexionparclicsouris1->Checked = c.arret_par_clic;
        profondeur_limite = 4;
        // White, the user, to move; each of his men at the edge has one move. Black has two men,
        // so that its answer is searched.
        poser({{0, 9, PION_BLANC}, {11, 10, PION_BLANC}, {5, 0, PION_NOIR}, {9, 0, PION_NOIR}}, BLANCS);
        piece_choisie = 0;
        saisie_coup = {};
        etat_partie = EN_COURS;
        tour_ordinateur = 0;
        auto presser = [](int u, int v) {
            Form1->clic(Form1, mbLeft, TShiftState() << ssLeft, 500 - (41 * u + 20), 41 * v + 20);
        };
        bool joue = false, presse = false;
        courir(30, [&](long) {
            if (!joue) {
                joue = true;
                presser(0, 9);
                return;
            }
            if (presse) return;
            const bool recherche = Form1->Cursor.get() == crHourGlass;
            const bool maintenant = c.sur_son_temps ? recherche && demi_coup == 1
                                                    : reflexion_adverse && !tour_ordinateur && demi_coup == 2;
            if (!maintenant) return;
            presse = true;
            arret_recherche = 0;
            presser(11, 10);
            EXPECT_EQ(arret_recherche, c.arrete ? 1 : 0);
        });
        ASSERT_TRUE(presse);
        EXPECT_EQ(historique[1].depart, sq(0, 9));
        EXPECT_EQ(trait, BLANCS);
        EXPECT_EQ(piece_choisie, 0);
        EXPECT_EQ(clic_en_attente, 0);
        if (c.sur_son_temps) {
            EXPECT_EQ(nb_demi_coups, 2) << "the press played a move after the answer";
            EXPECT_EQ(damier_affiche[sq(11, 10)], PION_BLANC);
        } else {
            // The man's one move was played, and answered.
            EXPECT_EQ(nb_demi_coups, 4);
            EXPECT_EQ(historique[3].depart, sq(11, 10));
        }
    }
}

// The real wait, outside test mode: while the user thinks a pass runs only when an event comes
// (a loop polling every 10 ms would make some sixty in this time), and what passes do still
// follows each event: the captions after a command; the computer's answer and the search on the
// user's time after his move.
TEST_F(Boucle, WaitingForTheUserThePassesFollowTheEvents) {
    struct Cas {
        const char* evenement;
        std::function<void()> preparer, envoyer, verifier;
    };
    const Cas cas[] = {
        {"a command",
         [] {
             mode_partie = MODE_MATCH_TERMINE;
             Form1->Rflexionsurtempsadverse1->Checked = false;
         },
         [] { Form1->Horlogeszro1Click(Form1); },
         [] {
             EXPECT_EQ(Form1->Panel11->Caption.get(), "Entraînement");
             EXPECT_FALSE(Form1->Abandon->Visible);
         }},
        {"the user's move", [] { Form1->Rflexionsurtempsadverse1->Checked = true; },
         [] {
             for (const auto& [u, v] : {std::pair{2, 7}, std::pair{1, 6}})
                 Form1->clic(Form1, mbLeft, TShiftState(), 500 - (41 * u + 20), 41 * v + 20);
         },
         [] {
             EXPECT_EQ(demi_coup, 2);
             EXPECT_EQ(trait, BLANCS);
             EXPECT_EQ(reflexion_adverse, 1);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.evenement);
        Form1->remplir(Form1);
        c.preparer();
        TTimer evenement(nullptr), fin(nullptr);
        evenement.Interval = 100;
        evenement.OnTimer = [&](TObject*) {
            evenement.Enabled = false;
            c.envoyer();
        };
        fin.Interval = 600;
        fin.OnTimer = [](TObject*) { Application->Terminate(); };
        LoopDriver.SetTestMode(0);
        executer_boucle_jeu(Form1);
        LoopDriver.Run();
        EXPECT_LT(LoopDriver.Passes(), 15);
        LoopDriver.Reset();
        c.verifier();
    }
}

TEST_F(Boucle, CalculationLinesGoToTheCalculationPage) {
    ajouter_ligne_calcul(Form1, "profondeur 1");
    ajouter_ligne_calcul(Form1, "profondeur 2");
    ASSERT_EQ(Form1->ListBox2->Items->Count.get(), 2);
    EXPECT_EQ(Form1->ListBox2->Items->Get(1), "profondeur 2");
}

TEST_F(Boucle, PauseStopsTheSearch) {
    arret_recherche = 0;
    Form1->Joue->Click();
    EXPECT_EQ(arret_recherche, 1);
}

} // namespace
