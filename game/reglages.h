// Play settings: the strength levels and time controls of the menu "Niveau", the custom control
// "Autre", the transposition table's size and the on/off options. Each group of items is kept by
// hand so that exactly one item carries the check mark; the options live only in their marks.
// The level and minutes in force are the game in progress's, in game/socle/partie_en_cours.h.
#pragma once
#include <cstdint>

#include "game/socle/partie_en_cours.h"

class TForm1;
class TMenuItem;

constexpr uint8_t NIVEAU_AUTRE = 18;

struct TNiveau {
    TMenuItem* TForm1::*item;
    int32_t cadence_temps;
    int32_t cadence_limite;
    int32_t minutes; // shown in Nbminutes; 0 for "Autre", whose minutes are typed
    uint8_t niveau;
};
constexpr int NB_NIVEAUX = 17;
extern const TNiveau table_niveaux[NB_NIVEAUX];

struct TTailleHachage {
    TMenuItem* TForm1::*item;
    int16_t taille;
    int8_t marge;
};
constexpr int NB_TAILLES_HACHAGE = 8;
extern const TTailleHachage tailles_hachage[NB_TAILLES_HACHAGE];

// The leading decimal number of a text: blanks skipped, an optional sign, then digits; 0 when the
// text does not begin so. Saturates instead of overflowing.
int32_t nombre_en_tete(const char* texte);

// Clears the marks of the whole level group.
void decocher_niveaux(TForm1* form);
// Clears the group and checks the item that n names (none for a value that names none).
void cocher_niveau(TForm1* form, uint8_t n);
// Clears the eight size marks and reallocates the table for the current taille_hachage.
void decocher_tailles_hachage(TForm1* form);
// Checks the size items that equal taille_hachage, clears the others; no reallocation.
void cocher_taille_hachage(TForm1* form);
