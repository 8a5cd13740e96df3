// What a problem promises, and its proof against every defence.
//
// The promise is what a player counts at the end: the pieces of each side, men and kings alike
// one piece each, and a crowning announced apart. The proof is a tree: at each of the defender's
// turns every legal move, at each of the attacker's the first move found that keeps the proof.
// It runs to the end of the main line and a margin past it, then on while a capture is pending
// for either side; every position it stops at is quiet and shows the promised gain, or is one
// where the defender cannot move.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/damier.h"

// What a problem wins: pieces, or the game itself.
constexpr int GAIN_PARTIE = 99;

struct TPromesse {
    int pieces = 0;    // pieces won against the defender's, or GAIN_PARTIE
    bool dame = false; // and a king more than the defender, against the start ("et vont à dame")
    bool operator==(const TPromesse&) const = default;
};
// Whether a position that shows montree keeps promesse: as many pieces or more, the king if one
// is promised; a game won keeps every promise.
bool couvre(const TPromesse& montree, const TPromesse& promesse);

// Men and kings of each side on damier, by BLANCS and NOIRS.
struct TCompte {
    int pions[2] = {0, 0};
    int dames[2] = {0, 0};
};
TCompte compter_damier();
// Whether the position counted at fin keeps the promise of camp, the attacker, since depart.
bool promesse_tenue(const TPromesse& p, const TCompte& depart, const TCompte& fin, int8_t camp);

// Plies past the main line that the defender gets to fight back in (two moves of its own), and
// how far the tree may go past them while a capture is pending.
constexpr int MARGE_PREUVE = 4;
constexpr int PROLONGATION_MAX = 8;
// Positions the proof may visit; beyond that it gives up.
constexpr int64_t NOEUDS_PREUVE_MAX = 3'000'000;

enum class TVerdict : uint8_t { Prouve, Refute, Epuise };

// A defence the main line does not take, and the attacker's answer that keeps the gain.
struct TAutreDefense {
    int demi_coup = 0; // index in the main line of the defender's move it replaces
    std::string coup, reponse;
};

struct TPreuve {
    TVerdict verdict = TVerdict::Refute;
    int plis = 0;                        // the main line's length and the margin
    std::vector<std::string> ligne;      // the main line as proved
    std::vector<TAutreDefense> autres;   // every other defence along it, in order
    std::vector<std::string> refutation; // when refuted: a line of the defence that holds
    int64_t noeuds = 0;
};

// Proves the promise of the side to move on the position (text of lire_position) to the length
// of the line and the margin. The attacker tries the line's moves first, and the main line keeps
// the line's defences wherever they are legal. Moves are told by their text, as the move list
// writes them.
TPreuve prouver(const std::string& position, const TPromesse& promesse, const std::vector<std::string>& ligne,
                int64_t noeuds_max = NOEUDS_PREUVE_MAX);
