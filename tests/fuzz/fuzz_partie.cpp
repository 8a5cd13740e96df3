// Game files: whatever the reader accepts can be played from, at the file's own settings.
#include <cstring>
#include <memory>

#include "engine/partie.h"
#include "engine/recherche.h"
#include "game/fichier_partie.h"
#include "tests/fuzz/pilote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz::ecrire_temporaire("partie.dam", donnees, taille);
    auto f = std::make_unique<TFichierPartie>();
    if (!charger_fichier_partie(chemin.c_str(), *f)) return 0;
    fuzz::preparer_moteur();
    // The file's snapshots replace the whole history, so the snapshot at the file's half-move is
    // the position the search starts from.
    std::memcpy(historique, f->instantanes, sizeof historique);
    demi_coup = nb_demi_coups = f->demi_coup;
    trait = f->trait;
    const TReglagesPartie r = lire_reglages(*f);
    // A zero in the file's settings falls back to 160 and 178, so the clock always has a control
    // to run against.
    cadence_temps = r.cadence_temps ? r.cadence_temps : 160;
    cadence_limite = r.cadence_limite ? r.cadence_limite : 178;
    const TInstantane& ici = historique[demi_coup];
    horloge_blancs.total = ici.temps_blancs;
    horloge_noirs.total = ici.temps_noirs;
    // The board and both clocks come from that one snapshot.
    std::memcpy(damier.cases, ici.cases, sizeof damier.cases);
    fuzz::chercher_court(trait);
    return 0;
}
