#include "engine/motifs.h"

#include "engine/damier.h"
#include "engine/donnees_evaluation.h"
#include "engine/motifs_interieur.h"
#include "engine/vue_blancs.h"

#include <algorithm>

namespace {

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

// The men each of the two tables scores stand on consecutive squares of one row: a table is walked
// over the men there only, without a test per entry.
template <typename T, size_t N> constexpr TEnsemble cases_des(const T (&table)[N]) {
    TEnsemble e = 0;
    for (size_t k = 0; k < N; ++k) {
        if (table[k].s != table[0].s + static_cast<int>(k)) throw "squares not consecutive";
        e |= bit_case(table[k].s);
    }
    return e;
}
constexpr TEnsemble CASES_AVANT_DERNIERE = cases_des(avant_derniere);
constexpr TEnsemble CASES_DEUX_RANGS = cases_des(deux_rangs);

constexpr TEnsemble CASES_DES_HOMMES =
    ensemble_de({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 29, 30});

// White's patterns, in White's points.
template <bool R> int motifs_blancs(const VueBlancs<R>& v) {
    const bool t = v.trait;
    const bool tn = !t;
    int S = 0;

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

    // Every other pattern starts from a man on one of these squares, which most positions lack.
    if ((v.w & CASES_DES_HOMMES) == 0) return S;

    if (v.W(7) && v.vide(1)) S += 75;

    pour_chaque_case<false>(v.w & CASES_AVANT_DERNIERE, [&](int s) {
        const AvantDerniere& c = avant_derniere[s - avant_derniere[0].s];
        if (v.vide(c.f1) && v.vide(c.f2)) {
            if (t || (v.non_B(c.k1) && v.non_B(c.k2))) S += 75;
        } else if (v.vide(c.f1) && v.occupe(c.k1) && v.non_B(c.k2)) {
            if (v.occupe(c.x1)) S += 35;
            if (t) S += 40;
        } else if (v.vide(c.f2) && v.occupe(c.k2) && v.non_B(c.k1)) {
            if (c.x2 == 0 || v.occupe(c.x2)) S += 35;
            if (t) S += 40;
        }
    });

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

    pour_chaque_case<false>(v.w & CASES_DEUX_RANGS, [&](int s) {
        const DeuxRangs& c = deux_rangs[s - deux_rangs[0].s];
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
    });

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

    return S;
}

// Rows 3 and below (s > 18), squares before row 9 (s < 54), and both.
constexpr TInterieur SOUS_RANGEE_2 = interieur_si([](int s) { return s > 18; });
constexpr TInterieur AVANT_RANGEE_9 = interieur_si([](int s) { return s < 54; });
constexpr TInterieur ENTRE_RANGEES_2_ET_9 = SOUS_RANGEE_2 & AVANT_RANGEE_9;

// Squares in a word, by the processor's own instruction (Instruction) or by the portable count.
template <bool Instruction> [[gnu::always_inline]] inline int compte_mot(uint64_t x) {
    if constexpr (Instruction)
        return __builtin_popcountll(x);
    else
        return compte64(x);
}

// White's men: backing, hanging wedges, squares in front and men that can be taken at once. Every
// interior man is scored by the same rule, so the rule runs on all of them at once: each set below
// holds the men for which one condition of the rule holds, and each term is a count.
template <bool Instruction, bool R> [[gnu::always_inline]] inline int regle_structure(const VueBlancs<R>& v) {
    const bool finale = phase_partie == PHASE_FINALE;
    const TInterieur m = a_distance<0>(v.w) & (INTERIEUR_PAIR | INTERIEUR_IMPAIR);
    const TEnsemble occupees = ~v.v;
    const TInterieur d2_vide = m & voisin_dans<2>(v.v), d3_vide = m & voisin_dans<3>(v.v);
    const TInterieur deux_vides = d2_vide & d3_vide;
    int S = 0;

    // Squares behind the man left empty.
    S -= 2 * compte_mot<Instruction>(d2_vide) +
         3 * compte_mot<Instruction>(d2_vide & second_voisin_dans<2>(v.v));
    S -= 2 * compte_mot<Instruction>(d3_vide) +
         3 * compte_mot<Instruction>(d3_vide & second_voisin_dans<3>(v.v));
    S -= 4 * compte_mot<Instruction>(deux_vides);

    // A wedge: both front squares White's, both back squares and the squares beyond the front
    // ones empty (or off the board), the square two rows ahead empty.
    const TInterieur coin = deux_vides & SOUS_RANGEE_2 & voisin_dans<0>(v.w) & voisin_dans<1>(v.w) &
                            ~second_voisin_dans<0>(occupees) & ~second_voisin_dans<1>(occupees) &
                            a_distance<-12>(v.v);
    S -= (finale ? 40 : 20) * compte_mot<Instruction>(coin);
    S -= 15 * compte_mot<Instruction>(coin & voisin_dans<0, -12>(v.b) & voisin_dans<1, -12>(v.b));

    // Front squares: an empty one is worth 2 unless it lets a man be taken at once, as does a black
    // man in front with the square behind the man empty (the two cases exclude each other).
    const TInterieur u0_vide = m & voisin_dans<0>(v.v), u1_vide = m & voisin_dans<1>(v.v);
    const TInterieur u0_noir = m & voisin_dans<0>(v.b), u1_noir = m & voisin_dans<1>(v.b);
    const TInterieur d2_noir = voisin_dans<2>(v.b), d3_noir = voisin_dans<3>(v.b);
    const TInterieur j0 = u0_vide & ~d3_noir, j1 = u1_vide & ~d2_noir;
    S -= 50 * compte_mot<Instruction>((u0_vide & d3_noir) | (u0_noir & d3_vide));
    S -= 50 * compte_mot<Instruction>((u1_vide & d2_noir) | (u1_noir & d2_vide));
    S -= 10 * compte_mot<Instruction>(deux_vides & ~u1_vide & ~u1_noir & ~j0 & AVANT_RANGEE_9);
    S += 2 * (compte_mot<Instruction>(j0) + compte_mot<Instruction>(j1));

    // Both front squares free: the squares beyond them.
    const TInterieur libre = j0 & j1 & ENTRE_RANGEES_2_ET_9;
    const TInterieur b0 = second_voisin_dans<0>(v.b), b1 = second_voisin_dans<1>(v.b);
    S += 5 * (compte_mot<Instruction>(libre & ~b0) + compte_mot<Instruction>(libre & ~b1));
    const TInterieur menace = libre & (b0 | b1) & a_distance<-12>(v.b) & deux_vides;
    S -= 5 * compte_mot<Instruction>(menace) + 15 * compte_mot<Instruction>(menace & b0 & b1);
    return S;
}

// Most of the rule's time is in its counts, and the base instruction set has no population count:
// the rule is compiled a second time for processors that have one, chosen once at start.
#if defined(__x86_64__) && defined(__GNUC__)
template <bool R> __attribute__((target("popcnt"))) int structure_popcnt(const VueBlancs<R>& v) {
    return regle_structure<true>(v);
}
const bool avec_popcnt = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();
#endif

template <bool R> int structure_blancs(const VueBlancs<R>& v) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (avec_popcnt) return structure_popcnt(v);
#endif
    return regle_structure<false>(v);
}

} // namespace

int16_t evaluer_motifs(uint8_t camp, const TVuesBlancs& v) {
    const bool t = v.blancs.trait;
    int S = motifs_blancs(v.blancs) - motifs_blancs(v.noirs);
    S = std::clamp(2 * S, -115, 115);
    if ((t && S > 0) || (!t && S < 0)) S += S / 2;
    return static_cast<int16_t>(camp == BLANCS ? S : -S);
}

int16_t evaluer_structure(uint8_t camp, const TVuesBlancs& v) {
    int S = structure_blancs(v.blancs) - structure_blancs(v.noirs);
    S = std::clamp(S, -70, 70);
    return static_cast<int16_t>(camp == BLANCS ? S : -S);
}

int16_t evaluer_motifs(uint8_t camp) {
    return evaluer_motifs(camp, vues_blancs(camp));
}

int16_t evaluer_structure(uint8_t camp) {
    return evaluer_structure(camp, vues_blancs(camp));
}
