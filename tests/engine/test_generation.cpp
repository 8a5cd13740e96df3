#include "engine/generation.h"
#include "engine/ordre.h"
#include "engine/perft.h"
#include "engine/prises.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Black men on the 25 inner squares of odd row and odd column: a man on an even square can take
// them all, in thousands of orders.
#define TREILLIS_NOIR "8-12,20-24,32-36,44-48,56-60"

// "dxa" or "d-a", then ":p1,p2,..." for the captured squares in jumping order (internal numbers).
std::string texte_coup(const TCoup& c) {
    std::string t = std::to_string(c.depart) + (c.nb_prises ? "x" : "-") + std::to_string(c.arrivee);
    for (int k = 0; k < c.nb_prises; k++) t += (k ? "," : ":") + std::to_string(c.prises[k]);
    return t;
}

// In generation order: the root moves an earlier search recorded would sort a list they match.
std::vector<std::string> lister(const char* position) {
    int8_t camp;
    EXPECT_TRUE(lire_position(position, camp)) << position;
    std::memset(racine_depart, 0, sizeof racine_depart);
    std::memset(racine_arrivee, 0, sizeof racine_arrivee);
    const uint16_t n = lister_coups_legaux(camp);
    std::vector<std::string> coups;
    for (uint16_t i = 0; i < n; i++) coups.push_back(texte_coup(listes_coups[1][i]));
    return coups;
}

using Liste = std::vector<std::string>;

struct CasPrise {
    const char* nom;
    const char* position;
    Liste attendu;
};
void PrintTo(const CasPrise& c, std::ostream* os) {
    *os << c.nom << " " << c.position;
}

class RegleDePrise : public testing::TestWithParam<CasPrise> {};

TEST_P(RegleDePrise, ListeLesSequencesLesPlusLonguesDansLOrdre) {
    const CasPrise& c = GetParam();
    EXPECT_EQ(lister(c.position), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RegleDePrise,
    testing::Values(
        CasPrise{"PionPrendEnArriere", "W:W39:B46", {"39x52:46"}},
        // Crossing the crowning row on 4 does not make it a king: it stops on 15, not on 21 or beyond.
        CasPrise{"PionTraverseLaRangeeDeDames", "W:W17:B11,10", {"17x15:11,10"}},
        CasPrise{"DameVolanteAPlusieursCasesDArrivee", "W:WK60,14:B40", {"60x34:40", "60x27:40", "60x21:40"}},
        // Taking 27 then 47 would mean going back over the piece just taken.
        CasPrise{"DameNeRevientPasSurSesPas", "W:WK34,8,60:B27,47", {"34x21:27", "34x14:27", "34x53:47"}},
        // 27 is taken from 34, the square right before it; landing on 40 does not give the same moves twice.
        CasPrise{"DameSurSaLigneDArrivee",
                 "W:WK66:B47,27",
                 {"66x21:47,27", "66x14:47,27", "66x8:47,27", "66x1:47,27"}},
        CasPrise{"MaximumSurToutesLesPieces", "W:W39,17:B46,11,10", {"17x15:11,10"}},
        CasPrise{"DeuxPiecesAEgalite", "W:W39,17:B46,11", {"39x52:46", "17x4:11"}},
        CasPrise{"DeuxPiecesAEgaliteNoirs", "B:W27,59:B34,53", {"34x21:27", "53x64:59"}},
        // The same four men in two orders, around a circle back to the start square.
        CasPrise{"MemesPiecesDeuxOrdresEtCercle",
                 "W:W40:B34,22,23,35",
                 {"40x40:34,22,23,35", "40x40:35,23,22,34"}},
        CasPrise{"AucunCoupSimpleQuandUnePriseExiste", "W:W39,K66,70:B46", {"39x52:46"}},
        CasPrise{"CampBloque", "W:W72:B66,65,59", {}},
        CasPrise{"PlusDeQuinzePieces",
                 "W:W30:B8-11,20-22,24,32-36,45,46,48,56-60",
                 {"30x37:24,11,10,9,8,20,21,22,35,48,60,59,58,57,45,33,32",
                  "30x37:24,11,10,9,8,20,33,45,57,58,59,60,48,35,22,21,32",
                  "30x37:24,11,10,21,20,8,9,22,35,48,60,59,58,57,45,33,32",
                  "30x37:24,11,10,21,33,45,57,58,59,60,48,35,22,9,8,20,32",
                  "30x37:24,11,10,22,35,48,60,59,58,57,45,33,20,8,9,21,32",
                  "30x37:24,11,10,22,35,48,60,59,58,57,45,33,21,9,8,20,32"}}),
    [](const testing::TestParamInfo<CasPrise>& i) { return std::string(i.param.nom); });

TEST(Generation, CampBloqueNaNiCoupNiPrise) {
    int8_t camp;
    ASSERT_TRUE(lire_position("W:W72:B66,65,59", camp));
    EXPECT_EQ(lister_coups_legaux(camp), 0);
    EXPECT_EQ(nb_coups[1], 0);
    EXPECT_EQ(nb_prises_max, 0);
}

TEST(Generation, CoupsSimplesDansLOrdreDuCamp) {
    // White from its back row forward: 60 before 53; a man's two directions, a king's rays nearest first.
    EXPECT_EQ(lister("W:W53,K60:B1"), (Liste{"60-54", "60-65", "60-71", "60-66", "53-47", "53-48"}));
    // Black from square 1 upward, its men stepping down.
    EXPECT_EQ(lister("B:W72:B14,2"), (Liste{"2-8", "2-9", "14-20", "14-21"}));
}

TEST(Generation, LaisseLeDamierIntact) {
    for (const char* p : {"W:W30:B8-11,20-22,24,32-36,45,46,48,56-60", "W:WK66:B47,27", "W:W40:B34,22,23,35",
                          "B:WK20,K41,30:BK50,K27,33"}) {
        int8_t camp;
        ASSERT_TRUE(lire_position(p, camp));
        const TDamier avant = damier;
        lister_coups_legaux(camp);
        lister_coups_legaux(camp == NOIRS ? BLANCS : NOIRS);
        for (int s = 0; s < TAILLE_DAMIER; s++) EXPECT_EQ(damier[s], avant[s]) << p << " square " << s;
    }
}

TEST(Generation, PlusDeSoixanteDixCoups) {
    // Ten kings against one man in a corner.
    const Liste l = lister("W:WK34,K39,K33,K41,K29,K44,K23,K52,K14,K57:B6");
    EXPECT_EQ(l.size(), 81u);
    EXPECT_EQ(std::set<std::string>(l.begin(), l.end()).size(), l.size());
    EXPECT_EQ(nb_prises_max, 0);
}

TEST(Generation, ListePleineNeDebordePas) {
    // A man amid 25 men on every inner square of the other colour has thousands of sequences of 25.
    int8_t camp;
    ASSERT_TRUE(lire_position("W:W1:B" TREILLIS_NOIR, camp));
    const TDamier avant = damier;
    EXPECT_EQ(lister_coups_legaux(camp), COUPS_MAX);
    EXPECT_EQ(nb_prises_max, 25);
    for (int i = 0; i < COUPS_MAX; i++) ASSERT_EQ(listes_coups[1][i].nb_prises, 25);
    for (int s = 0; s < TAILLE_DAMIER; s++) EXPECT_EQ(damier[s], avant[s]);
}

TEST(Generation, RacineSuitLesNotesDeLaDerniereIteration) {
    placer_position_initiale();
    lister_coups_legaux(BLANCS);
    const uint16_t n = nb_coups[1];
    ASSERT_EQ(n, 11);
    // Recorded scores in reverse generation order, one move missing: it goes last.
    for (uint16_t i = 0; i < n; i++) {
        racine_depart[i] = listes_coups[1][i].depart;
        racine_arrivee[i] = listes_coups[1][i].arrivee;
        notes_racine[i] = static_cast<int16_t>(i * 10);
    }
    const std::string premier = texte_coup(listes_coups[1][0]);
    racine_depart[0] = 0;
    Liste avant;
    for (uint16_t i = 0; i < n; i++) avant.push_back(texte_coup(listes_coups[1][i]));
    lister_coups_legaux(BLANCS);
    Liste apres;
    for (uint16_t i = 0; i < n; i++) apres.push_back(texte_coup(listes_coups[1][i]));
    Liste attendu(avant.rbegin(), avant.rend() - 1);
    attendu.push_back(premier);
    EXPECT_EQ(apres, attendu);
    for (uint16_t i = 0; i < n; i++) racine_depart[i] = racine_arrivee[i] = 0;
}

TEST(Generation, PremiereLigneMetLaPriseDeLaVariationEnTete) {
    int8_t camp;
    ASSERT_TRUE(lire_position("W:WK60,14:B40", camp));
    TCoup& v = derniere_variation[1];
    v = TCoup{};
    v.depart = 60;
    v.arrivee = 21;
    v.nb_prises = 1;
    v.prises[0] = 40;
    suivre_variation = 1;
    lister_coups_legaux(camp);
    suivre_variation = 0;
    v = TCoup{};
    EXPECT_EQ(texte_coup(listes_coups[1][0]), "60x21:40");
    EXPECT_EQ(texte_coup(listes_coups[1][1]), "60x34:40");
    EXPECT_EQ(texte_coup(listes_coups[1][2]), "60x27:40");
}

TEST(Generation, CoupDeHachageEnTeteDesCoupsSimples) {
    placer_position_initiale();
    lister_coups_legaux(BLANCS);
    const TCoup cinquieme = listes_coups[1][4];
    coup_hachage = {cinquieme.depart, cinquieme.arrivee};
    profondeur_iteration = 10;
    lister_coups_legaux(BLANCS);
    EXPECT_EQ(texte_coup(listes_coups[1][0]), texte_coup(cinquieme));
    // Captures never get the table move's score.
    coup_hachage = {60, 21};
    lister("W:WK60,14:B40");
    for (int i = 0; i < nb_coups[1]; i++) EXPECT_NE(listes_coups[1][i].note, 255);
    coup_hachage = {0, 0};
    profondeur_iteration = 0;
}

// The line sets answer what a walk along the neighbours finds: the first occupied square, the free
// squares before it, and the squares from which a jump lands in a set.
TEST(Lignes, CommeUneMarcheDeVoisinEnVoisin) {
    std::mt19937_64 alea(17);
    for (int essai = 0; essai < 200; ++essai) {
        TEnsemble occupees = 0;
        for (int s = 1; s <= NB_CASES; ++s)
            if (alea() % 3 == 0) occupees |= bit_case(s);
        for (int d = 0; d < NB_DIRECTIONS; ++d) {
            for (int s = 1; s <= NB_CASES; ++s) {
                int t = voisins[d][s], libres = 0;
                while (t != 0 && !contient(occupees, t)) {
                    ASSERT_EQ(lignes.cases[d][s][libres], t);
                    t = voisins[d][t];
                    ++libres;
                }
                ASSERT_EQ(premier_occupe(d, s, occupees), t) << d << " " << s;
                ASSERT_EQ(nombre_libres(d, s, occupees), libres) << d << " " << s;
            }
            TEnsemble avant = 0;
            for (int s = 1; s <= NB_CASES; ++s)
                if (voisins[d][s] != 0 && contient(occupees, voisins[d][voisins[d][s]])) avant |= bit_case(s);
            ASSERT_TRUE(avant_saut(d, occupees) == avant) << d;
        }
    }
}

struct CasPerft {
    int profondeur;
    uint64_t noeuds;
};
void PrintTo(const CasPerft& c, std::ostream* os) {
    *os << "depth " << c.profondeur;
}

class PerftDepart : public testing::TestWithParam<CasPerft> {};

TEST_P(PerftDepart, CompteLesListes) {
    placer_position_initiale();
    allouer_listes_coups();
    profondeur = 1;
    EXPECT_EQ(perft(GetParam().profondeur, BLANCS), GetParam().noeuds);
}

INSTANTIATE_TEST_SUITE_P(Profondeurs, PerftDepart,
                         testing::Values(CasPerft{1, 11}, CasPerft{2, 121}, CasPerft{3, 1222},
                                         CasPerft{4, 10053}, CasPerft{5, 79049}, CasPerft{6, 584100}),
                         [](const testing::TestParamInfo<CasPerft>& i) {
                             return "profondeur_" + std::to_string(i.param.profondeur);
                         });

TEST(PerftLent, Profondeur7) {
    placer_position_initiale();
    allouer_listes_coups();
    profondeur = 1;
    EXPECT_EQ(perft(7, BLANCS), 4369366u);
}

TEST(Position, TexteRefuse) {
    placer_position_initiale();
    const TDamier avant = damier;
    int8_t camp = BLANCS;
    for (const char* t :
         {"", "X:W1", "W:W0", "W:W73", "W:W5-3", "W:W1,", "W:Q1", "W:W1:", "W:WK", "W:W1:B1", "W:W3,1-4"}) {
        EXPECT_FALSE(lire_position(t, camp)) << t;
        EXPECT_EQ(camp, BLANCS);
        for (int s = 0; s < TAILLE_DAMIER; s++) ASSERT_EQ(damier[s], avant[s]) << t;
    }
    ASSERT_TRUE(lire_position("B:WK7,43-45:B1-3,K9", camp));
    EXPECT_EQ(camp, NOIRS);
    EXPECT_EQ(damier[0], CASE_BORD);
    EXPECT_EQ(damier[7], DAME_BLANCHE);
    EXPECT_EQ(damier[44], PION_BLANC);
    EXPECT_EQ(damier[2], PION_NOIR);
    EXPECT_EQ(damier[9], DAME_NOIRE);
    EXPECT_EQ(damier[8], VIDE);
}

} // namespace
