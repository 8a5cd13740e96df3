// The time a move may take: its allotment from the time control, the half-move and the clock of
// the side to move, in seconds of lire_heure.
#pragma once
#include <cstdint>

// What the allotment is made from.
struct TLimitesTemps {
    int32_t demi_coup;      // the half-move whose position is searched
    int32_t cadence_temps;  // the time control (engine/partie.h)
    int32_t cadence_limite; // its cap of the side's total time
    int32_t temps_utilise;  // the side's clock total at the start
    bool analyse;           // game analysis: a fiftieth of the control a move
    bool sans_limite;       // thinking on the opponent's time
};
struct TTempsAlloue {
    int32_t alloue;        // what the move is meant to take
    int32_t maximum;       // 5 x the allotment: hard limit of this move's own time
    int32_t limite_totale; // hard limit of the side's total time
};
TTempsAlloue allouer_temps(const TLimitesTemps& l);
