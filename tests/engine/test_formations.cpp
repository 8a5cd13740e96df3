#include "engine/formations.h"
#include "evaluation_aide.h"

#include <random>
#include <vector>

namespace {

struct CasFormation {
    const char* position;
    uint8_t phase;
    int attendu; // evaluer_formations(BLANCS), White to move
};

// Open squares 1 and 7 give White 10, their twins 72 and 66 give Black 10: they cancel unless noted.
TEST(Formations, PositionsVerifieesALaMain) {
    const CasFormation cas[] = {
        // 19 against 8 and 13 (5 + 10 for the free 2), and 1 and 7 open behind 13 and 19 (35).
        {"W:W19:B8,13", PHASE_MILIEU, 40},
        {"W:W19:B8,13", PHASE_PREFINALE, 25},
        // 13 and 19 in the opening: 10 + 10 + 15 + 10, 3 + 10 for the free 1 and 2; Black's 20 + 3.
        {"W:W19:B13", PHASE_DEBUT, 35},
        // White only: men on 6, 12, 18 against 23 and 30 (-5); the man on 18 before a free 5: 15 + 10.
        {"W:W23,30:B6,12,18", PHASE_MILIEU, 20},
        // White only: 43, 44, 48, 50 against 55 (5); Black's man on 55 reflected before 68: -15.
        {"W:W55:B43,44,48,50", PHASE_MILIEU, -10},
        // Pre-endgame: 11 and 18 against 24, 29, 36: -5 - 10 - 10; 18 before 5: 15; Black's edge
        // shot on 18 against 24 and 29 with 11 behind: -5.
        {"W:W24,29,36:B11,18", PHASE_PREFINALE, -15},
        // 17, 23, 24, 29 against 30, 36, 42, 41 and 40 free: 5 + 20 + 20 + 10, and the edge shot's 2.
        {"W:W30,36,42:B17,23,24,29", PHASE_MILIEU, 45},
        {"W:W30,36,40,42:B17,23,24,29", PHASE_MILIEU, 37},
        // Wedge of 14, 15, 21 against 26, 27, 32, 34: 20; -10 with the middle square held; +15 on top.
        {"W:W26,27,32,34:B14,15,21", PHASE_MILIEU, 20},
        {"W:W26,27,32,33,34:B14,15,21", PHASE_MILIEU, 10},
        {"W:W26,27,32,34:B9,14,15,21", PHASE_MILIEU, 35},
        // Blocked front of 14, 15, 20, 22 against five men.
        {"W:W25,28,31,33,35:B14,15,20,22", PHASE_MILIEU, 20},
        // Edge column 19, 25, 31 under 7: 20 with 8 free; 7 held, so only Black's 10 for 72 and 66.
        {"W:W19,25,31:B7", PHASE_MILIEU, 10},
        // With 20 held and 9 black both bonuses and both extras: 130, clamped.
        {"W:W19,20,25,31:B7,9", PHASE_MILIEU, 45},
        // Breakthrough of 14 between 1 and 3: 15; 1 held, so Black's 10 stands.
        {"W:W14:B1,3", PHASE_MILIEU, 5},
        // Edge shot of 31 under 20 and 25, backed by 38.
        {"W:W31,38:B20,25", PHASE_MILIEU, 5},
        // Diagonal chain 38, 45, 51 before a free 32.
        {"W:W38,45,51", PHASE_MILIEU, 2},
        // Triangle 50 under 44, 45: -20 without backing, 4 with both back men, 0 with one.
        {"W:W44,45,50", PHASE_MILIEU, -20},
        {"W:W44,45,50,56,57", PHASE_MILIEU, 4},
        {"W:W44,45,50,56", PHASE_MILIEU, 0},
        // Black's triangle 17 under 23, 24 with 11 and 12 empty: -20 for Black.
        {"W:B17,23,24", PHASE_MILIEU, 20},
        // Pinned wing of 17, 18 against 29, 30, 36: -20 with 42 free, 30 with it held.
        {"W:W29,30,36:B5,17,18", PHASE_MILIEU, -20},
        {"W:W29,30,36:B5,17,18,42", PHASE_MILIEU, 30},
    };
    for (const CasFormation& c : cas) {
        poser(c.position);
        phase_partie = c.phase;
        trait_blancs(true);
        EXPECT_EQ(evaluer_formations(BLANCS), c.attendu) << c.position << " phase " << int(c.phase);
        trait_blancs(true, NOIRS);
        EXPECT_EQ(evaluer_formations(NOIRS), -c.attendu) << c.position;
    }
}

// The filter on shared squares drops no row: random boards, most with a few table rows laid on
// them (as White's or reflected as Black's) and a few squares changed after, score as they do
// with every row tested in full.
TEST(Formations, LeFiltreGardeToutesLesLignes) {
    const std::vector<TMotif> lignes = lignes_formations();
    std::mt19937 g(2024);
    auto tirage = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
    for (int essai = 0; essai < 20000; ++essai) {
        const int blancs = tirage(30), noirs = tirage(30);
        for (int s = 1; s <= NB_CASES; ++s) {
            const int x = tirage(100);
            damier[s] = x < blancs               ? PION_BLANC
                        : x < blancs + noirs     ? PION_NOIR
                        : x < blancs + noirs + 4 ? DAME_NOIRE
                                                 : VIDE;
        }
        for (int k = tirage(4); k > 0; --k) {
            const TMotif& m = lignes[tirage(static_cast<int>(lignes.size()))];
            const bool reflet = tirage(2);
            for (int s = 1; s <= NB_CASES; ++s) {
                uint8_t& c = damier[reflet ? 73 - s : s];
                if (contient(m.w, s)) c = reflet ? PION_NOIR : PION_BLANC;
                if (contient(m.b, s)) c = reflet ? PION_BLANC : PION_NOIR;
                if (contient(m.v, s)) c = VIDE;
            }
        }
        for (int k = tirage(3); k > 0; --k) damier[1 + tirage(NB_CASES)] = static_cast<uint8_t>(tirage(5));
        recompter_pieces();
        phase_partie = static_cast<uint8_t>(tirage(3));
        const uint8_t camp = static_cast<uint8_t>(tirage(2));
        trait_blancs(tirage(2), camp);
        ASSERT_EQ(evaluer_formations(camp), evaluer_formations_ligne_a_ligne(camp)) << "board " << essai;
    }
}

} // namespace
