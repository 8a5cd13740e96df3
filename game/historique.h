// The game record's snapshots, the move list and the navigation through the record. The record
// itself (historique, demi_coup, nb_demi_coups, trait, trait_dernier) is declared with the
// engine's game state in engine/partie.h.
//
// Half-moves past the last record are played and listed but not recorded: stores and restores
// out of the record do nothing, and navigation stops at the last record.
#pragma once
#include <cstdint>
#include <string>

#include "engine/damier.h"
#include "engine/partie.h"

class TForm1;

constexpr int32_t DERNIER_INSTANTANE = NB_INSTANTANES - 1;

// historique[demi_coup] := the position, clocks, names and computer colour; the half-move's move
// stays as recorded: a change of the position on the board (the set-up) is no move.
void stocker_position();
// The same and the half-move's move: dernier_coup, a capture when nb_prises_max is not zero.
void stocker_instantane();
// The position, clocks and names := historique[demi_coup]; the caller sets demi_coup first.
// The computer keeps the colour it plays: going through the game, or analysing it, never hands
// it another; only a loaded game brings its own (the record's at the loaded half-move).
void restaurer_instantane();
// Records the half-move just played on damier, from depart to arrivee taking nb_prises pieces, as
// the record's next: the side to move changes, demi_coup and nb_demi_coups advance, the snapshot
// is stored and the move list gets its line.
void enregistrer_demi_coup(uint8_t depart, uint8_t arrivee, uint8_t nb_prises);
// Writes the move-list line of the half-move just recorded (demi_coup and nb_demi_coups advanced,
// dernier_coup.depart its from square); afterwards ListBox1 holds exactly the lines of half-moves
// 1 to demi_coup, missing earlier lines rebuilt from the record.
void noter_coup(uint8_t arrivee);
// A half-move's parity names the side that made it: odd White, even Black. When the side to move
// is not the one the parity gives (the set-up, when it ends, has handed the move to the other
// side), `position` becomes the next half-move, recorded without a move (" ... " in the list), so that
// every later move lands in its own colour's column: in the list, the record and the files.
void accorder_trait(const TDamier& position);
// ListBox1 := the lines of half-moves 1 to n, read from the record; no line selected.
void ecrire_liste_coups(TForm1* form, int32_t n);
// A half-move's text in the move list; " ... " for a record that holds no move.
std::string demi_coup_liste(uint8_t depart, uint8_t arrivee, bool prise);
