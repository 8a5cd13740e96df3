// Sets of squares: bit s stands for square s (bit 0 for the wall slot), so that the knowledge terms
// test several squares at once. Read from the board in a few vector compares; the reflected board
// (square s read at 73 - s) is the bit-reversed set.
#pragma once
#include "engine/damier.h"

#include <cstdint>
#include <initializer_list>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using TEnsemble = unsigned __int128;

constexpr TEnsemble bit_case(int s) {
    return TEnsemble{1} << s;
}
constexpr TEnsemble ensemble_de(std::initializer_list<int> cases) {
    TEnsemble e = 0;
    for (int s : cases) e |= bit_case(s);
    return e;
}
inline bool contient(TEnsemble e, int s) {
    return static_cast<bool>((e >> s) & 1u);
}
// The lowest square of a set that is not empty.
inline int premiere_case(TEnsemble e) {
    const uint64_t bas = static_cast<uint64_t>(e);
    return bas ? __builtin_ctzll(bas) : 64 + __builtin_ctzll(static_cast<uint64_t>(e >> 64));
}
inline bool contient_tout(TEnsemble e, TEnsemble m) {
    return (e & m) == m;
}

// The white men, black men and empty squares of a board, slot 0 included as it stands.
struct TEnsemblesDamier {
    TEnsemble pions_blancs, pions_noirs, vides;
};

inline TEnsemblesDamier relever_ensembles(const TDamier& d) {
#if defined(__SSE2__)
    // Bytes 0..63 in four loads, 64..72 from a load that ends at the board's last byte.
    const uint8_t* p = d.cases;
    __m128i b[5];
    for (int k = 0; k < 4; ++k) b[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    b[4] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + TAILLE_DAMIER - 16));
    auto releve = [&](uint8_t code) {
        const __m128i c = _mm_set1_epi8(static_cast<char>(code));
        uint64_t bas = 0;
        for (int k = 0; k < 4; ++k)
            bas |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b[k], c))))
                   << (16 * k);
        const uint64_t haut =
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b[4], c))) >> (64 - (TAILLE_DAMIER - 16));
        return static_cast<TEnsemble>(bas) | static_cast<TEnsemble>(haut) << 64;
    };
    return {releve(PION_BLANC), releve(PION_NOIR), releve(VIDE)};
#else
    TEnsemblesDamier e{0, 0, 0};
    for (int s = 0; s < TAILLE_DAMIER; ++s) {
        if (d[s] == PION_BLANC)
            e.pions_blancs |= bit_case(s);
        else if (d[s] == PION_NOIR)
            e.pions_noirs |= bit_case(s);
        else if (d[s] == VIDE)
            e.vides |= bit_case(s);
    }
    return e;
#endif
}

// Square s becomes 73 - s; the wall slot goes to 73, outside the board.
inline TEnsemble refleter(TEnsemble e) {
    auto inverser = [](uint64_t x) {
        x = __builtin_bswap64(x);
        x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
        x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
        x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
        return x;
    };
    const TEnsemble r = static_cast<TEnsemble>(inverser(static_cast<uint64_t>(e))) << 64 |
                        inverser(static_cast<uint64_t>(e >> 64));
    return r >> (128 - 74);
}

// Calls f with each square of e, in rising order or (Descendant) in falling order. The two halves
// of the set are walked apart: shifts of the whole set by a variable count are slow.
template <bool Descendant, typename F> inline void pour_chaque_case(TEnsemble e, F f) {
    uint64_t bas = static_cast<uint64_t>(e), haut = static_cast<uint64_t>(e >> 64);
    if constexpr (Descendant) {
        for (; haut; haut &= ~(uint64_t{1} << (63 - __builtin_clzll(haut)))) f(127 - __builtin_clzll(haut));
        for (; bas; bas &= ~(uint64_t{1} << (63 - __builtin_clzll(bas)))) f(63 - __builtin_clzll(bas));
    } else {
        for (; bas; bas &= bas - 1) f(__builtin_ctzll(bas));
        for (; haut; haut &= haut - 1) f(64 + __builtin_ctzll(haut));
    }
}

// The highest square of a set that is not empty.
inline int derniere_case(TEnsemble e) {
    const uint64_t haut = static_cast<uint64_t>(e >> 64);
    return haut ? 127 - __builtin_clzll(haut) : 63 - __builtin_clzll(static_cast<uint64_t>(e));
}

// The set of one piece code on a board, slot 0 included.
inline TEnsemble ensemble_code(const TDamier& d, uint8_t code) {
#if defined(__SSE2__)
    const uint8_t* p = d.cases;
    const __m128i c = _mm_set1_epi8(static_cast<char>(code));
    uint64_t bas = 0;
    for (int k = 0; k < 4; ++k)
        bas |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(
                   _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)), c))))
               << (16 * k);
    const uint64_t haut =
        static_cast<uint32_t>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + TAILLE_DAMIER - 16)), c))) >>
        (64 - (TAILLE_DAMIER - 16));
    return static_cast<TEnsemble>(bas) | static_cast<TEnsemble>(haut) << 64;
#else
    TEnsemble e = 0;
    for (int s = 0; s < TAILLE_DAMIER; ++s)
        if (d[s] == code) e |= bit_case(s);
    return e;
#endif
}

// The sets of the five codes VIDE to DAME_NOIRE, read in one pass.
struct TEnsemblesCodes {
    TEnsemble code[5];
};
inline TEnsemblesCodes relever_codes(const TDamier& d) {
    TEnsemblesCodes e;
#if defined(__SSE2__)
    const uint8_t* p = d.cases;
    __m128i b[5];
    for (int k = 0; k < 4; ++k) b[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    b[4] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + TAILLE_DAMIER - 16));
    for (int c = 0; c < 5; ++c) {
        const __m128i v = _mm_set1_epi8(static_cast<char>(c));
        uint64_t bas = 0;
        for (int k = 0; k < 4; ++k)
            bas |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b[k], v))))
                   << (16 * k);
        const uint64_t haut =
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b[4], v))) >> (64 - (TAILLE_DAMIER - 16));
        e.code[c] = static_cast<TEnsemble>(bas) | static_cast<TEnsemble>(haut) << 64;
    }
#else
    for (TEnsemble& c : e.code) c = 0;
    for (int s = 0; s < TAILLE_DAMIER; ++s)
        if (d[s] <= DAME_NOIRE) e.code[d[s]] |= bit_case(s);
#endif
    return e;
}

// Squares 1..72, and those of the even rows (0, 2, ..., 10 from the top), of each row's first and
// last square: the neighbour of a square is a fixed step away within each kind of row.
constexpr TEnsemble PLATEAU = (TEnsemble{1} << 73) - 2;
constexpr TEnsemble RANGEES_PAIRES = [] {
    TEnsemble e = 0;
    for (int s = 1; s <= NB_CASES; ++s)
        if ((s - 1) / 6 % 2 == 0) e |= bit_case(s);
    return e;
}();
constexpr TEnsemble RANGEES_IMPAIRES = PLATEAU & ~RANGEES_PAIRES;
constexpr TEnsemble PREMIERES = [] {
    TEnsemble e = 0;
    for (int s = 1; s <= NB_CASES; s += 6) e |= bit_case(s);
    return e;
}();
constexpr TEnsemble DERNIERES = PREMIERES << 5;

// The squares next to those of e in direction d (as voisins[d]).
inline TEnsemble voisins_ensemble(TEnsemble e, int d) {
    const TEnsemble p = e & RANGEES_PAIRES, i = e & RANGEES_IMPAIRES;
    switch (d) {
    case 0: return ((p >> 6) | ((i & ~PREMIERES) >> 7)) & PLATEAU;
    case 1: return (((p & ~DERNIERES) >> 5) | (i >> 6)) & PLATEAU;
    case 2: return ((p << 6) | ((i & ~PREMIERES) << 5)) & PLATEAU;
    default: return (((p & ~DERNIERES) << 7) | (i << 6)) & PLATEAU;
    }
}

// Squares in a set. Without a population-count instruction in the base instruction set, the
// compiler's own count is a library call: the bit-sliced count is faster here.
inline int compte64(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
inline int compte(TEnsemble e) {
    return compte64(static_cast<uint64_t>(e)) + compte64(static_cast<uint64_t>(e >> 64));
}
// The squares whose neighbour in direction d lies in e.
inline TEnsemble vers(int d, TEnsemble e) {
    return voisins_ensemble(e, 3 - d);
}
