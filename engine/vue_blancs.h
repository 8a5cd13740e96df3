// The board as the knowledge terms read it: rules are written for White, and the same rule code
// runs a second time on the reflected board (square s read at 73 - s, colours exchanged), so that
// each rule is written once. The view holds sets of squares, so that a rule tests several squares
// at once.
#pragma once
#include "engine/damier.h"
#include "engine/ensembles.h"

#include <cstdint>

template <bool Reflet> struct VueBlancs {
    TEnsemble w; // men of the side played as White
    TEnsemble b; // men of the other side
    TEnsemble v; // empty squares
    bool trait;  // the side played as White is to move

    // The other side's colour.
    static constexpr int8_t ADVERSE = Reflet ? BLANCS : NOIRS;
    static constexpr uint8_t DAME_ADV = dame_du_camp(ADVERSE);
    static constexpr uint8_t PION_ADV = pion_du_camp(ADVERSE);

    static VueBlancs depuis(const TEnsemblesDamier& e, bool trait) {
        if constexpr (Reflet)
            return {refleter(e.pions_noirs), refleter(e.pions_blancs), refleter(e.vides), trait};
        else
            return {e.pions_blancs, e.pions_noirs, e.vides, trait};
    }

    // s is a square 1..72 (0 only where a rule reads a neighbour that may be off the board: the
    // wall slot, neither empty nor a man).
    bool W(int s) const { return contient(w, s); }
    bool B(int s) const { return contient(b, s); }
    bool vide(int s) const { return contient(v, s); }
    bool occupe(int s) const { return !vide(s); }
    bool non_B(int s) const { return !B(s); }
    bool trait_noir() const { return !trait; }
    bool adverse_sans_dame() const { return nombre_pieces[DAME_ADV] == 0; }
    bool adverse_sans_pion() const { return nombre_pieces[PION_ADV] == 0; }
    // Neighbour in direction dir as seen from this side; 0 off the board. The board is symmetric
    // under the reflection, so both sides read the same table.
    static int voisin(int dir, int s) { return voisins[dir][s]; }

    template <typename... Cases> bool tous_vides(Cases... s) const {
        return contient_tout(v, ensemble_de({s...}));
    }
    template <typename... Cases> bool tous_occupes(Cases... s) const {
        return (v & ensemble_de({s...})) == 0;
    }
    template <typename... Cases> bool tous_W(Cases... s) const {
        return contient_tout(w, ensemble_de({s...}));
    }
    template <typename... Cases> bool tous_B(Cases... s) const {
        return contient_tout(b, ensemble_de({s...}));
    }
    template <typename... Cases> bool aucun_B(Cases... s) const { return (b & ensemble_de({s...})) == 0; }
};

// White is to move when the evaluating side is to move at an odd ply or the other side at an even.
inline bool blancs_au_trait(uint8_t camp) {
    bool ply_impair = (profondeur & 1) != 0;
    return ply_impair == (camp == BLANCS);
}

// Both views of damier for an evaluation by camp: White's, and Black's on the reflected board.
struct TVuesBlancs {
    VueBlancs<false> blancs;
    VueBlancs<true> noirs;
};
inline TVuesBlancs vues_blancs(uint8_t camp) {
    const TEnsemblesDamier e = relever_ensembles(damier);
    const bool t = blancs_au_trait(camp);
    return {VueBlancs<false>::depuis(e, t), VueBlancs<true>::depuis(e, !t)};
}
