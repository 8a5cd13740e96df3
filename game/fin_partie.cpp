#include "game/fin_partie.h"

#include <cstdio>

#include "engine/damier.h"
#include "forms/unit1.h"

uint8_t mode_partie = 0;

void compter_pions(TForm1* form) {
    int blancs = 0, noirs = 0;
    for (int s = 1; s <= 72; ++s) {
        if (damier[s] == PION_BLANC || damier[s] == DAME_BLANCHE) ++blancs;
        if (damier[s] == PION_NOIR || damier[s] == DAME_NOIRE) ++noirs;
    }
    char texte[16];
    std::snprintf(texte, sizeof texte, " %2d", noirs);
    form->Nbpionsnoirs->Caption = texte;
    form->Nbn3d->Caption = texte;
    std::snprintf(texte, sizeof texte, " %2d", blancs);
    form->Nbpionsblancs->Caption = texte;
    form->Nbb3d->Caption = texte;
}
