/*
 * Moves the evaluation parameters between parametres_evaluation, the 1,166-byte image
 * tampon_parametres and a file. position_table and pour_chaque_valeur fix where each table entry
 * and single value sits. vers_tampon and depuis_tampon walk both in the same order, so the two are
 * exact inverses over bytes 0 to 622. A read reaches the image only after the whole file has been
 * read at the right size. A write fills the image first.
 */
#include "parameters/fichier_parametres.h"

#include "engine/evaluation.h"
#include "engine/fichier_sur.h"
#include "engine/host.h"

#include <cstring>
#include <string>

TFichierParametres tampon_parametres{};

namespace {
constexpr int DEBUT_VALEURS = 544;
constexpr int CASE_72_TABLE_7 = 583;
constexpr int SUITE_TABLE_7 = 584; // table 7, squares 33..71
constexpr int PREMIERE_CASE_DEPLACEE = 33;
constexpr int DERNIERE_CASE_DEPLACEE = 71;

// The 39 single values in file order.
template <typename Fonction> void pour_chaque_valeur(TParametresEvaluation& p, Fonction f) {
    int o = DEBUT_VALEURS;
    for (int8_t& v : p.seuils_phase) f(o++, v);
    for (auto& groupe : p.cases_blanches_variante)
        for (int8_t& v : groupe) f(o++, v);
    for (auto& groupe : p.cases_noires_variante)
        for (int8_t& v : groupe) f(o++, v);
    for (int8_t& v : p.temps_avance) f(o++, v);
}

int position_table(int k, int i) {
    // For example, table 3, entry 10 goes to 229; table 7, entry 40 goes to 584 + 7 = 591; table
    // 7, entry 72 goes to 583; table 7, entries 0 to 32 stay at 511 to 543.
    if (k < 7 || i < PREMIERE_CASE_DEPLACEE) return 73 * k + i;
    if (i <= DERNIERE_CASE_DEPLACEE) return SUITE_TABLE_7 + i - PREMIERE_CASE_DEPLACEE;
    return CASE_72_TABLE_7;
}

void vers_tampon(TParametresEvaluation& p) {
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 73; ++i) tampon_parametres[position_table(k, i)] = p.tables_cases[k][i];
    pour_chaque_valeur(p, [](int o, int8_t& v) { tampon_parametres[o] = static_cast<uint8_t>(v); });
}

void depuis_tampon(TParametresEvaluation& p) {
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 73; ++i) p.tables_cases[k][i] = tampon_parametres[position_table(k, i)];
    pour_chaque_valeur(p, [](int o, int8_t& v) { v = static_cast<int8_t>(tampon_parametres[o]); });
}

// Both forms report and return false, so a failing step can end with return echec(...).
bool echec(const char* chemin) {
    signaler_erreur_fichier(TEXTE_FICHIER_IMPOSSIBLE, chemin);
    return false;
}
bool echec(const char* chemin, TTexteMoteur raison) {
    signaler_erreur_fichier(TEXTE_FICHIER_IMPOSSIBLE, chemin, raison);
    return false;
}

} // namespace

bool lire_parametres(const char* chemin) {
    // Read whole into a scratch copy, a longer file refused by its size before any byte is read:
    // a file of any other size is no parameter set, and what it holds must not pass for one.
    std::string lu;
    switch (lire_fichier_entier(chemin, sizeof tampon_parametres, lu)) {
    case TLecture::Lue: break;
    case TLecture::PasOrdinaire: return echec(chemin, TEXTE_PAS_ORDINAIRE);
    case TLecture::TropGrande: return echec(chemin, TEXTE_TAILLE_PARAMETRES);
    case TLecture::Illisible: return echec(chemin);
    }
    // A shorter file comes back as Lue and is refused here, so only the exact size is taken.
    if (lu.size() != sizeof tampon_parametres) return echec(chemin, TEXTE_TAILLE_PARAMETRES);
    std::memcpy(tampon_parametres, lu.data(), sizeof tampon_parametres);
    depuis_tampon(parametres_evaluation);
    return true;
}

bool ecrire_parametres(const char* chemin) {
    // The image is filled before the write is tried, so it holds the current values even when the
    // write fails.
    vers_tampon(parametres_evaluation);
    return remplacer_fichier(chemin, tampon_parametres, sizeof tampon_parametres) || echec(chemin);
}
