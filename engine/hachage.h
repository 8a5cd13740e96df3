// Transposition table: one slot per position, chosen by cle_index, identified by cle_verrou.
// An entry serves only the same position at the same absolute half-move of the game, for a search
// that looks no further than the one that stored it.
#pragma once
#include "engine/cles.h"

#include <cstdint>

struct TEntreeHachage {
    uint32_t verrou; // cle_verrou of the stored position
    int16_t score;   // from the view of the side the storing search ran for
    uint8_t depart;  // best move found (depart 0 = none)
    uint8_t arrivee;
    uint8_t genre;              // trait + kind code; 0 = empty slot
    uint8_t demi_coup_position; // ply + demi_coup, kept in 8 bits
    uint8_t demi_coup_horizon;  // profondeur_iteration + demi_coup (always below 255)
};

// Kind codes, added to the side to move at the root (trait); a minimising node adds 50.
constexpr uint8_t HACHAGE_EXACT = 1;
constexpr uint8_t HACHAGE_COUPURE = 3;
constexpr uint8_t HACHAGE_ECHEC = 5;
constexpr uint8_t HACHAGE_DECIDE = 100;
constexpr uint8_t HACHAGE_NOEUD_MIN = 50;

// The table holds taille_hachage x 1,310 entries; a size of 0 (or less) works as 100.
constexpr int32_t ENTREES_PAR_TAILLE = 1310;
extern int16_t taille_hachage;
// The larger, the more plies at which the nodes probe and store (set with the size).
extern int8_t marge_hachage;
extern TEntreeHachage* table_hachage;
// Entries of the table as allocated; slots are taken modulo this count.
extern uint32_t nb_entrees_hachage;
// 2^64 / nb_entrees_hachage rounded up: the slot of a key is then two multiplications rather than
// a division, with the same result for every 32-bit key.
extern uint64_t inverse_entrees_hachage;
inline uint32_t case_hachage(uint32_t cle) {
    const uint64_t fraction = inverse_entrees_hachage * cle;
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * nb_entrees_hachage) >> 64);
}
// Asks the memory for the slot of a key that is about to be probed.
inline void annoncer_case_hachage(uint32_t cle) {
    if (table_hachage) __builtin_prefetch(&table_hachage[case_hachage(cle)]);
}

// Allocates the table for taille_hachage and reads the keys of hashkey73.dat in the current
// (program) folder. A failed allocation ends the process ("Erreur allocation Hash tables"); a key
// file that is missing or short is reported through the host's error box and gives false: the
// program cannot start without it.
[[nodiscard]] bool initialiser_hachage();
// Reads the first TAILLE_FICHIER_CLES bytes of a key file into cles_index and cles_verrou. A file
// that is short, or whose keys cannot tell the positions apart (equal or zero index keys, equal
// lock keys), is reported and leaves the keys unchanged.
bool lire_fichier_cles(const char* chemin);
// A new, empty table for the current taille_hachage; the keys stay.
void redimensionner_hachage();
void liberer_hachage();
void vider_hachage();

// The entry of the current position (cle_index, cle_verrou) at ply, or nullptr.
const TEntreeHachage* consulter_hachage(uint8_t ply);
// Offers the current position's result to its slot under the replacement rule.
void stocker_hachage(int16_t score, uint8_t ply, uint8_t genre, uint8_t depart, uint8_t arrivee);

inline bool genre_exact(uint8_t g) {
    return g == 1 || g == 2 || g == 51 || g == 52;
}
inline bool genre_decide(uint8_t g) {
    return g >= HACHAGE_DECIDE;
}

// How a node reads the entry found for it, t being the side the search runs for.
enum TLectureHachage : uint8_t {
    LECTURE_AUCUNE, // the entry is for the same board with the other side to move
    LECTURE_SCORE,  // the node ends with `score`
    LECTURE_BORNE   // alpha or beta was replaced by the entry's bound; its move goes first
};
// Entries stored by a search for the other side at the other kind of node saw the same side to
// move: they are read with their score negated, a lower bound becoming an upper bound.
inline TLectureHachage lire_entree_hachage(bool noeud_max, int t, const TEntreeHachage& e, int16_t& alpha,
                                           int16_t& beta, int16_t& score) {
    const int k = e.genre;
    const int16_t s = e.score, ms = static_cast<int16_t>(-e.score);
    // The kinds of this node for t, then those of the other node for the other side.
    const int base = noeud_max ? 0 : HACHAGE_NOEUD_MIN;
    const int autre = noeud_max ? HACHAGE_NOEUD_MIN : 0;
    const int t2 = 1 - t;
    if (k == t + base + HACHAGE_DECIDE || k == t + base + HACHAGE_EXACT) {
        score = s;
        return LECTURE_SCORE;
    }
    if (k == t2 + autre + HACHAGE_DECIDE || k == t2 + autre + HACHAGE_EXACT) {
        score = ms;
        return LECTURE_SCORE;
    }
    // A lower bound for the side the node maximises or minimises for.
    int16_t borne;
    bool inferieure;
    if (k == t + base + HACHAGE_COUPURE) {
        borne = s;
        inferieure = noeud_max;
    } else if (k == t + base + HACHAGE_ECHEC) {
        borne = s;
        inferieure = !noeud_max;
    } else if (k == t2 + autre + HACHAGE_COUPURE) {
        borne = ms;
        inferieure = noeud_max;
    } else if (k == t2 + autre + HACHAGE_ECHEC) {
        borne = ms;
        inferieure = !noeud_max;
    } else {
        return LECTURE_AUCUNE;
    }
    if (inferieure) {
        if (borne >= beta) {
            score = borne;
            return LECTURE_SCORE;
        }
        alpha = borne;
    } else {
        if (borne <= alpha) {
            score = borne;
            return LECTURE_SCORE;
        }
        beta = borne;
    }
    return LECTURE_BORNE;
}
