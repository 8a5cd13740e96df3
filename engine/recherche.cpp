#include "engine/recherche.h"

#include "engine/apprentissage.h"
#include "engine/cles.h"
#include "engine/etat_moteur.h"
#include "engine/evaluation.h"
#include "engine/finales.h"
#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "engine/jouer_coup.h"
#include "engine/ordre.h"
#include "engine/temps.h"

#include <algorithm>
#include <iterator>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

uint8_t arret_recherche = 0;
uint8_t recherche_annulee = 0;

uint8_t camp_racine = 0;
uint8_t camp_adverse = 1;
uint8_t pion_camp_racine = PION_BLANC;
uint8_t pion_camp_adverse = PION_NOIR;

int16_t score_racine = 0;
int32_t evaluation_racine = 0;
int16_t score_coup_joue = 0;
int32_t meilleur_coup = 0;
int32_t meilleur_coup_iteration = 0;

int32_t profondeur_limite = 30;
int32_t profondeur_iteration;
uint8_t suivre_variation;
TCoup variation_principale[NB_LISTES][NB_LISTES];
int64_t noeuds = 0;
int32_t noeuds_controle = 0;

uint8_t prises_sur_chemin[NB_LISTES + 1];
int32_t reduction_racine = 0;
uint8_t coups_calmes = 0;
int32_t pion_avance_camp = 0, pion_avance_adverse = 0;

int32_t temps_depart = 0;
int32_t temps_utilise = 0;
int32_t temps_ecoule = 0;
int32_t temps_alloue = 0;
int32_t temps_maximum = 0;
int32_t limite_totale = 0;

namespace {
// Past this ply a node answers with the static score: the lists end at PLIS_MAX.
constexpr int PLY_LIMITE = 32;
constexpr int32_t CONTROLE_NOEUDS = 5000;
constexpr int16_t MARGE_ASPIRATION = 250;
// Some learned position holds a score: fixed at the root, as the table does not change while the
// search runs.
bool apprises_presentes = false;

inline int16_t evaluer(int16_t alpha, int16_t beta) {
    return evaluer_position(camp_racine, alpha, beta);
}

// Score halved toward zero, as the report shows it.
inline int demi(int v) {
    return v / 2;
}

void ecrire_ligne_racine(int i, const TCoup& c, bool prise, int score, bool en_cours) {
    char ligne[64];
    std::snprintf(ligne, sizeof ligne, en_cours ? "%s%s%s : %5d ?<---" : "%s%s%s : %5d", noms_cases[c.depart],
                  prise ? "x" : "-", noms_cases[c.arrivee], demi(score));
    hote_moteur.ecrire_coup_racine(i, ligne);
}

// The root move repeats the game's last moves: the same move as three half-moves ago while both
// sides shuffle the same pieces back and forth.
bool repetition(const TCoup& c) {
    const TInstantane* h0 = instantane(demi_coup);
    const TInstantane* h1 = instantane(demi_coup - 1);
    const TInstantane* h3 = instantane(demi_coup - 3);
    const TInstantane* h4 = instantane(demi_coup - 4);
    const TInstantane* h5 = instantane(demi_coup - 5);
    if (!h0 || !h1 || !h3 || !h4 || !h5) return false;
    return c.depart == h3->depart && c.arrivee == h3->arrivee && h0->depart == h4->depart &&
           h0->nb_prises == h4->nb_prises && h1->depart == h5->depart && h1->nb_prises == h5->nb_prises;
}

// The move the game played from the root position, during game analysis.
bool coup_de_la_partie(const TCoup& c) {
    const TInstantane* h = instantane(demi_coup + 1);
    return h && c.depart == h->depart && c.arrivee == h->arrivee;
}

// The side's man reaching its last three rows before crowning, outside the opening.
inline int32_t pion_avance(uint8_t code, int arrivee, uint8_t pion) {
    if (code != pion || phase_partie == PHASE_DEBUT) return 0;
    return pion == PION_BLANC ? arrivee <= 18 : arrivee >= 55;
}

template <bool MAX> int16_t chercher(int16_t alpha, int16_t beta, int8_t ply);

// Whether a node at ply reads and writes the transposition table: from ply 4 on (maximising nodes
// stand at odd plies, minimising ones at even), to a depth that grows with the table.
inline bool ply_dans_table(bool max, int ply) {
    return max ? ply > 3 && ply - marge_hachage < 14 : ply > 2 && ply - marge_hachage < 13;
}

// Every CONTROLE_NOEUDS maximising nodes: the clock, the hard limits and the window's messages.
// True when the search is to stop.
bool controle_stop() {
    noeuds_controle = 0;
    if (!reflexion_adverse) {
        temps_ecoule = lire_heure() - temps_depart;
        if (temps_ecoule - temps_utilise > temps_maximum || temps_ecoule > limite_totale) arret_recherche = 1;
        hote_moteur.afficher_temps(temps_ecoule);
    }
    hote_moteur.traiter_messages();
    // A handler may have put another position on the board: nothing of it is read again.
    return arret_recherche != 0;
}

// What the node knows before it looks at its moves: the endgame tables, the transposition table
// (whose bound narrows the window and whose move goes first), the learned positions. True when
// one of them gives the node's score.
template <bool MAX> bool sonder(int16_t& alpha, int16_t& beta, int8_t ply, int16_t& score) {
    if ((!MAX || ply > 1) && nombre_pieces_total() < 5 &&
        consulter_bases_finales(static_cast<int8_t>(camp_racine), ply, &score))
        return true;

    coup_hachage = {0, 0};
    if (ply_dans_table(MAX, ply)) {
        if (const TEntreeHachage* e = consulter_hachage(static_cast<uint8_t>(ply))) {
            const TLectureHachage l = lire_entree_hachage(MAX, camp_racine, *e, alpha, beta, score);
            if (l == LECTURE_SCORE) return true;
            if (l == LECTURE_BORNE) coup_hachage = {e->depart, e->arrivee};
        }
    }

    if ((!MAX || ply > 1) && apprises_presentes) {
        // The learned slot of a board with White to move is the one after Black's.
        const bool blancs_au_trait = (camp_racine == BLANCS) == MAX;
        if (blancs_au_trait) ++cle_index;
        const TPositionApprise* appris = consulter_positions_apprises();
        if (blancs_au_trait) --cle_index;
        if (appris && appris->score != 0) {
            score = MAX ? appris->score : static_cast<int16_t>(-appris->score);
            return true;
        }
    }
    return false;
}

// Near the horizon, a quiet line that has lost material is not searched further. Called with the
// move made: COUPE_NON searches the child, COUPE_STATIQUE scores it statically, COUPE_NOEUD ends
// the whole node with the static score.
enum TCoupe : uint8_t { COUPE_NON, COUPE_STATIQUE, COUPE_NOEUD };
template <bool MAX> TCoupe coupe_materielle(int8_t ply, int32_t avance) {
    if (nombre_pieces_total() <= 12 || coups_calmes <= 1) return COUPE_NON;
    const int32_t bilan = MAX ? bilan_materiel : -bilan_materiel;
    if (bilan < 0 && pion_avance_camp == 0 && pion_avance_adverse == 0 &&
        coups_calmes > profondeur_iteration / 2)
        return COUPE_STATIQUE;
    const int32_t d = ply - prises_sur_chemin[ply + 1] - reduction_racine - avance - prolongation;
    if (d <= profondeur_iteration - 4) return COUPE_NON;
    if (bilan < -3) return COUPE_NOEUD;
    const bool coupe = bilan == -3 || (bilan == -2 && d > profondeur_iteration - 2) ||
                       ((bilan == -1 || bilan == -2) && d > profondeur_iteration - 1);
    return coupe ? COUPE_STATIQUE : COUPE_NON;
}

// The child of move i: the first with the node's window, the others with a null window first and
// searched again in the window when they beat it by a score that is not a forced result.
template <bool MAX> int16_t chercher_enfant(int i, int16_t alpha, int16_t beta, int8_t ply) {
    const int8_t p = static_cast<int8_t>(ply + 1);
    int16_t v;
    if (i == 0) return chercher<!MAX>(alpha, beta, p);
    const auto a_revoir = [&] {
        return !arret_recherche && alpha < v && v < beta && dans_bande(v, SCORE_GAIN_FORCE);
    };
    if constexpr (MAX) {
        v = chercher<false>(alpha, static_cast<int16_t>(alpha + 1), p);
        if (a_revoir()) v = chercher<false>(static_cast<int16_t>(v - 1), beta, p);
    } else {
        v = chercher<true>(static_cast<int16_t>(beta - 1), beta, p);
        if (a_revoir()) v = chercher<true>(alpha, static_cast<int16_t>(v + 1), p);
    }
    return v;
}

// The table kind of a node's result, t being the side the search runs for: decided, or the kind
// given (exact, cut-off, fail), for a maximising or a minimising node.
inline uint8_t genre_noeud(bool max, uint8_t t, uint8_t genre, bool decide) {
    return static_cast<uint8_t>(t + (decide ? HACHAGE_DECIDE : genre) + (max ? 0 : HACHAGE_NOEUD_MIN));
}

// The node's result into its table slot, with the best move found (none: index -1).
inline void stocker_noeud(int16_t score, int8_t ply, uint8_t genre, const TCoup* liste, int meilleur) {
    const TCoup* b = meilleur >= 0 ? &liste[meilleur] : nullptr;
    stocker_hachage(score, static_cast<uint8_t>(ply), genre, b ? b->depart : 0, b ? b->arrivee : 0);
}

// The root before its moves: the moves and a starting note for each.
void noter_racine(const TCoup* liste, int n, int16_t alpha) {
    for (int i = 0; i < n; ++i) {
        racine_depart[i] = liste[i].depart;
        racine_arrivee[i] = liste[i].arrivee;
        notes_racine[i] = alpha > -SCORE_DECIDE ? static_cast<int16_t>(alpha - 500) : -SCORE_INFINI;
    }
}

// The root before move i: its line on the page, and the depth change of the move from its note.
void annoncer_coup_racine(int i, const TCoup& coup, bool prises, int16_t v, int16_t best) {
    ecrire_ligne_racine(i, coup, prises, v, true);
    const int note = coup.note;
    if (dans_bande(note, SCORE_INFINI) && best >= -SCORE_INFINI && best <= SCORE_INFINI) {
        reduction_racine = note < best - 200 ? -1 : 0;
        if (best > evaluation_racine + 150 && best > score_racine + 150 && best > 200) reduction_racine = -2;
    }
}

template <bool MAX> int16_t chercher(int16_t alpha, int16_t beta, int8_t ply) {
    constexpr int16_t PIRE = MAX ? -SCORE_INFINI : SCORE_INFINI;
    ++noeuds;
    // The value of a stopped search is never used.
    if (MAX && ++noeuds_controle > CONTROLE_NOEUDS && controle_stop()) return 0;

    if (int16_t score; sonder<MAX>(alpha, beta, ply, score)) return score;

    // The horizon: past the last list, and a quiet node beyond the iteration's depth, score
    // statically. A node whose side must capture is never a leaf: captures extend the search.
    if (ply > PLY_LIMITE) return evaluer(alpha, beta);
    profondeur = ply;
    const bool racine = MAX && ply == 1;
    const int8_t camp = static_cast<int8_t>(MAX ? camp_racine : camp_adverse);
    const bool horizon =
        ply - prises_sur_chemin[ply] - reduction_racine - prolongation > profondeur_iteration;
    // Beyond the horizon a node is a leaf unless its side must take: its quiet moves are not listed.
    if (horizon && !racine && !prise_obligatoire(camp, ensembles_moteur)) {
        nb_prises_max = 0;
        return evaluer(alpha, beta);
    }
    const int n = generer_coups(camp, ensembles_moteur);
    TCoup* const liste = listes_coups[ply];
    if (racine) noter_racine(liste, n, alpha);
    if (nb_prises_max == 0 && horizon) return evaluer(alpha, beta);
    if (n == 0) return MAX ? score_perte(ply) : score_gain(ply);

    // The children.
    nb_prises_coup = nb_prises_max;
    const bool prises = nb_prises_coup != 0;
    prises_sur_chemin[ply + 1] = static_cast<uint8_t>(prises_sur_chemin[ply] + (prises ? 1 : 0));
    TEtatPosition sauve;
    sauver_etat_position(sauve);
    int16_t best = PIRE;
    int meilleur = -1;
    const int16_t alpha0 = alpha, beta0 = beta;
    // Entry kinds carry the side the search runs for (the game's side to move at the root).
    const uint8_t t = camp_racine;
    const uint8_t pion_mobile = MAX ? pion_camp_racine : pion_camp_adverse;
    int16_t v = score_racine;
    // Whether the children probe the table: each child's slot is asked for a move ahead.
    const bool enfants_sondent = ply_dans_table(!MAX, ply + 1);

    for (int i = 0; i < n; ++i) {
        const TCoup& coup = liste[i];
        if (racine && !arret_recherche) annoncer_coup_racine(i, coup, prises, v, best);
        profondeur = ply;
        if (arret_recherche) return recherche_annulee ? 0 : evaluer(alpha, beta);
        if (racine) piece_coup_racine = damier[coup.depart];

        coups_calmes = prises ? 0 : static_cast<uint8_t>(coups_calmes + 1);
        prolongation = prolongation == 2 ? 1 : 0;
        const int32_t a = pion_avance(damier[coup.depart], coup.arrivee, pion_mobile);
        (MAX ? pion_avance_camp : pion_avance_adverse) = a;
        if (enfants_sondent && i + 1 < n) annoncer_case_hachage(cle_index_apres(liste[i + 1]));
        jouer_coup(i);

        switch (coupe_materielle<MAX>(ply, a)) {
        case COUPE_NOEUD: return evaluer(alpha, beta);
        case COUPE_STATIQUE:
            v = evaluer(alpha, beta);
            best = MAX ? std::max(best, v) : std::min(best, v);
            if (i == n - 1) return best;
            restaurer_etat_position(sauve);
            continue;
        case COUPE_NON: break;
        }

        // The move took the opponent's last piece.
        if (pieces_du_camp(MAX ? camp_adverse : camp_racine) == 0) {
            if (racine) {
                copier_variation(coup, 1);
                meilleur_coup = meilleur_coup_iteration = i;
            }
            return MAX ? score_gain(ply) : score_perte(ply);
        }

        if (racine && analyse_partie && demi_coup < demi_coup_analyse && coup_de_la_partie(coup))
            v = score_coup_joue;
        else
            v = chercher_enfant<MAX>(i, alpha, beta, ply);
        suivre_variation = 0;

        if (racine) {
            if (!arret_recherche && demi_coup > 5 && dans_bande(v, SCORE_DECIDE) && repetition(coup)) v = 0;
            notes_racine[i] = static_cast<int16_t>(v > best ? v + 2 * i + 200 : v < best ? v - 300 : v - 200);
        }
        restaurer_etat_position(sauve);

        if ((MAX ? v > best : v < best) && !arret_recherche) {
            best = v;
            meilleur = i;
            copier_variation(coup, ply);
            if (racine) {
                meilleur_coup = meilleur_coup_iteration = i;
                derniere_variation[1] = coup;
            }
        }
        if (racine && !arret_recherche) {
            if (!reflexion_adverse) {
                if (i == n - 1) ++profondeur_iteration;
                afficher_progression(best);
                if (i == n - 1) --profondeur_iteration;
            }
            ecrire_ligne_racine(i, coup, prises, v, false);
        }

        if (MAX ? v > alpha : v < beta) {
            if (racine) meilleur_coup = i;
            const bool coupure = MAX ? v >= beta && v > -SCORE_DECIDE : v <= alpha && v < SCORE_DECIDE;
            if (coupure && !arret_recherche) {
                if (n > 1 && !prises) noter_coup_tueur(coup, v, static_cast<uint8_t>(ply));
                if (racine)
                    nb_prises_max = nb_prises_coup;
                else if (ply_dans_table(MAX, ply))
                    stocker_noeud(
                        v, ply,
                        genre_noeud(MAX, t, HACHAGE_COUPURE, MAX ? v > SCORE_DECIDE : v < -SCORE_DECIDE),
                        liste, meilleur);
                return v;
            }
            (MAX ? alpha : beta) = v;
            if (n > 1) noter_coup_secondaire(coup, v, static_cast<uint8_t>(ply));
        }
        variation_principale[ply + 1][ply + 1].depart = 0;
    }

    // The store: an exact score inside the window, else the bound it beat, decided beyond
    // SCORE_DECIDE.
    if (racine) nb_prises_max = nb_prises_coup;
    // The ply number set against the window's bound, not a score: meant as it stands.
    const bool stocker = ply_dans_table(MAX, ply) && (MAX ? ply < beta : alpha < ply);
    if (stocker && !arret_recherche &&
        ply < prises_sur_chemin[ply] + profondeur_iteration + reduction_racine) {
        const bool dans_fenetre = MAX ? best > alpha0 : best < beta0;
        // Decided in the direction of the kind: a win inside the window, a loss below it.
        const bool decide = MAX == dans_fenetre ? best > SCORE_DECIDE : best < -SCORE_DECIDE;
        stocker_noeud(best, ply, genre_noeud(MAX, t, dans_fenetre ? HACHAGE_EXACT : HACHAGE_ECHEC, decide),
                      liste, meilleur);
    }
    return best;
}
} // namespace

int16_t chercher_max(int16_t alpha, int16_t beta, int8_t ply) {
    return chercher<true>(alpha, beta, ply);
}
int16_t chercher_min(int16_t alpha, int16_t beta, int8_t ply) {
    return chercher<false>(alpha, beta, ply);
}

void copier_variation(const TCoup& coup, int8_t ply) {
    TCoup* ligne = variation_principale[ply];
    const TCoup* suite = variation_principale[ply + 1];
    ligne[ply].depart = coup.depart;
    ligne[ply].arrivee = coup.arrivee;
    ligne[ply].nb_prises = coup.nb_prises;
    ligne[ply].prises[0] = coup.prises[0];
    int j = ply + 1;
    for (; j < NB_LISTES && suite[j].depart != 0; ++j) ligne[j] = suite[j];
    if (j < NB_LISTES) ligne[j].depart = 0;
    variation_principale[ply + 1][ply + 1].depart = 0;
}

namespace {
// The values the calculation page shows as last written: a change of language writes them again,
// while the search's own counters have moved on (or a game has been played since).
struct TProgression {
    bool ecrite = false;
    bool avec_temps = false; // not while the computer thinks on the user's time
    int profondeur = 0;
    int64_t noeuds = 0;
    int32_t secondes = 0;
    int score = 0;
    int coups = 0;
    TCoup variation[NB_LISTES] = {};
};
TProgression progression_affichee;

void ecrire_progression(const TProgression& p) {
    char ligne[96];
    auto ajouter = [&] { hote_moteur.ajouter_ligne_calcul(ligne); };
    hote_moteur.effacer_lignes_calcul();
    std::snprintf(ligne, sizeof ligne, texte_moteur(TEXTE_PROFONDEUR), p.profondeur);
    ajouter();
    std::snprintf(ligne, sizeof ligne, texte_moteur(TEXTE_NOEUDS), p.noeuds);
    ajouter();
    if (p.avec_temps) {
        std::snprintf(ligne, sizeof ligne, texte_moteur(TEXTE_TEMPS), static_cast<int>(p.secondes));
        ajouter();
        if (p.secondes != 0)
            std::snprintf(ligne, sizeof ligne, texte_moteur(TEXTE_VITESSE), p.noeuds / p.secondes);
        else
            std::snprintf(ligne, sizeof ligne, "%s", texte_moteur(TEXTE_VITESSE_INCONNUE));
        ajouter();
    }
    std::snprintf(ligne, sizeof ligne, texte_moteur(TEXTE_SCORE), p.score);
    ajouter();
    std::snprintf(ligne, sizeof ligne, texte_moteur(TEXTE_COUPS), p.coups);
    ajouter();
    // The principal variation, two half-moves a line, at most the pair of entries 31 and 32.
    for (int e = 1; e <= 31 && p.variation[e].depart != 0; e += 2) {
        const TCoup& a = p.variation[e];
        const TCoup& b = p.variation[e + 1];
        if (b.depart != 0)
            std::snprintf(ligne, sizeof ligne, "%s %s %s , %s %s %s", noms_cases[a.depart],
                          a.nb_prises ? "x" : "-", noms_cases[a.arrivee], noms_cases[b.depart],
                          b.nb_prises ? "x" : "-", noms_cases[b.arrivee]);
        else
            std::snprintf(ligne, sizeof ligne, "%s %s %s", noms_cases[a.depart], a.nb_prises ? "x" : "-",
                          noms_cases[a.arrivee]);
        ajouter();
        if (b.depart == 0) break;
    }
}
} // namespace

void afficher_progression(int32_t score) {
    TProgression& p = progression_affichee;
    p.avec_temps = !reflexion_adverse;
    if (p.avec_temps) {
        temps_ecoule = lire_heure() - temps_depart;
        hote_moteur.afficher_temps(temps_ecoule);
        p.secondes = temps_ecoule - temps_utilise;
    }
    p.profondeur = static_cast<int>(profondeur_iteration);
    p.noeuds = noeuds;
    p.score = static_cast<int>(score / 2);
    p.coups = static_cast<int>((demi_coup + 2) / 2);
    std::copy(std::begin(derniere_variation), std::end(derniere_variation), std::begin(p.variation));
    p.ecrite = true;
    ecrire_progression(p);
}

void reecrire_progression() {
    if (progression_affichee.ecrite) ecrire_progression(progression_affichee);
}

namespace {
// A cancelled search has no move to give, whichever test ended it.
int32_t resultat(int32_t coup) {
    if (arret_recherche && recherche_annulee) {
        score_racine = 0;
        return RESULTAT_ANNULE;
    }
    return coup;
}

// One of the root moves that continue the game's line in the opening library, or -1. Never in
// the analysis: its best move and score are the search's, the same for the same game, where a
// random pick would keep the score of another position.
int32_t coup_bibliotheque() {
    const bool ouverture =
        (demi_coup < 3 && nombre_pieces[PION_BLANC] == 30 && nombre_pieces[PION_NOIR] == 30) ||
        (demi_coup >= 3 && demi_coup <= 41);
    if (!utiliser_bibliotheque || analyse_partie || !ouverture) return -1;
    nb_coups_bibliotheque = 0;
    hote_moteur.chercher_coups_bibliotheque();
    const int nb = std::clamp<int32_t>(nb_coups_bibliotheque, 0, MAX_COUPS_BIBLIOTHEQUE);
    const int n = nb_coups[1];
    const TCoup* liste = listes_coups[1];
    // Each root move counts once per candidate it matches: a line found twice weighs double.
    auto correspond = [&](int i, int j) {
        return liste[i].depart == coups_bibliotheque_depart[j] &&
               liste[i].arrivee == coups_bibliotheque_arrivee[j];
    };
    int m = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < nb; ++j) m += correspond(i, j);
    if (m == 0) return -1;
    int r = (std::rand() & 0x7FFF) % m;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < nb; ++j)
            if (correspond(i, j) && r-- == 0) return i;
    return -1;
}
int32_t chercher_coup_racine(uint8_t camp) {
    camp = camp ? NOIRS : BLANCS;
    int16_t alpha_w = -SCORE_INFINI, beta_w = SCORE_INFINI;
    damier[0] = CASE_BORD;
    allouer_listes_coups();
    if (!reflexion_adverse) {
        // Bounded so that the clock arithmetic of the search, from a stamp of the monotonic
        // clock, stays far from the 32-bit limits whatever a clock holds.
        constexpr int32_t TEMPS_BORNE = 1000000000;
        const int32_t u = std::clamp<int32_t>(camp == NOIRS ? horloge_noirs.total : horloge_blancs.total,
                                              -TEMPS_BORNE, TEMPS_BORNE);
        temps_depart = lire_heure() - u;
        temps_utilise = u;
    }
    calculer_cles();
    effacer_coups_tueurs();
    effacer_coups_secondaires();
    const TTempsAlloue temps = allouer_temps({demi_coup, cadence_temps, cadence_limite, temps_utilise,
                                              analyse_partie != 0, reflexion_adverse != 0});
    temps_alloue = temps.alloue;
    temps_maximum = temps.maximum;
    limite_totale = temps.limite_totale;
    meilleur_coup = meilleur_coup_iteration = 0;
    for (auto& ligne : variation_principale)
        for (TCoup& c : ligne) c.depart = c.arrivee = 0;
    noeuds = 0;
    apprises_presentes = positions_apprises_presentes();
    recompter_pieces();
    choisir_table_phase();
    if (pieces_du_camp(BLANCS) == 0 || pieces_du_camp(NOIRS) == 0) return RESULTAT_SANS_COUP;

    std::fill(std::begin(nb_coups), std::end(nb_coups), 0);
    std::fill(std::begin(prises_sur_chemin), std::end(prises_sur_chemin), 0);
    std::fill(std::begin(chemin_prise), std::end(chemin_prise), 0);
    camp_racine = camp;
    camp_adverse = autre_camp(camp);
    arret_recherche = 0;
    profondeur = 1;
    coups_calmes = 0;
    int echecs = 0;

    somme_cases = calculer_somme_cases(camp_racine);
    somme_avance = calculer_avance(camp_racine);
    compter_zones(camp_racine);
    bilan_materiel = 0;
    evaluation_racine = evaluer_position(camp_racine, -SCORE_INFINI, SCORE_INFINI);

    const int n = generer_coups(static_cast<int8_t>(camp_racine));
    if (n == 0) return RESULTAT_SANS_COUP;
    if (n == 1 && !(analyse_partie && demi_coup == demi_coup_analyse)) {
        if (analyse_partie == 1) score_racine = SCORE_COUP_UNIQUE;
        if (!reflexion_adverse) return RESULTAT_COUP_UNIQUE;
    }
    if (const int32_t i = coup_bibliotheque(); i >= 0) return i;

    pion_camp_racine = pion_du_camp(camp_racine);
    pion_camp_adverse = pion_du_camp(camp_adverse);

    // What the root keeps for every iteration and gives back after it.
    ensembles_moteur = relever_codes(damier);
    TEtatPosition racine;
    sauver_etat_position(racine);
    hote_moteur.effacer_coups_racine();
    score_coup_joue = static_cast<int16_t>(-score_racine);
    profondeur_iteration = 1;
    bool refaire = false;
    int borne_semis = 35;

    while (profondeur_iteration <= profondeur_limite) {
        restaurer_etat_position(racine);
        reduction_racine = 0;
        prolongation = 0;
        pion_avance_camp = pion_avance_adverse = 0;
        noeuds_controle = 0;
        bilan_materiel = 0;
        meilleur_coup_iteration = 0;
        int16_t v = chercher_max(alpha_w, beta_w, 1);
        suivre_variation = 1;
        restaurer_etat_position(racine);
        coups_calmes = 0;

        if (refaire && (v <= alpha_w || v >= beta_w)) {
            echecs = 1;
            refaire = false;
            alpha_w = -SCORE_INFINI;
            beta_w = SCORE_INFINI;
        } else if (alpha_w < v && v < beta_w) {
            echecs = 0;
            refaire = false;
            if (v > -SCORE_GAIN_FORCE) alpha_w = static_cast<int16_t>(v - MARGE_ASPIRATION);
            if (v < SCORE_GAIN_FORCE) beta_w = static_cast<int16_t>(v + MARGE_ASPIRATION);
        } else if (v <= alpha_w) {
            --profondeur_iteration;
            echecs = v <= -SCORE_DECIDE ? 0 : echecs + 1;
            refaire = true;
            alpha_w = -SCORE_INFINI;
            beta_w = static_cast<int16_t>(std::min<int>(v + MARGE_ASPIRATION, SCORE_INFINI));
        } else {
            --profondeur_iteration;
            echecs = v >= SCORE_DECIDE ? 0 : echecs + 1;
            refaire = true;
            alpha_w = static_cast<int16_t>(std::max<int>(v - MARGE_ASPIRATION, -SCORE_INFINI));
            beta_w = SCORE_INFINI;
        }

        if (arret_recherche) {
            meilleur_coup = meilleur_coup_iteration;
            v = recherche_annulee ? 0 : score_racine;
        }
        score_racine = v;
        if (reflexion_adverse) afficher_progression(score_racine);
        borne_semis = std::max<int>(profondeur_iteration, borne_semis - 4);
        semer_coups_tueurs(v, static_cast<uint8_t>(std::clamp(borne_semis, 0, 255)));

        if (!arret_recherche) {
            hote_moteur.traiter_messages();
            // Whatever a handler wrote into the board, the caller gets the root position back.
            restaurer_etat_position(racine);
        }

        const int32_t t = cadence_temps;
        if (!reflexion_adverse && temps_ecoule - temps_utilise > temps_alloue && echecs != 1 &&
            profondeur_iteration > 5)
            return resultat(meilleur_coup);
        if (arret_recherche) return resultat(meilleur_coup);
        if (!reflexion_adverse && t >= 1 && t <= 5 && profondeur_iteration == t + 1)
            return resultat(meilleur_coup);
        if (!reflexion_adverse && v > SCORE_DECIDE && echecs != 1) return resultat(meilleur_coup);
        if (analyse_partie && v < -SCORE_DECIDE && echecs != 1) return resultat(meilleur_coup);
        ++profondeur_iteration;
    }
    return resultat(meilleur_coup);
}
} // namespace

int32_t chercher_coup(uint8_t camp) {
    const int32_t r = chercher_coup_racine(camp);
    // The root list is the one the result points into.
    profondeur = 1;
    return r;
}
