#include "engine/motifs.h"

int16_t evaluer_motifs(uint8_t) { return 0; }
int16_t evaluer_structure(uint8_t) { return 0; }
