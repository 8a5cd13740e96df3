/*
 * Storage for the game state that engine/partie.h declares; everything starts at zero except the
 * time control, which is 160 seconds over the game with a hard cap of 178.
 */
#include "engine/partie.h"

TInstantane historique[NB_INSTANTANES];
int32_t demi_coup = 0;
int32_t nb_demi_coups = 0;
uint8_t trait = 0;
uint8_t trait_dernier = 0;

THorloge horloge_blancs;
THorloge horloge_noirs;

int32_t cadence_temps = 160;
int32_t cadence_limite = 178;

int32_t reflexion_adverse = 0;
uint8_t analyse_partie = 0;
int32_t demi_coup_analyse = 0;

uint8_t utiliser_bibliotheque = 0;
int32_t nb_coups_bibliotheque = 0;
int32_t coups_bibliotheque_depart[MAX_COUPS_BIBLIOTHEQUE];
int32_t coups_bibliotheque_arrivee[MAX_COUPS_BIBLIOTHEQUE];
