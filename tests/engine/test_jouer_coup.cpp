#include "engine/jouer_coup.h"

#include "engine/recherche.h"
#include "outils_recherche.h"

#include <cstring>

namespace {
// The search's root set-up for camp: keys, sums, zones and the moves of the side to move at ply 1.
void preparer(const std::string& position, uint8_t camp) {
    const int8_t au_trait = poser_position(position);
    allouer_listes_coups();
    profondeur = 1;
    profondeur_iteration = 1;
    reduction_racine = 0;
    std::memset(prises_sur_chemin, 0, sizeof prises_sur_chemin);
    camp_racine = camp;
    calculer_cles();
    somme_cases = calculer_somme_cases(camp);
    somme_avance = calculer_avance(camp);
    compter_zones(camp);
    bilan_materiel = 0;
    prolongation = 0;
    generer_coups(au_trait);
    nb_prises_coup = nb_prises_max;
}

class JouerCoup : public ::testing::Test {
protected:
    void SetUp() override {
        charger_cles_programme();
        remplir_tables_test();
    }
};

struct CasCoup {
    const char* position;
    int depart, arrivee;
    uint8_t code_final; // on the arrival square
    int bilan_blancs;   // material change seen by a search for White
};

// A triple capture that crowns, captures of a man and of a king, a backward capture onto the far
// row that does not crown, a black crowning, a king's move.
const CasCoup cas_coups[] = {
    {"W:W37,60:B8,20,32,50", 37, 2, DAME_BLANCHE, 3 + 2}, {"W:W37,60:B32,5", 37, 26, PION_BLANC, 1},
    {"W:W37,60:BK32,5", 37, 26, PION_BLANC, 3},           {"W:W57,10:B63,5", 57, 70, PION_BLANC, 1},
    {"B:W40,45:B63,10", 63, 69, DAME_NOIRE, -2},          {"W:WK40,45:B63,10", 40, 35, DAME_BLANCHE, 0},
};

TEST_F(JouerCoup, TientLesSommesAuPasDuDamier) {
    for (const CasCoup& c : cas_coups) {
        for (uint8_t camp : {uint8_t{BLANCS}, uint8_t{NOIRS}}) {
            SCOPED_TRACE(std::string(c.position) + (camp == BLANCS ? " pour les blancs" : " pour les noirs"));
            preparer(c.position, camp);
            const int i = trouver_coup(c.depart, c.arrivee);
            ASSERT_GE(i, 0);
            damier[0] = VIDE; // the make-move puts the wall back
            jouer_coup(i);
            EXPECT_EQ(damier[c.arrivee], c.code_final);
            EXPECT_EQ(damier[c.depart], c.depart == c.arrivee ? c.code_final : VIDE);
            EXPECT_EQ(derniere_arrivee, c.arrivee);
            EXPECT_EQ(bilan_materiel, camp == BLANCS ? c.bilan_blancs : -c.bilan_blancs);
            verifier_contre_calcul_neuf();
        }
    }
}

struct CasProlongation {
    const char* position;
    int depart, arrivee;
    uint8_t camp;
    int bilan;
    int iteration;
    int16_t attendue;
};

// The range follows the crowned man's colour: 0..4 for White, -4..0 for Black, counted from the
// searching side's view; a side that has a king already gets nothing; only near the horizon.
const CasProlongation cas_prolongation[] = {
    {"B:W40,45:B63,10", 63, 69, NOIRS, -4, 1, 2}, {"B:W40,45:B63,10", 63, 69, NOIRS, -5, 1, 0},
    {"B:W40,45:B63,10", 63, 69, NOIRS, 1, 1, 0},  {"B:W40,45:B63,10", 63, 69, NOIRS, 0, 1, 2},
    {"W:W8,45:B63,20", 8, 1, NOIRS, 0, 1, 2},     {"W:W8,45:B63,20", 8, 1, NOIRS, 4, 1, 2},
    {"W:W8,45:B63,20", 8, 1, NOIRS, 5, 1, 0},     {"W:W8,45:B63,20", 8, 1, NOIRS, -1, 1, 0},
    {"W:W8,45:B63,20", 8, 1, BLANCS, 3, 1, 2},    {"W:W8,45:B63,20", 8, 1, BLANCS, -1, 1, 0},
    {"W:W8,K45:B63,20", 8, 1, BLANCS, 0, 1, 0},   {"W:W8,45:B63,20", 8, 1, BLANCS, 0, 4, 0},
};

TEST_F(JouerCoup, ProlongeLePremierSacreNonLoinDeLHorizon) {
    for (const CasProlongation& c : cas_prolongation) {
        SCOPED_TRACE(std::string(c.position) + " bilan " + std::to_string(c.bilan));
        preparer(c.position, c.camp);
        profondeur_iteration = c.iteration;
        bilan_materiel = c.bilan;
        const int i = trouver_coup(c.depart, c.arrivee);
        ASSERT_GE(i, 0);
        jouer_coup(i);
        EXPECT_EQ(prolongation, c.attendue);
    }
}
} // namespace
