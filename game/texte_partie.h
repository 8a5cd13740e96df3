// Games as text: the export's file, the reader of text files holding one game, several games
// separated by blank lines or tagged games beginning with '[', and the replay of the half-moves
// read. Names are Windows-1252 bytes, as in every file.
//
// No interface here: the window's commands and the sanitizer build share this code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/fichier_sur.h"
#include "engine/partie.h"

// The reader takes at most TEXTE_OCTETS_MAX bytes of a file and starts nothing at or beyond
// TEXTE_FENETRE; one read keeps at most PARTIES_TEXTE_MAX games and DEMI_COUPS_IMPORTES_MAX
// half-moves, further ones are left out.
constexpr int32_t TEXTE_OCTETS_MAX = 64010;
constexpr int32_t TEXTE_FENETRE = 64000;
constexpr int32_t PARTIES_TEXTE_MAX = 50;
constexpr int32_t DEMI_COUPS_IMPORTES_MAX = 500;
constexpr size_t NOM_TEXTE_MAX = 19;

// Squares 1..32 under their names on an 8 x 8 board (upper-case letters); entry 0 is unused.
extern const char noms_cases_alphanumeriques[33][3];

// The half-moves of the game read: White's at even indexes, Black's at odd ones; 0 for a square
// that neither table knows. The count is even.
extern int32_t import_depart[DEMI_COUPS_IMPORTES_MAX];
extern int32_t import_arrivee[DEMI_COUPS_IMPORTES_MAX];
extern int32_t nb_coups_importes;

struct TNomsPartie {
    std::string blancs, noirs;
};

// The result written after the names by etat_partie: 3 going on, 2 White won, 1 draw, 0 Black won.
const char* suffixe_resultat(int etat);

// A half-move as the move list and the exported file write it: the names of its from and to
// squares joined by '-', or by 'x' for a capture; `sans_coup` for a record that holds no move (a
// turn handed over at a set-up).
std::string texte_demi_coup(uint8_t depart, uint8_t arrivee, bool prise, const char* sans_coup);

// The move-list lines of half-moves 1..n of the record, "%2d.%s %s" per full move with White's
// half in the first column and Black's in the second, whatever the parity the game started at; a
// full move without White's half (a game set up with Black to move) shows "..." there, as does
// a record that holds no move (a turn handed over at a set-up).
std::vector<std::string> lignes_coups(const TInstantane* record, int32_t n);
// The exported file: names and result, "Dalvor144", then the lines four to a line, each followed
// by two spaces; every line ends in CR LF. Names are cut to NOM_TEXTE_MAX bytes and joined by
// '-', or by " - " when either holds a '-' (the reader splits at the first " - " when there is one).
std::string texte_export(const TNomsPartie& noms, int etat, const std::vector<std::string>& lignes);

// The file's first TEXTE_OCTETS_MAX bytes; false when it cannot be opened or read, or is no regular
// file (the reason in *etat when given).
bool lire_octets_texte(const char* chemin, std::string& octets, TLecture* etat = nullptr);
// The text as the reader sees it: up to its first zero byte, LF-only line ends read as CR LF, at
// most TEXTE_OCTETS_MAX characters.
std::string preparer_texte(const std::string& octets);

// The games of the text and their names, at most PARTIES_TEXTE_MAX. A game has its names line
// (text holding the '-' between the names) or a half-move whose squares are both known; other
// parts (a line of words, the bytes of a binary file) are left out.
std::vector<TNomsPartie> lister_parties(const std::string& texte);
// Reads game `choix` (from 0) of lister_parties' list into import_depart, import_arrivee and
// nb_coups_importes and returns its names; a choice outside the list reads no half-move.
TNomsPartie lire_partie_texte(const std::string& texte, int32_t choix);

// Half-move i of the import on `position`, given the legal moves of the side to move there: the
// first with the half-move's from and to squares is played (crowning, captured pieces removed)
// and copied to `joue`; false, and the position unchanged, when none matches.
bool jouer_demi_coup_importe(int32_t i, const TCoup* coups, uint16_t nb, TDamier& position, TCoup& joue);
