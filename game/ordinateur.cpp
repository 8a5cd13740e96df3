#include "game/ordinateur.h"

#include <algorithm>
#include <cstring>

#include "display/affichage.h"
#include "engine/chemins.h"
#include "engine/damier.h"
#include "engine/generation.h"
#include "engine/host.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/coups_position.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/journal_saisie.h"
#include "game/menus_partie.h"
#include "game/horloges.h"
#include "game/installation.h"
#include "game/saisie_coup.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/temps.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"

TCoupSurligne coup_surligne = {0, 0};

namespace {

constexpr TColor COULEUR_ARRIVEE_ORDINATEUR = 0xFFFF00;
constexpr TColor COULEUR_DEPART_ORDINATEUR = 0xC0C0C0;

constexpr int PIECES_NULLE_MAX = 4;
constexpr int32_t DEMI_COUPS_SANS_PRISE = 20;
constexpr int32_t DEMI_COUP_PARTIE_LONGUE = 400;
constexpr int32_t RECUL_PARTIE_LONGUE = 60;

void curseur(TForm1* f, TCursor c) {
    f->Cursor = c;
    f->Image5->Cursor = c;
}

bool meme_coup(const TCoup& a, const TCoup& b) {
    if (a.depart != b.depart || a.arrivee != b.arrivee || a.nb_prises != b.nb_prises) return false;
    return std::memcmp(a.prises, b.prises, a.nb_prises) == 0;
}

bool meme_position(const TDamier& a, const TDamier& b) {
    return std::memcmp(a.cases + 1, b.cases + 1, NB_CASES) == 0;
}

// Whether the move is one of camp's legal moves on the shown board, listed apart from the
// search's lists and state.
bool coup_legal_affiche(const TCoup& coup, uint8_t camp) {
    const TCoupsPosition p = coups_position(damier_affiche, camp);
    return std::any_of(p.coups, p.coups + p.nb, [&coup](const TCoup& c) { return meme_coup(c, coup); });
}

// What the move being shown started from; a command run by a message in the middle of the
// display that changed any of it puts its own position in force.
struct TDebutCoup {
    uint8_t camp;
    int32_t demi_coup;
    TDamier affiche;
};

bool debut_intact(const TDebutCoup& d) {
    return !recherche_annulee && trait == d.camp && demi_coup == d.demi_coup &&
           meme_position(damier_affiche, d.affiche);
}

// Repaints and the clock tick run; commands wait until the move is recorded. False when the
// move must be given up: the loop unwinds, or a command changed the position.
bool laisser_passer(const TDebutCoup& d) {
    Application->ProcessMessagesExceptInput();
    return !LoopDriver.UnwindRequested() && debut_intact(d);
}

// The board goes back to the position on show, which the computer searches again on the next
// pass when it still has the move there.
void renoncer_coup(TForm1* f) {
    coup_en_affichage = 0;
    tour_ordinateur = ordinateur_prend_le_trait(f) ? 1 : 0;
    reprendre_damier_affiche();
    f->placer_pions(f);
}

// Blink, landings and captures; false when the move was given up.
bool montrer_coup(const TCoup& coup, uint8_t piece, bool decomposer, const TDebutCoup& d) {
    const TLaisserPasser passer = [&d] { return laisser_passer(d); };
    const uint8_t de = coup.depart, a = coup.arrivee;
    for (int i = 0; i < 10; ++i) {
        if (!attendre_affichage(GetTickCount(), 10, passer)) return false;
        dessiner_case(de, piece);
        if (!passer()) return false;
        if (!attendre_affichage(GetTickCount(), 10, passer)) return false;
        dessiner_case(de, VIDE);
        if (!passer()) return false;
    }
    dessiner_case(de, VIDE);
    return !decomposer || montrer_etapes_prise(chemins_etapes[0], coup.nb_prises, a, piece, passer);
}

} // namespace

bool ordinateur_propose_nulle() {
    if (nombre_pieces_total() > PIECES_NULLE_MAX) return false;
    if (nombre_pieces[DAME_BLANCHE] + nombre_pieces[DAME_NOIRE] == 0) return false;
    if (demi_coup <= DEMI_COUPS_SANS_PRISE) return false;
    for (int32_t n = demi_coup - (DEMI_COUPS_SANS_PRISE - 1); n <= demi_coup; ++n) {
        // A half-move beyond the record may have captured: no offer on a guess.
        const TInstantane* r = instantane(n);
        if (!r || r->nb_prises != 0) return false;
    }
    return dans_bande(score_racine, SCORE_DECIDE);
}

bool partie_longue_nulle() {
    return demi_coup > DEMI_COUP_PARTIE_LONGUE &&
           pieces_au_demi_coup(demi_coup) == pieces_au_demi_coup(demi_coup - RECUL_PARTIE_LONGUE) &&
           dans_bande(score_racine, SCORE_AVANTAGE_NET);
}

void jouer_ordinateur(TForm1* f) {
    journal_ordinateur();
    recherche_annulee = 0;
    // Asked to play after the end, the computer takes the game up again.
    etat_partie = EN_COURS;
    if (coup_surligne.depart && coup_surligne.arrivee &&
        (!f->Jeuenaveugle1->Checked || f->Damier2D1->Checked)) {
        dessiner_case(coup_surligne.depart, damier[coup_surligne.depart]);
        dessiner_case(coup_surligne.arrivee, damier[coup_surligne.arrivee]);
    }
    reflexion_adverse = 0;
    dernier_coup.arrivee = 0;
    compter_pions(f);
    controler_temps(f);
    if (LoopDriver.UnwindRequested()) return;
    tour_ordinateur = 1;

    curseur(f, crHourGlass);
    const uint8_t camp = trait == NOIRS ? NOIRS : BLANCS;
    montrer_couleur_ordinateur(f, camp == NOIRS);
    prendre_couleur_ordinateur(f, camp == NOIRS ? 1 : 0);

    const TDebutCoup debut{camp, demi_coup, damier_affiche};
    commencer_temps_recherche();
    const int32_t resultat = [f, camp] {
        const TRechercheOrdinateur pendant;
        regler_menus(f);
        return chercher_coup(camp);
    }();
    coup_choisi = static_cast<int16_t>(resultat);
    regler_menus(f);
    curseur(f, crArrow);
    if (LoopDriver.UnwindRequested()) return;
    // A command put another position on the board: it stays in force (the loop takes damier back
    // from the shown board), and the computer keeps its colour: where that position ends the
    // record with the computer to move, it searches it on the next pass; elsewhere it waits.
    if (recherche_annulee) {
        tour_ordinateur = ordinateur_prend_le_trait(f) ? 1 : 0;
        return;
    }
    const bool coup_unique = resultat == RESULTAT_COUP_UNIQUE;
    const int pieces_avant = nombre_pieces_total();

    int32_t i = coup_a_jouer(resultat);
    bool zut = false;
    if (i >= 0 && f->Dbutant1->Checked && pieces_du_camp(camp) > pieces_du_camp(1 - camp) && !coup_unique &&
        nb_coups[1] > 1) {
        zut = i != 1;
        i = 1;
    }
    TCoup coup{};
    if (i >= 0) {
        coup = listes_coups[1][i];
        // A handler that ran during the search may have changed the board or the lists: only a
        // legal move of the position on show is played, else the next pass searches it again.
        if (!debut_intact(debut) || !meme_position(damier, damier_affiche) ||
            !coup_legal_affiche(coup, camp)) {
            reprendre_damier_affiche();
            tour_ordinateur = ordinateur_prend_le_trait(f) ? 1 : 0;
            return;
        }
    }
    coup_choisi = static_cast<int16_t>(i >= 0 ? i : resultat);
    f->Zut->Visible = zut;
    // The offer is the user's to answer: none in a game the computer plays against itself.
    f->Match_nul->Visible = !f->Ordinateurcontreordinateur1->Checked && ordinateur_propose_nulle();

    if (i >= 0) {
        const uint8_t de = coup.depart, a = coup.arrivee;
        const int n = coup.nb_prises;
        for (int k = 0; k < n; ++k) saisie_coup.prises[k + 1] = coup.prises[k];
        uint8_t piece = damier[de];
        const bool decomposer = n > 1 && f->Dcomposerlesprises1->Checked;
        if (decomposer) {
            nb_prises_max = static_cast<uint8_t>(n);
            trouver_chemin_prise(de, a, saisie_coup.prises);
        }
        damier[de] = VIDE;
        coup_en_affichage = 1;
        if (!montrer_coup(coup, piece, decomposer, debut)) {
            renoncer_coup(f);
            return;
        }
        for (int k = 1; k <= n; ++k) {
            damier[saisie_coup.prises[k]] = VIDE;
            dessiner_case(saisie_coup.prises[k], VIDE);
        }
        piece = code_a_l_arrivee(piece, a);
        dessiner_case(a, piece);
        damier[a] = piece;
        controler_temps(f);
        if (LoopDriver.UnwindRequested()) {
            coup_en_affichage = 0;
            return;
        }
        enregistrer_demi_coup(de, a, static_cast<uint8_t>(n));
        coup_en_affichage = 0;
        encadrer_case(a, COULEUR_ARRIVEE_ORDINATEUR, tour_ordinateur);
        encadrer_case(de, COULEUR_DEPART_ORDINATEUR, tour_ordinateur);
        coup_surligne = {de, a};
        (trait == NOIRS ? debut_tour_noirs : debut_tour_blancs) = lire_heure();
        tour_ordinateur = 0;
    }
    damier_affiche = damier;
    compter_pions(f);
    prise_multiple = 0;
    nb_coups_legaux = lister_coups_legaux(trait);
    if (nb_prises_max > 2) prise_multiple = 1;
    if (nb_coups_legaux == 0) {
        terminer_partie(f, FIN_SANS_COUP_ORDINATEUR);
        if (LoopDriver.UnwindRequested()) return;
    }
    damier_affiche = damier;
    tour_ordinateur = 0;
    pieces_au_demi_coup(demi_coup) = pieces_avant;
    if (f->Bipchaquecoup2->Checked) PlaySoundFileAndWait("son.wav");
    if (f->Ordinateurcontreordinateur1->Checked && partie_longue_nulle()) terminer_partie(f, FIN_NULLE);
}
