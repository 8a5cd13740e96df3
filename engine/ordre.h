// Move ordering: how the search wants the lists the generator writes. The transposition table's
// move, the last principal variation's line, killer moves (quiet moves that caused cut-offs, two
// per ply), secondary moves (the last move that raised a node's window) and, at the root, the
// scores the moves got in the last iteration.
#pragma once
#include "engine/damier.h"
#include "engine/etat_recherche.h"

#include <cstdint>

// Move of the transposition-table entry found at the node (depart 0 = none).
struct TCoupHachage {
    uint8_t depart;
    uint8_t arrivee;
};
extern TCoupHachage coup_hachage;
// The root moves as the last root node recorded them, and the ordering score each got.
extern uint8_t racine_depart[COUPS_MAX];
extern uint8_t racine_arrivee[COUPS_MAX];
extern int16_t notes_racine[COUPS_MAX];

// Per ply: killer 1 and killer 2; only depart, arrivee and note (the score the move obtained when
// recorded) count. A killer whose depart is 0 is empty.
extern TCoup coups_tueurs[NB_LISTES][2];
// Per ply: the secondary move (depart and arrivee).
extern TCoup coups_secondaires[NB_LISTES];

// Same from and to squares; captured squares are not compared.
inline bool meme_cases(const TCoup& c, uint8_t depart, uint8_t arrivee) {
    return c.depart == depart && c.arrivee == arrivee;
}
inline bool comparer_coups(const TCoup& a, const TCoup& b) {
    return meme_cases(a, b.depart, b.arrivee);
}

// A quiet move that cut off at ply, with its score (better is higher at odd plies, lower at even).
void noter_coup_tueur(const TCoup& coup, int16_t score, uint8_t ply);
// A move that raised the node's window without a cut-off; score is not used.
void noter_coup_secondaire(const TCoup& coup, int16_t score, uint8_t ply);
// Seeds killer 1 of plies 1..limite from the root's principal variation, 290 short of score for the
// mover; every other killer is emptied.
void semer_coups_tueurs(int16_t score, uint8_t limite);
void effacer_coups_tueurs();
void effacer_coups_secondaires();

// Killer-move ordering of listes_coups[ply].
void ordonner_coups(uint8_t ply);
// The last principal variation's capture first in listes_coups[p]; the last captured square is
// not compared.
void ordonner_prises_variation(int8_t p, uint16_t n);
// The root list by the scores its moves got in the last iteration.
void ordonner_racine(uint16_t n);

// The order of a list the generator has just written at ply p, n moves. Plies within two of the
// iteration's depth keep the generation order, and so does every list while no search runs
// (profondeur_iteration 0), except the root's.
// Captures: while the first line of an iteration is descended, the last principal variation's
// capture first, else the killer order.
inline void ordonner_liste_prises(int8_t p, uint16_t n) {
    if (suivre_variation && n >= 2)
        ordonner_prises_variation(p, n);
    else if (n >= 2 && p < profondeur_iteration - 2)
        ordonner_coups(static_cast<uint8_t>(p));
}
// Simple moves: the table move first (note 255), then the killer order below the root and the last
// iteration's scores at the root.
inline void ordonner_liste_simple(int8_t p, uint16_t n) {
    TCoup* l = listes_coups[p];
    if (coup_hachage.depart != 0 && p < profondeur_iteration - 2)
        for (uint16_t i = 0; i < n; i++)
            if (meme_cases(l[i], coup_hachage.depart, coup_hachage.arrivee)) l[i].note = 255;
    if (p > 1 && n >= 2 && p < profondeur_iteration - 2)
        ordonner_coups(static_cast<uint8_t>(p));
    else if (p == 1)
        ordonner_racine(n);
}

// No search runs: the lists the generator writes below the root keep the generation order.
inline void ordre_de_generation() {
    suivre_variation = 0;
    profondeur_iteration = 0;
    coup_hachage = {0, 0};
}
