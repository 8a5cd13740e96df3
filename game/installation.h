// Position set-up (the page Probleme0 and its palette), the initial position of a new game, and
// the side controls: who the opponent is, which colour the computer plays, who is to move and in
// which direction White plays.
// The set-up mode and who plays which side are the turn's, in game/socle/tour.h.
#pragma once
#include <cstdint>

#include "game/socle/tour.h"

class TForm1;

// Captions of the three switch panels.
const char* legende_couleur_ordinateur(int langue, bool ordinateur_noir);
const char* legende_qui_joue(int langue, bool ordinateur_joue);
const char* legende_sens(int langue, bool damier_tourne);
// The computer's colour on its panel, in the checked language (French when none is checked).
void montrer_couleur_ordinateur(TForm1* form, bool ordinateur_noir);

// The static scores of the position on damier shown in Blancs and Noirs (recounts the pieces).
void afficher_evaluations(TForm1* form);
// After a change of language, the texts the game built while it ran: the move counter, the
// set-up page's scores, the result panel and the calculation page's report.
void traduire_textes_du_jeu();
