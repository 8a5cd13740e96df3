// The problem folder the build fills: exactly the listed problems, each a game file that the
// loaders take, standing at the listed position with the user to move against the computer, and
// its comment beside it saying who plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/fichier_sur.h"
#include "engine/perft.h"
#include "game/fichier_partie.h"
#include "tools/problemes/probleme.h"

namespace {

namespace fs = std::filesystem;
const fs::path PROBLEMES = fs::path(DALVOR_PROGRAM_DIR) / "Problemes";

std::vector<TProbleme> liste() {
    std::vector<TProbleme> p;
    EXPECT_TRUE(lire_liste_problemes(DALVOR_LISTE_PROBLEMES, p));
    return p;
}

TEST(ProblemesLivres, TheFolderHoldsEachListedProblemWithItsComment) {
    const auto problemes = liste();
    EXPECT_GE(problemes.size(), 10u);
    std::set<std::string> attendus, trouves;
    for (const TProbleme& p : problemes) attendus.insert({p.nom + ".dam", p.nom + ".damt"});
    for (const auto& e : fs::directory_iterator(PROBLEMES)) trouves.insert(e.path().filename().string());
    EXPECT_EQ(trouves, attendus);
}

TEST(ProblemesLivres, EachFileLoadsAtItsPositionWithTheUserToMove) {
    for (const TProbleme& p : liste()) {
        SCOPED_TRACE(p.nom);
        auto f = std::make_unique<TFichierPartie>();
        ASSERT_TRUE(charger_fichier_partie((PROBLEMES / (p.nom + ".dam")).c_str(), *f));
        int8_t camp = BLANCS;
        ASSERT_TRUE(lire_position(p.position, camp));
        const TInstantane& r = f->instantanes[0];
        EXPECT_EQ(std::memcmp(r.cases + 1, damier.cases + 1, NB_CASES), 0);
        EXPECT_EQ(f->trait, camp);
        EXPECT_EQ(f->demi_coup, 0);
        EXPECT_EQ(nb_demi_coups_fichier(*f), 0);
        EXPECT_EQ(r.couleur_ordinateur, camp == BLANCS ? 1 : 0) << "the computer answers";
        EXPECT_STREQ(camp == BLANCS ? r.nom_joueur_noirs : r.nom_joueur_blancs, "Dalvor");
        EXPECT_EQ(lire_reglages(*f).niveau, 5);

        std::string commentaire;
        ASSERT_EQ(lire_fichier_entier((PROBLEMES / (p.nom + ".damt")).c_str(), 4096, commentaire),
                  TLecture::Lue);
        // Windows-1252 with CR LF, as every text file of the program.
        EXPECT_NE(commentaire.find("Probl\xE8me "), std::string::npos);
        EXPECT_EQ(commentaire.find('\xC3'), std::string::npos) << "UTF-8";
        EXPECT_EQ(std::count(commentaire.begin(), commentaire.end(), '\n'),
                  std::count(commentaire.begin(), commentaire.end(), '\r'));
        const std::string qui =
            camp == BLANCS ? "Les Blancs jouent et gagnent" : "Les Noirs jouent et gagnent";
        EXPECT_NE(commentaire.find("\r\n" + qui), std::string::npos);
        EXPECT_NE(commentaire.find("\r\n" + p.coup + " "), std::string::npos) << "the solution";
    }
}

} // namespace
