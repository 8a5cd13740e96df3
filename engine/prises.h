// The capture search of one piece under the maximum-capture rule, written once for the generator
// and for the move input's paths: only what is done with each sequence found differs (the
// recorder). The board's lines are held as sets as well, so that a king finds the first piece along
// a line in a few operations rather than square by square. Its tables and its state
// (engine/etat_prises.h) are defined with the generator (engine/generation.cpp), which includes
// this walker and is not included by it.
#pragma once
#include "engine/damier.h"
#include "engine/ensembles.h"
#include "engine/etat_prises.h"

#include <cstdint>

// For each direction d and square s: the squares from s to the edge along d, as a set and in order
// (then the wall slot 0, twice), and how many there are; the row of each square. Two steps along d
// are a fixed distance whatever the row (SAUTS[d]); sauts[d] holds the squares that have two
// squares along d before the edge.
constexpr int SAUTS[NB_DIRECTIONS] = {-13, -11, 11, 13};
struct TLignes {
    TEnsemble ensemble[NB_DIRECTIONS][TAILLE_DAMIER];
    uint8_t cases[NB_DIRECTIONS][TAILLE_DAMIER][13];
    uint8_t longueur[NB_DIRECTIONS][TAILLE_DAMIER];
    uint8_t rangee[TAILLE_DAMIER];
    TEnsemble sauts[NB_DIRECTIONS];
    TLignes();
};
extern const TLignes lignes;

// The squares of e moved two steps back along d: those from which two steps along d land in e.
inline TEnsemble avant_saut(int d, TEnsemble e) {
    const int k = SAUTS[d];
    return (k < 0 ? e << -k : e >> k) & lignes.sauts[d];
}

// The first square of occupees along d from s, 0 when the line is clear to the edge. Directions 2
// and 3 lead to higher squares, 0 and 1 to lower ones. Which half of the set holds it is chosen
// by masks, not branches: it changes from one line to the next.
inline uint8_t premier_occupe(int d, int s, TEnsemble occupees) {
    const TEnsemble e = lignes.ensemble[d][s] & occupees;
    const uint64_t bas = static_cast<uint64_t>(e), haut = static_cast<uint64_t>(e >> 64);
    if (d >= 2) {
        // Bit 63 of the upper half stands for "none" (square 127).
        const uint64_t m = -static_cast<uint64_t>(bas == 0);
        const int t = static_cast<int>(m & 64) + __builtin_ctzll(bas | (m & (haut | uint64_t{1} << 63)));
        return static_cast<uint8_t>(t & -static_cast<int>(t != 127));
    }
    // The wall slot's bit 0, never occupied, stands for "none".
    const uint64_t m = -static_cast<uint64_t>(haut != 0);
    return static_cast<uint8_t>(static_cast<int>(m & 64) + 63 -
                                __builtin_clzll((haut & m) | (~m & (bas | 1))));
}
// How many squares along d from s come before the first of occupees (or the edge).
inline int nombre_libres(int d, int s, TEnsemble occupees) {
    const int t = premier_occupe(d, s, occupees);
    if (t == 0) return lignes.longueur[d][s];
    const int ecart = lignes.rangee[t] - lignes.rangee[s];
    return (ecart < 0 ? -ecart : ecart) - 1;
}

// Walks the sequences of the piece on case_depart_prise, taking pion_adverse and dame_adverse.
// Jumped pieces are marked PIECE_PRISE on damier while the sequence goes on, and the start square is
// left empty. E records: E::etape(prof, l) as the prof-th capture lands on l, E::vider() when a
// longer sequence makes the ones found so far void, E::enregistrer(arrivee) for each sequence of
// nb_prises_max captures ending on arrivee, chemin_prise[1..] holding its captures.
template <class E> struct TMarcheurPrises {
    // What stops a king: every piece but the one that moves; jumped pieces stay until the end.
    TEnsemble occupees;

    void pion(uint8_t s, uint8_t prof) {
        for (int d = 0; d < NB_DIRECTIONS; d++) {
            const uint8_t e = voisins[d][s];
            const uint8_t prise = damier[e];
            if (prise != pion_adverse && prise != dame_adverse) continue;
            const uint8_t l = voisins[d][e];
            if (damier[l] != VIDE) continue;
            damier[e] = PIECE_PRISE;
            damier[s] = VIDE;
            chemin_prise[prof] = e;
            E::etape(prof, l);
            pion(l, static_cast<uint8_t>(prof + 1));
            damier[e] = prise;
            if (prof >= nb_prises_max) {
                if (prof > nb_prises_max) E::vider();
                nb_prises_max = prof;
                E::enregistrer(l);
            }
        }
    }

    // arrivee: the direction of the last jump (anything above 3 for none). A king's search also
    // writes its landing square into chemin_prise one entry past its captures.
    void dame(uint8_t s, uint8_t arrivee, uint8_t prof) {
        chemin_prise[prof + 1] = 0;
        for (int d = 0; d < NB_DIRECTIONS; d++) {
            if (d == 3 - arrivee) continue;
            damier[s] = VIDE;
            // Along its arrival line the king only takes a piece right next to it: the squares
            // further on were reachable from the earlier landing squares.
            const uint8_t n = d == arrivee ? voisins[d][s] : premier_occupe(d, s, occupees);
            const uint8_t prise = damier[n];
            // A piece on the line has the wall slot at worst behind it.
            const uint8_t* l = lignes.cases[d][n];
            if ((prise == pion_adverse || prise == dame_adverse) && damier[l[0]] == VIDE) {
                damier[n] = PIECE_PRISE;
                chemin_prise[prof] = n;
                const int k = nombre_libres(d, n, occupees);
                for (int j = 0; j < k; ++j) {
                    chemin_prise[prof + 1] = l[j];
                    E::etape(prof, l[j]);
                    dame(l[j], static_cast<uint8_t>(d), static_cast<uint8_t>(prof + 1));
                }
                damier[n] = prise;
            }
            // The sequence ending on this landing square goes in once, at the first direction
            // where nothing longer has been found yet.
            if (prof > nb_prises_max && chemin_prise[prof] != 0) {
                if (prof > nb_prises_max + 1) E::vider();
                nb_prises_max = static_cast<uint8_t>(prof - 1);
                E::enregistrer(chemin_prise[prof]);
                chemin_prise[prof] = 0;
            }
        }
    }
};

// The walker for the piece on s of damier, its start square already counted as empty.
template <class E> TMarcheurPrises<E> marcheur_prises(uint8_t s) {
    return {PLATEAU & ~ensemble_code(damier, VIDE) & ~bit_case(s)};
}
