// Game state that the board display reads and writes but does not own: the board's orientation,
// the queued board click, the computer's turn, the kind of game and the program folder.
// They live here until the game layer takes them over; their names and types are the game's.
#pragma once
#include <cstdint>

class TForm1;

// 1 = the board is shown turned: square s stands in the place of square 73 - s, in 2D and in 3D.
extern uint8_t damier_inverse;
// 1 while the computer is to move or thinking.
extern uint8_t tour_ordinateur;
// 0 training game, 1 rated match in progress, 5 match finished and rated.
extern uint8_t mode_partie;
// The queued board click, in the 2D board's click space; clic_en_attente 1 = a click waits.
extern int32_t clic_en_attente;
extern int32_t clic_x;
extern int32_t clic_y;
// The program folder, the folder every handler returns to after working in a sub-folder.
constexpr int TAILLE_CHEMIN = 260;
extern char dossier_programme[TAILLE_CHEMIN];

// Recounts and shows each side's pieces (game layer).
void compter_pions(TForm1* form);
