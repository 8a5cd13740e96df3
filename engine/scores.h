// The search's score scale: 1/200 of a man, from the view of the side the search runs for
// (camp_racine). Its bands, and the scores of a game won or lost at a given ply.
#pragma once
#include <cstdint>

constexpr int16_t SCORE_INFINI = 32000;
// Score bands, in absolute value. Beyond SCORE_DECIDE a score is decided: a forced win or loss,
// whether the search met it, an endgame table gave it or a lesson taught it; such scores end an
// iteration, are stored as decided and are never given up by a lesson. Beyond SCORE_GAIN_FORCE
// it is a win or loss within the tree (a side without move or pieces at some ply, an endgame
// table's count of half-moves): no window is placed around it and no child is searched again for
// it. From SCORE_AVANTAGE_NET on, one side is far ahead, forced or not: a long game between two
// computers is not called drawn.
constexpr int16_t SCORE_AVANTAGE_NET = 20000;
constexpr int16_t SCORE_DECIDE = 30000;
constexpr int16_t SCORE_GAIN_FORCE = 31000;
// Scores a root position with one legal move during game analysis.
constexpr int16_t SCORE_COUP_UNIQUE = 32001;

// The game won, or lost, at ply n: the loser is to move there without a move or a piece. A win
// sooner and a loss later score higher.
constexpr int16_t score_gain(int n) {
    return static_cast<int16_t>(SCORE_INFINI - n);
}
constexpr int16_t score_perte(int n) {
    return static_cast<int16_t>(n - SCORE_INFINI);
}

// Whether v lies strictly inside the band: -bande < v < bande.
constexpr bool dans_bande(int v, int bande) {
    return -bande < v && v < bande;
}
