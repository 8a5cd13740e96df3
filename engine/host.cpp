/*
 * Supplies the engine's default host: callbacks that do nothing, except that time comes from a
 * monotonic clock, errors are printed to stderr and texts are in French. installer_hote lays a
 * caller's non-null callbacks over these defaults, so every slot of hote_moteur can always be
 * called. signaler_erreur, texte_moteur and lire_heure all go through hote_moteur. File errors are
 * built from a text with one %s for the path.
 */
#include "engine/host.h"

#include "engine/partie.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>

namespace {
void sans_temps(int32_t) {}
void sans_effacement() {}
void sans_ligne(const char*) {}
void sans_coup_racine(int32_t, const char*) {}
// With no host to search a library, the library move count is set to zero, so no book moves are
// offered.
void sans_bibliotheque() {
    nb_coups_bibliotheque = 0;
}
void sans_messages() {}
// A monotonic clock: the wall clock may jump (month ends, time changes), a search must not.
int32_t heure_monotone() {
    using namespace std::chrono;
    // Whole seconds since the steady clock's epoch, cut to 32 bits; only the difference between
    // two readings has meaning.
    return static_cast<int32_t>(duration_cast<seconds>(steady_clock::now().time_since_epoch()).count());
}
void erreur_sur_console(const char* message) {
    std::fprintf(stderr, "Erreur: %s\n", message);
}
// Without a window the engine speaks French.
const char* texte_francais(TTexteMoteur quoi) {
    static const char* const textes[NOMBRE_TEXTES_MOTEUR] = {
        "Profondeur : %5d",
        "Noeuds : %8" PRId64,
        "Temps : %6d s",
        "Noeuds/s : %8" PRId64,
        "Noeuds/s : //",
        "Score : %5d",
        "Coups : %3d",
        "Impossible d'ouvrir ce fichier : %s",
        "Le fichier des clés %s est absent ou incomplet : le programme ne peut pas démarrer.",
        "Le fichier des clés %s est endommagé : le programme ne peut pas démarrer.",
        "Ce n'est pas un fichier ordinaire.",
        "Ce fichier n'a pas la taille d'un fichier de paramètres (1166 octets).",
    };
    // A code outside the table gives an empty string, so formatting it prints nothing rather than
    // reading past the array.
    return quoi >= 0 && quoi < NOMBRE_TEXTES_MOTEUR ? textes[quoi] : "";
}
} // namespace

THoteMoteur hote_sans_fenetre() {
    THoteMoteur h;
    h.afficher_temps = sans_temps;
    h.effacer_lignes_calcul = sans_effacement;
    h.ajouter_ligne_calcul = sans_ligne;
    h.effacer_coups_racine = sans_effacement;
    h.ecrire_coup_racine = sans_coup_racine;
    h.chercher_coups_bibliotheque = sans_bibliotheque;
    h.traiter_messages = sans_messages;
    h.lire_heure = heure_monotone;
    h.signaler_erreur = erreur_sur_console;
    h.texte = texte_francais;
    return h;
}

THoteMoteur hote_moteur = hote_sans_fenetre();

void installer_hote(const THoteMoteur& hote) {
    // Starting from the defaults means a callback the host leaves null keeps the silent one, so it
    // is never called as null.
    THoteMoteur h = hote_sans_fenetre();
    if (hote.afficher_temps) h.afficher_temps = hote.afficher_temps;
    if (hote.effacer_lignes_calcul) h.effacer_lignes_calcul = hote.effacer_lignes_calcul;
    if (hote.ajouter_ligne_calcul) h.ajouter_ligne_calcul = hote.ajouter_ligne_calcul;
    if (hote.effacer_coups_racine) h.effacer_coups_racine = hote.effacer_coups_racine;
    if (hote.ecrire_coup_racine) h.ecrire_coup_racine = hote.ecrire_coup_racine;
    if (hote.chercher_coups_bibliotheque) h.chercher_coups_bibliotheque = hote.chercher_coups_bibliotheque;
    if (hote.traiter_messages) h.traiter_messages = hote.traiter_messages;
    if (hote.lire_heure) h.lire_heure = hote.lire_heure;
    if (hote.signaler_erreur) h.signaler_erreur = hote.signaler_erreur;
    if (hote.texte) h.texte = hote.texte;
    hote_moteur = h;
}

void signaler_erreur(const char* message) {
    hote_moteur.signaler_erreur(message);
}
namespace {
std::string texte_erreur_fichier(TTexteMoteur quoi, const char* chemin) {
    const char* format = texte_moteur(quoi);
    // A first call with no buffer measures the text; the second is given size + 1 bytes for the
    // terminator; a negative count gives an empty message.
    const int n = std::snprintf(nullptr, 0, format, chemin);
    std::string message(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(message.data(), message.size() + 1, format, chemin);
    return message;
}
} // namespace

void signaler_erreur_fichier(TTexteMoteur quoi, const char* chemin) {
    signaler_erreur(texte_erreur_fichier(quoi, chemin).c_str());
}
void signaler_erreur_fichier(TTexteMoteur quoi, const char* chemin, TTexteMoteur raison) {
    // The reason text goes on its own line under the file message.
    signaler_erreur((texte_erreur_fichier(quoi, chemin) + "\n" + texte_moteur(raison)).c_str());
}
const char* texte_moteur(TTexteMoteur quoi) {
    return hote_moteur.texte(quoi);
}
int32_t lire_heure() {
    return hote_moteur.lire_heure();
}
