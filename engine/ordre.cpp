/*
 * Keeps the search's move-ordering memory and turns it into sort keys. That memory is two killers
 * and one secondary move per ply, the root-move records, and killers seeded from the last
 * variation. Each ordering function writes a note on every move of a list and calls trier_coups.
 * Scores are read from one side: odd plies want them high and even plies low, as pire and every
 * comparison assume.
 */
#include "engine/ordre.h"

#include "engine/scores.h"

#include <climits>
#include <cstring>

TCoupHachage coup_hachage;
uint8_t racine_depart[COUPS_MAX];
uint8_t racine_arrivee[COUPS_MAX];
int16_t notes_racine[COUPS_MAX];

// Index 0 is the better killer; ply 0 is never used, since the clearing loops start at 1.
TCoup coups_tueurs[NB_LISTES][2];
TCoup coups_secondaires[NB_LISTES];

namespace {
// The worst score of a ply for its mover.
inline int16_t pire(int ply) {
    return ply % 2 ? -SCORE_INFINI : SCORE_INFINI;
}

void vider_tueurs(int ply) {
    for (TCoup& k : coups_tueurs[ply]) {
        k.depart = k.arrivee = k.nb_prises = 0;
        k.note = pire(ply);
    }
}
} // namespace

void effacer_coups_tueurs() {
    for (int p = 1; p < NB_LISTES; ++p) vider_tueurs(p);
}

void effacer_coups_secondaires() {
    for (int p = 1; p < NB_LISTES; ++p) {
        TCoup& s = coups_secondaires[p];
        s.depart = s.arrivee = s.nb_prises = 0;
        s.note = pire(p);
    }
}

void noter_coup_tueur(const TCoup& coup, int16_t score, uint8_t ply) {
    TCoup* k = coups_tueurs[ply];
    // A move already first is left alone, so one move never fills both slots. Example on an odd
    // ply: with notes 40 and 10, a score of 25 replaces only the second.
    if (comparer_coups(coup, k[0])) return;
    const bool mieux1 = ply % 2 ? score > k[0].note : score < k[0].note;
    const bool mieux2 = ply % 2 ? score > k[1].note : score < k[1].note;
    if (mieux1) {
        k[1].depart = k[0].depart;
        k[1].arrivee = k[0].arrivee;
        k[1].note = k[0].note;
        k[0].depart = coup.depart;
        k[0].arrivee = coup.arrivee;
        k[0].note = score;
    } else if (mieux2) {
        k[1].depart = coup.depart;
        k[1].arrivee = coup.arrivee;
        k[1].note = score;
    }
}

// The score is ignored: any move other than the first killer takes the slot.
void noter_coup_secondaire(const TCoup& coup, int16_t, uint8_t ply) {
    if (comparer_coups(coup, coups_tueurs[ply][0])) return;
    coups_secondaires[ply].depart = coup.depart;
    coups_secondaires[ply].arrivee = coup.arrivee;
}

void ordonner_coups(uint8_t ply) {
    const int n = nb_coups[ply];
    TCoup* liste = listes_coups[ply];
    int trouves = 0;
    bool a250 = false, a200 = false, coup_table = false;
    // Killers are looked for two plies back at a time (same side to move) and secondary moves two
    // plies on. The search stops once a killer matches or a move marked 255 is seen.
    for (int d = 0; d <= 6 && trouves == 0 && !coup_table && ply - d > 0 && ply + d < NB_LISTES; d += 2) {
        const TCoup& k1 = coups_tueurs[ply - d][0];
        if (k1.depart == 0) continue;
        const bool avec_k1 = liste[0].nb_prises == 0;
        const TCoup* k2 = coups_tueurs[ply - d][1].depart ? &coups_tueurs[ply - d][1] : nullptr;
        const TCoup* sec = coups_secondaires[ply + d].depart ? &coups_secondaires[ply + d] : nullptr;
        for (int k = 0; k < n; ++k) {
            TCoup& c = liste[k];
            if (c.note == 255) {
                coup_table = true;
                continue;
            }
            // Unpicked moves keep generation order through 80 - k; a note of 255 outranks the
            // killers' 250 and 200.
            c.note = static_cast<int16_t>(80 - k);
            if (avec_k1 && !a250 && comparer_coups(c, k1)) {
                c.note = 250;
                a250 = true;
                ++trouves;
            } else if (k2 && !a200 && comparer_coups(c, *k2)) {
                c.note = 200;
                a200 = true;
                ++trouves;
            } else if (sec && comparer_coups(c, *sec)) {
                c.note = static_cast<int16_t>(150 - k);
            }
        }
    }
    trier_coups(static_cast<uint16_t>(n));
    for (int k = 0; k < n; ++k) liste[k].note = 0;
}

void semer_coups_tueurs(int16_t score, uint8_t limite) {
    int i = 1;
    for (; i < NB_LISTES && i <= limite && derniere_variation[i].depart != 0; ++i) {
        const TCoup& c = derniere_variation[i];
        if (c.nb_prises != 0) {
            vider_tueurs(i);
            continue;
        }
        TCoup* k = coups_tueurs[i];
        k[0].depart = c.depart;
        k[0].arrivee = c.arrivee;
        k[1].depart = k[1].arrivee = 0;
        // The seed is 290 worse for that ply's mover than the variation's score, so real killers
        // displace it easily.
        k[0].note = static_cast<int16_t>(i % 2 ? score - 290 : score + 290);
        k[1].note = pire(i);
    }
    for (; i < NB_LISTES; ++i) vider_tueurs(i);
}

void ordonner_prises_variation(int8_t p, uint16_t n) {
    TCoup* l = listes_coups[p];
    const TCoup& v = derniere_variation[p];
    for (uint16_t i = 0; i < n; i++) {
        TCoup& c = l[i];
        c.note = static_cast<int16_t>(80 - i);
        // With two or more pieces taken, the first nb_prises - 1 bytes of the taken squares must
        // also match the variation's.
        if (meme_cases(c, v.depart, v.arrivee) &&
            (c.nb_prises < 2 || std::memcmp(c.prises, v.prises, c.nb_prises - 1) == 0))
            c.note = 100;
    }
    trier_coups(n);
}

// A move that no record names (a new position) goes after the others, in generation order.
void ordonner_racine(uint16_t n) {
    TCoup* l = listes_coups[1];
    for (uint16_t i = 0; i < n; i++) {
        TCoup& c = l[i];
        uint16_t j = 0;
        while (j < n && !meme_cases(c, racine_depart[j], racine_arrivee[j])) j++;
        if (j < n) {
            // Example: a record note of 40 for move i 3 gives 37. The floor keeps every recorded
            // move above SHRT_MIN, the note of unrecorded moves.
            int note = notes_racine[j] - i;
            c.note = static_cast<int16_t>(note < -SHRT_MAX ? -SHRT_MAX : note);
        } else if (c.note != 255) {
            c.note = SHRT_MIN;
        }
    }
    trier_coups(n);
}
