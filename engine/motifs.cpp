#include "engine/motifs.h"

#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/vue_blancs.h"

#include <algorithm>

namespace {

// Interior squares: rows 1 to 10 without the first and last square of each row.
const uint8_t case_interieure[73] = {
    0,                // wall slot
    0, 0, 0, 0, 0, 0, // row 0
    0, 1, 1, 1, 1, 0, // row 1
    0, 1, 1, 1, 1, 0, // row 2
    0, 1, 1, 1, 1, 0, // row 3
    0, 1, 1, 1, 1, 0, // row 4
    0, 1, 1, 1, 1, 0, // row 5
    0, 1, 1, 1, 1, 0, // row 6
    0, 1, 1, 1, 1, 0, // row 7
    0, 1, 1, 1, 1, 0, // row 8
    0, 1, 1, 1, 1, 0, // row 9
    0, 1, 1, 1, 1, 0, // row 10
    0, 0, 0, 0, 0, 0, // row 11
};

// A man one row before promotion: front squares, back squares, and the squares behind the
// blocked front square whose occupation keeps the guard from coming back.
struct AvantDerniere {
    uint8_t s, f1, f2, k1, k2, x1, x2; // x2 0: none
};
constexpr AvantDerniere avant_derniere[] = {
    {8, 1, 2, 13, 14, 20, 21},  {9, 2, 3, 14, 15, 20, 22}, {10, 3, 4, 15, 16, 21, 23},
    {11, 4, 5, 16, 17, 22, 24}, {12, 5, 6, 17, 18, 23, 0},
};

// A man two rows before promotion in the middle of the board.
struct DeuxRangs {
    uint8_t s, f1, f2, a, k1, k2, l[2], m[3], r[2], n[3], q1, t[2], q2, u[2];
};
constexpr DeuxRangs deux_rangs[] = {
    {14, 8, 9, 2, 20, 21, {1, 13}, {20, 21, 7}, {3, 15}, {10, 11, 20}, 25, {21, 7}, 27, {10, 20}},
    {15, 9, 10, 3, 21, 22, {2, 14}, {21, 22, 8}, {4, 16}, {11, 12, 21}, 26, {22, 8}, 28, {11, 21}},
    {16, 10, 11, 4, 22, 23, {3, 15}, {22, 23, 9}, {5, 17}, {12, 13, 22}, 27, {23, 9}, 29, {12, 22}},
};

// White's patterns, in White's points.
template <bool R> int motifs_blancs(const VueBlancs<R>& v) {
    const bool t = v.trait;
    const bool tn = !t;
    int S = 0;

    if (v.W(7) && v.vide(1)) S += 75;

    for (const AvantDerniere& c : avant_derniere) {
        if (!v.W(c.s)) continue;
        if (v.vide(c.f1) && v.vide(c.f2)) {
            if (t || (v.non_B(c.k1) && v.non_B(c.k2))) S += 75;
        } else if (v.vide(c.f1) && v.occupe(c.k1) && v.non_B(c.k2)) {
            if (v.occupe(c.x1)) S += 35;
            if (t) S += 40;
        } else if (v.vide(c.f2) && v.occupe(c.k2) && v.non_B(c.k1)) {
            if (c.x2 == 0 || v.occupe(c.x2)) S += 35;
            if (t) S += 40;
        }
    }

    if (v.W(13)) {
        if (v.tous_vides(1, 7, 8) && !(tn && (v.B(19) || v.B(20)))) {
            S += 35;
            if (t || v.non_B(14)) S += 25;
        } else if (v.vide(7) && v.occupe(8) && v.occupe(19)) {
            if (t)
                S += 25;
            else if (v.non_B(20))
                S += 30;
        } else if (v.vide(8) && v.occupe(7) && v.tous_occupes(20, 26)) {
            if (v.tous_vides(1, 2, 14) && !(tn && (v.B(9) || v.B(10))))
                S += 25;
            else
                S -= 25;
        }
    }

    for (const DeuxRangs& c : deux_rangs) {
        if (!v.W(c.s)) continue;
        if (v.tous_vides(c.f1, c.f2, c.a) && !(tn && (v.B(c.k1) || v.B(c.k2)))) {
            S += 20;
            if (v.tous_vides(c.l[0], c.l[1])) {
                S += 20;
                if (v.tous_vides(c.m[0], c.m[1], c.m[2]) || t) S += 20;
            } else if (v.tous_vides(c.r[0], c.r[1])) {
                S += 20;
                if (v.tous_vides(c.n[0], c.n[1], c.n[2]) || t) S += 20;
            }
        } else if (v.vide(c.f1) && v.tous_occupes(c.f2, c.k1, c.q1)) {
            if (v.tous_vides(c.l[0], c.l[1], c.a) && !(tn && (v.B(c.t[0]) || v.B(c.t[1]))))
                S += 25;
            else
                S -= 25;
        } else if (v.vide(c.f2) && v.tous_occupes(c.f1, c.k2, c.q2)) {
            if (v.tous_vides(c.r[0], c.r[1], c.a) && !(tn && (v.B(c.u[0]) || v.B(c.u[1]))))
                S += 25;
            else
                S -= 25;
        }
    }

    if (v.W(17)) {
        if (v.tous_vides(11, 12, 5)) {
            S += 20;
            if (v.tous_vides(18, 4) && !(tn && (v.B(23) || v.B(24)))) {
                S += 20;
                if (v.tous_vides(10, 23, 24) || t) S += 20;
            } else if (v.tous_vides(18, 6) && (v.tous_vides(23, 24) || t)) {
                S += 50;
            }
        } else if (v.vide(11) && v.tous_occupes(12, 23, 28)) {
            if (v.tous_vides(4, 5, 16) && !(tn && v.occupe(10)))
                S += 25;
            else
                S -= 25;
        } else if (v.vide(12) && v.tous_occupes(11, 24, 30)) {
            if (v.tous_vides(5, 6, 18))
                S += 25;
            else
                S -= 25;
        } else if (v.tous_B(18, 5)) {
            if (v.tous_vides(23, 24, 30, 4) || t) S += 40;
            if (v.vide(6) && t) S += 55;
        }
    }

    if (v.W(18)) {
        if (v.tous_vides(5, 6)) {
            S += 20;
            if (v.occupe(12) && (v.occupe(17) || t)) S += 20;
            if (v.non_B(17) && (v.non_B(11) || t)) {
                S += 10;
                if (v.adverse_sans_pion()) S += 30;
            }
        } else if (v.tous_vides(5, 12) && v.tous_occupes(6, 17) && t) {
            S += 10;
        }
    }

    if (v.W(19) && v.tous_vides(1, 7, 8, 13)) {
        S += 10;
        if (v.vide(2) || t) S += 10;
        if (v.non_B(20)) {
            S += 25;
            if (v.aucun_B(14, 2) || t) S += 15;
        }
    }

    // The runaway patterns below need the opponent without a king to stop the man.
    const bool sans_dame = v.adverse_sans_dame();

    if (sans_dame && v.W(20) && v.tous_vides(1, 2, 8, 13, 14)) {
        S += 15;
        if (v.tous_B(7, 19)) {
            S += 5;
        } else if (v.vide(7) && v.non_B(19)) {
            S += 50;
        } else if (v.vide(9) && v.non_B(21)) {
            S += 25;
            if (v.vide(7)) S += 15;
        }
    }

    if (sans_dame) {
        for (int s = 21; s <= 23; ++s) {
            if (v.W(s) && v.tous_vides(s - 7, s - 6, s - 13, s - 12, s - 11, s - 18, s - 17)) {
                S += 15;
                if (v.vide(s - 19)) S += 15;
                if (v.vide(s - 1) || v.vide(s + 1)) S += 10;
            }
        }
    }

    if (sans_dame && v.W(24) && v.tous_vides(17, 11, 12, 5, 6) && v.non_B(18)) {
        S += 25;
        if (v.vide(4)) S += 35;
    }

    if (sans_dame && v.W(29) && v.tous_vides(11, 12, 17, 23, 24)) {
        S += 8;
        if (v.tous_B(18, 30))
            S += 5;
        else if (v.non_B(30) && v.tous_vides(18, 4, 5, 6))
            S += 35;
    }

    if (sans_dame && v.W(30) && v.tous_vides(11, 12, 17, 18, 23, 24, 5, 6) && v.non_B(29)) {
        S += 10;
        if (v.vide(4)) S += 35;
    }

    if (v.tous_vides(5, 6, 12, 18)) {
        S += 5;
        if (v.W(24)) {
            if (v.vide(17) || v.occupe(30) || t) S += 10;
            if (v.vide(17)) {
                S += 12;
                if (!(v.tous_B(11, 4) && tn)) S += 15;
            }
        }
    }
    return S;
}

// White's men: backing, hanging wedges, squares in front and men that can be taken at once.
template <bool R> int structure_blancs(const VueBlancs<R>& v) {
    auto vide_sur = [&](int s) { return s != 0 && v.vide(s); };
    const bool finale = phase_partie == PHASE_FINALE;
    int S = 0;
    for (int i = 13; i <= 71; ++i) {
        if (!v.W(i) || !case_interieure[i]) continue;
        const int u0 = v.voisin(0, i), u1 = v.voisin(1, i);
        const int d2 = v.voisin(2, i), d3 = v.voisin(3, i);
        const bool d2_vide = v.vide(d2), d3_vide = v.vide(d3);

        if (d2_vide) {
            S -= 2;
            if (vide_sur(v.voisin(2, d2))) S -= 3;
            if (d3_vide) S -= 2;
        }
        if (d3_vide) {
            S -= 2;
            if (vide_sur(v.voisin(3, d3))) S -= 3;
            if (d2_vide) S -= 2;
        }

        const int au_dela_0 = v.voisin(0, u0), au_dela_1 = v.voisin(1, u1);
        if (i > 18 && v.W(u0) && v.W(u1) && d2_vide && d3_vide && (au_dela_0 == 0 || v.vide(au_dela_0)) &&
            (au_dela_1 == 0 || v.vide(au_dela_1)) && v.vide(i - 12)) {
            S -= finale ? 40 : 20;
            if (v.B(u0 - 12) && v.B(u1 - 12)) S -= 15;
        }

        int j = 0;
        if (v.vide(u0)) {
            if (v.B(d3))
                S -= 50;
            else
                j += 2;
        } else if (v.B(u0)) {
            if (d3_vide) S -= 50;
        }
        if (v.vide(u1)) {
            if (v.B(d2))
                S -= 50;
            else
                j += 2;
        } else if (v.B(u1)) {
            if (d2_vide) S -= 50;
        } else if (i < 54 && j == 0 && d2_vide && d3_vide) {
            S -= 10;
        }
        S += j;
        if (j == 4 && i > 18 && i < 54) {
            const bool b0 = v.B(au_dela_0), b1 = v.B(au_dela_1);
            if (!b0) S += 5;
            if (!b1) S += 5;
            if ((b0 || b1) && v.B(i - 12) && d2_vide && d3_vide) {
                S -= 5;
                if (b0 && b1) S -= 15;
            }
        }
    }
    return S;
}

} // namespace

int16_t evaluer_motifs(uint8_t camp) {
    const bool t = blancs_au_trait(camp);
    int S =
        motifs_blancs(VueBlancs<false>{damier.cases, t}) - motifs_blancs(VueBlancs<true>{damier.cases, !t});
    S = std::clamp(2 * S, -115, 115);
    if ((t && S > 0) || (!t && S < 0)) S += S / 2;
    return static_cast<int16_t>(camp == BLANCS ? S : -S);
}

int16_t evaluer_structure(uint8_t camp) {
    const bool t = blancs_au_trait(camp);
    int S = structure_blancs(VueBlancs<false>{damier.cases, t}) -
            structure_blancs(VueBlancs<true>{damier.cases, !t});
    S = std::clamp(S, -70, 70);
    return static_cast<int16_t>(camp == BLANCS ? S : -S);
}
