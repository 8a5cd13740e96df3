// Start-up and shutdown: the intro screen's activations, the start-up run by the intro board
// buttons, the about panel and the two ways out.
#pragma once

class TForm1;

// The program folder, the folder every handler returns to after working in a sub-folder.
constexpr int TAILLE_CHEMIN = 260;
extern char dossier_programme[TAILLE_CHEMIN];
// Scratch path of the sub-folders of the program folder.
extern char chemin_fichier[TAILLE_CHEMIN];

// Frees the intro screen (hidden by the start-up) once no handler of its buttons runs any more;
// the game loop calls it at each entry. Its controls' pointers in the window become null.
void detruire_intro(TForm1* form);
