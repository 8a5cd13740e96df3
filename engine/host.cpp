#include "engine/host.h"

#include <chrono>
#include <cstdio>

namespace {
void sans_temps(int32_t) {}
void sans_ligne(const char*) {}
void sans_messages() {}
int32_t heure_monotone() {
    using namespace std::chrono;
    return static_cast<int32_t>(duration_cast<seconds>(steady_clock::now().time_since_epoch()).count());
}
void erreur_sur_console(const char* message) { std::fprintf(stderr, "Erreur: %s\n", message); }
} // namespace

THoteMoteur hote_sans_fenetre() {
    THoteMoteur h;
    h.afficher_temps = sans_temps;
    h.ajouter_ligne_calcul = sans_ligne;
    h.traiter_messages = sans_messages;
    h.lire_heure = heure_monotone;
    h.signaler_erreur = erreur_sur_console;
    return h;
}

THoteMoteur hote_moteur = hote_sans_fenetre();

void installer_hote(const THoteMoteur& hote) {
    // A host may leave entries empty: keep the headless service there.
    THoteMoteur h = hote_sans_fenetre();
    if (hote.afficher_temps) h.afficher_temps = hote.afficher_temps;
    if (hote.ajouter_ligne_calcul) h.ajouter_ligne_calcul = hote.ajouter_ligne_calcul;
    if (hote.traiter_messages) h.traiter_messages = hote.traiter_messages;
    if (hote.lire_heure) h.lire_heure = hote.lire_heure;
    if (hote.signaler_erreur) h.signaler_erreur = hote.signaler_erreur;
    hote_moteur = h;
}

void signaler_erreur(const char* message) { hote_moteur.signaler_erreur(message); }
int32_t lire_heure() { return hote_moteur.lire_heure(); }
