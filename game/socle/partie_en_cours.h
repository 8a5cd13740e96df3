// The game in progress: its kind and result, the match's ratings, the settings in force, the
// learning session and what the analysis leaves for the lesson and its report, the piece counts of
// the long-game rule.
#pragma once
#include <cstdint>

#include "engine/partie.h"

class TForm1;

// Kind of game. A match is rated once: from MODE_MATCH_TERMINE on, a later end of the same game
// changes nothing.
constexpr uint8_t MODE_ENTRAINEMENT = 0;
constexpr uint8_t MODE_MATCH = 1;
constexpr uint8_t MODE_MATCH_TERMINE = 5;
// 0 training game, 1 rated match in progress, 5 match finished and rated.
extern uint8_t mode_partie;

// Going through the record: its four menu items, their buttons on the move list's page and the
// list's double click are on or off together (off while a rated match is played).
void permettre_navigation(TForm1* form, bool permise);
bool navigation_permise(TForm1* form);

// Result state; EN_COURS until a game ends (set by the start-up and new games).
constexpr int32_t GAIN_NOIRS = 0, NULLE = 1, GAIN_BLANCS = 2, EN_COURS = 3;
extern int32_t etat_partie;

// The match's ratings and the players' lines in joueurs.dat / points.dat (ListBox14), set by the
// match set-up; the game end reads them and changes none. A line below 0 is not written.
extern int32_t points_blancs;
extern int32_t points_noirs;
extern int32_t rang_blancs;
extern int32_t rang_noirs;

// The chosen item of the level group: 0..8 the levels, 11..17 the time controls, 18 "Autre".
extern uint8_t niveau;
// Minutes of the chosen control, as game files store them (read from Nbminutes when saving).
extern int32_t nb_minutes;

// 1 while a learning session runs: the computer plays itself game after game.
extern uint8_t session_apprentissage;
// Least time control of an analysis inside a learning session.
constexpr int32_t CADENCE_APPRENTISSAGE = 500;
// score_racine of each analysed position, by half-move; the lesson reads it.
extern int16_t scores_analyse[NB_INSTANTANES];
// The game the latest analysis walked: its record's count and each half-move's position and move,
// kept when the analysis runs. A report left open is only the record's while it holds that game:
// going back and forth keeps it, a new game, an opened file or a move played puts another one
// there, also one of as many half-moves.
void garder_partie_analysee();
bool partie_analysee_remplacee();
// No game analysed, as at start: nothing is taken for another game.
void oublier_partie_analysee();

// Pieces on the board at each computer move, by half-move. Only the long-game rule reads it, 60
// half-moves back: the table is used as a ring, so games longer than the record keep the rule.
extern int32_t nb_pieces_demi_coup[NB_INSTANTANES];
int32_t& pieces_au_demi_coup(int32_t n);
// A new or loaded game starts with no count, so the rule never compares with another game.
void oublier_pieces_demi_coup();
