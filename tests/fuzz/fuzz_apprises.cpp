// Learned positions: can.dat read at start-up and lesson files loaded from the menu; the search
// consults whatever they hold.
#include <filesystem>

#include "engine/apprentissage.h"
#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "tests/fuzz/pilote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    fuzz::preparer_moteur();
    const std::string chemin = fuzz::ecrire_temporaire("can.dat", donnees, taille);
    const auto avant = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(chemin).parent_path());
    charger_positions_apprises();
    std::filesystem::current_path(avant);
    demi_coup = 0;
    placer_position_initiale();
    fuzz::chercher_court(BLANCS);
    if (charger_lecons(chemin.c_str())) fuzz::chercher_court(BLANCS);
    return 0;
}
