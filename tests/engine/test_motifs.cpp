#include "engine/motifs.h"
#include "evaluation_aide.h"

#include <algorithm>
#include <random>

namespace {

struct CasMotif {
    const char* position;
    bool trait_blanc;
    int attendu; // evaluer_motifs(BLANCS): twice White's points, clamped to 115, half again for the side to
                 // move
};

// Squares 5, 6, 12, 18 and their twins 68, 67, 61, 55 stay empty unless noted: that pattern then
// scores 5 for each side and cancels.
TEST(Motifs, PositionsVerifieesALaMain) {
    const CasMotif cas[] = {
        // Man on 7 with 1 empty: 75, clamped; a third more with White to move.
        {"W:W7:BK40", true, 172},
        {"W:W7:BK40", false, 115},
        // Man on 9, 2 and 3 free: 75 whoever moves, unless Black moves with a man on 14 or 15.
        {"W:W9:B14", false, 0},
        {"W:W9:B15", true, 172},
        // Black's twin on 64: -75 when Black moves, and when White moves unless a man stands on 58/59.
        {"W:B64", false, -172},
        {"W:B64", true, -115},
        {"W:W58:B64", true, 0},
        // 10 with 3 free, 4 held, 15 backed, 21 held: 35, and 40 more with White to move.
        {"W:W10,15,21:B4", false, 70},
        {"W:W10,15:B4", true, 120},
        // 12 with 5 held, 6 free, 18 backing: 35 (square 5 held: only Black's 5 counts, -5).
        {"W:W12,18:B5", false, 60},
        // 13 with 1, 7, 8 free: 35, no 25 with a black man on 14 and Black to move.
        {"W:W13:B14", false, 70},
        {"W:W13:B19", false, 0},
        // 13 with 7 free, 8 and 19 held: 30 with Black to move, 25 with White.
        {"W:W13,19:B8", false, 60},
        {"W:W13,19:B8", true, 75},
        // 13 with 8 free, 7, 20 and 26 held: 25, or -25 when Black moves with a man on 10.
        {"W:W13,20,26:B7", true, 75},
        {"W:W13,20,26:B7,10", false, -75},
        // 15 with 9, 10, 3 free and the left side open: 20 + 20, the last 20 lost to the man on 8.
        {"W:W15:B8", false, 80},
        // 15 with 9 free, 10, 21 and 26 held: 25, or -25 with a black man on 22 and Black to move.
        {"W:W15,21,26:B10", true, 75},
        {"W:W15,21,26:B10,22", false, -75},
        // 14 with 9 free, 8, 21, 27 held, 3, 15, 2 free: 25.
        {"W:W14,21,27:B8", false, 50},
        // 17 with 11, 12, 5 free: 20 + 20, the last 20 lost to the man on 10.
        {"W:W17:B10", false, 80},
        // 17 with 4 held and 23 held: only the first 20.
        {"W:W17:B4,23", false, 40},
        // 17 with 11 free, 12, 23, 28 held: 25 (12 held: -5 for Black's open squares only).
        {"W:W17,23,28:B12", true, 60},
        // 17 with 12 free, 11, 24, 30 held: 25; 24 behind the free squares: 5 + 10 - 5.
        {"W:W17,24,30:B11", false, 70},
        // 17 facing men on 18 and 5: 40, and 55 more with White to move.
        {"W:W17:B5,18", false, 70},
        {"W:W17:B5,18", true, 172},
        // 18 with 5 and 6 free: 20, 10 more with White to move, 30 more when Black has no man.
        {"W:W18:B11", false, 30},
        {"W:W18:B11", true, 75},
        {"W:W18:BK40", false, 110},
        // 18 beside 17, 6 held: 10 with White to move, and 17's first 20.
        {"W:W17,18:B6", true, 75},
        // 19 with 1, 7, 8, 13 free: 10 + 10, or 10 + 25 with men on 2 and 14.
        {"W:W19:B20", false, 40},
        {"W:W19:B2,14", false, 70},
        // 20 running while Black has no king: 15 + 5 with men on 7 and 19, nothing against a king.
        {"W:W20:B7,19", false, 40},
        {"W:W20:B7,19,K40", false, 0},
        {"W:W20:B19,21", false, 30},
        {"W:W20:B7", false, 80},
        // 22 running: 15 alone when 3, 21 and 23 are held; nothing when Black has a king.
        {"W:W22:B3,21,23", false, 30},
        {"W:W22:B3,21,23,K40", false, 0},
        // 24 behind free squares, Black with a king: 5 + 10 + 12, no 15 with men on 11 and 4 and
        // Black to move; 15 more with White to move.
        {"W:W24:B4,11,K40", false, 44},
        {"W:W24:B4,11,K40", true, 111},
        // 29 with men on 18 and 30: 8 + 5 (18 held: Black's -5 only).
        {"W:W29:B18,30", false, 16},
        // 30 running with 4 held: 10.
        {"W:W30:B4", false, 20},
    };
    for (const CasMotif& c : cas) {
        poser(c.position);
        trait_blancs(c.trait_blanc);
        EXPECT_EQ(evaluer_motifs(BLANCS), c.attendu) << c.position << (c.trait_blanc ? " W" : " B");
        trait_blancs(c.trait_blanc, NOIRS);
        EXPECT_EQ(evaluer_motifs(NOIRS), -c.attendu) << c.position;
    }
}

TEST(Structure, PositionsVerifieesALaMain) {
    struct {
        const char* position;
        uint8_t phase;
        int attendu; // evaluer_structure(BLANCS)
    } cas[] = {
        // 39 backed by 45 and 46 with its front open (4 + 10); 45 and 46 unbacked (-14 + 2 each).
        {"W:W39,45,46", PHASE_MILIEU, -10},
        // 39 with a black man behind on 46 that can take it (-50); that man is held by 52.
        {"W:W39:B46,52", PHASE_MILIEU, -59},
        // A king behind it takes nothing here: -5 for the open back square, 4 + 10 in front.
        {"W:W39:BK46", PHASE_MILIEU, 9},
        // 39 hangs under 33 and 34 (-20, -40 in the endgame), its front blocked (-10).
        {"W:W33,34,39", PHASE_MILIEU, -26},
        {"W:W33,34,39", PHASE_FINALE, -46},
        // Two men that black men can take: beyond the clamp.
        {"W:W39,41:B46,48,52,54", PHASE_MILIEU, -70},
    };
    for (const auto& c : cas) {
        poser(c.position);
        phase_partie = c.phase;
        EXPECT_EQ(evaluer_structure(BLANCS), c.attendu) << c.position;
        EXPECT_EQ(evaluer_structure(NOIRS), -c.attendu) << c.position;
    }
}

// The structure rule read man by man, square by square: White's men on the board, or (reflet)
// Black's men on the reflected board.
int structure_homme_par_homme(bool reflet) {
    auto code = [&](int s) { return s == 0 ? CASE_BORD : damier[reflet ? 73 - s : s]; };
    const uint8_t mien = reflet ? PION_NOIR : PION_BLANC, sien = reflet ? PION_BLANC : PION_NOIR;
    auto W = [&](int s) { return code(s) == mien; };
    auto B = [&](int s) { return code(s) == sien; };
    auto vide = [&](int s) { return code(s) == VIDE; };
    int S = 0;
    for (int i = 1; i <= NB_CASES; ++i) {
        const int rangee = (i - 1) / 6, colonne = (i - 1) % 6;
        if (!W(i) || rangee < 2 || rangee > 10 || colonne == 0 || colonne == 5) continue;
        const int u0 = voisins[0][i], u1 = voisins[1][i], d2 = voisins[2][i], d3 = voisins[3][i];
        const bool d2_vide = vide(d2), d3_vide = vide(d3);
        if (d2_vide) S -= vide(voisins[2][d2]) ? 5 : 2;
        if (d3_vide) S -= vide(voisins[3][d3]) ? 5 : 2;
        if (d2_vide && d3_vide) S -= 4;
        const int au_dela_0 = voisins[0][u0], au_dela_1 = voisins[1][u1];
        if (i > 18 && W(u0) && W(u1) && d2_vide && d3_vide && (au_dela_0 == 0 || vide(au_dela_0)) &&
            (au_dela_1 == 0 || vide(au_dela_1)) && vide(i - 12)) {
            S -= phase_partie == PHASE_FINALE ? 40 : 20;
            if (B(u0 - 12) && B(u1 - 12)) S -= 15;
        }
        int j = 0;
        if (vide(u0)) {
            if (B(d3))
                S -= 50;
            else
                j += 2;
        } else if (B(u0) && d3_vide) {
            S -= 50;
        }
        if (vide(u1)) {
            if (B(d2))
                S -= 50;
            else
                j += 2;
        } else if (B(u1)) {
            if (d2_vide) S -= 50;
        } else if (i < 54 && j == 0 && d2_vide && d3_vide) {
            S -= 10;
        }
        S += j;
        if (j == 4 && i > 18 && i < 54) {
            const bool b0 = B(au_dela_0), b1 = B(au_dela_1);
            S += (b0 ? 0 : 5) + (b1 ? 0 : 5);
            if ((b0 || b1) && B(i - 12) && d2_vide && d3_vide) S -= b0 && b1 ? 20 : 5;
        }
    }
    return S;
}

// The rule on all men at once gives what it gives man by man, on random boards of every density.
TEST(Structure, CommeHommeParHomme) {
    std::mt19937 g(31);
    auto tirage = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
    for (int essai = 0; essai < 20000; ++essai) {
        const int blancs = tirage(80), noirs = tirage(80);
        for (int s = 1; s <= NB_CASES; ++s) {
            const int x = tirage(160);
            damier[s] = x < blancs               ? PION_BLANC
                        : x < blancs + noirs     ? PION_NOIR
                        : x < blancs + noirs + 5 ? (x % 2 ? DAME_BLANCHE : DAME_NOIRE)
                                                 : VIDE;
        }
        recompter_pieces();
        phase_partie = static_cast<uint8_t>(tirage(4));
        const int attendu =
            std::clamp(structure_homme_par_homme(false) - structure_homme_par_homme(true), -70, 70);
        ASSERT_EQ(evaluer_structure(BLANCS), attendu) << "board " << essai;
        ASSERT_EQ(evaluer_structure(NOIRS), -attendu) << "board " << essai;
    }
}

} // namespace
