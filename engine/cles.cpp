/*
 * Both keys are the exclusive-or over squares 1..72 of each piece's table entry; empty squares and
 * codes above 4 add nothing.
 */
#include "engine/cles.h"

#include "engine/damier.h"

uint32_t cles_index[NB_CLES];
uint32_t cles_verrou[NB_CLES];
uint32_t cle_index;
uint32_t cle_verrou;

void calculer_cles() {
    uint32_t i = 0, v = 0;
    for (int s = 1; s <= NB_CASES; s++) {
        uint8_t code = damier[s];
        if (code == VIDE || code > DAME_NOIRE) continue;
        i ^= cles_index[indice_cle(code, s)];
        v ^= cles_verrou[indice_cle(code, s)];
    }
    cle_index = i;
    cle_verrou = v;
}
