// Parameter files: any set that reads is one the evaluation and the search take.
#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "parameters/fichier_parametres.h"
#include "tests/fuzz/pilote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    fuzz::preparer_moteur();
    const std::string chemin = fuzz::ecrire_temporaire("essai.par", donnees, taille);
    if (!lire_parametres(chemin.c_str())) return 0;
    demi_coup = 0;
    placer_position_initiale();
    fuzz::chercher_court(BLANCS);
    // A few men left: the later phases' tables and thresholds.
    for (int s = 1; s <= NB_CASES; ++s) damier[s] = s % 9 == 0 ? PION_NOIR : s % 11 == 0 ? PION_BLANC : VIDE;
    damier[70] = DAME_BLANCHE;
    fuzz::chercher_court(NOIRS);
    return 0;
}
