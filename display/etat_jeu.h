// Game state the board display reads and writes, owned by the game layer.
#pragma once
#include "display/affichage.h"
#include "game/boucle_jeu.h"
#include "game/demarrage.h"
#include "game/fin_partie.h"
#include "game/saisie_coup.h"
