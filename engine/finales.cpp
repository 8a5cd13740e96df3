/*
 * Holds the sixteen endgame tables in fixed arrays, maps a board to an offset in one of them, and
 * turns the byte found there into a search score. relever_placement sorts the pieces on damier
 * into the four roles for a given side to move. choisir_base_finale then picks the table whose
 * material matches, and index_placement packs the squares into an offset in one of three layouts
 * chosen by the table's size; decoder_placement reverses it. consulter_bases_finales loads every
 * file on its first call after bases_chargees is cleared, then hands over to the one probe for the
 * node's material, which works out the side to move from trait and the ply parity.
 */
#include "engine/finales.h"

#include "engine/damier.h"
#include "engine/ensembles.h"
#include "engine/fichier_sur.h"
#include "engine/scores.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// One buffer per table, each exactly the size tailles_bases_finales gives it; a table that fails
// to load is zeroed.
int8_t base_dod[TAILLE_BASE_2], base_dop[TAILLE_BASE_2], base_pod[TAILLE_BASE_2], base_pop[TAILLE_BASE_2];
int8_t base_ddod[TAILLE_BASE_PAIRE], base_dodd[TAILLE_BASE_PAIRE], base_ddop[TAILLE_BASE_PAIRE],
    base_podd[TAILLE_BASE_PAIRE];
int8_t base_pdod[TAILLE_BASE_3], base_dopd[TAILLE_BASE_3], base_pdop[TAILLE_BASE_3], base_popd[TAILLE_BASE_3];
int8_t base_ppod[TAILLE_BASE_PAIRE], base_dopp[TAILLE_BASE_PAIRE], base_ppop[TAILLE_BASE_PAIRE],
    base_popp[TAILLE_BASE_PAIRE];

// Material of each table by role, then the roles that give its index squares.
struct TDescription {
    // Count of pieces per role, in ROLE_ order; base_de_materiel and consulter compare it byte for
    // byte with a TPlacement's nb.
    uint8_t pieces[NB_ROLES];
    uint8_t roles[3]; // two pieces: x, y; pair tables: the pair's role, then q's; others: i, j, k
};
// Roles: 0 the mover's men, 1 its kings, 2 the other side's men, 3 its kings.
constexpr TDescription descriptions[NB_BASES_FINALES] = {
    {{0, 1, 0, 1}, {1, 3, 0}}, // dod
    {{0, 1, 1, 0}, {1, 2, 0}}, // dop
    {{1, 0, 0, 1}, {0, 3, 0}}, // pod
    {{1, 0, 1, 0}, {0, 2, 0}}, // pop
    {{0, 2, 0, 1}, {1, 3, 0}}, // ddod
    {{0, 1, 0, 2}, {3, 1, 0}}, // dodd
    {{0, 2, 1, 0}, {1, 2, 0}}, // ddop
    {{1, 0, 0, 2}, {3, 0, 0}}, // podd
    {{1, 1, 0, 1}, {0, 1, 3}}, // pdod
    {{0, 1, 1, 1}, {1, 2, 3}}, // dopd
    {{1, 1, 1, 0}, {0, 1, 2}}, // pdop
    {{1, 0, 1, 1}, {0, 2, 3}}, // popd
    {{2, 0, 0, 1}, {0, 3, 0}}, // ppod
    {{0, 1, 2, 0}, {2, 1, 0}}, // dopp
    {{2, 0, 1, 0}, {0, 2, 0}}, // ppop
    {{1, 0, 2, 0}, {2, 0, 0}}, // popp
};

// The 2,556 unordered pairs of different squares in offset order.
struct TPaires {
    uint8_t p[2556][2];
    // Fills rank r with p1 < p2 for rising p2, so the pairs before (p1, p2) number (p2 - 1)(p2 -
    // 2)/2 + p1 - 1, the formula index_placement uses; p() zero-fills first, as a constexpr
    // constructor must initialise every element.
    constexpr TPaires() : p() {
        int r = 0;
        for (int p2 = 2; p2 <= 72; p2++)
            for (int p1 = 1; p1 < p2; p1++, r++) {
                p[r][0] = static_cast<uint8_t>(p1);
                p[r][1] = static_cast<uint8_t>(p2);
            }
    }
};
constexpr TPaires paires;

// Appends s to role's list; callers start from a zeroed placement and add at most two pieces per
// role, so the three slots are not overrun.
void placer(TPlacement& p, uint8_t role, uint8_t s) {
    p.cases[role][p.nb[role]++] = s;
}

// True only when taille bytes were read; a missing, unreadable or non-regular file, or one shorter
// than the table, gives false, and the buffer may then hold part of a file.
bool lire_base(const std::string& chemin, int8_t* base, uint32_t taille) {
    std::FILE* f = ouvrir_en_lecture(chemin.c_str());
    if (!f) return false;
    size_t lus = std::fread(base, 1, taille, f);
    std::fclose(f);
    return lus == taille;
}

} // namespace

const char* const noms_bases_finales[NB_BASES_FINALES] = {"dod",  "dop",  "pod",  "pop",  "ddod", "dodd",
                                                          "ddop", "podd", "pdod", "dopd", "pdop", "popd",
                                                          "ppod", "dopp", "ppop", "popp"};
const uint32_t tailles_bases_finales[NB_BASES_FINALES] = {
    TAILLE_BASE_2,     TAILLE_BASE_2,     TAILLE_BASE_2,     TAILLE_BASE_2,
    TAILLE_BASE_PAIRE, TAILLE_BASE_PAIRE, TAILLE_BASE_PAIRE, TAILLE_BASE_PAIRE,
    TAILLE_BASE_3,     TAILLE_BASE_3,     TAILLE_BASE_3,     TAILLE_BASE_3,
    TAILLE_BASE_PAIRE, TAILLE_BASE_PAIRE, TAILLE_BASE_PAIRE, TAILLE_BASE_PAIRE};
int8_t* const bases_finales[NB_BASES_FINALES] = {
    base_dod,  base_dop,  base_pod,  base_pop,  base_ddod, base_dodd, base_ddop, base_podd,
    base_pdod, base_dopd, base_pdop, base_popd, base_ppod, base_dopp, base_ppop, base_popp};
uint8_t bases_presentes[NB_BASES_FINALES];
uint8_t bases_chargees = 0;

const uint8_t* pieces_base_finale(uint8_t base) {
    return descriptions[base].pieces;
}

// Linear search over the sixteen descriptions; a count that no table holds, such as four pieces or
// a side left with none, gives -1.
int8_t base_de_materiel(const uint8_t pieces[NB_ROLES]) {
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++)
        if (std::memcmp(descriptions[b].pieces, pieces, NB_ROLES) == 0) return static_cast<int8_t>(b);
    return -1;
}

bool base_avec_pions(uint8_t base) {
    return descriptions[base].pieces[ROLE_PIONS_CAMP] + descriptions[base].pieces[ROLE_PIONS_AUTRES] > 0;
}

// Layouts by table size. Two pieces: 72x + y, so x = 3, y = 10 gives 226. A pair and one piece:
// 2556(q - 1) plus the pair's rank, so p1 = 4, p2 = 7, q = 1 gives 15 + 3 = 18. Three pieces:
// 5184(i - 1) + 72(j - 1) + k - 1, so 2, 3, 5 gives 5332. The pair layout needs p1 < p2, which
// relever_placement ensures.
uint32_t index_placement(uint8_t base, const TPlacement& p) {
    const TDescription& d = descriptions[base];
    if (tailles_bases_finales[base] == TAILLE_BASE_2)
        return 72u * p.cases[d.roles[0]][0] + p.cases[d.roles[1]][0];
    if (tailles_bases_finales[base] == TAILLE_BASE_PAIRE) {
        uint32_t p1 = p.cases[d.roles[0]][0], p2 = p.cases[d.roles[0]][1], q = p.cases[d.roles[1]][0];
        return 2556u * (q - 1) + (p2 - 1) * (p2 - 2) / 2 + (p1 - 1);
    }
    uint32_t i = p.cases[d.roles[0]][0], j = p.cases[d.roles[1]][0], k = p.cases[d.roles[2]][0];
    return 5184u * (i - 1) + 72u * (j - 1) + (k - 1);
}

// Decoding 226 gives x = 225 / 72 = 3 and y = 225 % 72 + 1 = 10. Offsets up to 72 would need x = 0
// and are rejected, as is any offset that puts two pieces on one square. The placement is zeroed
// first, so a false return leaves it empty.
bool decoder_placement(uint8_t base, uint32_t off, TPlacement& p) {
    std::memset(&p, 0, sizeof p);
    const TDescription& d = descriptions[base];
    uint32_t taille = tailles_bases_finales[base];
    if (off >= taille) return false;
    if (taille == TAILLE_BASE_2) {
        if (off <= 72) return false;
        uint8_t x = static_cast<uint8_t>((off - 1) / 72), y = static_cast<uint8_t>((off - 1) % 72 + 1);
        if (x == y) return false;
        placer(p, d.roles[0], x);
        placer(p, d.roles[1], y);
        return true;
    }
    if (taille == TAILLE_BASE_PAIRE) {
        uint8_t q = static_cast<uint8_t>(off / 2556 + 1);
        const uint8_t* paire = paires.p[off % 2556];
        if (q == paire[0] || q == paire[1]) return false;
        placer(p, d.roles[0], paire[0]);
        placer(p, d.roles[0], paire[1]);
        placer(p, d.roles[1], q);
        return true;
    }
    uint8_t i = static_cast<uint8_t>(off / 5184 + 1), j = static_cast<uint8_t>(off / 72 % 72 + 1),
            k = static_cast<uint8_t>(off % 72 + 1);
    if (i == j || i == k || j == k) return false;
    placer(p, d.roles[0], i);
    placer(p, d.roles[1], j);
    placer(p, d.roles[2], k);
    return true;
}

// Roles are relative to camp: its own pieces take 0 and 1, the other side's 2 and 3. Counts go on
// past three so that callers can see too many pieces, but only three squares per role are kept.
void relever_placement(uint8_t camp, bool tourner, TPlacement& p) {
    std::memset(&p, 0, sizeof p);
    const bool blancs = camp != NOIRS;
    // Only the occupied squares, in rising order: the tables are asked with a handful of pieces.
    pour_chaque_case<false>(PLATEAU & ~ensemble_code(damier, VIDE), [&](int s) {
        uint8_t c = damier[s];
        if (c < PION_BLANC || c > DAME_NOIRE) return;
        bool piece_blanche = c <= DAME_BLANCHE;
        bool dame = c == DAME_BLANCHE || c == DAME_NOIRE;
        uint8_t role = static_cast<uint8_t>((piece_blanche == blancs ? 0 : 2) + (dame ? 1 : 0));
        // With tourner, square s becomes 73 - s, so squares 1 and 72 trade places.
        if (p.nb[role] < 3) p.cases[role][p.nb[role]] = static_cast<uint8_t>(tourner ? 73 - s : s);
        p.nb[role]++;
    });
    // Of two like pieces p1 is the smaller square; turning reversed the scan order.
    for (auto& r : p.cases)
        if (r[0] > r[1] && r[1] != 0) std::swap(r[0], r[1]);
}

// Rejects more than two pieces in one role, as no table holds three like pieces and
// relever_placement orders only the first two.
int8_t choisir_base_finale(uint8_t camp) {
    TPlacement p;
    relever_placement(camp, false, p);
    for (uint8_t n : p.nb)
        if (n > 2) return -1;
    return base_de_materiel(p.nb);
}

// With Black to move on a table with men, the board is read turned, so a table stored for White to
// move serves both sides; kings-only tables are read as they stand.
uint32_t index_base_finale(uint8_t base, uint8_t camp) {
    TPlacement p;
    relever_placement(camp, camp == NOIRS && base_avec_pions(base), p);
    return index_placement(base, p);
}

void charger_bases_finales_depuis(const char* dossier) {
    // A null or empty folder reads from the current folder with bare file names.
    std::string prefixe = dossier && *dossier ? std::string(dossier) + "/" : std::string();
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) {
        bases_presentes[b] =
            lire_base(prefixe + noms_bases_finales[b] + ".bic", bases_finales[b], tailles_bases_finales[b]);
        // What a short file left behind is not a table.
        if (!bases_presentes[b]) std::memset(bases_finales[b], 0, tailles_bases_finales[b]);
    }
}

void charger_bases_finales() {
    charger_bases_finales_depuis(nullptr);
}

// A loss v = -3 seen at ply 4 becomes score_perte(7), and a win v = 2 at ply 4 becomes
// score_gain(6).
int16_t score_base_finale(int8_t v, int8_t ply) {
    if (v > 0) return score_gain(ply + v);
    if (v < 0) return score_perte(ply - v);
    return 0;
}

namespace {

int16_t consulter(uint8_t base, int8_t trait, int8_t ply) {
    bool ply_impair = (ply & 1) != 0;
    // At an odd ply trait is to move, at an even one the other side: with trait White, ply 3 gives
    // White and ply 4 Black. The table's score is for that side, so it is negated at even plies to
    // stand for trait.
    uint8_t camp = ((trait == BLANCS) == ply_impair) ? BLANCS : NOIRS;
    TPlacement p;
    relever_placement(camp, camp == NOIRS && base_avec_pions(base), p);
    // A board of other material has no offset in this table: a draw rather than a stray read.
    if (std::memcmp(p.nb, descriptions[base].pieces, NB_ROLES) != 0) return 0;
    int16_t score = score_base_finale(bases_finales[base][index_placement(base, p)], ply);
    return ply_impair ? score : static_cast<int16_t>(-score);
}

} // namespace

int16_t consulter_dod(int8_t trait, int8_t ply) {
    return consulter(BASE_DOD, trait, ply);
}
int16_t consulter_dop(int8_t trait, int8_t ply) {
    return consulter(BASE_DOP, trait, ply);
}
int16_t consulter_pod(int8_t trait, int8_t ply) {
    return consulter(BASE_POD, trait, ply);
}
int16_t consulter_pop(int8_t trait, int8_t ply) {
    return consulter(BASE_POP, trait, ply);
}
int16_t consulter_ddod(int8_t trait, int8_t ply) {
    return consulter(BASE_DDOD, trait, ply);
}
int16_t consulter_dodd(int8_t trait, int8_t ply) {
    return consulter(BASE_DODD, trait, ply);
}
int16_t consulter_ddop(int8_t trait, int8_t ply) {
    return consulter(BASE_DDOP, trait, ply);
}
int16_t consulter_podd(int8_t trait, int8_t ply) {
    return consulter(BASE_PODD, trait, ply);
}
int16_t consulter_pdod(int8_t trait, int8_t ply) {
    return consulter(BASE_PDOD, trait, ply);
}
int16_t consulter_dopd(int8_t trait, int8_t ply) {
    return consulter(BASE_DOPD, trait, ply);
}
int16_t consulter_pdop(int8_t trait, int8_t ply) {
    return consulter(BASE_PDOP, trait, ply);
}
int16_t consulter_popd(int8_t trait, int8_t ply) {
    return consulter(BASE_POPD, trait, ply);
}
int16_t consulter_ppod(int8_t trait, int8_t ply) {
    return consulter(BASE_PPOD, trait, ply);
}
int16_t consulter_dopp(int8_t trait, int8_t ply) {
    return consulter(BASE_DOPP, trait, ply);
}
int16_t consulter_ppop(int8_t trait, int8_t ply) {
    return consulter(BASE_PPOP, trait, ply);
}
int16_t consulter_popp(int8_t trait, int8_t ply) {
    return consulter(BASE_POPP, trait, ply);
}

bool consulter_bases_finales(int8_t trait, int8_t ply, int16_t* score) {
    // The root is never answered from the tables, nor is a board with five or more pieces.
    if (ply <= 1) return false;
    if (nombre_pieces_total() >= 5) return false;
    if (!bases_chargees) {
        // Set before the load, so missing files are not looked for again at every node until
        // bases_chargees is cleared.
        bases_chargees = 1;
        charger_bases_finales();
    }
    // Same side-to-move rule as consulter; the table is chosen by the material as seen from that
    // side.
    uint8_t camp = ((trait == BLANCS) == ((ply & 1) != 0)) ? BLANCS : NOIRS;
    int8_t base = choisir_base_finale(camp);
    if (base < 0 || !bases_presentes[base]) return false;
    // Probes in table-number order, so base indexes them directly.
    static int16_t (*const sondes[NB_BASES_FINALES])(int8_t, int8_t) = {
        consulter_dod,  consulter_dop,  consulter_pod,  consulter_pop,  consulter_ddod, consulter_dodd,
        consulter_ddop, consulter_podd, consulter_pdod, consulter_dopd, consulter_pdop, consulter_popd,
        consulter_ppod, consulter_dopp, consulter_ppop, consulter_popp};
    *score = sondes[base](trait, ply);
    return true;
}
