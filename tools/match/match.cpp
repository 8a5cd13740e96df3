// match A.par B.par [options]: the engine against itself, set A against set B, every start played
// twice with colours swapped; prints wins, draws and losses of A with the Elo difference.
#include "parameters/fichier_parametres.h"
#include "tools/match/partie_match.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Returns 2 for a malformed command line, so callers can tell it apart from the 1 that main
// returns for unreadable files or a failed match.
int usage() {
    std::fprintf(stderr,
                 "usage: match A.par B.par [--noeuds N] [--profondeur D] [--ouvertures N] [--plies P]\n"
                 "             [--graine S] [--processus P] [--limite DEMI_COUPS] [--sans-finales]\n"
                 "             [--parties FICHIER] [--dossier DOSSIER_PROGRAMME]\n"
                 "  --noeuds 20000 a move (0: depth only), --profondeur 30, 200 openings of 6 plies\n"
                 "  drawn from seed 1, 3 processes, draw at 300 half-moves\n");
    return 2;
}

// lire_parametres fills the single global parametres_evaluation, so each set is copied out at
// once; otherwise reading B would overwrite A. Returns false when the file cannot be read.
bool lire_jeu(const char* chemin, TParametresEvaluation& p) {
    if (!lire_parametres(chemin)) return false;
    p = parametres_evaluation;
    return true;
}

// score() is a share between 0 and 1, printed as a percentage. Games without a result stay out of
// the score and are shown only when there are any.
void afficher(const char* titre, const TBilan& b) {
    std::printf("%-10s A +%d =%d -%d  score %.1f%%  Elo %+.1f +- %.1f", titre, b.gains, b.nulles, b.pertes,
                100 * b.score(), b.elo(), b.marge_elo());
    if (b.erreurs) std::printf("  (%d games without a result)", b.erreurs);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    TParametresEvaluation a{}, b{};
    if (!lire_jeu(argv[1], a) || !lire_jeu(argv[2], b)) return 1;
    TBudget budget;
    int nb_ouvertures = 200, plies = 6, processus = 3;
    uint32_t graine = 1;
    bool finales = true;
    std::string fichier_parties, dossier = DALVOR_PROGRAM_DIR;
    // Options come after the two parameter files. Each one except --sans-finales takes one value,
    // so i steps past that value.
    for (int i = 3; i < argc; ++i) {
        const std::string o = argv[i];
        if (o == "--sans-finales") {
            finales = false;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const char* v = argv[++i];
        // Every value is converted, even the text of --parties and --dossier, where n goes unused.
        // A value that is not a number gives 0.
        const long n = std::strtol(v, nullptr, 10);
        if (o == "--noeuds")
            budget.noeuds = n;
        else if (o == "--profondeur")
            budget.profondeur = static_cast<int32_t>(n);
        else if (o == "--ouvertures")
            nb_ouvertures = static_cast<int>(n);
        else if (o == "--plies")
            plies = static_cast<int>(n);
        else if (o == "--graine")
            graine = static_cast<uint32_t>(n);
        else if (o == "--processus")
            processus = static_cast<int>(n);
        else if (o == "--limite")
            budget.demi_coups_max = static_cast<int32_t>(n);
        else if (o == "--parties")
            fichier_parties = v;
        else if (o == "--dossier")
            dossier = v;
        else
            return usage();
    }
    // Depth must stay within 1..30. A node budget of 0 means depth only, and zero openings is
    // accepted.
    if (budget.profondeur < 1 || budget.profondeur > 30 || budget.noeuds < 0 || nb_ouvertures < 0)
        return usage();
    if (!preparer_moteur(dossier)) {
        std::fprintf(stderr, "match: no key file in %s\n", dossier.c_str());
        return 1;
    }

    // Openings come first and the endgame starts are appended after them. So indices from
    // nb_debuts onward are exactly the endgames, which the report loop below relies on.
    std::vector<TDepart> departs = ouvertures(nb_ouvertures, plies, graine);
    const size_t nb_debuts = departs.size();
    if (finales)
        for (const TDepart& d : departs_finales()) departs.push_back(d);
    const std::vector<TPartieMatch> parties = jouer_match(a, b, departs, budget, processus);

    TBilan debut, fin;
    int illegaux = 0;
    for (const TPartieMatch& p : parties) {
        // Each game goes to the bilan of its start's kind. A game whose process gave no result
        // counts as an error, never as a loss.
        TBilan& bilan = departs[p.depart].finale ? fin : debut;
        if (p.resultat.fin == FIN_ERREUR)
            ++bilan.erreurs;
        else
            bilan.ajouter(p.resultat.points_a);
        illegaux += p.resultat.fin == FIN_COUP_ILLEGAL;
    }
    afficher("openings", debut);
    if (finales) {
        afficher("endgames", fin);
        // Each endgame start: what each set made of the stronger side.
        for (size_t d = nb_debuts; d < departs.size(); ++d) {
            std::printf("  %-44s", departs[d].nom.c_str());
            for (const TPartieMatch& p : parties) {
                if (p.depart != static_cast<int>(d)) continue;
                // White is the stronger side in every endgame start, so that side's result is
                // points_a when A plays White and its negation otherwise. For example, with A as
                // Black and points_a = -1, White (B) won, so fort = 1 and the line reads "B
                // strong: wins".
                const int8_t fort =
                    p.a_blancs ? p.resultat.points_a : static_cast<int8_t>(-p.resultat.points_a);
                std::printf("  %c strong: %s", p.a_blancs ? 'A' : 'B',
                            fort > 0   ? "wins"
                            : fort < 0 ? "loses"
                                       : "draw");
            }
            std::printf("\n");
        }
    }
    if (illegaux) std::printf("illegal moves: %d\n", illegaux);
    if (!fichier_parties.empty()) {
        FILE* f = std::fopen(fichier_parties.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "match: cannot write %s\n", fichier_parties.c_str());
            return 1;
        }
        for (const TPartieMatch& p : parties) std::fputs(texte_partie(p, departs).c_str(), f);
        std::fclose(f);
    }
    // A nonzero exit when any illegal move or resultless game occurred lets a script reject the
    // match as unreliable.
    return illegaux || debut.erreurs || fin.erreurs ? 1 : 0;
}
