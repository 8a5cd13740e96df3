// The opening library: the lookup the root search asks, the two editing dialogs and their sets,
// the switch, and the computer playing the delivered library in a game through the loop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QListWidget>
#include <QTest>

#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "game/bibliotheque.h"
#include "game/boucle_jeu.h"
#include "display/dossier_programme.h"
#include "game/fin_partie.h"
#include "game/fichiers_refuses.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/fifo_gardee.h"
#include "tests/game_frame/cadre.h"

namespace fs = std::filesystem;

namespace {

// Scans squares 1 to NB_CASES and returns the first whose name, read as a number, equals the
// displayed number. A name such as "07" reads as 7. A number that names no square gives 0.
int case_interne(int affiche) {
    for (int s = 1; s <= NB_CASES; ++s)
        if (std::atoi(noms_cases[s]) == affiche) return s;
    return 0;
}

// "43-38" as the displayed numbers of a move.
struct Paire {
    // The displayed numbers on both sides of the separator, as std::atoi reads them.
    int de, vers;
};
// Splits at the first '-' or 'x', so "8x13" gives de 8 and vers 13, and "43-38" gives 43 and 38.
Paire paire(const std::string& texte) {
    const size_t tiret = texte.find_first_of("-x");
    return {std::atoi(texte.substr(0, tiret).c_str()), std::atoi(texte.substr(tiret + 1).c_str())};
}

// The game so far: half-move k of the record goes between the given displayed squares.
void poser_partie(const std::vector<std::string>& coups) {
    // The record is filled from index 1, so half-move k of the list lands in historique[k] and
    // index 0 is left as it was.
    for (size_t k = 0; k < coups.size(); ++k) {
        const Paire p = paire(coups[k]);
        historique[k + 1].depart = static_cast<uint8_t>(case_interne(p.de));
        historique[k + 1].arrivee = static_cast<uint8_t>(case_interne(p.vers));
    }
    // Both the current half-move and the record's length are set to the count, so an empty list
    // puts the game back at its start, with 0 half-moves.
    demi_coup = nb_demi_coups = static_cast<int32_t>(coups.size());
}

// Reads only the first nb_coups_bibliotheque entries of the two arrays and writes each as
// "from-to" with the squares' names. The names are used as they are stored, so the expected texts
// carry them as the lookup's squares give them, e.g. "52-07".
std::vector<std::string> candidats() {
    std::vector<std::string> c;
    for (int i = 0; i < nb_coups_bibliotheque; ++i)
        c.push_back(std::string(noms_cases[coups_bibliotheque_depart[i]]) + "-" +
                    noms_cases[coups_bibliotheque_arrivee[i]]);
    return c;
}

// Clears the list first, so the list holds exactly the given lines afterwards.
void remplir(TListBox* liste, const std::vector<std::string>& lignes) {
    liste->Items->Clear();
    for (const auto& l : lignes) liste->Items->Add(l.c_str());
}

// Copies the list's items, in the list's own order, as the code sees them after any sorting.
std::vector<std::string> lignes_de(TListBox* liste) {
    std::vector<std::string> v;
    for (int i = 0; i < liste->Items->Count; ++i) v.push_back(liste->Items->Get(i).str());
    return v;
}

// Reads the whole file as bytes, "\r\n" included. A file that cannot be opened reads as an empty
// string.
std::string lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, to see that no file and no temporary was left there.
std::set<std::string> noms(const std::string& dossier) {
    // Only the names in the folder itself are read, not those in sub-folders. A std::set ignores
    // the order of listing, so two snapshots compare equal when they hold the same names.
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(dossier)) n.insert(e.path().filename().string());
    return n;
}

// Returns an empty string when n is 0 or less.
std::string repete(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Each test starts with the library switched on, both in the global flag and in the menu's check
// mark, so a test that switches it off does not affect the next one.
class Bibliotheque : public Cadre {
protected:
    void SetUp() override {
        Cadre::SetUp();
        utiliser_bibliotheque = 1;
        Form1->Bibliothquesactives1->Checked = true;
        // The menus as the start-up leaves them.
        for (TMenuItem* m :
             {Form1->Ouvertures1, Form1->Ouverturespourlesblancs1, Form1->Ouverturespourlesnoirs1})
            m->Visible = true;
    }
};

// One lookup case: the game so far, the side to move, both sides' lists and the candidates
// expected after the lookup.
struct CasRecherche {
    const char* nom;
    std::vector<std::string> partie;
    uint8_t camp;
    std::vector<std::string> lignes;       // the library of the side to move
    std::vector<std::string> lignes_autre; // the other side's, never read
    std::vector<std::string> attendus;     // candidates, in their order
};

TEST_F(Bibliotheque, LookupFindsTheNextPairOfTheLinesThatBeginWithTheGame) {
    // 85 copies of "43-38 " take 510 characters. The last pair then takes characters 511 to 515,
    // inside the 519 the lookup reads.
    const std::string longue = repete("43-38 ", 85) + "45-39 "; // 516 characters
    const CasRecherche cas[] = {
        {"start position: every first pair",
         {},
         BLANCS,
         {"46-41 27-32 45-39 ", "43-38 28-33 "},
         {},
         {"43-38", "46-41"}},
        {"a line matched to its end gives nothing, a longer one its next pair",
         {"43-38", "28-33"},
         BLANCS,
         {"43-38 28-33 ", "43-38 28-33 45-39 22-28 "},
         {},
         {"45-39"}},
        {"a line longer than the game",
         {"43-38"},
         NOIRS,
         {"43-38 28-33 45-39 22-28 49-43 17-22 "},
         {"43-38 29-34 "},
         {"28-33"}},
        {"transposed: the same moves in another order",
         {"43-38", "28-33", "45-39"},
         NOIRS,
         {"45-39 28-33 43-38 22-28 "},
         {},
         {}},
        {"one-digit squares as typed: leading blank, none, x, a last pair without its blank",
         {"43-38", "8-13"},
         BLANCS,
         {"43-38  8-13 45-39 ", "43-38 8-13 46-41 ", "43-38 8x13 47-41", "43x38  8-13 48-42 ",
          "43-38  8-13 52- 7 ", "43-38  8-13 53-9"},
         {},
         {"45-39", "52-07", "53-09", "46-41", "47-41", "48-42"}},
        {"malformed pairs and numbers that name no square match nothing",
         {"43-38"},
         BLANCS,
         {"43-38 4a-33 ", "43-38 28+33 ", "43-38 28-331 ", "43-38 73-33 ", "43-38 00-33 ", "43-38 28-",
          "43-38 28", "4338 28-33 ", "43-38 ab-cd ", "", "43-38 99-99 ", "-", "x"},
         {},
         {}},
        {"a repeat next to its twin counts once, a repeat far from it twice",
         {},
         BLANCS,
         {"43-38 28-33 ", "43-38 27-32 ", "43-39 28-33 ", "43x38 28-33 "},
         {},
         {"43-38", "43-39", "43-38"}},
        {"the pair after the 519th character is not read",
         std::vector<std::string>(86, "43-38"),
         BLANCS,
         {repete("43-38 ", 86) + "45-39 "},
         {},
         {}},
        {"a pair that ends within 519 characters is",
         std::vector<std::string>(85, "43-38"),
         BLANCS,
         {longue},
         {},
         {"45-39"}},
    };
    // Each case refills both lists. The other side's list gets lines that would add candidates if
    // it were read. In the third case, "29-34" would appear among the candidates if Black's lookup
    // read White's list.
    for (const CasRecherche& c : cas) {
        SCOPED_TRACE(c.nom);
        poser_partie(c.partie);
        // The side to move picks which dialog's list the lookup reads.
        trait = c.camp;
        TListBox* blancs = Form2->Liste_Ouvertures;
        TListBox* noirs = Form3->Liste_Ouvertures;
        remplir(c.camp == BLANCS ? blancs : noirs, c.lignes);
        remplir(c.camp == BLANCS ? noirs : blancs, c.lignes_autre);
        chercher_coups_bibliotheque();
        // The expected orders follow the lines sorted as text. In the one-digit case, a double
        // blank before "8" sorts ahead of "8" directly, which sorts ahead of "8x" and "43x". In
        // the repeat case, the sorted order puts "43-38 27-32" and "43-38 28-33" side by side, so
        // they give one candidate. "43x38" comes after "43-39" and gives a second "43-38".
        EXPECT_EQ(candidats(), c.attendus);
    }
}

// 25 lines whose first pairs run from 31-25 to 55-49, each different, so the cap and not duplicate
// removal limits the count.
TEST_F(Bibliotheque, AtMostTwentyCandidatesTheFirstInListOrder) {
    std::vector<std::string> lignes;
    for (int de = 31; de <= 55; ++de)
        lignes.push_back(std::to_string(de) + "-" + std::to_string(de - 6) + " 28-33 ");
    remplir(Form2->Liste_Ouvertures, lignes);
    poser_partie({});
    trait = BLANCS;
    // Marks the array with -1, so any candidate this lookup did not write would fail the check on
    // square names.
    std::fill(std::begin(coups_bibliotheque_depart), std::end(coups_bibliotheque_depart), -1);
    chercher_coups_bibliotheque();
    ASSERT_EQ(nb_coups_bibliotheque, MAX_COUPS_BIBLIOTHEQUE);
    const auto c = candidats();
    // Adding " 28-33 " back to each candidate gives back its line. Candidate i must therefore come
    // from line i, i.e. the first MAX_COUPS_BIBLIOTHEQUE lines in list order, from 31-25 onward.
    for (int i = 0; i < MAX_COUPS_BIBLIOTHEQUE; ++i) EXPECT_EQ(c[i] + " 28-33 ", lignes[i]);
}

TEST_F(Bibliotheque, SwitchedOffOrLeftOnThePageOfProblemsGivesNothing) {
    remplir(Form2->Liste_Ouvertures, {"43-38 28-33 "});
    poser_partie({});
    trait = BLANCS;
    // Each call runs a fresh lookup, so the count reflects the switch at the time of the call.
    auto nombre = [] {
        chercher_coups_bibliotheque();
        return nb_coups_bibliotheque;
    };
    ASSERT_EQ(nombre(), 1);
    // A click toggles both the menu's check mark and utiliser_bibliotheque. A second click turns
    // the lookup back on with the same list.
    Form1->Bibliothquesactives1->Click();
    EXPECT_FALSE(Form1->Bibliothquesactives1->Checked);
    EXPECT_EQ(utiliser_bibliotheque, 0);
    EXPECT_EQ(nombre(), 0);
    Form1->Bibliothquesactives1->Click();
    EXPECT_TRUE(Form1->Bibliothquesactives1->Checked);
    EXPECT_EQ(nombre(), 1);

    // The page-change handler is called by hand after the page is set. Choosing the problems page
    // unchecks the switch, and the lookup then finds nothing.
    Form1->Onglet->ActivePage = Form1->Probleme0;
    Form1->OngletChange(Form1);
    EXPECT_FALSE(Form1->Bibliothquesactives1->Checked);
    EXPECT_EQ(nombre(), 0);
}

// The root search plays a library move without searching, and only one that is legal.
TEST_F(Bibliotheque, TheRootPlaysALegalLibraryMove) {
    // Three lines, but the third starts with a pair that the test never accepts as played, so the
    // root may choose only from the first two.
    remplir(Form2->Liste_Ouvertures, {"43-38 28-33 ", "44-39 28-33 ", "60-54 28-33 "});
    poser_partie({});
    trait = BLANCS;
    profondeur_limite = 1;
    // Repeated eight times, so that a pick that differs between calls is checked more than once
    // against the two allowed moves.
    for (int essai = 0; essai < 8; ++essai) {
        // coup_a_jouer gives an index into the root's move list listes_coups[1]. A negative index
        // would mean that no move was chosen.
        const int32_t i = coup_a_jouer(chercher_coup(BLANCS));
        ASSERT_GE(i, 0);
        const std::string joue =
            std::string(noms_cases[listes_coups[1][i].depart]) + "-" + noms_cases[listes_coups[1][i].arrivee];
        EXPECT_TRUE(joue == "43-38" || joue == "44-39") << joue;
    }
}

// Tests that read and write files. The program folder is a fresh folder from DossierProgramme. The
// libraries are loaded by relative name, so the tests expect the current directory to be that
// folder. Every test checks that the folder is still current after each dialog.
class Fiches : public Bibliotheque {
protected:
    void SetUp() override {
        Bibliotheque::SetUp();
        dossier_programme = dossier.chemin();
        Form2->Liste_Ouvertures->Items->LoadFromFile("Ouvert_b.ouv");
        Form3->Liste_Ouvertures->Items->LoadFromFile("Ouvert_n.ouv");
    }
    void TearDown() override {
        // The program folder is cleared only after the base teardown, so that the base teardown
        // still runs with the folder set.
        Bibliotheque::TearDown();
        dossier_programme.clear();
    }
    std::string courant() const { return fs::current_path().string(); }
    DossierProgramme dossier;
};

TEST_F(Fiches, OpeningADialogShowsTheGameSoFarAndTheSavedLibrary) {
    // Three half-moves give the edit text "43-38 28-33 49-43 ", each pair followed by a blank.
    poser_partie({"43-38", "28-33", "49-43"});
    const auto sauvee = lignes_de(Form2->Liste_Ouvertures);
    // An unsaved line added before opening. Opening the dialog reloads the saved library, so this
    // line must be gone.
    Form2->Liste_Ouvertures->Items->Add("99-99 ");
    Form1->Ouverturespourlesblancs1->Click();
    EXPECT_TRUE(Form2->Visible);
    EXPECT_EQ(Form2->WindowState.get(), wsMaximized);
    EXPECT_TRUE(Form2->Fiche_Ouvertures->Visible);
    EXPECT_EQ(Form2->Nouvelle_Ouverture->Text.get(), "43-38 28-33 49-43 ");
    // Black's dialog shows the same game text as White's, even though only White's menu was
    // clicked.
    EXPECT_EQ(Form3->Nouvelle_Ouverture->Text.get(), "43-38 28-33 49-43 ");
    EXPECT_EQ(lignes_de(Form2->Liste_Ouvertures), sauvee) << "the unsaved line is dropped";

    poser_partie({"43-38", "8-13"});
    Form1->Ouverturespourlesnoirs1->Click();
    EXPECT_TRUE(Form3->Visible);
    // A one-digit square is padded to two characters with a blank, so 8 gives " 8" and the text
    // holds a double blank.
    EXPECT_EQ(Form3->Nouvelle_Ouverture->Text.get(), "43-38  8-13 ");

    // A line holds the first 42 half-moves of a longer game.
    poser_partie(std::vector<std::string>(45, "43-38"));
    Form1->Ouverturespourlesnoirs1->Click();
    EXPECT_EQ(Form3->Nouvelle_Ouverture->Text.get(), repete("43-38 ", MAX_DEMI_COUPS_OUVERTURE));
}

TEST_F(Fiches, AddingALinePresentTwiceAndErasingOne) {
    Form1->Ouverturespourlesblancs1->Click();
    TListBox* liste = Form2->Liste_Ouvertures;
    const int n = liste->Items->Count;
    ASSERT_GT(n, 2);
    // Selecting a line by index and calling the click handler copies that line into the edit
    // field.
    liste->ItemIndex = 1;
    Form2->Liste_OuverturesClick(liste);
    const AnsiString ligne = liste->Items->Get(1);
    EXPECT_EQ(Form2->Nouvelle_Ouverture->Text.get(), ligne);
    Form2->Valide_Ouverture->Click();
    ASSERT_EQ(liste->Items->Count.get(), n + 1);
    EXPECT_EQ(liste->Items->Get(1), ligne);
    // Validating adds the edited text even though the line is already in the list. The list is
    // sorted, so the copy lands at index 2, next to the original at index 1.
    EXPECT_EQ(liste->Items->Get(2), ligne) << "the sorted list puts the copy beside it";

    liste->ItemIndex = 2;
    // Erasing the copy at index 2 empties the edit field and leaves the original at index 1.
    Form2->Effacer->Click();
    EXPECT_EQ(Form2->Nouvelle_Ouverture->Text.get(), "");
    EXPECT_EQ(liste->Items->Count.get(), n);
    EXPECT_EQ(liste->Items->IndexOf(ligne), 1);
    // With no line selected, pressing "Effacer" must leave the count unchanged.
    liste->ItemIndex = -1;
    Form2->Effacer->Click();
    EXPECT_EQ(liste->Items->Count.get(), n) << "nothing selected, nothing erased";
}

// By the mouse, as the user erases: each press of "Effacer" takes the line picked and no other,
// also the first and the last of the list; a press with no line picked erases nothing.
TEST_F(Fiches, ErasingByMouseTakesThePickedLineOnly) {
    Form1->Ouverturespourlesblancs1->Click();
    // Mouse clicks reach the list only once its window is shown on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2->Widget()));
    TListBox* liste = Form2->Liste_Ouvertures;
    auto* lw = static_cast<QListWidget*>(liste->Widget());
    auto cliquer_ligne = [lw](int i) {
        // Scrolls the item into view before clicking, because the rectangle of an item outside the
        // viewport is not a point the viewport can receive.
        lw->scrollToItem(lw->item(i));
        QTest::mouseClick(lw->viewport(), Qt::LeftButton, Qt::NoModifier,
                          lw->visualItemRect(lw->item(i)).center());
    };
    auto effacer = [] { QTest::mouseClick(Form2->Effacer->Widget(), Qt::LeftButton); };
    // The lines expected to remain, updated the same way the list should be after each erasure.
    auto restantes = lignes_de(liste);
    ASSERT_GT(restantes.size(), 6u);
    // The list of indexes is built once, from the size before any erasure. The third index, n-5,
    // is therefore counted in the original list, and it stays valid in the shortened list because
    // n is above 6.
    for (const int ligne : {1, 0, static_cast<int>(restantes.size()) - 5}) {
        SCOPED_TRACE(ligne);
        cliquer_ligne(ligne);
        EXPECT_EQ(Form2->Nouvelle_Ouverture->Text.get(), restantes[ligne]);
        restantes.erase(restantes.begin() + ligne);
        effacer();
        // After an erasure, no line stays selected. The two extra presses that follow must
        // therefore erase nothing.
        EXPECT_EQ(liste->ItemIndex, -1);
        EXPECT_EQ(Form2->Nouvelle_Ouverture->Text.get(), "");
        effacer();
        effacer();
        EXPECT_EQ(lignes_de(liste), restantes);
    }
    cliquer_ligne(static_cast<int>(restantes.size()) - 1);
    restantes.pop_back();
    effacer();
    effacer();
    EXPECT_EQ(lignes_de(liste), restantes) << "the last line";
}

// What the user types in the file dialog, and the three file names a save must produce from it.
struct NomEnsemble {
    const char* tape;
    const char* poignee;
    const char* blancs;
    const char* noirs;
};

TEST_F(Fiches, SavingASetAndLoadingItBack) {
    // ".ovv" is added only when the typed name does not already end in lowercase ".ovv". So
    // "essai.ovv" keeps its name, while "X.OVV" becomes "X.OVV.ovv". The parts take the handle's
    // name without ".ovv" and add "_b.ouv" or "_n.ouv".
    const NomEnsemble noms[] = {
        {"essai", "essai.ovv", "essai_b.ouv", "essai_n.ouv"},
        {"essai.ovv", "essai.ovv", "essai_b.ouv", "essai_n.ouv"},
        {"ab", "ab.ovv", "ab_b.ouv", "ab_n.ouv"},
        {"X.OVV", "X.OVV.ovv", "X.OVV_b.ouv", "X.OVV_n.ouv"},
    };
    const std::string parametres = dossier.fichier("Parametres") + "/";
    // The contents of ListBox6 are what the save writes into the handle file, one line per item
    // ending in "\r\n".
    Form1->ListBox6->Items->Clear();
    Form1->ListBox6->Items->Add("rapport 1");
    Form1->ListBox6->Items->Add("rapport 2");
    for (const NomEnsemble& n : noms) {
        SCOPED_TRACE(n.tape);
        Form1->Ouverturespourlesnoirs1->Click();
        // Each round adds a line that differs by name, so each save has a different black library.
        Form3->Nouvelle_Ouverture->Text = std::string("44-39 ") + n.tape;
        Form3->Valide_Ouverture->Click();
        const std::string noirs = Form3->Liste_Ouvertures->Items->GetText().str();
        // The queued answer stands in for the user's choice in the file dialog that the save
        // button opens.
        services.file_answers.push_back(std::string(n.tape));
        Form3->BitBtn1->Click();
        EXPECT_FALSE(Form3->Visible);
        EXPECT_EQ(courant(), dossier.chemin());
        EXPECT_EQ(lire(parametres + n.poignee), "rapport 1\r\nrapport 2\r\n");
        EXPECT_EQ(lire(parametres + n.noirs), noirs);
        // Saving from Black's dialog also makes its edited list the library in use.
        EXPECT_EQ(lire(dossier.fichier("Ouvert_n.ouv")), noirs) << "the edited library is the one in use";
        // The white part of the set is a copy of White's library file in use, since White's dialog
        // was not edited.
        EXPECT_EQ(lire(parametres + n.blancs), lire(dossier.fichier("Ouvert_b.ouv")));
        EXPECT_EQ(services.dialog_filters.back(), "Fichiers d'ouvertures (*.ovv)|*.OVV| ");
    }
    EXPECT_TRUE(services.boxes.empty());

    // Another library in use, then the first set back: both lists and both files are the set's.
    const std::string blancs_ensemble = lire(parametres + "essai_b.ouv");
    const std::string noirs_ensemble = lire(parametres + "essai_n.ouv");
    remplir(Form2->Liste_Ouvertures, {"43-38 "});
    remplir(Form3->Liste_Ouvertures, {"43-38 "});
    // The lists and files are replaced with a one-line library, so that loading the set must
    // rewrite both lists and both files.
    std::ofstream(dossier.fichier("Ouvert_b.ouv"), std::ios::binary) << "43-38 \r\n";
    std::ofstream(dossier.fichier("Ouvert_n.ouv"), std::ios::binary) << "43-38 \r\n";
    services.file_answers.push_back(std::string("essai.ovv"));
    Form1->Changerbibliothqueouvertures1->Click();
    EXPECT_EQ(courant(), dossier.chemin());
    EXPECT_EQ(Form2->Liste_Ouvertures->Items->GetText().str(), blancs_ensemble);
    EXPECT_EQ(Form3->Liste_Ouvertures->Items->GetText().str(), noirs_ensemble);
    EXPECT_EQ(lire(dossier.fichier("Ouvert_b.ouv")), blancs_ensemble);
    EXPECT_EQ(lire(dossier.fichier("Ouvert_n.ouv")), noirs_ensemble);
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(Fiches, CancelDropsTheEdits) {
    Form1->Ouverturespourlesblancs1->Click();
    const auto sauvee = lignes_de(Form2->Liste_Ouvertures);
    // An added line and an erased line, both of which "Cancel" must undo.
    Form2->Nouvelle_Ouverture->Text = "44-39 ";
    Form2->Valide_Ouverture->Click();
    Form2->Liste_Ouvertures->ItemIndex = 0;
    Form2->Effacer->Click();
    Form2->BitBtn2->Click();
    EXPECT_FALSE(Form2->Visible);
    EXPECT_EQ(lignes_de(Form2->Liste_Ouvertures), sauvee);
    // Cancelling must also leave the program folder as the current directory.
    EXPECT_EQ(courant(), dossier.chemin());
}

// A step that fails says so and changes nothing after it: the files and lists in use stay.
TEST_F(Fiches, FailedWritesAndReadsLeaveTheLibraryInUse) {
    const std::string blancs = lire(dossier.fichier("Ouvert_b.ouv"));
    const std::string noirs = lire(dossier.fichier("Ouvert_n.ouv"));
    Form1->Ouverturespourlesblancs1->Click();
    const auto en_memoire = lignes_de(Form2->Liste_Ouvertures);
    // A handle in a folder that does not exist, so that no file of the set can be written.
    services.file_answers.push_back(dossier.fichier("absent/essai.ovv"));
    Form2->BitBtn1->Click();
    ASSERT_EQ(services.boxes.size(), 1u);
    // The message lists every file of the save in order: the handle, the set's white part, White's
    // library in use, and the set's black part.
    EXPECT_EQ(services.boxes[0].text,
              "Impossible d'écrire ces fichiers, aucun n'a changé :\n" + dossier.fichier("absent/essai.ovv") +
                  "\n" + dossier.fichier("absent/essai_b.ouv") + "\n" + dossier.fichier("Ouvert_b.ouv") +
                  "\n" + dossier.fichier("absent/essai_n.ouv"));
    EXPECT_EQ(services.boxes[0].caption, "Erreur");
    EXPECT_EQ(courant(), dossier.chemin());
    EXPECT_EQ(lire(dossier.fichier("Ouvert_b.ouv")), blancs);
    EXPECT_EQ(lignes_de(Form2->Liste_Ouvertures), en_memoire);

    // A set whose black library is missing.
    std::ofstream(dossier.fichier("Parametres/moitie.ovv"), std::ios::binary) << "";
    std::ofstream(dossier.fichier("Parametres/moitie_b.ouv"), std::ios::binary) << "43-38 \r\n";
    const auto noirs_en_memoire = lignes_de(Form3->Liste_Ouvertures);
    services.file_answers.push_back(std::string("moitie.ovv"));
    Form1->Changerbibliothqueouvertures1->Click();
    // One box from the first failure and one from this one.
    EXPECT_EQ(services.boxes.size(), 2u);
    EXPECT_EQ(courant(), dossier.chemin());
    EXPECT_EQ(lignes_de(Form2->Liste_Ouvertures), en_memoire);
    EXPECT_EQ(lignes_de(Form3->Liste_Ouvertures), noirs_en_memoire);
    EXPECT_EQ(lire(dossier.fichier("Ouvert_b.ouv")), blancs);
    EXPECT_EQ(lire(dossier.fichier("Ouvert_n.ouv")), noirs);
}

// The two libraries in use are replaced together: a set that cannot be written whole, with a
// full disk or with the black library read-only, leaves both files and both lists as they were,
// and no temporary beside them.
TEST_F(Fiches, ChangingTheLibraryReplacesBothOrNeither) {
    const std::string blancs = lire(dossier.fichier("Ouvert_b.ouv"));
    const std::string noirs = lire(dossier.fichier("Ouvert_n.ouv"));
    const auto en_memoire_b = lignes_de(Form2->Liste_Ouvertures);
    const auto en_memoire_n = lignes_de(Form3->Liste_Ouvertures);
    // White's part fits on the full disk, Black's does not.
    std::ofstream(dossier.fichier("Parametres/e.ovv"), std::ios::binary) << "";
    std::ofstream(dossier.fichier("Parametres/e_b.ouv"), std::ios::binary) << "43-38 \r\n";
    std::ofstream(dossier.fichier("Parametres/e_n.ouv"), std::ios::binary) << repete("43-38 28-33 \r\n", 400);
    // The folder's names before the change. Any temporary left behind would show up as an extra
    // name.
    const auto avant = noms(dossier.chemin());
    for (const bool disque_plein : {true, false}) {
        SCOPED_TRACE(disque_plein ? "a full disk" : "the black library read-only");
        services.boxes.clear();
        services.file_answers.push_back(std::string("e.ovv"));
        // In the second round, only Black's library in use is read-only, so the white file could
        // be written while the black one could not.
        if (!disque_plein) fs::permissions(dossier.fichier("Ouvert_n.ouv"), fs::perms(0444));
        {
            // The full disk lasts only for the one click, because the guard is destroyed at the
            // end of this block.
            std::unique_ptr<DisquePlein> plein;
            if (disque_plein) plein = std::make_unique<DisquePlein>();
            Form1->Changerbibliothqueouvertures1->Click();
        }
        // Write permission is restored before the assertions, so a failing ASSERT does not leave a
        // read-only file behind.
        fs::permissions(dossier.fichier("Ouvert_n.ouv"), fs::perms(0644));
        ASSERT_EQ(services.boxes.size(), 1u);
        // Both files in use are named in the message, even though only one of them failed.
        EXPECT_EQ(services.boxes[0].text, "Impossible d'écrire ces fichiers, aucun n'a changé :\n" +
                                              dossier.fichier("Ouvert_b.ouv") + "\n" +
                                              dossier.fichier("Ouvert_n.ouv"));
        EXPECT_EQ(lire(dossier.fichier("Ouvert_b.ouv")), blancs);
        EXPECT_EQ(lire(dossier.fichier("Ouvert_n.ouv")), noirs);
        EXPECT_EQ(lignes_de(Form2->Liste_Ouvertures), en_memoire_b);
        EXPECT_EQ(lignes_de(Form3->Liste_Ouvertures), en_memoire_n);
        EXPECT_EQ(noms(dossier.chemin()), avant);
        EXPECT_EQ(courant(), dossier.chemin());
    }
    services.boxes.clear();
}

// A set is saved whole or not at all: when the other colour's library cannot be read, when the
// disk is full, or when one of the set's files stands read-only, neither the handle nor any part
// nor the library in use is written, and no temporary stays.
TEST_F(Fiches, SavingASetWritesEveryFileOrNone) {
    const std::string parametres = dossier.fichier("Parametres");
    const std::string blancs = lire(dossier.fichier("Ouvert_b.ouv"));
    const std::string noirs = lire(dossier.fichier("Ouvert_n.ouv"));
    Form1->ListBox6->Items->Clear();
    Form1->ListBox6->Items->Add("rapport");
    // Each case makes a different step of the save fail. Every case expects one box and no new
    // file.
    const struct {
        const char* nom;
        std::string ouvert_b; // White's library in use, copied last into the set
        bool disque_plein;
        bool partie_b_lecture_seule;
    } cas[] = {
        {"White's library unreadable", "", false, false},
        {"a full disk", repete("43-38 28-33 \r\n", 400), true, false},
        {"the set's white part read-only", blancs, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // An empty ouvert_b means that White's library file is removed, so the save cannot read
        // what it must copy into the set.
        if (c.ouvert_b.empty())
            fs::remove(dossier.fichier("Ouvert_b.ouv"));
        else
            std::ofstream(dossier.fichier("Ouvert_b.ouv"), std::ios::binary) << c.ouvert_b;
        if (c.partie_b_lecture_seule) {
            // An existing, empty, read-only white part. It is already in the snapshot, so "no new
            // file" still holds for it.
            std::ofstream(parametres + "/essai_b.ouv", std::ios::binary) << "";
            fs::permissions(parametres + "/essai_b.ouv", fs::perms(0444));
        }
        const auto avant = noms(parametres);
        const auto avant_programme = noms(dossier.chemin());
        Form1->Ouverturespourlesnoirs1->Click();
        Form3->Nouvelle_Ouverture->Text = "44-39 ";
        Form3->Valide_Ouverture->Click();
        // Boxes are cleared after validating, so only the save's own message is counted.
        services.boxes.clear();
        // The typed name "essai" leads to essai.ovv, essai_b.ouv and essai_n.ouv.
        services.file_answers.push_back(std::string("essai"));
        {
            std::unique_ptr<DisquePlein> plein;
            if (c.disque_plein) plein = std::make_unique<DisquePlein>();
            Form3->BitBtn1->Click();
        }
        EXPECT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(noms(parametres), avant) << "no handle, no part, no temporary";
        EXPECT_EQ(noms(dossier.chemin()), avant_programme);
        EXPECT_EQ(lire(dossier.fichier("Ouvert_n.ouv")), noirs) << "the library in use stays";
        EXPECT_EQ(courant(), dossier.chemin());
        // Each case from the same files, also where an unmended save wrote some.
        for (const char* f : {"essai.ovv", "essai_b.ouv", "essai_n.ouv"}) fs::remove(parametres + "/" + f);
        std::ofstream(dossier.fichier("Ouvert_n.ouv"), std::ios::binary) << noirs;
    }
    services.boxes.clear();
}

// A set's library that cannot be taken is told, and nothing changes: neither the lists in use nor
// the libraries they came from. Cut at a NUL byte, it used to be written back short.
TEST_F(Fiches, ASetLibraryThatCannotBeTakenIsToldAndChangesNothing) {
    const std::string blancs = lire(dossier.fichier("Ouvert_b.ouv"));
    const std::string noirs = lire(dossier.fichier("Ouvert_n.ouv"));
    const auto en_memoire_b = lignes_de(Form2->Liste_Ouvertures);
    const auto en_memoire_n = lignes_de(Form3->Liste_Ouvertures);
    const std::string partie_b = dossier.fichier("Parametres/e_b.ouv");
    std::ofstream(dossier.fichier("Parametres/e.ovv"), std::ios::binary) << "";
    std::ofstream(dossier.fichier("Parametres/e_n.ouv"), std::ios::binary) << "44-39 \r\n";
    // BORNES_BIBLIOTHEQUE.lignes + 1 empty lines, one more than a library may hold.
    std::string lignes_vides;
    for (int i = 0; i <= BORNES_BIBLIOTHEQUE.lignes; ++i) lignes_vides += "\r\n";
    const struct {
        const char* nom;
        std::string contenu; // empty: the FIFO or the link
        const char* raison;
    } cas[] = {
        {"a NUL byte", std::string("43-38 \r\n\0 44-39 \r\n", 18),
         "Ce fichier contient un octet nul : il est endommagé."},
        {"more lines than a library holds", lignes_vides, "Ce fichier est trop grand pour ce programme."},
        {"a link to /dev/zero", "", "Ce n'est pas un fichier ordinaire."},
        {"a FIFO", "", "Ce n'est pas un fichier ordinaire."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove(partie_b);
        std::unique_ptr<FifoGardee> fifo;
        // The content is empty only for the FIFO and the link cases.
        if (!c.contenu.empty())
            std::ofstream(partie_b, std::ios::binary) << c.contenu;
        else if (std::string(c.nom) == "a FIFO")
            fifo = std::make_unique<FifoGardee>(partie_b);
        else
            fs::create_symlink("/dev/zero", partie_b);
        services.boxes.clear();
        services.file_answers.push_back(std::string("e.ovv"));
        // The black part "e_n.ouv" is readable. Only the white part is bad, and the message must
        // name it with its reason.
        Form1->Changerbibliothqueouvertures1->Click();
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text, "Impossible d'ouvrir ce fichier : " + partie_b + "\n" + c.raison);
        EXPECT_EQ(lignes_de(Form2->Liste_Ouvertures), en_memoire_b);
        EXPECT_EQ(lignes_de(Form3->Liste_Ouvertures), en_memoire_n);
        EXPECT_EQ(lire(dossier.fichier("Ouvert_b.ouv")), blancs);
        EXPECT_EQ(lire(dossier.fichier("Ouvert_n.ouv")), noirs);
        EXPECT_EQ(courant(), dossier.chemin());
        // The FIFO's guard must report that the FIFO was never opened while the set was being
        // loaded.
        if (fifo) {
            EXPECT_FALSE(fifo->ouverte());
        }
    }
    services.boxes.clear();
}

// Whether the record's half-moves 1..k-1 begin a line of the library, and the continuations.
std::vector<std::string> suites(const std::vector<std::string>& lignes, int k) {
    // Builds the record's first k-1 half-moves as "%2d-%2d " pairs, e.g. " 8-13 " for 8 to 13, the
    // same form as the dialog's text. With k=1 the prefix is empty.
    std::string debut;
    for (int i = 1; i < k; ++i) {
        char p[8];
        std::snprintf(p, sizeof p, "%2d-%2d ", std::atoi(noms_cases[historique[i].depart]),
                      std::atoi(noms_cases[historique[i].arrivee]));
        debut += p;
    }
    std::vector<std::string> s;
    // Only lines strictly longer than the prefix count, and each gives its next 6 characters: one
    // pair and its blank.
    for (const auto& l : lignes)
        if (l.size() > debut.size() && l.compare(0, debut.size(), debut) == 0)
            s.push_back(l.substr(debut.size(), 6));
    return s;
}

// The computer against itself from the start with the delivered libraries: each side plays from
// its own library for as long as it knows the game's line.
TEST_F(Bibliotheque, TheComputerPlaysTheDeliveredLibraryInTheOpening) {
    // The libraries in the program's own folder, loaded into both dialogs.
    Form2->Liste_Ouvertures->Items->LoadFromFile(DALVOR_PROGRAM_DIR "/Ouvert_b.ouv");
    Form3->Liste_Ouvertures->Items->LoadFromFile(DALVOR_PROGRAM_DIR "/Ouvert_n.ouv");
    const std::vector<std::string> lignes[2] = {lignes_de(Form2->Liste_Ouvertures),
                                                lignes_de(Form3->Liste_Ouvertures)};
    profondeur_limite = 1;
    Form1->Ordinateurcontreordinateur1->Checked = true;
    etat_partie = EN_COURS;
    // Runs the computer-against-computer game through the loop with courir(40). At least 12
    // half-moves are required before the opening is checked.
    courir(40);
    ASSERT_GE(nb_demi_coups, 12);
    int dans_la_bibliotheque = 0;
    for (int k = 1; k <= 12; ++k) {
        // Odd half-moves are White's and use list 0. Even half-moves are Black's and use list 1.
        const auto s = suites(lignes[(k - 1) % 2], k);
        // When the mover's library does not know the game so far, any move is allowed.
        if (s.empty()) continue;
        char joue[8];
        std::snprintf(joue, sizeof joue, "%2d-%2d ", std::atoi(noms_cases[historique[k].depart]),
                      std::atoi(noms_cases[historique[k].arrivee]));
        EXPECT_NE(std::find(s.begin(), s.end(), joue), s.end()) << "half-move " << k << " " << joue;
        // Counts the half-moves known to the mover's library without a gap from the first one.
        // When 1 to 5 are known and 6 is not, the count stays at 5, even if later half-moves are
        // known again.
        dans_la_bibliotheque += k == dans_la_bibliotheque + 1;
    }
    // Each library answers the other side's main moves, not every choice of the other library.
    EXPECT_GE(dans_la_bibliotheque, 4) << "the game left both libraries early";
}

} // namespace
