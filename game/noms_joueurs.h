// The players' names shown beside the board and kept in each snapshot of the record.
#pragma once

extern char nom_joueur_blancs[20];
extern char nom_joueur_noirs[20];
