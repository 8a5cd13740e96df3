// Start-up and shutdown: the intro screen's activations, the start-up run by the intro board
// buttons, the about panel and the two ways out.
#pragma once

#include "display/dossier_programme.h"

class TForm1;

// Scratch path of the sub-folders of the program folder.
extern std::string chemin_fichier;

// Frees the intro screen (hidden by the start-up) once no handler of its buttons runs any more;
// the game loop calls it at each entry. Its controls' pointers in the window become null.
void detruire_intro(TForm1* form);
