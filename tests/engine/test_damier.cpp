/*
 * Checks the board tables against known squares: the neighbour table voisins, where 0 means off
 * the board, the square names and the reversed square order, then the move lists' allocation and
 * sorting, the error exit, and the keys that calculer_cles builds by XOR.
 */
#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/perft.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

struct CasVoisins {
    int s;
    std::array<int, 4> v; // directions 0 up-right, 1 up-left, 2 down-right, 3 down-left
};

TEST(Geometrie, VoisinsAuxCoinsAuxBordsEtAuCentre) {
    const CasVoisins cas[] = {
        {0, {0, 0, 0, 0}},      // the wall slot leads nowhere
        {1, {0, 0, 7, 8}},      // top row
        {6, {0, 0, 12, 0}},     // top-left corner
        {7, {0, 1, 0, 13}},     // right edge
        {67, {0, 61, 0, 0}},    // bottom-right corner
        {72, {65, 66, 0, 0}},   // bottom row
        {40, {34, 35, 46, 47}}, // even row
        {22, {15, 16, 27, 28}}, // odd row
    };
    for (const CasVoisins& c : cas)
        for (int d = 0; d < NB_DIRECTIONS; d++)
            EXPECT_EQ(voisins[d][c.s], c.v[d]) << "square " << c.s << " d" << d;
}

TEST(Geometrie, ChaqueVoisinRevientParLaDirectionOpposee) {
    int liens = 0;
    for (int s = 1; s <= NB_CASES; s++)
        for (int d = 0; d < NB_DIRECTIONS; d++) {
            const int v = voisins[d][s];
            if (v == 0) continue;
            liens++;
            // Directions d and 3 - d are opposite, 0 up-right with 3 down-left and 1 up-left with
            // 2 down-right, so each link must lead back.
            EXPECT_EQ(voisins[3 - d][v], s) << s << " d" << d;
        }
    // 11 diagonal links between each pair of adjacent rows, each counted from both ends.
    EXPECT_EQ(liens, 2 * 11 * 11);
}

TEST(Geometrie, NomsDesCases) {
    EXPECT_STREQ(noms_cases[0], "0");
    const std::pair<int, const char*> cas[] = {{1, "06"},  {6, "01"},  {7, "12"},
                                               {12, "07"}, {67, "72"}, {72, "67"}};
    // Names mirror the order within each row of six, 1 being 06 and 6 being 01; the set then
    // proves the names are 1 to 72 with none repeated.
    for (auto [s, nom] : cas) EXPECT_STREQ(noms_cases[s], nom) << s;
    std::set<int> vus;
    for (int s = 1; s <= NB_CASES; s++) vus.insert(std::stoi(noms_cases[s]));
    EXPECT_EQ(vus.size(), 72u);
    EXPECT_EQ(*vus.begin(), 1);
    EXPECT_EQ(*vus.rbegin(), 72);
}

TEST(Geometrie, OrdreDesCases) {
    EXPECT_EQ(ordre_cases[0], 0);
    // Square k sits at 73 - k in the order: first 72, last 1.
    for (int k = 1; k <= NB_CASES; k++) EXPECT_EQ(ordre_cases[k], 73 - k);
}

TEST(ListesCoups, UneSecondeAllocationRemetLesComptesAZero) {
    allouer_listes_coups();
    TCoup* const racine = listes_coups[1];
    nb_coups[1] = 5;
    nb_coups[PLIS_MAX] = 3;
    chemin_prise[4] = 9;
    allouer_listes_coups();
    // A second call keeps the same buffer but clears every count and the capture path.
    EXPECT_EQ(listes_coups[1], racine);
    EXPECT_EQ(nb_coups[1], 0);
    EXPECT_EQ(nb_coups[PLIS_MAX], 0);
    EXPECT_EQ(chemin_prise[4], 0);
    // Every ply's list is its own room.
    for (int p = 2; p <= PLIS_MAX; p++) EXPECT_EQ(listes_coups[p] - listes_coups[p - 1], COUPS_MAX);
}

TEST(ListesCoups, TriParNotePlusHauteDAbordEgalitesDansLOrdre) {
    allouer_listes_coups();
    profondeur = 3;
    const int n = 300;
    for (int i = 0; i < n; i++) {
        // Move i goes from 1 + i % 72 to i / 72, so arrivee * 72 + depart equals i + 1: i = 73
        // gives depart 2, arrivee 1, key 74. Ascending keys among equal notes prove ties keep
        // insertion order.
        ajouter_coup(static_cast<uint8_t>(1 + i % 72), static_cast<uint8_t>(i / 72), profondeur);
        listes_coups[3][i].note = static_cast<int16_t>((i * 37) % 11 - 5);
    }
    trier_coups(nb_coups[3]);
    const TCoup* l = listes_coups[3];
    for (int i = 1; i < n; i++) {
        ASSERT_GE(l[i - 1].note, l[i].note) << i;
        if (l[i - 1].note == l[i].note) {
            const int a = l[i - 1].arrivee * 72 + l[i - 1].depart, b = l[i].arrivee * 72 + l[i].depart;
            ASSERT_LT(a, b) << i;
        }
    }
    // Depth 1 is restored for the tests that follow.
    profondeur = 1;
}

TEST(ListesCoups, ArretSurErreur) {
    // The process must end with code 1; its message is not checked.
    EXPECT_EXIT(arreter_sur_erreur("Allocation mémoire"), testing::ExitedWithCode(1), "");
}

TEST(Cles, OuExclusifDesPiecesSansLeTrait) {
    for (int i = 0; i < NB_CLES; i++) {
        cles_index[i] = 0x9E3779B9u * static_cast<uint32_t>(i + 1);
        cles_verrou[i] = 0x85EBCA6Bu * static_cast<uint32_t>(i + 7);
    }
    int8_t camp;
    ASSERT_TRUE(lire_position("W:W43,K50:B3", camp));
    calculer_cles();
    // The key tables hold blocks of 72 squares, so white man 43, white king 50 and black man 3 sit
    // at 72 + 43, 144 + 50 and 216 + 3.
    EXPECT_EQ(cle_index, cles_index[72 + 43] ^ cles_index[144 + 50] ^ cles_index[216 + 3]);
    EXPECT_EQ(cle_verrou, cles_verrou[72 + 43] ^ cles_verrou[144 + 50] ^ cles_verrou[216 + 3]);
    const uint32_t i0 = cle_index, v0 = cle_verrou;
    ASSERT_TRUE(lire_position("B:W43,K50:B3", camp));
    calculer_cles();
    // The same pieces with Black to move give the same keys, so the side to move is not part of
    // them.
    EXPECT_EQ(cle_index, i0);
    EXPECT_EQ(cle_verrou, v0);
    // Zeroed so later tests do not see these keys.
    for (int i = 0; i < NB_CLES; i++) cles_index[i] = cles_verrou[i] = 0;
}

} // namespace
