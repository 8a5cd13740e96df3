// Move input by mouse: the click space shared by both boards, the state of the move being entered
// and the mouse presses on the window and on the 3D board.
#pragma once
#include <cstdint>

#include "engine/damier.h"
#include "platform/vcl.h"

class TForm1;

// Marks of the squares the user may click next.
constexpr uint8_t MARQUE_ETAPE = 1;
constexpr uint8_t MARQUE_ARRIVEE = 100;

// Frame colours.
constexpr TColor COULEUR_CHOIX = 255;
constexpr TColor COULEUR_ETAPE = 0xFF0000;
constexpr TColor COULEUR_ARRIVEE = 0xFF00FF;

// The move being entered. etapes[k], k from 1: landing square of step k (clicked or filled in);
// prises[k]: captured squares of the computer's move, filled by its move display. Room for the
// longest capture the board allows.
struct TSaisieCoup {
    uint8_t depart;
    uint8_t etapes[PRISES_MAX + 1];
    uint8_t prises[PRISES_MAX + 1];
    uint8_t divergence;
    uint8_t nb_etapes;
    uint8_t marques[TAILLE_DAMIER];
};
extern TSaisieCoup saisie_coup;

// Piece code of the picked piece; 0 = the entry is idle.
extern int16_t piece_choisie;

// During the entry: the picked square and the square being handled; afterwards the move played.
struct TDernierCoup {
    uint8_t depart;
    uint8_t arrivee;
};
extern TDernierCoup dernier_coup;

// Moves in listes_coups[1]: all legal ones, or the picked piece's own (captures can come in more
// orders than a byte counts).
extern uint16_t nb_coups_legaux;

// 1 while a finished capture is shown landing by landing: messages run for the repaints and the
// clocks, and commands that change the position must wait until the move is recorded.
extern uint8_t coup_en_affichage;

// The queued board click, in the 2D board's click space; clic_en_attente 1 = a click waits.
extern int32_t clic_en_attente;
extern int32_t clic_x;
extern int32_t clic_y;
// Queues a board click. Clicks that come while one waits line up behind it, handled in their order
// one per pass, so that messages delivered at once (input waits while a move is shown) lose none;
// the line is dropped with the waiting click (clic_en_attente cleared).
void mettre_clic_en_attente(int32_t x, int32_t y);
// Takes the waiting click for the move input; false when none waits.
bool prendre_clic_en_attente(int32_t& x, int32_t& y);

// A cell of the click space: column u counted from the board's right edge, row v from the top.
struct TCelluleClic {
    int32_t u, v;
    bool sur_damier; // u and v within 0..11
    bool jouable;    // on the board and a dark cell
    uint8_t s;       // the square shown in a playable cell (turned board included), else 0
};
TCelluleClic cellule_clic(int32_t x, int32_t y);
