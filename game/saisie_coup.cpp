#include "game/saisie_coup.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "engine/chemins.h"
#include "engine/evaluation.h"
#include "engine/generation.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/journal_saisie.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/temps.h"
#include "game/socle/tour.h"

int32_t clic_en_attente = 0;
int32_t clic_x = 0;
int32_t clic_y = 0;

namespace {

// The clicks behind the waiting one; more than a hand can make in a burst are not kept. Each
// keeps when its press was made (GetMessageTime).
struct TClic {
    int32_t x, y;
    unsigned temps;
    bool double_clic;
};
constexpr size_t CLICS_SUIVANTS_MAX = 16;
TClic clics_suivants[CLICS_SUIVANTS_MAX];
size_t nb_clics_suivants = 0;
unsigned temps_clic_en_attente = 0;
bool double_en_attente = false;
// When the press of the click the move input handles was made, and whether it was the second of a
// double click.
unsigned temps_clic_pris = 0;
bool double_clic_pris = false;
// The square the last click the move input handled picked a piece up on (0 when it did not).
uint8_t case_levee_au_dernier_clic = 0;

// The longest time a person takes between two clicks of one move (the real-X suite plays them up
// to a second apart).
constexpr unsigned GESTE_MS = 1500;

// The user's moves completed so far, and their number at the last plain board press.
uint32_t coups_termines = 0;
uint32_t coups_au_dernier_clic = 0;

// The second press of a double click is meant for the move its first press was for: once that
// move is completed (or the computer has the turn) it would act on the next position, picking up
// the piece just moved or stopping the computer's answer. The set-up places a piece per press.
bool pression_retenue(TShiftState shift) {
    if (!shift.Contains(ssDouble)) {
        coups_au_dernier_clic = coups_termines;
        return true;
    }
    if (mode_installation) return true;
    return !tour_ordinateur && coups_au_dernier_clic == coups_termines;
}

// A piece with one move (or one capture path) plays it on its pick, while the user goes on to click
// the squares of that move: those presses complete a gesture already played. Acted on, they would
// stop the answer's search and, after it, pick up the man just moved (playing its move when it has
// one). A press is owed only as the next click of that gesture: on its next square, within the
// time between two clicks of one move, with no navigation between. Any other press is a press.
struct TCasesDues {
    uint8_t cases[16];
    uint8_t n = 0;
    int32_t demi_coup = 0; // the half-move the move made
    uint8_t piece = 0;     // what stands on its arrival square
    unsigned temps = 0;    // the gesture's last press so far
    uint32_t navigations = 0;
};
TCasesDues cases_dues;
// The landing squares of the capture under way that the user clicked himself.
uint8_t etapes_cliquees = 0;

// The squares of the move just completed that the user has not clicked yet.
void noter_cases_dues(const uint8_t* etapes, int premiere, int n, uint8_t piece) {
    cases_dues.n = 0;
    for (int k = premiere; k <= n && cases_dues.n < sizeof cases_dues.cases; ++k)
        cases_dues.cases[cases_dues.n++] = etapes[k];
    cases_dues.demi_coup = demi_coup + 1;
    cases_dues.piece = piece;
    cases_dues.temps = temps_clic_pris;
    cases_dues.navigations = nb_navigations;
    // The presses already queued behind the pick were made for this move: they are dropped with
    // the queue, and owe nothing more.
    if (clic_en_attente != 1) return;
    for (size_t k = 0; k <= nb_clics_suivants && cases_dues.n > 0; ++k) {
        const TClic clic =
            k == 0 ? TClic{clic_x, clic_y, temps_clic_en_attente, double_en_attente} : clics_suivants[k - 1];
        const TCelluleClic c = cellule_clic(clic.x, clic.y);
        for (uint8_t i = 0; c.jouable && i < cases_dues.n; ++i)
            if (cases_dues.cases[i] == c.s) {
                cases_dues.n = static_cast<uint8_t>(cases_dues.n - i - 1);
                std::memmove(cases_dues.cases, cases_dues.cases + i + 1, cases_dues.n);
                cases_dues.temps = clic.temps;
                break;
            }
    }
}

// True when the press on square s, made at time t, is one owed to the move played on its pick.
// Owed presses hold while that move is on the board: it, or the answer to it, is the half-move on
// show.
bool pression_due(int s, unsigned t) {
    if (cases_dues.n == 0) return false;
    const uint8_t arrivee = cases_dues.cases[cases_dues.n - 1];
    const bool en_place = (demi_coup == cases_dues.demi_coup || demi_coup == cases_dues.demi_coup + 1) &&
                          damier_affiche[arrivee] == cases_dues.piece && !mode_installation &&
                          cases_dues.navigations == nb_navigations && t - cases_dues.temps <= GESTE_MS;
    for (uint8_t i = 0; en_place && s > 0 && i < cases_dues.n; ++i)
        if (cases_dues.cases[i] == s) {
            // The squares before it are passed; the presses that remain follow it.
            cases_dues.n = static_cast<uint8_t>(cases_dues.n - i - 1);
            std::memmove(cases_dues.cases, cases_dues.cases + i + 1, cases_dues.n);
            cases_dues.temps = t;
            return true;
        }
    cases_dues.n = 0;
    return false;
}

// The square a press on the window or on the 3D board names (0 for none).
int case_pressee_2d(int X, int Y) {
    const TCelluleClic c = cellule_clic(500 - X, Y);
    return c.jouable ? c.s : 0;
}
int case_pressee_3d(int h) {
    return h == 0 ? 0 : damier_inverse ? 73 - h : h;
}

// Whether the press on either board goes to the move input. On the computer's turn it never does:
// it was made on the board before the answer, which the user has not seen. There it stops the
// search when the menu item lets a click do so outside a rated game, and does nothing else (the
// set-up, where the computer does not play, takes it as any press). Any press a rated game lets
// through takes the "Apprendre ?" panel away: it would stand over the move the user goes on to play.
bool pression_acceptee(TForm1* f, TShiftState shift, int s) {
    const unsigned t = GetMessageTime();
    // A press the system pairs with an owed one into a double click is a press of its own.
    static bool precedente_due = false;
    if (precedente_due) shift >> ssDouble;
    precedente_due = !shift.Contains(ssDouble) && pression_due(s, t);
    if (precedente_due) return false;
    if (!pression_retenue(shift)) return false;
    if (tour_ordinateur && mode_partie != 0) return false;
    f->Learn->Visible = false;
    if (!tour_ordinateur) return true;
    if (!f->Arretrflexionparclicsouris1->Checked) return false;
    if (mode_installation) return true;
    arret_recherche = 1;
    return false;
}

// The clicks still queued when a move is completed were made for it.
void abandonner_clics_en_attente() {
    clic_en_attente = 0;
    nb_clics_suivants = 0;
}

} // namespace

void mettre_clic_en_attente(int32_t x, int32_t y, bool double_clic) {
    const unsigned t = GetMessageTime();
    if (clic_en_attente != 1) {
        nb_clics_suivants = 0;
        clic_x = x;
        clic_y = y;
        temps_clic_en_attente = t;
        double_en_attente = double_clic;
        clic_en_attente = 1;
    } else if (nb_clics_suivants < CLICS_SUIVANTS_MAX) {
        clics_suivants[nb_clics_suivants++] = {x, y, t, double_clic};
    }
}

bool prendre_clic_en_attente(int32_t& x, int32_t& y) {
    if (clic_en_attente != 1) {
        nb_clics_suivants = 0;
        return false;
    }
    x = clic_x;
    y = clic_y;
    temps_clic_pris = temps_clic_en_attente;
    double_clic_pris = double_en_attente;
    if (nb_clics_suivants == 0) {
        clic_en_attente = 0;
        return true;
    }
    clic_x = clics_suivants[0].x;
    clic_y = clics_suivants[0].y;
    temps_clic_en_attente = clics_suivants[0].temps;
    double_en_attente = clics_suivants[0].double_clic;
    --nb_clics_suivants;
    for (size_t i = 0; i < nb_clics_suivants; ++i) clics_suivants[i] = clics_suivants[i + 1];
    return true;
}

bool attendre_affichage(unsigned t0, unsigned ms, const TLaisserPasser& passer) {
    while (GetTickCount() - t0 < ms)
        if (!passer()) return false;
    return true;
}

bool montrer_etapes_prise(const uint8_t* etapes, int n, uint8_t arrivee, uint8_t piece,
                          const TLaisserPasser& passer) {
    unsigned t0 = GetTickCount();
    for (int k = 1; k < n; ++k) {
        dessiner_case(etapes[k], piece);
        if (!passer()) return false;
        t0 = GetTickCount();
        if (!attendre_affichage(t0, 500, passer)) return false;
        dessiner_case(etapes[k], VIDE);
    }
    dessiner_case(arrivee, piece);
    if (!passer()) return false;
    return attendre_affichage(t0, 1000, passer);
}

TCelluleClic cellule_clic(int32_t x, int32_t y) {
    TCelluleClic c{};
    // Truncation toward zero: the 40 pixels right of the board still fall in column 0.
    c.u = x / 41;
    c.v = y / 41;
    c.sur_damier = c.u >= 0 && c.u <= 11 && c.v >= 0 && c.v <= 11;
    c.jouable = c.sur_damier && (c.u + c.v) % 2 == 1;
    if (c.jouable) {
        const int p = c.u / 2 + 6 * c.v + 1;
        c.s = static_cast<uint8_t>(damier_inverse ? 73 - p : p);
    }
    return c;
}

void TForm1::clic(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
    journal_pression("2d", X, Y, Shift.Contains(ssDouble), GetMessageTime());
    if (!pression_acceptee(this, Shift, case_pressee_2d(X, Y))) return;
    mettre_clic_en_attente(500 - X, Y, Shift.Contains(ssDouble));
    arret_recherche = 1;
    if (Onglet->ActivePage != Probleme0 && mode_installation) {
        mode_installation = 0;
        accorder_trait(damier_affiche);
    }
}

void TForm1::DamierImage1Click(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
    journal_pression("3d", X, Y, Shift.Contains(ssDouble), GetMessageTime());
    const int h = position_3d_touchee(coord_cases_3d, X, Y);
    if (!pression_acceptee(this, Shift, case_pressee_3d(h))) return;
    arret_recherche = 1;
    // A press between the boxes names no square: nothing is queued for the move input.
    if (h == 0) return;
    // A point inside the cell of place h in the 2D click space, which the move input decodes to h.
    const int r = (h - 1) / 6;
    const int k = (h - 1) % 6 + 1;
    mettre_clic_en_attente(80 * k - 40 * (r % 2), 38 * r + 38, Shift.Contains(ssDouble));
}

namespace {

// Erases every frame: the empty squares are drawn again.
void effacer_cadres() {
    for (int c = 1; c <= 72; ++c)
        if (damier[c] == VIDE) dessiner_case(static_cast<uint8_t>(c), 0);
}

void effacer_marques() {
    std::memset(saisie_coup.marques, 0, sizeof saisie_coup.marques);
}

void couronner(uint8_t s) {
    piece_choisie = code_a_l_arrivee(static_cast<uint8_t>(piece_choisie), s);
}

bool etapes_egales(int i, int n) {
    for (int k = 1; k <= n; ++k)
        if (chemins_etapes[i][k] != saisie_coup.etapes[k]) return false;
    return true;
}

void placer_piece(TForm1* form, uint8_t s) {
    dessiner_case(s, static_cast<uint8_t>(piece_palette));
    damier[s] = static_cast<uint8_t>(piece_palette);
    damier_affiche = damier;
    mode_partie = 0;
    // The later half-moves of the record no longer follow from a position that changed: they go,
    // from the record and from the list, as a move played here would drop them.
    if (demi_coup >= 0 && demi_coup < nb_demi_coups && demi_coup <= DERNIER_INSTANTANE &&
        std::memcmp(historique[demi_coup].cases + 1, damier.cases + 1, NB_CASES) != 0) {
        nb_demi_coups = demi_coup;
        trait_dernier = trait;
        ecrire_liste_coups(form, demi_coup);
    }
    // The half-move keeps its move: the one entered last and the captures now due are another's.
    stocker_position();
    compter_pions(form);
    recompter_pieces();
    form->Blancs->Text = AnsiString::Format(texte_message(MESSAGE_EVAL_BLANCS), evaluer_statique(BLANCS) / 2);
    form->Noirs->Text = AnsiString::Format(texte_message(MESSAGE_EVAL_NOIRS), evaluer_statique(NOIRS) / 2);
}

// Applies the finished move to the record and hands the turn over.
void terminer_coup(TForm1* form, uint8_t s) {
    ++coups_termines;
    abandonner_clics_en_attente();
    effacer_marques();
    piece_choisie = 0;
    saisie_coup.nb_etapes = 0;
    damier_affiche = damier;
    // The mover's running time is its total, in the record too.
    if (trait == NOIRS)
        horloge_noirs.total = temps_en_cours_noirs;
    else
        horloge_blancs.total = temps_en_cours_blancs;
    enregistrer_demi_coup(dernier_coup.depart, s, nb_prises_max);
    // A move played after the end takes the game up again.
    etat_partie = EN_COURS;
    compter_pions(form);
    // The computer answers for its own colour only: a move the user made for it (in the middle
    // of the record, where it waits) leaves the user's side to move.
    if (ordinateur_doit_jouer(form)) {
        tour_ordinateur = 1;
        return;
    }
    (trait == BLANCS ? debut_tour_blancs : debut_tour_noirs) = lire_heure();
    nb_coups_legaux = lister_coups_legaux(trait);
    if (nb_coups_legaux == 0) terminer_partie(form, FIN_SANS_COUP);
}

void jouer_prise(TForm1* form, uint8_t s) {
    TSaisieCoup& e = saisie_coup;
    const int n = nb_prises_max;
    // The landing squares after the last one clicked were filled in: the user clicks them still.
    const int premiere_due = e.marques[s] == MARQUE_ARRIVEE ? n + 1 : etapes_cliquees + 1;
    if (e.marques[s] == MARQUE_ARRIVEE) {
        for (int i = 0; i < nb_coups_legaux; ++i)
            if (listes_coups[1][i].arrivee == s && etapes_egales(i, e.nb_etapes - 1)) {
                for (int k = 1; k <= n; ++k) e.etapes[k] = chemins_etapes[i][k];
                break;
            }
        e.nb_etapes = static_cast<uint8_t>(n);
    }
    damier[e.depart] = VIDE;
    for (int i = 0; i < nb_coups_legaux; ++i)
        if (etapes_egales(i, n)) {
            for (int k = 1; k <= n; ++k) damier[chemins_prises[i][k]] = VIDE;
            break;
        }
    if (n > 1 && form->Dcomposerlesprises1->Checked) {
        coup_en_affichage = 1;
        dessiner_case(e.depart, 0);
        // The user's own move is shown to its end.
        montrer_etapes_prise(e.etapes, n, s, static_cast<uint8_t>(piece_choisie), [] {
            Application->ProcessMessagesExceptInput();
            return true;
        });
        coup_en_affichage = 0;
    }
    couronner(s);
    damier[s] = static_cast<uint8_t>(piece_choisie);
    dessiner_case(s, static_cast<uint8_t>(piece_choisie));
    effacer_cadres();
    noter_cases_dues(e.etapes, premiere_due, n, damier[s]);
    terminer_coup(form, s);
}

void saisir_prise(TForm1* form, uint8_t s) {
    TSaisieCoup& e = saisie_coup;
    const int n = nb_prises_max;
    if (e.marques[s] != 0) {
        ++e.nb_etapes;
        etapes_cliquees = e.nb_etapes;
        if (e.nb_etapes < n) {
            if (e.marques[s] < MARQUE_ARRIVEE) effacer_marques();
            effacer_cadres();
        }
        e.etapes[e.nb_etapes] = s;
    }
    const bool arrivee_cliquee = e.marques[s] == MARQUE_ARRIVEE;
    e.divergence = 0;
    if (!arrivee_cliquee) {
        int candidats[COUPS_MAX];
        int nc = 0;
        for (int i = 0; i < nb_coups_legaux; ++i)
            if (etapes_egales(i, e.nb_etapes)) candidats[nc++] = i;
        for (int k = e.nb_etapes + 1; k <= n && nc > 0; ++k) {
            e.marques[chemins_etapes[candidats[0]][k]] = MARQUE_ETAPE;
            for (int j = 1; j < nc; ++j) {
                const uint8_t a = chemins_etapes[candidats[j - 1]][k], b = chemins_etapes[candidats[j]][k];
                if (a != b) {
                    e.marques[a] = e.marques[b] = MARQUE_ETAPE;
                    e.divergence = 1;
                }
            }
            if (e.divergence) {
                for (int c = 1; c <= 72; ++c)
                    if (e.marques[c]) encadrer_case(static_cast<uint8_t>(c), COULEUR_ETAPE, tour_ordinateur);
                bool arrivees_distinctes = true;
                for (int a = 0; a < nc && arrivees_distinctes; ++a)
                    for (int b = a + 1; b < nc; ++b)
                        if (listes_coups[1][candidats[a]].arrivee == listes_coups[1][candidats[b]].arrivee) {
                            arrivees_distinctes = false;
                            break;
                        }
                if (arrivees_distinctes)
                    for (int a = 0; a < nc; ++a) {
                        const uint8_t f = listes_coups[1][candidats[a]].arrivee;
                        e.marques[f] = MARQUE_ARRIVEE;
                        encadrer_case(f, COULEUR_ARRIVEE, tour_ordinateur);
                    }
                break;
            }
            const uint8_t seule = chemins_etapes[candidats[0]][k];
            e.nb_etapes = static_cast<uint8_t>(k);
            if (k != n) e.marques[seule] = 0;
            e.etapes[k] = seule;
            s = seule;
        }
    }
    dernier_coup.arrivee = s;
    if ((e.nb_etapes >= n && e.marques[s] != 0) || e.marques[s] == MARQUE_ARRIVEE) jouer_prise(form, s);
}

void saisir_deplacement(TForm1* form, uint8_t s) {
    TSaisieCoup& e = saisie_coup;
    const bool sur_le_choix = e.nb_etapes == 0;
    if (sur_le_choix) {
        e.nb_etapes = 1;
        for (int i = 0; i < nb_coups_legaux; ++i) e.marques[chemins_etapes[i][1]] = MARQUE_ETAPE;
        if (nb_coups_legaux > 1) {
            e.divergence = 1;
            for (int c = 1; c <= 72; ++c)
                if (e.marques[c]) encadrer_case(static_cast<uint8_t>(c), COULEUR_ARRIVEE, tour_ordinateur);
            return;
        }
        e.nb_etapes = 2;
        s = chemins_etapes[0][1];
    }
    if (e.marques[s] == 0) return;
    dernier_coup.arrivee = s;
    couronner(s);
    damier[s] = static_cast<uint8_t>(piece_choisie);
    damier[e.depart] = VIDE;
    dessiner_case(s, static_cast<uint8_t>(piece_choisie));
    effacer_cadres();
    const uint8_t arrivee[2] = {0, s};
    noter_cases_dues(arrivee, sur_le_choix ? 1 : 2, 1, damier[s]);
    terminer_coup(form, s);
}

} // namespace

void TForm1::clic1(int x, int y) {
    const TCelluleClic c = cellule_clic(x, y);
    const bool double_clic = std::exchange(double_clic_pris, false);
    const uint8_t levee_avant = std::exchange(case_levee_au_dernier_clic, 0);
    Nulrefus->Visible = false;
    if (piece_choisie == 0) compter_pions(this);
    if (tour_ordinateur && mode_installation == 0) return;
    damier[0] = CASE_BORD;
    if (!c.sur_damier) return;
    if (Jeuenaveugle1->Checked) charger_fonds_coches(this);
    if (mode_installation == 1) {
        // A click in the band right of the board is no cell of it.
        if (c.jouable && x >= 0 && y >= 0) placer_piece(this, c.s);
        return;
    }
    if (!c.jouable) return;
    uint8_t s = c.s;
    if (!Humaincontrehumain1->Checked) damier = damier_affiche;
    arret_recherche = 1;
    if (!Timer1->Enabled) {
        debut_tour_blancs = debut_tour_noirs = lire_heure();
        Timer1->Enabled = true;
        Pause2->Checked = false;
    }
    TSaisieCoup& e = saisie_coup;
    // Who double-clicks a piece means to pick it up: the second press keeps the pick its first made.
    if (double_clic && piece_choisie != 0 && s == e.depart && s == levee_avant) {
        case_levee_au_dernier_clic = s;
        return;
    }
    if (piece_choisie != 0 && s == e.depart && e.marques[s] == 0) {
        dessiner_case(s, static_cast<uint8_t>(piece_choisie));
        piece_choisie = 0;
        e.nb_etapes = 0;
        effacer_cadres();
        effacer_marques();
        return;
    }
    if (piece_choisie == 0) {
        nb_coups_legaux = lister_coups_legaux(trait);
        montrer_prise_obligatoire(this);
        dernier_coup.depart = s;
        bool mobile = false;
        for (int i = 0; i < nb_coups_legaux && !mobile; ++i) mobile = listes_coups[1][i].depart == s;
        if (!mobile) return;
        nb_coups_legaux = lister_coups_piece(s, trait);
        encadrer_case(s, COULEUR_CHOIX, tour_ordinateur);
        std::memset(&e, 0, sizeof e);
        etapes_cliquees = 0;
        e.depart = s;
        piece_choisie = damier[s];
        case_levee_au_dernier_clic = s;
    }
    dernier_coup.arrivee = s;
    if (nb_prises_max != 0) {
        if (e.nb_etapes <= nb_prises_max) saisir_prise(this, s);
    } else {
        saisir_deplacement(this, s);
    }
}
