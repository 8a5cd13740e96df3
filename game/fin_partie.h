// Game end: the ways a game ends.
#pragma once
#include <cstdint>

class TForm1;

constexpr uint8_t FIN_SANS_COUP = 0;
constexpr uint8_t FIN_NULLE = 1;
constexpr uint8_t FIN_REPETITION = 3;
constexpr uint8_t FIN_TEMPS_HUMAIN = 4;
constexpr uint8_t FIN_TEMPS_ORDINATEUR = 5;
constexpr uint8_t FIN_ABANDON = 6;

void terminer_partie(TForm1* form, uint8_t type);
