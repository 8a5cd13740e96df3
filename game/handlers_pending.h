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

// Game end (declared in game/fin_partie.h): the ratings a match is played at.
extern int32_t points_blancs;
extern int32_t points_noirs;

// Result state of the game.
constexpr uint8_t GAIN_NOIRS = 0, NULLE = 1, GAIN_BLANCS = 2, EN_COURS = 3;
extern uint8_t etat_partie;

// Players' names on the board.
extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];
