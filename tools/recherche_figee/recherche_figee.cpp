// recherche_figee PROGRAM_FOLDER: for each position of the search suite, the move generator's
// counts and the search's move, score and nodes at a fixed depth, from an empty table and with the
// folder's keys, evaluation parameters and endgame tables. Two builds of the engine that print the
// same lines generate and search alike (scripts/moteur_simple.sh compares them).
#include "bench/suite_recherche.h"
#include "engine/cles.h"
#include "engine/finales.h"
#include "engine/host.h"
#include "engine/perft.h"
#include "parameters/fichier_parametres.h"

#include <cstdio>
#include <string>

namespace {

struct TCasFige {
    TPositionRecherche position;
    int profondeur_perft, profondeur_recherche;
};

const TCasFige cas_figes[] = {
    {suite_recherche::depart, 6, 7},       {suite_recherche::milieu_52, 5, 6},
    {suite_recherche::milieu_42, 5, 6},    {suite_recherche::milieu_32, 5, 7},
    {suite_recherche::prefinale_28, 5, 7}, {suite_recherche::finale_pions_dames, 5, 7},
    {suite_recherche::finale_dames, 5, 6},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: recherche_figee PROGRAM_FOLDER\n");
        return 2;
    }
    const std::string dossier = argv[1];
    const std::string cles = dossier + "/hashkey73.dat";
    if (!lire_fichier_cles(cles.c_str()) ||
        !lire_parametres((dossier + "/Parametres/defaut_can.par").c_str())) {
        std::fprintf(stderr, "recherche_figee: %s lacks its keys or parameters\n", argv[1]);
        return 1;
    }
    // Without its tables the endings would be searched by evaluation alone, on both builds alike.
    charger_bases_finales_depuis(dossier.c_str());
    for (uint8_t b = 0; b < NB_BASES_FINALES; b++)
        if (!bases_presentes[b]) {
            std::fprintf(stderr, "recherche_figee: %s lacks %s.bic\n", argv[1], noms_bases_finales[b]);
            return 1;
        }
    bases_chargees = 1;
    taille_hachage = 100;
    redimensionner_hachage();
    // The file's index keys, as the program has them until the size is changed.
    lire_fichier_cles(cles.c_str());
    installer_hote(hote_sans_fenetre());
    cadence_temps = 32000;
    cadence_limite = 1000000;
    reflexion_adverse = analyse_partie = utiliser_bibliotheque = recherche_annulee = 0;

    for (const TCasFige& c : cas_figes) {
        int8_t camp = BLANCS;
        if (!lire_position(c.position.position, camp)) return 1;
        allouer_listes_coups();
        profondeur = 1;
        const unsigned long long compte = perft(c.profondeur_perft, camp);

        suite_recherche::oublier_recherches();
        lire_position(c.position.position, camp);
        trait = static_cast<uint8_t>(camp);
        profondeur_limite = c.profondeur_recherche;
        const int32_t coup = chercher_coup(static_cast<uint8_t>(camp));
        std::printf("%s perft(%d) %llu, depth %d: move index %d score %d nodes %lld\n", c.position.nom,
                    c.profondeur_perft, compte, c.profondeur_recherche, static_cast<int>(coup),
                    static_cast<int>(score_racine), static_cast<long long>(noeuds));
        std::fflush(stdout);
    }
    return 0;
}
