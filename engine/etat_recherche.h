// What the modules below the search read of its state: the side it runs for, the running
// iteration and its first line, and the counters of the path to the node being searched.
// Declarations only (engine/recherche.cpp defines them), so that the generator, the ordering,
// the make-move and the transposition table depend on these names and not on the search.
#pragma once
#include "engine/damier.h"

#include <cstdint>

extern uint8_t camp_racine;
extern uint8_t camp_adverse;
// Their men's codes.
extern uint8_t pion_camp_racine, pion_camp_adverse;

// Depth of the running iteration (0 while no search runs).
extern int32_t profondeur_iteration;
// Set while the search descends the first line of an iteration.
extern uint8_t suivre_variation;
// Triangular principal-variation table: row p holds the best line from ply p, entries p, p + 1, ...;
// an entry whose depart is 0 ends a line. Row 1 is the root's line.
extern TCoup variation_principale[NB_LISTES][NB_LISTES];
inline TCoup (&derniere_variation)[NB_LISTES] = variation_principale[1];

// Capture plies on the path from the root to each ply.
extern uint8_t prises_sur_chemin[NB_LISTES + 1];
// Depth change of the root move being searched: 0, -1 or -2.
extern int32_t reduction_racine;
// Plies in a row without a capture list on the current path.
extern uint8_t coups_calmes;
