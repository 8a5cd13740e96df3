#include "game/session_apprentissage.h"

#include <string>

#include "display/dossier_programme.h"
#include "engine/apprentissage.h"
#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "game/historique.h"
#include "game/socle/dossiers.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"

namespace {

// A lesson file's dialog, opened in the folder Parametres.
void preparer_dialogue(TOpenDialog* d, const AnsiString& parametres) {
    d->InitialDir = parametres;
    d->Filter = texte_message(MESSAGE_FILTRE_LECONS);
    d->DefaultExt = "dal";
    d->FileName = "*.dal";
}

// The lesson is stored and the whole table written in the chosen file's place, whole or not at
// all: a read-only file is kept with the box, a replaced one keeps its permissions. On failure the
// table is as it was.
void enregistrer_lecon(const std::string& chemin, int16_t score) {
    TPositionApprise& entree = positions_apprises[case_position_apprise()];
    const TPositionApprise avant = entree;
    if (!sauver_lecon(chemin.c_str(), score)) entree = avant;
}

} // namespace

int materiel_lecon(int camp) {
    int m = 0;
    for (int s = 1; s <= NB_CASES; ++s) {
        const uint8_t p = damier[s];
        if (camp == BLANCS ? p == PION_BLANC : p == PION_NOIR) m += 3;
        if (camp == BLANCS ? p == DAME_BLANCHE : p == DAME_NOIRE) m += 1;
    }
    return m;
}

bool lecon_offerte() {
    const int w = materiel_lecon(BLANCS), b = materiel_lecon(NOIRS);
    return w - ECART_MATERIEL_LECON < b && b < w + ECART_MATERIEL_LECON && demi_coup > DEMI_COUPS_LECON_MIN;
}

void cles_lecon() {
    calculer_cles();
    // The learned slot of a board with White to move is the one after Black's; the side to move is
    // the one that did not make the last recorded move.
    const TInstantane* r = instantane(demi_coup);
    if (r && r->arrivee != 0 && damier[r->arrivee] >= PION_NOIR) ++cle_index;
}

void TForm1::Lancerunesession1Click(TObject*) {
    // The computer would play the human's side of a rated match.
    if (mode_partie == MODE_MATCH) return;
    session_apprentissage = 1;
    if (cadence_temps < CADENCE_APPRENTISSAGE) cadence_temps = CADENCE_APPRENTISSAGE;
    Ordinateurcontreordinateur1->Checked = true;
    Humaincontrehumain1->Checked = false;
    Arrterlasession1->Enabled = true;
    Lancerunesession1->Enabled = false;
}

void TForm1::Arrterlasession1Click(TObject*) {
    session_apprentissage = 0;
    Ordinateurcontreordinateur1->Checked = false;
    reprendre_couleur_ordinateur(this);
    Arrterlasession1->Enabled = false;
    Lancerunesession1->Enabled = true;
}

void TForm1::Apprendreposition1Click(TObject*) {
    Learn->Visible = false;
    // The lesson's score is the analysed game's: over another game there is none to take.
    if (partie_analysee_remplacee()) return;
    // The lesson takes the engine's board and keys: a search under way (the computer thinking on
    // the user's time) stops for good first.
    arret_recherche = 1;
    recherche_annulee = 1;
    const int32_t fin = nb_demi_coups < DERNIER_INSTANTANE ? nb_demi_coups : DERNIER_INSTANTANE;
    while (demi_coup < fin) {
        const int32_t avant = demi_coup;
        avancer(this);
        if (demi_coup == avant) break;
    }
    if (const TInstantane* r = instantane(demi_coup)) {
        for (int s = 1; s <= NB_CASES; ++s) damier[s] = r->cases[s];
        damier[0] = CASE_BORD;
        recompter_pieces();
    }
    cles_lecon();
    if (lecon_offerte()) {
        // The program folder is current again afterwards, also when a file step fails.
        TCurrentDirScope dossier;
        preparer_dialogue(SaveDialog1, entrer_sous_dossier(dossier, "Parametres"));
        if (SaveDialog1->Execute())
            enregistrer_lecon(ResolveFileName(SaveDialog1->FileName), scores_analyse[demi_coup]);
    }
    lire_dossier_courant(dossier_programme);
    SaveDialog1->InitialDir = dossier_programme;
}

void TForm1::Learn_noClick(TObject*) {
    Learn->Visible = false;
}

void TForm1::Chargerdesleons1Click(TObject*) {
    TCurrentDirScope dossier;
    preparer_dialogue(OpenDialog1, entrer_sous_dossier(dossier, "Parametres"));
    // Only a whole table is taken; anything else (half a table would mix the lessons of two files,
    // a FIFO or a device is no lesson file) gets the box and changes nothing.
    if (OpenDialog1->Execute()) charger_lecons(ResolveFileName(OpenDialog1->FileName).c_str());
    OpenDialog1->InitialDir = dossier.ReturnDir();
}
