/*
 * Checks how the move ordering ranks one move list at ply 8: a move whose note is 255 goes first,
 * then the killers, then a secondary move, and the rest keep their generation order. Other tests
 * check how recording a killer shifts the two slots of a ply, and how seeding refills the killer
 * table from the last principal variation. Before each test the fixture clears killers and
 * secondary moves and sets profondeur to the test ply.
 */
#include "engine/ordre.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {
using Paire = std::pair<int, int>;

// Only start, arrival and capture count are set; value-initialization leaves the note and every
// other field at zero.
TCoup coup(int depart, int arrivee, int nb_prises = 0) {
    TCoup c{};
    c.depart = static_cast<uint8_t>(depart);
    c.arrivee = static_cast<uint8_t>(arrivee);
    c.nb_prises = static_cast<uint8_t>(nb_prises);
    return c;
}

class Ordre : public ::testing::Test {
protected:
    // Even and well above 2, so killers can be planted two plies above it and secondary moves two
    // plies below it.
    static constexpr int PLY = 8;
    void SetUp() override {
        allouer_listes_coups();
        effacer_coups_tueurs();
        effacer_coups_secondaires();
        profondeur = PLY;
    }
    // All moves of the list share one capture count, so a list is either all captures or all quiet
    // moves.
    void liste(std::initializer_list<Paire> coups, int nb_prises = 0) {
        nb_coups[PLY] = 0;
        for (auto [d, a] : coups) listes_coups[PLY][nb_coups[PLY]++] = coup(d, a, nb_prises);
    }
    std::vector<Paire> ordre() const {
        std::vector<Paire> v;
        for (int i = 0; i < nb_coups[PLY]; ++i)
            v.emplace_back(listes_coups[PLY][i].depart, listes_coups[PLY][i].arrivee);
        return v;
    }
    // A missing second killer is the move 0 to 0, which matches no listed move.
    void tueurs(int ply, Paire k1, Paire k2 = {0, 0}) {
        coups_tueurs[ply][0] = coup(k1.first, k1.second);
        coups_tueurs[ply][1] = coup(k2.first, k2.second);
    }
};

TEST_F(Ordre, CoupDeTableDevantLeTueurPuisOrdreDeGeneration) {
    liste({{10, 16}, {11, 17}, {12, 18}, {13, 19}});
    listes_coups[PLY][2].note = 255;
    tueurs(PLY, {13, 19});
    coups_secondaires[PLY] = coup(10, 16);
    tueurs(PLY - 2, {11, 17}); // no second pass once the offset-0 pass has run
    ordonner_coups(PLY);
    EXPECT_EQ(ordre(), (std::vector<Paire>{{12, 18}, {13, 19}, {10, 16}, {11, 17}}));
    // Ordering resets each note it read, so the 255 mark does not reach a later call.
    for (int i = 0; i < nb_coups[PLY]; ++i) EXPECT_EQ(listes_coups[PLY][i].note, 0);
}

TEST_F(Ordre, SansTueurLOrdreDeGenerationReste) {
    liste({{10, 16}, {11, 17}, {12, 18}});
    coups_secondaires[PLY] = coup(12, 18);
    ordonner_coups(PLY);
    EXPECT_EQ(ordre(), (std::vector<Paire>{{10, 16}, {11, 17}, {12, 18}}));
}

TEST_F(Ordre, TueursDeDeuxPlisPlusHautEtSecondaireDeDeuxPlisPlusBas) {
    liste({{10, 16}, {11, 17}, {12, 18}, {13, 19}, {14, 20}});
    tueurs(PLY - 2, {14, 20}, {12, 18});
    coups_secondaires[PLY] = coup(11, 17);     // not looked at: the pass is at offset 2
    coups_secondaires[PLY + 2] = coup(13, 19); // 150 - 3
    ordonner_coups(PLY);
    EXPECT_EQ(ordre(), (std::vector<Paire>{{14, 20}, {12, 18}, {13, 19}, {10, 16}, {11, 17}}));
}

TEST_F(Ordre, ListeDePrisesIgnoreLePremierTueur) {
    liste({{10, 22}, {11, 23}, {12, 24}}, 1);
    tueurs(PLY, {10, 22}, {12, 24});
    coups_secondaires[PLY] = coup(11, 23);
    ordonner_coups(PLY);
    // In a capture list only the second killer is promoted, and the first one falls back to its
    // generation place.
    EXPECT_EQ(ordre(), (std::vector<Paire>{{12, 24}, {11, 23}, {10, 22}}));
}

TEST_F(Ordre, UnScoreEgalNeDeplacePasLeTueur) {
    for (int ply : {7, 8}) {
        // Odd plies keep the higher score and even plies the lower one, so the sign flips with the
        // ply.
        const int16_t signe = ply % 2 ? 1 : -1;
        noter_coup_tueur(coup(1, 7), static_cast<int16_t>(100 * signe), static_cast<uint8_t>(ply));
        noter_coup_tueur(coup(2, 8), static_cast<int16_t>(50 * signe), static_cast<uint8_t>(ply));
        noter_coup_tueur(coup(3, 9), static_cast<int16_t>(100 * signe), static_cast<uint8_t>(ply));
        EXPECT_TRUE(comparer_coups(coups_tueurs[ply][0], coup(1, 7)));
        EXPECT_TRUE(comparer_coups(coups_tueurs[ply][1], coup(3, 9)));
        // A strictly better score takes slot 0 and pushes the old first killer, note included,
        // into slot 1.
        noter_coup_tueur(coup(4, 10), static_cast<int16_t>(101 * signe), static_cast<uint8_t>(ply));
        EXPECT_TRUE(comparer_coups(coups_tueurs[ply][0], coup(4, 10)));
        EXPECT_TRUE(comparer_coups(coups_tueurs[ply][1], coup(1, 7)));
        EXPECT_EQ(coups_tueurs[ply][1].note, 100 * signe);
    }
}

TEST_F(Ordre, SemisDepuisLaVariationPrincipale) {
    for (auto& ligne : coups_tueurs) ligne[0] = ligne[1] = coup(5, 11);
    derniere_variation[1] = coup(43, 37);
    derniere_variation[2] = coup(25, 31);
    derniere_variation[3] = coup(44, 38);
    // A start of 0 ends the variation, so plies from 4 onward get no seeded move.
    derniere_variation[4].depart = 0;
    semer_coups_tueurs(400, 10);
    EXPECT_TRUE(comparer_coups(coups_tueurs[1][0], coup(43, 37)));
    EXPECT_TRUE(comparer_coups(coups_tueurs[2][0], coup(25, 31)));
    EXPECT_TRUE(comparer_coups(coups_tueurs[3][0], coup(44, 38)));
    EXPECT_EQ(coups_tueurs[1][0].note, 110);
    EXPECT_EQ(coups_tueurs[2][0].note, 690);
    EXPECT_EQ(coups_tueurs[3][0].note, 110);
    // Every second slot is emptied, and from ply 4 the first slot holds the worst score for that
    // ply's parity.
    for (int p = 1; p <= 34; ++p) EXPECT_EQ(coups_tueurs[p][1].depart, 0);
    for (int p = 4; p <= 34; ++p) {
        EXPECT_EQ(coups_tueurs[p][0].depart, 0);
        EXPECT_EQ(coups_tueurs[p][0].note, p % 2 ? -32000 : 32000);
    }
}
} // namespace
