// The engine's vocabulary: squares and their names, neighbours, piece codes and sides, the board,
// the piece counts, the move record and the per-ply move lists.
//
// Squares are numbered 1..72 row by row from the top (Black's side), right to left within a row;
// 0 is the wall slot that every step off the board leads to.
#pragma once
#include <cstdint>

constexpr int NB_CASES = 72;
constexpr int TAILLE_DAMIER = 73;

// Piece codes. A code above 2 is black, 1 or 2 white.
constexpr uint8_t VIDE = 0;
constexpr uint8_t PION_BLANC = 1;
constexpr uint8_t DAME_BLANCHE = 2;
constexpr uint8_t PION_NOIR = 3;
constexpr uint8_t DAME_NOIRE = 4;
// Held by slot 0 while moves are generated or searched: a step off the board is blocked.
constexpr uint8_t CASE_BORD = 10;
// A piece already jumped in the sequence being searched: blocks, cannot be jumped again.
constexpr uint8_t PIECE_PRISE = 15;

// Sides; White owns codes 1 and 2 and moves first.
constexpr int8_t BLANCS = 0;
constexpr int8_t NOIRS = 1;
// A side's opponent, its man and its king: Black for NOIRS, White for any other value.
constexpr int8_t autre_camp(int camp) {
    return camp == NOIRS ? BLANCS : NOIRS;
}
constexpr uint8_t pion_du_camp(int camp) {
    return camp == NOIRS ? PION_NOIR : PION_BLANC;
}
constexpr uint8_t dame_du_camp(int camp) {
    return camp == NOIRS ? DAME_NOIRE : DAME_BLANCHE;
}

// Directions: 0 up-right, 1 up-left, 2 down-right, 3 down-left ("up" is toward Black's side).
// The opposite of d is 3 - d.
constexpr int NB_DIRECTIONS = 4;

// Displayed name of each square, "01" top-left to "72" bottom-right; entry 0 is "0".
extern const char noms_cases[TAILLE_DAMIER][3];
// voisins[d][s]: the square next to s in direction d, 0 off the board; voisins[d][0] is 0.
extern const uint8_t voisins[NB_DIRECTIONS][TAILLE_DAMIER];
// ordre_cases[k] = 73 - k (entry 0 is 0): read forwards for White, backwards for Black, so each
// side tries its pieces from its own back row forward.
extern const int16_t ordre_cases[TAILLE_DAMIER];

// One piece code per square index; byte 0 is the wall slot.
struct TDamier {
    uint8_t cases[TAILLE_DAMIER];
    uint8_t& operator[](int s) { return cases[s]; }
    const uint8_t& operator[](int s) const { return cases[s]; }
};
static_assert(sizeof(TDamier) == 73);

// The engine's position (the search plays on it in place) and the copy that is shown.
extern TDamier damier;
extern TDamier damier_affiche;

// Pieces of each code on damier, [1] white men .. [4] black kings; [0] has no meaning.
extern uint8_t nombre_pieces[5];
// Recounts nombre_pieces from damier[1..72].
void recompter_pieces();
// The engine's position and counts := the board on show, after a search has played on damier.
inline void reprendre_damier_affiche() {
    damier = damier_affiche;
    damier[0] = CASE_BORD;
    recompter_pieces();
}
// Men and kings of one side, and of both, from nombre_pieces.
inline int pieces_du_camp(int camp) {
    return nombre_pieces[pion_du_camp(camp)] + nombre_pieces[dame_du_camp(camp)];
}
inline int nombre_pieces_total() {
    return pieces_du_camp(BLANCS) + pieces_du_camp(NOIRS);
}

// The code a piece bears once it lands on s: a man reaching the far row (White's 1..6, Black's
// 67..72) is crowned.
constexpr uint8_t code_a_l_arrivee(uint8_t code, int s) {
    if (code == PION_BLANC && s <= 6) return DAME_BLANCHE;
    if (code == PION_NOIR && s >= 67) return DAME_NOIRE;
    return code;
}

// The most pieces one sequence can take: a jumped piece has a square on both sides of it along
// the jump, so it never stands on an edge square, and the board has 50 inner squares.
constexpr int PRISES_MAX = 50;

// A move. prises[0..nb_prises-1] are the captured squares in jumping order.
struct TCoup {
    uint8_t depart;
    uint8_t arrivee;
    uint8_t nb_prises;
    uint8_t prises[PRISES_MAX];
    int16_t note; // ordering score, higher first; meaningful only while a list is ordered
};

// Plies 1..PLIS_MAX have a list each (1 = the root).
constexpr int PLIS_MAX = 34;
constexpr int NB_LISTES = PLIS_MAX + 1;
// Room of one ply's list. Simple moves never exceed 240 (each empty square is reached from at most
// four directions, and 12 pieces would leave 60 empty squares); captures of one length can come in
// more orders than that, so the appends are guarded and moves beyond this room are dropped.
constexpr int COUPS_MAX = 1024;

typedef TCoup TListeCoups[COUPS_MAX];

// The lists of plies 1..PLIS_MAX, carved once out of bloc_coups by allouer_listes_coups.
extern TCoup* bloc_coups;
extern TCoup* listes_coups[NB_LISTES];
extern uint16_t nb_coups[NB_LISTES];
// The ply whose list is being filled or searched.
extern int8_t profondeur;
// Pieces taken by every move of the list generated last (0: simple moves or no move).
extern uint8_t nb_prises_max;
// Captured squares of the sequence being searched, by depth from 1 (a king's search also writes
// its landing square one entry further).
extern uint8_t chemin_prise[PRISES_MAX + 3];

// Writes the message and a line end to the standard output and ends the process with code 1.
[[noreturn]] void arreter_sur_erreur(const char* message);
// Resets the counts and chemin_prise; allocates bloc_coups on the first call ("Allocation mémoire"
// and exit 1 when that fails).
void allouer_listes_coups();
// Frees bloc_coups (at program end); a later allouer_listes_coups allocates it again.
void liberer_listes_coups();
// Appends (depart, arrivee) with the captures chemin_prise[1..nb_prises_max] to ply's list and
// gives it note 0 (a stale 255 would pass for the transposition-table move). A full list drops
// the move.
inline void ajouter_coup(uint8_t depart, uint8_t arrivee, int8_t ply) {
    uint16_t& n = nb_coups[ply];
    if (n >= COUPS_MAX) return;
    TCoup& c = listes_coups[ply][n++];
    c.depart = depart;
    c.arrivee = arrivee;
    c.nb_prises = nb_prises_max;
    for (int k = 0; k < nb_prises_max; k++) c.prises[k] = chemin_prise[k + 1];
    c.note = 0;
}
// The sort's order: b.note - a.note.
int comparer_notes(const TCoup& a, const TCoup& b);
// Sorts the first n moves of listes_coups[profondeur] by note, highest first; equal notes keep
// their list order.
void trier_coups(uint16_t n);
