// Matches of the engine against itself on a tiny node budget.
#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/perft.h"
#include "parameters/fichier_parametres.h"
#include "tools/match/partie_match.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TParametresEvaluation jeu_defaut() {
    EXPECT_TRUE(lire_parametres(DALVOR_PROGRAM_DIR "/Parametres/defaut_can.par"));
    return parametres_evaluation;
}

constexpr int NB_OUVERTURES_ZERO = 40;

class Match : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(preparer_moteur(DALVOR_PROGRAM_DIR)); }
    TBudget budget{3000, 30, 200};
};
// The matches long enough to carry the label slow (suite names holding "Lent").
class MatchLent : public Match {};

TBilan bilan(const std::vector<TPartieMatch>& parties) {
    TBilan b;
    for (const TPartieMatch& p : parties) {
        EXPECT_NE(p.resultat.fin, FIN_ERREUR);
        b.ajouter(p.resultat.points_a);
    }
    return b;
}

// Replays a game from its start with the plain move generator: every move is in the legal list
// and the game stopped where the rules stop it, with the result they give.
void verifier_partie(const TPartieMatch& p, const TDepart& d, int demi_coups_max) {
    SCOPED_TRACE(d.nom + " " + d.position);
    const TResultatPartie& r = p.resultat;
    int8_t camp = BLANCS;
    ASSERT_TRUE(lire_position(d.position, camp));
    std::vector<std::pair<std::vector<uint8_t>, int8_t>> vues;
    auto noter = [&] { vues.push_back({std::vector<uint8_t>(damier.cases + 1, damier.cases + 73), camp}); };
    noter();
    for (int k = 0; k < r.demi_coups; ++k) {
        const uint16_t n = lister_coups_legaux(camp);
        int j = -1;
        for (int i = 0; i < n && j < 0; ++i)
            if (TCoupJoue::de(listes_coups[1][i]) == r.coups[k]) j = i;
        ASSERT_GE(j, 0) << "half-move " << k;
        profondeur = 1;
        jouer_coup_simple(static_cast<uint16_t>(j));
        camp = camp == BLANCS ? NOIRS : BLANCS;
        noter();
    }
    int repetitions = 0;
    for (const auto& v : vues) repetitions += v == vues.back();
    recompter_pieces();
    const bool mobile = lister_coups_legaux(camp) > 0;
    switch (r.fin) {
    case FIN_SANS_COUP:
        EXPECT_FALSE(mobile);
        EXPECT_EQ(r.points_a, (camp == BLANCS) == p.a_blancs ? -1 : 1);
        break;
    case FIN_REPETITION:
        EXPECT_TRUE(mobile);
        EXPECT_EQ(repetitions, 3);
        EXPECT_EQ(r.points_a, 0);
        break;
    case FIN_LIMITE:
        EXPECT_TRUE(mobile);
        EXPECT_EQ(r.demi_coups, demi_coups_max);
        EXPECT_EQ(r.points_a, 0);
        break;
    default: ADD_FAILURE() << "ended by " << int(r.fin);
    }
}

TEST_F(Match, DeuxJeuxIdentiquesFontJeuEgalEtChaquePartieFinitSelonLesRegles) {
    const TParametresEvaluation d = jeu_defaut();
    std::vector<TDepart> departs = ouvertures(6, 6, 7);
    ASSERT_EQ(departs.size(), 6u);
    for (const TDepart& f : departs_finales()) departs.push_back(f);
    const std::vector<TPartieMatch> parties = jouer_match(d, d, departs, budget, 3);
    const TBilan b = bilan(parties);
    EXPECT_EQ(b.parties(), 2 * static_cast<int>(departs.size()));
    EXPECT_LE(std::abs(b.elo()), b.marge_elo());
    // The same set on both sides plays the same game whichever colour A takes.
    EXPECT_DOUBLE_EQ(b.score(), 0.5);
    for (const TPartieMatch& p : parties) verifier_partie(p, departs[p.depart], budget.demi_coups_max);
}

// The tables and tempo weights are what the set adds to the fixed terms of the evaluation:
// without them the engine plays clearly worse.
TEST_F(MatchLent, UnJeuSansTablesPerdNettementContreLeJeuDefaut) {
    const TParametresEvaluation d = jeu_defaut();
    TParametresEvaluation zero = d;
    std::memset(zero.tables_cases, 0, sizeof zero.tables_cases);
    std::memset(zero.temps_avance, 0, sizeof zero.temps_avance);
    const TBilan b = bilan(jouer_match(d, zero, ouvertures(NB_OUVERTURES_ZERO, 6, 3), budget, 3));
    EXPECT_GT(b.elo() - b.marge_elo(), 0) << "+" << b.gains << " =" << b.nulles << " -" << b.pertes;
}

TEST(MatchElo, ScoreEtMargeSuiventLesResultats) {
    TBilan b;
    EXPECT_DOUBLE_EQ(b.score(), 0.5);
    b.gains = 75;
    b.pertes = 25;
    EXPECT_NEAR(b.elo(), 190.8, 0.1); // 75% is 191 Elo
    EXPECT_GT(b.marge_elo(), 50);
    TBilan plus = b;
    plus.gains *= 4;
    plus.pertes *= 4;
    EXPECT_NEAR(plus.marge_elo(), b.marge_elo() / 2, 5); // four times the games, half the margin
}

} // namespace
