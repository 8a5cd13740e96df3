// Game analysis: the report's lines, languages and marking; whole analyses of real games through
// the loop with "Suivant", "Fin analyse" and other commands pressed mid-search; the save, the
// print and "Editer coups".
#include "tests/game_analyse/analyse.h"

#include <sys/stat.h>

#include <QTest>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <regex>

#include "engine/generation.h"
#include "engine/hachage.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "tests/commun/disque_plein.h"

namespace fs = std::filesystem;

namespace {

// The played move's squares and score as a line shows them.
std::string joue(const std::string& ligne) {
    std::smatch m;
    std::regex_search(ligne, m, std::regex(R"(: (\d\d)-(\d\d); [^:]+: +(-?\d+);)"));
    return m.size() > 3 ? m[1].str() + "-" + m[2].str() + " " + m[3].str() : "";
}
std::string meilleur(const std::string& ligne) {
    std::smatch m;
    std::regex_search(ligne, m, std::regex(R"((?:meilleur|best|melhor) ?: (\d\d)-(\d\d); [^:]+: +(-?\d+))"));
    return m.size() > 3 ? m[1].str() + "-" + m[2].str() + " " + m[3].str() : "";
}
std::string carre(uint8_t de, uint8_t a) {
    return std::string(noms_cases[de]) + "-" + noms_cases[a];
}

} // namespace

TEST(LignesAnalyse, FormatsMarksAndContinuation) {
    // Internal squares 43, 37, 44, 38, 1, 7, 2, 8 show as 48, 42, 47, 41, 06, 12, 05, 11.
    struct Cas {
        TLangueAnalyse langue;
        int32_t demi_coup, a, score;
        const char *longue, *courte;
    };
    const Cas cas[] = {
        // Best -20 against played -130: marked, with the continuation.
        {ANALYSE_FR, 0, 130, -20,
         "* 1 Blanc: joué : 48-42; score : -65; meilleur : 47-41; score : -10 ->( 06-12 05-11 ....)",
         "* 1 Blancs: 48-42; score: -65 ; meilleur: 47-41; score: -10"},
        // Best -130 against played -20: marked the other way too.
        {ANALYSE_EN, 1, 20, -130,
         "* 1 Black : played : 48-42; score : -10; best : 47-41; score : -65 ->( 06-12 05-11 ....)",
         "* 1 Black : 48-42; score : -10 ; best : 47-41; score : -65"},
        // Both moves win by force: not marked.
        {ANALYSE_PT, 2, -29500, 31000,
         " 2 Brancas: jogou : 48-42; valor : 14750; melhor : 47-41; valor : 15500",
         " 2 Brancas: 48-42; valor : 14750; melhor : 47-41; valor : 15500"},
        // Halves drop toward zero; a difference of 100 is not marked.
        {ANALYSE_ES, 3, 53, 47, " 2 Negras : jogou : 48-42; Puntuación : -26; melhor : 47-41; valor : 23",
         " 2 Negras : 48-42; Puntuación : -26; melhor : 47-41; valor : 23"},
        {ANALYSE_FR, 5, -3, -3, " 3 Noir : joué : 48-42; score :  1; meilleur : 47-41; score : -1",
         " 3 Noirs : 48-42; score:  1 ; meilleur: 47-41; score: -1"},
    };
    for (const Cas& c : cas) {
        const TValeursLigne v{c.demi_coup, 43, 37, c.a, 44, 38, c.score, {1, 7, 2, 8}};
        EXPECT_EQ(ligne_analyse(c.langue, v), c.longue);
        EXPECT_EQ(ligne_analyse_courte(c.langue, v), c.courte);
    }
    // The rule's edges: a difference of 101 marks, sums of 60,000 or more never do.
    EXPECT_TRUE(ligne_marquee(0, 101));
    EXPECT_FALSE(ligne_marquee(0, 100));
    EXPECT_FALSE(ligne_marquee(30000, -30000));
    EXPECT_TRUE(ligne_marquee(30000, -29899));
}

TEST_F(Analyse, LanguageOfTheLinesAndOfTheHeader) {
    struct Cas {
        TMenuItem* TForm1::*item;
        TLangueAnalyse lignes, entete;
    };
    const Cas cas[] = {
        {&TForm1::Franais1, ANALYSE_FR, ANALYSE_FR},    {&TForm1::English1, ANALYSE_EN, ANALYSE_EN},
        {&TForm1::Nederlands1, ANALYSE_EN, ANALYSE_EN}, {&TForm1::Portugues1, ANALYSE_PT, ANALYSE_PT},
        {&TForm1::Espanol1, ANALYSE_ES, ANALYSE_EN},    {&TForm1::Italiano1, ANALYSE_EN, ANALYSE_EN},
    };
    TMenuItem* tous[] = {Form1->Franais1,   Form1->English1, Form1->Nederlands1,
                         Form1->Portugues1, Form1->Espanol1, Form1->Italiano1};
    for (const Cas& c : cas) {
        for (TMenuItem* m : tous) m->Checked = false;
        (Form1->*c.item)->Checked = true;
        EXPECT_EQ(langue_analyse(), c.lignes) << (Form1->*c.item)->Name.get().str();
        EXPECT_EQ(langue_entete_analyse(), c.entete) << (Form1->*c.item)->Name.get().str();
    }
    // The Spanish lines stand under the English header.
    for (TMenuItem* m : tous) m->Checked = false;
    Form1->Espanol1->Checked = true;
    ajouter_entete_analyse();
    EXPECT_EQ(lignes(Form4->ListBox1->Items),
              (std::vector<std::string>{ligne_legende(ANALYSE_EN), ligne_attente(ANALYSE_EN)}));
}

TEST_F(Analyse, TheNextMoveIsNeverReadPastTheRecordOrItsEnd) {
    jouer_record(5);
    nb_demi_coups = 3; // records 4 and 5 were dropped by a move played after going back
    historique[2].depart = 0;
    struct Cas {
        int32_t n, nb;
        bool trouve;
    };
    const Cas cas[] = {{0, 3, true},   {2, 3, true},     {3, 3, false},     {4, 3, false},    {1, 3, false},
                       {-1, 3, false}, {508, 509, true}, {509, 509, false}, {509, 600, false}};
    for (const Cas& c : cas) {
        nb_demi_coups = c.nb;
        if (c.n == 508) historique[509].depart = 1;
        const TInstantane* r = coup_suivant(c.n);
        EXPECT_EQ(r != nullptr, c.trouve) << c.n;
        if (r) {
            EXPECT_EQ(r, &historique[c.n + 1]);
        }
    }
}

// A real game of the computer against itself, analysed from its end at a tiny allotment with
// nothing pressed: one line per half-move in game order, then the legend and the wait line.
TEST_F(Analyse, AWholeGameFromItsEnd) {
    jouer(10);
    const int n = demi_coup;
    ASSERT_EQ(n, 10);
    Form1->Rflexionsurtempsadverse1->Checked = true;
    bool vu_en_cours = false;
    // No thinking on the opponent's time after the analysis: that would keep the loop searching.
    analyser([&](long) {
        if (!analyse_partie || vu_en_cours) return;
        vu_en_cours = true;
        EXPECT_TRUE(Form4->Visible);
        EXPECT_FALSE(Form1->Dbuteruneanalyse1->Enabled);
        EXPECT_TRUE(Form1->Arrtercettephase1->Enabled);
        EXPECT_TRUE(Form1->Terminerlanalyse1->Enabled);
        EXPECT_FALSE(Form1->Rflexionsurtempsadverse1->Checked);
        // The computer thinks: the user's clock does not run.
        EXPECT_EQ(tour_ordinateur, 1);
    });
    EXPECT_TRUE(vu_en_cours);
    const std::vector<std::string> rapport = lignes(Form4->ListBox1->Items);
    ASSERT_EQ(rapport.size(), static_cast<size_t>(n + 2));
    EXPECT_EQ(rapport[n], ligne_legende(ANALYSE_FR));
    EXPECT_EQ(rapport[n + 1], ligne_attente(ANALYSE_FR));
    EXPECT_EQ(Form1->ListBox6->Items->Count.get(), n);
    for (int k = 0; k < n; ++k) {
        const std::string& l = rapport[k];
        char debut[32];
        std::snprintf(debut, sizeof debut, "%2d %s", k / 2 + 1, k % 2 ? "Noir" : "Blanc");
        const size_t d = l[0] == '*' ? 1 : 0;
        EXPECT_EQ(l.substr(d, std::strlen(debut)), debut) << l;
        EXPECT_EQ(joue(l).substr(0, 5), carre(historique[k + 1].depart, historique[k + 1].arrivee)) << l;
        if (d == 1) {
            EXPECT_NE(l.find(" ->( "), std::string::npos) << l;
        }
        // A line whose best move is the one played scores both alike and is never marked.
        if (joue(l).substr(0, 5) == meilleur(l).substr(0, 5)) {
            EXPECT_EQ(joue(l), meilleur(l)) << l;
            EXPECT_EQ(d, 0u) << l;
        }
        EXPECT_EQ(std::to_string(scores_analyse[k] / 2), meilleur(l).substr(6)) << l;
    }
    // The board is back at the start; the analysis waits for "Fin analyse" to give the menus back.
    EXPECT_EQ(demi_coup, 0);
    EXPECT_EQ(demi_coup_analyse_haut, 0);
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[0].cases + 1, NB_CASES), 0);
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(tour_ordinateur, 0);
    EXPECT_EQ(analyse_partie, 0);
    EXPECT_EQ(nb_demi_coups, n);
    EXPECT_FALSE(Form1->Dbuteruneanalyse1->Enabled);
    EXPECT_FALSE(Form1->Rflexionsurtempsadverse1->Checked);

    // The save writes the move lines only, also after going forward again.
    std::string attendu;
    for (int k = 0; k < n; ++k) attendu += Utf8ToCp1252(rapport[k]) + "\r\n";
    EXPECT_EQ(sauver(), attendu);
    Form1->Allerlafin1->Click();
    EXPECT_EQ(sauver(), attendu);

    Form1->Terminerlanalyse1->Click();
    EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
    EXPECT_FALSE(Form1->Terminerlanalyse1->Enabled);
    EXPECT_TRUE(Form1->Rflexionsurtempsadverse1->Checked);
    EXPECT_FALSE(Form4->Visible);
    EXPECT_TRUE(Form1->Learn->Visible);
    // The user plays on from the end, against the computer.
    EXPECT_EQ(trait, BLANCS);
    EXPECT_EQ(couleur_ordinateur, 1);
}

// Analysed from the middle of a game, the report also holds the move played from the position
// asked for: the save and the print hold every line the window shows, wherever the board stands.
TEST_F(Analyse, FromTheMiddleOfAGameTheSaveAndThePrintHoldEveryLineShown) {
    jouer(10);
    for (int k = 0; k < 4; ++k) Form1->Reprendrecoups1->Click();
    ASSERT_EQ(demi_coup, 6);
    analyser();
    const std::vector<std::string> rapport = lignes(Form4->ListBox1->Items);
    ASSERT_EQ(rapport.size(), 9u);
    const std::vector<std::string> montrees(rapport.begin(), rapport.begin() + 7);
    EXPECT_EQ(joue(montrees[6]).substr(0, 5), carre(historique[7].depart, historique[7].arrivee));
    std::string attendu;
    for (const std::string& l : montrees) attendu += Utf8ToCp1252(l) + "\r\n";
    const bool pdftotext = std::system("pdftotext -v >/dev/null 2>&1") == 0;
    EXPECT_TRUE(pdftotext) << "pdftotext (poppler-utils) is missing: the print is not read back";
    services.print_file = dossier + "/rapport.pdf";
    // At the start where the analysis left the board, back at the position asked for, at the end.
    for (const int n : {0, 6, 10}) {
        SCOPED_TRACE(n);
        while (demi_coup < n) Form1->Avancercoups1->Click();
        ASSERT_EQ(demi_coup, n);
        EXPECT_EQ(sauver(), attendu);
        if (!pdftotext) continue;
        Form4->BitBtn3->Click();
        const std::string texte = dossier + "/rapport.txt";
        ASSERT_EQ(std::system(("pdftotext " + services.print_file + " " + texte).c_str()), 0);
        // The printed move lines, spaces as pdftotext reads them.
        const auto tassee = [](const std::string& l) {
            return std::regex_replace(std::regex_replace(l, std::regex(" +"), " "), std::regex("^ | $"), "");
        };
        std::vector<std::string> imprimees, voulues;
        std::istringstream in(lire(texte));
        for (std::string l; std::getline(in, l);)
            if (l.find("joué") != std::string::npos) imprimees.push_back(tassee(l));
        for (const std::string& l : montrees) voulues.push_back(tassee(l));
        EXPECT_EQ(imprimees, voulues);
    }
}

// While a position is searched, the window's top line names the move its line will report and
// counts the positions; the report below it, and its save, stay as they are. Esc in the window
// ends the analysis as "Fin analyse" does.
TEST_F(Analyse, TheWindowShowsTheRunsProgress) {
    jouer(6);
    std::vector<std::string> vues;
    std::string rapport_en_cours;
    analyser([&](long) {
        if (!analyse_partie) return;
        TStrings* l = Form4->ListBox1->Items;
        const std::string haut = l->Strings[0].str();
        if (vues.empty() || vues.back() != haut) vues.push_back(haut);
        // The report under the progress line: what the save writes.
        if (nb_lignes_analyse == 2 && rapport_en_cours.empty()) {
            ASSERT_EQ(l->Count.get(), 5);
            rapport_en_cours = sauver();
            EXPECT_EQ(rapport_en_cours, Utf8ToCp1252(l->Strings[1].str()) + "\r\n" +
                                            Utf8ToCp1252(l->Strings[2].str()) + "\r\n");
        }
    });
    std::vector<std::string> attendues = {"... 1/7"};
    for (int k = 5; k >= 0; --k) {
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "%2d %s: joué : %s ... %d/7", k / 2 + 1, k % 2 ? "Noir " : "Blanc",
                      carre(historique[k + 1].depart, historique[k + 1].arrivee).c_str(), 7 - k);
        attendues.push_back(ligne);
    }
    EXPECT_EQ(vues, attendues);
    EXPECT_FALSE(rapport_en_cours.empty());
    // Over: the report as ever, the legend and the wait line below it.
    const std::vector<std::string> rapport = lignes(Form4->ListBox1->Items);
    ASSERT_EQ(rapport.size(), 8u);
    EXPECT_EQ(joue(rapport[0]).substr(0, 5), carre(historique[1].depart, historique[1].arrivee));
    EXPECT_EQ(rapport[7], ligne_attente(ANALYSE_FR));

    QTest::keyClick(Form4->ListBox1->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(Form4->Visible);
    EXPECT_TRUE(Form1->Learn->Visible);
    EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
}

// "Suivant" ends the search of a position and the analysis goes on; "Fin analyse" ends it after
// the pass under way. The searches have all the time in the world: only the buttons end them.
TEST_F(Analyse, SuivantAndFinAnalyseMidSearch) {
    jouer(8);
    cadence_temps = 32000;
    profondeur_limite = 30;
    int presses = 0, a_la_fin = -1;
    analyser([&](long) {
        if (!analyse_partie || recherches <= presses) return;
        ++presses;
        if (presses < 4) {
            Form4->BitBtn1->Click();
        } else {
            a_la_fin = demi_coup;
            Form4->BitBtn4->Click();
            EXPECT_FALSE(Form4->Visible);
        }
    });
    ASSERT_EQ(presses, 4);
    // The first search scores the start, the second is its pass (no move after the end), then
    // one line per pass: the pass that "Fin analyse" came in still writes its own.
    EXPECT_EQ(a_la_fin, 6);
    EXPECT_EQ(nb_lignes_analyse, 2);
    EXPECT_EQ(Form4->ListBox1->Items->Count.get(), 4);
    EXPECT_EQ(joue(Form4->ListBox1->Items->Strings[0].str()).substr(0, 5),
              carre(historique[7].depart, historique[7].arrivee));
    EXPECT_EQ(demi_coup, 5);
    EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[5].cases + 1, NB_CASES), 0);
    EXPECT_EQ(trait, NOIRS);
    EXPECT_EQ(couleur_ordinateur, 0);
    EXPECT_EQ(analyse_partie, 0);
    EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
    EXPECT_TRUE(Form1->Learn->Visible);
    // The save never writes the legend in place of a missing move line.
    const std::string f = sauver();
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 2);
}

namespace {
// Time that passes only as the analysis reads it, a second a reading; the test moves it otherwise.
int32_t heure_essai = 1000;
int32_t heure_de_l_analyse() {
    if (analyse_partie) ++heure_essai;
    return heure_essai;
}
} // namespace

// While the analysis drives the board no clock runs, neither as its searches show their time nor
// at the tick; after it the clocks are those of the half-move on show, the user's running on.
TEST_F(Analyse, NoClockRunsWhileTheAnalysisDrivesTheBoard) {
    jouer_record(8);
    THoteMoteur h = hote_moteur;
    h.lire_heure = heure_de_l_analyse;
    installer_hote(h);
    // The tick is fired by hand: the real one, in a slow build, would come before the analysis
    // with turns begun on the real clock.
    Form1->Timer1->Enabled = false;
    debut_tour_blancs = debut_tour_noirs = heure_essai;
    const auto blanc = [] {
        return Form1->minblanc->Caption.get().str() + ":" + Form1->secblanc->Caption.get().str();
    };
    const auto noir = [] {
        return Form1->minnoir->Caption.get().str() + ":" + Form1->secnoir->Caption.get().str();
    };
    const auto blanc_3d = [] {
        return Form1->minblanc3d->Caption.get().str() + ":" + Form1->secblanc3d->Caption.get().str();
    };
    bool vu = false;
    analyser([&](long) {
        if (!analyse_partie) return;
        vu = true;
        Form1->Timer1->DoTimer();
        EXPECT_EQ(blanc() + " " + noir() + " " + blanc_3d(), "0:0 0:0 0:0") << "at half-move " << demi_coup;
        if (demi_coup == 5) Form4->BitBtn4->Click();
    });
    ASSERT_TRUE(vu);
    ASSERT_EQ(demi_coup, 4);
    ASSERT_EQ(trait, BLANCS);
    EXPECT_EQ(blanc(), "0:40");
    EXPECT_EQ(blanc_3d(), "0:40");
    EXPECT_EQ(noir(), "0:00");
    heure_essai += 3;
    Form1->Timer1->DoTimer();
    EXPECT_EQ(blanc(), "0:43");
    EXPECT_EQ(noir(), "0:00");
}

// A single legal move below the start shows the played move as the best, both scores minus the
// next position's; the first pass from a position with a recorded move gets p = 0.
TEST_F(Analyse, SingleLegalMoveAndTheFirstPass) {
    poser({{4, 7, PION_BLANC}, {10, 11, PION_BLANC}, {5, 6, PION_NOIR}, {1, 0, PION_NOIR}}, BLANCS);
    jouer(2);
    ASSERT_EQ(historique[1].nb_prises, 1);
    Form1->Reprendrecoups1->Click();
    ASSERT_EQ(demi_coup, 1);
    analyser();
    ASSERT_EQ(nb_lignes_analyse, 2);
    const std::string unique = Form4->ListBox1->Items->Strings[0].str();
    const std::string premier = Form4->ListBox1->Items->Strings[1].str();
    EXPECT_EQ(meilleur(unique), joue(unique)) << unique;
    EXPECT_EQ(meilleur(unique).substr(6), std::to_string(-scores_analyse[1] / 2)) << unique;
    EXPECT_EQ(unique[0], ' ');
    EXPECT_EQ(scores_analyse[0], -scores_analyse[1]);
    if (meilleur(premier).substr(0, 5) != joue(premier).substr(0, 5)) {
        EXPECT_EQ(joue(premier).substr(6), "0") << premier;
    } else {
        EXPECT_EQ(meilleur(premier), joue(premier)) << premier;
    }
}

// In a game the opening library picks a line at random; the analysis searches every position it
// reports: its best moves and scores are the search's, the same whichever line the library would
// have picked. The library offers every move but the search's at White's and Black's first moves.
TEST_F(Analyse, TheOpeningLibraryNeverAnswersForTheAnalysis) {
    utiliser_bibliotheque = 0;
    jouer(4);
    const auto rapport = [this] {
        Form1->Allerlafin1->Click();
        vider_hachage();
        analyser();
        LoopDriver.Reset();
        std::vector<std::string> v = lignes(Form4->ListBox1->Items);
        v.resize(static_cast<size_t>(nb_lignes_analyse));
        // "Fin analyse" gives the menu back for the next run.
        Form4->BitBtn4->Click();
        Form1->Learn->Visible = false;
        return v;
    };
    const std::vector<std::string> cherche = rapport();
    ASSERT_EQ(cherche.size(), 4u);
    // A library line "dd-dd dd-dd ...": the game's first n half-moves, then the move m.
    const auto ligne = [](int n, const TCoup& m) {
        std::string l;
        char paire[8];
        for (int k = 1; k <= n; ++k) {
            std::snprintf(paire, sizeof paire, "%s-%s ", noms_cases[historique[k].depart],
                          noms_cases[historique[k].arrivee]);
            l += paire;
        }
        return l + carre(m.depart, m.arrivee);
    };
    for (const auto& [n, liste] : {std::pair<int, TListBox*>{0, Form2->Liste_Ouvertures},
                                   std::pair<int, TListBox*>{1, Form3->Liste_Ouvertures}}) {
        liste->Items->Clear();
        damier = TDamier{};
        std::memcpy(damier.cases + 1, historique[n].cases + 1, NB_CASES);
        damier[0] = CASE_BORD;
        const int nb = lister_coups_legaux(n == 0 ? BLANCS : NOIRS);
        const std::string meilleur_cherche = meilleur(cherche[static_cast<size_t>(n)]).substr(0, 5);
        for (int i = 0; i < nb; ++i) {
            const TCoup& c = listes_coups[1][i];
            if (carre(c.depart, c.arrivee) != meilleur_cherche) liste->Items->Add(ligne(n, c).c_str());
        }
        ASSERT_GT(liste->Items->Count.get(), 1);
    }
    utiliser_bibliotheque = 1;
    for (unsigned graine : {1u, 2u, 3u}) {
        std::srand(graine);
        EXPECT_EQ(rapport(), cherche) << "seed " << graine;
    }
    Form2->Liste_Ouvertures->Items->Clear();
    Form3->Liste_Ouvertures->Items->Clear();
    utiliser_bibliotheque = 0;
}

TEST_F(Analyse, AGameWonByTakingEveryPieceStartsBeforeTheCapture) {
    poser({{4, 7, PION_BLANC}, {10, 11, PION_BLANC}, {5, 6, PION_NOIR}}, BLANCS);
    jouer(1);
    ASSERT_EQ(demi_coup, 1);
    ASSERT_EQ(trait, NOIRS);
    analyser();
    ASSERT_EQ(nb_lignes_analyse, 1);
    const std::string l = Form4->ListBox1->Items->Strings[0].str();
    EXPECT_EQ(l.substr(0, 8), " 1 Blanc") << l;
    EXPECT_EQ(joue(l).substr(0, 5), carre(historique[1].depart, historique[1].arrivee));
    EXPECT_EQ(trait, BLANCS);
    // The save holds every move line the window shows, the one of the last capture too.
    EXPECT_EQ(sauver(), Utf8ToCp1252(l) + "\r\n");
}

// The analysis asked for while the computer thinks on the user's time starts once that search
// has returned, never inside it.
TEST_F(Analyse, AskedWhileTheComputerThinksOnTheUsersTime) {
    jouer(5);
    profondeur_limite = 30;
    couleur_ordinateur = trait == NOIRS ? 0 : 1;
    tour_ordinateur = 0;
    Form1->Rflexionsurtempsadverse1->Checked = true;
    bool demande = false, commence = false;
    courir(4, [&](long) {
        if (!demande && reflexion_adverse) {
            demande = true;
            Form1->Dbuteruneanalyse1->Click();
            EXPECT_EQ(analyse_partie, 0);
            EXPECT_FALSE(Form4->Visible);
            return;
        }
        if (demande && analyse_partie) {
            commence = true;
            EXPECT_EQ(reflexion_adverse, 0);
            profondeur_limite = 2;
        }
    });
    EXPECT_TRUE(commence);
    EXPECT_EQ(nb_lignes_analyse, 5);
    EXPECT_EQ(demi_coup, 0);
}

// Commands that put another position on the board end the analysis there: no line after them,
// the record as it was, the command's position in force and the loop running again.
TEST_F(Analyse, CommandsThatChangeThePositionEndTheAnalysis) {
    jouer(8);
    const std::string fichier = dossier + "/partie.dam";
    ASSERT_TRUE(ecrire_partie(fichier.c_str()));
    struct Commande {
        const char* nom;
        std::function<void()> faire;
        bool garde_record;
    };
    const Commande commandes[] = {
        {"take back", [] { Form1->Reprendrecoups1->Click(); }, true},
        {"go to the end", [] { Form1->Allerlafin1->Click(); }, true},
        {"line of the move list",
         [] {
             Form1->ListBox1->ItemIndex = 1;
             Form1->revenir_n(Form1);
         },
         true},
        {"open a game",
         [this, &fichier] {
             services.file_answers.push_back(fichier);
             Form1->ouvre(Form1);
         },
         true},
        {"set-up", [] { Form1->Entrerpositionclick(Form1); }, true},
        {"initial position", [] { Form1->remplir(Form1); }, false},
        {"swap sides", [] { Form1->inverser_joueurs(Form1); }, false},
    };
    TInstantane avant[9];
    std::memcpy(avant, historique, sizeof avant);
    for (const Commande& c : commandes) {
        std::memcpy(historique, avant, sizeof avant);
        demi_coup = nb_demi_coups = 8;
        restaurer_instantane();
        damier_affiche = damier;
        trait = BLANCS;
        mode_installation = 0;
        Form1->Ordinateurcontreordinateur1->Checked = false;
        couleur_ordinateur = 1;
        tour_ordinateur = 0;
        profondeur_limite = 30;
        cadence_temps = 32000;
        int lignes_avant = -1, passes_apres = 0, presses = 0;
        recherches = 0;
        bool fait = false;
        analyser(
            [&](long) {
                if (!fait && analyse_partie && recherches > presses) {
                    ++presses;
                    if (nb_lignes_analyse < 2) {
                        Form4->BitBtn1->Click();
                        return;
                    }
                    fait = true;
                    lignes_avant = nb_lignes_analyse;
                    c.faire();
                    profondeur_limite = 2;
                    cadence_temps = 2;
                } else if (fait && !analyse_partie) {
                    ++passes_apres;
                }
            },
            6);
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(fait);
        EXPECT_EQ(nb_lignes_analyse, lignes_avant);
        EXPECT_EQ(analyse_partie, 0);
        EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
        EXPECT_FALSE(Form1->Terminerlanalyse1->Enabled);
        // Nothing was analysed to the end: the window is gone, no lesson is offered.
        EXPECT_FALSE(Form4->Visible);
        EXPECT_FALSE(Form1->Learn->Visible);
        EXPECT_GT(passes_apres, 0);
        if (c.garde_record) {
            EXPECT_EQ(nb_demi_coups, 8);
            // The positions and moves (a loaded file brings its own wall byte).
            for (int k = 0; k <= 8; ++k) {
                EXPECT_EQ(std::memcmp(avant[k].cases + 1, historique[k].cases + 1, NB_CASES + 3), 0) << k;
            }
        }
        if (!mode_installation && demi_coup <= nb_demi_coups) {
            EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, historique[demi_coup].cases + 1, NB_CASES), 0);
        }
        EXPECT_EQ(std::memcmp(damier.cases + 1, damier_affiche.cases + 1, NB_CASES), 0);
        if (mode_installation) Form1->Entrerpositionclick(Form1);
    }
}

// A line of the short report leads to the position its move was played in, also past half-move
// 255; the legend and the wait line lead nowhere.
TEST_F(Analyse, ALineLeadsToItsPosition) {
    jouer_record(270);
    trait = BLANCS;
    bool fini = false;
    analyser([&](long) {
        if (!fini && analyse_partie && demi_coup == 255) {
            fini = true;
            Form1->Button11->Click();
        }
    });
    ASSERT_TRUE(fini);
    ASSERT_EQ(demi_coup_analyse_haut, 255);
    ASSERT_EQ(nb_lignes_analyse, 15);
    struct Cas {
        int ligne, demi_coup;
    };
    for (const Cas& c : {Cas{0, 255}, Cas{5, 260}, Cas{14, 269}, Cas{15, -1}, Cas{16, -1}}) {
        demi_coup = 100;
        Form1->ListBox6->ItemIndex = c.ligne;
        Form1->ListBox6->OnClick(Form1->ListBox6);
        const int attendu = c.demi_coup < 0 ? 100 : c.demi_coup;
        EXPECT_EQ(demi_coup, attendu) << c.ligne;
        if (c.demi_coup >= 0) {
            EXPECT_EQ(horloge_blancs.total, 10 * c.demi_coup);
            EXPECT_EQ(Form1->secblanc->Caption.get().str(), texte_secondes(10 * c.demi_coup));
            // The side to move follows the record: White at even half-moves here.
            EXPECT_EQ(trait, c.demi_coup % 2 ? NOIRS : BLANCS);
        }
    }
}

TEST_F(Analyse, AtTheStartNothingHappens) {
    analyser();
    EXPECT_FALSE(Form4->Visible);
    EXPECT_EQ(Form4->ListBox1->Items->Count.get(), 0);
    EXPECT_TRUE(Form1->Dbuteruneanalyse1->Enabled);
}

TEST_F(Analyse, AReportThatCannotBeWrittenIsReportedAndTheOldFileKept) {
    Form4->ListBox1->Items->Add("a");
    nb_lignes_analyse = 1;
    const std::string f = dossier + "/rapport.txt";
    { std::ofstream(f) << "ancien"; }
    chmod(dossier.c_str(), 0500);
    services.file_answers.push_back(f);
    Form4->BitBtn2->Click();
    chmod(dossier.c_str(), 0700);
    if (::geteuid() != 0) {
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier");
        EXPECT_EQ(lire(f), "ancien");
    }
    // A folder that does not exist fails the same way, for every user.
    services.boxes.clear();
    services.file_answers.push_back(dossier + "/nulle/part.txt");
    Form4->BitBtn2->Click();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].caption, "Erreur");
    // A cancelled dialog writes nothing.
    services.boxes.clear();
    services.file_answers.push_back(std::nullopt);
    Form4->BitBtn2->Click();
    EXPECT_TRUE(services.boxes.empty());
}

// A print to a PDF that the disk cannot hold is reported with the box in the interface language
// and leaves the earlier file of that name as it was, for the report and for the move list.
TEST_F(Analyse, APrintThatCannotBeWrittenIsReportedAndTheOldFileKept) {
    jouer_record(40);
    for (int i = 0; i < 40; ++i)
        Form4->ListBox1->Items->Add(AnsiString::Format("%2d Blanc: joué : 48-42", i));
    nb_lignes_analyse = 40;
    const std::string pdf = dossier + "/rapport.pdf";
    services.print_file = pdf;
    const struct {
        void (TForm1::*langue)(TObject*);
        const char *texte, *titre;
    } langues[] = {{&TForm1::Italiano1Click, "Impossibile stampare", "Errore"},
                   {&TForm1::Franais1Click, "Impossible d'imprimer", "Erreur"}};
    for (const auto& l : langues) {
        (Form1->*l.langue)(Form1);
        for (TBitBtn* b : {Form4->BitBtn3, static_cast<TBitBtn*>(nullptr)}) {
            SCOPED_TRACE(std::string(l.texte) + (b ? ", report" : ", move list"));
            demi_coup = b ? 0 : 40;
            { std::ofstream(pdf) << "ancien"; }
            services.boxes.clear();
            {
                DisquePlein plein;
                if (b)
                    b->Click();
                else
                    Form1->Imprimer1->Click();
            }
            ASSERT_EQ(services.boxes.size(), 1u);
            EXPECT_EQ(services.boxes[0].text, l.texte);
            EXPECT_EQ(services.boxes[0].caption, l.titre);
            EXPECT_TRUE(lire(pdf) == "ancien");
            EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
        }
    }
}

TEST_F(Analyse, EditerCoupsSavesTheCalculationPage) {
    DossierProgramme programme;
    Form1->ListBox2->Items->Add("Profondeur :     3");
    Form1->ListBox2->Items->Add("Score : -12 é");
    Form1->Button9->Click();
    EXPECT_EQ(lire(programme.fichier("Bestmove.txt")), "Profondeur :     3\r\nScore : -12 \xe9\r\n");
    Form1->ListBox2->Clear();
    Form1->Button9->Click();
    EXPECT_EQ(lire(programme.fichier("Bestmove.txt")), "");
}

// The printed report: the names on page one only, as many lines a page as fit whole, none below
// a page's end.
TEST_F(Analyse, PrintedReport) {
    ASSERT_EQ(std::system("pdftotext -v >/dev/null 2>&1"), 0)
        << "pdftotext (poppler-utils) is missing: the print is not read back";
    std::strcpy(nom_joueur_blancs, "Alice");
    std::strcpy(nom_joueur_noirs, "Bruno");
    const int n = 500;
    for (int i = 0; i < n; ++i) Form4->ListBox1->Items->Add(AnsiString::Format("L%03d Blanc", i));
    nb_lignes_analyse = n;
    services.print_file = dossier + "/rapport.pdf";
    Form4->BitBtn3->Click();
    const std::string boites = dossier + "/boites.html";
    ASSERT_EQ(std::system(("pdftotext -bbox " + services.print_file + " " + boites).c_str()), 0);
    const std::string html = lire(boites);

    struct Page {
        double hauteur;
        std::vector<double> bas = {}, haut = {};
        std::vector<int> numeros = {};
        bool noms = false;
        double haut_noms = 0;
    };
    std::vector<Page> pages;
    const std::regex page(R"rx(<page width="[\d.]+" height="([\d.]+)">)rx");
    const std::regex mot(
        R"rx(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)rx");
    std::istringstream in(html);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_search(l, m, page)) {
            pages.push_back({std::stod(m[1])});
        } else if (std::regex_search(l, m, mot) && !pages.empty()) {
            Page& p = pages.back();
            const std::string w = m[3];
            if (w == "Alice-Bruno") {
                p.noms = true;
                p.haut_noms = std::stod(m[1]);
            }
            if (w.size() == 4 && w[0] == 'L') {
                p.numeros.push_back(std::stoi(w.substr(1)));
                p.haut.push_back(std::stod(m[1]));
                p.bas.push_back(std::stod(m[2]));
            }
        }
    }
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(pages[0].noms);
    const size_t par_page = pages[0].numeros.size();
    int suivant = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
        const Page& p = pages[k];
        if (k > 0) {
            EXPECT_FALSE(p.noms);
        }
        if (k + 1 < pages.size()) {
            EXPECT_EQ(p.numeros.size(), par_page);
        }
        for (size_t i = 0; i < p.numeros.size(); ++i) {
            EXPECT_EQ(p.numeros[i], suivant++);
            EXPECT_LE(p.bas[i], p.hauteur);
        }
    }
    EXPECT_EQ(suivant, n);
    // The letters are as tall as the font's size in points, the printer's resolution whatever.
    const Page& p = pages[0];
    EXPECT_GE(p.bas[0] - p.haut[0], Printer()->Canvas->Font->Size);
    // The lines fill the printable height, whose top margin the names line (printed near the
    // top) shows; the margins are even. One more line would have crossed its bottom.
    const double pas = p.haut[1] - p.haut[0];
    const double bas_imprimable = p.hauteur - p.haut_noms;
    EXPECT_LE(p.bas.back(), bas_imprimable + 0.5);
    EXPECT_GT(p.haut.back() + 2 * pas, bas_imprimable - 0.5);
}
