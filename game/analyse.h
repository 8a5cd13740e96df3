// Game analysis: the game on the board walked back to its start with one root search per
// position, the report in the analysis window (and its short twin in ListBox6), its save and its
// printing, and the calculation page's "Editer coups".
//
// The analysis runs on the loop driver's stack in place of the game loop, never inside a handler
// or inside a search: "Débuter une analyse" cancels what runs and asks the driver for the
// analysis, which enters the game loop again when it is over. The engine's message pump is how
// "Suivant" and "Fin analyse" reach it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/partie.h"
#include "game/socle/partie_en_cours.h"

class TForm1;

// Marking rule: the played and the best move differ by more than SEUIL_ETOILE engine units,
// unless both scores together reach PLAFOND_ETOILE (both moves win, or both lose, by force).
constexpr int32_t SEUIL_ETOILE = 100;
constexpr int32_t PLAFOND_ETOILE = 60000;

// The position of the report's top line.
extern int32_t demi_coup_analyse_haut;
// trait and the pondering check mark as they stood when the analysis was asked for.
extern uint8_t trait_sauve;
extern uint8_t coche_reflexion_sauvee;
// Move lines the latest analysis wrote (the report's top lines; the header follows them).
extern int32_t nb_lignes_analyse;

// Languages of the report lines.
enum TLangueAnalyse { ANALYSE_FR, ANALYSE_PT, ANALYSE_ES, ANALYSE_EN };
// The checked language's lines; Dutch and Italian, and no checked language, read English.
TLangueAnalyse langue_analyse();
// The same for the header, which has no Spanish either.
TLangueAnalyse langue_entete_analyse();

// Whether a line is marked: best score s against the score a of the position after the played
// move (from the view of the side to move there), both in engine units.
bool ligne_marquee(int32_t s, int32_t a);

// One report line's values: squares are internal indices, scores engine units.
struct TValeursLigne {
    int32_t demi_coup;
    uint8_t joue_depart, joue_arrivee;
    int32_t a; // score of the position after the played move, its mover's opponent's view
    uint8_t meilleur_depart, meilleur_arrivee;
    int32_t score; // the best move's score
    // The expected reply and the next own move, for a marked line's continuation.
    uint8_t suite[4];
};
// The long and the short line.
std::string ligne_analyse(TLangueAnalyse langue, const TValeursLigne& v);
std::string ligne_analyse_courte(TLangueAnalyse langue, const TValeursLigne& v);
// The wait line and the legend.
const char* ligne_attente(TLangueAnalyse langue);
const char* ligne_legende(TLangueAnalyse langue);

// The move recorded from position n, or nullptr: none past the record's last slot, none past
// nb_demi_coups (records dropped or left from a longer game), none without a from square.
const TInstantane* coup_suivant(int32_t n);

// Puts the two header lines into Form4's list.
void ajouter_entete_analyse();
// One long and one short line for the position demi_coup: a as above, d the search's result.
void ajouter_ligne_analyse(int32_t a, int32_t d);

// Move lines of the report that the save and the print write: every one the window shows,
// whatever half-move is on the board.
int32_t nb_lignes_rapport();
// The report's first n lines (below the progress line of a run under way), each ended by CR LF,
// in the files' code page.
std::string texte_rapport(int32_t n);
