#include "engine/generation.h"

#include "engine/ensembles.h"

#include <climits>
#include <cstring>

uint8_t case_depart_prise;
uint8_t pion_adverse;
uint8_t dame_adverse;

uint8_t suivre_variation;
TCoup variation_principale[NB_LISTES][NB_LISTES];
TCoupHachage coup_hachage;
int32_t profondeur_iteration;
uint8_t racine_depart[COUPS_MAX];
uint8_t racine_arrivee[COUPS_MAX];
int16_t notes_racine[COUPS_MAX];

// The killer tables define these; a program that links no search keeps the generation order.
[[gnu::weak]] void ordonner_coups(uint8_t) {}
[[gnu::weak]] void effacer_coups_tueurs() {}
[[gnu::weak]] void effacer_coups_secondaires() {}

void chercher_prises_pion(uint8_t s, uint8_t, uint8_t prof) {
    for (int d = 0; d < NB_DIRECTIONS; d++) {
        const uint8_t e = voisins[d][s];
        const uint8_t prise = damier[e];
        if (prise != pion_adverse && prise != dame_adverse) continue;
        const uint8_t l = voisins[d][e];
        if (damier[l] != VIDE) continue;
        damier[e] = PIECE_PRISE;
        damier[s] = VIDE;
        chemin_prise[prof] = e;
        chercher_prises_pion(l, static_cast<uint8_t>(d), static_cast<uint8_t>(prof + 1));
        damier[e] = prise;
        if (prof >= nb_prises_max) {
            if (prof > nb_prises_max) nb_coups[profondeur] = 0;
            nb_prises_max = prof;
            ajouter_coup(case_depart_prise, l, profondeur);
        }
    }
}

void chercher_prises_dame(uint8_t s, uint8_t arrivee, uint8_t prof) {
    chemin_prise[prof + 1] = 0;
    for (int d = 0; d < NB_DIRECTIONS; d++) {
        if (d == 3 - arrivee) continue;
        damier[s] = VIDE;
        uint8_t n = voisins[d][s];
        // Along its arrival line the king only takes a piece right next to it: the squares
        // further on were reachable from the earlier landing squares.
        if (d != arrivee)
            while (damier[n] == VIDE) n = voisins[d][n];
        const uint8_t prise = damier[n];
        if (prise == pion_adverse || prise == dame_adverse) {
            uint8_t l = voisins[d][n];
            if (damier[l] == VIDE) {
                damier[n] = PIECE_PRISE;
                chemin_prise[prof] = n;
                for (; damier[l] == VIDE; l = voisins[d][l]) {
                    chemin_prise[prof + 1] = l;
                    chercher_prises_dame(l, static_cast<uint8_t>(d), static_cast<uint8_t>(prof + 1));
                }
                damier[n] = prise;
            }
        }
        // The sequence ending on this landing square goes in once, at the first direction
        // where nothing longer has been found yet.
        if (prof > nb_prises_max && chemin_prise[prof] != 0) {
            if (prof > nb_prises_max + 1) nb_coups[profondeur] = 0;
            nb_prises_max = static_cast<uint8_t>(prof - 1);
            ajouter_coup(case_depart_prise, chemin_prise[prof], profondeur);
            chemin_prise[prof] = 0;
        }
    }
}

namespace {

// Whether the king on s has a piece to take: along some line the first piece met is the
// opponent's with an empty square behind it.
bool prise_de_dame_possible(uint8_t s) {
    for (int d = 0; d < NB_DIRECTIONS; d++) {
        uint8_t n = voisins[d][s];
        while (damier[n] == VIDE) n = voisins[d][n];
        if (static_cast<uint8_t>(damier[n] - pion_adverse) < 2 && damier[voisins[d][n]] == VIDE) return true;
    }
    return false;
}

// The side's pieces in its scan order: Black from square 1 up, White from 72 down.
template <bool Noirs> inline int suivante(TEnsemble& e) {
    const int s = Noirs ? premiere_case(e) : derniere_case(e);
    e &= ~bit_case(s);
    return s;
}

// Runs the capture searches of the side's pieces that have something to take, in its scan order.
// The men's first jumps are found for all of them at once.
template <bool Noirs> void chercher_prises_camp(TEnsemble pions, TEnsemble dames) {
    const TEnsemble adverses = ensemble_code(damier, pion_adverse) | ensemble_code(damier, dame_adverse);
    const TEnsemble vides = ensemble_code(damier, VIDE) & PLATEAU;
    TEnsemble preneurs = 0;
    for (int d = 0; d < NB_DIRECTIONS; d++)
        preneurs |= voisins_ensemble(adverses & voisins_ensemble(vides, 3 - d), 3 - d);
    for (TEnsemble e = (pions & preneurs) | dames; e != 0;) {
        const uint8_t s = static_cast<uint8_t>(suivante<Noirs>(e));
        const uint8_t code = damier[s];
        case_depart_prise = s;
        if (contient(pions, s)) {
            chercher_prises_pion(s, 7, 1);
        } else {
            if (!prise_de_dame_possible(s)) continue;
            chercher_prises_dame(s, 7, 1);
        }
        damier[s] = code;
    }
}

template <bool Noirs> void ajouter_coups_simples(TEnsemble pions, TEnsemble dames, int8_t p) {
    constexpr int d0 = Noirs ? 2 : 0;
    for (TEnsemble e = pions | dames; e != 0;) {
        const uint8_t s = static_cast<uint8_t>(suivante<Noirs>(e));
        if (contient(pions, s)) {
            for (int d = d0; d < d0 + 2; d++)
                if (damier[voisins[d][s]] == VIDE) ajouter_coup(s, voisins[d][s], p);
        } else {
            for (int d = 0; d < NB_DIRECTIONS; d++)
                for (uint8_t t = voisins[d][s]; damier[t] == VIDE; t = voisins[d][t]) ajouter_coup(s, t, p);
        }
    }
}

bool meme_coup(const TCoup& c, uint8_t depart, uint8_t arrivee) {
    return c.depart == depart && c.arrivee == arrivee;
}

// While the first line of an iteration is descended, the last principal variation's capture goes
// first; the last captured square is not compared.
void ordonner_prises(int8_t p, uint16_t n) {
    TCoup* l = listes_coups[p];
    const TCoup& v = derniere_variation[p];
    for (uint16_t i = 0; i < n; i++) {
        TCoup& c = l[i];
        c.note = static_cast<int16_t>(80 - i);
        if (meme_coup(c, v.depart, v.arrivee) &&
            (c.nb_prises < 2 || std::memcmp(c.prises, v.prises, c.nb_prises - 1) == 0))
            c.note = 100;
    }
    trier_coups(n);
}

// The root list follows the scores its moves got in the last iteration. A move that no record
// names (a new position) goes after the others, in generation order.
void ordonner_racine(uint16_t n) {
    TCoup* l = listes_coups[1];
    for (uint16_t i = 0; i < n; i++) {
        TCoup& c = l[i];
        uint16_t j = 0;
        while (j < n && !meme_coup(c, racine_depart[j], racine_arrivee[j])) j++;
        if (j < n) {
            int note = notes_racine[j] - i;
            c.note = static_cast<int16_t>(note < -SHRT_MAX ? -SHRT_MAX : note);
        } else if (c.note != 255) {
            c.note = SHRT_MIN;
        }
    }
    trier_coups(n);
}

} // namespace

uint16_t generer_coups(int8_t camp) {
    const int8_t p = profondeur;
    nb_coups[p] = 0;
    nb_prises_max = 0;
    chemin_prise[1] = 0;

    const bool noirs = camp == NOIRS;
    pion_adverse = noirs ? PION_BLANC : PION_NOIR;
    dame_adverse = noirs ? DAME_BLANCHE : DAME_NOIRE;
    const TEnsemble pions = ensemble_code(damier, noirs ? PION_NOIR : PION_BLANC) & PLATEAU;
    const TEnsemble dames = ensemble_code(damier, noirs ? DAME_NOIRE : DAME_BLANCHE) & PLATEAU;
    if (noirs)
        chercher_prises_camp<true>(pions, dames);
    else
        chercher_prises_camp<false>(pions, dames);

    uint16_t n = nb_coups[p];
    if (n > 0) {
        if (suivre_variation && n >= 2)
            ordonner_prises(p, n);
        else if (n >= 2 && p < profondeur_iteration - 2)
            ordonner_coups(static_cast<uint8_t>(p));
        return n;
    }

    if (noirs)
        ajouter_coups_simples<true>(pions, dames, p);
    else
        ajouter_coups_simples<false>(pions, dames, p);

    n = nb_coups[p];
    TCoup* l = listes_coups[p];
    if (coup_hachage.depart != 0 && p < profondeur_iteration - 2)
        for (uint16_t i = 0; i < n; i++)
            if (meme_coup(l[i], coup_hachage.depart, coup_hachage.arrivee)) l[i].note = 255;
    if (p > 1 && n >= 2 && p < profondeur_iteration - 2)
        ordonner_coups(static_cast<uint8_t>(p));
    else if (p == 1)
        ordonner_racine(n);
    return n;
}

uint16_t lister_coups_legaux(int camp) {
    profondeur = 1;
    allouer_listes_coups();
    effacer_coups_tueurs();
    effacer_coups_secondaires();
    damier[0] = CASE_BORD;
    return generer_coups(camp == NOIRS ? NOIRS : BLANCS);
}
