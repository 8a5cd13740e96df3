// The computer's move: the search with the menus locked, the beginner level's weaker move, the
// computer's draw offer, the move shown on the board and recorded, the human's turn after it, the
// long-game draw rule of computer-against-computer games. Who plays the side to move is the
// turn's, in game/socle/tour.h; the piece counts of the long-game rule are the game in progress's.
#pragma once
#include <cstdint>

#include "engine/partie.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/tour.h"

class TForm1;

// Squares of the computer's last move, framed until its next move starts; 0 = none.
struct TCoupSurligne {
    uint8_t depart;
    uint8_t arrivee;
};
extern TCoupSurligne coup_surligne;

// Called by the game loop with damier equal to the shown board and trait the computer's side.
void jouer_ordinateur(TForm1* form);

// The computer offers a draw: at most 4 pieces, one king or more, past half-move 20, no capture
// in the last 20 half-moves (all of them in the record) and no forced result found.
bool ordinateur_propose_nulle();
// Computer against computer: past half-move 400 the piece count has not changed in 60 half-moves
// and neither side is found winning.
bool partie_longue_nulle();
