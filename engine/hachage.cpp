#include "engine/hachage.h"

#include "engine/damier.h"
#include "engine/etat_recherche.h"
#include "engine/fichier_sur.h"
#include "engine/host.h"
#include "engine/partie.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

int16_t taille_hachage = 100;
int8_t marge_hachage = 2;
TEntreeHachage* table_hachage = nullptr;
uint32_t nb_entrees_hachage = 0;
uint64_t inverse_entrees_hachage = 0;

namespace {
uint32_t entrees_voulues() {
    if (taille_hachage < 1) taille_hachage = 100;
    return static_cast<uint32_t>(taille_hachage) * ENTREES_PAR_TAILLE;
}

void allouer_table() {
    delete[] table_hachage;
    nb_entrees_hachage = entrees_voulues();
    inverse_entrees_hachage = UINT64_MAX / nb_entrees_hachage + 1;
    table_hachage = new (std::nothrow) TEntreeHachage[nb_entrees_hachage]();
    if (!table_hachage) {
        std::puts("Erreur allocation Hash tables");
        std::exit(1);
    }
}

inline TEntreeHachage& case_courante() {
    return table_hachage[case_hachage(cle_index)];
}

inline bool genre_borne(uint8_t g) {
    return !genre_decide(g) && !genre_exact(g);
}

// Keys that tell positions apart: the used index keys non-zero and all different, and so are the
// used lock keys. Equal keys give different positions one slot and one lock, so the search takes
// one for the other; the random keys of a real file meet this but for odds of one in 100,000.
bool cles_utilisables(const uint32_t* index, const uint32_t* verrou) {
    std::vector<uint32_t> i, v;
    for (int code = 1; code <= 4; ++code)
        for (int s = 1; s <= NB_CASES; ++s) {
            i.push_back(index[indice_cle(code, s)]);
            v.push_back(verrou[indice_cle(code, s)]);
        }
    if (std::find(i.begin(), i.end(), 0u) != i.end()) return false;
    for (std::vector<uint32_t>* t : {&i, &v}) {
        std::sort(t->begin(), t->end());
        if (std::adjacent_find(t->begin(), t->end()) != t->end()) return false;
    }
    return true;
}
} // namespace

bool lire_fichier_cles(const char* chemin) {
    unsigned char octets[TAILLE_FICHIER_CLES];
    std::FILE* f = ouvrir_en_lecture(chemin);
    size_t lus = 0;
    if (f) {
        lus = std::fread(octets, 1, sizeof octets, f);
        std::fclose(f);
    }
    auto refuser = [chemin](TTexteMoteur etat) {
        signaler_erreur_fichier(etat, chemin);
        return false;
    };
    if (lus != sizeof octets) return refuser(TEXTE_CLES_INCOMPLETES);
    auto cle = [&](int i) {
        const unsigned char* p = octets + 4 * i;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    };
    uint32_t index[NB_CLES], verrou[NB_CLES];
    for (int i = 0; i < NB_CLES; ++i) {
        index[i] = cle(i);
        verrou[i] = cle(NB_CLES + i);
    }
    if (!cles_utilisables(index, verrou)) return refuser(TEXTE_CLES_ENDOMMAGEES);
    std::copy(index, index + NB_CLES, cles_index);
    std::copy(verrou, verrou + NB_CLES, cles_verrou);
    return true;
}

bool initialiser_hachage() {
    allouer_table();
    return lire_fichier_cles("hashkey73.dat");
}

void redimensionner_hachage() {
    // The keys stay those of the key file: the slot is the key modulo the table's size, and the
    // learned positions and lessons were stored under the file's keys.
    allouer_table();
}

void liberer_hachage() {
    delete[] table_hachage;
    table_hachage = nullptr;
    nb_entrees_hachage = 0;
    inverse_entrees_hachage = 0;
}

void vider_hachage() {
    if (!table_hachage) return;
    for (uint32_t i = 0; i < nb_entrees_hachage; ++i) table_hachage[i].genre = 0;
}

const TEntreeHachage* consulter_hachage(uint8_t ply) {
    if (!table_hachage) return nullptr;
    const TEntreeHachage& e = case_courante();
    if (e.genre == 0 || e.verrou != cle_verrou) return nullptr;
    if (e.demi_coup_position != ply + demi_coup) return nullptr;
    if (e.demi_coup_horizon < profondeur_iteration + demi_coup) return nullptr;
    return &e;
}

void stocker_hachage(int16_t score, uint8_t ply, uint8_t genre, uint8_t depart, uint8_t arrivee) {
    const int32_t horizon = profondeur_iteration + demi_coup;
    const int32_t position = ply + demi_coup;
    if (horizon >= 255 || !table_hachage) return;
    // Endings of three pieces or fewer belong to the endgame tables.
    if (nombre_pieces_total() <= 3) return;
    TEntreeHachage& e = case_courante();
    const int32_t h = e.demi_coup_horizon;
    const bool prendre = e.genre == 0 || (genre_decide(genre) && !genre_decide(e.genre)) ||
                         (genre == e.genre && position < e.demi_coup_position) ||
                         (!genre_decide(e.genre) && horizon > h) || (genre_borne(e.genre) && horizon == h) ||
                         (genre_borne(e.genre) && horizon == h - 1 && genre_exact(genre)) ||
                         horizon < h - 16 || horizon > h + 16;
    if (!prendre) return;
    e.verrou = cle_verrou;
    e.score = score;
    e.depart = depart;
    e.arrivee = arrivee;
    e.genre = genre;
    e.demi_coup_position = static_cast<uint8_t>(position);
    e.demi_coup_horizon = static_cast<uint8_t>(horizon);
}
