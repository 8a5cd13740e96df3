// The problems of the program folder: positions of the engine's self-play where the side to move
// wins by a combination, proved against every defence (tools/problemes/preuve.h), with a first
// move that the engine's search chooses and no other first move comes near. The collection is
// kept as a text list (one problem a line); the build writes each problem as a game file with its
// comment beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "tools/problemes/preuve.h"

struct TProbleme {
    std::string nom;                   // the file's name without its extension
    std::string position;              // text of lire_position, internal squares
    int profondeur = 0;                // depth of the search that chose the first move
    std::string coup;                  // the first move as the move list writes it
    int gain = 0;                      // pieces won, or GAIN_PARTIE
    bool dame = false;                 // and a crowning
    std::vector<std::string> solution; // the main line, first move included
    TPromesse promesse() const { return {gain, dame}; }
};

// "nom position profondeur coup gain solution..." separated by spaces; the gain is a number of
// pieces, followed by "D" for a crowning.
std::string ligne_probleme(const TProbleme& p);
bool lire_ligne_probleme(const std::string& ligne, TProbleme& p);
// The problems of a list file, skipping blank lines and lines starting with '#'; false when the
// file cannot be read or a line is no problem.
bool lire_liste_problemes(const std::string& chemin, std::vector<TProbleme>& problemes);

// The engine as the problems are proved with: the match's set-up of keys, table and endgame
// tables, and the folder's default parameter set.
bool preparer_moteur_problemes(const std::string& dossier_programme);

// The position as the start of a game: damier, trait, record 0 and the half-move counters.
bool poser_position(const std::string& position);

// Plays entry i of the legal list just made on damier; trait and demi_coup follow.
void jouer_coup_liste(uint16_t i);
// A half-move as the move list writes it.
std::string texte_coup(const TCoup& c);

// The search's choice on the position put there, at the depth, from an empty table: the move as
// text ("" for none searched) and its score.
struct TChoix {
    std::string coup;
    int score = 0;
    std::vector<std::string> variation;
};
TChoix choix_du_moteur(int profondeur);

// Pieces of a side on damier less the opponent's, men and kings alike.
int ecart_de_pieces(int8_t camp);

// 1/200 of a man: how far the first move of a problem stands above every other.
constexpr int AVANCE_PREMIER_COUP_MIN = 150;
// The first move's lead over the best other first move of the position, each scored by a search
// of the position after it to one less than the depth; not above 0 when another move scores as
// well.
int avance_premier_coup(const std::string& position, const std::string& coup, int profondeur);
// What the line shows at its end, played from the position, as a player counts it: false when a
// move is not legal, the end is not quiet, the attacker cannot move there or the defender holds
// more kings than at the start.
bool promesse_de_la_ligne(const std::string& position, const std::vector<std::string>& ligne, TPromesse& p);

// Pieces the opponent must take right after the first move (0 when it need not take).
int pieces_offertes(const TProbleme& p);

// The problem's proof, to the length of its main line and the margin.
TPreuve prouver_probleme(const TProbleme& p);

// The comment shown beside the problem, in Windows-1252 with lines ending in CR LF: the statement
// and hint in each of the six languages under its own name, then the solution in each, the main
// line with the other defences that lose too, from the proof given.
std::string commentaire_probleme(const TProbleme& p, const TPreuve& preuve);
// The problem's game file and its comment from the proof, in the folder as NOM.dam and NOM.damt.
bool ecrire_probleme(const TProbleme& p, const TPreuve& preuve, const std::string& dossier);
