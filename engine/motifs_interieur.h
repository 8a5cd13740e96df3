// The interior squares (rows 2 to 10 without the first and last square of each row) as one word,
// for the knowledge terms that look only at men there: their four neighbours are all on the
// board, so the rules test them with a few shifts of one word instead of sets of the whole board.
#pragma once
#include "engine/damier.h"
#include "engine/ensembles.h"

#include <cstdint>

constexpr TEnsemble INTERIEUR = [] {
    TEnsemble e = 0;
    for (int r = 2; r <= 10; ++r)
        for (int c = 2; c <= 5; ++c) e |= bit_case(6 * r + c);
    return e;
}();

// Bit k stands for square k + 2 (the interior is 14..65). From an interior square the step to a
// neighbour depends only on the parity of its row, and two steps in one direction are one fixed
// offset wherever the second square exists.
using TInterieur = uint64_t;
constexpr int BASE_INTERIEUR = 2;

constexpr bool interieure(int s) {
    return (INTERIEUR & bit_case(s)) != 0;
}
// voisins[d][s], worked out at compile time.
constexpr int voisin_fixe(int d, int s) {
    const int r = (s - 1) / 6, c = (s - 1) % 6;
    const bool paire = r % 2 == 0;
    switch (d) {
    case 0: return r == 0 || (!paire && c == 0) ? 0 : s - (paire ? 6 : 7);
    case 1: return r == 0 || (paire && c == 5) ? 0 : s - (paire ? 5 : 6);
    case 2: return r == 11 || (!paire && c == 0) ? 0 : s + (paire ? 6 : 5);
    default: return r == 11 || (paire && c == 5) ? 0 : s + (paire ? 7 : 6);
    }
}

// The interior squares for which f holds.
template <typename F> constexpr TInterieur interieur_si(F f) {
    TInterieur e = 0;
    for (int s = 1; s <= NB_CASES; ++s)
        if (interieure(s) && f(s)) e |= TInterieur{1} << (s - BASE_INTERIEUR);
    return e;
}
constexpr TInterieur INTERIEUR_PAIR = interieur_si([](int s) { return (s - 1) / 6 % 2 == 0; });
constexpr TInterieur INTERIEUR_IMPAIR = interieur_si([](int s) { return (s - 1) / 6 % 2 == 1; });
// Step in direction d from the interior squares of even (14) and odd (20) rows.
constexpr int pas(int d, bool paire) {
    const int s = paire ? 14 : 20;
    return voisin_fixe(d, s) - s;
}
constexpr bool pas_fixes() {
    for (int d = 0; d < 4; ++d)
        for (int s = 1; s <= NB_CASES; ++s) {
            if (!interieure(s)) continue;
            const int t = voisin_fixe(d, s);
            if (t == 0 || t - s != pas(d, (s - 1) / 6 % 2 == 0)) return false;
            const int u = voisin_fixe(d, t);
            if (u != 0 && u - s != pas(d, true) + pas(d, false)) return false;
        }
    return true;
}
static_assert(pas_fixes());
// The interior squares whose second neighbour in direction d exists.
constexpr TInterieur deux_pas_possibles(int d) {
    TInterieur e = 0;
    for (int s = 1; s <= NB_CASES; ++s)
        if (interieure(s) && voisin_fixe(d, voisin_fixe(d, s)) != 0)
            e |= TInterieur{1} << (s - BASE_INTERIEUR);
    return e;
}

// The squares k + 2 for which square k + 2 + O lies in e (interior squares only mean anything).
template <int O> TInterieur a_distance(TEnsemble e) {
    constexpr int n = O + BASE_INTERIEUR;
    if constexpr (n >= 0)
        return static_cast<TInterieur>(e >> n);
    else
        return static_cast<TInterieur>(e << -n);
}
// The interior squares whose neighbour in direction D, moved by O more, lies in e.
template <int D, int O = 0> TInterieur voisin_dans(TEnsemble e) {
    return (a_distance<pas(D, true) + O>(e) & INTERIEUR_PAIR) |
           (a_distance<pas(D, false) + O>(e) & INTERIEUR_IMPAIR);
}
// The interior squares whose second neighbour in direction D lies in e.
template <int D> TInterieur second_voisin_dans(TEnsemble e) {
    return a_distance<pas(D, true) + pas(D, false)>(e) & deux_pas_possibles(D);
}
