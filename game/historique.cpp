#include "game/historique.h"

#include <cstring>

#include "display/affichage.h"
#include "engine/damier.h"
#include "engine/host.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/fichier_partie.h"
#include "game/fin_partie.h"
#include "game/horloges.h"
#include "game/journal_saisie.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/temps.h"
#include "game/socle/tour.h"
#include "game/texte_partie.h"
#include "platform/vcl.h"

namespace {

struct TDemiCoupNote {
    uint8_t depart, arrivee, prise;
};

// The last half-move written to the list: White's half of a full move whose record lies past
// the end of the record.
TDemiCoupNote dernier_note{};

TDemiCoupNote demi_coup_note(int32_t n) {
    if (const TInstantane* r = instantane(n)) return {r->depart, r->arrivee, r->nb_prises};
    return dernier_note;
}

std::string demi(const TDemiCoupNote& d) {
    return demi_coup_liste(d.depart, d.arrivee, d.prise != 0);
}

// Full move i (from 0) as far as half-move n; the half-move n itself is `courant`.
AnsiString ligne(int32_t i, int32_t n, const TDemiCoupNote& courant) {
    const int32_t b = 2 * i + 1;
    const std::string blancs = demi(b == n ? courant : demi_coup_note(b));
    if (b + 1 > n) return AnsiString::Format("%2d.%s ", i + 1, blancs.c_str());
    const std::string noirs = demi(b + 1 == n ? courant : demi_coup_note(b + 1));
    return AnsiString::Format("%2d.%s %s", i + 1, blancs.c_str(), noirs.c_str());
}

void copier_nom(char* vers, const char* depuis) {
    std::strncpy(vers, depuis, 19);
    vers[19] = 0;
}

enum class TCible { Reprise, Avancer, Debut, Fin };

// Through the running clock's writer: a restored clock looks as it does while it runs.
void ecrire_horloges(TForm1* f) {
    montrer_horloge(f, NOIRS, horloge_noirs.total);
    montrer_horloge(f, BLANCS, horloge_blancs.total);
}

void montrer_position(TForm1* f) {
    ++nb_navigations;
    restaurer_instantane();
    damier_affiche = damier;
    f->placer_pions(f);
}

// Stops a search for good: its result belongs to a position no longer on the board.
void annuler_recherche() {
    arret_recherche = 1;
    recherche_annulee = 1;
}

// At the position reached the computer plays on its own only where that position ends the record;
// in the middle of it the computer waits. The set-up keeps the turn its panel gives.
void tour_apres_navigation(TForm1* f) {
    if (!mode_installation) tour_ordinateur = ordinateur_prend_le_trait(f) ? 1 : 0;
}

void naviguer(TForm1* f, TCible genre) {
    // Refused while a move is shown: it is recorded once the display ends.
    if (coup_en_affichage) return;
    const int32_t fin = nb_demi_coups < DERNIER_INSTANTANE ? nb_demi_coups : DERNIER_INSTANTANE;
    const bool possible = genre == TCible::Reprise   ? demi_coup > 0
                          : genre == TCible::Avancer ? demi_coup < fin
                                                     : true;
    if (possible) {
        annuler_recherche();
        if (genre != TCible::Reprise) mode_partie = MODE_ENTRAINEMENT;
        const int32_t depart = demi_coup;
        int32_t cible = 0;
        switch (genre) {
        case TCible::Reprise: cible = demi_coup - 1; break;
        case TCible::Avancer: cible = demi_coup + 1; break;
        case TCible::Debut: cible = 0; break;
        case TCible::Fin: cible = fin; break;
        }
        demi_coup = cible;
        if (genre == TCible::Reprise || genre == TCible::Avancer) {
            const int item = demi_coup / 2 - 1;
            f->ListBox1->ItemIndex = item >= 0 && item < f->ListBox1->Items->Count ? item : -1;
        }
        // The names on show survive the restore.
        f->Edit2->Text = f->Nom_blanc->Caption;
        f->Edit3->Text = f->Nom_noir->Caption;
        f->OKjoueurClick(f);
        montrer_position(f);
        // The record keeps no side to move: one side per half-move stepped from the one in force,
        // which also holds for a position set up with Black to move.
        if ((cible - depart) & 1) trait = trait == BLANCS ? NOIRS : BLANCS;
        piece_choisie = 0;
        saisie_coup.nb_etapes = 0;
        // Every target shows its own clocks, the start's too: no label keeps the time of the
        // half-move left.
        ecrire_horloges(f);
        debut_tour_noirs = debut_tour_blancs = lire_heure();
    }
    if (possible || genre == TCible::Reprise || genre == TCible::Avancer) {
        compter_pions(f);
        prise_multiple = 1;
    }
    // With nothing to take back the computer's search goes on: it keeps its turn.
    if (genre == TCible::Reprise && (possible || !ordinateur_en_recherche()))
        tour_ordinateur = 0;
    else if (possible)
        tour_apres_navigation(f);
}

} // namespace

std::string demi_coup_liste(uint8_t depart, uint8_t arrivee, bool prise) {
    // A half-move without a move: the side to move was handed the move at a set-up.
    return texte_demi_coup(depart, arrivee, prise, " ... ");
}

void stocker_position() {
    if (demi_coup < 0 || demi_coup > DERNIER_INSTANTANE) return;
    TInstantane& r = historique[demi_coup];
    std::memcpy(r.cases + 1, damier.cases + 1, NB_CASES);
    r.temps_blancs = horloge_blancs.total;
    r.temps_noirs = horloge_noirs.total;
    r.couleur_ordinateur = couleur_ordinateur;
    copier_nom(r.nom_joueur_noirs, nom_joueur_noirs);
    copier_nom(r.nom_joueur_blancs, nom_joueur_blancs);
}

void stocker_instantane() {
    if (demi_coup < 0 || demi_coup > DERNIER_INSTANTANE) return;
    stocker_position();
    TInstantane& r = historique[demi_coup];
    r.depart = dernier_coup.depart;
    r.arrivee = dernier_coup.arrivee;
    r.nb_prises = nb_prises_max;
    reinterpret_cast<uint8_t*>(&r)[OCTET_SANS_COUP] = 0;
}

void restaurer_instantane() {
    if (demi_coup < 0 || demi_coup > DERNIER_INSTANTANE) return;
    const TInstantane& r = historique[demi_coup];
    std::memcpy(damier.cases + 1, r.cases + 1, NB_CASES);
    horloge_blancs.total = r.temps_blancs;
    horloge_noirs.total = r.temps_noirs;
    for (THorloge* h : {&horloge_blancs, &horloge_noirs}) {
        h->minutes = h->total / 60;
        h->secondes = h->total % 60;
    }
    aligner_temps_en_cours();
    copier_nom(nom_joueur_noirs, r.nom_joueur_noirs);
    copier_nom(nom_joueur_blancs, r.nom_joueur_blancs);
}

void noter_coup(uint8_t arrivee) {
    TForm1* f = Form1;
    TStrings* lignes = f->ListBox1->Items;
    if (nb_demi_coups <= 1) lignes->Clear();
    const int32_t n = demi_coup;
    if (n < 1) return;
    const TDemiCoupNote courant{dernier_coup.depart, arrivee, static_cast<uint8_t>(nb_prises_max != 0)};
    const int32_t item = (n - 1) / 2;
    // A list shorter than the game (emptied by a new game that was not set up) gets its earlier
    // lines back from the record.
    while (lignes->Count < item) lignes->Add(ligne(lignes->Count, n, courant));
    const AnsiString texte = ligne(item, n, courant);
    if (lignes->Count == item)
        lignes->Add(texte);
    else
        lignes->Strings[item] = texte;
    while (lignes->Count > item + 1) lignes->Delete(lignes->Count - 1);
    f->ListBox1->ItemIndex = item;
    dernier_note = courant;
}

void enregistrer_demi_coup(uint8_t depart, uint8_t arrivee, uint8_t nb_prises) {
    trait = static_cast<uint8_t>(1 - trait);
    trait_dernier = trait;
    ++demi_coup;
    nb_demi_coups = demi_coup;
    dernier_coup = {depart, arrivee};
    nb_prises_max = nb_prises;
    stocker_instantane();
    noter_coup(arrivee);
    journal_demi_coup(demi_coup, depart, arrivee, nb_prises);
}

void accorder_trait(const TDamier& position) {
    if ((demi_coup & 1) == (trait == NOIRS ? 1 : 0)) return;
    const TDamier joue = damier;
    const TDernierCoup coup = dernier_coup;
    const uint8_t prises = nb_prises_max;
    ++demi_coup;
    nb_demi_coups = demi_coup;
    damier = position;
    dernier_coup = {0, 0};
    nb_prises_max = 0;
    stocker_instantane();
    if (demi_coup <= DERNIER_INSTANTANE)
        reinterpret_cast<uint8_t*>(&historique[demi_coup])[OCTET_SANS_COUP] = 1;
    noter_coup(0);
    damier = joue;
    dernier_coup = coup;
    nb_prises_max = prises;
}

void ecrire_liste_coups(TForm1* form, int32_t n) {
    TStrings* lignes = form->ListBox1->Items;
    lignes->Clear();
    if (n >= 1) {
        const TDemiCoupNote courant = demi_coup_note(n);
        for (int32_t i = 0; 2 * i + 1 <= n; ++i) lignes->Add(ligne(i, n, courant));
    }
    form->ListBox1->ItemIndex = -1;
}

void TForm1::reprise(TObject*) {
    naviguer(this, TCible::Reprise);
}
void TForm1::avancer(TObject*) {
    naviguer(this, TCible::Avancer);
}
void TForm1::revenir_debut(TObject*) {
    naviguer(this, TCible::Debut);
}
void TForm1::Aller_fin(TObject*) {
    naviguer(this, TCible::Fin);
}

void TForm1::revenir_n(TObject*) {
    const int i = ListBox1->ItemIndex;
    if (i < 0 || coup_en_affichage || !navigation_permise(this)) return;
    // The same side keeps the move; a line past the record goes nowhere and leaves a search be.
    const int32_t cible = 2 * i + (demi_coup & 1);
    if (cible > nb_demi_coups || cible > DERNIER_INSTANTANE) return;
    annuler_recherche();
    demi_coup = cible;
    montrer_position(this);
    piece_choisie = 0;
    saisie_coup.nb_etapes = 0;
    ecrire_horloges(this);
    // The side to move starts its turn now, not at a stamp of the position left.
    debut_tour_noirs = debut_tour_blancs = lire_heure();
    compter_pions(this);
    tour_apres_navigation(this);
}
