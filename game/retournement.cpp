// Turning the board: the view, the caption of the side panel, the clocks and the 3D names beside
// their pieces.
#include "display/affichage.h"
#include "forms/unit1.h"
#include "game/fin_partie.h"
#include "game/horloges.h"
#include "localisation/langues.h"

void TForm1::Inverser(TObject* Sender) {
    damier_inverse = 1 - damier_inverse;

    const int code = langue_cochee();
    if (code >= 0) Bas_Haut->Caption = texte_deux_etats(PANNEAU_BAS_HAUT, damier_inverse, code);

    placer_pions(Sender);
    if (numeros_visibles) {
        numeros_visibles = 0;
        numerotation(Sender);
    }

    // Each control is toggled by its own Top, so each side's clock stays beside its pieces.
    Panel6->Top = Panel6->Top == 428 ? 8 : 428;
    Panel7->Top = Panel7->Top == 428 ? 8 : 428;
    Horlogenoir3d->Top = Horlogenoir3d->Top == 448 ? 56 : 448;
    Horlogeblanc3d->Top = Horlogeblanc3d->Top == 448 ? 56 : 448;
    placer_noms_3d(this);

    compter_pions(this);
}
