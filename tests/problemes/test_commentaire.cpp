// A problem's comment: what it promises in each language, a crowning announced as such, the
// hint before any solution, and the main line with every other defence the proof tried.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/problemes/probleme.h"

namespace {

// White: men on 08 and 70; Black: men on 25 and 26. White crowns at once.
const char* const COURONNEMENT = "W:W11,69:B30,29";

std::vector<std::string> lignes_de(const std::string& texte) {
    std::vector<std::string> lignes;
    for (size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

struct CasEnonce {
    const char* nom;
    int gain;
    bool dame;
    const char *francais, *anglais, *italien;
};

void PrintTo(const CasEnonce& c, std::ostream* os) {
    *os << c.nom;
}

class EnonceDuCommentaire : public testing::TestWithParam<CasEnonce> {
protected:
    static void SetUpTestSuite() { allouer_listes_coups(); }
};

TEST_P(EnonceDuCommentaire, SaysWhatIsWonInEachLanguage) {
    const CasEnonce& c = GetParam();
    TProbleme p;
    p.nom = "pb07";
    p.position = COURONNEMENT;
    p.coup = "08-02";
    p.gain = c.gain;
    p.dame = c.dame;
    p.solution = {"08-02"};
    TPreuve preuve;
    preuve.ligne = p.solution;
    preuve.plis = 5;
    const std::vector<std::string> l = lignes_de(commentaire_probleme(p, preuve));
    ASSERT_GE(l.size(), 15u);
    EXPECT_EQ(l[0], "Fran\xE7"
                    "ais");
    EXPECT_EQ(l[1], "Probl\xE8me 7");
    EXPECT_EQ(l[2], c.francais);
    EXPECT_EQ(l[5], "English");
    EXPECT_EQ(l[7], c.anglais);
    EXPECT_EQ(l[25], "Italiano");
    EXPECT_EQ(l[27], c.italien);
}

INSTANTIATE_TEST_SUITE_P(
    Promesses, EnonceDuCommentaire,
    testing::Values(CasEnonce{"UnPion", 1, false, "Les Blancs jouent et gagnent un pion.",
                              "White to play and win a man.", "Il Bianco muove e guadagna una pedina."},
                    CasEnonce{"DeuxPionsEtDame", 2, true,
                              "Les Blancs jouent, gagnent deux pions et vont \xE0 dame.",
                              "White to play, win two men and crown.",
                              "Il Bianco muove, guadagna due pedine e va a dama."},
                    CasEnonce{"Dame", 0, true, "Les Blancs jouent et vont \xE0 dame.",
                              "White to play and crown.", "Il Bianco muove e va a dama."},
                    CasEnonce{"Partie", GAIN_PARTIE, false, "Les Blancs jouent et gagnent.",
                              "White to play and win.", "Il Bianco muove e vince."}),
    [](const auto& info) { return std::string(info.param.nom); });

// The solutions follow the six hints; each gives the main line, numbered, and the defences the
// proof tried besides it with the answer to each.
TEST(Commentaire, TheSolutionGivesTheMainLineAndEveryOtherDefence) {
    allouer_listes_coups();
    TProbleme p;
    p.nom = "pb01";
    p.position = COURONNEMENT;
    p.coup = "08-02";
    p.dame = true;
    p.solution = {"08-02", "26-32", "70-65"};
    const TPreuve preuve = prouver_probleme(p);
    ASSERT_EQ(preuve.verdict, TVerdict::Prouve);
    const std::vector<std::string> l = lignes_de(commentaire_probleme(p, preuve));
    ASSERT_GE(l.size(), 32u);
    EXPECT_EQ(l[3],
              "Indice : le premier coup ne prend rien et ne donne rien ; il pr\xE9pare la combinaison.");
    EXPECT_EQ(l[30].substr(0, 4), "----");
    EXPECT_EQ(l[32], "Fran\xE7"
                     "ais");
    EXPECT_EQ(l[33], "Solution :");
    EXPECT_EQ(l[34], "1.08-02 26-32 2.70-65");
    const std::string autres = l[35];
    EXPECT_EQ(autres.find("Les autres d\xE9"
                          "fenses perdent aussi : "),
              0u)
        << autres;
    // Tries of one turn beaten by the same answer go together.
    EXPECT_TRUE(autres.find("1...25-31, 1...26-31 (2.70-65).") != std::string::npos ||
                autres.find("1...26-31, 1...25-31 (2.70-65).") != std::string::npos)
        << autres;
    EXPECT_NE(l[36].find(" 7 demi-coups"), std::string::npos) << l[36];
}

} // namespace
