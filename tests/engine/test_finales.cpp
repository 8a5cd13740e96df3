/*
 * Tests the endgame tables: each table is loaded from the program folder and checked for size and
 * content, and lookups are checked for which table and offset they read. The tests rely on shared
 * engine state: poser_pieces fills the global damier and recounts pieces, and
 * consulter_bases_finales picks the table from that board, with trait and ply deciding who moves.
 * When a board is laid out for Black to move and the table holds a man, it is turned square by
 * square as 73 - s. Several tests write marker bytes into bases_finales and then restore them,
 * because later lookups read the same arrays.
 */
#include "engine/damier.h"
#include "engine/finales.h"
#include "engine/generation.h"
#include "engine/ordre.h"
#include "tests/commun/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Piece {
    int s;
    uint8_t code;
};

// Every square is cleared first, so no piece from an earlier case stays. Square 0 is set to the
// border code. The piece count is recomputed last because lookups and table choice depend on it.
void poser_pieces(std::initializer_list<Piece> pieces) {
    for (int s = 1; s <= NB_CASES; s++) damier[s] = VIDE;
    damier[0] = CASE_BORD;
    for (const Piece& p : pieces) damier[p.s] = p.code;
    recompter_pieces();
}

class Finales : public ::testing::Test {
protected:
    // The tables are loaded once for the whole suite. Setting bases_chargees to 1 marks them as
    // loaded; AMissingOrShortTableIsNeverLookedUp shows that a 0 makes the next lookup load them
    // again.
    static void SetUpTestSuite() {
        charger_bases_finales_depuis(DALVOR_PROGRAM_DIR);
        bases_chargees = 1;
    }
    // Move lists and generation order are prepared before each test, since
    // BlackToMoveAgreesWithBlacksMoves generates moves into listes_coups.
    void SetUp() override {
        allouer_listes_coups();
        ordre_de_generation();
    }
};

TEST_F(Finales, EveryTableIsReadWholeAndImpossiblePlacementsAreDraws) {
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) {
        EXPECT_EQ(fs::file_size(fs::path(DALVOR_PROGRAM_DIR) / (std::string(noms_bases_finales[b]) + ".bic")),
                  tailles_bases_finales[b]);
        ASSERT_TRUE(bases_presentes[b]) << noms_bases_finales[b];
        TPlacement p;
        // An offset that decodes to no placement, such as two pieces on one square, must hold 0,
        // the draw value.
        for (uint32_t off = 0; off < tailles_bases_finales[b]; off++) {
            if (decoder_placement(b, off, p)) continue;
            ASSERT_EQ(bases_finales[b][off], 0) << noms_bases_finales[b] << off;
        }
    }
}

// Each case names the table and offset that the node must read; a marker written there shows it.
TEST_F(Finales, TheNodeReadsTheTableOfItsMaterialAtTheTurnedSquares) {
    struct Cas {
        const char* quoi;
        std::vector<Piece> pieces;
        int8_t trait, ply;
        uint8_t base;
        uint32_t offset;
    } cas[] = {
        {"king v king, White to move",
         {{20, DAME_BLANCHE}, {50, DAME_NOIRE}},
         BLANCS,
         3,
         BASE_DOD,
         72 * 20 + 50},
        {"king v king, Black to move",
         {{20, DAME_BLANCHE}, {50, DAME_NOIRE}},
         BLANCS,
         2,
         BASE_DOD,
         72 * 50 + 20},
        {"king v king, Black searching",
         {{20, DAME_BLANCHE}, {50, DAME_NOIRE}},
         NOIRS,
         3,
         BASE_DOD,
         72 * 50 + 20},
        {"man v man, White to move", {{40, PION_BLANC}, {20, PION_NOIR}}, NOIRS, 2, BASE_POP, 72 * 40 + 20},
        {"man v man, Black to move", {{40, PION_BLANC}, {20, PION_NOIR}}, NOIRS, 3, BASE_POP, 72 * 53 + 33},
        {"king v man, Black to move",
         {{40, DAME_BLANCHE}, {20, PION_NOIR}},
         BLANCS,
         4,
         BASE_POD,
         72 * 53 + 33},
        {"2 kings v king, White to move",
         {{10, DAME_BLANCHE}, {30, DAME_BLANCHE}, {50, DAME_NOIRE}},
         BLANCS,
         3,
         BASE_DDOD,
         2556 * 49 + 29 * 28 / 2 + 9},
        {"2 kings v king, Black to move",
         {{10, DAME_BLANCHE}, {30, DAME_BLANCHE}, {50, DAME_NOIRE}},
         BLANCS,
         2,
         BASE_DODD,
         2556 * 49 + 29 * 28 / 2 + 9},
        {"2 men v man, Black to move: the pair turned and reordered",
         {{10, PION_NOIR}, {30, PION_NOIR}, {50, PION_BLANC}},
         NOIRS,
         5,
         BASE_PPOP,
         2556 * 22 + 62 * 61 / 2 + 42},
        {"man and king v king, Black to move",
         {{30, PION_NOIR}, {5, DAME_NOIRE}, {60, DAME_BLANCHE}},
         NOIRS,
         3,
         BASE_PDOD,
         5184 * 42 + 72 * 67 + 12},
        {"king v man and king, White to move",
         {{30, DAME_BLANCHE}, {5, PION_NOIR}, {60, DAME_NOIRE}},
         BLANCS,
         3,
         BASE_DOPD,
         5184 * 29 + 72 * 4 + 59},
        {"man v man and king, Black to move",
         {{30, PION_NOIR}, {5, PION_BLANC}, {60, DAME_BLANCHE}},
         BLANCS,
         2,
         BASE_POPD,
         5184 * 42 + 72 * 67 + 12},
    };
    // The mover is trait at an odd ply and the other side at an even ply. In "man v man, Black to
    // move" the board is turned: Black's man 20 becomes 53 and White's man 40 becomes 33, so the
    // offset is 72*53+33. Three-piece offsets count from zero: kings on 10 and 30 against 50 give
    // 2556*49 + C(29,2) + 9.
    for (const Cas& c : cas) {
        poser_pieces({});
        for (const Piece& p : c.pieces) damier[p.s] = p.code;
        recompter_pieces();
        int8_t& octet = bases_finales[c.base][c.offset];
        const int8_t garde = octet;
        // Two different markers are written, with opposite signs. The expected score can only come
        // out if the lookup read exactly this byte.
        for (int8_t marque : {int8_t{9}, int8_t{-14}}) {
            octet = marque;
            int16_t score = 0;
            ASSERT_TRUE(consulter_bases_finales(c.trait, c.ply, &score)) << c.quoi;
            int16_t attendu = score_base_finale(marque, c.ply);
            // A score found at an even ply is negated, so it is seen from the other side.
            EXPECT_EQ(score, c.ply % 2 ? attendu : -attendu) << c.quoi;
        }
        octet = garde;
    }
}

TEST_F(Finales, ScoresFollowTheDistanceAndThePly) {
    poser_pieces({{20, DAME_BLANCHE}, {50, DAME_NOIRE}});
    // With kings on 20 and 50 and White to move at ply 3, the lookup reads offset 72*20+50. The
    // expected scores below are taken as given: a positive value gives a positive score, a
    // negative value a negative one, and 0 gives 0 at any ply.
    int8_t& octet = bases_finales[BASE_DOD][72 * 20 + 50];
    const int8_t garde = octet;
    struct Cas {
        int8_t v, ply;
        int16_t score;
    } cas[] = {{5, 3, 31992}, {0, 3, 0}, {0, 5, 0}, {-6, 3, -31991}, {-1, 5, -31994}};
    for (const Cas& c : cas) {
        octet = c.v;
        EXPECT_EQ(consulter_dod(BLANCS, c.ply), c.score) << int(c.v) << " at ply " << int(c.ply);
    }
    // At an even ply Black is to move here: the same win seen from White.
    bases_finales[BASE_DOD][72 * 50 + 20] = 5;
    EXPECT_EQ(consulter_dod(BLANCS, 4), -31991);
    bases_finales[BASE_DOD][72 * 50 + 20] = 0;
    EXPECT_EQ(consulter_dod(BLANCS, 2), 0);
    EXPECT_EQ(consulter_dod(BLANCS, 4), 0);
    octet = garde;
    // The entry at 72*50+20 was left at 0, so the tables are reloaded from disk to restore every
    // byte for later tests.
    charger_bases_finales_depuis(DALVOR_PROGRAM_DIR);
}

TEST_F(Finales, NodesWithoutATableSearchAsUsual) {
    int16_t score = 1234;
    struct Cas {
        const char* quoi;
        std::vector<Piece> pieces;
        int8_t ply;
    } cas[] = {
        {"four pieces", {{10, DAME_BLANCHE}, {30, DAME_BLANCHE}, {50, DAME_NOIRE}, {60, PION_NOIR}}, 3},
        {"three pieces of one side", {{10, DAME_BLANCHE}, {30, DAME_BLANCHE}, {50, PION_BLANC}}, 2},
        {"the root", {{20, DAME_BLANCHE}, {50, DAME_NOIRE}}, 1},
    };
    // A lookup is refused for four pieces, for a side with no piece, and at ply 1. The score is
    // left untouched, so it still reads 1234 afterwards.
    for (const Cas& c : cas) {
        poser_pieces({});
        for (const Piece& p : c.pieces) damier[p.s] = p.code;
        recompter_pieces();
        EXPECT_FALSE(consulter_bases_finales(BLANCS, c.ply, &score)) << c.quoi;
    }
    EXPECT_EQ(score, 1234);
}

TEST_F(Finales, AMissingOrShortTableIsNeverLookedUp) {
    const DossierTemporaire temporaire("dalvor_finales_courtes");
    const fs::path& dossier = temporaire.path;
    fs::copy_file(fs::path(DALVOR_PROGRAM_DIR) / "pop.bic", dossier / "pop.bic");
    // This file is one byte shorter than a two-piece table, so it is treated as unusable. The pod
    // table is never copied, so it is missing, while pop is whole.
    std::ofstream(dossier / "dod.bic", std::ios::binary) << std::string(TAILLE_BASE_2 - 1, '\1');
    charger_bases_finales_depuis(dossier.string().c_str());
    int16_t score = 0;
    poser_pieces({{20, DAME_BLANCHE}, {50, DAME_NOIRE}});
    EXPECT_FALSE(consulter_bases_finales(BLANCS, 3, &score)) << "short";
    poser_pieces({{20, DAME_BLANCHE}, {50, PION_NOIR}});
    EXPECT_FALSE(consulter_bases_finales(BLANCS, 3, &score)) << "missing";
    poser_pieces({{40, PION_BLANC}, {20, PION_NOIR}});
    EXPECT_TRUE(consulter_bases_finales(BLANCS, 3, &score)) << "whole";

    // The first lookup after a new game reads the tables of the program folder again.
    fs::current_path(DALVOR_PROGRAM_DIR);
    bases_chargees = 0;
    poser_pieces({{20, DAME_BLANCHE}, {50, DAME_NOIRE}});
    EXPECT_TRUE(consulter_bases_finales(BLANCS, 3, &score));
    EXPECT_EQ(bases_chargees, 1);
}

TEST_F(Finales, KnownEndingsHoldTheirValues) {
    // A king with a man right before it and room behind takes the last piece: a win in one.
    uint8_t devant = voisins[2][20], derriere = voisins[2][devant];
    ASSERT_NE(derriere, 0);
    struct Cas {
        const char* quoi;
        std::vector<Piece> pieces;
        int8_t v;
    } cas[] = {
        {"man on its crowning row, blocked", {{6, PION_BLANC}, {40, DAME_NOIRE}}, -1},
        {"king takes the last man", {{20, DAME_BLANCHE}, {devant, PION_NOIR}}, 1},
    };
    for (const Cas& c : cas) {
        poser_pieces({});
        for (const Piece& p : c.pieces) damier[p.s] = p.code;
        int8_t b = choisir_base_finale(BLANCS);
        ASSERT_GE(b, 0) << c.quoi;
        EXPECT_EQ(bases_finales[b][index_base_finale(b, BLANCS)], c.v) << c.quoi;
    }
}

// Black to move is read on the turned board; the values found that way must agree with Black's
// own moves as the generator lists them.
TEST_F(Finales, BlackToMoveAgreesWithBlacksMoves) {
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) {
        // Every offset of a two-piece table is checked. Larger tables are sampled at every 97th
        // offset.
        uint32_t pas = tailles_bases_finales[b] == TAILLE_BASE_2 ? 1 : 97;
        int vus = 0;
        for (uint32_t off = 0; off < tailles_bases_finales[b]; off += pas) {
            TPlacement p;
            if (!decoder_placement(b, off, p)) continue;
            // The placement with its mover as Black, turned when the table holds a man.
            bool tourner = base_avec_pions(b);
            poser_pieces({});
            // The roles are given in the order mover's man, mover's king, opponent's man,
            // opponent's king, and are laid out so the mover is Black.
            const uint8_t codes_noirs[NB_ROLES] = {PION_NOIR, DAME_NOIRE, PION_BLANC, DAME_BLANCHE};
            for (uint8_t r = 0; r < NB_ROLES; r++)
                for (uint8_t k = 0; k < p.nb[r]; k++)
                    damier[tourner ? 73 - p.cases[r][k] : p.cases[r][k]] = codes_noirs[r];
            recompter_pieces();
            ASSERT_EQ(choisir_base_finale(NOIRS), b);
            int8_t v = bases_finales[b][index_base_finale(b, NOIRS)];
            ASSERT_EQ(v, bases_finales[b][off]) << noms_bases_finales[b] << " " << off;

            // The board is saved so each generated move is applied to the same starting board.
            TDamier avant = damier;
            profondeur = 2;
            uint16_t n = generer_coups(NOIRS);
            int gain = 0, perte = -1;
            bool nulle = false;
            for (uint16_t i = 0; i < n; i++) {
                const TCoup& c = listes_coups[2][i];
                damier = avant;
                // The move is played by hand: captured pieces are removed, and code_a_l_arrivee
                // gives the piece as it stands on its arrival square.
                for (int k = 0; k < c.nb_prises; k++) damier[c.prises[k]] = VIDE;
                uint8_t code = damier[c.depart];
                damier[c.depart] = VIDE;
                damier[c.arrivee] = code_a_l_arrivee(code, c.arrivee);
                int8_t apres = -1; // White without a piece has lost
                int8_t bs = choisir_base_finale(BLANCS);
                if (bs >= 0) apres = bases_finales[bs][index_base_finale(bs, BLANCS)];
                if (apres < 0) {
                    // A White value of -1 means White has lost, so Black wins in 1. A value -k
                    // with k > 1 gives a win in k + 1. Black takes the shortest win.
                    int d = (apres == -1 ? 0 : -apres) + 1;
                    if (!gain || d < gain) gain = d;
                } else if (apres == 0) {
                    nulle = true;
                } else if (apres > perte) {
                    perte = apres;
                }
            }
            // With no legal move the value is -1. Otherwise the shortest win counts, then a draw.
            // Failing both, the longest White win w gives -(w+1); for example, if White's best is
            // 4, the value is -5.
            int attendu = n == 0 ? -1 : gain ? gain : nulle ? 0 : -(perte + 1);
            ASSERT_EQ(v, attendu) << noms_bases_finales[b] << " " << off;
            vus++;
        }
        EXPECT_GT(vus, 0);
    }
}

} // namespace
