// The game's state that the engine reads: the game record, the half-move counters, the side to
// move, the clocks, the time control and the flags the game loop sets around a search. Data only;
// the game layer writes it, the search reads it.
#pragma once
#include <cstddef>
#include <cstdint>

// One side's clock, in whole seconds.
struct THorloge {
    int32_t total;    // seconds used in the game
    int32_t secondes; // seconds part of the value last shown
    int32_t minutes;  // minutes part of the value last shown
};

// Snapshot of the game after one half-move. 128 bytes, little-endian: it is also the unit of the
// game files, so the layout is fixed.
struct TInstantane {
    uint8_t cases[73]; // piece code per square 1..72; byte 0 is the board's wall slot
    uint8_t nb_prises; // pieces captured by the move that led here
    uint8_t depart;    // from square of that move (0 in the start position)
    uint8_t arrivee;   // to square of that move
    int32_t temps_blancs;
    int32_t temps_noirs;
    char nom_joueur_blancs[20];
    char nom_joueur_noirs[20];
    uint8_t couleur_ordinateur; // 1 = the computer plays Black
    uint8_t reserve[3];
};
static_assert(sizeof(TInstantane) == 128);
static_assert(offsetof(TInstantane, nb_prises) == 73 && offsetof(TInstantane, temps_blancs) == 76);
static_assert(offsetof(TInstantane, nom_joueur_blancs) == 84 &&
              offsetof(TInstantane, couleur_ordinateur) == 124);

constexpr int32_t NB_INSTANTANES = 510;
// Record n is the position after half-move n; record 0 the position the game started from.
extern TInstantane historique[NB_INSTANTANES];
extern int32_t demi_coup;     // half-move whose position is on the board
extern int32_t nb_demi_coups; // half-moves recorded
extern uint8_t trait;         // side to move on the board
extern uint8_t trait_dernier; // side to move after the last half-move played

extern THorloge horloge_blancs;
extern THorloge horloge_noirs;

// Time control: 1..5 limit the depth, 32000 removes the limit, other values are seconds spread
// over the game (engine/temps.h). The limit is the hard cap of a side's total time.
extern int32_t cadence_temps;
extern int32_t cadence_limite;

// Set by the game loop while the engine thinks on the opponent's time.
extern int32_t reflexion_adverse;
// Game analysis running, and the half-move at which it started.
extern uint8_t analyse_partie;
extern int32_t demi_coup_analyse;

// Opening library: switched on, and the candidates of the last lookup (internal squares).
constexpr int32_t MAX_COUPS_BIBLIOTHEQUE = 20;
extern uint8_t utiliser_bibliotheque;
extern int32_t nb_coups_bibliotheque;
extern int32_t coups_bibliotheque_depart[MAX_COUPS_BIBLIOTHEQUE];
extern int32_t coups_bibliotheque_arrivee[MAX_COUPS_BIBLIOTHEQUE];

// The record of half-move n when n lies in the record, else nullptr: every read at
// demi_coup +- k goes through here.
inline const TInstantane* instantane(int32_t n) {
    return n >= 0 && n < NB_INSTANTANES ? &historique[n] : nullptr;
}
