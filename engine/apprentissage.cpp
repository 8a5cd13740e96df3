#include "engine/apprentissage.h"

#include "engine/cles.h"
#include "engine/fichier_sur.h"
#include "engine/host.h"
#include "engine/scores.h"

#include <cstdio>
#include <cstring>
#include <vector>

TPositionApprise positions_apprises[NB_POSITIONS_APPRISES];

namespace {

// Reads one byte more than the table, so that a longer file shows; returns the number of bytes
// read, or -1 when it cannot open.
long lire_image(const char* chemin, std::vector<uint8_t>& image) {
    std::FILE* f = ouvrir_en_lecture(chemin);
    if (!f) return -1;
    image.assign(TAILLE_FICHIER_APPRIS + 1, 0);
    size_t lus = std::fread(image.data(), 1, image.size(), f);
    std::fclose(f);
    return static_cast<long>(lus);
}

} // namespace

uint32_t case_position_apprise() {
    return cle_index % NB_POSITIONS_APPRISES;
}

void charger_positions_apprises() {
    std::vector<uint8_t> image;
    // Anything but a whole file is nothing learned: its keys may belong to another key file.
    if (lire_image("can.dat", image) == static_cast<long>(TAILLE_FICHIER_APPRIS))
        std::memcpy(positions_apprises, image.data(), TAILLE_FICHIER_APPRIS);
    else
        std::memset(positions_apprises, 0, TAILLE_FICHIER_APPRIS);
}

bool charger_lecons(const char* chemin) {
    std::vector<uint8_t> image;
    // Only a whole table is taken: a short or overlong file is something else, and loading part of
    // it would pair locks with scores of other positions.
    if (lire_image(chemin, image) != static_cast<long>(TAILLE_FICHIER_APPRIS)) {
        signaler_erreur_fichier(TEXTE_FICHIER_IMPOSSIBLE, chemin);
        return false;
    }
    std::memcpy(positions_apprises, image.data(), TAILLE_FICHIER_APPRIS);
    return true;
}

const TPositionApprise* consulter_positions_apprises() {
    const TPositionApprise& e = positions_apprises[case_position_apprise()];
    return e.verrou == cle_verrou ? &e : nullptr;
}

bool positions_apprises_presentes() {
    for (const TPositionApprise& e : positions_apprises)
        if (e.score != 0) return true;
    return false;
}

bool sauver_lecon(const char* chemin, int16_t score) {
    TPositionApprise& e = positions_apprises[case_position_apprise()];
    // A decided score is never given up, whatever position it belongs to.
    if (dans_bande(e.score, SCORE_DECIDE)) {
        e.verrou = cle_verrou;
        e.score = score;
    }
    // A failed write keeps the lesson file that stood: the table is written whole or not at all.
    const bool ecrit = remplacer_fichier(chemin, positions_apprises, TAILLE_FICHIER_APPRIS);
    if (!ecrit) signaler_erreur_fichier(TEXTE_FICHIER_IMPOSSIBLE, chemin);
    return ecrit;
}
