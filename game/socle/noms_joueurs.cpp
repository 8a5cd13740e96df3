/*
 * Shows the two players' names on the form's labels, converted from Windows-1252, and swaps the
 * two fixed buffers.
 */
#include "game/socle/noms_joueurs.h"

#include <cstring>
#include <string>

#include "forms/unit1.h"

char nom_joueur_blancs[20] = "";
char nom_joueur_noirs[20] = "";

void montrer_noms(TForm1* f) {
    const auto montre = [](const char* nom) {
        // strnlen caps the read at 20 bytes, so a name with no terminator is still read within its
        // buffer.
        return AnsiString(Cp1252ToUtf8(std::string(nom, strnlen(nom, sizeof nom_joueur_blancs))));
    };
    const AnsiString blancs = montre(nom_joueur_blancs), noirs = montre(nom_joueur_noirs);
    f->Nom_blanc->Caption = blancs;
    f->B3D->Caption = blancs + " : ";
    f->Nom_noir->Caption = noirs;
    f->N3D->Caption = noirs + " : ";
}

void echanger_noms(TForm1* f) {
    char nom[sizeof nom_joueur_blancs];
    std::memcpy(nom, nom_joueur_blancs, sizeof nom);
    std::memcpy(nom_joueur_blancs, nom_joueur_noirs, sizeof nom);
    std::memcpy(nom_joueur_noirs, nom, sizeof nom);
    montrer_noms(f);
}
