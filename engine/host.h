// Services the window lends the engine. The engine includes no Qt: the game installs its own
// table at start-up, tests and tools install theirs (or keep the headless one).
#pragma once
#include <cstdint>

// The texts the engine shows: printf formats, each taking the values its French text takes.
enum TTexteMoteur : int {
    TEXTE_PROFONDEUR,         // the calculation page: the depth
    TEXTE_NOEUDS,             // the nodes (int64_t)
    TEXTE_TEMPS,              // the seconds
    TEXTE_VITESSE,            // the nodes a second (int64_t)
    TEXTE_VITESSE_INCONNUE,   // no value
    TEXTE_SCORE,              // the score
    TEXTE_COUPS,              // the move number
    TEXTE_FICHIER_IMPOSSIBLE, // the error box: the file's name
    TEXTE_CLES_INCOMPLETES,   // the key file's name
    TEXTE_CLES_ENDOMMAGEES,   // the key file's name
    TEXTE_PAS_ORDINAIRE,      // a reason under a file's box: no value
    TEXTE_TAILLE_PARAMETRES,  // a reason: a parameter file of the wrong size
    NOMBRE_TEXTES_MOTEUR
};

struct THoteMoteur {
    // The computer's clock while it thinks: its total seconds, the running search included.
    void (*afficher_temps)(int32_t secondes) = nullptr;
    // The calculation page: clear it, then one line per call.
    void (*effacer_lignes_calcul)() = nullptr;
    void (*ajouter_ligne_calcul)(const char* ligne) = nullptr;
    // The root-move lines of the running search: clear them; line i becomes the text (appended
    // when the list holds fewer lines).
    void (*effacer_coups_racine)() = nullptr;
    void (*ecrire_coup_racine)(int32_t ligne, const char* texte) = nullptr;
    // The opening-library lookup for the side to move: fills nb_coups_bibliotheque and the
    // candidate squares of engine/partie.h.
    void (*chercher_coups_bibliotheque)() = nullptr;
    // Lets pending window messages run; handlers may raise the stop flags.
    void (*traiter_messages)() = nullptr;
    // Whole seconds that never go backwards; only differences are used.
    int32_t (*lire_heure)() = nullptr;
    // The error box, under the caption "Erreur" in the window's language.
    void (*signaler_erreur)(const char* message) = nullptr;
    // The engine's texts in the window's language.
    const char* (*texte)(TTexteMoteur quoi) = nullptr;
};

// The table in force; starts as the headless host.
extern THoteMoteur hote_moteur;
// Installs a table; entries left empty keep the headless service.
void installer_hote(const THoteMoteur& hote);
THoteMoteur hote_sans_fenetre();

void signaler_erreur(const char* message);
// The error box of a file the engine could not open, read or write, naming it.
void signaler_erreur_fichier(TTexteMoteur quoi, const char* chemin);
// The same with the reason on a line below, as the window's own readers give it.
void signaler_erreur_fichier(TTexteMoteur quoi, const char* chemin, TTexteMoteur raison);
const char* texte_moteur(TTexteMoteur quoi);
int32_t lire_heure();
