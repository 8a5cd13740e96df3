// Players and new games: the new-game dialog and its three kinds of game, the players' table in
// joueurs.dat and points.dat with its panels, the names of the game on the board and the swap of
// sides.
#pragma once
#include <cstdint>
#include <string>

#include "game/socle/noms_joueurs.h"
#include "platform/vcl.h"

class TForm1;

constexpr int LONGUEUR_NOM_MAX = 19;
constexpr int32_t POINTS_ORDINATEUR = 2050;
// The rating of a human who plays under no name of the table.
constexpr int32_t POINTS_INCONNU = 1500;
inline const char* const NOM_INCONNU = "Inconnu";
inline const char* const FICHIER_JOUEURS = "joueurs.dat";
inline const char* const FICHIER_CLASSEMENTS = "points.dat";

// A name as a name field may hold it: line breaks and other control characters become blanks
// (a name is one line of joueurs.dat), cut to 19 bytes of the file encoding.
std::string nom_pour_fichier(const AnsiString& texte);

// A rating line: a decimal number between blanks, within the four digits of the file.
bool lire_points(const AnsiString& ligne, int32_t& points);

// The human's line of a new match: the selected line, else (none, or the computer's line 0) the
// human's line of the last match, else the other side's line of the last match, the human's
// when he played the other colour. 0 or less means no player's line.
int32_t rang_humain_match(int32_t selection, int32_t precedent_humain, int32_t precedent_autre);

// Reads both files whole, line for line. False, after the error box, when either cannot be read,
// holds no line, or their line counts differ: the two must never be used apart.
bool lire_table_joueurs(TStrings& noms, TStrings& points);
// Writes both files, each through a temporary file renamed over the old one; when the second
// cannot be written the first is put back. False, after the error box, when nothing changed.
bool ecrire_table_joueurs(const TStrings& noms, const TStrings& points);
