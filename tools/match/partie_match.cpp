/*
 * Plays games between two evaluation parameter sets on the engine's single global board and turns
 * their results into a score. preparer_moteur must run first: it installs a host whose message
 * hook stops a search at the node budget and whose clock always reads 0, then loads keys and
 * tables. jouer_partie sets up a start, runs each side's search with that side's set, checks each
 * chosen move against a freshly generated legal list, and records it. jouer_match hands every game
 * to repartir and copies each raw result back. TBilan turns points into a share, an Elo difference
 * and its margin.
 */
#include "tools/match/partie_match.h"

#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/finales.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/perft.h"
#include "engine/recherche.h"
#include "tools/commun/ouvriers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <set>

namespace {

// Set from TBudget by jouer_partie before each game; 0 turns the node check off.
int64_t budget_noeuds = 0;

// The search asks the host between node batches and between iterations: that is where a node
// budget can stop it. The clock stands still, so time never decides.
void controler_budget() {
    // Raises the engine's stop flag once its node count reaches the budget. The search only sees
    // the flag at its next call into the host.
    if (budget_noeuds > 0 && noeuds >= budget_noeuds) arret_recherche = 1;
}
// With the time fixed at 0, no elapsed time ever accumulates.
int32_t heure_fixe() {
    return 0;
}

// Stores the board, and the move that reached it, in historique[n]. A null move, used for the
// start, leaves the move fields at 0.
void enregistrer(int n, const TCoupJoue* c) {
    TInstantane& h = historique[n];
    std::memcpy(h.cases, damier.cases, sizeof damier.cases);
    h.depart = c ? c->depart : 0;
    h.arrivee = c ? c->arrivee : 0;
    h.nb_prises = c ? c->nb_prises : 0;
}

// Occurrences of the board at half-move n among the earlier positions with the same side to move.
int occurrences(int n) {
    // k starts at 1 to count position n itself. Stepping back by 2 compares only positions with
    // the same side to move, and the comparison skips cases[0]. For example, at n = 8 positions 6,
    // 4, 2 and 0 are compared; two matches give 3, a repetition draw.
    int k = 1;
    for (int m = n - 2; m >= 0; m -= 2)
        if (std::memcmp(historique[m].cases + 1, historique[n].cases + 1, NB_CASES) == 0) ++k;
    return k;
}

} // namespace

std::string texte_position(int8_t camp) {
    std::string t = camp == NOIRS ? "B" : "W";
    for (int cote = 0; cote < 2; ++cote) {
        t += cote == 0 ? ":W" : ":B";
        bool premier = true;
        for (int s = 1; s <= NB_CASES; ++s) {
            const uint8_t p = damier[s];
            // Pieces with codes above 2 are listed under B and the others under W, each in square
            // order, with kings prefixed by K.
            if (p == VIDE || (p > 2) != (cote == 1)) continue;
            if (!premier) t += ",";
            premier = false;
            if (p == DAME_BLANCHE || p == DAME_NOIRE) t += "K";
            t += std::to_string(s);
        }
    }
    return t;
}

// Searches with the depth cap, then restores the board and piece counts. No legal move scores
// -SCORE_INFINI, a loss for the side to move.
int score_position(int profondeur_max) {
    profondeur_limite = profondeur_max;
    const TDamier avant = damier;
    const int32_t r = chercher_coup(trait);
    damier = avant;
    recompter_pieces();
    if (r == RESULTAT_SANS_COUP) return -SCORE_INFINI;
    // A single legal move comes back unsearched, so the score is taken from the opponent's side
    // after that move and negated. The recursion keeps going through any chain of forced moves.
    if (r == RESULTAT_COUP_UNIQUE) {
        // Not searched: play it and look one step further.
        jouer_coup_simple(0);
        recompter_pieces();
        ++demi_coup;
        trait = trait == BLANCS ? NOIRS : BLANCS;
        const int s = -score_position(profondeur_max);
        trait = trait == BLANCS ? NOIRS : BLANCS;
        --demi_coup;
        damier = avant;
        recompter_pieces();
        return s;
    }
    return score_racine;
}

TCoupJoue TCoupJoue::de(const TCoup& c) {
    // Each captured square s sets bit (s - 1) % 8 of byte (s - 1) / 8; square 19, for example,
    // sets bit 2 of byte 2. Because this is a set, two capture orders of the same pieces give
    // equal records. Squares outside 1..NB_CASES are dropped.
    TCoupJoue j{c.depart, c.arrivee, c.nb_prises, {}};
    for (int k = 0; k < c.nb_prises && k < PRISES_MAX; ++k)
        if (c.prises[k] >= 1 && c.prises[k] <= NB_CASES)
            j.prises[(c.prises[k] - 1) / 8] |= uint8_t(1u << ((c.prises[k] - 1) % 8));
    return j;
}

bool preparer_moteur(const std::string& dossier, int taille_hachage_match) {
    THoteMoteur hote = hote_sans_fenetre();
    hote.traiter_messages = controler_budget;
    hote.lire_heure = heure_fixe;
    installer_hote(hote);
    allouer_listes_coups();
    taille_hachage = static_cast<int16_t>(taille_hachage_match);
    redimensionner_hachage();
    if (!lire_fichier_cles((dossier + "/hashkey73.dat").c_str())) return false;
    charger_bases_finales_depuis(dossier.c_str());
    // A large time allowance and a huge limit keep the clock from ending a search, and the book
    // and thinking on the opponent's time are off. Only an unreadable key file makes this return
    // false.
    cadence_temps = 32000;
    cadence_limite = 1 << 30;
    analyse_partie = 0;
    reflexion_adverse = 0;
    utiliser_bibliotheque = 0;
    return true;
}

TResultatPartie jouer_partie(const TParametresEvaluation& a, const TParametresEvaluation& b,
                             const TDepart& depart, bool a_blancs, const TBudget& budget) {
    // r starts as FIN_ERREUR, so a start text that cannot be read returns a game with no result.
    TResultatPartie r;
    int8_t camp = BLANCS;
    if (!lire_position(depart.position, camp)) return r;
    recompter_pieces();
    std::memset(historique, 0, sizeof historique);
    trait = static_cast<uint8_t>(camp);
    demi_coup = nb_demi_coups = 0;
    enregistrer(0, nullptr);
    horloge_blancs = horloge_noirs = THorloge{0, 0, 0};
    budget_noeuds = budget.noeuds;
    profondeur_limite = budget.profondeur;
    // The cap never exceeds NB_INSTANTANES - 2, which bounds the history indices that enregistrer
    // writes.
    const int cap = std::min<int>(budget.demi_coups_max, NB_INSTANTANES - 2);

    // Points of set A when the side to move loses.
    auto perd = [&](TFinPartie fin) {
        // For example, with White to move and A playing White, A is the side that loses, so
        // points_a = -1.
        const bool a_au_trait = (trait == BLANCS) == a_blancs;
        r.points_a = a_au_trait ? -1 : 1;
        r.fin = fin;
    };
    for (;;) {
        r.demi_coups = static_cast<int16_t>(demi_coup);
        // Checked before each half-move, repetition takes precedence over the cap.
        if (occurrences(demi_coup) >= 3) {
            r.fin = FIN_REPETITION;
            break;
        }
        if (demi_coup >= cap) {
            r.fin = FIN_LIMITE;
            break;
        }
        // The one global parameter set is switched to the mover's set before every search.
        parametres_evaluation = (trait == BLANCS) == a_blancs ? a : b;
        // Entries of the other set's searches would be read as this set's.
        vider_hachage();
        const int32_t res = chercher_coup(trait);
        // The search saying "no move" is accepted as a loss only when the mover has no piece or
        // the rules give no legal move. Otherwise it is charged as an illegal move.
        if (res == RESULTAT_SANS_COUP) {
            // Believed only when the rules agree.
            recompter_pieces();
            const bool sans_piece = pieces_du_camp(trait) == 0;
            const uint16_t n = lister_coups_legaux(trait);
            perd(sans_piece || n == 0 ? FIN_SANS_COUP : FIN_COUP_ILLEGAL);
            break;
        }
        const int32_t i = coup_a_jouer(res);
        if (i < 0) {
            perd(FIN_COUP_ILLEGAL);
            break;
        }
        const TCoup choisi = listes_coups[1][i];
        // The legal list is regenerated and the chosen move is looked up in it by its squares and
        // captured pieces. Only the index j found there is played.
        const uint16_t n = lister_coups_legaux(trait);
        int j = -1;
        for (int k = 0; k < n && j < 0; ++k) {
            const TCoup& c = listes_coups[1][k];
            if (c.depart == choisi.depart && c.arrivee == choisi.arrivee && c.nb_prises == choisi.nb_prises &&
                std::memcmp(c.prises, choisi.prises, c.nb_prises) == 0)
                j = k;
        }
        if (j < 0) {
            perd(FIN_COUP_ILLEGAL);
            break;
        }
        profondeur = 1;
        jouer_coup_simple(static_cast<uint16_t>(j));
        const TCoupJoue joue = TCoupJoue::de(choisi);
        // Recorded before demi_coup advances, so coups[k] is the move from position k to position
        // k + 1.
        r.coups[demi_coup] = joue;
        ++demi_coup;
        nb_demi_coups = demi_coup;
        enregistrer(demi_coup, &joue);
        trait = trait == BLANCS ? NOIRS : BLANCS;
        trait_dernier = trait;
    }
    return r;
}

std::vector<TDepart> ouvertures(int nb, int plies, uint32_t graine) {
    // The lines depend only on the seed. After at most 100 * nb attempts it stops, so fewer than
    // nb starts can come back when lines keep being rejected or repeat.
    std::mt19937 alea(graine);
    std::vector<TDepart> liste;
    std::set<std::string> vues;
    allouer_listes_coups();
    for (int essais = 0; static_cast<int>(liste.size()) < nb && essais < 100 * nb; ++essais) {
        placer_position_initiale();
        int8_t camp = BLANCS;
        std::string ligne;
        bool ok = true;
        for (int p = 0; p < plies && ok; ++p) {
            const uint16_t n = lister_coups_legaux(camp);
            if (n == 0) {
                ok = false;
                break;
            }
            const uint16_t k = static_cast<uint16_t>(alea() % n);
            const TCoup c = listes_coups[1][k];
            ligne += std::string(p ? " " : "") + noms_cases[c.depart] + (c.nb_prises ? "x" : "-") +
                     noms_cases[c.arrivee];
            profondeur = 1;
            jouer_coup_simple(k);
            camp = camp == BLANCS ? NOIRS : BLANCS;
        }
        recompter_pieces();
        // Lines that end with unequal numbers of men are rejected.
        if (!ok || nombre_pieces[PION_BLANC] != nombre_pieces[PION_NOIR]) continue;
        // A line that leaves a capture pending is not level either.
        profondeur = 1;
        if (lister_coups_legaux(camp) == 0 || nb_prises_max != 0) continue;
        const std::string t = texte_position(camp);
        // A position reached by two different lines is kept once, with the first line that reached
        // it.
        if (!vues.insert(t).second) continue;
        liste.push_back({t, ligne, false});
    }
    return liste;
}

std::vector<TDepart> departs_finales() {
    // White is the stronger side in each; the match plays each with either set on that side.
    return {
        {"W:W20,50,56,61:B37,44,39", "pion echappe, un pion de plus", true},
        {"W:W15,51,57,62,63:B33,40,46", "pion a deux rangees, deux pions de plus", true},
        {"B:W44,50,55,61:B29,35,22", "le camp faible avance un pion", true},
        {"W:WK31,52,58,63:BK6", "dame et trois pions contre dame", true},
        {"W:WK36,57,64:BK2", "dame et deux pions contre dame", true},
        {"W:WK9,K61,45:BK40", "deux dames et un pion contre dame", true},
    };
}

double TBilan::score() const {
    const int n = parties();
    // For example, 5 wins, 2 draws and 3 losses give (5 + 1) / 10 = 0.6. An empty bilan counts as
    // even.
    return n ? (gains + 0.5 * nulles) / n : 0.5;
}

namespace {
double elo_de(double p) {
    // Clamping keeps a share of 0 or 1 finite, at about ±1200 Elo. A share of 0.6 gives about +70.
    p = std::clamp(p, 1e-3, 1 - 1e-3);
    return -400.0 * std::log10(1.0 / p - 1.0);
}
} // namespace

double TBilan::elo() const {
    return elo_de(score());
}

double TBilan::marge_elo() const {
    const int n = parties();
    if (n == 0) return 0;
    const double p = score();
    // v is the per-game variance of points around the mean share. 1.96 · sqrt(v / n) is the 95%
    // half-width in share, which is turned into Elo at both ends and halved. Errors are left out.
    const double v = (gains * (1 - p) * (1 - p) + nulles * (0.5 - p) * (0.5 - p) + pertes * p * p) / n;
    const double e = 1.96 * std::sqrt(v / n);
    return (elo_de(p + e) - elo_de(p - e)) / 2;
}

void TBilan::ajouter(int8_t points) {
    (points > 0 ? gains : points < 0 ? pertes : nulles)++;
}

std::vector<TPartieMatch> jouer_match(const TParametresEvaluation& a, const TParametresEvaluation& b,
                                      const std::vector<TDepart>& departs, const TBudget& budget,
                                      int processus, bool deux_couleurs) {
    std::vector<TPartieMatch> parties;
    for (int d = 0; d < static_cast<int>(departs.size()); ++d) {
        // The two games of a start sit next to each other: A as White first, then A as Black.
        parties.push_back({d, true, {}});
        if (deux_couleurs) parties.push_back({d, false, {}});
    }
    // Each game in a process of its own, its result sent back as it lies in memory.
    const auto recus = repartir(parties.size(), processus, [&](size_t k) {
        const TPartieMatch& p = parties[k];
        const TResultatPartie r = jouer_partie(a, b, departs[p.depart], p.a_blancs, budget);
        // The result travels as its raw bytes. A missing result, or one of the wrong size, leaves
        // the entry's default FIN_ERREUR.
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    });
    for (size_t k = 0; k < parties.size(); ++k)
        if (recus[k] && recus[k]->size() == sizeof(TResultatPartie))
            std::memcpy(&parties[k].resultat, recus[k]->data(), sizeof(TResultatPartie));
    return parties;
}

std::string texte_partie(const TPartieMatch& p, const std::vector<TDepart>& departs) {
    // The names are indexed by TFinPartie, so their order must follow the enum's order.
    static const char* const fins[] = {"sans coup", "repetition", "limite", "coup illegal", "erreur"};
    const TResultatPartie& r = p.resultat;
    std::string t = "[" + departs[p.depart].nom + "] " + departs[p.depart].position;
    t += std::string(p.a_blancs ? " A blancs" : " B blancs") + " : ";
    t += r.points_a > 0 ? "A gagne" : r.points_a < 0 ? "B gagne" : "nulle";
    t += std::string(" (") + fins[r.fin] + ", " + std::to_string(r.demi_coups) + " demi-coups)\n";
    // Moves are printed by square names, with x for a capture; which pieces a capture took is not
    // shown.
    for (int k = 0; k < r.demi_coups && k < NB_INSTANTANES; ++k) {
        const TCoupJoue& c = r.coups[k];
        t += std::string(k ? " " : "") + noms_cases[c.depart] + (c.nb_prises ? "x" : "-") +
             noms_cases[c.arrivee];
    }
    return t + "\n";
}
