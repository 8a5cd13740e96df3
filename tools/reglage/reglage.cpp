// reglage [options]: tunes the coefficients of the default parameter set by self-play.
//
// Simultaneous perturbation: each iteration draws a sign for every coefficient from the seed,
// plays the set moved one step that way against the set moved one step the other way (openings
// drawn afresh from the seed, both colours, and the endgame starts), and moves every coefficient
// by the score difference times its sign. One match of a few dozen games moves all the
// coefficients at once. Games run on a node budget, so a seed gives the same run on any machine.
// The coefficients are printed as source every ten iterations; --ecrire writes the last set.
#include "parameters/fichier_parametres.h"
#include "tools/match/partie_match.h"
#include "tools/reglage/coefficients.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: reglage [--graine S] [--iterations N] [--ouvertures P] [--noeuds N]\n"
                         "               [--processus P] [--gain A] [--ecrire F.par]\n"
                         "  seed 1, 100 iterations of 24 openings (and the endgame starts), 3000 nodes\n"
                         "  a move, 3 processes, gain 3, from the start-up set\n");
    return 2;
}

// The step of each coefficient: a unit, two for the larger endgame slopes and the thresholds.
double pas(int i) {
    if (i >= 36) return 2;
    if (i >= 16 && i < 32 && i % 8 < 4) return 2;
    return 1;
}

std::array<int, NB_COEFFICIENTS> arrondir(const std::array<double, NB_COEFFICIENTS>& x) {
    std::array<int, NB_COEFFICIENTS> v{};
    for (int i = 0; i < NB_COEFFICIENTS; ++i)
        v[i] = std::clamp(static_cast<int>(std::lround(x[i])), borne_basse(i), borne_haute(i));
    return v;
}

void imprimer(const std::array<double, NB_COEFFICIENTS>& x) {
    const TCoefficients c = deplier(arrondir(x));
    for (int f = 0; f < 4; ++f) {
        const TCoefficientsPhase& k = c.phases[f];
        std::printf("    c.phases[%d] = {%d, %d, %d, %d, %d, %d, %d, %d};\n", f, k.arriere, k.maison, k.avant,
                    k.dernieres, k.centre_maison, k.centre_avant, k.rangee_maison, k.rangee_avant);
    }
    std::printf("    c.tempo = {%d, %d, %d, %d};\n", c.tempo[0], c.tempo[1], c.tempo[2], c.tempo[3]);
    std::printf("    c.seuils = {%d, %d, %d};\n", c.seuils[0], c.seuils[1], c.seuils[2]);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    uint32_t graine = 1;
    int iterations = 100, nb_ouvertures = 24, processus = 3;
    double gain = 3;
    TBudget budget{3000, 30, 200};
    std::string fichier;
    for (int i = 1; i < argc; ++i) {
        const std::string o = argv[i];
        if (i + 1 >= argc) return usage();
        const char* v = argv[++i];
        if (o == "--graine")
            graine = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
        else if (o == "--iterations")
            iterations = std::atoi(v);
        else if (o == "--ouvertures")
            nb_ouvertures = std::atoi(v);
        else if (o == "--noeuds")
            budget.noeuds = std::atol(v);
        else if (o == "--processus")
            processus = std::atoi(v);
        else if (o == "--gain")
            gain = std::atof(v);
        else if (o == "--ecrire")
            fichier = v;
        else
            return usage();
    }
    if (!preparer_moteur(DALVOR_PROGRAM_DIR)) {
        std::fprintf(stderr, "reglage: no key file in %s\n", DALVOR_PROGRAM_DIR);
        return 1;
    }
    const std::array<int, NB_COEFFICIENTS> v0 = aplatir(coefficients_main());
    std::array<double, NB_COEFFICIENTS> x{};
    for (int i = 0; i < NB_COEFFICIENTS; ++i) x[i] = v0[i];

    std::mt19937 alea(graine);
    const std::vector<TDepart> finales = departs_finales();
    for (int k = 0; k < iterations; ++k) {
        std::array<double, NB_COEFFICIENTS> signe{}, plus = x, moins = x;
        for (int i = 0; i < NB_COEFFICIENTS; ++i) {
            signe[i] = (alea() & 1) ? 1 : -1;
            plus[i] += pas(i) * signe[i];
            moins[i] -= pas(i) * signe[i];
        }
        TParametresEvaluation a{}, b{};
        construire_parametres(deplier(arrondir(plus)), a);
        construire_parametres(deplier(arrondir(moins)), b);
        std::vector<TDepart> departs = ouvertures(nb_ouvertures, 6, alea());
        departs.insert(departs.end(), finales.begin(), finales.end());
        TBilan bilan;
        for (const TPartieMatch& p : jouer_match(a, b, departs, budget, processus))
            bilan.ajouter(p.resultat.points_a);
        // The usual decreasing gain, so that the last iterations settle rather than wander.
        const double g =
            gain * std::pow(1 + 0.1 * iterations, 0.602) / std::pow(k + 1 + 0.1 * iterations, 0.602);
        for (int i = 0; i < NB_COEFFICIENTS; ++i) {
            x[i] += g * pas(i) * signe[i] * 2 * (bilan.score() - 0.5);
            x[i] = std::clamp(x[i], double(borne_basse(i)), double(borne_haute(i)));
        }
        std::printf("iteration %d: +%d =%d -%d\n", k + 1, bilan.gains, bilan.nulles, bilan.pertes);
        std::fflush(stdout);
        if ((k + 1) % 10 == 0 || k + 1 == iterations) imprimer(x);
    }
    if (fichier.empty()) return 0;
    construire_parametres(deplier(arrondir(x)), parametres_evaluation);
    return ecrire_parametres(fichier.c_str()) ? 0 : 1;
}
