// The board as the knowledge terms read it: rules are written for White, and the same rule code
// runs a second time on the reflected board (square s read at 73 - s, colours exchanged), so that
// each rule is written once.
#pragma once
#include "engine/damier.h"

#include <cstdint>

template <bool Reflet> struct VueBlancs {
    const uint8_t* d;
    bool trait; // the side played as White is to move

    static constexpr uint8_t PION = Reflet ? PION_NOIR : PION_BLANC;
    static constexpr uint8_t PION_ADV = Reflet ? PION_BLANC : PION_NOIR;
    static constexpr uint8_t DAME_ADV = Reflet ? DAME_BLANCHE : DAME_NOIRE;

    // s is a square 1..72 (0 only where a rule reads a neighbour that may be off the board).
    uint8_t p(int s) const {
        if constexpr (Reflet)
            return s == 0 ? CASE_BORD : d[73 - s];
        else
            return d[s];
    }
    bool W(int s) const { return p(s) == PION; }
    bool B(int s) const { return p(s) == PION_ADV; }
    bool vide(int s) const { return p(s) == VIDE; }
    bool occupe(int s) const { return p(s) != VIDE; }
    bool non_B(int s) const { return p(s) != PION_ADV; }
    bool trait_noir() const { return !trait; }
    bool adverse_sans_dame() const { return nombre_pieces[DAME_ADV] == 0; }
    bool adverse_sans_pion() const { return nombre_pieces[PION_ADV] == 0; }
    // Neighbour in direction dir as seen from this side; 0 off the board. The board is symmetric
    // under the reflection, so both sides read the same table.
    static int voisin(int dir, int s) { return voisins[dir][s]; }

    template <typename... Cases> bool tous_vides(Cases... s) const { return (vide(s) && ...); }
    template <typename... Cases> bool tous_occupes(Cases... s) const { return (occupe(s) && ...); }
    template <typename... Cases> bool tous_W(Cases... s) const { return (W(s) && ...); }
    template <typename... Cases> bool tous_B(Cases... s) const { return (B(s) && ...); }
    template <typename... Cases> bool aucun_B(Cases... s) const { return (non_B(s) && ...); }
};

// White is to move when the evaluating side is to move at an odd ply or the other side at an even.
inline bool blancs_au_trait(uint8_t camp) {
    bool ply_impair = (profondeur & 1) != 0;
    return ply_impair == (camp == BLANCS);
}
