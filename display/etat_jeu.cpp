/*
 * Defines the shared display state, which starts at zero.
 */
#include "display/etat_jeu.h"

uint8_t damier_inverse = 0;
uint8_t tour_ordinateur = 0;
uint8_t mode_partie = 0;
int32_t clic_en_attente = 0;
int32_t clic_x = 0;
int32_t clic_y = 0;
char dossier_programme[TAILLE_CHEMIN] = {};
