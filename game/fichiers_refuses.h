// Files a reader of the window refuses, and the box that says why: the reader's own text, then
// the reason in the interface language. Also the reader of the list files the game keeps (the
// opening libraries and their sets, the players' pair), each read whole within bounds that fit
// its format.
#pragma once
#include <cstddef>
#include <string>

#include "engine/fichier_sur.h"

class AnsiString;
class TStrings;

enum class TRefus {
    Aucun,           // nothing more to say than the reader's text (a missing file, say)
    PasOrdinaire,    // a FIFO, a device or a folder in the file's place
    TropGrand,       // beyond what the reader takes
    OctetNul,        // a list file holding a NUL byte: what follows would be lost on the next save
    SansPartie,      // a text file in which no game is found
    JoueursComplets, // the players' table holds as many players as the program takes
};

// The reason in the language of that code (French for an unknown one); empty for Aucun.
const char* texte_refus(TRefus refus, int code_langue);
// The error box with texte, and the reason in the language of the checked item under it (the
// reason alone for an empty texte).
void afficher_refus(const std::string& texte, TRefus refus);
TRefus refus_de(TLecture lecture);

struct TBornesListe {
    size_t octets;
    int lignes;
};
// An opening library: about 80 bytes a line; the delivered ones hold a few hundred lines.
constexpr TBornesListe BORNES_BIBLIOTHEQUE = {4u << 20, 50000};
// Each file of the players' pair: a name or a rating a line.
constexpr int JOUEURS_MAX = 5000;
constexpr TBornesListe BORNES_JOUEURS = {JOUEURS_MAX * 64u, JOUEURS_MAX};

// The whole list file into lignes (Windows-1252 to UTF-8, lines ended by CR, LF or CR LF).
// False, lignes as they were and the reason in refus (Aucun when it cannot be read at all), for
// anything but a regular file within the bounds that holds no NUL byte.
bool lire_liste_bornee(const AnsiString& nom, TBornesListe bornes, TStrings& lignes, TRefus& refus);
