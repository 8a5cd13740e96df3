#include "game/fichier_partie.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/damier.h"

namespace {

void poser_entier(TInstantane& r, size_t position, int32_t v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + position, &v, sizeof v);
}
int32_t lire_entier(const TInstantane& r, size_t position) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + position, sizeof v);
    return v;
}

constexpr size_t OCTET_TEMPS_BLANCS = offsetof(TInstantane, temps_blancs);
constexpr size_t OCTET_TEMPS_NOIRS = offsetof(TInstantane, temps_noirs);

bool nom_termine(const char (&nom)[20]) {
    return std::memchr(nom, 0, sizeof nom) != nullptr;
}

bool niveau_connu(uint8_t n) {
    return n <= 8 || (n >= 11 && n <= 18);
}

// Far beyond any game's clock, and far enough from the 32-bit limits for the clocks' arithmetic.
constexpr int32_t TEMPS_PENDULE_MAX = 100000000;

// A clock counts the seconds used: nothing the program does makes one below zero.
bool temps_plausible(int32_t t) {
    return t >= 0 && t <= TEMPS_PENDULE_MAX;
}

} // namespace

void poser_reglages(TFichierPartie& f, const TReglagesPartie& r) {
    TInstantane& a = f.instantanes[INSTANTANE_REGLAGES_A];
    TInstantane& b = f.instantanes[INSTANTANE_REGLAGES_B];
    poser_entier(a, OCTET_TEMPS_BLANCS, r.nb_minutes);
    poser_entier(a, OCTET_TEMPS_NOIRS, r.taille_hachage);
    poser_langue(f, r.langue);
    b.arrivee = r.niveau;
    poser_entier(b, OCTET_TEMPS_BLANCS, r.cadence_temps);
    poser_entier(b, OCTET_TEMPS_NOIRS, r.cadence_limite);
}

void poser_langue(TFichierPartie& f, uint8_t langue) {
    f.instantanes[INSTANTANE_REGLAGES_B].depart = langue;
}

TReglagesPartie lire_reglages(const TFichierPartie& f) {
    const TInstantane& a = f.instantanes[INSTANTANE_REGLAGES_A];
    const TInstantane& b = f.instantanes[INSTANTANE_REGLAGES_B];
    TReglagesPartie r;
    r.nb_minutes = lire_entier(a, OCTET_TEMPS_BLANCS);
    r.taille_hachage = static_cast<int16_t>(lire_entier(a, OCTET_TEMPS_NOIRS) & 0xFFFF);
    r.langue = b.depart;
    r.niveau = b.arrivee;
    r.cadence_temps = lire_entier(b, OCTET_TEMPS_BLANCS);
    r.cadence_limite = lire_entier(b, OCTET_TEMPS_NOIRS);
    return r;
}

void poser_nb_demi_coups(TFichierPartie& f, int32_t n) {
    if (n < 0) n = 0;
    if (n > NB_DEMI_COUPS_FICHIER_MAX) n = NB_DEMI_COUPS_FICHIER_MAX;
    auto* r0 = reinterpret_cast<uint8_t*>(&f.instantanes[0]);
    r0[0] = static_cast<uint8_t>(n & 0xFF);
    r0[OCTET_COMPTE_HAUT] = static_cast<uint8_t>(n >> 8);
}

int32_t nb_demi_coups_fichier(const TFichierPartie& f) {
    const auto* r0 = reinterpret_cast<const uint8_t*>(&f.instantanes[0]);
    return r0[0] | (r0[OCTET_COMPTE_HAUT] << 8);
}

bool fichier_partie_valide(const TFichierPartie& f) {
    if (f.demi_coup < 0 || f.demi_coup >= NB_INSTANTANES) return false;
    if (f.trait != BLANCS && f.trait != NOIRS) return false;
    const int32_t compte = nb_demi_coups_fichier(f);
    if (compte > NB_DEMI_COUPS_FICHIER_MAX) return false;
    // The records of the game up to its count hold a move and the clocks; the two settings
    // records lend their move and clock fields to the settings.
    for (int32_t j = 0; j <= compte && j < INSTANTANE_REGLAGES_A; ++j) {
        const TInstantane& r = f.instantanes[j];
        if (j > 0 && r.depart == 0 && !demi_coup_sans_coup(r)) return false;
    }
    // The clocks the loaders show: up to the count, and up to the half-move on the board, to
    // which "Ouvrir" raises the count.
    for (int32_t j = 0; j <= std::max(compte, f.demi_coup) && j < INSTANTANE_REGLAGES_A; ++j) {
        const TInstantane& r = f.instantanes[j];
        if (!temps_plausible(r.temps_blancs) || !temps_plausible(r.temps_noirs)) return false;
    }
    // No play leaves a board without a single piece: such a record is a lost write (a file of
    // zeros, say), not a game that someone won.
    const TInstantane& montre = f.instantanes[f.demi_coup];
    if (std::all_of(montre.cases + 1, montre.cases + 1 + NB_CASES, [](uint8_t c) { return c == VIDE; }))
        return false;
    for (const TInstantane& r : f.instantanes) {
        for (int s = 1; s <= NB_CASES; ++s)
            if (r.cases[s] > DAME_NOIRE) return false;
        if (r.depart > NB_CASES || r.arrivee > NB_CASES) return false;
        if (!nom_termine(r.nom_joueur_blancs) || !nom_termine(r.nom_joueur_noirs)) return false;
    }
    // Any language byte is taken: an unknown one brings the interface up in English.
    const TReglagesPartie reglages = lire_reglages(f);
    // A file without settings gets the default level, whatever its byte says.
    const bool avec_reglages = reglages.cadence_temps != 0 && reglages.cadence_limite != 0;
    // No menu sets a time control below zero.
    if (avec_reglages && (reglages.cadence_temps < 0 || reglages.cadence_limite < 0)) return false;
    return !avec_reglages || niveau_connu(reglages.niveau);
}

bool charger_fichier_partie(const char* chemin, TFichierPartie& f) {
    FILE* fichier = ouvrir_en_lecture(chemin);
    if (!fichier) return false;
    auto lu = std::make_unique<TFichierPartie>();
    const size_t n = std::fread(lu.get(), 1, sizeof(TFichierPartie), fichier);
    // Exactly the length: one byte more is a file of something else.
    const bool complet = n == sizeof(TFichierPartie) && std::fgetc(fichier) == EOF && !std::ferror(fichier);
    std::fclose(fichier);
    if (!complet || !fichier_partie_valide(*lu)) return false;
    f = *lu;
    return true;
}

bool enregistrer_fichier_partie(const char* chemin, const TFichierPartie& f) {
    return remplacer_fichier(chemin, &f, sizeof f);
}
