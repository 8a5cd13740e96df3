// Game end: the ways a game ends.
#pragma once
#include <cstdint>

class TForm1;

// Kind of game (mode_partie).
constexpr uint8_t MODE_ENTRAINEMENT = 0;
constexpr uint8_t MODE_MATCH = 1;
constexpr uint8_t MODE_MATCH_TERMINE = 5;
// 0 training game, 1 rated match in progress, 5 match finished and rated.
extern uint8_t mode_partie;

constexpr uint8_t FIN_SANS_COUP = 0;
constexpr uint8_t FIN_NULLE = 1;
constexpr uint8_t FIN_REPETITION = 3;
constexpr uint8_t FIN_TEMPS_HUMAIN = 4;
constexpr uint8_t FIN_TEMPS_ORDINATEUR = 5;
constexpr uint8_t FIN_ABANDON = 6;

void terminer_partie(TForm1* form, uint8_t type);
// Recounts and shows each side's pieces.
void compter_pions(TForm1* form);
