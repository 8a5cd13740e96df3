#include "engine/generation.h"

#include "engine/ensembles.h"
#include "engine/ordre.h"
#include "engine/prises.h"

#include <cassert>
#include <cstddef>
#include <cstring>

uint8_t case_depart_prise;
uint8_t pion_adverse;
uint8_t dame_adverse;

TLignes::TLignes() : ensemble{}, cases{}, longueur{}, rangee{}, sauts{} {
    for (int s = 1; s < TAILLE_DAMIER; s++) rangee[s] = static_cast<uint8_t>((s - 1) / 6);
    for (int d = 0; d < NB_DIRECTIONS; d++)
        for (int s = 1; s < TAILLE_DAMIER; s++) {
            int k = 0;
            for (uint8_t t = voisins[d][s]; t != 0; t = voisins[d][t]) {
                cases[d][s][k++] = t;
                ensemble[d][s] |= bit_case(t);
            }
            longueur[d][s] = static_cast<uint8_t>(k);
            if (k >= 2) sauts[d] |= bit_case(s);
        }
}
const TLignes lignes;

namespace {

// The generator's recorder: the sequence goes into the ply's list.
struct TVersListe {
    static void etape(uint8_t, uint8_t) {}
    static void vider() { nb_coups[profondeur] = 0; }
    static void enregistrer(uint8_t arrivee) { ajouter_coup(case_depart_prise, arrivee, profondeur); }
};

// Whether the king on s has a piece to take: along some line the first piece met is the
// opponent's with an empty square behind it.
bool prise_de_dame_possible(uint8_t s, TEnsemble occupees) {
    for (int d = 0; d < NB_DIRECTIONS; d++) {
        const uint8_t t = premier_occupe(d, s, occupees);
        if (static_cast<uint8_t>(damier[t] - pion_adverse) < 2 && damier[voisins[d][t]] == VIDE) return true;
    }
    return false;
}

// The men of the side that have a first jump: an opponent's piece next to them with an empty
// square behind it.
TEnsemble pions_preneurs(TEnsemble pions, TEnsemble adverses, TEnsemble vides) {
    TEnsemble preneurs = 0;
    for (int d = 0; d < NB_DIRECTIONS; d++) preneurs |= vers(d, adverses) & avant_saut(d, vides);
    return pions & preneurs;
}

// Runs the capture searches of the side's pieces that have something to take, in its scan order
// (Black from square 1 up, White from 72 down). The men's first jumps are found for all of them at
// once.
template <bool Noirs>
void chercher_prises_camp(TEnsemble pions, TEnsemble dames, TEnsemble adverses, TEnsemble vides) {
    constexpr uint8_t pion = pion_du_camp(Noirs);
    const TEnsemble occupees = PLATEAU & ~vides;
    pour_chaque_case<!Noirs>(pions_preneurs(pions, adverses, vides) | dames, [occupees](int c) {
        const uint8_t s = static_cast<uint8_t>(c);
        const uint8_t code = damier[s];
        if (code != pion && !prise_de_dame_possible(s, occupees)) return;
        case_depart_prise = s;
        TMarcheurPrises<TVersListe> m{occupees & ~bit_case(s)};
        if (code == pion)
            m.pion(s, 1);
        else
            m.dame(s, 7, 1);
        damier[s] = code;
    });
}

// A simple move written in two stores: depart, arrivee and a count of no capture in the first
// four bytes (the first capture slot cleared with them), then the note.
inline void ecrire_coup_simple(TCoup& c, uint8_t s, uint8_t t) {
    const uint32_t tete = static_cast<uint32_t>(s) | static_cast<uint32_t>(t) << 8;
    std::memcpy(&c, &tete, sizeof tete);
    c.note = 0;
}
static_assert(offsetof(TCoup, depart) == 0 && offsetof(TCoup, arrivee) == 1 &&
              offsetof(TCoup, nb_prises) == 2 && offsetof(TCoup, prises) == 3 && offsetof(TCoup, note) >= 4);

// One piece's simple moves from liste[n] on; each returns the new count. Each candidate is
// written and kept by counting it only when its square is free: no branch on the board. Inlined
// into the generator's loops, where they run for every piece.
template <bool Noirs>
[[gnu::always_inline]] inline unsigned simples_pion(TCoup* liste, unsigned n, uint8_t s) {
    constexpr int d0 = Noirs ? 2 : 0;
    for (int d = d0; d < d0 + 2; d++) {
        const uint8_t t = voisins[d][s];
        ecrire_coup_simple(liste[n], s, t);
        n += damier[t] == VIDE;
    }
    return n;
}
[[gnu::always_inline]] inline unsigned simples_dame(TCoup* liste, unsigned n, uint8_t s, TEnsemble occupees) {
    // Four candidates at a time: a loop whose count changes with every line would be mispredicted
    // where a few stores more are not.
    for (int d = 0; d < NB_DIRECTIONS; d++) {
        const uint8_t* r = lignes.cases[d][s];
        const int k = nombre_libres(d, s, occupees);
        for (int j = 0; j < k; j += 4)
            for (int i = j; i < j + 4; i++) ecrire_coup_simple(liste[n + i], s, r[i]);
        n += k;
    }
    return n;
}

// The simple moves, when there is nothing to take, written at the end of the list. Men with no
// free square ahead are not visited; a piece is skipped only when the list has no room for its
// candidates.
template <bool Noirs>
void ajouter_coups_simples(TEnsemble pions, TEnsemble dames, TEnsemble vides, int8_t p) {
    constexpr int d0 = Noirs ? 2 : 0;
    TCoup* const liste = listes_coups[p];
    unsigned n = nb_coups[p];
    const TEnsemble occupees = PLATEAU & ~vides;
    pions &= vers(d0, vides) | vers(d0 + 1, vides);
    if (dames == 0) {
        pour_chaque_case<!Noirs>(pions, [&](int c) {
            if (n <= COUPS_MAX - COUPS_PIECE_MAX) n = simples_pion<Noirs>(liste, n, static_cast<uint8_t>(c));
        });
    } else {
        constexpr uint8_t code_pion = pion_du_camp(Noirs);
        pour_chaque_case<!Noirs>(pions | dames, [&](int c) {
            const uint8_t s = static_cast<uint8_t>(c);
            if (n > COUPS_MAX - COUPS_PIECE_MAX) return;
            n = damier[s] == code_pion ? simples_pion<Noirs>(liste, n, s)
                                       : simples_dame(liste, n, s, occupees);
        });
    }
    nb_coups[p] = static_cast<uint16_t>(n);
}

// The side's men and kings, the opponent's pieces and the empty squares, with the opponent's codes
// set for the capture searches.
struct TCamp {
    TEnsemble pions, dames, adverses, vides;
};
// From the sets of damier as the caller keeps them.
TCamp lire_camp(bool noirs, const TEnsemblesCodes& codes) {
    viser_adversaire(noirs);
#ifndef NDEBUG
    const TEnsemblesCodes lus = relever_codes(damier);
    assert(std::memcmp(&lus, &codes, sizeof lus) == 0);
#endif
    return {codes.code[pion_du_camp(noirs)] & PLATEAU, codes.code[dame_du_camp(noirs)] & PLATEAU,
            codes.code[pion_adverse] | codes.code[dame_adverse], codes.code[VIDE] & PLATEAU};
}

// From the board itself: four sets in one pass of vector compares, the opponent's two codes
// together.
TCamp lire_camp(bool noirs) {
    viser_adversaire(noirs);
#if defined(__SSE2__)
    const uint8_t* o = damier.cases;
    const __m128i vide = _mm_setzero_si128();
    const __m128i pion = _mm_set1_epi8(static_cast<char>(pion_du_camp(noirs)));
    const __m128i dame = _mm_set1_epi8(static_cast<char>(dame_du_camp(noirs)));
    const __m128i pa = _mm_set1_epi8(static_cast<char>(pion_adverse));
    const __m128i da = _mm_set1_epi8(static_cast<char>(dame_adverse));
    uint64_t bas[4] = {0, 0, 0, 0}, haut[4];
    // Bytes 0..63 in four loads, 64..72 from a load that ends at the board's last byte.
    for (int k = 0; k < 5; ++k) {
        const __m128i x =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + (k < 4 ? 16 * k : TAILLE_DAMIER - 16)));
        const uint32_t m[4] = {static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, pion))),
                               static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, dame))),
                               static_cast<uint32_t>(_mm_movemask_epi8(
                                   _mm_or_si128(_mm_cmpeq_epi8(x, pa), _mm_cmpeq_epi8(x, da)))),
                               static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, vide)))};
        for (int j = 0; j < 4; ++j) {
            if (k < 4)
                bas[j] |= static_cast<uint64_t>(m[j]) << (16 * k);
            else
                haut[j] = m[j] >> (64 - (TAILLE_DAMIER - 16));
        }
    }
    auto ensemble = [&](int j) {
        return static_cast<TEnsemble>(bas[j]) | static_cast<TEnsemble>(haut[j]) << 64;
    };
    return {ensemble(0) & PLATEAU, ensemble(1) & PLATEAU, ensemble(2), ensemble(3) & PLATEAU};
#else
    return lire_camp(noirs, relever_codes(damier));
#endif
}

bool prise_obligatoire_camp(const TCamp& c) {
    if (pions_preneurs(c.pions, c.adverses, c.vides) != 0) return true;
    const TEnsemble occupees = PLATEAU & ~c.vides;
    bool prise = false;
    pour_chaque_case<false>(
        c.dames, [&](int s) { prise = prise || prise_de_dame_possible(static_cast<uint8_t>(s), occupees); });
    return prise;
}

uint16_t generer_coups_camp(bool noirs, const TCamp& c) {
    const int8_t p = profondeur;
    nb_coups[p] = 0;
    nb_prises_max = 0;
    chemin_prise[1] = 0;

    const auto [pions, dames, adverses, vides] = c;
    if (noirs)
        chercher_prises_camp<true>(pions, dames, adverses, vides);
    else
        chercher_prises_camp<false>(pions, dames, adverses, vides);

    uint16_t n = nb_coups[p];
    if (n > 0) {
        ordonner_liste_prises(p, n);
        return n;
    }

    if (noirs)
        ajouter_coups_simples<true>(pions, dames, vides, p);
    else
        ajouter_coups_simples<false>(pions, dames, vides, p);

    n = nb_coups[p];
    ordonner_liste_simple(p, n);
    return n;
}

} // namespace

bool prise_obligatoire(int8_t camp) {
    return prise_obligatoire_camp(lire_camp(camp == NOIRS));
}
bool prise_obligatoire(int8_t camp, const TEnsemblesCodes& codes) {
    return prise_obligatoire_camp(lire_camp(camp == NOIRS, codes));
}
uint16_t generer_coups(int8_t camp) {
    return generer_coups_camp(camp == NOIRS, lire_camp(camp == NOIRS));
}
uint16_t generer_coups(int8_t camp, const TEnsemblesCodes& codes) {
    return generer_coups_camp(camp == NOIRS, lire_camp(camp == NOIRS, codes));
}

unsigned ajouter_coups_simples_piece(TCoup* liste, unsigned n, uint8_t s, int8_t camp, bool dame) {
    if (dame) return simples_dame(liste, n, s, PLATEAU & ~ensemble_code(damier, VIDE));
    return camp == NOIRS ? simples_pion<true>(liste, n, s) : simples_pion<false>(liste, n, s);
}

uint16_t lister_coups_legaux(int camp) {
    profondeur = 1;
    allouer_listes_coups();
    effacer_coups_tueurs();
    effacer_coups_secondaires();
    damier[0] = CASE_BORD;
    return generer_coups(camp == NOIRS ? NOIRS : BLANCS);
}
