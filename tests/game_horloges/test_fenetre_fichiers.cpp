/*
 * Tests the main window's file commands: saving and opening a game from the menus, opening
 * problems and walking through them, and resuming the last game. The Fichiers fixture builds on
 * Fenetre, creates the Sauve and Problemes folders in a temporary folder and makes that folder
 * current. Each dialog answer is queued in services.file_answers before the menu item is clicked.
 * The message boxes and viewed comment files are then read back from services. jouer fills the
 * global history with a made-up game, and moitie formats one of its half-moves the way the move
 * list shows it.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "game/fichiers_partie.h"
#include "game/reglages.h"
#include "platform/vcl.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fifo_gardee.h"
#include "tests/game_horloges/fenetre.h"
#include "localisation/langues.h"

namespace fs = std::filesystem;

namespace {

// Saves resolve into Sauve, so the problem tests reach the Problemes folder with "../Problemes/".
class Fichiers : public Fenetre {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        fs::create_directories(dossier / "Sauve");
        fs::create_directories(dossier / "Problemes");
        // Every handler is expected to leave this folder current afterwards, which several tests
        // check with fs::current_path().
        temporaire.rendre_courant();
        // Clears the history so that no game left by an earlier test shows through.
        std::memset(historique, 0, sizeof historique);
        // French is selected, because the expected box texts and captions are the French ones.
        langue = 0;
        f->Franais1->Checked = true;
    }
    void TearDown() override {
        // Gives the owner back all rights on Sauve before the base teardown runs.
        fs::permissions(dossier / "Sauve", fs::perms::owner_all);
        Fenetre::TearDown();
    }
    // A game of n half-moves whose from and to squares tell the half-moves apart.
    static void jouer(int32_t n) {
        std::memset(historique, 0, sizeof historique);
        // Records 0 to n are filled, so n half-moves take n + 1 records, with record 0 as the
        // start that holds no move; the count is capped at NB_INSTANTANES.
        for (int32_t j = 0; j <= n && j < NB_INSTANTANES; ++j) {
            TInstantane& r = historique[j];
            r.cases[0] = CASE_BORD;
            // The pieces of a game: no play leaves a board without any.
            for (int s = 1; s <= NB_CASES; ++s)
                r.cases[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
            // Squares stay in 1..72: for half-move 1 the move goes from 2 to 9, and for half-move
            // 71 it goes from 72 to 7, because (71 + 7) % 72 + 1 = 7.
            r.depart = j ? static_cast<uint8_t>(j % 72 + 1) : 0;
            r.arrivee = j ? static_cast<uint8_t>((j + 7) % 72 + 1) : 0;
            // Half-moves 3, 6, 9 and so on are captures, which moitie shows with "x".
            r.nb_prises = j % 3 == 0 ? 1 : 0;
            std::strcpy(r.nom_joueur_blancs, "Inconnu");
            std::strcpy(r.nom_joueur_noirs, "Dalvor");
        }
        nb_demi_coups = demi_coup = n;
        // An odd count leaves Black to move, as with 37 half-moves.
        trait = n % 2 ? NOIRS : BLANCS;
    }
    static std::string moitie(int32_t j) {
        const TInstantane& r = historique[j];
        // Builds the text from noms_cases, joining the from and to squares with "x" for a capture
        // or "-" otherwise.
        return std::string(noms_cases[r.depart]) + (r.nb_prises ? "x" : "-") + noms_cases[r.arrivee];
    }
    // The queued name is the answer the save dialog gives when Sauver1 opens it.
    void sauver(const char* nom) {
        services.file_answers.push_back(nom);
        f->Sauver1->Click();
    }
    void ouvrir(const char* nom) {
        services.file_answers.push_back(nom);
        f->Ouvrir1->Click();
    }
    std::string ligne(int i) const { return f->ListBox1->Items->Strings[i].str(); }

    DossierTemporaire temporaire{"dalvor_fichiers"};
    fs::path dossier = temporaire.path;
};

// 37 half-moves give 19 lines, and the last line holds White's half-move 37 alone. The open must
// restore the saved level even though Niveau02 was clicked in between.
TEST_F(Fichiers, GameOf37HalfMovesReopensWithItsLinesAndSettings) {
    jouer(37);
    f->N350coupsen10mn1->Click();
    sauver("p37.dam");
    ASSERT_TRUE(services.boxes.empty());
    // Every game file has this fixed size, whatever the length of the game.
    EXPECT_EQ(fs::file_size(dossier / "Sauve" / "p37.dam"), 65285u);
    EXPECT_EQ(fs::current_path(), dossier) << "the handler returns to the program folder";

    // The move number takes two places, so move 1 has a leading space.
    const std::string premiere = " 1." + moitie(1) + " " + moitie(2), derniere = "19." + moitie(37);
    // Empties the game in memory so that everything checked afterwards can only come from the
    // file.
    std::memset(historique, 0, sizeof historique);
    nb_demi_coups = demi_coup = 0;
    f->Niveau02->Click();
    ouvrir("p37.dam");
    EXPECT_EQ(nb_demi_coups, 37);
    EXPECT_EQ(demi_coup, 37);
    EXPECT_EQ(trait, NOIRS);
    ASSERT_EQ(f->ListBox1->Items->Count, 19);
    EXPECT_EQ(ligne(0), premiere);
    EXPECT_EQ(ligne(18), derniere);
    EXPECT_EQ(f->ListBox1->ItemIndex, 18);
    EXPECT_EQ(niveau, 13);
    EXPECT_TRUE(f->N350coupsen10mn1->Checked);
    EXPECT_FALSE(f->Niveau02->Checked);
    EXPECT_EQ(cadence_temps, 540);
    EXPECT_EQ(f->Nbminutes->Text.get().str(), "10");
}

// The file keeps all 300 half-moves and the position reached after going back. Byte 0 holds only
// the count's low byte: 300 % 256 = 44.
TEST_F(Fichiers, LongGameSavedAfterGoingBackReopensComplete) {
    jouer(300);
    demi_coup = 21;
    trait = NOIRS;
    sauver("longue.dam");
    std::ifstream in(dossier / "Sauve" / "longue.dam", std::ios::binary);
    EXPECT_EQ(in.get(), 300 % 256);

    // Replaces the game in memory, so the open has to bring back all 300 half-moves.
    jouer(4);
    ouvrir("longue.dam");
    EXPECT_EQ(nb_demi_coups, 300);
    EXPECT_EQ(demi_coup, 21);
    EXPECT_EQ(f->ListBox1->Items->Count, 150);
    EXPECT_EQ(ligne(149), "150." + moitie(299) + " " + moitie(300));
    // Byte 0 of the file holds the count, yet after loading the first cell is the edge mark again.
    EXPECT_EQ(historique[0].cases[0], CASE_BORD);
}

// The game of 6 half-moves is saved and reopened, so that every check below compares against the
// file's own state: 3 lines, and half-move 5 going from 5 % 72 + 1 = 6.
TEST_F(Fichiers, DamagedOrCancelledOpenChangesNothing) {
    jouer(6);
    f->Niveau04->Click();
    sauver("bonne.dam");
    ouvrir("bonne.dam");
    // One byte short, and whole but of zeros (a lost write): no game either.
    for (const auto& [nom, taille] : {std::pair{"courte.dam", 65284}, std::pair{"zeros.dam", 65285}}) {
        const std::vector<char> zeros(static_cast<size_t>(taille), 0);
        std::ofstream(dossier / "Sauve" / nom, std::ios::binary).write(zeros.data(), taille);
    }

    // A FIFO typed into the dialog: refused at once, the window never waits on it.
    FifoGardee fifo((dossier / "Sauve" / "fifo.dam").string());
    // The empty name stands for a cancelled dialog, which must show no box at all.
    for (const char* nom : {"courte.dam", "zeros.dam", "absente.dam", "fifo.dam", ""}) {
        SCOPED_TRACE(nom);
        services.boxes.clear();
        if (*nom)
            ouvrir(nom);
        else
            f->Ouvrir1->Click(); // cancelled
        EXPECT_EQ(services.boxes.size(), *nom ? 1u : 0u);
        if (*nom) {
            EXPECT_EQ(services.boxes[0].text,
                      "Impossible d'ouvrir ce fichier : " + (dossier / "Sauve" / nom).string());
            EXPECT_EQ(services.boxes[0].caption, "Erreur");
        }
        EXPECT_EQ(nb_demi_coups, 6);
        EXPECT_EQ(f->ListBox1->Items->Count, 3);
        EXPECT_TRUE(f->Niveau04->Checked);
        EXPECT_EQ(historique[5].depart, 6);
        EXPECT_EQ(fs::current_path(), dossier);
    }
    // The reader never opened the FIFO.
    EXPECT_FALSE(fifo.ouverte());
}

// The box reports the full path of the target file.
TEST_F(Fichiers, FailedSaveShowsTheBox) {
    // A folder in the file's place: the finished temporary cannot replace it.
    fs::create_directories(dossier / "Sauve" / "p.dam");
    jouer(3);
    sauver("p.dam");
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text,
              "Impossible d'ouvrir ce fichier : " + (dossier / "Sauve" / "p.dam").string());
    EXPECT_EQ(services.boxes[0].caption, "Erreur");
    EXPECT_TRUE(fs::is_directory(dossier / "Sauve" / "p.dam"));
    // The folder is the only entry left in Sauve.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier / "Sauve"), fs::directory_iterator()), 1)
        << "no temporary left behind";
}

// a.dam holds 3 half-moves and b.dam holds 5, so demi_coup tells which problem is on the board.
// Only a.dam has a comment. "Suivant" moves to b.dam and then wraps back to a.dam, and the comment
// is shown again on the return.
TEST_F(Fichiers, ProblemWalkSkipsCommentsWrapsAroundAndReviews) {
    jouer(3);
    sauver("../Problemes/a.dam");
    jouer(5);
    sauver("../Problemes/b.dam");
    // A problem's comment is its file name with "t" added.
    std::ofstream(dossier / "Problemes" / "a.damt") << "Les blancs jouent et gagnent.\n";

    // The problem dialog answers with a name relative to Problemes.
    services.file_answers.push_back("a.dam");
    f->Problmes1->Click();
    EXPECT_EQ(demi_coup, 3);
    EXPECT_TRUE(f->Panel13->Visible);
    EXPECT_TRUE(f->Panel14->Visible);
    ASSERT_EQ(services.viewed_files.size(), 1u);
    EXPECT_EQ(fs::path(services.viewed_files[0]), dossier / "Problemes" / "a.damt");

    f->Button1Click(f->Panel13);
    EXPECT_EQ(demi_coup, 5) << "b.dam, whose missing comment is not shown";
    EXPECT_EQ(services.viewed_files.size(), 1u);
    f->Panel14Click(f->Panel14);
    EXPECT_EQ(demi_coup, 5);
    f->Button1Click(f->Panel13);
    EXPECT_EQ(demi_coup, 3);
    EXPECT_EQ(services.viewed_files.size(), 2u);
    f->Panel14Click(f->Panel14);
    EXPECT_EQ(demi_coup, 3);
    EXPECT_EQ(fs::current_path(), dossier);
    EXPECT_TRUE(services.boxes.empty());
}

// A comment the viewer cannot show is reported by name and the problem still loads: read whole,
// a link to /dev/zero took the memory and a FIFO held the window for good.
TEST_F(Fichiers, ACommentThatIsNoFileOrTooLongIsReportedAndTheProblemLoads) {
    // The problem has 3 half-moves and jouer(6) is played before each open, so demi_coup = 3 shows
    // that the problem loaded.
    jouer(3);
    sauver("../Problemes/a.dam");
    const fs::path commentaire = dossier / "Problemes" / "a.damt";
    const struct {
        const char* nom;
        const char* raison;
    } cas[] = {
        {"a link to /dev/zero", "Ce n'est pas un fichier ordinaire."},
        {"a FIFO", "Ce n'est pas un fichier ordinaire."},
        {"a folder", "Ce n'est pas un fichier ordinaire."},
        {"too long", "Ce fichier est trop grand pour ce programme."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(commentaire);
        std::unique_ptr<FifoGardee> fifo;
        const std::string nom = c.nom;
        if (nom == "a link to /dev/zero") fs::create_symlink("/dev/zero", commentaire);
        if (nom == "a FIFO") fifo = std::make_unique<FifoGardee>(commentaire.string());
        if (nom == "a folder") fs::create_directory(commentaire);
        if (nom == "too long") {
            std::ofstream(commentaire) << "Les blancs jouent.";
            // One byte past the largest size the viewer accepts.
            fs::resize_file(commentaire, kTextViewerMaxBytes + 1);
        }
        jouer(6);
        services.boxes.clear();
        services.file_answers.push_back("a.dam");
        f->Problmes1->Click();
        ASSERT_EQ(services.boxes.size(), 1u);
        EXPECT_EQ(services.boxes[0].text,
                  std::string("Impossible d'ouvrir ce fichier : a.damt\n") + c.raison);
        EXPECT_TRUE(services.viewed_files.empty());
        EXPECT_EQ(demi_coup, 3);
        if (fifo) {
            EXPECT_FALSE(fifo->ouverte());
        }
    }
    services.boxes.clear();
}

// The problems the build ships, chosen from the menu and walked with "Suivant ->": each shows its
// comment and puts its position on the board with its side to move, and the walk comes back.
TEST_F(Fichiers, TheShippedProblemsOpenAndWalkWithTheirComments) {
    std::vector<std::string> noms;
    // Copies both the problems and their comments. Only the .dam names are kept for the walk.
    for (const auto& e : fs::directory_iterator(fs::path(DALVOR_PROGRAM_DIR) / "Problemes")) {
        fs::copy_file(e.path(), dossier / "Problemes" / e.path().filename());
        if (e.path().extension() == ".dam") noms.push_back(e.path().filename().string());
    }
    // The walk is expected to follow the sorted name order.
    std::sort(noms.begin(), noms.end());
    ASSERT_GE(noms.size(), 10u);
    services.file_answers.push_back(noms[0]);
    f->Problmes1->Click();
    // The loop runs one step past the last name, so the final step checks that the walk wraps back
    // to the first problem.
    for (size_t i = 0; i <= noms.size(); ++i) {
        const std::string nom = noms[i % noms.size()];
        SCOPED_TRACE(nom);
        if (i > 0) f->Button1Click(f->Panel13);
        std::ifstream in(dossier / "Problemes" / nom, std::ios::binary);
        const std::string octets{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_EQ(octets.size(), 65285u);
        // The board on show matches file bytes 1 to NB_CASES, which are the squares of the first
        // record, and the file's last byte is the side to move.
        EXPECT_EQ(std::memcmp(damier_affiche.cases + 1, octets.data() + 1, NB_CASES), 0);
        EXPECT_EQ(trait, static_cast<uint8_t>(octets.back()));
        ASSERT_EQ(services.viewed_files.size(), i + 1);
        EXPECT_EQ(fs::path(services.viewed_files[i]).filename(), nom + "t");
    }
    EXPECT_TRUE(services.boxes.empty());
}

// A game of 300 half-moves, opened as a problem, is cut to 250.
TEST_F(Fichiers, ProblemDialogCapsTheCountAt250) {
    jouer(300);
    sauver("../Problemes/long.dam");
    services.file_answers.push_back("long.dam");
    f->Problmes1->Click();
    EXPECT_EQ(nb_demi_coups, 250);
}

// last72.dam lies one level above Sauve. Resuming takes the table size from that file, so the
// small size saved with it replaces the one checked afterwards: 10 units and 13100 entries.
TEST_F(Fichiers, ResumeTakesTheFilesTableSize) {
    jouer(2);
    f->N0Mo1->Click();
    sauver("../last72.dam");
    f->N15Mo1->Click();
    reprendre_derniere_partie(f);
    EXPECT_TRUE(f->N0Mo1->Checked);
    EXPECT_FALSE(f->N15Mo1->Checked);
    EXPECT_EQ(taille_hachage, 10);
    EXPECT_EQ(nb_entrees_hachage, 13100u);
    EXPECT_EQ(nb_demi_coups, 2);
}

} // namespace
