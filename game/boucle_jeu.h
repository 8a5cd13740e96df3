// The game loop: the program's main loop once a board has been chosen, and the two small services
// around it (the calculation page's lines and the stop of a running search). The flags it runs on
// are the turn's, in game/socle/tour.h.
#pragma once

#include "game/socle/tour.h"

class TForm1;

// Enters the game loop. The loop runs on the loop driver's own stack: this asks the driver to
// (re)start it and returns at once, so every caller returns right after the call. Each entry
// drops the queued click and the cancel flag, and the thinking of the turn counts anew.
void executer_boucle_jeu(TForm1* form);
// Appends one line to the calculation page.
void ajouter_ligne_calcul(TForm1* form, const char* texte);
// Installs the window's services in the engine's host table, and the game's texts to write again
// after a change of language.
void installer_hote_fenetre(TForm1* form);
// Lets pending window messages run; a restart or an exit asked meanwhile stops the running
// search as a cancelled one (the loop unwinds behind it).
void traiter_messages_fenetre();
