/*
 * Turns position text into damier and counts generated move sequences. lire_position strips
 * whitespace and passes each ":W" or ":B" section to lire_cases, which fills a local board. perft
 * plays each move of its ply's list, recurses one ply deeper and restores the board it saved.
 */
#include "engine/perft.h"

#include "engine/generation.h"

#include <cctype>
#include <cstring>

namespace {

bool lire_cases(const std::string& t, size_t& i, uint8_t pion, uint8_t dame, TDamier& d) {
    while (i < t.size() && t[i] != ':') {
        const bool roi = t[i] == 'K' || t[i] == 'k';
        if (roi) i++;
        auto nombre = [&](int& v) {
            size_t debut = i;
            v = 0;
            // Up to three digits; false when none was read or the value lies outside 1..NB_CASES.
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && i - debut < 3)
                v = v * 10 + (t[i++] - '0');
            return i > debut && v >= 1 && v <= NB_CASES;
        };
        int a, b;
        if (!nombre(a)) return false;
        b = a;
        if (i < t.size() && t[i] == '-') {
            i++;
            if (!nombre(b) || b < a) return false;
        }
        for (int s = a; s <= b; s++) {
            if (d[s] != VIDE) return false; // one square, two pieces
            d[s] = roi ? dame : pion;
        }
        if (i < t.size() && t[i] == ',') {
            // A trailing comma, at the end or before the next section, makes the text invalid.
            i++;
            if (i == t.size() || t[i] == ':') return false;
        }
    }
    return true;
}

} // namespace

bool lire_position(const std::string& texte, int8_t& camp) {
    std::string t;
    for (char c : texte)
        if (!std::isspace(static_cast<unsigned char>(c))) t += c;
    if (t.size() < 1 || (t[0] != 'W' && t[0] != 'B')) return false;
    TDamier d{};
    size_t i = 1;
    while (i < t.size()) {
        if (t[i] != ':' || i + 1 >= t.size()) return false;
        const char qui = t[i + 1];
        i += 2;
        if (qui == 'W') {
            if (!lire_cases(t, i, PION_BLANC, DAME_BLANCHE, d)) return false;
        } else if (qui == 'B') {
            if (!lire_cases(t, i, PION_NOIR, DAME_NOIRE, d)) return false;
        } else {
            return false;
        }
    }
    d[0] = CASE_BORD;
    // Written only here, so after any failure above damier keeps its contents.
    damier = d;
    camp = t[0] == 'B' ? NOIRS : BLANCS;
    return true;
}

void placer_position_initiale() {
    damier = TDamier{};
    damier[0] = CASE_BORD;
    for (int s = 1; s <= 30; s++) damier[s] = PION_NOIR;
    for (int s = 43; s <= 72; s++) damier[s] = PION_BLANC;
}

void jouer_coup_simple(uint16_t i) {
    const TCoup& c = listes_coups[profondeur][i];
    const uint8_t code = damier[c.depart];
    // The start square is emptied before the arrival is written, so a sequence ending where it
    // began keeps its piece.
    damier[c.depart] = VIDE;
    for (int k = 0; k < c.nb_prises; k++) damier[c.prises[k]] = VIDE;
    damier[c.arrivee] = code_a_l_arrivee(code, c.arrivee);
}

uint64_t perft(int longueur, int8_t camp) {
    const uint16_t n = generer_coups(camp);
    // Length 0 counts the position itself as 1; length 1 returns the list size without playing; no
    // moves gives 0 at any positive length.
    if (longueur <= 1 || n == 0) return longueur <= 0 ? 1 : n;
    // jouer_coup_simple does not undo itself: each move starts again from this copy.
    const TDamier avant = damier;
    const int8_t suivant = autre_camp(camp);
    uint64_t total = 0;
    for (uint16_t i = 0; i < n; i++) {
        jouer_coup_simple(i);
        // The child generates into the next list, leaving this ply's list intact for the loop.
        profondeur++;
        total += perft(longueur - 1, suivant);
        profondeur--;
        damier = avant;
    }
    return total;
}
