// The moves the help pages write: each run of them, in the square names the board shows, is a game
// from the start position that the move generator plays to its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/perft.h"

namespace {

const std::filesystem::path DOSSIER = DALVOR_PROGRAM_DIR;

int case_interne(int affiche) {
    for (int s = 1; s <= NB_CASES; ++s)
        if (std::atoi(noms_cases[s]) == affiche) return s;
    return 0;
}

// The page's text without its tags, each run of moves ("1.43-37 27-33", "24x13x2") one string.
std::vector<std::string> suites_de_coups(const std::filesystem::path& page) {
    std::ifstream in(page, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string texte = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    const std::string coup = R"((?:\d+\.)?\d{1,2}(?:[-x]\d{1,2})+)";
    const std::regex suite(coup + R"((?:\s+)" + coup + ")*");
    std::vector<std::string> suites;
    for (std::sregex_iterator i(texte.begin(), texte.end(), suite), fin; i != fin; ++i)
        suites.push_back(i->str());
    return suites;
}

// Plays the run from the start position; the empty string when every move is legal, else the move
// that is not.
std::string coup_illegal(const std::string& suite) {
    placer_position_initiale();
    int camp = BLANCS;
    const std::regex coup(R"((?:\d+\.)?(\d{1,2}(?:[-x]\d{1,2})+))");
    for (std::sregex_iterator i(suite.begin(), suite.end(), coup), fin; i != fin; ++i) {
        const std::string cases = (*i)[1];
        const bool prise = cases.find('x') != std::string::npos;
        const int de = case_interne(std::atoi(cases.c_str()));
        const int vers = case_interne(std::atoi(cases.substr(cases.find_last_of("-x") + 1).c_str()));
        const int nb = lister_coups_legaux(camp);
        int j = 0;
        while (j < nb && (listes_coups[1][j].depart != de || listes_coups[1][j].arrivee != vers ||
                          (listes_coups[1][j].nb_prises > 0) != prise))
            ++j;
        if (de == 0 || vers == 0 || j == nb) return cases;
        jouer_coup_simple(static_cast<uint16_t>(j));
        camp = camp == BLANCS ? NOIRS : BLANCS;
    }
    return "";
}

TEST(PagesAide, EveryMoveWrittenIsPlayableFromTheStart) {
    allouer_listes_coups();
    for (const char* page :
         {"Dalvor.html", "Dalvor_e.html", "Dalvor_nl.html", "Dalvor_p.html", "Dalvor_es.html",
          "Vovadaz_f.html", "Vovadaz_e.html", "Vovadaz_nl.html", "Vovadaz_p.html"}) {
        SCOPED_TRACE(page);
        const std::vector<std::string> suites = suites_de_coups(DOSSIER / page);
        // The documentation shows how moves are written: a page where none is found is misread.
        if (std::string(page).rfind("Dalvor", 0) == 0) {
            EXPECT_FALSE(suites.empty());
        }
        for (const std::string& s : suites) EXPECT_EQ(coup_illegal(s), "") << s;
    }
}

} // namespace
