/*
 * Checks the set form of the board against the array form: voisins_ensemble against the voisins
 * table, relever_ensembles and ensemble_code against each square's code, refleter, the first and
 * last member, and that case_hachage gives key % nb_entrees_hachage.
 */
#include "engine/ensembles.h"

#include "engine/hachage.h"
#include "engine/perft.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Ensembles, VoisinsDUnEnsembleCommeLaTable) {
    for (int d = 0; d < NB_DIRECTIONS; ++d)
        for (int s = 1; s <= NB_CASES; ++s) {
            SCOPED_TRACE("direction " + std::to_string(d) + " case " + std::to_string(s));
            const int v = voisins[d][s];
            // A square with no neighbour that way must give the empty set.
            EXPECT_TRUE(voisins_ensemble(bit_case(s), d) == (v ? bit_case(v) : 0));
        }
}

TEST(Ensembles, RelevesEtRefletDuDamier) {
    int8_t camp;
    ASSERT_TRUE(lire_position("W:W43-60,K70:B1-12,K20,33", camp));
    // Slot 0 takes the wall code, so it must fall in no piece set and not in vides.
    damier[0] = CASE_BORD;
    const TEnsemblesDamier e = relever_ensembles(damier);
    for (int s = 0; s < TAILLE_DAMIER; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(contient(e.pions_blancs, s), damier[s] == PION_BLANC);
        EXPECT_EQ(contient(e.pions_noirs, s), damier[s] == PION_NOIR);
        EXPECT_EQ(contient(e.vides, s), damier[s] == VIDE);
        EXPECT_EQ(contient(ensemble_code(damier, DAME_NOIRE), s), damier[s] == DAME_NOIRE);
        if (s >= 1) {
            // refleter sends square s to 73 - s, so 1 and 72 swap.
            EXPECT_EQ(contient(refleter(e.pions_noirs), 73 - s), damier[s] == PION_NOIR);
        }
    }
    // The wall slot leaves the board, and the last square is read from the board's last byte.
    EXPECT_TRUE((refleter(bit_case(0)) & PLATEAU) == 0);
    damier[72] = PION_NOIR;
    EXPECT_TRUE(contient(relever_ensembles(damier).pions_noirs, 72));
    EXPECT_EQ(premiere_case(bit_case(5) | bit_case(70)), 5);
    EXPECT_EQ(derniere_case(bit_case(5) | bit_case(70)), 70);
}

// The slot of a key without a division is the remainder, for every table size of the menus and
// the sizes around them.
TEST(Ensembles, CaseDeHachageEstLeReste) {
    // A fixed seed makes the random keys repeatable.
    std::mt19937 g(7);
    const int16_t ancienne = taille_hachage;
    for (int16_t taille : {1, 7, 50, 100, 250, 1000, 2000}) {
        taille_hachage = taille;
        redimensionner_hachage();
        const uint32_t n = nb_entrees_hachage;
        // Keys on both sides of n and at the ends of the 32-bit range.
        for (uint32_t cle : {0u, 1u, n - 1, n, n + 1, 0xFFFFFFFFu, 0x80000000u})
            EXPECT_EQ(case_hachage(cle), cle % n);
        for (int i = 0; i < 20000; ++i) {
            const uint32_t cle = g();
            ASSERT_EQ(case_hachage(cle), cle % n) << cle << " " << n;
        }
    }
    // The previous size is restored and the table rebuilt for later tests.
    taille_hachage = ancienne;
    redimensionner_hachage();
}

} // namespace
