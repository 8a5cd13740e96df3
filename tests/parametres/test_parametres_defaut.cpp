#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/perft.h"
#include "parameters/fichier_parametres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

const std::string fichier = std::string(DALVOR_PROGRAM_DIR) + "/Parametres/defaut_can.par";

class ParametresDefaut : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lire_parametres(fichier.c_str())); }
    const TParametresEvaluation& p = parametres_evaluation;
};

TEST_F(ParametresDefaut, FichierCompletSansOctetsParasites) {
    EXPECT_EQ(std::filesystem::file_size(fichier), static_cast<uintmax_t>(TAILLE_FICHIER_PARAMETRES));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(p.tables_cases[k][0], 0) << k;
    for (int i = 623; i < TAILLE_FICHIER_PARAMETRES; ++i) EXPECT_EQ(tampon_parametres[i], 0) << i;
    for (int type = 0; type < 2; ++type)
        for (int k = 0; k < 7; ++k) {
            EXPECT_GE(p.cases_blanches_variante[type][k], 1);
            EXPECT_LE(p.cases_blanches_variante[type][k], 72);
            EXPECT_GE(p.cases_noires_variante[type][k], 1);
            EXPECT_LE(p.cases_noires_variante[type][k], 72);
        }
}

TEST_F(ParametresDefaut, LaPartieCommenceEnOuvertureSansVariante) {
    EXPECT_LT(p.seuils_phase[0], 60);
    EXPECT_GT(p.seuils_phase[0], p.seuils_phase[1]);
    EXPECT_GT(p.seuils_phase[1], p.seuils_phase[2]);
    EXPECT_GT(p.seuils_phase[2], 0);
    placer_position_initiale();
    choisir_table_phase();
    EXPECT_EQ(phase_partie, PHASE_DEBUT);
    EXPECT_EQ(variante_1 + variante_2, 0);
    EXPECT_EQ(std::memcmp(table_pions, p.tables_cases[0], sizeof table_pions), 0);
    // The start is symmetric: neither side is better.
    EXPECT_EQ(evaluer_statique(BLANCS), evaluer_statique(NOIRS));
}

// Tables are in Black's orientation: a black man steps to voisins[2] and voisins[3].
TEST_F(ParametresDefaut, ArriereGardeEnOuvertureAvanceEnFinale) {
    for (int s = 1; s <= 6; ++s)
        for (int d : {2, 3}) {
            const int t = voisins[d][s];
            if (!t) continue;
            // The tables count twice, the tempo once per row.
            EXPECT_LT(2 * (p.tables_cases[0][t] - p.tables_cases[0][s]) + p.temps_avance[0], 0)
                << "leaving back square " << s;
        }
    for (int s = 1; s <= 60; ++s)
        for (int d : {2, 3}) {
            const int t = voisins[d][s];
            if (t) {
                EXPECT_GT(p.tables_cases[3][t], p.tables_cases[3][s]) << s << " -> " << t;
            }
        }
}

// The same position turned over, colours swapped, is worth the same to the other side.
TEST_F(ParametresDefaut, UnePositionRetourneeVautAutantPourLAutreCamp) {
    const char* positions[] = {
        "W:W37,43-72:B1-24,26-30,36",                   // after an exchange in the opening
        "B:W31,38,40,44,49-54,57-60,63:B9-18,22,24,29", // middle game, uneven wings
        "W:W20,50,56,61:B37,44,39",                     // endgame, a man about to run through
        "W:WK31,52,58,63:BK6",                          // king and three men against a king
    };
    for (const char* texte : positions) {
        int8_t camp = BLANCS;
        ASSERT_TRUE(lire_position(texte, camp)) << texte;
        const TDamier d = damier;
        recompter_pieces();
        choisir_table_phase();
        const int16_t blancs = evaluer_statique(BLANCS);
        for (int s = 1; s <= 72; ++s) {
            const uint8_t c = d[73 - s];
            damier[s] = c == VIDE ? VIDE : c > 2 ? static_cast<uint8_t>(c - 2) : static_cast<uint8_t>(c + 2);
        }
        recompter_pieces();
        choisir_table_phase();
        EXPECT_EQ(evaluer_statique(NOIRS), blancs) << texte;
    }
}

// Values stay far inside what the engine's arithmetic holds: thirty men on the highest square
// value, counted twice, and the advancement sum times its weight.
TEST_F(ParametresDefaut, ValeursDansLeursBornes) {
    for (int k = 0; k < 8; ++k)
        for (int s = 1; s <= 72; ++s) EXPECT_LE(p.tables_cases[k][s], 80) << k << " " << s;
    for (int k = 0; k < 8; ++k) {
        EXPECT_GE(p.temps_avance[k], 0) << k;
        EXPECT_LE(p.temps_avance[k], 20) << k;
    }
    // The crowning rows hold no man.
    for (int k = 0; k < 8; ++k)
        for (int s = 67; s <= 72; ++s) EXPECT_EQ(p.tables_cases[k][s], 0) << k << " " << s;
}

} // namespace
