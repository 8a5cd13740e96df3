#include "engine/formations.h"

#include "engine/damier.h"
#include "engine/donnees_evaluation.h"
#include "engine/motifs_interieur.h"
#include "engine/vue_blancs.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

// Lists of squares end at the first 0.
struct Coin {
    uint8_t noirs[3], vides[3], blancs[4], milieu, sommet;
};
// Two black men side by side, a third in front of both with the squares beside it empty, met by
// two white men and two more one row further with a square between them.
constexpr Coin coins[] = {
    {{14, 15, 21}, {20, 22}, {26, 27, 32, 34}, 33, 9},
    {{15, 16, 22}, {21, 23}, {27, 28, 33, 35}, 34, 10},
    {{16, 17, 23}, {22, 24, 30}, {28, 29, 34, 36}, 35, 11},
    {{20, 21, 26}, {25, 27, 31}, {32, 33, 37, 39}, 38, 14},
    {{21, 22, 27}, {26, 28}, {33, 34, 38, 40}, 39, 15},
    {{22, 23, 28}, {27, 29}, {34, 35, 39, 41}, 40, 16},
    {{26, 27, 33}, {32, 34}, {38, 39, 44, 46}, 45, 21},
    {{27, 28, 34}, {33, 35}, {39, 40, 45, 47}, 46, 22},
    {{28, 29, 35}, {34, 36, 42}, {40, 41, 46, 48}, 47, 23},
    {{32, 33, 38}, {37, 39, 43}, {44, 45, 49, 51}, 50, 26},
    {{33, 34, 39}, {38, 40}, {45, 46, 50, 52}, 51, 27},
    {{34, 35, 40}, {39, 41}, {46, 47, 51, 53}, 52, 28},
    {{38, 39, 45}, {44, 46}, {50, 51, 56, 58}, 57, 33},
    {{39, 40, 46}, {45, 47}, {51, 52, 57, 59}, 58, 34},
    {{40, 41, 47}, {46, 48, 54}, {52, 53, 58, 60}, 59, 35},
    {{44, 45, 50}, {49, 51, 55}, {56, 57, 61, 63}, 62, 38},
    {{45, 46, 51}, {50, 52}, {57, 58, 62, 64}, 63, 39},
    {{46, 47, 52}, {51, 53}, {58, 59, 63, 65}, 64, 40},
};

// Four black men facing four or five white men across a band of empty squares.
struct Front {
    uint8_t noirs[4], vides[7], blancs[5];
};
constexpr Front fronts[] = {
    {{14, 15, 20, 22}, {13, 16, 19, 21, 23, 26, 27}, {25, 28, 31, 33, 35}},
    {{15, 16, 21, 23}, {14, 17, 20, 22, 24, 27, 28}, {26, 29, 32, 34, 36}},
    {{16, 17, 22, 24}, {15, 18, 21, 23, 28, 29}, {27, 30, 33, 35}},
    {{20, 21, 25, 27}, {19, 22, 26, 28, 32, 33}, {31, 34, 38, 40}},
    {{21, 22, 26, 28}, {20, 23, 25, 27, 29, 33, 34}, {32, 35, 37, 39, 41}},
    {{22, 23, 27, 29}, {21, 24, 26, 28, 30, 34, 35}, {33, 36, 38, 40, 42}},
    {{26, 27, 32, 34}, {25, 28, 31, 33, 35, 38, 39}, {37, 40, 43, 45, 47}},
    {{27, 28, 33, 35}, {26, 29, 32, 34, 36, 39, 40}, {38, 41, 44, 46, 48}},
    {{28, 29, 34, 36}, {27, 30, 33, 35, 40, 41}, {39, 42, 45, 47}},
    {{32, 33, 37, 39}, {31, 34, 38, 40, 44, 45}, {43, 46, 50, 52}},
    {{33, 34, 38, 40}, {32, 35, 37, 39, 41, 45, 46}, {44, 47, 49, 51, 53}},
    {{34, 35, 39, 41}, {33, 36, 38, 40, 42, 46, 47}, {45, 48, 50, 52, 54}},
    {{38, 39, 44, 46}, {37, 40, 43, 45, 47, 50, 51}, {49, 52, 55, 57, 59}},
    {{39, 40, 45, 47}, {38, 41, 44, 46, 48, 51, 52}, {50, 53, 56, 58, 60}},
    {{40, 41, 46, 48}, {39, 42, 45, 47, 52, 53}, {51, 54, 57, 59}},
};

// A column of three white men on an edge, the square in front empty, a black man beyond.
struct Colonne {
    uint8_t noir, vide, blancs[3], x, y, vides_int[2], noir_int;
};
constexpr Colonne colonnes[] = {
    {7, 13, {19, 25, 31}, 8, 20, {14, 3}, 9},     {19, 25, {31, 37, 43}, 20, 32, {15, 26}, 21},
    {31, 37, {43, 49, 55}, 32, 44, {27, 38}, 33}, {18, 24, {30, 36, 42}, 17, 29, {10, 23}, 16},
    {30, 36, {42, 48, 54}, 29, 41, {22, 35}, 28},
};

// A white man two rows before promotion with the way through open between two black men.
struct Percee {
    uint8_t blanc, noirs[2], vides[3], non_b[2];
};
constexpr Percee percees[] = {
    {14, {1, 3}, {2, 8, 9}, {20, 21}},
    {15, {2, 4}, {3, 9, 10}, {21, 22}},
    {16, {3, 5}, {4, 10, 11}, {22, 23}},
    {17, {4, 6}, {5, 11, 12}, {23, 24}},
};

// A white man on an edge with two black men on the diagonal in front of it.
struct Tir {
    uint8_t noirs[2], blanc, blanc_2, vide_1, vide_2, blanc_3;
};
constexpr Tir tirs[] = {
    {{20, 25}, 31, 38, 13, 19, 32}, {{32, 37}, 43, 50, 25, 31, 44}, {{44, 49}, 55, 62, 37, 43, 56},
    {{17, 24}, 30, 35, 12, 18, 29}, {{29, 36}, 42, 47, 24, 30, 41}, {{41, 48}, 54, 59, 36, 42, 53},
};

// Three white men on one diagonal, the square in front of the leading man empty.
struct Chaine {
    uint8_t vide, blancs[3];
};
constexpr Chaine chaines[] = {
    {32, {38, 45, 51}}, {33, {39, 46, 52}}, {34, {40, 47, 53}}, {35, {41, 48, 54}}, {33, {38, 44, 49}},
    {34, {39, 45, 50}}, {35, {40, 46, 51}}, {26, {33, 39, 46}}, {27, {34, 40, 47}}, {28, {35, 41, 48}},
    {26, {32, 37, 43}}, {27, {33, 38, 44}}, {28, {34, 39, 45}}, {29, {35, 40, 46}},
};

// Triangles: the apex's front squares are the white men, apex - 12 the empty square, and its back
// squares are the apex's own neighbours below.
constexpr uint8_t sommets_triangles[] = {56, 57, 58, 59, 50, 51, 52, 53, 44, 45,
                                         46, 47, 38, 39, 40, 41, 32, 33, 34, 35};

// Every apex is an interior square.
constexpr TInterieur SOMMETS = interieur_si([](int s) {
    for (uint8_t a : sommets_triangles)
        if (a == s) return true;
    return false;
});
static_assert([] {
    for (uint8_t a : sommets_triangles)
        if (!interieure(a)) return false;
    return true;
}());

struct Aile {
    uint8_t noirs[2], vides[4], blancs[3], test;
};
constexpr Aile ailes[] = {
    {{17, 18}, {6, 12, 23, 24}, {29, 30, 36}, 42},
    {{29, 30}, {18, 24, 35, 36}, {41, 42, 48}, 54},
};

// A list of squares as a set; 0 ends a list early.
template <size_t N> constexpr TEnsemble masque(const uint8_t (&s)[N]) {
    TEnsemble e = 0;
    for (uint8_t c : s)
        if (c) e |= bit_case(c);
    return e;
}

// Without a branch per set: most patterns fail, and not on the same set each time.
template <bool R> bool present(const VueBlancs<R>& v, const TMotif& m) {
    return (((v.w & m.w) ^ m.w) | ((v.b & m.b) ^ m.b) | ((v.v & m.v) ^ m.v)) == 0;
}
// Each table's lists as sets, worked out once.
template <typename T, size_t N, typename F> constexpr auto motifs_de(const T (&table)[N], F f) {
    std::array<TMotif, N> m{};
    for (size_t i = 0; i < N; ++i) m[i] = f(table[i]);
    return m;
}
constexpr auto motifs_coins = motifs_de(coins, [](const Coin& c) {
    return TMotif{masque(c.blancs), masque(c.noirs), masque(c.vides)};
});
constexpr auto motifs_fronts = motifs_de(fronts, [](const Front& f) {
    return TMotif{masque(f.blancs), masque(f.noirs), masque(f.vides)};
});
constexpr auto motifs_colonnes = motifs_de(colonnes, [](const Colonne& c) {
    return TMotif{masque(c.blancs), bit_case(c.noir), bit_case(c.vide)};
});
constexpr auto motifs_interieurs_colonnes = motifs_de(colonnes, [](const Colonne& c) {
    return TMotif{0, bit_case(c.noir_int), masque(c.vides_int)};
});
constexpr auto motifs_percees = motifs_de(percees, [](const Percee& p) {
    return TMotif{bit_case(p.blanc), masque(p.noirs), masque(p.vides)};
});
constexpr auto motifs_tirs = motifs_de(tirs, [](const Tir& t) {
    return TMotif{bit_case(t.blanc), masque(t.noirs), 0};
});
constexpr auto motifs_chaines = motifs_de(chaines, [](const Chaine& c) {
    return TMotif{masque(c.blancs), 0, bit_case(c.vide)};
});
constexpr auto motifs_ailes = motifs_de(ailes, [](const Aile& a) {
    return TMotif{masque(a.blancs), masque(a.noirs), masque(a.vides)};
});

// Most rows of a table are one shape moved over the board. The squares that every row of a group
// needs at the same place relative to its anchor (the row's lowest square) are tested for all the
// anchors at once by shifting the sets; only the rows whose anchor survives are tested in full, and
// most positions leave none. A group holds rows of one row parity (the steps to the neighbours
// depend on it) with distinct anchors. The shared squares are worked out from the rows at compile
// time, so that every row needs them by construction.
constexpr int CASES_FORME = 16;
struct TCaseForme {
    uint8_t ensemble; // 0 White's men, 1 Black's men, 2 empty squares, 3 none (always true)
    uint8_t decalage; // from the anchor
};
struct TGroupe {
    uint64_t ancres = 0;
    TCaseForme cases[CASES_FORME]{};
    uint8_t ligne[64]{}; // row + 1 at its anchor
};

constexpr int ancre(const TMotif& m) {
    const TEnsemble e = m.w | m.b | m.v;
    int s = 0;
    while (!((e >> s) & 1u)) ++s;
    if (s >= 64) throw "anchor outside the low word";
    return s;
}
constexpr int parite(int s) {
    return (s - 1) / 6 % 2;
}

// The squares of a shape.
constexpr int taille(const TMotif& f) {
    int n = 0;
    for (int o = 0; o < 128; ++o) n += static_cast<int>(((f.w | f.b | f.v) >> o) & 1u);
    return n;
}
constexpr TMotif commun(const TMotif& f, const TMotif& g) {
    return {f.w & g.w, f.b & g.b, f.v & g.v};
}

// Rows in table order, each to the group of its parity with its anchor free that shares most of
// its shape, or to a new group when every such group would lose more than a quarter of its shared
// squares or the row more than a quarter of its own.
template <size_t N> struct TRepartition {
    size_t groupe[N]{};
    size_t nombre = 0;
    TMotif coeur[N]{}; // per group, from the anchor
    uint64_t ancres[N]{};
    int par[N]{};
};
template <size_t N> constexpr TRepartition<N> repartir(const std::array<TMotif, N>& m) {
    TRepartition<N> r;
    for (size_t k = 0; k < N; ++k) {
        const int a = ancre(m[k]);
        const TMotif forme{m[k].w >> a, m[k].b >> a, m[k].v >> a};
        size_t choix = r.nombre;
        int meilleur = -1;
        for (size_t j = 0; j < r.nombre; ++j) {
            if (r.par[j] != parite(a) || ((r.ancres[j] >> a) & 1u)) continue;
            const int n = taille(commun(r.coeur[j], forme));
            if (4 * n >= 3 * std::max(taille(r.coeur[j]), taille(forme)) && n > meilleur) {
                meilleur = n;
                choix = j;
            }
        }
        if (choix == r.nombre) {
            r.par[r.nombre] = parite(a);
            r.coeur[r.nombre++] = forme;
        }
        r.coeur[choix] = commun(r.coeur[choix], forme);
        r.ancres[choix] |= uint64_t{1} << a;
        r.groupe[k] = choix;
    }
    return r;
}

template <size_t G, size_t N> constexpr std::array<TGroupe, G> grouper(const std::array<TMotif, N>& m) {
    const TRepartition<N> r = repartir(m);
    std::array<TGroupe, G> g{};
    for (size_t k = 0; k < N; ++k) g[r.groupe[k]].ligne[ancre(m[k])] = static_cast<uint8_t>(k + 1);
    for (size_t j = 0; j < G; ++j) {
        g[j].ancres = r.ancres[j];
        const TEnsemble coeur[3] = {r.coeur[j].w, r.coeur[j].b, r.coeur[j].v};
        int n = 0;
        for (int c = 0; c < 3; ++c)
            for (int o = 0; o < 128 && n < CASES_FORME; ++o)
                if ((coeur[c] >> o) & 1u)
                    g[j].cases[n++] = {static_cast<uint8_t>(c), static_cast<uint8_t>(o)};
        for (; n < CASES_FORME; ++n) g[j].cases[n] = {3, 0};
    }
    return g;
}
template <const auto& M> constexpr auto groupes_de = grouper<repartir(M).nombre>(M);

// The anchors of c for which square anchor + c.decalage lies in c's set.
template <TCaseForme C, bool R> uint64_t decale(const VueBlancs<R>& v) {
    if constexpr (C.ensemble == 0)
        return static_cast<uint64_t>(v.w >> C.decalage);
    else if constexpr (C.ensemble == 1)
        return static_cast<uint64_t>(v.b >> C.decalage);
    else if constexpr (C.ensemble == 2)
        return static_cast<uint64_t>(v.v >> C.decalage);
    else
        return ~uint64_t{0};
}
// The anchors of group J that squares D, D + 1, ... of its shape leave.
template <const auto& G, size_t J, size_t D, bool R, size_t... I>
uint64_t ancres_possibles(const VueBlancs<R>& v, std::index_sequence<I...>) {
    return (G[J].ancres & ... & decale<G[J].cases[D + I]>(v));
}
// A shape lists its men before its empty squares, which are more common: after six squares most
// groups have no anchor left and the rest of the shape is skipped. An earlier exit costs more
// mispredicted branches than it saves in shifts.
constexpr size_t CASES_AVANT_SORTIE = 6;

// Calls f with the index of each row of M present on v; rows in no fixed order. Without the
// filter every row is tested in full.
template <const auto& M, bool Filtre, bool R, typename F>
void pour_chaque_present(const VueBlancs<R>& v, F f) {
    if constexpr (!Filtre) {
        for (size_t k = 0; k < M.size(); ++k)
            if (present(v, M[k])) f(k);
    } else {
        static constexpr const auto& G = groupes_de<M>;
        [&]<size_t... J>(std::index_sequence<J...>) {
            auto groupe = [&]<size_t K>(std::integral_constant<size_t, K>) {
                uint64_t a = ancres_possibles<G, K, 0>(v, std::make_index_sequence<CASES_AVANT_SORTIE>{});
                if (!a) return;
                a &= ancres_possibles<G, K, CASES_AVANT_SORTIE>(
                    v, std::make_index_sequence<CASES_FORME - CASES_AVANT_SORTIE>{});
                for (; a; a &= a - 1) {
                    const size_t k = G[K].ligne[__builtin_ctzll(a)] - 1u;
                    if (present(v, M[k])) f(k);
                }
            };
            (groupe(std::integral_constant<size_t, J>{}), ...);
        }
        (std::make_index_sequence<G.size()>{});
    }
}

template <bool Filtre, bool R> int formations_blancs(const VueBlancs<R>& v) {
    const bool t = v.trait;
    const uint8_t phase = phase_partie;
    int S = 0;

    if (phase == PHASE_DEBUT || phase == PHASE_MILIEU) {
        if (v.W(19) && v.tous_B(8, 13)) {
            S += 5;
            if (v.vide(2)) S += 10;
            if (v.B(1)) S += 5;
            if (v.B(7)) S += 5;
        }
        // These two hold for White only.
        if constexpr (!R) {
            if (v.tous_B(6, 12, 18) && v.tous_W(23, 30)) S -= 5;
            if (v.tous_B(43, 44, 48, 50) && v.W(55)) S += 5;
        }
    }

    if (v.tous_vides(1, 7)) {
        S += 10;
        if (v.occupe(13)) {
            S += 10;
            if (v.W(19)) S += 15;
        }
        if (phase == PHASE_DEBUT) S += 10;
    }

    if (v.B(18) && v.vide(5)) {
        S += 15;
        if (v.B(6)) S += 10;
    }

    if (phase == PHASE_DEBUT && v.vide(2)) {
        S += 3;
        if (v.vide(1)) {
            if (v.W(19)) S += 10;
            if (v.W(20)) S += 10;
        }
    }

    if (phase == PHASE_PREFINALE && v.tous_B(11, 18) && v.tous_vides(16, 17, 23) && v.tous_W(24, 29)) {
        S -= 5;
        if (v.tous_vides(12, 35, 40, 41, 6)) {
            S -= 10;
            if (v.W(36)) S -= 10;
            if (v.W(42)) S -= 10;
        }
    }

    if (v.tous_B(17, 23, 24, 29) && v.tous_W(30, 36, 42) && v.vide(41)) {
        S += 5;
        if (v.vide(40)) S += 20;
        if (v.vide(18)) S += 20;
        if (v.occupe(6)) S += 5;
        if (v.occupe(12)) S += 5;
        if (v.vide(5)) S += 10;
    }

    pour_chaque_present<motifs_coins, Filtre>(v, [&](size_t k) {
        S += 20;
        if (v.W(coins[k].milieu)) S -= 10;
        if (v.B(coins[k].sommet)) S += 15;
    });

    pour_chaque_present<motifs_fronts, Filtre>(v, [&](size_t) { S += 20; });

    pour_chaque_present<motifs_colonnes, Filtre>(v, [&](size_t k) {
        const Colonne& c = colonnes[k];
        const bool interieur = present(v, motifs_interieurs_colonnes[k]);
        if (v.vide(c.x) && v.non_B(c.y)) S += interieur ? 60 : 20;
        if (v.W(c.y)) S += interieur ? 70 : 30;
    });

    pour_chaque_present<motifs_percees, Filtre>(v, [&](size_t k) {
        if (v.aucun_B(percees[k].non_b[0], percees[k].non_b[1])) S += 15;
    });

    pour_chaque_present<motifs_tirs, Filtre>(v, [&](size_t k) {
        const Tir& c = tirs[k];
        S += 2;
        if (v.W(c.blanc_2)) {
            S += 3;
            if ((v.vide(c.vide_1) || t) && v.vide(c.vide_2) && v.W(c.blanc_3)) S += 55;
        }
    });

    pour_chaque_present<motifs_chaines, Filtre>(v, [&](size_t) { S += 2; });

    // Every apex at once: its front squares White's and the square two rows ahead empty.
    const TInterieur sommets =
        SOMMETS & a_distance<0>(v.w) & voisin_dans<0>(v.w) & voisin_dans<1>(v.w) & a_distance<-12>(v.v);
    S += 4 * compte64(sommets & voisin_dans<2>(v.w) & voisin_dans<3>(v.w)) -
         20 * compte64(sommets & voisin_dans<2>(v.v) & voisin_dans<3>(v.v));

    pour_chaque_present<motifs_ailes, Filtre>(v, [&](size_t k) { S += v.occupe(ailes[k].test) ? 30 : -20; });
    return S;
}

template <bool Filtre> int16_t formations(uint8_t camp, const TVuesBlancs& v) {
    int S = formations_blancs<Filtre>(v.blancs) - formations_blancs<Filtre>(v.noirs);
    S = std::clamp(S, -45, 45);
    return static_cast<int16_t>(camp == BLANCS ? S : -S);
}

} // namespace

int16_t evaluer_formations(uint8_t camp, const TVuesBlancs& v) {
    return formations<true>(camp, v);
}

int16_t evaluer_formations(uint8_t camp) {
    return evaluer_formations(camp, vues_blancs(camp));
}

int16_t evaluer_formations_ligne_a_ligne(uint8_t camp) {
    return formations<false>(camp, vues_blancs(camp));
}

std::vector<TMotif> lignes_formations() {
    std::vector<TMotif> l;
    auto ajouter = [&](const auto& t) {
        for (const TMotif& m : t) l.push_back(m);
    };
    ajouter(motifs_coins);
    ajouter(motifs_fronts);
    ajouter(motifs_colonnes);
    ajouter(motifs_interieurs_colonnes);
    ajouter(motifs_percees);
    ajouter(motifs_tirs);
    ajouter(motifs_chaines);
    ajouter(motifs_ailes);
    return l;
}
