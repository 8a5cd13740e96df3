// The game file (*.dam, last72.dam): the memory image of the 510 snapshots of the game record,
// then the half-move on the board and the side to move, 65,285 bytes, little-endian, no header.
// The play settings ride in the move and clock fields of records 508 and 509; the count of
// half-moves played in byte 0 of record 0 (low byte) and byte 125 (high byte, zero in files of
// earlier versions, which kept the count modulo 256).
//
// No interface here: the window's loaders and the sanitizer build share this reader and writer.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/fichier_sur.h"
#include "engine/partie.h"

static_assert(std::endian::native == std::endian::little, "game files are images of little-endian memory");

#pragma pack(push, 1)
struct TFichierPartie {
    TInstantane instantanes[NB_INSTANTANES];
    int32_t demi_coup;
    uint8_t trait;
};
#pragma pack(pop)
constexpr int32_t TAILLE_FICHIER_PARTIE = 65285;
static_assert(sizeof(TFichierPartie) == TAILLE_FICHIER_PARTIE);

// Where the settings and the count sit inside the records.
constexpr int32_t INSTANTANE_REGLAGES_A = 508; // nb_minutes (bytes 76..79), taille_hachage (80..83)
constexpr int32_t INSTANTANE_REGLAGES_B = 509; // langue (74), niveau (75), cadences (76..83)
constexpr int32_t OCTET_COMPTE_HAUT = 125;     // record 0, a reserved byte
// A record after the start that holds no move: a set-up handed the move to the other side
// (a reserved byte of the record, 1; 0 in every other record and in older files).
constexpr int32_t OCTET_SANS_COUP = 126;
inline bool demi_coup_sans_coup(const TInstantane& r) {
    return r.depart == 0 && reinterpret_cast<const uint8_t*>(&r)[OCTET_SANS_COUP] == 1;
}

// The most half-moves a file can count: one per record after the start position.
constexpr int32_t NB_DEMI_COUPS_FICHIER_MAX = NB_INSTANTANES - 1;

struct TReglagesPartie {
    int32_t cadence_temps;
    int32_t cadence_limite;
    int32_t nb_minutes;
    uint8_t niveau;
    uint8_t langue;
    int16_t taille_hachage;
};

void poser_reglages(TFichierPartie& f, const TReglagesPartie& r);
// The language byte alone: every other byte of the file stays as it was written.
void poser_langue(TFichierPartie& f, uint8_t langue);
// taille_hachage is the low 16 bits of its 32-bit field.
TReglagesPartie lire_reglages(const TFichierPartie& f);

// The count above the file's range is stored as the range's end.
void poser_nb_demi_coups(TFichierPartie& f, int32_t n);
int32_t nb_demi_coups_fichier(const TFichierPartie& f);

// Whether every field a loader acts on lies in its range: the half-move, the side to move, the
// count, the piece codes of squares 1..72, the move squares, the names (terminated within their
// 20 bytes), the language and, when the file carries settings, the level; and the position at the
// half-move holds at least one piece.
bool fichier_partie_valide(const TFichierPartie& f);

// Reads a whole file of exactly TAILLE_FICHIER_PARTIE bytes that passes fichier_partie_valide;
// otherwise false, and f is left as it was.
bool charger_fichier_partie(const char* chemin, TFichierPartie& f);
// remplacer_fichier with the image of f.
bool enregistrer_fichier_partie(const char* chemin, const TFichierPartie& f);
