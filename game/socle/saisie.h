// The move on the board: the one the user is entering, and the display of a finished move that
// the commands must wait for.
#pragma once
#include <cstdint>

#include "engine/damier.h"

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

// Counts the commands that showed another half-move of the record (the navigation): the presses
// the move input still owed to the move shown before are the user's own again.
extern uint32_t nb_navigations;
