// regression [options]: fits the men's tables and tempo weights of the four phases to the results
// of the engine's own games.
//
// The games are played by the starting set against itself on a node budget, from openings drawn
// from the seed, so a seed gives the same data on any machine. Every quiet position of a game
// (no capture for either side) is a sample: the static score of the side to move, through a
// logistic curve, should predict the points that side went on to score. The score is split into
// what the set decides (twice the table sum plus tempo times the advance, clamped as the engine
// clamps it before the endgame) and the rest, measured once with the tables and tempo zero; the
// tables' part is linear, so the squared error has an exact gradient, and a few hundred steps of
// gradient descent (Adam) fit all entries at once. The thresholds and variant squares stay as the
// starting set has them; the variant tables are derived and the usual mends applied.
#include "engine/damier.h"
#include "engine/evaluation.h"
#include "engine/generation.h"
#include "engine/perft.h"
#include "engine/recherche.h"
#include "parameters/fichier_parametres.h"
#include "tools/match/partie_match.h"
#include "tools/reglage/coefficients.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: regression [--graine S] [--parties N] [--noeuds N] [--processus P]\n"
                 "                  [--pas N] [--rappel L] [--depart F.par] [--cache F]\n"
                 "                  [--ecrire F.par]\n"
                 "  seed 1, 1000 games of 3000 nodes a move on 3 processes, 400 steps, from\n"
                 "  the start-up set, pull 1e-7 toward it; --cache keeps the games for the next run\n");
    return 2;
}

// Fitted values: the men's tables 0-3 (entry 73k + s) and the tempo weights 0-3.
constexpr int NB_TABLES = 4 * 73;
constexpr int NB_VALEURS = NB_TABLES + 4;
constexpr double TABLE_MAX = 70; // the endgame mend adds a unit a row above the fit

struct TEchantillon {
    std::vector<int16_t> cases; // fitted entries of the men, +1 for the evaluating side's
    std::vector<int8_t> signes;
    int16_t phase;   // table and tempo index 0-3
    bool borne;      // clamped to +-45 with the centre terms, as before the endgame
    int32_t avance;  // calculer_avance
    int32_t centre;  // the centre and wing terms that share the clamp
    int32_t reste;   // the score with the tables and tempo zero, minus the clamped centre terms
    double resultat; // points of the evaluating side: 1, 0.5, 0
};

int32_t termes_centre() {
    const TEtatEvaluation& e = etat_evaluation;
    return 5 * (e.centre_camp - e.centre_adverse) + 8 * (std::abs(e.zones_adverse[1] - e.zones_adverse[2]) -
                                                         std::abs(e.zones_camp[1] - e.zones_camp[2]));
}

// The sample of damier with camp to move, under the thresholds of p (tables and tempo zero).
bool echantillon(const TParametresEvaluation& zero, int8_t camp, double points_camp, TEchantillon& e) {
    parametres_evaluation = zero;
    recompter_pieces();
    choisir_table_phase();
    if (variante_1 || variante_2) return false; // derived tables: not fitted
    const int pieces = nombre_pieces_total();
    const int pions = nombre_pieces[PION_BLANC] + nombre_pieces[PION_NOIR];
    const int8_t* s = zero.seuils_phase;
    e.phase = static_cast<int16_t>(pions > s[0] ? 0 : pions > s[1] ? 1 : pions > s[2] ? 2 : 3);
    e.borne = pieces > s[2];
    piece_coup_racine = 0;
    compter_zones(camp);
    e.centre = termes_centre();
    e.avance = calculer_avance(camp);
    const int32_t score = evaluer_statique(camp);
    e.reste = score - (e.borne ? std::clamp(e.centre, -45, 45) : 0);
    e.resultat = points_camp;
    for (int c = 1; c <= NB_CASES; ++c) {
        const uint8_t code = damier[c];
        if (code != PION_BLANC && code != PION_NOIR) continue;
        e.cases.push_back(static_cast<int16_t>(73 * e.phase + (code == PION_NOIR ? c : 73 - c)));
        e.signes.push_back((code == PION_NOIR) == (camp == NOIRS) ? 1 : -1);
    }
    return true;
}

// Quiet positions of every game, replayed with the move generator.
std::vector<TEchantillon> echantillons(const std::vector<TPartieMatch>& parties,
                                       const std::vector<TDepart>& departs,
                                       const TParametresEvaluation& zero) {
    std::vector<TEchantillon> v;
    for (const TPartieMatch& p : parties) {
        if (p.resultat.fin == FIN_ERREUR) continue;
        int8_t camp = BLANCS;
        if (!lire_position(departs[p.depart].position, camp)) continue;
        const double blancs = (p.resultat.points_a + 1) / 2.0;
        for (int k = 0; k <= p.resultat.demi_coups; ++k) {
            const int autre = camp == BLANCS ? NOIRS : BLANCS;
            const uint16_t n = lister_coups_legaux(camp);
            const bool calme = n > 0 && listes_coups[1][0].nb_prises == 0;
            if (calme && lister_coups_legaux(autre) > 0 && listes_coups[1][0].nb_prises == 0) {
                TEchantillon e;
                if (echantillon(zero, camp, camp == BLANCS ? blancs : 1 - blancs, e))
                    v.push_back(std::move(e));
            }
            if (k == p.resultat.demi_coups) break;
            const uint16_t m = lister_coups_legaux(camp);
            int j = -1;
            for (int i = 0; i < m && j < 0; ++i)
                if (TCoupJoue::de(listes_coups[1][i]) == p.resultat.coups[k]) j = i;
            if (j < 0) break;
            profondeur = 1;
            jouer_coup_simple(static_cast<uint16_t>(j));
            camp = static_cast<int8_t>(autre);
        }
    }
    return v;
}

double score_modele(const TEchantillon& e, const std::vector<double>& x, bool& pente) {
    double somme = 0;
    for (size_t i = 0; i < e.cases.size(); ++i) somme += e.signes[i] * x[e.cases[i]];
    double n = 2 * somme + x[NB_TABLES + e.phase] * e.avance;
    pente = true;
    if (e.borne) {
        n += e.centre;
        pente = n > -45 && n < 45;
        n = std::clamp(n, -45.0, 45.0);
    }
    return e.reste + n;
}

double sigmoide(double s, double k) {
    return 1 / (1 + std::exp(-s / k));
}

double erreur(const std::vector<TEchantillon>& v, const std::vector<double>& x, double k) {
    double total = 0;
    bool pente;
    for (const TEchantillon& e : v) {
        const double d = sigmoide(score_modele(e, x, pente), k) - e.resultat;
        total += d * d;
    }
    return total / static_cast<double>(v.size());
}

// The scale of the logistic curve that fits the starting set best (golden section).
double echelle(const std::vector<TEchantillon>& v, const std::vector<double>& x) {
    double a = 20, b = 2000;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 40; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (erreur(v, x, c) < erreur(v, x, d))
            b = d;
        else
            a = c;
    }
    return (a + b) / 2;
}

// Steps of gradient descent on the squared error plus rappel times the squared distance to the
// start, which keeps the entries that few samples see near their starting values.
void ajuster(const std::vector<TEchantillon>& v, const std::vector<TEchantillon>& controle,
             std::vector<double>& x, double k, int pas, double rappel) {
    const std::vector<double> x0 = x;
    std::vector<double> m(NB_VALEURS, 0), s(NB_VALEURS, 0), g(NB_VALEURS);
    const double taux = 0.2, b1 = 0.9, b2 = 0.999;
    for (int t = 1; t <= pas; ++t) {
        std::fill(g.begin(), g.end(), 0);
        bool pente;
        for (const TEchantillon& e : v) {
            const double p = sigmoide(score_modele(e, x, pente), k);
            if (!pente) continue;
            const double d = 2 * (p - e.resultat) * p * (1 - p) / k;
            for (size_t i = 0; i < e.cases.size(); ++i) g[e.cases[i]] += 2 * d * e.signes[i];
            g[NB_TABLES + e.phase] += d * e.avance;
        }
        for (int i = 0; i < NB_VALEURS; ++i) {
            g[i] = g[i] / static_cast<double>(v.size()) + 2 * rappel * (x[i] - x0[i]);
            m[i] = b1 * m[i] + (1 - b1) * g[i];
            s[i] = b2 * s[i] + (1 - b2) * g[i] * g[i];
            const double mh = m[i] / (1 - std::pow(b1, t)), sh = s[i] / (1 - std::pow(b2, t));
            x[i] -= taux * mh / (std::sqrt(sh) + 1e-12);
            x[i] = std::clamp(x[i], 0.0, i < NB_TABLES ? TABLE_MAX : 20.0);
        }
        if (t % 50 == 0 || t == pas) {
            std::printf("step %d: error %.6f, on the held-out games %.6f\n", t, erreur(v, x, k),
                        erreur(controle, x, k));
            std::fflush(stdout);
        }
    }
}

// The games of a run, kept so that fits with other settings need not replay them.
bool lire_parties(const std::string& chemin, std::vector<TPartieMatch>& parties, size_t nb) {
    if (chemin.empty()) return false;
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return false;
    parties.resize(nb);
    const bool lu = std::fread(parties.data(), sizeof(TPartieMatch), nb, f) == nb;
    std::fclose(f);
    return lu;
}
void ecrire_parties(const std::string& chemin, const std::vector<TPartieMatch>& parties) {
    if (FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(parties.data(), sizeof(TPartieMatch), parties.size(), f);
        std::fclose(f);
    }
}

void imprimer(const TParametresEvaluation& p) {
    static const char* noms[4] = {"debut", "milieu", "prefinale", "finale"};
    for (int f = 0; f < 4; ++f) {
        std::printf("const int %s[11][6] = {\n", noms[f]);
        for (int r = 0; r < 11; ++r) {
            std::printf("    {");
            for (int c = 0; c < 6; ++c) std::printf("%s%d", c ? ", " : "", p.tables_cases[f][6 * r + c + 1]);
            std::printf("},\n");
        }
        std::printf("};\n");
    }
    std::printf("tempo = {%d, %d, %d, %d}\n", p.temps_avance[0], p.temps_avance[1], p.temps_avance[2],
                p.temps_avance[3]);
}

} // namespace

int main(int argc, char** argv) {
    uint32_t graine = 1;
    int nb_parties = 1000, processus = 3, pas = 400;
    TBudget budget{3000, 30, 200};
    double rappel = 1e-7;
    std::string cache;
    std::string depart = std::string(DALVOR_PROGRAM_DIR) + "/Parametres/defaut_can.par", fichier;
    for (int i = 1; i < argc; ++i) {
        const std::string o = argv[i];
        if (i + 1 >= argc) return usage();
        const char* v = argv[++i];
        if (o == "--graine")
            graine = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
        else if (o == "--parties")
            nb_parties = std::atoi(v);
        else if (o == "--noeuds")
            budget.noeuds = std::atol(v);
        else if (o == "--processus")
            processus = std::atoi(v);
        else if (o == "--pas")
            pas = std::atoi(v);
        else if (o == "--depart")
            depart = v;
        else if (o == "--ecrire")
            fichier = v;
        else if (o == "--rappel")
            rappel = std::atof(v);
        else if (o == "--cache")
            cache = v;
        else
            return usage();
    }
    if (!preparer_moteur(DALVOR_PROGRAM_DIR)) {
        std::fprintf(stderr, "regression: no key file in %s\n", DALVOR_PROGRAM_DIR);
        return 1;
    }
    if (!lire_parametres(depart.c_str())) return 1;
    const TParametresEvaluation initial = parametres_evaluation;

    const std::vector<TDepart> departs = ouvertures(nb_parties, 8, graine);
    std::vector<TPartieMatch> parties;
    if (!lire_parties(cache, parties, departs.size())) {
        parties = jouer_match(initial, initial, departs, budget, processus, false);
        if (!cache.empty()) ecrire_parties(cache, parties);
    }
    TParametresEvaluation zero = initial;
    std::memset(zero.tables_cases, 0, sizeof zero.tables_cases);
    std::memset(zero.temps_avance, 0, sizeof zero.temps_avance);
    // One game in five is held out, to judge the fit on games it has not seen.
    std::vector<TPartieMatch> appris, tenus;
    for (size_t i = 0; i < parties.size(); ++i) (i % 5 == 4 ? tenus : appris).push_back(parties[i]);
    const std::vector<TEchantillon> v = echantillons(appris, departs, zero);
    const std::vector<TEchantillon> controle = echantillons(tenus, departs, zero);
    std::printf("%zu games, %zu positions, %zu held out\n", departs.size(), v.size(), controle.size());

    std::vector<double> x(NB_VALEURS);
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 73; ++c) x[73 * f + c] = initial.tables_cases[f][c];
    for (int f = 0; f < 4; ++f) x[NB_TABLES + f] = initial.temps_avance[f];
    const double k = echelle(v, x);
    std::printf("scale %.1f, error %.6f, on the held-out games %.6f\n", k, erreur(v, x, k),
                erreur(controle, x, k));
    ajuster(v, controle, x, k, pas, rappel);

    TParametresEvaluation p = initial;
    for (int f = 0; f < 4; ++f)
        for (int c = 1; c <= 72; ++c)
            p.tables_cases[f][c] = c > 66 ? 0 : static_cast<uint8_t>(std::lround(x[73 * f + c]));
    for (int f = 0; f < 4; ++f) p.temps_avance[f] = static_cast<int8_t>(std::lround(x[NB_TABLES + f]));
    completer_parametres(p);
    imprimer(p);
    if (fichier.empty()) return 0;
    parametres_evaluation = p;
    return ecrire_parametres(fichier.c_str()) ? 0 : 1;
}
