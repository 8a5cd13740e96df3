// The texts the program builds while it runs (its boxes, the game ends, the captions that show a
// state, the calculation page's lines, the file dialogs' filters) in the six languages, and the
// language they are shown in: the checked item of the language menu. They stand here, below every
// layer that shows one.
#pragma once

#include "engine/host.h"

class TMenuItem;

enum : unsigned char {
    LANGUE_FRANCAIS = 0,
    LANGUE_ANGLAIS = 1,
    LANGUE_NEERLANDAIS = 2,
    LANGUE_PORTUGAIS = 3,
    LANGUE_ESPAGNOL = 4,
    LANGUE_ITALIEN = 5,
};
constexpr int NOMBRE_LANGUES = 6;

// The six language items of Form1, indexed by language code.
TMenuItem* article_langue(int code);
// The code of the language item that bears the check mark, -1 when none does (or there is no
// window). Texts chosen at run time follow this, never `langue`.
int langue_cochee();

// A new message: its key here, and its row with its six texts in messages.cpp (the build checks
// that every key has its row, in this order). A text with values is a printf format; every
// language takes the values of the French one, in the same order.
enum TMessage : int {
    // Boxes
    MESSAGE_TITRE_ERREUR,
    MESSAGE_FICHIER_IMPOSSIBLE,       // the file's name
    MESSAGE_FICHIERS_NON_ECRITS,      // the files' names, one a line
    MESSAGE_QUITTER_SANS_SAUVER,      // the last game's file
    MESSAGE_AUTRES_IMAGES_ILLISIBLES, // how many more pictures the box does not name (two or more)
    MESSAGE_CLES_INCOMPLETES,         // the key file's name
    MESSAGE_CLES_ENDOMMAGEES,         // the key file's name
    MESSAGE_REFUS_PAS_ORDINAIRE,
    MESSAGE_REFUS_TROP_GRAND,
    MESSAGE_REFUS_OCTET_NUL,
    MESSAGE_REFUS_SANS_PARTIE,
    MESSAGE_REFUS_JOUEURS_COMPLETS,
    MESSAGE_REFUS_TAILLE_PARAMETRES,
    MESSAGE_JOUEURS_DECALES, // the players' file and its lines, the ratings' file and its lines
    MESSAGE_POINTS_NON_ECRITS,
    MESSAGE_JOUEURS_NON_ECRITS,
    MESSAGE_JOUEURS_CHANGES,
    MESSAGE_POINTS_ILLISIBLES, // the line, the ratings' file
    MESSAGE_JOUEUR_DEPLACE,
    MESSAGE_TITRE_MATCH,
    MESSAGE_CHOISIR_NOM,
    // Game ends and the ratings after a match
    MESSAGE_JOUEUR_GAGNE, // the winner's name
    MESSAGE_GAIN_BLANCS,
    MESSAGE_GAIN_NOIRS,
    MESSAGE_ORDINATEUR_GAGNE,
    MESSAGE_HUMAIN_GAGNE,
    MESSAGE_NUL,
    MESSAGE_NUL_REPETITION,
    MESSAGE_TEMPS_HUMAIN,
    MESSAGE_TEMPS_ORDINATEUR,
    MESSAGE_ABANDON,
    MESSAGE_NOUVEAUX_POINTS, // the player's name, the rating before and after
    // Captions that show a state
    MESSAGE_NOMBRE_COUPS,
    MESSAGE_EVAL_BLANCS,
    MESSAGE_EVAL_NOIRS,
    // The calculation page
    MESSAGE_CALCUL_PROFONDEUR,
    MESSAGE_CALCUL_NOEUDS,
    MESSAGE_CALCUL_TEMPS,
    MESSAGE_CALCUL_VITESSE,
    MESSAGE_CALCUL_VITESSE_INCONNUE,
    MESSAGE_CALCUL_SCORE,
    MESSAGE_CALCUL_COUPS,
    // The file dialogs' filters
    MESSAGE_FILTRE_PARTIES,
    MESSAGE_FILTRE_RAPPORT,
    MESSAGE_FILTRE_EXPORT,
    MESSAGE_FILTRE_IMPORT,
    MESSAGE_FILTRE_OUVERTURES,
    MESSAGE_FILTRE_IMAGE,
    MESSAGE_FILTRE_LECONS,
    MESSAGE_FILTRE_PARAMETRES,
    NOMBRE_MESSAGES
};

// The message in the language of that code; French for any other code.
const char* texte_message(TMessage m, int code_langue);
// The message in the language of the checked item; French while none is checked.
const char* texte_message(TMessage m);
// The engine's texts in the language of the checked item: the window's host lends it this.
const char* texte_pour_moteur(TTexteMoteur t);
