#include "game/boucle_jeu.h"

#include "engine/damier.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "game/bibliotheque.h"
#include "game/fin_partie.h"
#include "game/horloges.h"
#include "game/installation.h"
#include "game/journal_saisie.h"
#include "game/menus_partie.h"
#include "game/ordinateur.h"
#include "game/saisie_coup.h"
#include "game/socle/erreurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"
#include "localisation/langues.h"
#include "localisation/textes.h"

namespace {

// The engine has already thought on the opponent's time during this human turn.
bool reflexion_faite = false;

void afficher_mode(TForm1* f) {
    if (mode_partie != MODE_ENTRAINEMENT) {
        f->Panel11->Caption = "Match";
        f->Abandon->Visible = true;
        f->Abandon1->Visible = true;
        f->Abandon2->Visible = true;
        return;
    }
    if (!f->Humaincontrehumain1->Checked) {
        const int code = langue_cochee();
        if (const char* texte = texte_ligne_form1("Panel11", code < 0 ? LANGUE_ANGLAIS : code))
            f->Panel11->Caption = texte;
    }
    f->Abandon->Visible = false;
    f->Abandon1->Visible = false;
    f->Abandon2->Visible = false;
}

// A search given up because a command put another position on the board: the search handed its
// root back into damier, but the position in force is the one on show.
void reprendre_position_affichee() {
    if (!recherche_annulee) return;
    reprendre_damier_affiche();
    recherche_annulee = 0;
}

// One pass; false when the loop must unwind (a restart or an exit is pending).
bool passe(TForm1* f, bool& oisive) {
    if (demarrer_ordinateur) tour_ordinateur = 1;
    if (f->Ordinateurcontreordinateur1->Checked) tour_ordinateur = 1;
    montrer_prise_obligatoire(f);
    afficher_mode(f);
    regler_menus(f);
    // The user's draw offer, locked by the computer's search, comes back with the pass.
    f->Proposernul->Enabled = true;
    montrer_nombre_coups(f);

    // A pass after one that found nothing to do waits for an event: all that gives the loop work
    // comes as one (a command, a click, the clocks' tick), and the next pass refreshes the
    // captions after it.
    if (oisive) {
        if (!tour_ordinateur) journal_attente(f);
        Application->WaitAndProcessMessages();
    } else
        Application->ProcessMessages();
    if (LoopDriver.UnwindRequested()) return false;
    regler_menus(f);

    oisive = true;
    if (!mode_installation) {
        const bool humains = f->Humaincontrehumain1->Checked;
        // The computer to move at the end of the record plays unasked (a game loaded, a command
        // that left it the move).
        if (!tour_ordinateur && ordinateur_prend_le_trait(f)) tour_ordinateur = 1;
        if ((tour_ordinateur && !humains) || demarrer_ordinateur) {
            oisive = false;
            damier = damier_affiche;
            reflexion_adverse = 0;
            jouer_ordinateur(f);
            if (LoopDriver.UnwindRequested()) return false;
            reprendre_position_affichee();
            reflexion_faite = false;
        } else {
            arret_recherche = 0;
            if (humains) damier_affiche = damier;
            // A click waiting is the user's move under way: the search it would wait behind does
            // not start (the search clears the stop flag the click raised). A game that has ended
            // has no next move to think about: the program waits until a move or a new game.
            if (f->Rflexionsurtempsadverse1->Checked && !mode_installation && !prise_multiple &&
                !analyse_partie && !reflexion_faite && clic_en_attente != 1 && etat_partie == EN_COURS) {
                oisive = false;
                journal_attente(f);
                reflexion_adverse = 1;
                if (!humains) damier = damier_affiche;
                journal_reflexion(true);
                coup_choisi = static_cast<int16_t>(chercher_coup(trait));
                journal_reflexion(false);
                reflexion_faite = true;
                if (LoopDriver.UnwindRequested()) return false;
                reprendre_position_affichee();
            }
        }
    }
    demarrer_ordinateur = 0;
    if (int32_t x, y; prendre_clic_en_attente(x, y)) {
        oisive = false;
        journal_clic_pris(x, y);
        f->clic1(x, y);
        if (LoopDriver.UnwindRequested()) return false;
    }
    return true;
}

void terminer() {
    liberer_listes_coups();
    vider_hachage();
    liberer_hachage();
    Form2->Liste_Ouvertures->Items->Clear();
    Form3->Liste_Ouvertures->Items->Clear();
    LoopDriver.Exit(0);
}

void boucle(TForm1* f) {
    f->detruire_intro();
    reflexion_faite = false;
    recherche_annulee = 0;
    clic_en_attente = 0;
    bool oisive = false;
    while (!fin_programme) {
        if (!LoopDriver.Pass()) return;
        if (!passe(f, oisive)) return;
    }
    terminer();
}

// Engine services of the window.
TForm1* fenetre_hote = nullptr;
void montrer_temps(int32_t secondes) {
    afficher_temps(fenetre_hote, secondes);
}
void effacer_calcul() {
    fenetre_hote->ListBox2->Clear();
}
void ligne_calcul(const char* texte) {
    ajouter_ligne_calcul(fenetre_hote, texte);
}
void effacer_coups_racine() {
    fenetre_hote->ListBox5->Clear();
}
void ecrire_coup_racine(int32_t ligne, const char* texte) {
    TStrings* lignes = fenetre_hote->ListBox5->Items;
    if (ligne < lignes->Count)
        lignes->Strings[ligne] = texte;
    else
        lignes->Add(texte);
}
} // namespace

void traiter_messages_fenetre() {
    Application->ProcessMessages();
    // The commands that ran meanwhile may not leave a menu as the game's kind forbids.
    if (fenetre_hote) regler_menus(fenetre_hote);
    // The thinking on the user's time is his turn too: what he opens meanwhile shows in the trace.
    if (reflexion_adverse && !tour_ordinateur) journal_attente(fenetre_hote);
    if (LoopDriver.UnwindRequested()) {
        arret_recherche = 1;
        recherche_annulee = 1;
    }
}

void installer_hote_fenetre(TForm1* form) {
    fenetre_hote = form;
    THoteMoteur h;
    h.afficher_temps = montrer_temps;
    h.effacer_lignes_calcul = effacer_calcul;
    h.ajouter_ligne_calcul = ligne_calcul;
    h.effacer_coups_racine = effacer_coups_racine;
    h.ecrire_coup_racine = ecrire_coup_racine;
    h.chercher_coups_bibliotheque = chercher_coups_bibliotheque;
    h.traiter_messages = traiter_messages_fenetre;
    // Held back with the start-up's other boxes until the board stands.
    h.signaler_erreur = afficher_erreur;
    h.texte = texte_pour_moteur;
    installer_hote(h);
    apres_changement_de_langue = traduire_textes_du_jeu;
}

void executer_boucle_jeu(TForm1* form) {
    LoopDriver.RequestRestart([form] { boucle(form); });
}

void ajouter_ligne_calcul(TForm1* form, const char* texte) {
    form->ListBox2->Items->Add(texte);
}

void TForm1::pause(TObject*) {
    arret_recherche = 1;
}
