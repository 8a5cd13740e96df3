// The text import's window side: the game list and the reader's entry.
#pragma once
#include <cstdint>

// The game chosen in the game list, from 0; 256 while the list waits, 255 when no game was read.
extern int32_t choix_partie;

// Reads the file's game (after the user's choice when it holds several) into the import's
// half-moves and nom_joueur_blancs / nom_joueur_noirs; false, with choix_partie 255 and the names
// unchanged, when the file cannot be read, holds no game or the list is cancelled.
bool lire_fichier_texte(const char* chemin);
