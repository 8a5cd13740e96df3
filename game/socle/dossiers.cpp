/*
 * Reads the current folder into a string and enters a sub-folder of it for a scope.
 */
#include "game/socle/dossiers.h"

#include "display/dossier_programme.h"

const std::string& lire_dossier_courant(std::string& tampon) {
    tampon = GetCurrentDir().str();
    return tampon;
}

AnsiString entrer_sous_dossier(TCurrentDirScope& portee, const char* nom) {
    // The program folder is re-read at each call.
    const AnsiString chemin = AnsiString(lire_dossier_courant(dossier_programme)) + "/" + nom;
    portee.TryEnter(chemin);
    return chemin;
}
