// The computer's turn, the clocks and the counters around commands: navigation run from inside
// its search leaves it its colour and, where the position shown ends the record with it to move,
// it searches that position; no clock is charged for time in which its side was not asked to move,
// nor loses time its side had; the counters show the board on show; commands run inside the
// thinking on the user's time leave the engine's board to the search.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "display/dossier_programme.h"
#include "engine/damier.h"
#include "engine/ensembles.h"
#include "engine/generation.h"
#include "engine/host.h"
#include "engine/jouer_coup.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit4.h"
#include "game/analyse.h"
#include "game/boucle_jeu.h"
#include "game/fichiers_partie.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/horloges.h"
#include "game/installation.h"
#include "game/socle/noms_joueurs.h"
#include "game/ordinateur.h"
#include "game/saisie_coup.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/game_frame/cadre.h"

namespace {

// The time of the test: a minute passes at every message dispatch.
int32_t heure = 100000;
int32_t lire_heure_essai() {
    return heure;
}

// The seconds a clock's 2D labels show.
int32_t affiche(TLabel* min, TLabel* sec) {
    return 60 * std::atoi(min->Caption.get().c_str()) + std::atoi(sec->Caption.get().c_str());
}
int32_t affiche_blanc() {
    return affiche(Form1->minblanc, Form1->secblanc);
}
int32_t affiche_noir() {
    return affiche(Form1->minnoir, Form1->secnoir);
}

class Tour : public Cadre {
protected:
    void SetUp() override {
        Cadre::SetUp();
        THoteMoteur h = hote_moteur;
        h.lire_heure = lire_heure_essai;
        installer_hote(h);
        heure = 100000;
        for (TMenuItem* m : {Form1->Dbutant1, Form1->Dcomposerlesprises1, Form1->Bipchaquecoup2,
                             Form1->Ordinateurcontreordinateur1, Form1->Rflexionsurtempsadverse1,
                             Form1->Humaincontrehumain1})
            m->Checked = false;
        // The computer plays Black under its name; the user White.
        couleur_ordinateur = 1;
        std::strcpy(nom_joueur_noirs, "Dalvor");
        std::strcpy(nom_joueur_blancs, "Inconnu");
        Form1->Nom_noir->Caption = "Dalvor";
        Form1->Nom_blanc->Caption = "Inconnu";
        Form1->remplir(Form1);
        Form1->ListBox1->Clear();
        etat_partie = EN_COURS;
        profondeur_limite = 4;
        // The menus as the start-up shows them.
        for (TMenuItem* m :
             {Form1->Fichier1, Form1->Edition1, Form1->Affichage1, Form1->Joueurs1, Form1->Niveau1,
              Form1->Ouvertures1, Form1->Analyse2, Form1->Apprentissage1, Form1->Options1})
            m->Visible = true;
        vu_blanc = vu_noir = 0;
    }

    void TearDown() override {
        dossier_programme.clear();
        Cadre::TearDown();
    }
    // A table's cases each start from a fresh window, as the first one does.
    void cas_suivant() {
        if (cas_commences++ > 0) {
            TearDown();
            SetUp();
        }
    }
    int cas_commences = 0;
    // The set-up's menu command ("Installer une position") with the 2D board of that program folder.
    static void installer(const DossierProgramme& programme) {
        dossier_programme = programme.chemin();
        Form1->Installeruneposition1->Click();
    }

    // No clock shows less than it showed at the last look.
    int32_t vu_blanc = 0, vu_noir = 0;
    void verifier_croissance(const std::string& quand) {
        EXPECT_GE(affiche_blanc(), vu_blanc) << quand;
        EXPECT_GE(affiche_noir(), vu_noir) << quand;
        vu_blanc = affiche_blanc();
        vu_noir = affiche_noir();
    }
    // A dispatch hook: `pas` seconds pass, the clock ticks, and no clock goes back.
    std::function<void(long)> secondes(int32_t pas) {
        return [this, pas](long n) {
            heure += pas;
            Form1->ajouter_temps(Form1);
            verifier_croissance("dispatch " + std::to_string(n));
        };
    }

    // The user plays the side to move's first legal move by clicks, a minute after its turn began.
    static void jouer_humain() {
        heure += 60;
        Form1->ajouter_temps(Form1);
        lister_coups_legaux(trait);
        const TCoup c = listes_coups[1][0];
        cliquer(c.depart);
        if (piece_choisie) cliquer(c.arrivee);
    }
    static void cliquer(uint8_t s) {
        const int v = (s - 1) / 6, u = 2 * ((s - 1) % 6) + (v + 1) % 2;
        Form1->clic1(41 * u + 20, 41 * v + 20);
    }
    // n half-moves: the user's by clicks, the computer's answers through the loop.
    void partie(int n) {
        while (demi_coup < n) {
            if (trait == BLANCS)
                jouer_humain();
            else
                courir(2);
        }
    }
    // The game loop with the search's k-th dispatch running `commande` (k = 0: the command comes
    // once the computer has the turn, before the loop starts its search); every dispatch is a
    // minute and a clock tick. Returns the time of the command.
    int32_t commande_pendant_recherche(int k, const std::function<void()>& commande, long passes = 8) {
        int vues = 0;
        int32_t quand = -1;
        if (k == 0) {
            quand = heure;
            commande();
        }
        courir(passes, [&](long) {
            heure += 60;
            Form1->ajouter_temps(Form1);
            if (quand >= 0 || Form1->Cursor.get() != crHourGlass || ++vues < k) return;
            quand = heure;
            commande();
        });
        EXPECT_GE(quand, 0) << "no search dispatch " << k;
        return quand;
    }
};

// Every recorded half-move a legal move of its side, White first, and the board the record's.
void verifier_record() {
    uint8_t camp = BLANCS;
    for (int k = 1; k <= nb_demi_coups; ++k) {
        damier = TDamier{};
        std::memcpy(damier.cases + 1, historique[k - 1].cases + 1, NB_CASES);
        damier[0] = CASE_BORD;
        const uint16_t n = lister_coups_legaux(camp);
        bool trouve = false;
        for (uint16_t i = 0; i < n && !trouve; ++i)
            trouve = listes_coups[1][i].depart == historique[k].depart &&
                     listes_coups[1][i].arrivee == historique[k].arrivee;
        EXPECT_TRUE(trouve) << "half-move " << k;
        camp = camp == BLANCS ? NOIRS : BLANCS;
    }
    damier = damier_affiche;
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[demi_coup].cases + 1, NB_CASES), 0);
}

// The user has moved at half-move 5; Black, the computer, has the turn or searches half-move 5
// when the command comes. Whatever it is, the computer keeps Black and its name; it moves where
// the position shown ends the record with Black to move, and waits in the middle of the record,
// which then stays whole. A clock runs only for the user's side, from the moment it is to move.
TEST_F(Tour, NavigationDuringTheSearchLeavesTheComputerItsColourAndItsTurn) {
    // After the command the computer answers, or waits, or the user is to move.
    enum Suite { REPOND, ATTEND, UTILISATEUR };
    struct Cas {
        const char* quoi;
        std::function<void()> commande;
        int32_t position; // the half-move the command shows
        Suite suite;
    };
    const Cas cas[] = {
        {"go to the end", [] { Form1->SpeedButton5->Click(); }, 5, REPOND},
        {"take back", [] { Form1->SpeedButton1->Click(); }, 4, UTILISATEUR},
        {"double-click line 2",
         [] {
             Form1->ListBox1->ItemIndex = 1;
             Form1->ListBox1->DoDblClick();
         },
         3, ATTEND},
        {"go to the start", [] { Form1->SpeedButton4->Click(); }, 0, UTILISATEUR},
    };
    for (const Cas& c : cas)
        for (int k : {0, 1, 3}) {
            const std::string quoi = std::string(c.quoi) + " at search dispatch " + std::to_string(k);
            cas_suivant();
            partie(4);
            jouer_humain();
            ASSERT_EQ(demi_coup, 5);
            ASSERT_EQ(tour_ordinateur, 1);
            const TInstantane avant = historique[c.position];
            const int32_t quand = commande_pendant_recherche(k, c.commande);

            EXPECT_EQ(couleur_ordinateur, 1) << quoi;
            EXPECT_EQ(Form1->Couleurordi->Caption.get(), "Ordinateur noir") << quoi;
            EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Dalvor") << quoi;
            EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Inconnu") << quoi;
            EXPECT_EQ(trait, c.suite == ATTEND ? NOIRS : BLANCS) << quoi;
            EXPECT_EQ(tour_ordinateur, 0) << quoi;
            EXPECT_EQ(demi_coup, c.position + (c.suite == REPOND ? 1 : 0)) << quoi;
            EXPECT_EQ(nb_demi_coups, c.suite == REPOND ? demi_coup : 5) << quoi;
            EXPECT_EQ(Form1->ListBox1->Items->Count.get(), (nb_demi_coups + 1) / 2) << quoi;
            verifier_record();

            // Black's clock: its total at the position shown, plus its new search, which began
            // with the command.
            Form1->ajouter_temps(Form1);
            const int32_t noir = horloge_noirs.total;
            EXPECT_GE(noir, avant.temps_noirs) << quoi;
            EXPECT_LE(noir - avant.temps_noirs, c.suite == REPOND ? heure - quand : 0) << quoi;
            EXPECT_EQ(affiche_noir(), noir) << quoi;
            // White's clock: its total there, plus the time since the command while it is to move.
            EXPECT_GE(affiche_blanc(), avant.temps_blancs) << quoi;
            EXPECT_LE(affiche_blanc() - avant.temps_blancs, c.suite == ATTEND ? 0 : heure - quand) << quoi;
            if (c.suite == UTILISATEUR) {
                EXPECT_EQ(affiche_blanc() - avant.temps_blancs, heure - quand) << quoi;
            }
            if (HasFailure()) return;
        }
}

// Outside its search, navigation keeps the computer's colour too; a double click starts the turn
// of the side to move then, and the computer waits in the middle of the record.
TEST_F(Tour, NavigationOnTheUsersTurn) {
    partie(6);
    heure += 300; // the user thinks five minutes, then looks back
    Form1->ListBox1->ItemIndex = 1;
    Form1->revenir_n(Form1);
    ASSERT_EQ(demi_coup, 2);
    heure += 5;
    Form1->ajouter_temps(Form1);
    EXPECT_EQ(affiche_blanc(), historique[2].temps_blancs + 5);
    EXPECT_EQ(affiche_noir(), historique[2].temps_noirs);

    // One half-move back: Black to move in the middle of the record, where the computer waits.
    Form1->reprise(Form1);
    courir(3);
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(nb_demi_coups, 6);
    EXPECT_EQ(couleur_ordinateur, 1);
    Form1->Aller_fin(Form1);
    courir(3);
    EXPECT_EQ(demi_coup, 6);
    EXPECT_EQ(trait, BLANCS);
    verifier_record();
}

// A move the user makes for the computer's side where it waits leaves the user's side to move:
// the computer does not take the user's colour.
TEST_F(Tour, AMoveMadeForTheComputerLeavesItItsColour) {
    partie(4);
    Form1->reprise(Form1);
    ASSERT_EQ(trait, NOIRS);
    ASSERT_EQ(tour_ordinateur, 0);
    jouer_humain();
    EXPECT_EQ(demi_coup, 4);
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(tour_ordinateur, 0);
    courir(3);
    EXPECT_EQ(demi_coup, 4);
    EXPECT_EQ(couleur_ordinateur, 1);
    jouer_humain();
    courir(2);
    EXPECT_EQ(demi_coup, 6);
    EXPECT_EQ(couleur_ordinateur, 1);
    EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Dalvor");
    verifier_record();
}

// Swapping sides takes the names along: each stays over the clock of the side it plays.
TEST_F(Tour, SwappingSidesMovesTheNamesWithTheComputer) {
    Form1->inverser_joueurs(Form1);
    LoopDriver.SetTestMode(2);
    LoopDriver.Run();
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(couleur_ordinateur, 0);
    EXPECT_EQ(Form1->Nom_blanc->Caption.get(), "Dalvor");
    EXPECT_EQ(Form1->Nom_noir->Caption.get(), "Inconnu");
    EXPECT_STREQ(nom_joueur_blancs, "Dalvor");
    EXPECT_STREQ(historique[1].nom_joueur_blancs, "Dalvor");
}

// A loaded game whose end has the computer to move: it plays at once; the clocks show the game's
// totals and the turn starts with the load.
TEST_F(Tour, ALoadedGameStartsTheTurnOfItsSideToMove) {
    const DossierTemporaire dossier("dalvor_tour");
    const std::string fichier = dossier / "partie.dam";
    partie(4);
    jouer_humain();
    ASSERT_EQ(trait, NOIRS);
    ASSERT_TRUE(ecrire_partie(fichier.c_str()));
    const int32_t blancs = horloge_blancs.total, noirs = horloge_noirs.total;
    Form1->remplir(Form1);
    tour_ordinateur = 0;
    heure += 3600;
    services.file_answers.push_back(fichier);
    Form1->ouvre(Form1);
    EXPECT_EQ(affiche_blanc(), blancs);
    EXPECT_EQ(affiche_noir(), noirs);
    EXPECT_EQ(Form1->minblanc3d->Caption.get(), Form1->minblanc->Caption.get());
    EXPECT_EQ(Form1->secnoir3d->Caption.get(), Form1->secnoir->Caption.get());
    const int32_t charge = heure;
    courir(3, [](long) { heure += 1; });
    EXPECT_EQ(demi_coup, 6);
    EXPECT_LE(horloge_noirs.total - noirs, heure - charge);
}

// Once the game has ended no clock runs, until a move takes it up again.
TEST_F(Tour, NoClockRunsAfterTheEnd) {
    partie(2);
    Form1->AbandonClick(Form1);
    ASSERT_NE(etat_partie, EN_COURS);
    const int32_t blanc = affiche_blanc();
    heure += 600;
    Form1->ajouter_temps(Form1);
    courir(3, [](long) {
        heure += 60;
        Form1->ajouter_temps(Form1);
    });
    EXPECT_EQ(affiche_blanc(), blanc);
    EXPECT_EQ(horloge_blancs.total, historique[2].temps_blancs);
    EXPECT_EQ(demi_coup, 2);
    // Going through the record does not start them either.
    Form1->reprise(Form1);
    Form1->ajouter_temps(Form1);
    heure += 60;
    Form1->ajouter_temps(Form1);
    EXPECT_EQ(affiche_noir(), historique[1].temps_noirs);
    // The user plays on: the game goes on, and so do the clocks.
    Form1->Aller_fin(Form1);
    jouer_humain();
    EXPECT_EQ(etat_partie, EN_COURS);
    courir(2);
    EXPECT_EQ(demi_coup, 4);
    heure += 7;
    Form1->ajouter_temps(Form1);
    EXPECT_EQ(affiche_blanc(), horloge_blancs.total + 7);
}

// "Horloges à zéro" while the computer searches: its clock runs on from zero, not from the total
// its search had counted.
TEST_F(Tour, ClocksZeroedDuringTheSearchRunOnFromZero) {
    utiliser_bibliotheque = 0;
    partie(4);
    jouer_humain();
    int vues = 0, montres = 0;
    int32_t zero = -1;
    courir(8, [&](long) {
        heure += 60;
        Form1->ajouter_temps(Form1);
        if (!ordinateur_en_recherche()) return;
        if (++vues == 2) {
            zero = heure;
            Form1->Horlogeszro1Click(Form1);
        } else if (zero >= 0) {
            EXPECT_LE(horloge_noirs.total, heure - zero) << "dispatch " << vues;
            if (horloge_noirs.total > 0) ++montres;
        }
    });
    ASSERT_GE(zero, 0);
    ASSERT_GT(montres, 0) << "the search showed no time after the zeroing";
    EXPECT_EQ(demi_coup, 6);
    EXPECT_LE(historique[6].temps_noirs, heure - zero);
    EXPECT_EQ(historique[6].temps_blancs, 0);
}

// A take-back with nothing to take back while the computer, White, searches the start position:
// it keeps its turn; no click cuts its search and the tick leaves its clock to the search.
TEST_F(Tour, TakingBackAtTheStartDuringTheSearchLeavesTheComputerItsTurn) {
    utiliser_bibliotheque = 0;
    Form1->inverser_joueurs(Form1);
    ASSERT_EQ(couleur_ordinateur, 0);
    int vues = 0;
    bool pris = false;
    courir(4, [&](long) {
        heure += 60;
        Form1->ajouter_temps(Form1);
        if (!ordinateur_en_recherche()) return;
        if (++vues == 1) {
            Form1->reprise(Form1);
            pris = true;
        }
        EXPECT_EQ(tour_ordinateur, 1) << "dispatch " << vues;
        EXPECT_EQ(affiche_blanc(), horloge_blancs.total) << "dispatch " << vues;
    });
    ASSERT_TRUE(pris);
    EXPECT_EQ(demi_coup, 1);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(tour_ordinateur, 0);
    verifier_record();
}

} // namespace

namespace {

// The half-move text of record k as the move list writes it.
std::string demi_coup_ecrit(int k) {
    const TInstantane& r = historique[k];
    if (r.depart == 0) return " ... ";
    return std::string(noms_cases[r.depart]) + (r.nb_prises ? "x" : "-") + noms_cases[r.arrivee];
}

// Each half-move in its colour's column: the odd ones White's, the even ones Black's, made by a
// piece of that colour (or no move at all).
void verifier_colonnes() {
    TStrings* lignes = Form1->ListBox1->Items;
    ASSERT_EQ(lignes->Count.get(), (demi_coup + 1) / 2);
    for (int k = 1; k <= demi_coup; ++k) {
        const std::string ligne = lignes->Get((k - 1) / 2).str();
        const bool blanc = k % 2 == 1;
        EXPECT_EQ(ligne.substr(blanc ? 3 : 9, 5), demi_coup_ecrit(k)) << "half-move " << k << ": " << ligne;
        const TInstantane& r = historique[k];
        if (r.depart == 0) continue;
        const uint8_t piece = r.cases[r.arrivee];
        EXPECT_EQ(piece == PION_BLANC || piece == DAME_BLANCHE, blanc) << "half-move " << k << ": " << ligne;
    }
}

} // namespace

// The set-up leaves the move to a side at an even or an odd half-move; then the game goes on,
// the computer playing its colour, and every move stands in its own colour's column, also in the
// list a saved game brings back.
TEST_F(Tour, AfterTheSetUpEachMoveStandsInItsColoursColumn) {
    struct Cas {
        const char* quoi;
        int32_t demi_coup;
        int qui_joue, couleur; // clicks on the two panels
        uint8_t trait, couleur_ordinateur;
    };
    const Cas cas[] = {
        {"Black, the computer, at an even half-move", 2, 1, 0, NOIRS, 1},
        {"Black, the user, at an even half-move", 2, 0, 1, NOIRS, 0},
        {"White, the computer, at an odd half-move", 3, 1, 0, BLANCS, 0},
        {"White, the user, at an odd half-move", 3, 0, 2, BLANCS, 1},
        {"White at an even half-move", 2, 2, 0, BLANCS, 1},
        {"Black at an odd half-move", 3, 0, 0, NOIRS, 1},
    };
    const DossierTemporaire dossier("dalvor_tour");
    const std::string fichier = dossier / "partie.dam";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        cas_suivant();
        partie(c.demi_coup);
        // The set-up command, the board already the 2D one.
        Form1->Onglet->ActivePage = Form1->Probleme0;
        Form1->Entrerpositionclick(Form1);
        ASSERT_EQ(mode_installation, 1);
        for (int i = 0; i < c.qui_joue; ++i) Form1->Couleur_joue(Form1);
        for (int i = 0; i < c.couleur; ++i) Form1->Change_couleur(Form1);
        ASSERT_EQ(trait, c.trait);
        Form1->Entrerpositionclick(Form1);
        ASSERT_EQ(mode_installation, 0);
        // Three half-moves more, each side playing its own.
        const int32_t fin = demi_coup + 4;
        for (int garde = 0; demi_coup < fin && garde < 20; ++garde) {
            if (tour_ordinateur || demarrer_ordinateur || ordinateur_doit_jouer(Form1))
                courir(2);
            else
                jouer_humain();
        }
        EXPECT_GE(demi_coup, fin - 1);
        EXPECT_EQ(couleur_ordinateur, c.couleur_ordinateur);
        EXPECT_EQ(trait, demi_coup % 2 ? NOIRS : BLANCS);
        verifier_colonnes();

        const std::vector<std::string> avant = [] {
            std::vector<std::string> l;
            for (int i = 0; i < Form1->ListBox1->Items->Count; ++i)
                l.push_back(Form1->ListBox1->Items->Get(i).str());
            return l;
        }();
        ASSERT_TRUE(ecrire_partie(fichier.c_str()));
        Form1->ListBox1->Clear();
        services.file_answers.push_back(fichier);
        Form1->ouvre(Form1);
        ASSERT_EQ(Form1->ListBox1->Items->Count.get(), static_cast<int>(avant.size()));
        // The file's list leaves out the blank after a lone last half-move.
        auto sans_blanc = [](std::string l) { return l.erase(l.find_last_not_of(' ') + 1); };
        for (size_t i = 0; i < avant.size(); ++i)
            EXPECT_EQ(sans_blanc(Form1->ListBox1->Items->Get(i).str()), sans_blanc(avant[i]));
        EXPECT_EQ(trait, demi_coup % 2 ? NOIRS : BLANCS);
        if (HasFailure()) break;
    }
}

namespace {

// The pieces of each side on the board on show, and the number of the move in progress there,
// against what the counters show.
::testing::AssertionResult compteurs_justes() {
    int blancs = 0, noirs = 0;
    for (int c = 1; c <= NB_CASES; ++c) {
        blancs += damier_affiche[c] == PION_BLANC || damier_affiche[c] == DAME_BLANCHE;
        noirs += damier_affiche[c] == PION_NOIR || damier_affiche[c] == DAME_NOIRE;
    }
    auto texte = [](int n) {
        char t[16];
        std::snprintf(t, sizeof t, " %2d", n);
        return std::string(t);
    };
    const std::string coups = "Coups : " + std::to_string(demi_coup / 2 + 1);
    const std::string montre =
        Form1->Nbpionsblancs->Caption.get().str() + "/" + Form1->Nbb3d->Caption.get().str() + "/" +
        Form1->Nbpionsnoirs->Caption.get().str() + "/" + Form1->Nbn3d->Caption.get().str() + "/" +
        Form1->Nbcoups3d->Caption.get().str();
    const std::string attendu =
        texte(blancs) + "/" + texte(blancs) + "/" + texte(noirs) + "/" + texte(noirs) + "/" + coups;
    if (montre == attendu) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown " << montre << ", board on show " << attendu;
}

bool meme_position(const TDamier& a, const TDamier& b) {
    return std::memcmp(a.cases + 1, b.cases + 1, NB_CASES) == 0;
}

// The engine's board agrees with the sets and counts the search keeps of it.
bool moteur_accorde() {
    const TEnsemblesCodes lus = relever_codes(damier);
    uint8_t comptes[5] = {};
    for (int c = 1; c <= NB_CASES; ++c)
        if (damier[c] >= PION_BLANC && damier[c] <= DAME_NOIRE) ++comptes[damier[c]];
    return std::memcmp(&lus, &ensembles_moteur, sizeof lus) == 0 &&
           std::memcmp(comptes + 1, nombre_pieces + 1, 4) == 0;
}

} // namespace

// Once the game has ended, "Nouveau" opened and cancelled starts no clock of it; the new game's
// clocks count from its own start.
TEST_F(Tour, TheNewGameDialogStartsNoClockOfAnEndedGame) {
    const DossierProgramme programme;
    partie(2);
    heure += 60;
    Form1->ajouter_temps(Form1);
    Form1->AbandonClick(Form1);
    ASSERT_NE(etat_partie, EN_COURS);
    const int32_t blanc = affiche_blanc(), noir = affiche_noir();
    Form1->Nouveau2->Click();
    courir(3, secondes(60));
    EXPECT_EQ(affiche_blanc(), blanc);
    EXPECT_EQ(affiche_noir(), noir);
    Form1->Annule_nouveau->Click();
    courir(3, secondes(60));
    EXPECT_EQ(affiche_blanc(), blanc);
    EXPECT_EQ(affiche_noir(), noir);
    EXPECT_NE(etat_partie, EN_COURS);

    Form1->Nouveau2->Click();
    Form1->BitBtn15->Click();
    heure += 7;
    Form1->ajouter_temps(Form1);
    EXPECT_EQ(affiche_blanc(), 7);
    EXPECT_EQ(affiche_noir(), 0);
}

// The user's side handed over without a move of its own keeps the time it has had the move: in
// the set-up ("Ordinateur joue"), and by F4, also twice. No clock ever shows less than it did.
TEST_F(Tour, HandingTheMoveOverKeepsTheTimeOfTheSideThatHadIt) {
    const DossierProgramme programme;
    utiliser_bibliotheque = 0;
    // The user, White, thinks a while at half-move 2, in the set-up too; then hands Black's move
    // to the computer.
    partie(2);
    courir(3, secondes(7));
    installer(programme);
    ASSERT_EQ(mode_installation, 1);
    courir(3, secondes(7));
    int32_t montre = affiche_blanc();
    ASSERT_GT(montre, horloge_blancs.total);
    Form1->Couleurjoue->DoClick();
    installer(programme);
    ASSERT_EQ(mode_installation, 0);
    courir(3, secondes(7));
    ASSERT_EQ(trait, BLANCS);
    ASSERT_EQ(tour_ordinateur, 0);
    EXPECT_GE(horloge_blancs.total, montre);

    // F4 twice, each time on the user's turn: the computer's search counts on from the user's time.
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        courir(2, secondes(9));
        const uint8_t camp = trait;
        montre = camp == NOIRS ? affiche_noir() : affiche_blanc();
        const int32_t n = demi_coup;
        Form1->Inverserlesjoueurs1->Click();
        courir(3, secondes(9));
        ASSERT_EQ(demi_coup, n + 1);
        const TInstantane& r = historique[demi_coup];
        EXPECT_GE(camp == NOIRS ? r.temps_noirs : r.temps_blancs, montre);
    }
}

// Where the computer waits for the user, no clock runs: in the middle of the record, and at the
// start of a game it plays White once an analysis has gone through it.
TEST_F(Tour, NoClockRunsWhileTheComputerWaits) {
    struct Cas {
        const char* quoi;
        std::function<void()> vers_l_attente;
    };
    const Cas cas[] = {
        {"taken back to Black's move",
         [this] {
             partie(4);
             Form1->SpeedButton1->Click();
         }},
        {"after an analysis",
         [this] {
             Form1->Inverserlesjoueurs1->Click();
             courir(2);
             while (demi_coup < 4)
                 if (trait == NOIRS)
                     jouer_humain();
                 else
                     courir(2);
             bool demandee = false;
             courir(6, [&](long) {
                 if (!demandee) Form1->Dbuteruneanalyse1->Click();
                 demandee = true;
             });
             ASSERT_EQ(demi_coup, 0);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        cas_suivant();
        c.vers_l_attente();
        ASSERT_TRUE(ordinateur_au_trait(Form1));
        ASSERT_LT(demi_coup, nb_demi_coups);
        const int32_t n = demi_coup, m = nb_demi_coups, blanc = affiche_blanc(), noir = affiche_noir();
        courir(4, secondes(60));
        EXPECT_EQ(demi_coup, n);
        EXPECT_EQ(nb_demi_coups, m);
        EXPECT_EQ(affiche_blanc(), blanc);
        EXPECT_EQ(affiche_noir(), noir);
    }
}

// Each counter shows the board on show after every command: the pieces of both sides and the
// number of the move in progress, also while the computer searches.
TEST_F(Tour, TheCountersFollowTheBoardOnShow) {
    const DossierProgramme programme;
    // Three white men taken off in the set-up.
    auto trois_de_moins = [&] {
        installer(programme);
        ASSERT_EQ(mode_installation, 1);
        Form1->SpeedButton14->Click();
        for (uint8_t s : {43, 44, 45}) cliquer(s);
        ASSERT_STREQ(Form1->Nbpionsblancs->Caption.get().c_str(), " 27");
        ASSERT_TRUE(compteurs_justes());
    };
    struct Cas {
        const char* quoi;
        std::function<void()> commandes;
    };
    const Cas cas[] = {
        {"Remplir le damier",
         [&] {
             trois_de_moins();
             Form1->remplir1->Click();
         }},
        {"a new game for two people",
         [&] {
             trois_de_moins();
             Form1->Nouveau2->Click();
             Form1->Joueur2->Text = "Anne";
             Form1->Joueur3->Text = "Bert";
             Form1->BitBtn17->Click();
         }},
        {"a new training game",
         [&] {
             trois_de_moins();
             Form1->Nouveau2->Click();
             Form1->BitBtn15->Click();
         }},
        {"to the start and to the end while the computer searches",
         [this] {
             partie(4);
             jouer_humain();
             int etape = 0;
             courir(8, [&](long) {
                 EXPECT_TRUE(compteurs_justes()) << "step " << etape;
                 if (etape == 0 && ordinateur_en_recherche()) {
                     Form1->SpeedButton4->Click();
                     etape = 1;
                 } else if (etape == 1 && !ordinateur_en_recherche()) {
                     Form1->SpeedButton5->Click();
                     etape = 2;
                 } else if (etape == 2 && ordinateur_en_recherche()) {
                     etape = 3;
                 }
                 EXPECT_TRUE(compteurs_justes()) << "step " << etape;
             });
             EXPECT_EQ(etape, 3);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        cas_suivant();
        c.commandes();
        EXPECT_TRUE(compteurs_justes());
        courir(2);
        EXPECT_TRUE(compteurs_justes());
    }
}

// Commands run by the dispatch of the search while the computer thinks on the user's time: each
// leaves the engine's board as the search keeps it, or stops the search for good before it
// touches that board.
TEST_F(Tour, CommandsDuringTheThinkingLeaveTheEnginesBoardToTheSearch) {
    const DossierTemporaire dossier("dalvor_tour");
    const std::string fichier = dossier / "partie.dam";
    struct Cas {
        const char* quoi;
        std::function<void()> commande;
        bool arrete_permis; // the command may stop the search for good instead
    };
    const Cas cas[] = {
        {"save",
         [&] {
             services.file_answers.push_back(fichier);
             Form1->Sauver1->Click();
         },
         false},
        {"learn the position",
         [] {
             Form1->Learn->Visible = true;
             Form1->Learn_yes->Click();
         },
         true},
        {"a line of the analysis",
         [] {
             // An analysis of the game's first move was shown.
             nb_lignes_analyse = 1;
             demi_coup_analyse_haut = 0;
             for (TListBox* l : {Form1->ListBox6, Form4->ListBox1}) {
                 l->Items->Add("1 Blancs");
                 l->ItemIndex = 0;
             }
             Form1->ListBox6->DoClick();
         },
         true},
        {"swap sides", [] { Form1->Inverserlesjoueurs1->Click(); }, true},
        {"go to the start", [] { Form1->SpeedButton4->Click(); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        cas_suivant();
        utiliser_bibliotheque = 0;
        profondeur_limite = 8;
        partie(2);
        Form1->Rflexionsurtempsadverse1->Checked = true;
        bool fait = false;
        courir(2, [&](long) {
            // Inside the tree, where the search plays on a board of its own.
            if (fait || !reflexion_adverse || meme_position(damier, damier_affiche)) return;
            fait = true;
            ASSERT_TRUE(moteur_accorde());
            c.commande();
            EXPECT_TRUE((arret_recherche && recherche_annulee) || moteur_accorde());
            if (!c.arrete_permis) {
                EXPECT_EQ(arret_recherche, 0);
            }
        });
        EXPECT_TRUE(fait);
        if (!c.arrete_permis) {
            EXPECT_EQ(std::filesystem::file_size(fichier), 65285u);
        }
    }
}

namespace {

// The names of the game: in force and on the four labels, as the name panel sets them.
void nommer_partie(const char* blancs, const char* noirs) {
    Form1->Edit2->Text = blancs;
    Form1->Edit3->Text = noirs;
    Form1->OKjoueurClick(Form1);
}

// The names of record k, "White/Black".
std::string noms_record(int32_t k) {
    return std::string(historique[k].nom_joueur_blancs) + "/" + historique[k].nom_joueur_noirs;
}

// The names of the game, "White/Black": in force, on the labels and in the record on the board.
void verifier_noms(const std::string& attendu) {
    EXPECT_EQ(std::string(nom_joueur_blancs) + "/" + nom_joueur_noirs, attendu) << "in force";
    EXPECT_EQ(Form1->Nom_blanc->Caption.get().str() + "/" + Form1->Nom_noir->Caption.get().str(), attendu)
        << "labels";
    const size_t barre = attendu.find('/');
    EXPECT_EQ(Form1->B3D->Caption.get().str() + Form1->N3D->Caption.get().str(),
              attendu.substr(0, barre) + " : " + attendu.substr(barre + 1) + " : ")
        << "3D labels";
    EXPECT_EQ(noms_record(demi_coup), attendu) << "record " << demi_coup;
}

} // namespace

// The computer playing itself takes each side it moves for, the names staying where they are; so
// does the set-up's colour switch between two humans, which takes the names with it when one of
// them is the computer's. Once that ends, the computer goes back to the side under its name and
// the game goes on with the names of its players; names that are not the computer's, or both its
// own, leave it the colour it played.
TEST_F(Tour, TheComputerGoesBackUnderItsNameWhenItsItemIsSwitchedOff) {
    struct Cas {
        const char* quoi;
        const char *blancs, *noirs;
        int coups;    // the computer's moves against itself, else
        int couleurs; // presses of the set-up's colour switch between two humans
        uint8_t couleur_ordinateur;
        const char* noms; // White's and Black's once the mode has ended
    };
    const Cas cas[] = {
        {"itself, one move", "Inconnu", "Dalvor", 1, 0, 1, "Inconnu/Dalvor"},
        {"itself, two moves", "Inconnu", "Dalvor", 2, 0, 1, "Inconnu/Dalvor"},
        {"itself, three moves, the computer White", "Dalvor", "Inconnu", 3, 0, 0, "Dalvor/Inconnu"},
        {"two humans, one press", "Inconnu", "Dalvor", 0, 1, 0, "Dalvor/Inconnu"},
        {"two humans, two presses", "Inconnu", "Dalvor", 0, 2, 1, "Inconnu/Dalvor"},
        {"itself, one move, no name of the computer's", "Anne", "Bert", 1, 0, 0, "Anne/Bert"},
        {"itself, one move, both names the computer's", "Dalvor", "Dalvor", 1, 0, 0, "Dalvor/Dalvor"},
        {"two humans, one press, no name of the computer's", "Anne", "Bert", 0, 1, 0, "Anne/Bert"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        cas_suivant();
        nommer_partie(c.blancs, c.noirs);
        if (c.coups) {
            Form1->Ordinateurcontreordinateur1->Click();
            ASSERT_TRUE(Form1->Ordinateurcontreordinateur1->Checked);
            for (int garde = 0; demi_coup < c.coups && garde < 10; ++garde) courir(2);
            ASSERT_EQ(demi_coup, c.coups);
            Form1->Ordinateurcontreordinateur1->Click();
            ASSERT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
        } else {
            Form1->Humaincontrehumain1->Click();
            ASSERT_TRUE(Form1->Humaincontrehumain1->Checked);
            Form1->Onglet->ActivePage = Form1->Probleme0;
            Form1->Entrerpositionclick(Form1);
            for (int i = 0; i < c.couleurs; ++i) Form1->Change_couleur(Form1);
            Form1->Entrerpositionclick(Form1);
            ASSERT_EQ(mode_installation, 0);
            Form1->Humaincontrehumain1->Click();
            ASSERT_FALSE(Form1->Humaincontrehumain1->Checked);
        }
        ASSERT_EQ(couleur_ordinateur, c.couleur_ordinateur);
        verifier_noms(c.noms);

        // Two more half-moves, the computer's side by the computer, the other by the user: every
        // record keeps the names.
        const int32_t n = demi_coup;
        for (int garde = 0; demi_coup < n + 2 && garde < 10; ++garde) {
            if (ordinateur_au_trait(Form1))
                courir(2);
            else
                jouer_humain();
        }
        ASSERT_EQ(demi_coup, n + 2);
        EXPECT_EQ(couleur_ordinateur, c.couleur_ordinateur);
        verifier_noms(c.noms);
        for (int32_t k = 0; k <= demi_coup; ++k) EXPECT_EQ(noms_record(k), c.noms) << "record " << k;
        if (HasFailure()) break;
    }
}

// The end of a game the computer played against itself, and the end of a learning session, give
// the computer the side under its name again: the names of the game stay where they were.
TEST_F(Tour, AtTheEndOfItsGameAndOfASessionTheComputerGoesBackUnderItsName) {
    // White takes Black's last man: the computer, playing both sides, wins with White.
    cas_suivant();
    poser({{5, 6, PION_BLANC}, {6, 5, PION_NOIR}}, BLANCS);
    Form1->Ordinateurcontreordinateur1->Click();
    for (int garde = 0; etat_partie == EN_COURS && garde < 10; ++garde) courir(2);
    ASSERT_EQ(etat_partie, GAIN_BLANCS);
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    EXPECT_EQ(couleur_ordinateur, 1);
    verifier_noms("Inconnu/Dalvor");

    // The session stopped after the computer's first move, White's: Black, the computer's side
    // under its name, is to move; then the user plays White.
    cas_suivant();
    Form1->Lancerunesession1->Click();
    ASSERT_TRUE(Form1->Ordinateurcontreordinateur1->Checked);
    for (int garde = 0; demi_coup < 1 && garde < 10; ++garde) courir(2);
    ASSERT_EQ(demi_coup, 1);
    Form1->Arrterlasession1->Click();
    ASSERT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    EXPECT_EQ(couleur_ordinateur, 1);
    verifier_noms("Inconnu/Dalvor");
    courir(2);
    ASSERT_EQ(demi_coup, 2);
    jouer_humain();
    ASSERT_EQ(demi_coup, 3);
    courir(2);
    ASSERT_EQ(demi_coup, 4);
    for (int32_t k = 0; k <= demi_coup; ++k) EXPECT_EQ(noms_record(k), "Inconnu/Dalvor") << "record " << k;
}

namespace {

// Every record of the game holds the players' names.
void verifier_noms_records(const std::string& attendu, const std::string& quand) {
    const int32_t fin = std::min(nb_demi_coups, DERNIER_INSTANTANE);
    for (int32_t k = 0; k <= fin; ++k) {
        EXPECT_EQ(noms_record(k), attendu) << quand << ", record " << k;
        if (noms_record(k) != attendu) break;
    }
}

// A training game of "Mister X" against the computer playing Black, from the new-game dialog.
void partie_de_mister_x() {
    Form1->Nouveau2->Click();
    Form1->Pradovel_noir->Checked = true;
    Form1->Joueur0->Text = "Mister X";
    Form1->BitBtn15->Click();
    verifier_noms("Mister X/Dalvor");
}

} // namespace

// The computer set to play itself until it has played White, two humans, the navigation, both
// items off and the game played on against the user: every snapshot keeps the players' names,
// the start's too.
TEST_F(Tour, TheNamesOfEverySnapshotStayThePlayersAfterTheComputerPlayedItself) {
    const DossierProgramme programme;
    dossier_programme = programme.chemin();
    partie_de_mister_x();
    Form1->Ordinateurcontreordinateur1->Click();
    for (int garde = 0; demi_coup < 3 && garde < 20; ++garde) courir(2);
    ASSERT_EQ(demi_coup, 3);
    Form1->Humaincontrehumain1->Click();
    Form1->Reveniraudbut1->Click();
    verifier_noms("Mister X/Dalvor");
    Form1->Allerlafin1->Click();
    verifier_noms("Mister X/Dalvor");
    // Both items off: the computer against the user again, on its own side.
    Form1->Ordinateurcontreordinateur1->Click();
    ASSERT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    ASSERT_FALSE(Form1->Humaincontrehumain1->Checked);
    EXPECT_EQ(couleur_ordinateur, 1);
    verifier_noms("Mister X/Dalvor");
    for (int garde = 0; demi_coup < 10 && garde < 40; ++garde) {
        if (ordinateur_au_trait(Form1))
            courir(2);
        else
            jouer_humain();
    }
    EXPECT_EQ(demi_coup, 10);
    verifier_noms_records("Mister X/Dalvor", "played on");
    Form1->Reveniraudbut1->Click();
    verifier_noms("Mister X/Dalvor");
    Form1->Avancercoups1->Click();
    Form1->Reprendrecoups1->Click();
    Form1->Allerlafin1->Click();
    verifier_noms("Mister X/Dalvor");
    verifier_noms_records("Mister X/Dalvor", "after the navigation");
}

// A long game of the computer against itself at level 0, kings that neither side can win with,
// to the draw past 400 half-moves: the names stay those of the players in every snapshot, the
// start's too, in force, in the print's header and in the text export.
TEST_F(Tour, TheNamesStayThePlayersAfterALongGameOfTheComputerAgainstItself) {
    const DossierProgramme programme;
    dossier_programme = programme.chemin();
    partie_de_mister_x();
    Form1->Dbutant1Click(Form1);
    poser({{4, 7, DAME_BLANCHE}, {7, 2, DAME_NOIRE}}, BLANCS);
    profondeur_limite = 2;
    Form1->Ordinateurcontreordinateur1->Click();
    for (int garde = 0; etat_partie == EN_COURS && garde < 2000; ++garde) courir(2);
    ASSERT_EQ(etat_partie, NULLE);
    ASSERT_GT(demi_coup, 400);
    EXPECT_FALSE(Form1->Ordinateurcontreordinateur1->Checked);
    EXPECT_EQ(couleur_ordinateur, 1);
    verifier_noms("Mister X/Dalvor");
    verifier_noms_records("Mister X/Dalvor", "after the draw");
    Form1->Reveniraudbut1->Click();
    verifier_noms("Mister X/Dalvor");
    Form1->Allerlafin1->Click();
    verifier_noms("Mister X/Dalvor");

    Form1->Fichier1->Visible = true;
    Form1->Crerunfichiertexte1->Enabled = true;
    const std::string texte = programme.fichier("partie.txt");
    services.file_answers.push_back(texte);
    Form1->Crerunfichiertexte1->Click();
    std::ifstream lu(texte, std::ios::binary);
    std::string noms;
    std::getline(lu, noms);
    EXPECT_EQ(noms.rfind("Mister X-Dalvor", 0), 0u) << noms;
    // The test command installs poppler-utils: a skip would report a print never read back.
    ASSERT_EQ(std::system("pdftotext -v >/dev/null 2>&1"), 0)
        << "pdftotext (poppler-utils) is missing: the print is not read back";
    services.print_answer = true;
    services.print_file = programme.fichier("partie.pdf");
    Form1->Imprimer1->Click();
    const std::string imprime = programme.fichier("partie_pdf.txt");
    ASSERT_EQ(std::system(("pdftotext " + services.print_file + " " + imprime).c_str()), 0);
    std::ifstream page(imprime);
    std::string entete;
    std::getline(page, entete);
    EXPECT_EQ(entete, "Mister X-Dalvor");
}
