// The proof of a problem: what a player counts at the end of a line, and a promise upheld against
// every defence up to a quiet position past the line. Positions are written with the squares'
// displayed names, as the comments write moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "tools/problemes/probleme.h"

namespace {

// "W" or "B" to move, then each side's pieces by displayed name, "K" before a king.
std::string par_noms(const char* trait_, const char* blancs, const char* noirs) {
    auto cases = [](const char* noms) {
        std::istringstream in(noms);
        std::string t, r;
        while (in >> t) {
            const bool dame = t[0] == 'K';
            const int nom = std::atoi(t.c_str() + (dame ? 1 : 0));
            for (int s = 1; s <= NB_CASES; ++s)
                if (std::atoi(noms_cases[s]) == nom)
                    r += (r.empty() ? "" : ",") + std::string(dame ? "K" : "") + std::to_string(s);
        }
        return r;
    };
    return std::string(trait_) + ":W" + cases(blancs) + ":B" + cases(noirs);
}

struct CasCompte {
    const char* nom;
    const char *blancs, *noirs;
    std::vector<std::string> ligne;
    bool compte; // false: the line's end is not quiet, or not a gain a player counts
    TPromesse montree;
};

void PrintTo(const CasCompte& c, std::ostream* os) {
    *os << c.nom;
}

class CompteDeLaLigne : public testing::TestWithParam<CasCompte> {
protected:
    static void SetUpTestSuite() { allouer_listes_coups(); }
};

// A crowning is a king more, never men more: the king stands for one piece.
TEST_P(CompteDeLaLigne, CountsPiecesOneEachAndACrowningApart) {
    const CasCompte& c = GetParam();
    TPromesse p{-7, false};
    EXPECT_EQ(promesse_de_la_ligne(par_noms("W", c.blancs, c.noirs), c.ligne, p), c.compte);
    if (c.compte) {
        EXPECT_EQ(p.pieces, c.montree.pieces);
        EXPECT_EQ(p.dame, c.montree.dame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, CompteDeLaLigne,
    testing::Values(CasCompte{"Couronnement", "08 70", "25 26", {"08-02"}, true, {0, true}},
                    CasCompte{"Prise", "50 66", "44 07", {"50x39"}, true, {1, false}},
                    CasCompte{"PriseEtCouronnement", "14 70", "08 25", {"14x03"}, true, {1, true}},
                    CasCompte{"PriseDue", "50 66", "44 07", {}, false, {}},
                    CasCompte{"DameAdverse", "50 66", "62 25", {"66-60", "62-67"}, false, {}},
                    CasCompte{"CoupIllegal", "50 66", "44 07", {"66-60"}, false, {}},
                    CasCompte{"SansCoup", "07", "01 02 13 14 21", {}, false, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

class Preuve : public testing::Test {
protected:
    static void SetUpTestSuite() { allouer_listes_coups(); }
};

// White's capture wins a man on the board, but Black gives one back and takes two: the line's
// own count is no proof.
TEST_F(Preuve, ADefencePastTheLineThatWinsTheGainBackRefutesIt) {
    const std::string position = par_noms("W", "50 40 66", "44 28 27 22 17 07");
    TPromesse vue;
    ASSERT_TRUE(promesse_de_la_ligne(position, {"50x39"}, vue));
    EXPECT_EQ(vue.pieces, 1);
    const TPreuve p = prouver(position, {1, false}, {"50x39"});
    EXPECT_EQ(p.verdict, TVerdict::Refute);
    ASSERT_FALSE(p.refutation.empty());
    EXPECT_EQ(p.refutation[0], "50x39");
    EXPECT_EQ(prouver(position, {0, false}, {"50x39"}).verdict, TVerdict::Prouve);
}

// Every move of the defender is tried and named: Black's three moves at its first turn, the
// line's and two others, each with White's answer.
TEST_F(Preuve, EveryOtherDefenceOfTheMainLineIsNamedWithItsAnswer) {
    const std::string position = par_noms("W", "08 70", "25 26");
    const TPreuve p = prouver(position, {0, true}, {"08-02", "26-32", "70-65"});
    ASSERT_EQ(p.verdict, TVerdict::Prouve);
    EXPECT_EQ(p.ligne, (std::vector<std::string>{"08-02", "26-32", "70-65"}));
    EXPECT_EQ(p.plis, 3 + MARGE_PREUVE);
    std::vector<std::string> autres;
    for (const TAutreDefense& a : p.autres) {
        EXPECT_EQ(a.demi_coup, 1);
        EXPECT_FALSE(a.reponse.empty());
        autres.push_back(a.coup);
    }
    std::sort(autres.begin(), autres.end());
    EXPECT_EQ(autres, (std::vector<std::string>{"25-31", "26-31"}));
    // No piece won: the crowning alone is promised.
    EXPECT_EQ(prouver(position, {1, false}, {"08-02", "26-32", "70-65"}).verdict, TVerdict::Refute);
}

// The attacker keeps to the problem's first move: the crowning that another first move makes is
// no proof of a first move that gives a man away.
TEST_F(Preuve, TheProofIsOfTheProblemsFirstMove) {
    const std::string position = par_noms("W", "08 58", "46 25");
    EXPECT_EQ(prouver(position, {0, true}, {"08-02"}).verdict, TVerdict::Prouve);
    EXPECT_EQ(prouver(position, {0, true}, {"58-52"}).verdict, TVerdict::Refute);
}

TEST_F(Preuve, ATreeBeyondItsBudgetIsNoProof) {
    const std::string position = par_noms("W", "08 70", "25 26");
    const TPreuve p = prouver(position, {0, true}, {"08-02", "26-32", "70-65"}, 5);
    EXPECT_EQ(p.verdict, TVerdict::Epuise);
    EXPECT_TRUE(p.ligne.empty());
}

} // namespace
