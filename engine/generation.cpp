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

namespace {
// The squares from s to the edge in direction d, then 0 (the wall slot) twice: a king's line read
// without waiting for each neighbour before the next.
struct TRayons {
    uint8_t c[NB_DIRECTIONS][TAILLE_DAMIER][13];
    TRayons() : c{} {
        for (int d = 0; d < NB_DIRECTIONS; d++)
            for (int s = 1; s < TAILLE_DAMIER; s++) {
                int k = 0;
                for (uint8_t t = voisins[d][s]; t != 0; t = voisins[d][t]) c[d][s][k++] = t;
            }
    }
};
const TRayons rayons;

} // namespace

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
        const uint8_t* r = rayons.c[d][s];
        // Along its arrival line the king only takes a piece right next to it: the squares
        // further on were reachable from the earlier landing squares.
        if (d != arrivee)
            while (damier[*r] == VIDE) ++r;
        const uint8_t n = *r;
        const uint8_t prise = damier[n];
        // A piece on the line has the wall slot at worst behind it.
        if ((prise == pion_adverse || prise == dame_adverse) && damier[r[1]] == VIDE) {
            damier[n] = PIECE_PRISE;
            chemin_prise[prof] = n;
            for (const uint8_t* l = r + 1; damier[*l] == VIDE; ++l) {
                chemin_prise[prof + 1] = *l;
                chercher_prises_dame(*l, static_cast<uint8_t>(d), static_cast<uint8_t>(prof + 1));
            }
            damier[n] = prise;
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
        const uint8_t* r = rayons.c[d][s];
        int k = 0;
        while (damier[r[k]] == VIDE) k++;
        if (static_cast<uint8_t>(damier[r[k]] - pion_adverse) < 2 && damier[r[k + 1]] == VIDE) return true;
    }
    return false;
}

// Runs the capture searches of the side's pieces that have something to take, in its scan order
// (Black from square 1 up, White from 72 down). The men's first jumps are found for all of them at
// once.
template <bool Noirs>
void chercher_prises_camp(TEnsemble pions, TEnsemble dames, TEnsemble adverses, TEnsemble vides) {
    constexpr uint8_t pion = Noirs ? PION_NOIR : PION_BLANC;
    TEnsemble preneurs = 0;
    for (int d = 0; d < NB_DIRECTIONS; d++)
        preneurs |= voisins_ensemble(adverses & voisins_ensemble(vides, 3 - d), 3 - d);
    pour_chaque_case<!Noirs>((pions & preneurs) | dames, [](int c) {
        const uint8_t s = static_cast<uint8_t>(c);
        const uint8_t code = damier[s];
        if (code != pion && !prise_de_dame_possible(s)) return;
        case_depart_prise = s;
        if (code == pion)
            chercher_prises_pion(s, 7, 1);
        else
            chercher_prises_dame(s, 7, 1);
        damier[s] = code;
    });
}

// The simple moves, when there is nothing to take: as ajouter_coup does, with the list and its
// count held here rather than read back after every byte written.
template <bool Noirs> void ajouter_coups_simples(TEnsemble pieces, int8_t p) {
    constexpr uint8_t pion = Noirs ? PION_NOIR : PION_BLANC;
    constexpr int d0 = Noirs ? 2 : 0;
    TCoup* const liste = listes_coups[p];
    uint16_t n = nb_coups[p];
    auto ajouter = [&](uint8_t s, uint8_t t) {
        if (n >= COUPS_MAX) return;
        TCoup& c = liste[n++];
        c.depart = s;
        c.arrivee = t;
        c.nb_prises = 0;
        c.note = 0;
    };
    pour_chaque_case<!Noirs>(pieces, [&](int c) {
        const uint8_t s = static_cast<uint8_t>(c);
        if (damier[s] == pion) {
            for (int d = d0; d < d0 + 2; d++)
                if (damier[voisins[d][s]] == VIDE) ajouter(s, voisins[d][s]);
        } else {
            for (int d = 0; d < NB_DIRECTIONS; d++)
                for (const uint8_t* r = rayons.c[d][s]; damier[*r] == VIDE; ++r) ajouter(s, *r);
        }
    });
    nb_coups[p] = n;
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
    const TEnsemblesCodes codes = relever_codes(damier);
    const TEnsemble pions = codes.code[noirs ? PION_NOIR : PION_BLANC] & PLATEAU;
    const TEnsemble dames = codes.code[noirs ? DAME_NOIRE : DAME_BLANCHE] & PLATEAU;
    const TEnsemble adverses = codes.code[pion_adverse] | codes.code[dame_adverse];
    const TEnsemble vides = codes.code[VIDE] & PLATEAU;
    if (noirs)
        chercher_prises_camp<true>(pions, dames, adverses, vides);
    else
        chercher_prises_camp<false>(pions, dames, adverses, vides);

    uint16_t n = nb_coups[p];
    if (n > 0) {
        if (suivre_variation && n >= 2)
            ordonner_prises(p, n);
        else if (n >= 2 && p < profondeur_iteration - 2)
            ordonner_coups(static_cast<uint8_t>(p));
        return n;
    }

    if (noirs)
        ajouter_coups_simples<true>(pions | dames, p);
    else
        ajouter_coups_simples<false>(pions | dames, p);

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
