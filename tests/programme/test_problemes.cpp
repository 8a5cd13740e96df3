// The problem folder the build fills: exactly the listed problems, each a game file that the
// loaders take, standing at the listed position with the user to move against the computer, and
// its comment beside it in the six languages, every hint before any solution.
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
    }
}

// Each comment speaks the six languages, each under its own name: first every statement and hint,
// then every solution, so that no reader meets a solution before the hint in their language.
TEST(ProblemesLivres, EachCommentGivesEveryHintInEveryLanguageBeforeAnySolution) {
    const char* const langues[] = {"Fran\xE7"
                                   "ais",
                                   "English",
                                   "Nederlands",
                                   "Portugu\xEAs",
                                   "Espa\xF1ol",
                                   "Italiano"};
    for (const TProbleme& p : liste()) {
        SCOPED_TRACE(p.nom);
        std::string commentaire;
        ASSERT_EQ(lire_fichier_entier((PROBLEMES / (p.nom + ".damt")).c_str(), 1 << 16, commentaire),
                  TLecture::Lue);
        // Windows-1252 with CR LF, as every text file of the program.
        EXPECT_EQ(commentaire.find('\xC3'), std::string::npos) << "UTF-8";
        EXPECT_EQ(std::count(commentaire.begin(), commentaire.end(), '\n'),
                  std::count(commentaire.begin(), commentaire.end(), '\r'));
        std::vector<std::string> lignes;
        for (size_t debut = 0, fin; (fin = commentaire.find("\r\n", debut)) != std::string::npos;
             debut = fin + 2)
            lignes.push_back(commentaire.substr(debut, fin - debut));
        const size_t separation = std::find_if(lignes.begin(), lignes.end(),
                                               [](const std::string& l) { return l.find("----") == 0; }) -
                                  lignes.begin();
        ASSERT_LT(separation, lignes.size());
        // Each language's name opens its part in either half, in the order of the intro's language buttons.
        int8_t camp = BLANCS;
        ASSERT_TRUE(lire_position(p.position, camp));
        const std::string premier = (camp == BLANCS ? "1." : "1...") + p.coup + " ";
        size_t avant = 0, apres = separation;
        for (const char* langue : langues) {
            SCOPED_TRACE(langue);
            const auto indice = [&](size_t depuis) {
                return static_cast<size_t>(std::find(lignes.begin() + depuis, lignes.end(), langue) -
                                           lignes.begin());
            };
            const size_t enonce = indice(avant), solution = indice(apres);
            ASSERT_LT(enonce, separation);
            ASSERT_LT(solution, lignes.size());
            EXPECT_GT(solution, separation);
            avant = enonce + 1;
            apres = solution + 1;
            // The statement and the hint, then the main line where the solution begins.
            EXPECT_FALSE(lignes[enonce + 2].empty());
            EXPECT_FALSE(lignes[enonce + 3].empty());
            ASSERT_LT(solution + 2, lignes.size());
            EXPECT_EQ(lignes[solution + 2].find(premier), 0u) << lignes[solution + 2];
        }
        EXPECT_EQ(lignes[1].find("Probl\xE8me "), 0u);
        EXPECT_EQ(lignes[2].find(camp == BLANCS ? "Les Blancs jouent" : "Les Noirs jouent"), 0u) << lignes[2];
        // The first move is told only past the hints.
        for (size_t i = 0; i < separation; ++i)
            EXPECT_EQ(lignes[i].find(p.coup), std::string::npos) << lignes[i];
    }
}

} // namespace
