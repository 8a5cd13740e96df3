// The search's result at a fixed depth is pinned: move, score and node count from an empty table of
// the default size. Any change meant to make the engine faster must leave these figures alone.
#include "bench/suite_recherche.h"
#include "engine/apprentissage.h"
#include "engine/finales.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "outils_recherche.h"

#include <cstring>

namespace {

struct CasFige : TPositionRecherche {
    int profondeur;
    int coup; // index in the root list
    int score;
    int64_t noeuds;
};

const CasFige cas_figes[] = {
    {suite_recherche::depart, 7, 0, 24, 118703},
    {suite_recherche::milieu_52, 5, 0, -34, 15318},
    {suite_recherche::milieu_32, 6, 5, 54, 98640},
    {suite_recherche::finale_pions_dames, 6, 0, -119, 108397},
    {suite_recherche::finale_dames, 5, 1, 585, 70374},
};

TEST(RechercheFigee, CoupScoreEtNoeudsInchanges) {
    const TParametresEvaluation parametres = parametres_evaluation;
    charger_cles_programme();
    charger_bases_finales_depuis(DALVOR_PROGRAM_DIR);
    bases_chargees = 1;
    remplir_tables_test();
    parametres_evaluation.seuils_phase[0] = 40;
    parametres_evaluation.seuils_phase[1] = 24;
    parametres_evaluation.seuils_phase[2] = 10;
    const int8_t avance[8] = {4, 3, 2, 1, 4, 3, 4, 3};
    std::memcpy(parametres_evaluation.temps_avance, avance, sizeof avance);
    taille_hachage = 100;
    redimensionner_hachage();
    charger_cles_programme();
    installer_hote(hote_sans_fenetre());
    cadence_temps = 32000;
    cadence_limite = 100000;
    reflexion_adverse = analyse_partie = utiliser_bibliotheque = recherche_annulee = 0;
    for (const CasFige& c : cas_figes) {
        SCOPED_TRACE(c.nom);
        suite_recherche::oublier_recherches();
        const int8_t camp = poser_position(c.position);
        trait = static_cast<uint8_t>(camp);
        profondeur_limite = c.profondeur;
        const int32_t r = chercher_coup(static_cast<uint8_t>(camp));
        EXPECT_EQ(r, c.coup);
        EXPECT_EQ(score_racine, c.score);
        EXPECT_EQ(noeuds, c.noeuds);
    }
    profondeur_limite = 30;
    parametres_evaluation = parametres;
}

} // namespace
