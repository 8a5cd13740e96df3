#include "game/installation.h"

#include "display/affichage.h"
#include "engine/damier.h"
#include "engine/etat_moteur.h"
#include "engine/host.h"
#include "engine/evaluation.h"
#include "engine/finales.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/horloges.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"
#include "localisation/langues.h"
#include "platform/vcl.h"
#include "display/dossier_programme.h"

namespace {

// Whether the caption is one of the panel's six texts of that state.
bool est_une_des(const AnsiString& legende, TPanneauDeuxEtats panneau, int etat) {
    for (int l = 0; l < NOMBRE_LANGUES; ++l)
        if (legende == texte_deux_etats(panneau, etat, l)) return true;
    return false;
}

// The set-up mode ends for good when the user leaves it; a search in progress belongs to the
// position before it.
void arreter_recherche() {
    arret_recherche = 1;
    recherche_annulee = 1;
}

void choisir_piece(TForm1* f, int16_t code, const char* image) {
    piece_palette = code;
    // The scope brings the program folder back also when the picture fails to load.
    TCurrentDirScope dossier(AnsiString(dossier_programme) + "/Images1s");
    f->Piontemoin->Picture->LoadFromFile(image);
}

} // namespace

const char* legende_couleur_ordinateur(int langue, bool ordinateur_noir) {
    return texte_deux_etats(PANNEAU_COULEUR_ORDI, ordinateur_noir, langue);
}
const char* legende_qui_joue(int langue, bool ordinateur_joue) {
    return texte_deux_etats(PANNEAU_COULEUR_JOUE, ordinateur_joue, langue);
}
const char* legende_sens(int langue, bool damier_tourne) {
    return texte_deux_etats(PANNEAU_BAS_HAUT, damier_tourne, langue);
}

void montrer_couleur_ordinateur(TForm1* f, bool noir) {
    const int l = langue_cochee();
    f->Couleurordi->Caption = legende_couleur_ordinateur(l < 0 ? LANGUE_FRANCAIS : l, noir);
}

void afficher_evaluations(TForm1* form) {
    // The handler may run inside a search, whose damier is then a position of its tree: evaluate
    // the board on show and give the engine its state back.
    const TGardeEtatMoteur etat_recherche;
    reprendre_damier_affiche();
    // Halved toward zero: hundredths of a man.
    form->Blancs->Text = AnsiString::Format(texte_message(MESSAGE_EVAL_BLANCS), evaluer_statique(BLANCS) / 2);
    form->Noirs->Text = AnsiString::Format(texte_message(MESSAGE_EVAL_NOIRS), evaluer_statique(NOIRS) / 2);
}

void traduire_textes_du_jeu() {
    TForm1* f = Form1;
    // Before the start-up there is no game to speak of.
    if (!f || f->Tag == 0) return;
    montrer_nombre_coups(f);
    afficher_evaluations(f);
    traduire_resultat(f);
    reecrire_progression();
}

void TForm1::Entrerpositionclick(TObject*) {
    // Refused while a move is shown: it is recorded once the display ends.
    if (coup_en_affichage) return;
    piece_choisie = 0;
    saisie_coup.nb_etapes = 0;
    arreter_recherche();
    afficher_evaluations(this);
    if (mode_installation) {
        mode_installation = 0;
        Probleme->Visible = false;
        accorder_trait(damier_affiche);
        if (Damier2D1->Checked) {
            Ouvertures1->Enabled = true;
            Numroterlescase1->Enabled = true;
        }
    } else {
        const int l = langue_cochee();
        if (l >= 0) Couleurordi->Caption = legende_couleur_ordinateur(l, couleur_ordinateur == 1);
        mode_installation = 1;
        Probleme->Visible = true;
        Ouvertures1->Enabled = false;
    }
    // Leaving may have recorded a half-move without a move.
    compter_pions(this);
    demarrer_ordinateur = 0;
    if (tour_ordinateur == 1) {
        Couleurjoue->Caption = legende_qui_joue(derniere_langue_cochee(), false);
        tour_ordinateur = 0;
        Onglet->ActivePage = Calcul;
        OngletChange(this);
        demarrer_ordinateur = 1;
    }
}

void TForm1::OngletChange(TObject*) {
    if (tour_ordinateur == 1 || mode_partie != MODE_ENTRAINEMENT || coup_en_affichage) {
        Onglet->ActivePage = Onglet->ActivePage == Calcul ? Calcul : Liste;
        return;
    }
    if (Onglet->ActivePage == Probleme0) {
        // A position set up by hand leaves the opening library until the user turns it on again.
        utiliser_bibliotheque = 0;
        Bibliothquesactives1->Checked = false;
        Entrerpositionclick(this);
    }
}

void TForm1::OngletChanging(TObject*, bool&) {
    if (mode_installation) Entrerpositionclick(this);
    if (tour_ordinateur == 1) Onglet->ActivePage = Onglet->ActivePage == Calcul ? Calcul : Liste;
}

void TForm1::Installeruneposition1Click(TObject*) {
    Damier2D1Click(this);
    Onglet->ActivePage = Probleme0;
    Entrerpositionclick(this);
}

// "Pion blanc" palette button (SpeedButton10) of the main window's "Probleme" page
void TForm1::SpeedButton10Click(TObject*) {
    choisir_piece(this, PION_BLANC, "b48.Bmp");
}
// "Dame blanche" palette button (SpeedButton11) of the main window's "Probleme" page
void TForm1::SpeedButton11Click(TObject*) {
    choisir_piece(this, DAME_BLANCHE, "bd48.Bmp");
}
// "Pion noir" palette button (SpeedButton12) of the main window's "Probleme" page
void TForm1::SpeedButton12Click(TObject*) {
    choisir_piece(this, PION_NOIR, "n48.Bmp");
}
// "Dame noire" palette button (SpeedButton13) of the main window's "Probleme" page
void TForm1::SpeedButton13Click(TObject*) {
    choisir_piece(this, DAME_NOIRE, "nd48.Bmp");
}
// "Case vide" palette button (SpeedButton14) of the main window's "Probleme" page
void TForm1::SpeedButton14Click(TObject*) {
    choisir_piece(this, VIDE, "v48.Bmp");
}

void TForm1::vider(TObject*) {
    if (coup_en_affichage) return;
    arreter_recherche();
    for (uint8_t s = 1; s <= NB_CASES; ++s) {
        dessiner_case(s, VIDE);
        damier[s] = VIDE;
        damier_affiche[s] = VIDE;
    }
    compter_pions(this);
}

void TForm1::remplir(TObject*) {
    if (coup_en_affichage) return;
    damier_inverse = 0;
    demi_coup = 0;
    nb_demi_coups = 0;
    oublier_pieces_demi_coup();
    const int l = langue_cochee();
    if (l >= 0) Bas_Haut->Caption = legende_sens(l, false);
    // Both clocks are shown at zero: neither shows the last game's time.
    remettre_horloges(this);
    etat_partie = EN_COURS;
    bases_chargees = 0;
    arreter_recherche();
    trait = BLANCS;
    damier[0] = CASE_BORD;
    Panel6->Top = 8;
    Panel7->Top = 428;
    Horlogenoir3d->Top = 56;
    Horlogeblanc3d->Top = 448;
    placer_noms_3d(this);
    for (int s = 1; s <= NB_CASES; ++s) damier[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    damier_affiche = damier;
    placer_pions(this);
    dernier_coup.depart = dernier_coup.arrivee = 0;
    nb_prises_max = 0;
    tour_ordinateur = 0;
    mode_partie = MODE_ENTRAINEMENT;
    prise_multiple = 1;
    piece_choisie = 0;
    saisie_coup.nb_etapes = 0;
    stocker_instantane();
    // A new record: the list holds none of the last game's lines.
    ecrire_liste_coups(this, 0);
    compter_pions(this);
}

void TForm1::Ordinateur(TObject*) {
    clore_tour_sans_coup(this);
    contre_ordinateur = 1 - contre_ordinateur;
    Humaincontrehumain1->Checked = !Humaincontrehumain1->Checked;
    reprendre_couleur_ordinateur(this);
}

void TForm1::Couleur_joue(TObject*) {
    // The side that had the move keeps the time it had; the side now to move starts its turn now.
    clore_tour_sans_coup(this);
    const bool ordinateur = !est_une_des(Couleurjoue->Caption, PANNEAU_COULEUR_JOUE, 1);
    Couleurjoue->Caption = legende_qui_joue(derniere_langue_cochee(), ordinateur);
    tour_ordinateur = ordinateur ? 1 : 0;
    trait = 1 - trait;
}

void TForm1::Change_couleur(TObject*) {
    clore_tour_sans_coup(this);
    const bool noir = est_une_des(Couleurordi->Caption, PANNEAU_COULEUR_ORDI, 0);
    Couleurordi->Caption = legende_couleur_ordinateur(derniere_langue_cochee(), noir);
    choisir_couleur_ordinateur(this, noir ? 1 : 0);
    // The human's side gets the move.
    trait = noir ? BLANCS : NOIRS;
}

void TForm1::Change_dir(TObject*) {
    damier_inverse = 1 - damier_inverse;
    const int l = langue_cochee();
    if (l >= 0) Bas_Haut->Caption = legende_sens(l, damier_inverse == 1);
    arreter_recherche();
    // The picture stays: the position and the way it is drawn are both turned.
    const TDamier avant = damier;
    for (int s = 1; s <= NB_CASES; ++s) damier[s] = avant[73 - s];
    damier_affiche = damier;
}
