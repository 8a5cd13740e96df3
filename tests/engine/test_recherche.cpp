#include "engine/recherche.h"

#include "bench/suite_recherche.h"
#include "engine/apprentissage.h"
#include "engine/finales.h"
#include "engine/host.h"
#include "engine/ordre.h"
#include "engine/partie.h"
#include "outils_recherche.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <filesystem>

namespace {
class Recherche : public ::testing::Test {
protected:
    void SetUp() override {
        charger_cles_programme();
        remplir_tables_test();
        if (!table_hachage) redimensionner_hachage(), charger_cles_programme();
        vider_hachage();
        installer_hote(hote_sans_fenetre());
        trait = BLANCS;
        demi_coup = nb_demi_coups = 0;
        demi_coup_analyse = 0;
        analyse_partie = 0;
        reflexion_adverse = 0;
        utiliser_bibliotheque = 0;
        recherche_annulee = 0;
        cadence_temps = 32000;
        cadence_limite = 100000;
        profondeur_limite = 30;
        horloge_blancs = horloge_noirs = THorloge{0, 0, 0};
        std::memset(historique, 0, sizeof historique);
        // These positions are judged by the search alone, whichever suite loaded the endgame
        // tables before them in this process.
        std::memcpy(presentes_avant, bases_presentes, sizeof presentes_avant);
        chargees_avant = bases_chargees;
        std::memset(bases_presentes, 0, sizeof bases_presentes);
        bases_chargees = 1;
    }
    void TearDown() override {
        std::memcpy(bases_presentes, presentes_avant, sizeof presentes_avant);
        bases_chargees = chargees_avant;
        installer_hote(hote_sans_fenetre());
        profondeur_limite = 30;
        analyse_partie = 0;
        reflexion_adverse = 0;
        utiliser_bibliotheque = 0;
        recherche_annulee = 0;
        demi_coup = 0;
    }

private:
    uint8_t presentes_avant[NB_BASES_FINALES] = {};
    uint8_t chargees_avant = 0;
};

// A dense board of kings at the largest time control, late in the game, with a clock at its
// largest: the search still stops once its allotment is spent.
int32_t heure_rapide = 0;
int32_t lire_heure_rapide() {
    return heure_rapide += 1000000;
}

TEST_F(Recherche, PlusGrandeCadenceRepondDansSonAllocation) {
    THoteMoteur hote;
    hote.lire_heure = lire_heure_rapide;
    installer_hote(hote);
    poser_position("W:WK43,K45,K47,K49,K51,K53,K55,K57,K59:BK2,K4,K6,K8,K10,K12,K14,K16,K18");
    cadence_temps = 55 * ((INT32_MAX - 2) / 60);
    cadence_limite = 60 * ((INT32_MAX - 2) / 60) - 2;
    demi_coup = nb_demi_coups = 400;
    horloge_blancs.total = INT32_MAX;
    heure_rapide = 0;
    const int32_t r = chercher_coup(BLANCS);
    EXPECT_TRUE(est_indice_coup(r));
    EXPECT_LT(profondeur_iteration, 30) << "stopped by the clock, not by the depth";
}

TEST_F(Recherche, CodesDeResultatSansRecherche) {
    poser_position("W:W40:B");
    EXPECT_EQ(chercher_coup(BLANCS), RESULTAT_SANS_COUP);
    poser_position("W:W3:B60"); // a man on its crowning row has no move
    EXPECT_EQ(chercher_coup(BLANCS), RESULTAT_SANS_COUP);

    poser_position("W:W7:B60");
    score_racine = 5;
    EXPECT_EQ(chercher_coup(BLANCS), RESULTAT_COUP_UNIQUE);
    EXPECT_EQ(score_racine, 5);
    EXPECT_EQ(listes_coups[1][0].arrivee, 1);
    EXPECT_EQ(coup_a_jouer(RESULTAT_COUP_UNIQUE), 0);

    // In game analysis below its starting half-move, one legal move scores 32001.
    analyse_partie = 1;
    demi_coup = 4;
    demi_coup_analyse = 9;
    EXPECT_EQ(chercher_coup(BLANCS), RESULTAT_COUP_UNIQUE);
    EXPECT_EQ(score_racine, SCORE_COUP_UNIQUE);
    // At that half-move, and while thinking on the opponent's time, it is searched.
    demi_coup = 9;
    cadence_temps = 2;
    EXPECT_EQ(chercher_coup(BLANCS), 0);
    analyse_partie = 0;
    reflexion_adverse = 1;
    profondeur_limite = 4; // no time limit and no depth level while thinking on the opponent's time
    EXPECT_EQ(chercher_coup(BLANCS), 0);
    EXPECT_EQ(profondeur_iteration, 5);
}

TEST_F(Recherche, GainForceArreteApresLIteration) {
    poser_position("W:W37,38,60:B32"); // two men can take the last black piece
    const int32_t r = chercher_coup(BLANCS);
    ASSERT_TRUE(est_indice_coup(r));
    EXPECT_EQ(listes_coups[1][r].nb_prises, 1);
    EXPECT_EQ(score_racine, SCORE_INFINI - 1);
    EXPECT_EQ(profondeur_iteration, 1);
}

TEST_F(Recherche, PerteForceArreteLAnalyseSeulement) {
    cadence_temps = 5;           // depth 6 at most
    poser_position("W:W44:B32"); // both moves of the man are taken at once
    chercher_coup(BLANCS);
    EXPECT_EQ(score_racine, 2 - SCORE_INFINI);
    EXPECT_EQ(profondeur_iteration, 6);
    analyse_partie = 1;
    demi_coup_analyse = 0;
    poser_position("W:W44:B32");
    chercher_coup(BLANCS);
    EXPECT_EQ(score_racine, 2 - SCORE_INFINI);
    EXPECT_EQ(profondeur_iteration, 1);
}

TEST_F(Recherche, NiveauDeProfondeur) {
    cadence_temps = 2;
    placer_position_initiale();
    const int32_t r = chercher_coup(BLANCS);
    EXPECT_TRUE(est_indice_coup(r));
    EXPECT_EQ(profondeur_iteration, 3);
}

// The host's message pump, raising the stop (and the cancel) at its n-th call and scrambling the
// board as a navigation handler would.
int appels = 0, appel_arret = 0;
bool annuler = false;
int64_t noeuds_a_l_arret = -1;
void pompe() {
    if (++appels != appel_arret) return;
    arret_recherche = 1;
    recherche_annulee = annuler ? 1 : 0;
    noeuds_a_l_arret = noeuds;
    for (int s = 1; s <= 72; ++s) damier[s] = VIDE;
}

TEST_F(Recherche, ArretEtAnnulationDepuisLaPompeDeMessages) {
    THoteMoteur hote;
    hote.traiter_messages = pompe;
    installer_hote(hote);
    for (bool annulation : {false, true}) {
        for (int n : {1, 2, 7, 40}) {
            SCOPED_TRACE((annulation ? "annulation a l'appel " : "arret a l'appel ") + std::to_string(n));
            placer_position_initiale();
            const TDamier racine = damier;
            appels = 0;
            appel_arret = n;
            annuler = annulation;
            score_racine = 77;
            const int32_t r = chercher_coup(BLANCS);
            EXPECT_EQ(appels, n); // nothing ran after the pump that stopped it
            EXPECT_EQ(noeuds, noeuds_a_l_arret);
            EXPECT_EQ(0, std::memcmp(&racine, &damier, sizeof racine));
            if (annulation) {
                EXPECT_EQ(r, RESULTAT_ANNULE);
                EXPECT_EQ(coup_a_jouer(r), -1);
                EXPECT_EQ(score_racine, 0);
            } else {
                ASSERT_TRUE(est_indice_coup(r));
                EXPECT_LT(r, nb_coups[1]);
            }
            recherche_annulee = 0;
        }
    }
}

// A handler that scores a board while the computer thinks (the set-up page) leaves the search to
// go as it would have gone without it.
int scores_pompe = 0;
void pompe_score_statique() {
    evaluer_statique(BLANCS);
    evaluer_statique(NOIRS);
    ++scores_pompe;
}

TEST_F(Recherche, UnScoreStatiqueDansLaPompeLaisseLaRecherche) {
    struct {
        int32_t coup;
        int16_t score;
        int64_t noeuds;
    } resultats[2];
    for (int k = 0; k < 2; ++k) {
        THoteMoteur hote;
        if (k == 1) hote.traiter_messages = pompe_score_statique;
        installer_hote(hote);
        suite_recherche::oublier_recherches();
        trait = static_cast<uint8_t>(poser_position(suite_recherche::milieu_52.position));
        profondeur_limite = 6;
        const int32_t coup = chercher_coup(trait);
        resultats[k] = {coup, score_racine, noeuds};
    }
    EXPECT_GT(scores_pompe, 2);
    EXPECT_EQ(resultats[1].coup, resultats[0].coup);
    EXPECT_EQ(resultats[1].score, resultats[0].score);
    EXPECT_EQ(resultats[1].noeuds, resultats[0].noeuds);
}

// A middle game reached by the computer playing itself at depth 3 from the start.
TDamier milieu_de_partie() {
    placer_position_initiale();
    cadence_temps = 2;
    uint8_t camp = BLANCS;
    for (int n = 0; n < 24; ++n) {
        const int32_t r = chercher_coup(camp);
        EXPECT_GE(coup_a_jouer(r), 0);
        jouer_coup_simple(static_cast<uint16_t>(coup_a_jouer(r)));
        camp = camp == BLANCS ? NOIRS : BLANCS;
    }
    cadence_temps = 32000;
    return damier;
}

TEST_F(Recherche, RechercheAProfondeurFixeReproductible) {
    const TDamier position = milieu_de_partie();
    profondeur_limite = 7;
    int32_t coup = -1;
    int64_t compte = -1;
    for (int essai = 0; essai < 2; ++essai) {
        // What carries over from the previous search: the table and the root moves' scores.
        vider_hachage();
        std::memset(racine_depart, 0, sizeof racine_depart);
        std::memset(racine_arrivee, 0, sizeof racine_arrivee);
        std::memset(notes_racine, 0, sizeof notes_racine);
        damier = position;
        const int32_t r = chercher_coup(BLANCS);
        ASSERT_TRUE(est_indice_coup(r)) << r;
        EXPECT_EQ(profondeur_iteration, 8); // past the last iteration
        if (essai == 0) {
            coup = r;
            compte = noeuds;
        } else {
            EXPECT_EQ(r, coup);
            EXPECT_EQ(noeuds, compte);
        }
    }
    EXPECT_GT(compte, 1000);
}

// The library of the test: two legal moves of the position and one that is not.
TCoup candidats[3];
void bibliotheque() {
    nb_coups_bibliotheque = 3;
    for (int j = 0; j < 3; ++j) {
        coups_bibliotheque_depart[j] = candidats[j].depart;
        coups_bibliotheque_arrivee[j] = candidats[j].arrivee;
    }
}

TEST_F(Recherche, BibliothequeChoisitUnCoupLegalAuHasard) {
    THoteMoteur hote;
    hote.chercher_coups_bibliotheque = bibliotheque;
    installer_hote(hote);
    placer_position_initiale();
    lister_coups_legaux(BLANCS);
    candidats[0] = listes_coups[1][2];
    candidats[1].depart = 1;
    candidats[1].arrivee = 7;
    candidats[2] = listes_coups[1][5];
    utiliser_bibliotheque = 1;
    std::set<std::pair<int, int>> joues;
    for (unsigned graine = 1; graine <= 40; ++graine) {
        std::srand(graine);
        placer_position_initiale();
        const int32_t r = chercher_coup(BLANCS);
        ASSERT_TRUE(est_indice_coup(r));
        joues.insert({listes_coups[1][r].depart, listes_coups[1][r].arrivee});
    }
    EXPECT_EQ(joues, (std::set<std::pair<int, int>>{{candidats[0].depart, candidats[0].arrivee},
                                                    {candidats[2].depart, candidats[2].arrivee}}));
    // Out of the opening (or with the library off) the position is searched.
    utiliser_bibliotheque = 0;
    cadence_temps = 1;
    placer_position_initiale();
    chercher_coup(BLANCS);
    EXPECT_EQ(profondeur_iteration, 2);
}

TEST_F(Recherche, UnIndiceAuDelaDeCentNEstPasUnCode) {
    // Kings in the open against a man on the edge, which nothing can take.
    poser_position("W:WK13,K14,K15,K24,K38,K42,K43,K45,K52,K55,K57,K60:B72");
    std::memset(racine_depart, 0, sizeof racine_depart);
    std::memset(racine_arrivee, 0, sizeof racine_arrivee);
    const int n = lister_coups_legaux(BLANCS);
    ASSERT_GT(n, 120);
    ASSERT_EQ(nb_prises_max, 0);
    candidats[0] = candidats[1] = candidats[2] = listes_coups[1][120];
    THoteMoteur hote;
    hote.chercher_coups_bibliotheque = bibliotheque;
    installer_hote(hote);
    utiliser_bibliotheque = 1;
    demi_coup = 10;
    poser_position("W:WK13,K14,K15,K24,K38,K42,K43,K45,K52,K55,K57,K60:B72");
    const int32_t r = chercher_coup(BLANCS);
    EXPECT_EQ(r, 120);
    EXPECT_TRUE(est_indice_coup(r));
    EXPECT_NE(r, RESULTAT_SANS_COUP);
    EXPECT_NE(r, RESULTAT_COUP_UNIQUE);
}
} // namespace

namespace {
TEST_F(Recherche, PositionApprisePreferee) {
    // Teach that the position after one quiet white move is lost for Black, who is to move there:
    // the search returns that move without searching below it.
    std::memset(positions_apprises, 0, sizeof positions_apprises);
    placer_position_initiale();
    lister_coups_legaux(BLANCS);
    const TCoup choisi = listes_coups[1][7];
    jouer_coup_simple(7);
    calculer_cles();
    TPositionApprise& p = positions_apprises[cle_index % NB_POSITIONS_APPRISES];
    p.verrou = cle_verrou;
    p.score = -20000;
    cadence_temps = 2;
    placer_position_initiale();
    const int32_t r = chercher_coup(BLANCS);
    ASSERT_TRUE(est_indice_coup(r));
    EXPECT_EQ(listes_coups[1][r].depart, choisi.depart);
    EXPECT_EQ(listes_coups[1][r].arrivee, choisi.arrivee);
    EXPECT_EQ(score_racine, 20000);
    // With White to move the same board lies one slot further: nothing is found here.
    p.score = 0;
    positions_apprises[(cle_index + 1) % NB_POSITIONS_APPRISES] =
        TPositionApprise{cle_verrou, -20000, {0, 0}};
    placer_position_initiale();
    chercher_coup(BLANCS);
    EXPECT_LT(score_racine, 20000);
    std::memset(positions_apprises, 0, sizeof positions_apprises);
}
} // namespace

namespace {
// A man that can take the lattice in hundreds of orders, all from 2 to 61: the library's one
// candidate matches every entry, and the pick lands on each index in turn as the seed changes.
TEST_F(Recherche, LesIndicesCentEt254SontDesCoups) {
    const char* const treillis = "W:W2:B8-12,20-24,32-36,44-48,56-60";
    poser_position(treillis);
    const int n = lister_coups_legaux(BLANCS);
    ASSERT_GT(n, 254);
    candidats[0] = candidats[1] = candidats[2] = listes_coups[1][0];
    THoteMoteur hote;
    hote.chercher_coups_bibliotheque = bibliotheque;
    installer_hote(hote);
    utiliser_bibliotheque = 1;
    demi_coup = 10;
    for (int32_t voulu : {100, 254}) {
        SCOPED_TRACE(voulu);
        bool vu = false;
        for (unsigned graine = 1; graine <= 20000 && !vu; ++graine) {
            std::srand(graine);
            poser_position(treillis);
            const int32_t r = chercher_coup(BLANCS);
            ASSERT_TRUE(est_indice_coup(r)) << r;
            ASSERT_EQ(coup_a_jouer(r), r);
            ASSERT_LT(r, nb_coups[1]);
            vu = r == voulu;
        }
        EXPECT_TRUE(vu);
    }
}

// The time test after an iteration comes before the stop test; a cancel raised during the
// iteration still gives no move.
int64_t heure_test = 0;
int32_t horloge_test() {
    return static_cast<int32_t>(heure_test);
}
int appels_iteration_6 = 0;
void pompe_annulation_tardive() {
    if (profondeur_iteration < 6) return;
    // First call: the move's allotment is spent, not yet its hard limit. Second: cancel.
    if (++appels_iteration_6 == 1)
        heure_test += 3;
    else if (appels_iteration_6 == 2)
        arret_recherche = recherche_annulee = 1;
}

TEST_F(Recherche, AnnulationQuandLeTestDuTempsSortLePremier) {
    THoteMoteur hote;
    hote.traiter_messages = pompe_annulation_tardive;
    hote.lire_heure = horloge_test;
    installer_hote(hote);
    heure_test = 1000;
    appels_iteration_6 = 0;
    demi_coup = 20;
    cadence_temps = 160;
    cadence_limite = 178;
    poser_position("W:W31,35,37,40,43,46,48,50,51,53,55-65,68-72:B1-5,8-12,14-16,18-24,26,27,32,33,36,42");
    const int32_t r = chercher_coup(BLANCS);
    ASSERT_GE(appels_iteration_6, 2);
    EXPECT_EQ(temps_alloue, 1);
    EXPECT_GT(temps_ecoule - temps_utilise, temps_alloue);
    EXPECT_EQ(r, RESULTAT_ANNULE);
    EXPECT_EQ(score_racine, 0);
}

// Reads of the game record around demi_coup stay inside its 510 records, at both ends.
TEST_F(Recherche, LectureDuRecordDansSesLimites) {
    for (int32_t n : {0, 6, NB_INSTANTANES - 1, NB_INSTANTANES}) {
        SCOPED_TRACE(n);
        demi_coup = n;
        analyse_partie = 1;
        demi_coup_analyse = n + 1;
        cadence_temps = 3;
        placer_position_initiale();
        EXPECT_TRUE(est_indice_coup(chercher_coup(BLANCS)));
    }
}

// The node count of a long search passes 2^32 and is reported whole.
std::vector<std::string> lignes_calcul;
void noter_ligne(const char* l) {
    lignes_calcul.push_back(l);
}
TEST_F(Recherche, CompteDeNoeudsAuDelaDe2Puissance32) {
    static_assert(sizeof noeuds == 8);
    THoteMoteur hote;
    hote.ajouter_ligne_calcul = noter_ligne;
    hote.lire_heure = horloge_test;
    installer_hote(hote);
    heure_test = 2000;
    temps_depart = 1000;
    temps_utilise = 0;
    profondeur_iteration = 20;
    noeuds = (int64_t{1} << 32) + 1000;
    lignes_calcul.clear();
    afficher_progression(0);
    ASSERT_GE(lignes_calcul.size(), 4u);
    EXPECT_EQ(lignes_calcul[1], "Noeuds : 4294968296");
    EXPECT_EQ(lignes_calcul[3], "Noeuds/s :  4294968");
}
} // namespace

namespace {
// A lesson is stored under the key file's keys: after a restart and a change of the table's size
// (every 3D start resizes when it resumes the last game) the search still finds it.
TEST_F(Recherche, LeconRetrouveeApresChangementDeTaille) {
    const std::string fichier = testing::TempDir() + "lecon_taille.dal";
    std::memset(positions_apprises, 0, sizeof positions_apprises);
    placer_position_initiale();
    lister_coups_legaux(BLANCS);
    const TCoup choisi = listes_coups[1][7];
    jouer_coup_simple(7);
    calculer_cles(); // Black to move: the board's own slot
    ASSERT_TRUE(sauver_lecon(fichier.c_str(), -20000));
    // The next run: nothing learned until the lesson is read, and another table size.
    std::memset(positions_apprises, 0, sizeof positions_apprises);
    charger_cles_programme();
    for (int16_t taille : {250, 100}) {
        SCOPED_TRACE(taille);
        taille_hachage = taille;
        redimensionner_hachage();
        ASSERT_TRUE(charger_lecons(fichier.c_str()));
        cadence_temps = 2;
        placer_position_initiale();
        const int32_t r = chercher_coup(BLANCS);
        ASSERT_TRUE(est_indice_coup(r));
        EXPECT_EQ(listes_coups[1][r].depart, choisi.depart);
        EXPECT_EQ(listes_coups[1][r].arrivee, choisi.arrivee);
        EXPECT_EQ(score_racine, 20000);
    }
    std::memset(positions_apprises, 0, sizeof positions_apprises);
    std::filesystem::remove(fichier);
}
} // namespace
