// The older parameter dialogs Form5 and Form7: eight square grids of edits and a row of further
// edits, created hidden and never shown. Their edits are reached by name only.
#pragma once

#include <string>

#include "forms/liaison.h"

template <class F>
void construire_ancien_dialogue(F* f, int cote_table, int colonnes, int lignes, int autres) {
    int n = 0;
    auto edit = [f, &n](TWinControl* parent, int gauche, int haut) {
        const std::string nom = "Edit" + std::to_string(++n);
        creer<TEdit>(f, parent, nom.c_str(), gauche, haut, 20, 18)->Text = "0";
    };
    for (int k = 0; k < 8; ++k) {
        const std::string nom = "Panel" + std::to_string(k + 1);
        TPanel* p = creer<TPanel>(f, f, nom.c_str(), 4 + (cote_table + 8) * (k % 4),
                                  36 + (cote_table + 24) * (k / 4), cote_table, cote_table);
        p->Caption = "";
        for (int r = 0; r < lignes; ++r)
            for (int c = 0; c < colonnes; ++c)
                edit(p, 4 + (r % 2) * 12 + c * (cote_table - 16) / colonnes,
                     2 + r * (cote_table - 4) / lignes);
    }
    for (int i = 0; i < autres; ++i) edit(f, 4 + 26 * (i % 24), 4 + (i / 24) * 440);

    f->parametrecancel = creer<TBitBtn>(f, f, "parametrecancel", f->ClientWidth - 150, 480, 65, 41);
    f->parametrecancel->Kind = bkCancel;
    f->parametreOK = creer<TBitBtn>(f, f, "parametreOK", f->ClientWidth - 80, 480, 65, 41);
    f->parametreOK->Kind = bkOK;
    f->parametreOK->OnClick = lier(f, &F::parametreOKClick, "parametreOKClick");
    f->parametrecancel->OnClick = lier(f, &F::parametrecancelClick, "parametrecancelClick");
}
