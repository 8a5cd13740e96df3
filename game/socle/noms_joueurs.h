// The players' names shown beside the board and kept in each snapshot of the record: Windows-1252,
// at most 19 bytes. Set by the new-game dialog and the name panel (game/joueurs.h).
#pragma once

class TForm1;

// The computer's name: line 0 of the players' table, and the name over its side of the board.
inline const char* const NOM_ORDINATEUR = "Dalvor";

extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];

// The names in force on their labels: the bare name on each clock panel, the name followed by
// " : " on the 3D view. Every writer of those labels goes through it.
void montrer_noms(TForm1* form);
// White's name and Black's change places, in force and on the name labels.
void echanger_noms(TForm1* form);
