#include "engine/formations.h"

int16_t evaluer_formations(uint8_t) { return 0; }
