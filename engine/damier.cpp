/*
 * Defines the constant square tables, the shared board and piece counts, and the per-ply move
 * lists with their storage and sort. allouer_listes_coups must run before any list is filled: it
 * points each ply's list into one zeroed block. trier_coups then orders the list of the current
 * profondeur in place. The board, counts and lists are global state that generation and search
 * change in place.
 */
#include "engine/damier.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char noms_cases[TAILLE_DAMIER][3] = {
    "0",  "06", "05", "04", "03", "02", "01", "12", "11", "10", "09", "08", "07", "18", "17",
    "16", "15", "14", "13", "24", "23", "22", "21", "20", "19", "30", "29", "28", "27", "26",
    "25", "36", "35", "34", "33", "32", "31", "42", "41", "40", "39", "38", "37", "48", "47",
    "46", "45", "44", "43", "54", "53", "52", "51", "50", "49", "60", "59", "58", "57", "56",
    "55", "66", "65", "64", "63", "62", "61", "72", "71", "70", "69", "68", "67",
};

const uint8_t voisins[NB_DIRECTIONS][TAILLE_DAMIER] = {
    {
        0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 0,  13, 14, 15, 16, 17,
        19, 20, 21, 22, 23, 24, 0,  25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 0,  37, 38, 39, 40, 41, 43,
        44, 45, 46, 47, 48, 0,  49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 0,  61, 62, 63, 64, 65,
    },
    {
        0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 0,  13, 14, 15, 16, 17, 18,
        20, 21, 22, 23, 24, 0,  25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 0,  37, 38, 39, 40, 41, 42, 44,
        45, 46, 47, 48, 0,  49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 0,  61, 62, 63, 64, 65, 66,
    },
    {
        0,  7,  8,  9,  10, 11, 12, 0,  13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 0,  25, 26, 27, 28, 29,
        31, 32, 33, 34, 35, 36, 0,  37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 0,  49, 50, 51, 52, 53, 55,
        56, 57, 58, 59, 60, 0,  61, 62, 63, 64, 65, 67, 68, 69, 70, 71, 72, 0,  0,  0,  0,  0,  0,
    },
    {
        0,  8,  9,  10, 11, 12, 0,  13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 0,  25, 26, 27, 28, 29, 30,
        32, 33, 34, 35, 36, 0,  37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 48, 0,  49, 50, 51, 52, 53, 54, 56,
        57, 58, 59, 60, 0,  61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 0,  0,  0,  0,  0,  0,  0,
    },
};

const int16_t ordre_cases[TAILLE_DAMIER] = {
    0,  72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49,
    48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24,
    23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,
};

TDamier damier;
TDamier damier_affiche;
uint8_t nombre_pieces[5];

TCoup* bloc_coups = nullptr;
TCoup* listes_coups[NB_LISTES];
uint16_t nb_coups[NB_LISTES];
int8_t profondeur;
uint8_t nb_prises_max;
uint8_t chemin_prise[PRISES_MAX + 3];

void recompter_pieces() {
    nombre_pieces[1] = nombre_pieces[2] = nombre_pieces[3] = nombre_pieces[4] = 0;
    for (int s = 1; s <= NB_CASES; s++) nombre_pieces[damier[s]]++;
}

void arreter_sur_erreur(const char* message) {
    std::printf("%s\n", message);
    std::exit(1);
}

// The counts and chemin_prise are cleared on every call, but the block is allocated only on the
// first one.
void allouer_listes_coups() {
    std::memset(nb_coups, 0, sizeof nb_coups);
    std::memset(chemin_prise, 0, sizeof chemin_prise);
    if (bloc_coups) return;
    // The first list's room is not used, so that ply p's list is the (p + 1)-th.
    bloc_coups = static_cast<TCoup*>(std::calloc(NB_LISTES + 1, sizeof(TListeCoups)));
    if (!bloc_coups) arreter_sur_erreur("Allocation mémoire");
    // Ply 0 has no list.
    listes_coups[0] = nullptr;
    for (int p = 1; p < NB_LISTES; p++) listes_coups[p] = bloc_coups + p * COUPS_MAX;
}

// Nulling bloc_coups is what lets a later allouer_listes_coups allocate again.
void liberer_listes_coups() {
    std::free(bloc_coups);
    bloc_coups = nullptr;
    for (TCoup*& l : listes_coups) l = nullptr;
}

// Positive when b scores higher, which puts b first: a.note 5 and b.note 9 give 4. Two int16 notes
// cannot overflow an int.
int comparer_notes(const TCoup& a, const TCoup& b) {
    return b.note - a.note;
}

namespace {
// Scratch room of the merge, one list's worth: sorts never nest.
TCoup tampon_tri[COUPS_MAX];
} // namespace

void trier_coups(uint16_t n) {
    TCoup* l = listes_coups[profondeur];
    // Beyond COUPS_MAX, moves were never stored.
    if (n > COUPS_MAX) n = COUPS_MAX;
    // Insertion sort for the short lists that are the rule, merge sort beyond; both stable, so
    // equal notes keep the generation order.
    constexpr uint16_t COURT = 24;
    for (uint16_t debut = 0; debut < n; debut += COURT) {
        uint16_t fin = debut + COURT < n ? debut + COURT : n;
        for (uint16_t i = debut + 1; i < fin; i++) {
            // A move already in place costs one compare.
            if (comparer_notes(l[i - 1], l[i]) <= 0) continue;
            TCoup c = l[i];
            uint16_t j = i;
            // Strictly greater, so an equal note stops the shift and keeps its earlier place.
            while (j > debut && comparer_notes(l[j - 1], c) > 0) {
                l[j] = l[j - 1];
                j--;
            }
            l[j] = c;
        }
    }
    // Widths 24, 48, 96 and so on. For n = 60: width 24 merges [0,24) with [24,48) and leaves
    // [48,60) alone; width 48 then merges [0,48) with [48,60).
    for (uint16_t largeur = COURT; largeur < n; largeur *= 2) {
        for (uint16_t g = 0; g + largeur < n; g += 2 * largeur) {
            uint16_t m = g + largeur, fin = g + 2 * largeur < n ? g + 2 * largeur : n;
            // Two runs already in order need no merge.
            if (comparer_notes(l[m - 1], l[m]) <= 0) continue;
            uint16_t i = g, j = m, k = 0;
            while (i < m && j < fin) tampon_tri[k++] = comparer_notes(l[i], l[j]) <= 0 ? l[i++] : l[j++];
            while (i < m) tampon_tri[k++] = l[i++];
            while (j < fin) tampon_tri[k++] = l[j++];
            // k equals fin - g, the length of both merged runs.
            std::memcpy(l + g, tampon_tri, k * sizeof(TCoup));
        }
    }
}
