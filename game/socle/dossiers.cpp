#include "game/socle/dossiers.h"

#include "platform/vcl.h"

const std::string& lire_dossier_courant(std::string& tampon) {
    tampon = GetCurrentDir().str();
    return tampon;
}
