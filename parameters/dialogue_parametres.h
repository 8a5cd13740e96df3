// The evaluation-parameter dialog's logic: which edit of Form6 shows which value, filling the
// edits from parametres_evaluation and taking their texts back.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class TEdit;

constexpr int NB_EDITS_PARAMETRES = 615;

// One edit and the byte of parametres_evaluation it shows. Table entries read unsigned, the
// single values (thresholds, variant squares, tempo weights) signed.
struct TEditParametre {
    TEdit* edit;
    uint8_t* octet;
    bool signe;
};

// The 615 pairs, each edit and each value once, in the order the dialog is filled. Built on the
// current Form6, so it is asked for afresh after the window is created again.
std::array<TEditParametre, NB_EDITS_PARAMETRES> table_edits_parametres();

// Fills every edit of Form6 with the decimal text of its value.
void afficher_parametres();
// Stores the text of every edit of Form6 into its value.
void relever_parametres();

// The text a value shows in its edit.
std::string texte_parametre(uint8_t octet, bool signe);
// The byte a text stands for: the low 8 bits of its leading decimal number (after white space and
// one sign, digits up to the first non-digit, wrapping in 32 bits); 0 when no digit comes first.
uint8_t octet_du_texte(const char* texte);
