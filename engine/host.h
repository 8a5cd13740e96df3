// Services the window lends the engine. The engine includes no Qt: the game installs its own
// table at start-up, tests and tools install theirs (or keep the headless one).
#pragma once
#include <cstdint>

struct THoteMoteur {
    // The computer's clock while it thinks, in seconds of the current search.
    void (*afficher_temps)(int32_t secondes) = nullptr;
    // One line of the calculation page.
    void (*ajouter_ligne_calcul)(const char* ligne) = nullptr;
    // Lets pending window messages run; handlers may raise the stop flags.
    void (*traiter_messages)() = nullptr;
    // Whole seconds; only differences are used.
    int32_t (*lire_heure)() = nullptr;
    // The error box: caption "Erreur".
    void (*signaler_erreur)(const char* message) = nullptr;
};

// The table in force; starts as the headless host.
extern THoteMoteur hote_moteur;
void installer_hote(const THoteMoteur& hote);
THoteMoteur hote_sans_fenetre();

void signaler_erreur(const char* message);
int32_t lire_heure();
