// The opening library: the lookup the root search asks for the moves that continue the game's
// line, the two editing dialogs (White's Form2, Black's Form3), the library sets and the switch.
//
// A line is the game's half-moves from the start, each a pair of displayed square numbers
// ("43-38 ", "%2d-%2d " as the program writes it; a one-digit number may lack its blank and "x"
// may stand for "-"). White's library lives in Form2's sorted list and "Ouvert_b.ouv", Black's in
// Form3's and "Ouvert_n.ouv"; a set is a handle "*.ovv" with its "*_b.ouv" and "*_n.ouv" beside it.
#pragma once
#include <string>

class TStrings;

// The longest part of a line the lookup reads; the rest of a longer line is ignored.
constexpr int LONGUEUR_LIGNE_OUVERTURE = 519;
// The longest line the program writes: 42 half-moves.
constexpr int MAX_DEMI_COUPS_OUVERTURE = 42;

// Fills nb_coups_bibliotheque and the candidate squares from the library of the side to move:
// the pair that follows the game's half-moves 1..demi_coup in each line that begins with exactly
// them, in list order, a repeat of the candidate just before dropped, the first 20 kept. Nothing
// while the library is switched off.
void chercher_coups_bibliotheque();

// The same over given lines, for the game's own record (the lookup's core).
void chercher_coups_dans(const TStrings& lignes);

// The library of one colour at start-up, from its file in the current (program) folder. A file
// that cannot be read is reported with its name and the library stays empty: the game goes on
// without it.
void charger_bibliotheque_depart(TStrings& lignes, const char* fichier);

// A set's library file: the name without its extension, then the suffix ("_b.ouv", "_n.ouv").
std::string nom_bibliotheque_ensemble(const std::string& nom, const char* suffixe);
