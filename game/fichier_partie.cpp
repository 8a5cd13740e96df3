#include "game/fichier_partie.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

void poser_reglages(TFichierPartie& f, const TReglagesPartie& r) {
    TInstantane& a = f.instantanes[INSTANTANE_REGLAGES_A];
    TInstantane& b = f.instantanes[INSTANTANE_REGLAGES_B];
    poser_entier(a, OCTET_TEMPS_BLANCS, r.nb_minutes);
    poser_entier(a, OCTET_TEMPS_NOIRS, r.taille_hachage);
    b.depart = r.langue;
    b.arrivee = r.niveau;
    poser_entier(b, OCTET_TEMPS_BLANCS, r.cadence_temps);
    poser_entier(b, OCTET_TEMPS_NOIRS, r.cadence_limite);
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
    if (nb_demi_coups_fichier(f) > NB_DEMI_COUPS_FICHIER_MAX) return false;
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
    return !avec_reglages || niveau_connu(reglages.niveau);
}

bool charger_fichier_partie(const char* chemin, TFichierPartie& f) {
    FILE* fichier = std::fopen(chemin, "rb");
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

bool remplacer_fichier(const char* chemin, const void* octets, size_t taille) {
    std::string temporaire = std::string(chemin) + ".XXXXXX";
    const int fd = mkstemp(temporaire.data());
    if (fd < 0) return false;
    // mkstemp creates the file for its owner only; a saved file gets the usual permissions.
    const mode_t masque = umask(0);
    umask(masque);
    fchmod(fd, 0666 & ~masque);

    FILE* fichier = fdopen(fd, "wb");
    if (!fichier) {
        close(fd);
        unlink(temporaire.c_str());
        return false;
    }
    bool ok = std::fwrite(octets, 1, taille, fichier) == taille;
    ok = std::fflush(fichier) == 0 && ok;
    ok = fsync(fileno(fichier)) == 0 && ok;
    ok = std::fclose(fichier) == 0 && ok;
    ok = ok && std::rename(temporaire.c_str(), chemin) == 0;
    if (!ok) unlink(temporaire.c_str());
    return ok;
}

bool enregistrer_fichier_partie(const char* chemin, const TFichierPartie& f) {
    return remplacer_fichier(chemin, &f, sizeof f);
}
