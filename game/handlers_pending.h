// Names of the game's other parts that are not built yet: their declarations wait here, their
// bodies and definitions in game/handlers_pending.cpp. Whoever builds one moves its declaration
// into their own header and includes that header here, so that every user keeps compiling.
#pragma once
#include <cstdint>

#include "localisation/langues.h"

class TForm1;

// Kind of game (mode_partie).
constexpr uint8_t MODE_ENTRAINEMENT = 0;
constexpr uint8_t MODE_MATCH = 1;
constexpr uint8_t MODE_MATCH_TERMINE = 5;

// Game end: the ways a game ends on time, and the ratings a match is played at.
constexpr uint8_t FIN_TEMPS_HUMAIN = 4;
constexpr uint8_t FIN_TEMPS_ORDINATEUR = 5;
void terminer_partie(TForm1* form, uint8_t type);
extern int32_t points_blancs;
extern int32_t points_noirs;

// The game record's restore of the snapshot at demi_coup (board, clocks, names, computer colour).
void restaurer_instantane();
// The engine must not think on the opponent's time before the next move.
extern uint8_t prise_multiple;
// Non-zero while a piece is picked for a move being entered.
extern uint8_t piece_choisie;
// Players' names on the board.
extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];
// 1 = the opponent is the computer, 0 = two humans.
extern uint8_t contre_ordinateur;
