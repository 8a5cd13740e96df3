/*
 * Decides who plays the side to move from the game-kind menu checks and the computer's colour, and
 * keeps the player names following that colour. ordinateur_prend_le_trait narrows
 * ordinateur_doit_jouer, which narrows ordinateur_au_trait. The search flag is set and cleared
 * only by a TRechercheOrdinateur's constructor and destructor. Colour changes swap the name
 * buffers through echanger_noms and may write the names or the colour into the current record
 * snapshot.
 */
#include "game/socle/tour.h"

#include <cstring>

#include "engine/damier.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"

uint8_t tour_ordinateur = 0;
uint8_t demarrer_ordinateur = 0;
uint8_t fin_programme = 0;
uint8_t prise_multiple = 0;
int16_t coup_choisi = 0;
uint8_t mode_installation = 0;
int16_t piece_palette = 0;
uint8_t contre_ordinateur = 1;
uint8_t couleur_ordinateur = 1;

namespace {

bool en_recherche = false;

} // namespace

bool ordinateur_au_trait(TForm1* f) {
    if (f->Ordinateurcontreordinateur1->Checked) return true;
    // Computer-versus-computer is checked first, so it wins over the other menu check and over
    // contre_ordinateur.
    if (f->Humaincontrehumain1->Checked || !contre_ordinateur) return false;
    // couleur_ordinateur 1 means Black: with it 1 and Black to move, the computer has the move.
    return trait == (couleur_ordinateur == 1 ? NOIRS : BLANCS);
}

bool ordinateur_doit_jouer(TForm1* f) {
    return !mode_installation && etat_partie == EN_COURS && ordinateur_au_trait(f);
}

bool ordinateur_prend_le_trait(TForm1* f) {
    // demi_coup below nb_demi_coups means the board shows an earlier position of the record.
    return demi_coup >= nb_demi_coups && ordinateur_doit_jouer(f);
}

void arreter_reflexion_adverse() {
    // Only a search on the opponent's time is stopped, never the computer's own turn.
    if (reflexion_adverse && !tour_ordinateur) arret_recherche = 1;
}

bool ordinateur_en_recherche() {
    return en_recherche;
}

TRechercheOrdinateur::TRechercheOrdinateur() {
    en_recherche = true;
}

TRechercheOrdinateur::~TRechercheOrdinateur() {
    en_recherche = false;
}

bool noms_suivent_ordinateur(TForm1* f) {
    return !f->Ordinateurcontreordinateur1->Checked && !f->Humaincontrehumain1->Checked;
}

void prendre_couleur_ordinateur(TForm1* f, uint8_t couleur) {
    // Any non-zero colour counts as Black.
    couleur = couleur ? 1 : 0;
    // The names swap before the new colour is stored, and only when the colour changes.
    if (couleur != couleur_ordinateur && noms_suivent_ordinateur(f)) echanger_noms(f);
    couleur_ordinateur = couleur;
}

void reprendre_couleur_ordinateur(TForm1* f) {
    if (!noms_suivent_ordinateur(f)) return;
    const bool blancs = std::strcmp(nom_joueur_blancs, NOM_ORDINATEUR) == 0;
    const bool noirs = std::strcmp(nom_joueur_noirs, NOM_ORDINATEUR) == 0;
    if (blancs == noirs) return;
    couleur_ordinateur = noirs ? 1 : 0;
    // A game saved now brings the computer back on that side.
    if (demi_coup >= 0 && demi_coup < NB_INSTANTANES)
        historique[demi_coup].couleur_ordinateur = couleur_ordinateur;
}

void choisir_couleur_ordinateur(TForm1* f, uint8_t couleur) {
    couleur = couleur ? 1 : 0;
    const bool blancs = std::strcmp(nom_joueur_blancs, NOM_ORDINATEUR) == 0;
    const bool noirs = std::strcmp(nom_joueur_noirs, NOM_ORDINATEUR) == 0;
    const bool suivent = noms_suivent_ordinateur(f) || blancs != noirs;
    if (couleur != couleur_ordinateur && suivent) {
        echanger_noms(f);
        // The position being set up is the game's from now on: its record carries them.
        if (demi_coup >= 0 && demi_coup < NB_INSTANTANES) {
            TInstantane& r = historique[demi_coup];
            std::memcpy(r.nom_joueur_blancs, nom_joueur_blancs, sizeof r.nom_joueur_blancs);
            std::memcpy(r.nom_joueur_noirs, nom_joueur_noirs, sizeof r.nom_joueur_noirs);
        }
    }
    couleur_ordinateur = couleur;
}
