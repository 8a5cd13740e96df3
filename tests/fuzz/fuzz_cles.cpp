// Key files: a file that reads gives keys the search can index its table with.
#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "tests/fuzz/pilote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    fuzz::preparer_moteur();
    const std::string chemin = fuzz::ecrire_temporaire("hashkey73.dat", donnees, taille);
    if (lire_fichier_cles(chemin.c_str())) {
        vider_hachage();
        demi_coup = 0;
        placer_position_initiale();
        fuzz::chercher_court(BLANCS);
    }
    // The program's keys back for the other targets of this process.
    lire_fichier_cles(DALVOR_PROGRAM_DIR "/hashkey73.dat");
    return 0;
}
