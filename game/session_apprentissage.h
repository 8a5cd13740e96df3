// Learning sessions and lessons: the computer plays itself game after game, each game's end is
// analysed and its final position offered as a lesson; "Apprendre ?" after an analysis; lesson
// files loaded into the learned-position table.
// The session's flag and the analysis scores the lesson reads are the game in progress's, in
// game/socle/partie_en_cours.h.
#pragma once
#include <cstdint>

#include "game/socle/partie_en_cours.h"

// A lesson is offered only after more than this many half-moves...
constexpr int32_t DEMI_COUPS_LECON_MIN = 20;
// ...and when the two sides' material differs by less than this.
constexpr int ECART_MATERIEL_LECON = 3;

// Material of a side on damier: 3 a man, 1 a king.
int materiel_lecon(int camp);
// Whether the position on damier at demi_coup is offered as a lesson.
bool lecon_offerte();
// cle_index and cle_verrou of damier as the search looks it up with the side to move of record
// demi_coup (the side that did not make its last move).
void cles_lecon();
