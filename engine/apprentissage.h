// Learned positions: scores taught to the program that override the search. The table is the
// image of can.dat and of every lesson file (*.dal): 64,000 entries of 8 bytes, little-endian.
#pragma once
#include <cstdint>

struct TPositionApprise {
    uint32_t verrou;  // cle_verrou of the taught position
    int16_t score;    // from the view of the side to move there; 0 = nothing taught
    uint8_t libre[2]; // not used; written back as read
};
static_assert(sizeof(TPositionApprise) == 8, "file layout");

constexpr uint32_t NB_POSITIONS_APPRISES = 64000;
constexpr uint32_t TAILLE_FICHIER_APPRIS = NB_POSITIONS_APPRISES * sizeof(TPositionApprise);

// A fixed global table: nothing to allocate, starts empty (nothing learned).
extern TPositionApprise positions_apprises[NB_POSITIONS_APPRISES];

// Slot of the current position: cle_index mod 64,000. The caller adds 1 to cle_index (32-bit
// wrap) when White is to move and takes it back afterwards.
uint32_t case_position_apprise();

// Reads can.dat from the current (program) folder. Anything but a whole file reads as nothing
// learned.
void charger_positions_apprises();
// Replaces the table with a lesson file. A file that cannot be read or is not exactly one table
// long: "Impossible d'ouvrir ce fichier" naming it, table unchanged. Returns whether the file was taken.
bool charger_lecons(const char* chemin);
// The entry in the slot of cle_index if its lock is cle_verrou, else nullptr. Callers use it only
// when its score is not 0.
const TPositionApprise* consulter_positions_apprises();
// Whether any entry holds a score: while none does, the search skips the lookup.
bool positions_apprises_presentes();
// Stores score for the position of cle_index/cle_verrou unless the slot holds a decided score
// (|score| >= 30,000), then writes the whole table to chemin (the file's box when that fails;
// the entry stays changed in memory). Returns whether the file was written.
bool sauver_lecon(const char* chemin, int16_t score);
