// Each problem of the list the build ships: at its proving depth the engine's search plays its
// first move, no other first move comes near it, and its line wins what its comment says.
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

TEST_P(ProblemeLivre, FirstMoveIsTheSearchsChoiceAndStandsAlone) {
    const TProbleme& p = GetParam();
    ASSERT_TRUE(poser_position(p.position));
    EXPECT_EQ(choix_du_moteur(p.profondeur).coup, p.coup);
    EXPECT_GE(avance_premier_coup(p.position, p.coup, p.profondeur), AVANCE_PREMIER_COUP_MIN);
    if (p.gain != GAIN_PARTIE) {
        EXPECT_EQ(gain_de_la_ligne(p.position, p.solution), p.gain);
    }
}

INSTANTIATE_TEST_SUITE_P(Problemes, ProblemeLivre, testing::ValuesIn(problemes_livres()),
                         [](const auto& info) { return info.param.nom; });

} // namespace

void PrintTo(const TProbleme& p, std::ostream* os) {
    *os << p.nom;
}
