/*
 * Checks lister_coups_piece, which lists one piece's moves into listes_coups[1] and writes each
 * move's landing squares and taken squares into the rows chemins_etapes[i] and chemins_prises[i],
 * from index 1 up to nb_prises_max. chemins_de reads a position, runs the call and turns every row
 * into a Chemin, which the parameterised cases compare with expected paths. Other tests check that
 * the call leaves the board and nb_coups[1] alone, agrees with generer_coups where nothing is
 * taken, stops at COUPS_MAX rows, and that trouver_chemin_prise rebuilds a move's steps from its
 * taken squares.
 */
#include "engine/chemins.h"
#include "engine/etat_moteur.h"
#include "engine/generation.h"
#include "engine/perft.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rangee = std::vector<int>;
using Paire = std::pair<int, int>;

struct Chemin {
    std::string coup; // "dxa" or "d-a"
    Rangee etapes;
    Rangee prises;
};

// The side to move read from the position is discarded; moves are listed for camp_liste, and
// nb_prises_max is read after the call for the listed moves.
std::vector<Chemin> chemins_de(const char* position, int s, int8_t camp_liste) {
    int8_t camp;
    EXPECT_TRUE(lire_position(position, camp)) << position;
    const uint16_t n = lister_coups_piece(static_cast<uint8_t>(s), camp_liste);
    std::vector<Chemin> r;
    for (uint16_t i = 0; i < n; i++) {
        const TCoup& c = listes_coups[1][i];
        Chemin ch{std::to_string(c.depart) + (c.nb_prises ? "x" : "-") + std::to_string(c.arrivee), {}, {}};
        // A simple move has nb_prises_max 0 yet keeps its destination in step 1, so one step is
        // read and the capture row stays empty: 17-11 gives {11} and {}.
        const int etapes = nb_prises_max ? nb_prises_max : 1;
        for (int k = 1; k <= etapes; k++) ch.etapes.push_back(chemins_etapes[i][k]);
        for (int k = 1; k <= nb_prises_max; k++) ch.prises.push_back(chemins_prises[i][k]);
        r.push_back(ch);
    }
    return r;
}

struct CasPiece {
    const char* nom;
    const char* position;
    int s;
    int8_t camp;
    std::vector<Chemin> attendu;
};
// Lets gtest show a failing case by name, position and square.
void PrintTo(const CasPiece& c, std::ostream* os) {
    *os << c.nom << " " << c.position << " square " << c.s;
}

class CheminsPiece : public testing::TestWithParam<CasPiece> {};

TEST_P(CheminsPiece, RangeesDesCoupsDeLaPiece) {
    const CasPiece& c = GetParam();
    const std::vector<Chemin> r = chemins_de(c.position, c.s, c.camp);
    ASSERT_EQ(r.size(), c.attendu.size());
    for (size_t i = 0; i < r.size(); i++) {
        EXPECT_EQ(r[i].coup, c.attendu[i].coup) << i;
        EXPECT_EQ(r[i].etapes, c.attendu[i].etapes) << i;
        EXPECT_EQ(r[i].prises, c.attendu[i].prises) << i;
    }
}

// Each test is named from nom, so names must be unique. In the first case the man on 40 takes all
// four black men and comes back to 40, and the two orders of taking are two moves with mirrored
// rows.
INSTANTIATE_TEST_SUITE_P(
    Positions, CheminsPiece,
    testing::Values(
        CasPiece{
            "PionDeuxOrdresEnCercle",
            "W:W40:B34,22,23,35",
            40,
            BLANCS,
            {{"40x40", {27, 16, 29, 40}, {34, 22, 23, 35}}, {"40x40", {29, 16, 27, 40}, {35, 23, 22, 34}}}},
        // The single capture of 46 is dropped for the longer sequence.
        CasPiece{"PionGardeLaPlusLongue", "W:W17:B11,10,23", 17, BLANCS, {{"17x15", {4, 15}, {11, 10}}}},
        CasPiece{"DameTroisCasesDArrivee",
                 "W:WK60,14:B40",
                 60,
                 BLANCS,
                 {{"60x34", {34}, {40}}, {"60x27", {27}, {40}}, {"60x21", {21}, {40}}}},
        CasPiece{"DameDeuxPrises",
                 "W:WK66:B47,27",
                 66,
                 BLANCS,
                 {{"66x21", {34, 21}, {47, 27}},
                  {"66x14", {34, 14}, {47, 27}},
                  {"66x8", {34, 8}, {47, 27}},
                  {"66x1", {34, 1}, {47, 27}}}},
        // Another piece of the side can take; this one still gets its own steps.
        CasPiece{"CoupsSimplesMalgreUnePriseAilleurs",
                 "W:W39,17:B46",
                 17,
                 BLANCS,
                 {{"17-11", {11}, {}}, {"17-12", {12}, {}}}},
        CasPiece{"PrisesQuelleQueSoitLaCouleur", "W:W39:B46", 46, BLANCS, {{"46x33", {33}, {39}}}},
        CasPiece{"PasDeCoupSimplePourLAutreCamp", "W:W39:B10", 10, BLANCS, {}},
        CasPiece{"CaseVide", "W:W39:B10", 11, BLANCS, {}}),
    [](const testing::TestParamInfo<CasPiece>& i) { return std::string(i.param.nom); });

// lister_coups_piece writes into the root list, yet the root count from lister_coups_legaux and
// every board byte, slot 0 included, must be as before.
TEST(CheminsPiece, LaisseLeDamierIntactEtNeToucheNiAuCompteDeLaRacine) {
    int8_t camp;
    ASSERT_TRUE(lire_position("W:WK66,40:B47,27,34,22,23,35", camp));
    const uint16_t n = lister_coups_legaux(camp);
    const TDamier avant = damier;
    lister_coups_piece(66, BLANCS);
    EXPECT_EQ(nb_coups[1], n);
    for (int s = 0; s < TAILLE_DAMIER; s++) EXPECT_EQ(damier[s], avant[s]) << s;
}

// Where nothing is to be taken, a piece's moves are the generator's moves of that piece, in the
// generator's order, and each row holds its destination.
TEST(CheminsPiece, CoupsSimplesCeuxDuGenerateur) {
    const TGardeEtatMoteur etat;
    int comparees = 0;
    for (const char* position : {"W:W43-72:B1-30", "W:WK14,K19,22,55:BK36,K59,29,39",
                                 "B:W13,K17,24,51,57,58,63:B10,15,16,22,27,K42,60"})
        for (int8_t camp : {BLANCS, NOIRS}) {
            SCOPED_TRACE(std::string(position) + (camp == NOIRS ? " noirs" : " blancs"));
            int8_t trait;
            ASSERT_TRUE(lire_position(position, trait));
            allouer_listes_coups();
            ordre_de_generation();
            // At depth 2 the generator fills listes_coups[2], leaving listes_coups[1] to
            // lister_coups_piece.
            profondeur = 2;
            const uint16_t n = generer_coups(camp);
            // Only positions where the generator found no capture are compared.
            if (nb_prises_max != 0) continue;
            const std::vector<TCoup> generes(listes_coups[2], listes_coups[2] + n);
            for (int s = 1; s <= NB_CASES; s++) {
                // Only squares holding a man or king of camp are listed; their expected moves are
                // the generator's moves from that square, in its order.
                if (damier[s] != pion_du_camp(camp) && damier[s] != dame_du_camp(camp)) continue;
                std::vector<Paire> attendus, listes;
                for (const TCoup& c : generes)
                    if (c.depart == s) attendus.emplace_back(c.depart, c.arrivee);
                const uint16_t k = lister_coups_piece(static_cast<uint8_t>(s), camp);
                for (uint16_t i = 0; i < k; i++) {
                    listes.emplace_back(listes_coups[1][i].depart, listes_coups[1][i].arrivee);
                    EXPECT_EQ(chemins_etapes[i][1], listes_coups[1][i].arrivee);
                }
                EXPECT_EQ(listes, attendus) << s;
                comparees += k;
            }
        }
    // At least 101 moves must have been compared, so the test cannot pass by skipping every
    // position.
    EXPECT_GT(comparees, 100);
}

TEST(CheminsPiece, TropDeSequencesRemplissentLesRangeesSansDeborder) {
    // A man amid black men on the 25 inner squares of odd row and column: thousands of sequences.
    int8_t camp;
    ASSERT_TRUE(lire_position("W:W1:B8-12,20-24,32-36,44-48,56-60", camp));
    EXPECT_EQ(lister_coups_piece(1, BLANCS), COUPS_MAX);
    EXPECT_EQ(nb_prises_max, 25);
    // Rows count captures from 1 while TCoup::prises counts from 0, so the 25th taken square is
    // prises[24]; step 25 is the move's arrival.
    for (int i = 0; i < COUPS_MAX; i++) {
        ASSERT_EQ(chemins_etapes[i][25], listes_coups[1][i].arrivee) << i;
        ASSERT_EQ(chemins_prises[i][25], listes_coups[1][i].prises[24]) << i;
    }
}

struct CasChemin {
    const char* position;
    int depart;
    int arrivee;
    Rangee prises;
    Rangee etapes;
};

// Taken squares go in from index 1 of a zero-filled array of PRISES_MAX + 1; on a match the call
// returns 1 and writes the steps into row 0 of chemins_etapes.
TEST(TrouverCheminPrise, EtapesDuCheminDesPiecesPrises) {
    const CasChemin cas[] = {
        {"W:W40:B34,22,23,35", 40, 40, {35, 23, 22, 34}, {29, 16, 27, 40}},
        {"W:W40:B34,22,23,35", 40, 40, {34, 22, 23, 35}, {27, 16, 29, 40}},
        // Only the landing squares before the last are fixed by the captures: the first row that
        // takes them is copied, whatever the move's final square.
        {"W:WK66:B47,27", 66, 8, {47, 27}, {34, 21}},
    };
    for (const CasChemin& c : cas) {
        int8_t camp;
        ASSERT_TRUE(lire_position(c.position, camp));
        uint8_t prises[PRISES_MAX + 1] = {};
        for (size_t k = 0; k < c.prises.size(); k++) prises[k + 1] = static_cast<uint8_t>(c.prises[k]);
        EXPECT_EQ(
            trouver_chemin_prise(static_cast<uint8_t>(c.depart), static_cast<uint8_t>(c.arrivee), prises), 1);
        Rangee r(chemins_etapes[0] + 1, chemins_etapes[0] + 1 + nb_prises_max);
        EXPECT_EQ(r, c.etapes) << c.position;
        // The start square reads VIDE afterwards, even in the first two cases where the sequence
        // ends on it.
        EXPECT_EQ(damier[c.depart], VIDE);
    }
}

} // namespace
