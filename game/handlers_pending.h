// Names of the game's other parts that are not built yet: their declarations wait here, their
// bodies and definitions in game/handlers_pending.cpp. Whoever builds one moves its declaration
// into their own header and includes that header here, so that every user keeps compiling.
#pragma once
#include <cstdint>

#include "game/fin_partie.h"
#include "game/saisie_coup.h"
#include "localisation/langues.h"

class TForm1;

// Kind of game (mode_partie).
constexpr uint8_t MODE_ENTRAINEMENT = 0;
constexpr uint8_t MODE_MATCH = 1;
constexpr uint8_t MODE_MATCH_TERMINE = 5;

// Game end (declared in game/fin_partie.h): the ratings a match is played at.
extern int32_t points_blancs;
extern int32_t points_noirs;

// The game record's restore of the snapshot at demi_coup (board, clocks, names, computer colour).
void restaurer_instantane();
// The engine must not think on the opponent's time before the next move.
extern uint8_t prise_multiple;
// Players' names on the board.
extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];
// 1 = the opponent is the computer, 0 = two humans.
extern uint8_t contre_ordinateur;

// Position set-up.
extern uint8_t mode_installation;
extern int16_t piece_palette;

// The game record.
void stocker_instantane();
void noter_coup(uint8_t arrivee);
