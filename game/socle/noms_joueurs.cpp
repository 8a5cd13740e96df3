#include "game/socle/noms_joueurs.h"

#include <cstring>

#include "forms/unit1.h"

char nom_joueur_blancs[20] = "";
char nom_joueur_noirs[20] = "";

void echanger_noms(TForm1* f) {
    char nom[sizeof nom_joueur_blancs];
    std::memcpy(nom, nom_joueur_blancs, sizeof nom);
    std::memcpy(nom_joueur_blancs, nom_joueur_noirs, sizeof nom);
    std::memcpy(nom_joueur_noirs, nom, sizeof nom);
    const AnsiString blanc = f->Nom_blanc->Caption, blanc_3d = f->B3D->Caption;
    f->Nom_blanc->Caption = f->Nom_noir->Caption;
    f->B3D->Caption = f->N3D->Caption;
    f->Nom_noir->Caption = blanc;
    f->N3D->Caption = blanc_3d;
}
