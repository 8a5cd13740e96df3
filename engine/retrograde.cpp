/*
 * Solves the endgame tables class by class by retrograde analysis, then checks them. Each class's
 * tables are first scanned: moves that leave the class (captures, crownings, taking Black's last
 * piece) are valued at once from tables solved earlier, and positions whose every move leaves the
 * class are decided. Decided entries go into buckets by distance, which propager empties in
 * increasing order, undoing White's quiet moves to reach predecessors in the mirror table and
 * deciding them as wins or, once no in-class move is left open, as losses. Entries never decided
 * stay 0, a draw.
 */
#include "engine/retrograde.h"

#include "engine/damier.h"
#include "engine/finales.h"
#include "engine/generation.h"
#include "engine/ordre.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Material classes in the order they depend on each other: captures lead into fewer pieces,
// crowning into fewer men. Each pairs a table with the one the opponent moves in.
constexpr uint8_t classes[][2] = {
    {BASE_DOD, BASE_DOD},   {BASE_DOP, BASE_POD},   {BASE_POP, BASE_POP},
    {BASE_DDOD, BASE_DODD}, {BASE_DDOP, BASE_PODD}, {BASE_PDOD, BASE_DOPD},
    {BASE_PDOP, BASE_POPD}, {BASE_PPOD, BASE_DOPP}, {BASE_PPOP, BASE_POPP},
};

// Role order of TPlacement: the mover's man and king, then the opponent's; a placement read
// directly is White to move.
constexpr uint8_t codes_roles[NB_ROLES] = {PION_BLANC, DAME_BLANCHE, PION_NOIR, DAME_NOIRE};
// Largest distance a table byte holds; poser clamps to it and sets debordement.
constexpr int D_MAX = 127;

// Table of each material, indexed by the four role counts (0 to 2 each); -1 where no table has
// that material.
int8_t materiel_vers_base[3][3][3][3];

void preparer() {
    std::memset(materiel_vers_base, -1, sizeof materiel_vers_base);
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) {
        const uint8_t* n = pieces_base_finale(b);
        materiel_vers_base[n[0]][n[1]][n[2]][n[3]] = static_cast<int8_t>(b);
    }
}

struct TPiece {
    uint8_t s;
    uint8_t code;
};

// A placement's pieces on the real board with White to move.
int pieces_placement(const TPlacement& p, TPiece* pieces) {
    int n = 0;
    for (uint8_t r = 0; r < NB_ROLES; r++)
        for (uint8_t k = 0; k < p.nb[r]; k++) pieces[n++] = {p.cases[r][k], codes_roles[r]};
    return n;
}

// Appends s to the role's squares; a role holds at most two, kept in increasing order whatever
// order they are added in.
void ajouter_role(TPlacement& p, uint8_t role, uint8_t s) {
    uint8_t k = p.nb[role]++;
    p.cases[role][k] = s;
    if (k == 1 && p.cases[role][0] > s) std::swap(p.cases[role][0], p.cases[role][1]);
}

// The position after White's move, Black to move: its table and offset. base = -1 when Black has
// no piece left (White has won).
struct TSuivant {
    int8_t base;
    uint32_t offset;
};

// Drops captured pieces, moves the piece on depart to arrivee with the code code_a_l_arrivee gives
// there, then recounts with colours swapped, Black now moving; in a table with men each square s
// is stored as 73 - s.
TSuivant suivant(const TPiece* pieces, int n, const TCoup& c) {
    uint8_t nb[NB_ROLES] = {0, 0, 0, 0};
    TPiece apres[3];
    int m = 0;
    for (int i = 0; i < n; i++) {
        TPiece q = pieces[i];
        bool prise = false;
        for (int k = 0; k < c.nb_prises; k++) prise = prise || c.prises[k] == q.s;
        if (prise) continue;
        if (q.s == c.depart) {
            q.s = c.arrivee;
            q.code = code_a_l_arrivee(q.code, q.s);
        }
        apres[m++] = q;
    }
    // Black moves next: its pieces take the mover's roles.
    for (int i = 0; i < m; i++) {
        uint8_t c2 = apres[i].code;
        // Roles as Black sees them: Black's man 0, king 1, White's man 2, king 3.
        nb[c2 >= PION_NOIR ? (c2 == PION_NOIR ? 0 : 1) : (c2 == PION_BLANC ? 2 : 3)]++;
    }
    // Black has nothing left: the move wins and no table is read.
    if (nb[0] + nb[1] == 0) return {-1, 0};
    int8_t base = materiel_vers_base[nb[0]][nb[1]][nb[2]][nb[3]];
    bool tourner = base_avec_pions(static_cast<uint8_t>(base));
    TPlacement p;
    std::memset(&p, 0, sizeof p);
    for (int i = 0; i < m; i++) {
        uint8_t c2 = apres[i].code;
        uint8_t role = c2 >= PION_NOIR ? (c2 == PION_NOIR ? 0 : 1) : (c2 == PION_BLANC ? 2 : 3);
        ajouter_role(p, role, static_cast<uint8_t>(tourner ? 73 - apres[i].s : apres[i].s));
    }
    return {base, index_placement(static_cast<uint8_t>(base), p)};
}

// Lists White's moves of the placement with the engine's generator into ply 2's list.
uint16_t generer(const TPiece* pieces, int n) {
    // Pieces are placed, the list generated and the squares emptied again, so damier must be empty
    // on entry, as preparer_damier leaves it.
    for (int i = 0; i < n; i++) damier[pieces[i].s] = pieces[i].code;
    profondeur = 2;
    uint16_t nc = generer_coups(BLANCS);
    for (int i = 0; i < n; i++) damier[pieces[i].s] = VIDE;
    return nc;
}

void preparer_damier() {
    allouer_listes_coups();
    for (int s = 1; s <= NB_CASES; s++) damier[s] = VIDE;
    damier[0] = CASE_BORD;
    ordre_de_generation();
}

// Distance of a table byte for the side to move there: wins positive, losses negative, -1 = 0.
int distance(int8_t v) {
    return v == -1 ? 0 : (v < 0 ? -v : v);
}

// IMPOSSIBLE: no placement at the offset; EN_ATTENTE: still open; DECIDEE: written and queued;
// FINALE: processed, or a draw known from moves leaving the class.
enum : uint8_t { IMPOSSIBLE, EN_ATTENTE, DECIDEE, FINALE };

struct TEtat {
    std::vector<uint8_t> etat;
    std::vector<uint8_t> reste; // successors in the class not yet known as the opponent's wins
    std::vector<uint8_t> gain;  // shortest win leaving the class (0 = none)
    std::vector<uint8_t> perte; // longest of the opponent's wins seen so far
    std::vector<uint8_t> nulle; // a move leaving the class draws
};

// One class: a single table when it is its own mirror, otherwise a table and the one the opponent
// moves in; quiet moves lead from each into the other.
struct TSolveur {
    uint8_t bases[2];
    int nb_bases;
    TEtat etats[2];
    // Queue per distance of codes t << 24 | offset, so offsets must stay below 2^24.
    std::vector<std::vector<uint32_t>> seaux = std::vector<std::vector<uint32_t>>(D_MAX + 1);
    bool debordement = false;

    // Index of base among the class's tables, or -1 when a successor leaves the class.
    int local(int8_t base) const {
        for (int i = 0; i < nb_bases; i++)
            if (bases[i] == base) return i;
        return -1;
    }
    // The table a quiet move leads into: itself for a single table.
    int miroir(int t) const { return nb_bases == 1 ? 0 : 1 - t; }

    // Example: a win at 5 is written 5, a loss at 4 is -4, a loss at 0 is -1.
    void poser(int t, uint32_t off, int d, bool gagne) {
        if (d > D_MAX) {
            debordement = true;
            d = D_MAX;
        }
        int8_t v = static_cast<int8_t>(gagne ? d : (d == 0 ? -1 : -d));
        bases_finales[bases[t]][off] = v;
        seaux[d].push_back(static_cast<uint32_t>(t) << 24 | off);
    }

    void initialiser() {
        for (int t = 0; t < nb_bases; t++) {
            uint32_t taille = tailles_bases_finales[bases[t]];
            TEtat& e = etats[t];
            e.etat.assign(taille, IMPOSSIBLE);
            e.reste.assign(taille, 0);
            e.gain.assign(taille, 0);
            e.perte.assign(taille, 0);
            e.nulle.assign(taille, 0);
            int8_t* valeurs = bases_finales[bases[t]];
            // Every entry starts at 0, so whatever is never decided stays a draw.
            std::memset(valeurs, 0, taille);
            for (uint32_t off = 0; off < taille; off++) {
                TPlacement p;
                // Offsets that decode to no placement stay IMPOSSIBLE and 0.
                if (!decoder_placement(bases[t], off, p)) continue;
                TPiece pieces[3];
                int n = pieces_placement(p, pieces);
                uint16_t nc = generer(pieces, n);
                // White has no move: lost at once.
                if (nc == 0) {
                    e.etat[off] = DECIDEE;
                    poser(t, off, 0, false);
                    continue;
                }
                int reste = 0, gain = 0, perte = 0;
                bool nulle = false;
                for (uint16_t i = 0; i < nc; i++) {
                    TSuivant sv = suivant(pieces, n, listes_coups[2][i]);
                    if (sv.base < 0) {
                        gain = 1;
                        continue;
                    }
                    // A quiet move staying in the class: counted in reste and settled by propager.
                    if (local(sv.base) >= 0) {
                        reste++;
                        continue;
                    }
                    // Classes come in dependency order, so the table left for is already solved.
                    int8_t v = bases_finales[sv.base][sv.offset];
                    if (v == 0) {
                        nulle = true;
                    } else if (v < 0) {
                        // The opponent loses in distance(v), so White wins one half-move later: v
                        // = -4 gives 5.
                        int d = distance(v) + 1;
                        if (gain == 0 || d < gain) gain = d;
                    } else {
                        perte = std::max(perte, static_cast<int>(v));
                    }
                }
                e.reste[off] = static_cast<uint8_t>(reste);
                // Clamped to a byte; the check below flags any gain past D_MAX.
                e.gain[off] = static_cast<uint8_t>(std::min(gain, 255));
                e.perte[off] = static_cast<uint8_t>(std::min(perte, 255));
                e.nulle[off] = nulle;
                e.etat[off] = EN_ATTENTE;
                if (gain > D_MAX) debordement = true;
                if (reste == 0) {
                    // Every move leaves the class: the value is known now.
                    if (gain) {
                        e.etat[off] = DECIDEE;
                        poser(t, off, gain, true);
                    } else if (!nulle) {
                        e.etat[off] = DECIDEE;
                        poser(t, off, perte + 1, false);
                    } else {
                        // A draw leaving the class and no win: it stays 0 and is never queued.
                        e.etat[off] = FINALE;
                    }
                } else if (gain) {
                    // A win outside the class, unless one inside comes sooner.
                    seaux[std::min(gain, D_MAX)].push_back(static_cast<uint32_t>(t) << 24 | off);
                }
            }
        }
    }

    // Positions of the mirror table from which White's quiet move reaches q (table t).
    template <typename F> void predecesseurs(int t, uint32_t off, F&& f) {
        // q came from a bucket, so it always decodes.
        TPlacement q;
        decoder_placement(bases[t], off, q);
        bool tourner = base_avec_pions(bases[t]);
        // The board as it stood after White's move: q's mover is Black, seen unturned.
        TPiece r[3];
        int n = 0;
        for (uint8_t role = 0; role < NB_ROLES; role++)
            for (uint8_t k = 0; k < q.nb[role]; k++) {
                uint8_t s = q.cases[role][k];
                // Colours swapped back and, in a table with men, squares unturned, giving the real
                // board right after White's move.
                r[n++] = {static_cast<uint8_t>(tourner ? 73 - s : s),
                          codes_roles[role < 2 ? role + 2 : role - 2]};
            }
        // Occupied squares, which block a piece being moved back.
        uint8_t plateau[TAILLE_DAMIER] = {};
        for (int i = 0; i < n; i++) plateau[r[i].s] = 1;
        int tp = miroir(t);
        // Rebuilds the predecessor with piece moved back on depuis, in real colours with White to
        // move, and hands its table and offset to f.
        auto emettre = [&](int moved, uint8_t depuis) {
            TPlacement p;
            std::memset(&p, 0, sizeof p);
            for (int i = 0; i < n; i++) {
                uint8_t c = r[i].code;
                uint8_t role = c == PION_BLANC ? 0 : c == DAME_BLANCHE ? 1 : c == PION_NOIR ? 2 : 3;
                ajouter_role(p, role, i == moved ? depuis : r[i].s);
            }
            f(tp, index_placement(bases[tp], p));
        };
        // Captures and crownings leave the class, so only quiet non-crowning moves are undone; a
        // predecessor that is no valid placement is IMPOSSIBLE there and the callback ignores it.
        for (int i = 0; i < n; i++) {
            uint8_t s = r[i].s;
            // A king may have slid from any square along a direction up to the first occupied
            // square or the edge.
            if (r[i].code == DAME_BLANCHE) {
                for (int d = 0; d < NB_DIRECTIONS; d++)
                    for (uint8_t u = voisins[d][s]; u && !plateau[u]; u = voisins[d][u]) emettre(i, u);
            } else if (r[i].code == PION_BLANC && s > 6) {
                // A man that ends on the crowning row is crowned, so it came from elsewhere.
                for (int d = 2; d <= 3; d++) {
                    // Directions 2 and 3 give the squares the man may have stepped from.
                    uint8_t u = voisins[d][s];
                    if (u && !plateau[u]) emettre(i, u);
                }
            }
        }
    }

    // Buckets are emptied by increasing distance, so each entry's distance is settled when it is
    // reached and every predecessor is first reached at its shortest win.
    void propager() {
        for (int d = 0; d < static_cast<int>(seaux.size()); d++) {
            // Indexed, not iterated: at D_MAX poser clamps d + 1 back to d and appends to the
            // bucket being read.
            for (size_t k = 0; k < seaux[d].size(); k++) {
                uint32_t code = seaux[d][k];
                int t = static_cast<int>(code >> 24);
                uint32_t off = code & 0xFFFFFF;
                TEtat& e = etats[t];
                // Already processed: an entry can be queued as an outside win and again by
                // propagation.
                if (e.etat[off] == FINALE) continue;
                // Still open at its gain's bucket: no in-class win came sooner, so the outside win
                // is written now.
                if (e.etat[off] == EN_ATTENTE) {
                    // A win leaving the class whose turn has come.
                    bases_finales[bases[t]][off] = static_cast<int8_t>(e.gain[off]);
                }
                e.etat[off] = FINALE;
                int8_t v = bases_finales[bases[t]][off];
                bool perdu = v < 0;
                predecesseurs(t, off, [&](int tp, uint32_t op) {
                    TEtat& ep = etats[tp];
                    if (ep.etat[op] != EN_ATTENTE) return;
                    if (perdu) {
                        // The opponent's loss gives a win in d + 1, unless the outside win is as
                        // short; that one then stays queued in its own bucket.
                        if (ep.gain[op] && ep.gain[op] <= d + 1) return;
                        ep.etat[op] = DECIDEE;
                        poser(tp, op, d + 1, true);
                    } else {
                        // Buckets come in increasing order, so perte ends as the opponent's
                        // longest win over all moves.
                        ep.perte[op] = static_cast<uint8_t>(std::max<int>(ep.perte[op], d));
                        // Lost only when every in-class move reaches an opponent's win and nothing
                        // outside wins or draws: opponent wins at 3 and 7 give a loss at 8.
                        if (--ep.reste[op] == 0 && !ep.gain[op] && !ep.nulle[op]) {
                            ep.etat[op] = DECIDEE;
                            poser(tp, op, ep.perte[op] + 1, false);
                        }
                    }
                });
            }
            // Frees the bucket once read.
            std::vector<uint32_t>().swap(seaux[d]);
        }
    }
};

} // namespace

// Each class gets a fresh solver after the classes it depends on; solving stops at the first class
// that overflows, leaving only earlier tables marked present.
bool resoudre_bases_finales(char* erreur, size_t taille_erreur) {
    preparer();
    preparer_damier();
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) bases_presentes[b] = 0;
    for (const auto& c : classes) {
        TSolveur solveur;
        solveur.bases[0] = c[0];
        solveur.bases[1] = c[1];
        solveur.nb_bases = c[0] == c[1] ? 1 : 2;
        solveur.initialiser();
        solveur.propager();
        if (solveur.debordement) {
            std::snprintf(erreur, taille_erreur, "%s.bic: a distance beyond %d half-moves",
                          noms_bases_finales[c[0]], D_MAX);
            return false;
        }
        for (int t = 0; t < solveur.nb_bases; t++) bases_presentes[c[t]] = 1;
    }
    return true;
}

uint64_t verifier_bases_finales(char* erreur, size_t taille_erreur) {
    preparer();
    preparer_damier();
    uint64_t fautes = 0;
    // Only the first disagreement is described; the others are counted.
    auto faute = [&](uint8_t base, uint32_t off, int8_t lu, int attendu) {
        if (fautes++ == 0)
            std::snprintf(erreur, taille_erreur, "%s.bic offset %u holds %d, its successors give %d",
                          noms_bases_finales[base], off, lu, attendu);
    };
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++) {
        const int8_t* valeurs = bases_finales[b];
        for (uint32_t off = 0; off < tailles_bases_finales[b]; off++) {
            TPlacement p;
            if (!decoder_placement(b, off, p)) {
                if (valeurs[off] != 0) faute(b, off, valeurs[off], 0);
                continue;
            }
            TPiece pieces[3];
            int n = pieces_placement(p, pieces);
            uint16_t nc = generer(pieces, n);
            // Any entry reaching the loss case has a move to an opponent's win of at least 1, so
            // perte is then at least 1.
            int gain = 0, perte = -1;
            bool nulle = false;
            for (uint16_t i = 0; i < nc; i++) {
                TSuivant sv = suivant(pieces, n, listes_coups[2][i]);
                // Black left without pieces counts as Black's loss at 0, giving a win in 1.
                int8_t v = sv.base < 0 ? -1 : bases_finales[sv.base][sv.offset];
                if (v < 0) {
                    int d = distance(v) + 1;
                    if (gain == 0 || d < gain) gain = d;
                } else if (v == 0) {
                    nulle = true;
                } else {
                    perte = std::max(perte, static_cast<int>(v));
                }
            }
            // Same rule as the solver, over all successors at once and without clamping: no move
            // -1, shortest win, else draw 0, else one past the opponent's longest win.
            int attendu = nc == 0 ? -1 : gain ? gain : nulle ? 0 : -(perte + 1);
            if (valeurs[off] != attendu) faute(b, off, valeurs[off], attendu);
        }
    }
    return fautes;
}
