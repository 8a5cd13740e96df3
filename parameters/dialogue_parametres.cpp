/*
 * Connects the evaluation-parameter dialog Form6 to parametres_evaluation. table_edits_parametres
 * pairs each edit with the byte it shows. afficher_parametres writes those bytes out as decimal
 * text through texte_parametre, and relever_parametres parses the texts back through
 * octet_du_texte. The menu shows Form6 and then fills it. OK on any of the layouts goes through
 * TForm1::parametreOKClick, which hides Form6 and takes the values back, while cancel only hides a
 * window and leaves parametres_evaluation untouched.
 */
#include "parameters/dialogue_parametres.h"

#include "engine/evaluation.h"
#include "forms/unit1.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"
#include "platform/vcl.h"

namespace {

// Lets the signed single values share the table entries' byte pointer in TEditParametre; the bits
// stay as they are, and the signe flag restores their sign when they are shown.
uint8_t* octet(int8_t& v) {
    return reinterpret_cast<uint8_t*>(&v);
}

} // namespace

std::array<TEditParametre, NB_EDITS_PARAMETRES> table_edits_parametres() {
    TParametresEvaluation& p = parametres_evaluation;
    std::array<TEditParametre, NB_EDITS_PARAMETRES> t{};
    int i = 0;
    // Each call takes the next slot: 3 thresholds, 4×7 variant squares, 8 tempo weights and 8×72
    // table entries make exactly the 615 of NB_EDITS_PARAMETRES, so a value added here needs that
    // count raised.
    auto ajouter = [&](TEdit* e, uint8_t* o, bool signe) { t[i++] = {e, o, signe}; };
    auto numero = [](int n) { return Form6->edit_numero(n); };

    ajouter(Form6->phase0_bas, octet(p.seuils_phase[0]), true);
    ajouter(Form6->phase1_bas, octet(p.seuils_phase[1]), true);
    ajouter(Form6->phase2_bas, octet(p.seuils_phase[2]), true);
    const int blanches_2[7] = {318, 319, 426, 427, 428, 429, 430};
    for (int k = 0; k < 7; ++k) ajouter(numero(304 + k), octet(p.cases_blanches_variante[0][k]), true);
    for (int k = 0; k < 7; ++k) ajouter(numero(311 + k), octet(p.cases_noires_variante[0][k]), true);
    for (int k = 0; k < 7; ++k) ajouter(numero(blanches_2[k]), octet(p.cases_blanches_variante[1][k]), true);
    for (int k = 0; k < 7; ++k) ajouter(numero(431 + k), octet(p.cases_noires_variante[1][k]), true);
    const int tempos[8] = {320, 321, 322, 323, 324, 325, 438, 439};
    for (int k = 0; k < 8; ++k) ajouter(numero(tempos[k]), octet(p.temps_avance[k]), true);
    // Squares run from 72 down to 1, so entry 0 of each table gets no edit and the dialog never
    // shows or changes it.
    for (int k = 0; k < 8; ++k)
        for (int s = 72; s >= 1; --s) ajouter(numero(numero_edit_table(k, s)), &p.tables_cases[k][s], false);
    return t;
}

std::string texte_parametre(uint8_t o, bool signe) {
    // For example, byte 0xFD shows as -3 when signed and as 253 when not.
    return std::to_string(signe ? static_cast<int>(static_cast<int8_t>(o)) : static_cast<int>(o));
}

uint8_t octet_du_texte(const char* texte) {
    // Only the low 8 bits are kept, so unsigned arithmetic gives them for any length without overflow.
    const unsigned char* c = reinterpret_cast<const unsigned char*>(texte);
    while (*c == ' ' || (*c >= '\t' && *c <= '\r')) ++c;
    bool negatif = false;
    if (*c == '+' || *c == '-') negatif = *c++ == '-';
    uint32_t v = 0;
    for (; *c >= '0' && *c <= '9'; ++c) v = v * 10u + static_cast<uint32_t>(*c - '0');
    // For example, "-3" gives v = 3 and then 0xFFFFFFFD, whose low byte 253 shows again as -3 in a
    // signed edit; "300" keeps 300 & 0xFF = 44.
    if (negatif) v = 0u - v;
    return static_cast<uint8_t>(v & 0xFFu);
}

void afficher_parametres() {
    for (const TEditParametre& e : table_edits_parametres())
        e.edit->Text = texte_parametre(*e.octet, e.signe).c_str();
}

void relever_parametres() {
    // Variant squares outside the board are kept as typed: the evaluation counts them as no square.
    for (const TEditParametre& e : table_edits_parametres()) *e.octet = octet_du_texte(e.edit->Text.c_str());
}

void TForm1::Changer1Click(TObject*) {
    // Not brought to the front: a window already shown stays where it stands.
    Form6->Show();
    // Filled from the current values on every opening, so texts left by a cancelled edit are
    // replaced.
    afficher_parametres();
}

void TForm1::parametreOKClick(TObject*) {
    Form6->Hide();
    relever_parametres();
}

void TForm1::parametrecancelClick(TObject*) {
    Form6->Hide();
}

void TForm6::parametreOKClick(TObject* Sender) {
    Form1->parametreOKClick(Sender);
}

void TForm6::parametrecancelClick(TObject*) {
    Hide();
}

// The two older layouts are never shown; their buttons lead where the current dialog's do.
void TForm5::parametreOKClick(TObject* Sender) {
    Form1->parametreOKClick(Sender);
}

void TForm5::parametrecancelClick(TObject*) {
    Hide();
}

void TForm7::parametreOKClick(TObject* Sender) {
    Form1->parametreOKClick(Sender);
}

void TForm7::parametrecancelClick(TObject* Sender) {
    Form1->parametrecancelClick(Sender);
}
