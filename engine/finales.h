// Endgame tables: the result of every ending of two or three pieces in which both sides still have
// a piece, for the side to move. Sixteen files *.bic in the program folder, one signed byte per
// placement: 0 draw, +D the side to move wins, -D it loses, D half-moves until the loser is to move
// without a move or a piece; -1 for a side to move that is already blocked.
#pragma once
#include <cstdint>

// Table numbers, in the order the files are read.
enum : uint8_t {
    BASE_DOD,
    BASE_DOP,
    BASE_POD,
    BASE_POP,
    BASE_DDOD,
    BASE_DODD,
    BASE_DDOP,
    BASE_PODD,
    BASE_PDOD,
    BASE_DOPD,
    BASE_PDOP,
    BASE_POPD,
    BASE_PPOD,
    BASE_DOPP,
    BASE_PPOP,
    BASE_POPP,
    NB_BASES_FINALES
};

constexpr uint32_t TAILLE_BASE_2 = 5256;       // 73 x 72
constexpr uint32_t TAILLE_BASE_PAIRE = 183961; // 71 x 2,556 + 2,485
constexpr uint32_t TAILLE_BASE_3 = 373174;     // 5,184 x 71 + 72 x 70 + 70

// Stem of each file ("dod" for dod.bic) and its size.
extern const char* const noms_bases_finales[NB_BASES_FINALES];
extern const uint32_t tailles_bases_finales[NB_BASES_FINALES];
// The tables, each exactly its file's size; for White to move (see index_base_finale).
extern int8_t* const bases_finales[NB_BASES_FINALES];
// Whether each table was read whole; a table that was not is never looked up.
extern uint8_t bases_presentes[NB_BASES_FINALES];
// The tables are in memory; cleared by a new game so that the next lookup reads them again.
extern uint8_t bases_chargees;

// Reads the sixteen files from the current (program) folder. Missing or short files leave their
// table absent.
void charger_bases_finales();
// The same from another folder (tools, tests).
void charger_bases_finales_depuis(const char* dossier);

// Roles of the pieces in a table: the mover's men and kings, the other side's men and kings.
constexpr uint8_t ROLE_PIONS_CAMP = 0;
constexpr uint8_t ROLE_DAMES_CAMP = 1;
constexpr uint8_t ROLE_PIONS_AUTRES = 2;
constexpr uint8_t ROLE_DAMES_AUTRES = 3;
constexpr uint8_t NB_ROLES = 4;

// The squares of a placement by role, seen for the side to move; like pieces in rising order.
struct TPlacement {
    uint8_t nb[NB_ROLES];
    uint8_t cases[NB_ROLES][3];
};

// The pieces per role of a table, and the table of a material (-1 when none holds it).
const uint8_t* pieces_base_finale(uint8_t base);
int8_t base_de_materiel(const uint8_t pieces[NB_ROLES]);
// Tables with a man are read on the turned board (73 - s) when Black is to move.
bool base_avec_pions(uint8_t base);
// Offset of a placement of the table's material.
uint32_t index_placement(uint8_t base, const TPlacement& p);
// The inverse: the placement of an offset; false for an impossible one (two pieces on one square,
// an offset no placement has).
bool decoder_placement(uint8_t base, uint32_t offset, TPlacement& p);
// The pieces of damier by role with `camp` to move, squares turned when asked.
void relever_placement(uint8_t camp, bool tourner, TPlacement& p);

// The table whose material is the pieces on damier with `camp` to move, or -1 (four or more
// pieces, a side without pieces).
int8_t choisir_base_finale(uint8_t camp);
// Offset of damier with `camp` to move inside table `base`, whose material it must hold.
uint32_t index_base_finale(uint8_t base, uint8_t camp);
// A table byte as a score for the side to move at `ply`: a win in v half-moves from ply is the
// search's win at ply + v, a loss in -v half-moves its loss at ply - v (engine/scores.h).
int16_t score_base_finale(int8_t v, int8_t ply);

// The probes: trait is the side the search runs for, ply the node's ply (1 = root); the score is
// from trait's view, on the scale of the search's own win and loss scores. A board whose material is
// not the table's scores 0.
int16_t consulter_dod(int8_t trait, int8_t ply);
int16_t consulter_dop(int8_t trait, int8_t ply);
int16_t consulter_pod(int8_t trait, int8_t ply);
int16_t consulter_pop(int8_t trait, int8_t ply);
int16_t consulter_ddod(int8_t trait, int8_t ply);
int16_t consulter_dodd(int8_t trait, int8_t ply);
int16_t consulter_ddop(int8_t trait, int8_t ply);
int16_t consulter_podd(int8_t trait, int8_t ply);
int16_t consulter_pdod(int8_t trait, int8_t ply);
int16_t consulter_dopd(int8_t trait, int8_t ply);
int16_t consulter_pdop(int8_t trait, int8_t ply);
int16_t consulter_popd(int8_t trait, int8_t ply);
int16_t consulter_ppod(int8_t trait, int8_t ply);
int16_t consulter_dopp(int8_t trait, int8_t ply);
int16_t consulter_ppop(int8_t trait, int8_t ply);
int16_t consulter_popp(int8_t trait, int8_t ply);

// The node search's lookup at a node with fewer than five pieces (nombre_pieces), for a search
// run for `trait`: reads the tables first when bases_chargees is 0, then probes the table of the
// node's exact material. Returns false when no table answers (four pieces, a side without pieces,
// a table missing or short, the root at ply 1): the node then searches as usual.
bool consulter_bases_finales(int8_t trait, int8_t ply, int16_t* score);
