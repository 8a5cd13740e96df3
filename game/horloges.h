// The two clocks: the human's runs on the window's one-second tick, the computer's is set by the
// engine while it searches. Both are whole seconds from lire_heure (engine/host.h); the records
// themselves (horloge_blancs, horloge_noirs) live with the game state in engine/partie.h, the
// turn's stamps and running totals in game/socle/temps.h.
#pragma once
#include <cstdint>
#include <string>

#include "game/socle/temps.h"

class TForm1;

// The running values := the clock totals. Whoever sets the totals calls it, so that a move
// completed before the next tick is not credited with another game's or half-move's time.
void aligner_temps_en_cours();

// The labels' texts of a value of v seconds: minutes without leading zero, seconds on two digits.
std::string texte_minutes(int32_t v);
std::string texte_secondes(int32_t v);
// Sets the side's minutes and seconds from v and shows them on its 2D and 3D labels. Every value
// a clock shows goes through it, save the zeroing's plain zeros.
void montrer_horloge(TForm1* form, int camp, int32_t v);

// The 3D view's name panels at the ends of their sides' 3D clocks: Black's name at the top when
// Black's clock is, else at the bottom; White's at the other end.
void placer_noms_3d(TForm1* form);

// Whether the clock of the side to move runs: a game in progress past the start-up whose side to
// move is a human's. The computer's clock is the search's, and no clock runs while the computer
// waits for the user (in the middle of the record, after an analysis) nor during an analysis.
bool horloge_en_marche(TForm1* form);
// Who plays the side to move is about to change without a move of its own (the set-up's panels,
// the swap of sides, the kind of game): a running clock keeps the time it has counted, and
// whichever clock runs next counts from now.
void clore_tour_sans_coup(TForm1* form);

// Both clocks at zero, shown as plain zeros, each side's turn starting now.
void remettre_horloges(TForm1* form);
// Both clocks show their totals, each side's turn starting now: a game put on the board.
void reprendre_horloges(TForm1* form);

// The engine's display of the computer's total while it searches (not while it thinks on the
// opponent's time, nor in an analysis). After a zeroing during the search it shows the time
// since the zeroing.
void afficher_temps(TForm1* form, int32_t secondes);
// The computer's search begins: its time counts from its side's total again.
void commencer_temps_recherche();

// The most seconds a side may have used at half-move n under the limit k of the time control:
// two seconds above the search's own hard limit, which grows by k / 100 a half-move from
// half-move 100 on.
int32_t limite_forfait(int32_t n, int32_t k);
// Who has overstepped the limit: the computer with its total, the human with its total divided
// by two when rated below 1800 (twice the time).
struct TForfaitTemps {
    bool ordinateur;
    bool humain;
};
TForfaitTemps forfait_temps(int32_t total_ordinateur, int32_t total_humain, int32_t points_humain, int32_t n,
                            int32_t k);
// The time-forfeit test of a rated match, run by the computer's move while trait is its colour:
// Black's clock is judged first, then White's.
void controler_temps(TForm1* form);
