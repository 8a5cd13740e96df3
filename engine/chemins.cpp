#include "engine/chemins.h"

#include "engine/generation.h"
#include "engine/prises.h"

#include <cstring>

uint8_t chemin_etapes[PRISES_MAX + 3];
uint8_t chemins_prises[COUPS_MAX][PRISES_MAX + 1];
uint8_t chemins_etapes[COUPS_MAX][PRISES_MAX + 1];
uint16_t nb_coups_piece;
uint16_t nb_chemins;

namespace {

// Writes the sequence of n captures being explored into row r.
void noter_chemin(uint16_t r, uint8_t n) {
    std::memcpy(chemins_prises[r] + 1, chemin_prise + 1, n);
    std::memcpy(chemins_etapes[r] + 1, chemin_etapes + 1, n);
}

// Where the generator appends a move, the piece's searches record its path: for the move input
// a row and a move, for trouver_chemin_prise a row only.
enum TEnregistrement { COUPS_PIECE, CHEMINS };

template <TEnregistrement E> void vider_chemins() {
    if constexpr (E == COUPS_PIECE)
        nb_coups_piece = 0;
    else
        nb_chemins = 0;
}

template <TEnregistrement E> void enregistrer_chemin(uint8_t arrivee, uint8_t n) {
    if constexpr (E == COUPS_PIECE) {
        if (nb_coups_piece >= COUPS_MAX) return;
        noter_chemin(nb_coups_piece, n);
        ajouter_coup_piece(case_depart_prise, arrivee);
    } else {
        if (nb_chemins >= COUPS_MAX) return;
        noter_chemin(nb_chemins, n);
        nb_chemins++;
    }
}

// The walker's recorder: the path, with its landing squares.
template <TEnregistrement E> struct TVersChemins {
    static void etape(uint8_t prof, uint8_t l) { chemin_etapes[prof] = l; }
    static void vider() { vider_chemins<E>(); }
    static void enregistrer(uint8_t arrivee) { enregistrer_chemin<E>(arrivee, nb_prises_max); }
};

// The sequences of the piece on case_depart_prise, whose code is given.
template <TEnregistrement E> void chercher_prises(uint8_t code) {
    auto m = marcheur_prises<TVersChemins<E>>(case_depart_prise);
    if (code == DAME_BLANCHE || code == DAME_NOIRE)
        m.dame(case_depart_prise, 5, 1);
    else if (code == PION_BLANC || code == PION_NOIR)
        m.pion(case_depart_prise, 1);
}

// The opponent follows the colour of the piece, not a side.
void adversaire_de(uint8_t code) {
    viser_adversaire(code >= PION_NOIR ? NOIRS : BLANCS);
}

void preparer_recherche() {
    if (!bloc_coups) allouer_listes_coups();
    damier[0] = CASE_BORD;
    // A stale entry 1 would pass for a king's landing square and record a path without capture.
    std::memset(chemin_prise, 0, sizeof chemin_prise);
    std::memset(chemin_etapes, 0, sizeof chemin_etapes);
}

} // namespace

void ajouter_coup_piece(uint8_t depart, uint8_t arrivee) {
    if (nb_coups_piece >= COUPS_MAX) return;
    TCoup& c = listes_coups[1][nb_coups_piece++];
    c.depart = depart;
    c.arrivee = arrivee;
    c.nb_prises = nb_prises_max;
    std::memcpy(c.prises, chemin_prise + 1, nb_prises_max);
    c.note = 0;
}

uint16_t lister_coups_piece(uint8_t s, int8_t camp) {
    preparer_recherche();
    nb_chemins = 0;
    nb_prises_max = 0;
    nb_coups_piece = 0;
    case_depart_prise = s;
    const uint8_t code = damier[s];
    adversaire_de(code);
    chercher_prises<COUPS_PIECE>(code);
    damier[s] = code;
    if (nb_prises_max != 0) return nb_coups_piece;

    if (code == pion_du_camp(camp) || code == dame_du_camp(camp)) {
        // Written apart: the root list past the piece's moves stays as it was.
        TCoup simples[COUPS_PIECE_MAX];
        const unsigned n = ajouter_coups_simples_piece(simples, 0, s, camp, code == dame_du_camp(camp));
        for (unsigned i = 0; i < n; i++) ajouter_coup_piece(s, simples[i].arrivee);
    }
    for (uint16_t i = 0; i < nb_coups_piece; i++) chemins_etapes[i][1] = listes_coups[1][i].arrivee;
    return nb_coups_piece;
}

uint8_t trouver_chemin_prise(uint8_t depart, uint8_t, const uint8_t* prises) {
    preparer_recherche();
    nb_chemins = 0;
    nb_prises_max = 0;
    case_depart_prise = depart;
    const uint8_t code = damier[depart];
    adversaire_de(code);
    chercher_prises<CHEMINS>(code);
    // Without any path row 0 is left as it was.
    if (nb_chemins == 0) return 1;
    uint16_t r = 0;
    while (r < nb_chemins && std::memcmp(chemins_prises[r] + 1, prises + 1, nb_prises_max) != 0) r++;
    if (r == nb_chemins) r = static_cast<uint16_t>(nb_chemins - 1);
    std::memmove(chemins_etapes[0] + 1, chemins_etapes[r] + 1, nb_prises_max);
    return 1;
}
