// The players' names shown beside the board and kept in each snapshot of the record: Windows-1252,
// at most 19 bytes. Set by the new-game dialog and the name panel (game/joueurs.h).
#pragma once

extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];
