// Games of the engine against itself with two parameter sets: one game per process, since the
// engine is global state; a match forks its games and gathers their results.
#pragma once
#include "engine/damier.h"
#include "engine/evaluation.h"

#include <cstdint>
#include <string>
#include <vector>

// How a game ended.
enum TFinPartie : uint8_t {
    FIN_SANS_COUP,    // the side to move has no move (or no piece left): it loses
    FIN_REPETITION,   // the same position with the same side to move for the third time: draw
    FIN_LIMITE,       // the move cap: draw
    FIN_COUP_ILLEGAL, // the engine chose a move outside the legal list: the mover loses
    FIN_ERREUR        // the game's process died or gave no result
};

// Budget of each move: the search stops at the first check after noeuds nodes (0: no node limit)
// and never goes deeper than profondeur. Node counts do not depend on the machine or its load.
struct TBudget {
    int64_t noeuds = 20000;
    int32_t profondeur = 30;
    int32_t demi_coups_max = 300; // the move cap, in half-moves
};

// A move played. Captures of the same squares from and to can differ in the pieces they take: the
// set of taken squares tells them apart (its order does not change the position reached).
struct TCoupJoue {
    uint8_t depart, arrivee, nb_prises;
    uint8_t prises[9]; // bit s - 1 for a piece taken on square s
    static TCoupJoue de(const TCoup& c);
    bool operator==(const TCoupJoue&) const = default;
};

struct TResultatPartie {
    int8_t points_a = 0; // +1 set A won, 0 draw, -1 set A lost
    TFinPartie fin = FIN_ERREUR;
    int16_t demi_coups = 0;
    TCoupJoue coups[510];
};

// A starting position and what it tests.
struct TDepart {
    std::string position; // text of lire_position
    std::string nom;
    bool finale = false; // reported apart from the openings
};

// The engine's fixed state for matches: keys, hash table of the given size, endgame tables when
// the folder has them. dossier is the program folder. False when the keys cannot be read.
bool preparer_moteur(const std::string& dossier, int taille_hachage_match = 20);

// Plays one game in this process: set a plays White when a_blancs.
TResultatPartie jouer_partie(const TParametresEvaluation& a, const TParametresEvaluation& b,
                             const TDepart& depart, bool a_blancs, const TBudget& budget);

// Opening lines: nb positions reached by plies random legal moves from the start, drawn from seed,
// with material still level and no two lines alike.
std::vector<TDepart> ouvertures(int nb, int plies, uint32_t graine);
// The endgame starts: runaway men, king and men against a king.
std::vector<TDepart> departs_finales();

struct TPartieMatch {
    int depart; // index in the list of starts
    bool a_blancs;
    TResultatPartie resultat;
};

struct TBilan {
    int gains = 0, nulles = 0, pertes = 0, erreurs = 0;
    int parties() const { return gains + nulles + pertes; }
    double score() const; // share of points of set A, 0.5 when empty
    double elo() const;
    double marge_elo() const; // half-width of the 95% interval, in Elo
    void ajouter(int8_t points);
};

// Plays every start twice, colours swapped, on processus processes at once; once, with A as
// White, when not deux_couleurs (a set against itself plays the same game either way).
std::vector<TPartieMatch> jouer_match(const TParametresEvaluation& a, const TParametresEvaluation& b,
                                      const std::vector<TDepart>& departs, const TBudget& budget,
                                      int processus, bool deux_couleurs = true);

// The position on damier with camp to move, as lire_position reads it.
std::string texte_position(int8_t camp);
// The score of the position on damier for trait, by a search of the given depth from the table
// as it stands; a position with a single legal move is scored after that move. damier, trait and
// demi_coup come back as they were.
int score_position(int profondeur_max);

// A game as text: the start, the colours, the result and the moves.
std::string texte_partie(const TPartieMatch& p, const std::vector<TDepart>& departs);
