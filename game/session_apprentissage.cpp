#include "game/session_apprentissage.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "display/dossier_programme.h"
#include "engine/apprentissage.h"
#include "engine/cles.h"
#include "engine/damier.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/analyse.h"
#include "game/fichiers_partie.h"
#include "game/historique.h"
#include "platform/vcl.h"

uint8_t session_apprentissage = 0;

namespace {

const char* const FILTRE_LECONS = "parameters (*.dal)|*.DAL| ";

// Works in the folder Parametres with the dialog pointed at it; the program folder is current
// again afterwards, also when a file step fails.
class TDansParametres {
public:
    explicit TDansParametres(TOpenDialog* d) : dialogue_(d) {
        lire_dossier_courant(dossier_programme);
        const AnsiString parametres = AnsiString(dossier_programme) + "\\Parametres";
        if (DirectoryExists(parametres)) SetCurrentDir(parametres);
        d->InitialDir = parametres;
        d->Filter = FILTRE_LECONS;
        d->DefaultExt = "dal";
        d->FileName = "*.dal";
    }
    ~TDansParametres() {
        SetCurrentDir(dossier_programme);
        dialogue_->InitialDir = dossier_programme;
    }
    TDansParametres(const TDansParametres&) = delete;
    TDansParametres& operator=(const TDansParametres&) = delete;

private:
    TOpenDialog* dialogue_;
};

// The lesson is stored and the whole table written beside the chosen file first; the file is
// replaced only once that succeeded. On failure the table is as it was.
void enregistrer_lecon(const std::string& chemin, int16_t score) {
    TPositionApprise& entree = positions_apprises[case_position_apprise()];
    const TPositionApprise avant = entree;
    std::string temporaire = chemin + ".XXXXXX";
    const int fd = mkstemp(temporaire.data());
    if (fd < 0) {
        afficher_erreur("Impossible d'ouvrir ce fichier");
        return;
    }
    close(fd);
    bool ecrit = sauver_lecon(temporaire.c_str(), score);
    if (ecrit && std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        ecrit = false;
        afficher_erreur("Impossible d'ouvrir ce fichier");
    }
    if (!ecrit) {
        std::remove(temporaire.c_str());
        entree = avant;
    }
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
    Arrterlasession1->Enabled = false;
    Lancerunesession1->Enabled = true;
}

void TForm1::Apprendreposition1Click(TObject*) {
    Learn->Visible = false;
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
        TDansParametres ou(SaveDialog1);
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
    TDansParametres ou(OpenDialog1);
    if (!OpenDialog1->Execute()) return;
    const std::string chemin = ResolveFileName(OpenDialog1->FileName);
    // A lesson file is a whole table: anything else is not one, and half a table would mix
    // lessons of two files.
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    long taille = -1;
    if (f) {
        if (std::fseek(f, 0, SEEK_END) == 0) taille = std::ftell(f);
        std::fclose(f);
    }
    if (taille != static_cast<long>(TAILLE_FICHIER_APPRIS)) {
        afficher_erreur("Impossible d'ouvrir ce fichier");
        return;
    }
    charger_lecons(chemin.c_str());
}
