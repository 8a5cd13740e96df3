// The endgame tables computed by retrograde analysis with the engine's own move generator, so that
// they follow the rules as the generator plays them. Used by the build's table tool and its
// benchmark; the game only reads the files. Both functions work on damier and ply 2's move list
// and switch the generator's ordering off.
#pragma once
#include <cstddef>
#include <cstdint>

// Solves the sixteen tables into bases_finales and marks them present. Returns false, with the
// reason in erreur, when a distance does not fit a table byte.
bool resoudre_bases_finales(char* erreur, size_t taille_erreur);

// Checks every entry of the tables in memory against its successors as the generator lists them,
// and every impossible placement for 0. Returns the number of entries that disagree; the first
// one is described in erreur.
uint64_t verifier_bases_finales(char* erreur, size_t taille_erreur);
