/*
 * Defines the turn start stamps and running totals, all zero at start.
 */
#include "game/socle/temps.h"

int32_t debut_tour_blancs = 0;
int32_t debut_tour_noirs = 0;
int32_t temps_en_cours = 0;
int32_t temps_en_cours_blancs = 0;
int32_t temps_en_cours_noirs = 0;
