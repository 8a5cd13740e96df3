#include "game/fin_partie.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/damier.h"
#include "engine/fichier_sur.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "game/coups_position.h"
#include "game/socle/erreurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"

namespace {

const char* const FICHIER_POINTS = "points.dat";

bool points_valables(int32_t p) {
    return p >= POINTS_MIN && p <= POINTS_MAX;
}

int32_t borner_points(int64_t p) {
    return static_cast<int32_t>(std::clamp<int64_t>(p, POINTS_MIN, POINTS_MAX));
}

void jouer_son(TForm1* f, const char* son) {
    if (f->Commentaires1->Checked) PlaySoundFileAndWait(son);
}

// A text of the result panel as its message and values, so that a change of language can write it
// again; a message takes the values it names, in this order.
struct TTexteResultat {
    TMessage message = NOMBRE_MESSAGES; // none: the text is empty
    std::string nom;
    int32_t avant = 0, apres = 0;
};
TTexteResultat phrase_montree, points_blancs_montres, points_noirs_montres;

void ecrire_resultat(TLabel* l, const TTexteResultat& t) {
    l->Caption = t.message == NOMBRE_MESSAGES
                     ? AnsiString("")
                     : AnsiString::Format(texte_message(t.message), t.nom.c_str(), t.avant, t.apres);
}

void ecrire_points(TForm1* f) {
    ecrire_resultat(f->Resultat_blanc, points_blancs_montres);
    ecrire_resultat(f->Resultat_noir, points_noirs_montres);
}

void dire(TForm1* f, TMessage phrase, const AnsiString& nom = AnsiString()) {
    phrase_montree = {phrase, nom.str()};
    ecrire_resultat(f->qui_gagne, phrase_montree);
}

void ecrire_ligne_points(TStrings* lignes, int32_t rang, int32_t points) {
    if (rang >= 0 && rang < lignes->Count) lignes->Strings[rang] = IntToStr(points);
}

// Rates the finished match and saves the ratings list; the list is replaced only once fully
// written, and a failure says so.
void noter_match(TForm1* f, int32_t etat) {
    const int32_t w = points_blancs, b = points_noirs;
    mode_partie = MODE_MATCH_TERMINE;
    const TPoints p = nouveaux_points(w, b, etat);
    points_noirs_montres = {MESSAGE_NOUVEAUX_POINTS, f->Nom_noir->Caption.get().str(), b, p.noirs};
    points_blancs_montres = {MESSAGE_NOUVEAUX_POINTS, f->Nom_blanc->Caption.get().str(), w, p.blancs};
    ecrire_points(f);
    // Ratings the update could not use are left as the file has them.
    if (!points_valables(w) || !points_valables(b)) return;
    TStrings* lignes = f->ListBox14->Items;
    ecrire_ligne_points(lignes, rang_blancs, p.blancs);
    ecrire_ligne_points(lignes, rang_noirs, p.noirs);
    const std::string octets = Utf8ToCp1252(lignes->GetText().str());
    if (!remplacer_fichier(ResolveFileName(FICHIER_POINTS).c_str(), octets.data(), octets.size()))
        afficher_erreur(LibraryText(ltCannotWriteFile, FICHIER_POINTS).c_str());
}

// The result a side without a move gives, or EN_COURS when both can move. A side found without a
// move by its caller is judged on the caller's board: no search runs then. Every other end may
// come from a handler run inside the search, whose board is a node of it: the shown position is
// the game's.
int32_t resultat_position(uint8_t type) {
    const bool sans_coup = type == FIN_SANS_COUP || type == FIN_SANS_COUP_ORDINATEUR;
    const TDamier& position = sans_coup ? damier : damier_affiche;
    if (coups_position(position, BLANCS).nb == 0) return GAIN_NOIRS;
    if (coups_position(position, NOIRS).nb == 0) return GAIN_BLANCS;
    if (sans_coup) return trait == NOIRS ? GAIN_BLANCS : GAIN_NOIRS;
    return EN_COURS;
}

// The result an end of this type gives the game.
int32_t resultat_fin(uint8_t type) {
    const int32_t gain_ordinateur = couleur_ordinateur == 0 ? GAIN_BLANCS : GAIN_NOIRS;
    const int32_t gain_humain = couleur_ordinateur == 1 ? GAIN_BLANCS : GAIN_NOIRS;
    switch (type) {
    case FIN_NULLE:
    case FIN_REPETITION: return NULLE;
    case FIN_TEMPS_HUMAIN:
    case FIN_ABANDON: return gain_ordinateur;
    case FIN_TEMPS_ORDINATEUR: return gain_humain;
    default: return resultat_position(type);
    }
}

} // namespace

TPoints nouveaux_points(int32_t w, int32_t b, int32_t etat) {
    if (!points_valables(w) || !points_valables(b)) return {w, b};
    // Within the four digits no step overflows 64 bits; the 32-bit steps give the same values
    // wherever they do not overflow.
    const int64_t W = w, B = b;
    int64_t f = 0;
    switch (etat) {
    case GAIN_NOIRS:
        f = std::abs(W - B) * W / B / 20;
        for (int i = 0; i < 3; ++i) f = f * W / B;
        f += 5;
        return {borner_points(W - f), borner_points(B + f)};
    case GAIN_BLANCS:
        f = std::abs(B - W) * B / W / 20;
        for (int i = 0; i < 2; ++i) f = f * B / W;
        f += 5;
        return {borner_points(W + f), borner_points(B - f)};
    case NULLE: return {borner_points(W - (W - B) / 10), borner_points(B - (B - W) / 10)};
    default: return {w, b};
    }
}

bool nul_accepte(bool reflexion_adverse, int16_t s, int n) {
    if (n >= PIECES_NUL_MAX) return false;
    return reflexion_adverse ? s >= 0 : s <= 0;
}

void terminer_partie(TForm1* f, uint8_t type) {
    // Nothing is thought over in a game that has ended.
    arreter_reflexion_adverse();
    const int32_t etat = resultat_fin(type);
    // A rated match is rated once and its result stands. A game taken up again after that (a move
    // played past its end) still ends, unrated: left in progress, the computer to move without a
    // move would be given it on every pass.
    if (mode_partie == MODE_MATCH_TERMINE) {
        if (etat_partie == EN_COURS) etat_partie = etat;
        return;
    }

    if (const int32_t gagnant = resultat_position(type); gagnant != EN_COURS) {
        const bool blancs = gagnant == GAIN_BLANCS;
        if (mode_partie != MODE_ENTRAINEMENT) {
            dire(f, MESSAGE_JOUEUR_GAGNE, (blancs ? f->Nom_blanc : f->Nom_noir)->Caption);
        } else if (f->Humaincontrehumain1->Checked) {
            dire(f, blancs ? MESSAGE_GAIN_BLANCS : MESSAGE_GAIN_NOIRS);
        } else if ((couleur_ordinateur == 0) == blancs) {
            dire(f, MESSAGE_ORDINATEUR_GAGNE);
            jouer_son(f, "Perdu.wav");
        } else {
            dire(f, MESSAGE_HUMAIN_GAGNE);
            jouer_son(f, "gagne.wav");
        }
    }

    switch (type) {
    case FIN_NULLE: dire(f, MESSAGE_NUL); break;
    case FIN_REPETITION: dire(f, MESSAGE_NUL_REPETITION); break;
    case FIN_TEMPS_HUMAIN:
        dire(f, MESSAGE_TEMPS_HUMAIN);
        jouer_son(f, "Perdu.wav");
        break;
    case FIN_TEMPS_ORDINATEUR:
        dire(f, MESSAGE_TEMPS_ORDINATEUR);
        jouer_son(f, "gagne.wav");
        break;
    case FIN_ABANDON:
        dire(f, MESSAGE_ABANDON);
        jouer_son(f, "Perdu.wav");
        break;
    default: break;
    }

    if (!session_apprentissage) {
        f->fin_de_parties->Visible = true;
        f->fin_de_parties->BringToFront();
    }
    if (mode_partie == MODE_ENTRAINEMENT) {
        points_noirs_montres = {};
        points_blancs_montres = {};
        ecrire_points(f);
    } else {
        noter_match(f, etat);
    }

    for (TMenuItem* m : {f->Fichier1, f->Edition1, f->Joueurs1, f->Niveau1, f->Ouvertures1,
                         f->Numroterlescase1, f->Analyse2})
        m->Enabled = true;
    permettre_navigation(f, true);
    f->Probleme->Enabled = true;

    if (f->Ordinateurcontreordinateur1->Checked) {
        if (session_apprentissage) {
            // The analysis goes on with the session's next game through the game loop.
            f->Analyser(f);
            if (LoopDriver.UnwindRequested()) return;
        } else {
            f->Ordinateurcontreordinateur1->Checked = false;
            reprendre_couleur_ordinateur(f);
        }
    }
    f->Arretrflexionparclicsouris1->Enabled = true;
    etat_partie = etat;
}

void traduire_resultat(TForm1* f) {
    // A hidden panel is written afresh by the next end before it shows.
    if (!f->fin_de_parties->Visible) return;
    ecrire_resultat(f->qui_gagne, phrase_montree);
    ecrire_points(f);
}

void montrer_nombre_coups(TForm1* form) {
    form->Nbcoups3d->Caption = AnsiString::Format(texte_message(MESSAGE_NOMBRE_COUPS), demi_coup / 2 + 1);
}

void montrer_prise_obligatoire(TForm1* f) {
    const bool due = !tour_ordinateur && !mode_installation && !ordinateur_prend_le_trait(f) &&
                     coups_position(damier_affiche, trait).nb_prises_max != 0;
    for (TLabel* l : {f->Label29, f->Label30, f->Label31}) l->Visible = due;
}

void compter_pions(TForm1* form) {
    // The shown board: while a search runs, damier is a position of its tree.
    int blancs = 0, noirs = 0;
    for (int s = 1; s <= 72; ++s) {
        if (damier_affiche[s] == PION_BLANC || damier_affiche[s] == DAME_BLANCHE) ++blancs;
        if (damier_affiche[s] == PION_NOIR || damier_affiche[s] == DAME_NOIRE) ++noirs;
    }
    montrer_nombre_coups(form);
    char texte[16];
    std::snprintf(texte, sizeof texte, " %2d", noirs);
    form->Nbpionsnoirs->Caption = texte;
    form->Nbn3d->Caption = texte;
    std::snprintf(texte, sizeof texte, " %2d", blancs);
    form->Nbpionsblancs->Caption = texte;
    form->Nbb3d->Caption = texte;
}

// "OK" button (BitBtn13) of the main window's game end panel
void TForm1::BitBtn13Click(TObject*) {
    fin_de_parties->Visible = false;
    placer_pions(this);
}

// "OK" button (BitBtn14) of the main window's draw offer panel
void TForm1::BitBtn14Click(TObject*) {
    // Not while a move is being shown: the game ends once it is recorded.
    if (coup_en_affichage) return;
    Match_nul->Visible = false;
    terminer_partie(this, FIN_NULLE);
}

void TForm1::Annul_nulClick(TObject*) {
    Match_nul->Visible = false;
}

void TForm1::ProposernulClick(TObject*) {
    if (coup_en_affichage) return;
    // Counted on the shown board: the engine's counts may belong to a node of a running search.
    if (nul_accepte(reflexion_adverse != 0, score_racine, nombre_pieces_position(damier_affiche))) {
        Nulrefus->Visible = false;
        terminer_partie(this, FIN_NULLE);
        return;
    }
    Nulrefus->Visible = true;
    Nulrefus->BringToFront();
}

void TForm1::AbandonClick(TObject*) {
    if (coup_en_affichage) return;
    arret_recherche = 1;
    terminer_partie(this, FIN_ABANDON);
    mode_partie = MODE_ENTRAINEMENT;
}
