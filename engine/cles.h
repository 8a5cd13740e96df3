// Position keys: two 32-bit keys of the board built by exclusive-or over the occupied squares, an
// index key that chooses the transposition-table slot and a lock key that identifies the position
// within it. The side to move is not part of them.
#pragma once
#include <cstdint>

// Key of piece code n (1..4) on square s (1..72): entry 72 * n + s; entries 0..72 and 361..364 are
// not used.
constexpr int NB_CLES = 365;
inline constexpr int indice_cle(int code, int s) {
    return 72 * code + s;
}

// Filled from the key file hashkey73.dat (cles_index[0..364] then cles_verrou[0..364], 32-bit
// little-endian). They never change afterwards: learned positions and lessons are found under them
// in every run and at every table size.
extern uint32_t cles_index[NB_CLES];
extern uint32_t cles_verrou[NB_CLES];
// Size of the key file.
constexpr int TAILLE_FICHIER_CLES = 2 * NB_CLES * 4;

// Keys of the position being searched.
extern uint32_t cle_index;
extern uint32_t cle_verrou;

// cle_index and cle_verrou of damier from scratch.
void calculer_cles();
