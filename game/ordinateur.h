// The computer's move: the search with the menus locked, the beginner level's weaker move, the
// computer's draw offer, the move shown on the board and recorded, the human's turn after it, the
// long-game draw rule of computer-against-computer games; and the swap of sides.
#pragma once
#include <cstdint>

#include "engine/partie.h"

class TForm1;

// Squares of the computer's last move, framed until its next move starts; 0 = none.
struct TCoupSurligne {
    uint8_t depart;
    uint8_t arrivee;
};
extern TCoupSurligne coup_surligne;

// Pieces on the board at each computer move, by half-move. Only the long-game rule reads it, 60
// half-moves back: the table is used as a ring, so games longer than the record keep the rule.
extern int32_t nb_pieces_demi_coup[NB_INSTANTANES];
int32_t& pieces_au_demi_coup(int32_t n);
// A new or loaded game starts with no count, so the rule never compares with another game.
void oublier_pieces_demi_coup();

// Called by the game loop with damier equal to the shown board and trait the computer's side.
void jouer_ordinateur(TForm1* form);
// The computer's own search runs (not its thinking on the opponent's time): commands run from
// inside it.
bool ordinateur_en_recherche();

// Whether the kind of game has the computer play the side to move on the board: both sides when
// it plays itself, its own colour against a human, neither between two humans.
bool ordinateur_au_trait(TForm1* form);
// Whether the computer is to search the position on the board now: it plays the side to move,
// the game goes on and no position is being set up.
bool ordinateur_doit_jouer(TForm1* form);
// Whether the computer takes the move unasked: it is to search the position on the board, and
// that position ends the record. In the middle of the record it waits for the user, so that going
// through the game never plays over the moves after it; the swap of sides and the set-up's
// hand-over still ask it to play there.
bool ordinateur_prend_le_trait(TForm1* form);
// The computer plays colour `couleur` (1 Black, 0 White). Against a human the two names change
// sides with it, so that each name stays over the clock of the side it plays.
void prendre_couleur_ordinateur(TForm1* form, uint8_t couleur);

// The computer offers a draw: at most 4 pieces, one king or more, past half-move 20, no capture
// in the last 20 half-moves (all of them in the record) and no forced result found.
bool ordinateur_propose_nulle();
// Computer against computer: past half-move 400 the piece count has not changed in 60 half-moves
// and neither side is found winning.
bool partie_longue_nulle();
