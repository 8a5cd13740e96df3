// Names of the game's other parts that are not built yet: their declarations wait here, their
// bodies and definitions in game/handlers_pending.cpp. Whoever builds one moves its declaration
// into their own header and includes that header here, so that every user keeps compiling.
#pragma once
#include <cstdint>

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
