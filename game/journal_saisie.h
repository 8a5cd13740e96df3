// A trace of the move input for the suite that plays the real program by X events: written only
// when DALVOR_JOURNAL names a file, so the game itself never writes it.
#pragma once
#include <cstdint>

class TForm1;

bool journal_actif();
// The intro's board buttons on the screen.
void journal_intro(TForm1* f);
// The computer starts its move.
void journal_ordinateur();
// The engine starts, or ends, its thinking on the user's time.
void journal_reflexion(bool debut);
// A board press as the window received it, with the time it was made (GetMessageTime).
void journal_pression(const char* plateau, int x, int y, bool double_clic, unsigned temps);
// A queued click taken by the move input, in the click space.
void journal_clic_pris(int32_t x, int32_t y);
// A half-move entered in the record.
void journal_demi_coup(int32_t n, uint8_t depart, uint8_t arrivee, uint8_t nb_prises);
// The loop waits for the user: the position on show, the piece picked up, the game's result state,
// the level, and where each square, the 3D board's draw offer, the level menu and the move list's
// lines are on the screen. Written again only when it changed.
void journal_attente(TForm1* f);
