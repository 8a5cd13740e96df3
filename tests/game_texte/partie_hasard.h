// Games played with seeded random legal moves, recorded as the window records them.
#pragma once
#include <cstring>
#include <random>
#include <vector>

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/partie.h"

inline void position_depart() {
    damier[0] = CASE_BORD;
    for (int s = 1; s <= NB_CASES; ++s) damier[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
}

struct Record {
    std::vector<TInstantane> r = std::vector<TInstantane>(NB_INSTANTANES);
    int n = 0;
    bool couronnement = false, rafle = false;
};

// Of moves with the same squares only the first is chosen: the text names no more than the
// squares. Needs the engine's move lists; leaves damier at the game's end.
inline Record jouer_au_hasard(unsigned graine, int max) {
    Record g;
    std::mt19937 hasard(graine);
    position_depart();
    std::memcpy(g.r[0].cases, damier.cases, TAILLE_DAMIER);
    int camp = BLANCS;
    while (g.n < max) {
        const uint16_t nb = lister_coups_legaux(camp);
        if (nb == 0) break;
        TCoup c = listes_coups[1][hasard() % nb];
        for (uint16_t k = 0; k < nb; ++k)
            if (listes_coups[1][k].depart == c.depart && listes_coups[1][k].arrivee == c.arrivee) {
                c = listes_coups[1][k];
                break;
            }
        const uint8_t p = code_a_l_arrivee(damier[c.depart], c.arrivee);
        if (p != damier[c.depart]) g.couronnement = true;
        damier[c.depart] = VIDE;
        for (int k = 0; k < c.nb_prises; ++k) damier[c.prises[k]] = VIDE;
        damier[c.arrivee] = p;
        g.rafle = g.rafle || c.nb_prises >= 2;
        TInstantane& r = g.r[++g.n];
        std::memcpy(r.cases, damier.cases, TAILLE_DAMIER);
        r.depart = c.depart;
        r.arrivee = c.arrivee;
        r.nb_prises = c.nb_prises;
        camp = 1 - camp;
    }
    return g;
}

// The first seeded game with a crowning and a capture of several pieces that ends on White's
// move (n = 0 when none is found).
inline Record partie_complete() {
    for (unsigned graine = 1; graine < 400; ++graine) {
        Record g = jouer_au_hasard(graine, 499);
        if (g.couronnement && g.rafle && g.n % 2 == 1) return g;
    }
    return {};
}
