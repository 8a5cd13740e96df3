// Saved games and problems in the window: the game file's writer and reader over the game record
// and the settings, "Sauver", "Ouvrir", the resume of last72.dam and the problem browser.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/socle/dossiers.h"
#include "game/socle/erreurs.h"

class TForm1;

// The folder of the problem collection chosen in the problem dialog.
extern std::string dossier_problemes;
// The browser's walk over the collection's "*.dam" files, in name order, kept between clicks.
struct TParcoursProblemes {
    std::vector<std::string> noms;
    int32_t courant = -1; // index in noms, -1 before the first entry
};
extern TParcoursProblemes parcours_problemes;
// Set around "Revoir coup" so that the walk stays on its entry.
extern uint8_t revoir_probleme;

// Writes the game record, the half-move on the board, the side to move, the settings in force
// (cadences, nb_minutes, niveau, langue, taille_hachage) and the count nb_demi_coups. The file is
// replaced only once fully written; a failure shows "Impossible d'ouvrir ce fichier" naming it,
// unless the caller reports it itself.
bool ecrire_partie(const char* chemin, bool signaler_echec = true);
// Reads a game file into the record, demi_coup and trait, and takes back the cadences,
// nb_minutes, niveau and langue (a file without cadences gets "5 : Excellence"). A file that
// cannot be read, is not 65,285 bytes long or holds a value out of range shows "Impossible
// d'ouvrir ce fichier" and changes nothing. The file's count and table size wait in
// nb_demi_coups_lus and taille_hachage_lue for the loader that wants them.
bool lire_partie(const char* chemin);
extern int32_t nb_demi_coups_lus;
extern int16_t taille_hachage_lue;

// Closing the window saves no game, yet the language chosen comes back at the next start: the
// language in force goes into the language byte of last72.dam (current folder), every other byte
// of the file as the last save left it. A file that is missing or cannot be read as a game is
// left alone, as is one that holds that language already; a failed write is not reported, since
// the program is ending and nobody asked for a save.
void garder_langue_derniere_partie();

// Resumes the game of last72.dam in the current (program) folder, its table size included.
void reprendre_derniere_partie(TForm1* form);
