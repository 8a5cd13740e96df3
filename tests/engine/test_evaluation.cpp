#include "evaluation_aide.h"

#include <vector>

namespace {

// Sums from scratch for camp at the given ply, as a search root leaves them.
void preparer(uint8_t camp, int8_t ply) {
    profondeur = ply;
    somme_cases = calculer_somme_cases(camp);
    somme_avance = calculer_avance(camp);
    compter_zones(camp);
}

class Evaluation : public ::testing::Test {
protected:
    void SetUp() override { parametres_simples(); }
};

struct CasFinale {
    const char* nom;
    const char* position;
    int attendu; // evaluer_statique(BLANCS) with a man moved by White at the root
};
void PrintTo(const CasFinale& c, std::ostream* os) {
    *os << c.nom;
}

class Reduction : public Evaluation, public ::testing::WithParamInterface<CasFinale> {};

// Every position below is a pre-set ending: the only terms are the material, the kings' table
// (1 a square) and the 30 for a man moved at the root; the knowledge terms cancel or are noted.
TEST_P(Reduction, DiviseLesFinalesNulles) {
    poser(GetParam().position);
    choisir_table_phase();
    ASSERT_EQ(phase_partie, PHASE_FINALE);
    piece_coup_racine = PION_BLANC;
    EXPECT_EQ(evaluer_statique(BLANCS), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, Reduction,
                         ::testing::Values(
                             // 30 / 8
                             CasFinale{"une_dame_contre_une", "W:WK30:BK40", 3},
                             // (660 + 2 x (2 - 1) + 30) / 4
                             CasFinale{"deux_dames_contre_une", "W:WK30,K31:BK40", 173},
                             // -200 + 2 x 660 + 2 x 2 + 30, not divided
                             CasFinale{"noirs_sans_dame", "W:WK30,K31:B3", 1154},
                             // 30, not divided
                             CasFinale{"six_pieces", "W:WK30,K31,K32:BK40,K41,K42", 30},
                             // (200 + 2 x 5 for White's open promotion squares + 30) / 4
                             CasFinale{"deux_pions_et_dame_contre_pion_et_dame", "W:W67,69,K30:B3,K40", 60}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Evaluation, UneSeuleDameVautPlus) {
    poser("W:WK30:B3");
    choisir_table_phase();
    evaluer_statique(BLANCS);
    EXPECT_EQ(valeur_dame, 690);
    poser("W:WK30:BK3");
    evaluer_statique(BLANCS);
    EXPECT_EQ(valeur_dame, 660);
}

// The phase counts men only, the king value every piece.
TEST_F(Evaluation, PhaseParLesPionsValeurDeDameParLesPieces) {
    for (int k = 0; k < 8; ++k) parametres_evaluation.tables_cases[k][5] = static_cast<uint8_t>(10 + k);
    poser("W:W43-52,K60,K61:B1-10,K20,K21");
    choisir_table_phase();
    EXPECT_EQ(phase_partie, PHASE_MILIEU);
    EXPECT_EQ(table_pions[5], 11);
    evaluer_statique(BLANCS);
    EXPECT_EQ(valeur_dame, 520);

    struct {
        int pions;
        uint8_t phase;
        int table;
    } cas[] = {{23, PHASE_DEBUT, 0},     {22, PHASE_MILIEU, 1},   {17, PHASE_MILIEU, 1},
               {16, PHASE_PREFINALE, 2}, {9, PHASE_PREFINALE, 2}, {8, PHASE_FINALE, 3}};
    for (const auto& c : cas) {
        poser("W:WK72:B1-" + std::to_string(c.pions));
        choisir_table_phase();
        EXPECT_EQ(phase_partie, c.phase) << c.pions;
        EXPECT_EQ(table_pions[5], 10 + c.table) << c.pions;
    }
}

class Variantes : public Evaluation {
protected:
    void SetUp() override {
        Evaluation::SetUp();
        const int8_t blancs_1[7] = {67, 68, 69, 70, 71, 72, 61};
        const int8_t noirs_1[7] = {1, 2, 3, 4, 5, 6, 7};
        const int8_t blancs_2[7] = {55, 56, 57, 58, 59, 60, 62};
        const int8_t noirs_2[7] = {12, 13, 14, 15, 16, 17, 18};
        std::memcpy(parametres_evaluation.cases_blanches_variante[0], blancs_1, 7);
        std::memcpy(parametres_evaluation.cases_noires_variante[0], noirs_1, 7);
        std::memcpy(parametres_evaluation.cases_blanches_variante[1], blancs_2, 7);
        std::memcpy(parametres_evaluation.cases_noires_variante[1], noirs_2, 7);
        for (int k = 0; k < 8; ++k) parametres_evaluation.tables_cases[k][9] = static_cast<uint8_t>(k);
    }
};

TEST_F(Variantes, DecidentLaTableDesPions) {
    // Fillers on squares no list names: 24 men keep the opening.
    const std::string debut = "19-30";
    const std::string debut_blancs = "43-54";
    struct {
        const char* nom;
        std::string blancs, noirs;
        int table;
        uint8_t v1, v2;
    } cas[] = {
        {"huit_sur_quatorze", debut_blancs + ",67", debut + ",1-7", 0, 0, 0},
        {"neuf_sur_quatorze", debut_blancs + ",67,68", debut + ",1-7", 4, 1, 0},
        {"type_2_seul", debut_blancs + ",55,56", debut + ",12-18", 6, 0, 1},
        // Type 1 holding, type 2 is not looked at.
        {"les_deux", debut_blancs + ",67,68,55,56", debut + ",1-7,12-18", 4, 1, 0},
        {"milieu_type_1", "67,68", "1-7,19-26", 5, 1, 0},
        {"milieu_type_2", "55,56", "12-18,19-26", 7, 0, 1},
    };
    for (const auto& c : cas) {
        poser("W:W" + c.blancs + ":B" + c.noirs);
        choisir_table_phase();
        EXPECT_EQ(table_pions[9], c.table) << c.nom;
        EXPECT_EQ(variante_1, c.v1) << c.nom;
        EXPECT_EQ(variante_2, c.v2) << c.nom;
    }
}

TEST_F(Variantes, SurviventALaPrefinale) {
    poser("W:W43-54,67,68:B19-30,1-7");
    choisir_table_phase();
    ASSERT_EQ(variante_1, 1);
    poser("W:W67,68:B1-7");
    choisir_table_phase();
    EXPECT_EQ(phase_partie, PHASE_PREFINALE);
    EXPECT_EQ(variante_1, 1);
    EXPECT_EQ(table_pions[9], 2);
}

TEST_F(Variantes, UneCaseHorsDuDamierEstIgnoree) {
    const int8_t hors[7] = {67, 0, 73, -1, 100, 127, -128};
    std::memcpy(parametres_evaluation.cases_blanches_variante[0], hors, 7);
    std::memcpy(parametres_evaluation.cases_blanches_variante[1], hors, 7);
    // The board beyond square 72 is not read: only 67 and the seven black squares count.
    poser("W:W43-54,67:B19-30,1-7");
    damier[0] = PION_BLANC;
    choisir_table_phase();
    EXPECT_EQ(variante_1, 0);
    EXPECT_EQ(variante_2, 0);
}

// The tempo weight is the difference between an advancement sum of 1 and of 0.
int poids_tempo(uint8_t camp) {
    preparer(camp, 2);
    somme_avance = 0;
    int sans = evaluer_position(camp, -32000, 32000);
    somme_avance = 1;
    return evaluer_position(camp, -32000, 32000) - sans;
}

TEST_F(Evaluation, PoidsDuTempoSelonLesPionsEtLesVariantes) {
    for (int k = 0; k < 8; ++k) parametres_evaluation.temps_avance[k] = static_cast<int8_t>(10 + k);
    struct {
        const char* position;
        uint8_t v1, v2;
        int poids;
    } cas[] = {
        {"W:W50-61:B12-22", 0, 0, 10},
        {"W:W50-61:B12-22", 1, 0, 14},
        {"W:W50-61:B12-22", 0, 1, 16},
        {"W:W50-58:B12-19", 0, 0, 11},
        {"W:W50-58:B12-19", 1, 0, 15},
        {"W:W50-58:B12-19", 0, 1, 17},
        {"W:W50-54:B12-15", 1, 0, 12},
        {"W:W50-53:B12-15", 1, 1, 13},
        // Kings do not count: 16 men and 8 kings is a pre-endgame weight.
        {"W:W50-57,K1-4:B12-19,K69-72", 0, 0, 12},
    };
    for (const auto& c : cas) {
        poser(c.position);
        phase_partie = PHASE_FINALE;
        variante_1 = c.v1;
        variante_2 = c.v2;
        EXPECT_EQ(poids_tempo(BLANCS), c.poids) << c.position << " " << int(c.v1) << int(c.v2);
    }
}

TEST_F(Evaluation, UnPoidsDeTempoEstSigne) {
    poser("W:WK30,K31,K32:BK40,K41,K42");
    choisir_table_phase();
    parametres_evaluation.temps_avance[3] = static_cast<int8_t>(200);
    EXPECT_EQ(poids_tempo(BLANCS), -56);
    parametres_evaluation.temps_avance[3] = 56;
    EXPECT_EQ(poids_tempo(BLANCS), 56);
}

TEST_F(Evaluation, CoupureParesseuseAUnPlyImpairEtPair) {
    // One man down for White, a man moved at the root: the full score is not the material.
    poser("W:WK30:B3,K40");
    choisir_table_phase();
    piece_coup_racine = PION_BLANC;
    struct {
        int8_t ply;
        int16_t alpha, beta;
        bool coupe;
    } cas[] = {
        {1, -15, 32000, true},   // -200 <= alpha - 185
        {1, -16, 32000, false},  // -200 is 184 below alpha
        {2, -32000, -385, true}, // -200 >= beta + 185
        {2, -32000, -384, false}, {3, -15, 32000, true}, {4, -32000, -384, false},
    };
    for (const auto& c : cas) {
        preparer(BLANCS, c.ply);
        int16_t s = evaluer_position(BLANCS, c.alpha, c.beta);
        if (c.coupe)
            EXPECT_EQ(s, -200) << int(c.ply) << " " << c.alpha << " " << c.beta;
        else
            EXPECT_NE(s, -200) << int(c.ply) << " " << c.alpha << " " << c.beta;
    }
}

TEST_F(Evaluation, PrimeDuPionJoueALaRacineEnFinale) {
    poser("W:WK30,K31,K32:BK40,K41,K42");
    choisir_table_phase();
    struct {
        uint8_t camp, piece;
        int attendu;
    } cas[] = {{BLANCS, PION_BLANC, 30}, {BLANCS, PION_NOIR, -30},  {NOIRS, PION_NOIR, 30},
               {NOIRS, PION_BLANC, -30}, {BLANCS, DAME_BLANCHE, 0}, {NOIRS, DAME_NOIRE, 0},
               {BLANCS, VIDE, 0}};
    for (const auto& c : cas) {
        piece_coup_racine = c.piece;
        EXPECT_EQ(evaluer_statique(c.camp), c.attendu) << int(c.camp) << " " << int(c.piece);
    }
    phase_partie = PHASE_PREFINALE;
    piece_coup_racine = PION_BLANC;
    EXPECT_EQ(evaluer_statique(BLANCS), 0);
}

TEST_F(Evaluation, PieceQuiVientSeMettreEnPrise) {
    // The white man on 38 has the black man on 32 in front and 45 empty behind.
    struct {
        const char* position;
        int8_t ply;
        int ecart;
    } cas[] = {
        {"W:W38,K60,K61,K62:B32,K10,K11", 3, -100},   {"W:W38,K60,K61,K62:B32,K10,K11", 4, 100},
        {"W:WK38,K60,K61,K62:BK32,K10,K11", 3, -100}, {"W:WK38,K60,K61,K62:B32,K10,K11", 3, 0},
        {"W:W38,K60,K61,K62:B32,K10,K11,45", 3, 0},   {"W:W38,K60,K61,K62:B32,K10,K11", 2, 0},
    };
    for (const auto& c : cas) {
        poser(c.position);
        choisir_table_phase();
        preparer(BLANCS, c.ply);
        derniere_arrivee = 50; // an empty square
        int sans = evaluer_position(BLANCS, -32000, 32000);
        derniere_arrivee = 38;
        EXPECT_EQ(evaluer_position(BLANCS, -32000, 32000) - sans, c.ecart) << c.position << " " << int(c.ply);
    }
}

TEST_F(Evaluation, LeMaterielEnTrenteDeuxBitsResteSousLesScoresDecides) {
    poser("W:WK1-72");
    choisir_table_phase();
    EXPECT_EQ(evaluer_statique(BLANCS), 29999);
    EXPECT_EQ(evaluer_statique(NOIRS), -29999);
}

// The zone state is what jouer_coup keeps; its terms are read from it, not from the board.
TEST_F(Evaluation, CentreEtDuelsDesAiles) {
    struct {
        const char* position; // kings only: 24 pieces open every term, 12 only the centre, 8 none
        TEtatEvaluation zones;
        int ecart;
    } cas[] = {
        {"W:WK1-12:BK61-72", {{}, {}, 10, 4}, 5 * 6},
        {"W:WK1-12:BK61-72", {{}, {}, 20, 0}, 45}, // clamped
        // The opponent's men unevenly spread over its wings (3 against 0): 8 a man.
        {"W:WK1-12:BK61-72", {{}, {0, 3, 0, 0, 0}, 0, 0}, 24},
        // The own wing 1 undefended against two invaders: 15 a man.
        {"W:WK1-12:BK61-72", {{}, {0, 0, 0, 0, 2}, 0, 0}, -30},
        // Three own men on wing 3 against none of the opponent's on its wing 2.
        {"W:WK1-12:BK61-72", {{0, 0, 0, 3, 0}, {}, 0, 0}, 45},
        // Two of the opponent's men on its wing 1: the uneven spread counts (8 a man), the duel of
        // the own wing 4 only counts a surplus of own men.
        {"W:WK1-12:BK61-72", {{}, {0, 2, 0, 0, 0}, 0, 0}, 16},
        {"W:WK1-6:BK67-72", {{0, 0, 0, 3, 0}, {}, 10, 0}, 45},
        {"W:WK1-4:BK69-72", {{0, 0, 0, 3, 0}, {0, 3, 0, 0, 0}, 10, 0}, 0},
    };
    for (const auto& c : cas) {
        poser(c.position);
        choisir_table_phase();
        preparer(BLANCS, 2);
        etat_evaluation = TEtatEvaluation{};
        const int sans = evaluer_position(BLANCS, -32000, 32000);
        etat_evaluation = c.zones;
        EXPECT_EQ(evaluer_position(BLANCS, -32000, 32000) - sans, c.ecart) << c.position;
    }
}

TEST_F(Evaluation, UnPionChacunEtDeuxDamesContreUneCompteLAvance) {
    poser("W:W67,K30,K31:B3,K40");
    choisir_table_phase();
    preparer(BLANCS, 2);
    // 660 for the extra king, 2 for the kings' squares, 10 for White's open promotion squares;
    // the ending is divided by 4.
    somme_avance = 0;
    EXPECT_EQ(evaluer_position(BLANCS, -32000, 32000), 672 / 4);
    somme_avance = 1;
    EXPECT_EQ(evaluer_position(BLANCS, -32000, 32000), (672 + 25) / 4);
}

TEST_F(Evaluation, TablesDesDames) {
    struct {
        const char* position;
        uint8_t camp;
        int somme;
    } cas[] = {
        // Four kings against one: the corner squares 1 and 7 are worth 40, 14 and 20 10.
        {"W:WK1,K2,K3,K14:BK40", BLANCS, 40 + 1 + 1 + 10 - 1},
        // A lone king against three holds the long diagonal (6: 25); kings on 10, 11, 24: 0.
        {"W:WK6:BK10,K11,K24", BLANCS, 25},
        {"W:WK6:BK10,K11,K24", NOIRS, 3 - 1},
        // Squares 1, 7, 66 and 72 are worth nothing to a king.
        {"W:WK66,K72,K30:BK40,K41", BLANCS, -1},
    };
    for (const auto& c : cas) {
        poser(c.position);
        EXPECT_EQ(calculer_somme_cases(c.camp), c.somme) << c.position;
    }
}

TEST_F(Evaluation, SommesDesPionsDansLeurPropreSens) {
    for (int s = 1; s <= NB_CASES; ++s) parametres_evaluation.tables_cases[3][s] = static_cast<uint8_t>(s);
    parametres_evaluation.tables_cases[3][23] = 200;
    // Black man on 15 (row 2, centre, weight 3); white man on 50, seen from its side as 23.
    poser("W:W50:B15");
    choisir_table_phase();
    EXPECT_EQ(calculer_somme_cases(NOIRS), 15 - 200);
    EXPECT_EQ(calculer_somme_cases(BLANCS), 200 - 15);
    EXPECT_EQ(calculer_avance(NOIRS), 2 - 3);
    compter_zones(NOIRS);
    EXPECT_EQ(etat_evaluation.zones_camp[0], 1);
    EXPECT_EQ(etat_evaluation.centre_camp, 3);
    EXPECT_EQ(etat_evaluation.zones_adverse[2], 1);
    EXPECT_EQ(etat_evaluation.centre_adverse, 1);
}

} // namespace

namespace {
// The set-up page scores the board on show while the computer may be thinking: the search's own
// sums, king table and ply come back as they were.
TEST_F(Evaluation, LeScoreStatiqueLaisseLEtatDeLaRecherche) {
    poser("W:WK30,K31,43-48:BK40,1-6");
    preparer(NOIRS, 7);
    const int32_t cases = somme_cases, avance = somme_avance;
    const TEtatEvaluation etat = etat_evaluation;
    uint8_t dames[73];
    std::memcpy(dames, table_dames, sizeof dames);
    poser("W:WK30:BK40,K41,K42");
    evaluer_statique(BLANCS);
    EXPECT_EQ(somme_cases, cases);
    EXPECT_EQ(somme_avance, avance);
    EXPECT_EQ(0, std::memcmp(&etat, &etat_evaluation, sizeof etat));
    EXPECT_EQ(0, std::memcmp(dames, table_dames, sizeof dames));
    EXPECT_EQ(profondeur, 7);
}
} // namespace
