// Grows the two opening libraries by the engine's own search and writes them in the program's
// line format ("%2d-%2d " per half-move, displayed square numbers, one line per CR LF, sorted).
//
// Each library is a tree from the start position. At a node where the schedule asks for several
// branches, every legal move is scored by a search of the position after it, and the moves within
// a small margin of the best are kept, best first. Elsewhere the line follows the search's own
// move. White's library branches at both sides' moves early (its own choices and the replies it
// must know); Black's branches widest at White's first moves, so that most of what a human plays
// first is covered. A line ends after 12 half-moves once no capture is pending, and at 16 at the
// latest: an exchange in progress is played out. A library holds at most MAX_LIGNES lines: every
// line goes on by its best move first, then second choices are taken across the level, and so on.
//
// The engine is one set of global tables, so the tree is grown level by level in worker processes
// (tools/commun/ouvriers.h), each expanding every n-th node of the level in turn and sending its
// children back through a pipe: a fork for each node would copy the large transposition table
// page by page. The table is emptied before each node, but the rest of the engine's state goes
// on from one node to the next of a worker, so the libraries hold for the number of processes
// they were grown with (the committed ones with 3).
//
// usage: ouvertures PROGRAM_FOLDER OUTPUT_FOLDER [--profondeur D] [--processus N]

#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "engine/recherche.h"
#include "parameters/fichier_parametres.h"
#include "tools/commun/ouvriers.h"
#include "tools/match/partie_match.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int LONGUEUR_MIN = 12;
constexpr int LONGUEUR_MAX = 16;
// Lines per library at most.
constexpr size_t MAX_LIGNES = 220;
// 1/200 of a man: how far below the best a kept move may score.
constexpr int MARGE = 30;
// White's first moves are close to one another and all of them are met in play: a wider margin.
constexpr int MARGE_PREMIER_COUP = 60;

// Branches kept at each half-move (beyond the table: 1).
constexpr int LARGEURS_BLANCS[] = {5, 5, 2, 3, 2, 2, 1, 2};
constexpr int LARGEURS_NOIRS[] = {11, 3, 3, 2, 2, 2, 1, 2};

// A half-move by its squares and captures: list orders may change with the search's tables.
struct TDemiCoup {
    uint8_t depart, arrivee;
    std::vector<uint8_t> prises;
};

struct TNoeud {
    std::vector<TDemiCoup> chemin;
};

TDemiCoup demi_coup_de(const TCoup& c) {
    return {c.depart, c.arrivee, std::vector<uint8_t>(c.prises, c.prises + c.nb_prises)};
}

// The entry of the legal list (just generated) that is this half-move, or -1.
int trouver(const TDemiCoup& d) {
    for (int j = 0; j < nb_coups[1]; ++j) {
        const TCoup& c = listes_coups[1][j];
        if (c.depart == d.depart && c.arrivee == d.arrivee && c.nb_prises == d.prises.size() &&
            std::equal(d.prises.begin(), d.prises.end(), c.prises))
            return j;
    }
    return -1;
}

int profondeur_recherche = 9;

// Replays a path from the start position; demi_coup, trait and the record follow.
void rejouer(const std::vector<TDemiCoup>& chemin) {
    placer_position_initiale();
    recompter_pieces();
    trait = BLANCS;
    demi_coup = 0;
    std::memset(historique, 0, sizeof historique);
    std::memcpy(historique[0].cases, damier.cases, sizeof damier.cases);
    for (const TDemiCoup& d : chemin) {
        lister_coups_legaux(trait);
        const int i = trouver(d);
        if (i < 0) {
            std::fprintf(stderr, "a half-move of the tree is not legal any more\n");
            std::exit(1);
        }
        const TCoup c = listes_coups[1][i];
        jouer_coup_simple(static_cast<uint16_t>(i));
        recompter_pieces();
        ++demi_coup;
        std::memcpy(historique[demi_coup].cases, damier.cases, sizeof damier.cases);
        historique[demi_coup].depart = c.depart;
        historique[demi_coup].arrivee = c.arrivee;
        historique[demi_coup].nb_prises = c.nb_prises;
        trait = trait == BLANCS ? NOIRS : BLANCS;
    }
}

// The kept moves of the node's position (legal-list indices, best first).
std::vector<TDemiCoup> enfants(const TNoeud& n, int largeur, int marge) {
    rejouer(n.chemin);
    vider_hachage();
    const int nb = lister_coups_legaux(trait);
    if (nb == 0) return {};
    if (nb == 1) return {demi_coup_de(listes_coups[1][0])};
    if (largeur == 1) {
        profondeur_limite = profondeur_recherche;
        const int32_t i = coup_a_jouer(chercher_coup(trait));
        if (i < 0) return {};
        return {demi_coup_de(listes_coups[1][i])};
    }
    std::vector<TDemiCoup> coups;
    for (int i = 0; i < nb; ++i) coups.push_back(demi_coup_de(listes_coups[1][i]));
    std::vector<std::pair<int, int>> notes;
    for (int i = 0; i < nb; ++i) {
        std::vector<TDemiCoup> suite = n.chemin;
        suite.push_back(coups[i]);
        rejouer(suite);
        notes.push_back({-score_position(profondeur_recherche - 1), i});
    }
    std::stable_sort(notes.begin(), notes.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<TDemiCoup> garde;
    for (const auto& [note, i] : notes)
        if (note >= notes[0].first - marge && static_cast<int>(garde.size()) < largeur)
            garde.push_back(coups[i]);
    return garde;
}

// Whether the line ends at this node: long enough and no capture pending, or at the longest.
bool feuille(const TNoeud& n) {
    const int p = static_cast<int>(n.chemin.size());
    if (p >= LONGUEUR_MAX) return true;
    if (p < LONGUEUR_MIN) return false;
    rejouer(n.chemin);
    lister_coups_legaux(trait);
    return nb_prises_max == 0;
}

// Expands the nodes of a level in worker processes; each node's children come back as
// "from to count captured..." per half-move.
std::vector<std::vector<TDemiCoup>> developper(const std::vector<TNoeud>& niveau, const int* largeurs,
                                               int nb_largeurs, int processus, size_t nb_lignes) {
    const int p = niveau.empty() ? 0 : static_cast<int>(niveau[0].chemin.size());
    // A full library only goes on by the best moves: scoring the others would be wasted.
    const bool pleine = nb_lignes + niveau.size() >= MAX_LIGNES;
    const int largeur = p < nb_largeurs && !pleine ? largeurs[p] : 1;
    const int marge = p == 0 ? MARGE_PREMIER_COUP : MARGE;
    const auto recus = repartir(
        niveau.size(), processus,
        [&](size_t k) {
            std::string ligne;
            for (const TDemiCoup& d : enfants(niveau[k], largeur, marge)) {
                ligne += " " + std::to_string(d.depart) + " " + std::to_string(d.arrivee) + " " +
                         std::to_string(d.prises.size());
                for (uint8_t q : d.prises) ligne += " " + std::to_string(q);
            }
            return ligne;
        },
        {}, TProcessus::EnAlternance);
    std::vector<std::vector<TDemiCoup>> resultat(niveau.size());
    for (size_t k = 0; k < niveau.size(); ++k) {
        if (!recus[k]) {
            std::fprintf(stderr, "a worker failed\n");
            std::exit(1);
        }
        const char* c = recus[k]->c_str();
        char* fin = nullptr;
        auto lire = [&] {
            const long v = std::strtol(c, &fin, 10);
            c = fin == c ? "" : fin;
            return static_cast<int>(v);
        };
        while (*c) {
            TDemiCoup d;
            d.depart = static_cast<uint8_t>(lire());
            d.arrivee = static_cast<uint8_t>(lire());
            for (int q = lire(); q > 0; --q) d.prises.push_back(static_cast<uint8_t>(lire()));
            resultat[k].push_back(std::move(d));
        }
    }
    return resultat;
}

std::string texte_ligne(const std::vector<TDemiCoup>& chemin) {
    std::string ligne;
    for (const TDemiCoup& d : chemin) {
        char paire[8];
        std::snprintf(paire, sizeof paire, "%2d-%2d ", std::atoi(noms_cases[d.depart]),
                      std::atoi(noms_cases[d.arrivee]));
        ligne += paire;
    }
    return ligne;
}

std::vector<std::string> bibliotheque(const int* largeurs, int nb_largeurs, int processus, const char* nom) {
    const auto debut = std::chrono::steady_clock::now();
    std::vector<TNoeud> niveau{TNoeud{}};
    std::vector<std::string> lignes;
    while (!niveau.empty()) {
        std::vector<TNoeud> suivant;
        const auto kept = developper(niveau, largeurs, nb_largeurs, processus, lignes.size());
        // Every line goes on by its best move; the second-best moves of all nodes come next, and
        // so on, while the library stays within its size.
        size_t rang_max = 0;
        for (const auto& k : kept) rang_max = std::max(rang_max, k.size());
        for (size_t rang = 0; rang < rang_max; ++rang)
            for (size_t k = 0; k < niveau.size(); ++k) {
                if (rang >= kept[k].size()) continue;
                if (rang > 0 && lignes.size() + suivant.size() >= MAX_LIGNES) break;
                TNoeud e = niveau[k];
                e.chemin.push_back(kept[k][rang]);
                if (feuille(e))
                    lignes.push_back(texte_ligne(e.chemin));
                else
                    suivant.push_back(std::move(e));
            }
        std::fprintf(stderr, "%s: %zu nodes expanded at half-move %zu, %zu lines so far, %.0f s\n", nom,
                     niveau.size(), niveau[0].chemin.size() + 1, lignes.size(),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        niveau = std::move(suivant);
    }
    std::sort(lignes.begin(), lignes.end());
    lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
    return lignes;
}

bool ecrire(const fs::path& chemin, const std::vector<std::string>& lignes) {
    std::ofstream out(chemin, std::ios::binary | std::ios::trunc);
    for (const auto& l : lignes) out << l << "\r\n";
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER [--profondeur D] [--processus N]\n",
                     argv[0]);
        return 2;
    }
    int processus = 3;
    for (int a = 3; a + 1 < argc; a += 2) {
        if (!std::strcmp(argv[a], "--profondeur")) profondeur_recherche = std::atoi(argv[a + 1]);
        if (!std::strcmp(argv[a], "--processus")) processus = std::max(1, std::atoi(argv[a + 1]));
    }
    const fs::path programme = argv[1];
    if (!lire_fichier_cles((programme / "hashkey73.dat").c_str()) ||
        !lire_parametres((programme / "Parametres" / "defaut_can.par").c_str()))
        return 1;
    taille_hachage = 200;
    marge_hachage = 2;
    redimensionner_hachage();
    lire_fichier_cles((programme / "hashkey73.dat").c_str());
    // No clock: the depth alone ends each search.
    cadence_temps = 32000;
    cadence_limite = 1 << 30;
    analyse_partie = 0;
    reflexion_adverse = 0;
    utiliser_bibliotheque = 0;
    horloge_blancs = horloge_noirs = THorloge{0, 0, 0};

    const fs::path sortie = argv[2];
    const auto blancs = bibliotheque(LARGEURS_BLANCS, std::size(LARGEURS_BLANCS), processus, "Ouvert_b.ouv");
    const auto noirs = bibliotheque(LARGEURS_NOIRS, std::size(LARGEURS_NOIRS), processus, "Ouvert_n.ouv");
    return ecrire(sortie / "Ouvert_b.ouv", blancs) && ecrire(sortie / "Ouvert_n.ouv", noirs) ? 0 : 1;
}
