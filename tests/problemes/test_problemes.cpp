// Each problem of the list the build ships keeps what its comment promises against every defence,
// as a player counts pieces at the end; its first move is the engine's choice and no other first
// move comes near it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tools/problemes/probleme.h"

namespace {

std::vector<TProbleme> problemes_livres() {
    std::vector<TProbleme> p;
    EXPECT_TRUE(lire_liste_problemes(DALVOR_LISTE_PROBLEMES, p));
    return p;
}

class ProblemeLivre : public testing::TestWithParam<TProbleme> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(preparer_moteur_problemes(DALVOR_PROGRAM_DIR)); }
};

TEST_P(ProblemeLivre, EveryDefenceLosesWhatTheCommentPromises) {
    const TProbleme& p = GetParam();
    const TPreuve preuve = prouver_probleme(p);
    EXPECT_EQ(preuve.verdict, TVerdict::Prouve)
        << (preuve.verdict == TVerdict::Epuise ? "out of nodes" : "a defence holds") << " after "
        << preuve.noeuds << " positions";
    EXPECT_EQ(preuve.ligne, p.solution) << "the comment's main line is the proof's";
    // Whoever plays the main line sees the gain on the board at its end.
    TPromesse fin;
    ASSERT_TRUE(promesse_de_la_ligne(p.position, p.solution, fin)) << "the line ends with a capture due";
    EXPECT_TRUE(couvre(fin, p.promesse())) << fin.pieces << (fin.dame ? " and a king" : "");
}

TEST_P(ProblemeLivre, FirstMoveIsTheSearchsChoiceAndStandsAlone) {
    const TProbleme& p = GetParam();
    ASSERT_TRUE(poser_position(p.position));
    EXPECT_EQ(choix_du_moteur(p.profondeur).coup, p.coup);
    EXPECT_GE(avance_premier_coup(p.position, p.coup, p.profondeur), AVANCE_PREMIER_COUP_MIN);
}

INSTANTIATE_TEST_SUITE_P(Problemes, ProblemeLivre, testing::ValuesIn(problemes_livres()),
                         [](const auto& info) { return info.param.nom; });

} // namespace

void PrintTo(const TProbleme& p, std::ostream* os) {
    *os << p.nom;
}
