// The opening libraries delivered in the program folder: sorted lines in the written format, each
// a sequence of legal half-moves from the start position, covering both sides' first moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/perft.h"

namespace {

const std::filesystem::path DOSSIER = DALVOR_PROGRAM_DIR;

std::vector<std::string> lignes_crlf(const std::filesystem::path& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(texte.substr(debut, fin - debut));
    EXPECT_EQ(debut, texte.size()) << "text after the last CR LF";
    return lignes;
}

int case_interne(int affiche) {
    for (int s = 1; s <= NB_CASES; ++s)
        if (std::atoi(noms_cases[s]) == affiche) return s;
    return 0;
}

struct Livree {
    const char* fichier;
    // Distinct half-moves the lines must hold at this half-move: the other side's choices that
    // the library answers.
    int demi_coup_couvert;
    size_t differents_min;
};

void PrintTo(const Livree& l, std::ostream* os) {
    *os << l.fichier;
}

class BibliothequeLivree : public testing::TestWithParam<Livree> {};

TEST_P(BibliothequeLivree, SortedLegalLinesCoveringTheOtherSidesMoves) {
    const auto lignes = lignes_crlf(DOSSIER / GetParam().fichier);
    EXPECT_GE(lignes.size(), 150u);
    EXPECT_TRUE(std::is_sorted(lignes.begin(), lignes.end()));
    EXPECT_EQ(std::adjacent_find(lignes.begin(), lignes.end()), lignes.end()) << "a line twice";
    allouer_listes_coups();
    std::set<std::string> couverts;
    for (const auto& ligne : lignes) {
        ASSERT_EQ(ligne.size() % 6, 0u) << ligne;
        const size_t n = ligne.size() / 6;
        EXPECT_GE(n, 8u) << ligne;
        EXPECT_LE(n, 16u) << ligne;
        placer_position_initiale();
        int camp = BLANCS;
        for (size_t i = 0; i < ligne.size(); i += 6) {
            const std::string paire = ligne.substr(i, 6);
            const int depart = std::atoi(paire.substr(0, 2).c_str()),
                      arrivee = std::atoi(paire.substr(3, 2).c_str());
            char attendu[8];
            std::snprintf(attendu, sizeof attendu, "%2d-%2d ", depart, arrivee);
            ASSERT_EQ(paire, attendu) << ligne;
            const int de = case_interne(depart), vers = case_interne(arrivee);
            const int nb = lister_coups_legaux(camp);
            int j = 0;
            while (j < nb && (listes_coups[1][j].depart != de || listes_coups[1][j].arrivee != vers)) ++j;
            ASSERT_LT(j, nb) << ligne << " at " << paire;
            jouer_coup_simple(static_cast<uint16_t>(j));
            camp = camp == BLANCS ? NOIRS : BLANCS;
        }
        couverts.insert(ligne.substr(0, 6 * GetParam().demi_coup_couvert));
    }
    EXPECT_GE(couverts.size(), GetParam().differents_min);
}

// White's library answers Black's main replies to its first moves; Black's answers most of
// White's first moves (there are eleven).
INSTANTIATE_TEST_SUITE_P(Programme, BibliothequeLivree,
                         testing::Values(Livree{"Ouvert_b.ouv", 2, 12}, Livree{"Ouvert_n.ouv", 1, 9}));

} // namespace
