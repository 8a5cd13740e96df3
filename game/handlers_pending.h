// Names of the game's other parts that are not built yet: their declarations wait here, their
// bodies and definitions in game/handlers_pending.cpp. Whoever builds one moves its declaration
// into their own header and includes that header here, so that every user keeps compiling.
#pragma once
#include <cstdint>

#include "game/fin_partie.h"
#include "game/saisie_coup.h"
#include "localisation/langues.h"
#include "game/boucle_jeu.h"
#include "game/historique.h"
#include "game/installation.h"
#include "game/ordinateur.h"

class TForm1;

// 1 while a learning session runs: the computer plays itself game after game.
extern uint8_t session_apprentissage;

// Players' names on the board.
extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];
