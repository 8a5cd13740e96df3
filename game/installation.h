// Position set-up (the page Probleme0 and its palette), the initial position of a new game, and
// the side controls: who the opponent is, which colour the computer plays, who is to move and in
// which direction White plays.
#pragma once
#include <cstdint>

class TForm1;

// 1 while the set-up mode is on: board clicks place piece_palette, the computer neither moves nor
// thinks.
extern uint8_t mode_installation;
// Piece code chosen in the palette (VIDE .. DAME_NOIRE).
extern int16_t piece_palette;
// The computer gets the move at the next pass of the game loop (set-up left with it to move).
extern uint8_t demarrer_ordinateur;
// 1 = the opponent is the computer, 0 = two humans.
extern uint8_t contre_ordinateur;
// 1 = the computer plays Black, 0 = White.
extern uint8_t couleur_ordinateur;

// Captions of the three switch panels.
const char* legende_couleur_ordinateur(int langue, bool ordinateur_noir);
const char* legende_qui_joue(int langue, bool ordinateur_joue);
const char* legende_sens(int langue, bool damier_tourne);

// The static scores of the position on damier shown in Blancs and Noirs (recounts the pieces).
void afficher_evaluations(TForm1* form);
