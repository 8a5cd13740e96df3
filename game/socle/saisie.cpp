/*
 * Defines the move-entry state, starting with no piece picked.
 */
#include "game/socle/saisie.h"

TSaisieCoup saisie_coup;
int16_t piece_choisie = 0;
TDernierCoup dernier_coup;
uint16_t nb_coups_legaux = 0;
uint8_t coup_en_affichage = 0;
uint32_t nb_navigations = 0;
