// The learning session's flag, read by the game end.
#pragma once
#include <cstdint>

// 1 while a learning session runs: the computer plays itself game after game.
extern uint8_t session_apprentissage;
