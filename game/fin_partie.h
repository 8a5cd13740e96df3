// Game end: the ways a game ends, the result panel and its sentence, the rating update of a rated
// match, the draw offers both ways, resignation and the piece counters.
// The kind of game, its result and the match's ratings are the game in progress's, in
// game/socle/partie_en_cours.h.
#pragma once
#include <cstdint>

#include "game/socle/partie_en_cours.h"

class TForm1;

// How a game ended: terminer_partie's second argument.
constexpr uint8_t FIN_SANS_COUP = 0;            // the side to move has no legal move (move input)
constexpr uint8_t FIN_NULLE = 1;                // draw agreed, or the long-game rule
constexpr uint8_t FIN_SANS_COUP_ORDINATEUR = 2; // as FIN_SANS_COUP, after the computer's move
constexpr uint8_t FIN_REPETITION = 3;
constexpr uint8_t FIN_TEMPS_HUMAIN = 4;
constexpr uint8_t FIN_TEMPS_ORDINATEUR = 5;
constexpr uint8_t FIN_ABANDON = 6;

// Ratings the update works with: the four digits of the ratings file. Outside them (a line that
// is not a number reads as 0) the ratings stay as they are.
constexpr int32_t POINTS_MIN = 1;
constexpr int32_t POINTS_MAX = 9999;
struct TPoints {
    int32_t blancs, noirs;
};
// The ratings after a game of result etat between White rated w and Black rated b.
TPoints nouveaux_points(int32_t w, int32_t b, int32_t etat);

// The user's draw offer is accepted only below this many pieces on the board.
constexpr int PIECES_NUL_MAX = 20;
// Whether the computer takes the user's draw: the last search's score s seen from the side it
// searched for (the user's side when it thought on the user's time), n pieces on the board.
bool nul_accepte(bool reflexion_adverse, int16_t s, int n);

// Ends the game: result, sentence, sound, panel, rating update, menus, etat_partie.
void terminer_partie(TForm1* form, uint8_t type);
// Recounts and shows each side's pieces on the board on show, and the move counter: every
// command that changes the board or the half-move on it calls it.
void compter_pions(TForm1* form);
// "Prise majoritaire obligatoire" shows exactly while a capture is due for the side to move on
// the board on show and a human is to play it. Each pass of the game loop decides it anew, so
// every event is followed by it; the pick and the analysis, which change what it depends on
// between passes, ask as well.
void montrer_prise_obligatoire(TForm1* form);
// The move counter: the number of the full move in progress.
void montrer_nombre_coups(TForm1* form);
// The result panel's texts again, in the language now checked.
void traduire_resultat(TForm1* form);
