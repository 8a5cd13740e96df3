// The problem collection of the program folder.
//
//   problemes ecrire LIST FOLDER
//     proves each problem of the list and writes it as FOLDER/NAME.dam with its comment NAME.damt
//     (the build runs this on data/problemes/problemes.txt);
//   problemes chercher PROGRAM_FOLDER LIST [--parties N] [--graine S] [--noeuds N] [--nombre K]
//                      [--processus P]
//     plays N games of the default parameter set against itself (the match's openings from seed
//     S, N nodes a move) and writes to LIST the first K positions, one per game, where the side to
//     move wins by a combination: a middle game about level, no capture due, a shallow search
//     sees nothing, and at some depth the search's first move gives material that the opponent
//     must take, scores a man or more above the present material, clearly above every other
//     first move searched to the same depth, and wins, against every defence, what its line shows
//     when the gain is won (or the most of it that the proof upholds). Each game is examined in a
//     process of its own and each search starts from an empty table, so the list does not depend
//     on the number of processes.
#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "engine/recherche.h"
#include "tools/commun/ouvriers.h"
#include "tools/match/partie_match.h"
#include "tools/problemes/probleme.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// 1/200 of a man. The gain the proving search must show over the present material, and what a
// shallow search may already see.
constexpr int GAIN_MIN = 180;
constexpr int VU_MAX = 60;
constexpr int PROFONDEUR_VUE = 3;
// Deeper searches would cost the suite that checks each first move seconds.
constexpr int PROFONDEUR_MIN = 5, PROFONDEUR_MAX = 7;
// A middle game about level: each side keeps this many pieces, and neither leads by more than a man.
constexpr int PIECES_MIN = 8;
constexpr int AVANCE_MAX = 1;
// Openings are the library's business: problems come from half-move 10 on.
constexpr int DEMI_COUP_MIN = 10;

int usage() {
    std::fprintf(stderr,
                 "usage: problemes ecrire LIST FOLDER\n"
                 "       problemes chercher PROGRAM_FOLDER LIST [--parties N] [--graine S] [--noeuds N]\n"
                 "                          [--nombre K] [--processus P]\n");
    return 2;
}

int ecrire(const std::string& liste, const std::string& dossier) {
    std::vector<TProbleme> problemes;
    if (!lire_liste_problemes(liste, problemes)) {
        std::fprintf(stderr, "problemes: cannot read %s\n", liste.c_str());
        return 1;
    }
    allouer_listes_coups();
    std::error_code erreur;
    std::filesystem::create_directories(dossier, erreur);
    for (const TProbleme& p : problemes) {
        // A comment only tells what was proved.
        const TPreuve preuve = prouver_probleme(p);
        if (preuve.verdict != TVerdict::Prouve) {
            std::fprintf(stderr, "problemes: %s does not win what it says against every defence\n",
                         p.nom.c_str());
            return 1;
        }
        if (!ecrire_probleme(p, preuve, dossier)) {
            std::fprintf(stderr, "problemes: cannot write %s in %s\n", p.nom.c_str(), dossier.c_str());
            return 1;
        }
    }
    return 0;
}

// The part of the search's line the gain is won in: up to its first quiet position from which
// the count stays what the line's last quiet position shows, and that count.
bool ligne_du_gain(const std::string& position, const std::vector<std::string>& variation,
                   std::vector<std::string>& ligne, TPromesse& promesse) {
    std::vector<std::pair<size_t, TPromesse>> calmes;
    for (size_t k = 1; k <= variation.size(); ++k) {
        TPromesse p;
        const std::vector<std::string> debut(variation.begin(), variation.begin() + k);
        if (promesse_de_la_ligne(position, debut, p)) calmes.push_back({k, p});
    }
    if (calmes.empty()) return false;
    promesse = calmes.back().second;
    size_t longueur = calmes.back().first;
    for (auto it = calmes.rbegin(); it != calmes.rend() && it->second == promesse; ++it) longueur = it->first;
    ligne.assign(variation.begin(), variation.begin() + longueur);
    return promesse.pieces >= 1 || promesse.dame;
}

// The promises to try, from what the line shows down to a single piece or the crowning alone.
std::vector<TPromesse> promesses_moindres(const TPromesse& p) {
    if (p.pieces == GAIN_PARTIE) return {p};
    std::vector<TPromesse> r;
    for (int n = p.pieces; n >= 0; --n) {
        if (p.dame) r.push_back({n, true});
        if (n >= 1) r.push_back({n, false});
    }
    return r;
}

// The problem the position makes, if it makes one.
bool examiner(const std::string& position, TProbleme& p) {
    poser_position(position);
    const uint16_t n = lister_coups_legaux(trait);
    if (n < 2 || nb_prises_max != 0) return false;
    if (pieces_du_camp(BLANCS) < PIECES_MIN || pieces_du_camp(NOIRS) < PIECES_MIN) return false;
    const int avance = ecart_de_pieces(static_cast<int8_t>(trait));
    if (avance > AVANCE_MAX || avance < -AVANCE_MAX) return false;
    const int base = 200 * avance;
    if (choix_du_moteur(PROFONDEUR_VUE).score > base + VU_MAX) return false;
    poser_position(position);
    if (choix_du_moteur(PROFONDEUR_MAX).score < base + GAIN_MIN) return false;
    for (int d = PROFONDEUR_MIN; d <= PROFONDEUR_MAX; ++d) {
        poser_position(position);
        const TChoix c = choix_du_moteur(d);
        if (c.coup.empty() || c.score < base + GAIN_MIN) continue;
        if (avance_premier_coup(position, c.coup, d) < AVANCE_PREMIER_COUP_MIN) continue;
        p.position = position;
        // A combination opens by giving: the opponent's answer is a capture it must make.
        p.coup = c.coup;
        if (pieces_offertes(p) == 0) return false;
        std::vector<std::string> ligne;
        TPromesse montree;
        if (!ligne_du_gain(position, c.variation, ligne, montree)) continue;
        for (const TPromesse& promesse : promesses_moindres(montree)) {
            const TPreuve preuve = prouver(position, promesse, ligne);
            if (preuve.verdict == TVerdict::Epuise) break;
            if (preuve.verdict != TVerdict::Prouve || preuve.ligne.size() != ligne.size() ||
                preuve.ligne[0] != c.coup)
                continue;
            p.profondeur = d;
            p.gain = promesse.pieces;
            p.dame = promesse.dame;
            p.solution = preuve.ligne;
            // The line as written must show the gain itself, and prove again as the test proves it.
            TPromesse fin;
            if (!promesse_de_la_ligne(position, p.solution, fin) || !couvre(fin, promesse) ||
                prouver_probleme(p).verdict != TVerdict::Prouve)
                continue;
            return true;
        }
    }
    return false;
}

// The first problem along a game, or none.
bool probleme_de_partie(const TDepart& depart, const TResultatPartie& r, TProbleme& p) {
    for (int h = DEMI_COUP_MIN; h < r.demi_coups; ++h) {
        // Replay the game to half-move h.
        int8_t camp = BLANCS;
        if (!lire_position(depart.position, camp)) return false;
        recompter_pieces();
        trait = static_cast<uint8_t>(camp);
        for (int k = 0; k < h; ++k) {
            const uint16_t n = lister_coups_legaux(trait);
            int j = -1;
            for (uint16_t i = 0; i < n && j < 0; ++i)
                if (TCoupJoue::de(listes_coups[1][i]) == r.coups[k]) j = i;
            if (j < 0) return false;
            jouer_coup_liste(static_cast<uint16_t>(j));
        }
        if (examiner(texte_position(static_cast<int8_t>(trait)), p)) return true;
    }
    return false;
}

int chercher(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string dossier = argv[2], liste = argv[3];
    int parties = 60, nombre = 12, processus = 3;
    uint32_t graine = 1;
    TBudget budget;
    for (int a = 4; a + 1 < argc; a += 2) {
        const std::string o = argv[a];
        const long v = std::strtol(argv[a + 1], nullptr, 10);
        if (o == "--parties")
            parties = static_cast<int>(v);
        else if (o == "--graine")
            graine = static_cast<uint32_t>(v);
        else if (o == "--noeuds")
            budget.noeuds = v;
        else if (o == "--nombre")
            nombre = static_cast<int>(v);
        else if (o == "--processus")
            processus = std::max(1, static_cast<int>(v));
        else
            return usage();
    }
    if (!preparer_moteur_problemes(dossier)) {
        std::fprintf(stderr, "problemes: no keys or parameters in %s\n", dossier.c_str());
        return 1;
    }
    const TParametresEvaluation jeu = parametres_evaluation;
    const std::vector<TDepart> departs = ouvertures(parties, 6, graine);
    const std::vector<TPartieMatch> jouees = jouer_match(jeu, jeu, departs, budget, processus, false);
    std::fprintf(stderr, "%zu games played\n", jouees.size());

    // One game a task; each sends back its problem's line, or nothing. The list keeps the first
    // games that hold one: no game starts once every game before the K-th found has ended.
    std::map<size_t, TProbleme> trouves;
    std::vector<bool> finies(jouees.size(), false);
    size_t premiere_en_cours = 0;
    repartir(
        jouees.size(), processus,
        [&](size_t k) {
            TProbleme p;
            p.nom = "pb";
            if (jouees[k].resultat.fin != FIN_ERREUR &&
                probleme_de_partie(departs[jouees[k].depart], jouees[k].resultat, p))
                return ligne_probleme(p);
            return std::string();
        },
        [&](size_t k, const std::optional<std::string>& ligne) {
            TProbleme p;
            if (ligne && lire_ligne_probleme(*ligne, p)) {
                std::fprintf(stderr, "game %zu: %s\n", k, ligne->c_str());
                trouves[k] = p;
            }
            finies[k] = true;
            while (premiere_en_cours < finies.size() && finies[premiere_en_cours]) ++premiere_en_cours;
            const auto avant = trouves.lower_bound(premiere_en_cours);
            return std::distance(trouves.begin(), avant) < nombre;
        });
    std::ofstream out(liste, std::ios::trunc);
    out << "# Made by tools/problemes from " << parties << " games of seed " << graine << ", "
        << budget.noeuds << " nodes a move:\n# name position depth first-move pieces-won (D: and a king; "
        << GAIN_PARTIE << ": the game) main-line\n";
    int n = 0;
    for (auto& [k, p] : trouves) {
        if (n >= nombre) break;
        char nom[16];
        std::snprintf(nom, sizeof nom, "pb%02d", ++n);
        p.nom = nom;
        out << ligne_probleme(p) << "\n";
        std::fprintf(stderr, "%s (game %zu): %s\n", nom, k, ligne_probleme(p).c_str());
    }
    out.close();
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && !std::strcmp(argv[1], "ecrire")) return ecrire(argv[2], argv[3]);
    if (argc >= 2 && !std::strcmp(argv[1], "chercher")) return chercher(argc, argv);
    return usage();
}
