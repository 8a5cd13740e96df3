// The turn: who plays the side to move, and the flags about it that the game loop and the commands
// share. The side to move itself (trait) is the engine's game state, in engine/partie.h.
#pragma once
#include <cstdint>

class TForm1;

// 1 while the computer is to move or thinking.
extern uint8_t tour_ordinateur;
// The computer gets the move at the next pass of the game loop (set-up left with it to move).
extern uint8_t demarrer_ordinateur;
// Quit request: set by the two ways out, cleared by the start-up.
extern uint8_t fin_programme;
// The engine must not think on the opponent's time now: the side to move has a capture of more
// than two pieces, or another position has just been put on the board.
extern uint8_t prise_multiple;
// Result of the last search run by the loop or by the computer's move.
extern int16_t coup_choisi;

// 1 while the set-up mode is on: board clicks place piece_palette, the computer neither moves nor
// thinks.
extern uint8_t mode_installation;
// Piece code chosen in the palette (VIDE .. DAME_NOIRE).
extern int16_t piece_palette;
// 1 = the opponent is the computer, 0 = two humans.
extern uint8_t contre_ordinateur;
// 1 = the computer plays Black, 0 = White.
extern uint8_t couleur_ordinateur;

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

// Ends the thinking on the user's time if it runs. It has no bound of its own: whatever takes its
// reason away (the setting unchecked, the computer given both sides, the game's end) ends it.
void arreter_reflexion_adverse();

// The computer's own search runs (not its thinking on the opponent's time): commands run from
// inside it. It runs while a TRechercheOrdinateur lives.
bool ordinateur_en_recherche();
class TRechercheOrdinateur {
public:
    TRechercheOrdinateur();
    ~TRechercheOrdinateur();
    TRechercheOrdinateur(const TRechercheOrdinateur&) = delete;
    TRechercheOrdinateur& operator=(const TRechercheOrdinateur&) = delete;
};

// Against a human the computer's name stands on its side; between two humans, or when it plays
// itself, the names stay.
bool noms_suivent_ordinateur(TForm1* form);
// The computer plays colour `couleur` (1 Black, 0 White). Against a human the two names change
// sides with it, so that each name stays over the clock of the side it plays.
void prendre_couleur_ordinateur(TForm1* form, uint8_t couleur);
// Called where the computer playing itself or two humans playing ends. Meanwhile the computer
// took every colour it moved for, the names staying where they were: the names are the players'
// and no colour the computer happened to play moves them, in force or in any snapshot. When the
// names follow the computer again and its name stands on one side only, it goes back to that side;
// names that are neither or both the computer's leave it the colour it has.
void reprendre_couleur_ordinateur(TForm1* form);
// The user gives the computer colour `couleur` (the set-up's switch). The names go with it against
// a human, and in the other kinds of game too when the computer's name stands on one side only, so
// that the choice stands once the computer plays against a human again.
void choisir_couleur_ordinateur(TForm1* form, uint8_t couleur);
