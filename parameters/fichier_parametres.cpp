#include "parameters/fichier_parametres.h"

#include "engine/evaluation.h"
#include "engine/fichier_sur.h"
#include "engine/host.h"

#include <cstdio>
#include <cstring>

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

bool echec(const char* chemin) {
    signaler_erreur_fichier(TEXTE_FICHIER_IMPOSSIBLE, chemin);
    return false;
}

} // namespace

bool lire_parametres(const char* chemin) {
    std::FILE* f = ouvrir_en_lecture(chemin);
    if (!f) return echec(chemin);
    // Read into a scratch copy: a short or unreadable file must leave the image as it was.
    TFichierParametres lu;
    size_t n = std::fread(lu, 1, sizeof lu, f);
    bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    if (erreur || n < sizeof lu) return echec(chemin);
    std::memcpy(tampon_parametres, lu, sizeof lu);
    depuis_tampon(parametres_evaluation);
    return true;
}

bool ecrire_parametres(const char* chemin) {
    vers_tampon(parametres_evaluation);
    return remplacer_fichier(chemin, tampon_parametres, sizeof tampon_parametres) || echec(chemin);
}
