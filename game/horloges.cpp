#include "game/horloges.h"

#include <algorithm>

#include "engine/damier.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/fin_partie.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/temps.h"
#include "game/socle/tour.h"
#include "platform/vcl.h"

namespace {

// The seconds the running search had counted when the clocks were zeroed during it: what it
// shows afterwards counts from the zeroing.
int32_t decalage_recherche = 0;

// A rating below this gives the human twice the time.
constexpr int32_t POINTS_TEMPS_SIMPLE = 1800;

THorloge& horloge(int camp) {
    return camp == NOIRS ? horloge_noirs : horloge_blancs;
}

// Shows the value of the clock's last display; seconds before minutes, 2D before 3D.
void ecrire_etiquettes(TForm1* f, int camp, const AnsiString& sec, const AnsiString& min) {
    if (camp == NOIRS) {
        f->secnoir->Caption = sec;
        f->minnoir->Caption = min;
        f->secnoir3d->Caption = sec;
        f->minnoir3d->Caption = min;
    } else {
        f->secblanc->Caption = sec;
        f->minblanc->Caption = min;
        f->secblanc3d->Caption = sec;
        f->minblanc3d->Caption = min;
    }
}

} // namespace

void aligner_temps_en_cours() {
    temps_en_cours_blancs = horloge_blancs.total;
    temps_en_cours_noirs = horloge_noirs.total;
    temps_en_cours = trait == NOIRS ? temps_en_cours_noirs : temps_en_cours_blancs;
}

std::string texte_minutes(int32_t v) {
    return std::to_string(v / 60);
}

std::string texte_secondes(int32_t v) {
    const int32_t s = v - 60 * (v / 60);
    return s >= 0 && s < 10 ? "0" + std::to_string(s) : std::to_string(s);
}

void montrer_horloge(TForm1* form, int camp, int32_t v) {
    THorloge& h = horloge(camp);
    h.minutes = v / 60;
    h.secondes = v - 60 * h.minutes;
    ecrire_etiquettes(form, camp, texte_secondes(v), texte_minutes(v));
}

bool horloge_en_marche(TForm1* form) {
    // No clock runs on the intro screen, once the game has ended, nor while the analysis goes
    // through the game: nobody plays.
    return form->Tag != 0 && etat_partie == EN_COURS && !analyse_partie && !tour_ordinateur &&
           !ordinateur_au_trait(form);
}

void clore_tour_sans_coup(TForm1* form) {
    if (form->Timer1->Enabled && horloge_en_marche(form)) {
        const int camp = trait == NOIRS ? NOIRS : BLANCS;
        THorloge& h = horloge(camp);
        h.total += lire_heure() - (camp == NOIRS ? debut_tour_noirs : debut_tour_blancs);
        aligner_temps_en_cours();
        montrer_horloge(form, camp, h.total);
    }
    debut_tour_blancs = debut_tour_noirs = lire_heure();
}

void TForm1::ajouter_temps(TObject*) {
    if (!horloge_en_marche(this)) return;
    const int camp = trait == NOIRS ? NOIRS : BLANCS;
    const int32_t debut = camp == NOIRS ? debut_tour_noirs : debut_tour_blancs;
    temps_en_cours = lire_heure() - debut + horloge(camp).total;
    (camp == NOIRS ? temps_en_cours_noirs : temps_en_cours_blancs) = temps_en_cours;
    montrer_horloge(this, camp, temps_en_cours);
}

void afficher_temps(TForm1* form, int32_t secondes) {
    // A search given up by a command belongs to a position no longer on the board, and the
    // analysis's searches are nobody's turn: their time is nobody's.
    if (reflexion_adverse || recherche_annulee || analyse_partie) return;
    secondes = std::max(0, secondes - decalage_recherche);
    const int camp = trait == NOIRS ? NOIRS : BLANCS;
    horloge(camp).total = secondes;
    montrer_horloge(form, camp, secondes);
}

int32_t limite_forfait(int32_t n, int32_t k) {
    const int64_t limite = n < 100 ? k : (static_cast<int64_t>(n) + 1) * k / 100;
    return static_cast<int32_t>(std::min<int64_t>(limite + 2, INT32_MAX));
}

TForfaitTemps forfait_temps(int32_t total_ordinateur, int32_t total_humain, int32_t points_humain, int32_t n,
                            int32_t k) {
    const int32_t l = limite_forfait(n, k);
    const int32_t d = points_humain < POINTS_TEMPS_SIMPLE ? 2 : 1;
    return {total_ordinateur > l, total_humain / d > l};
}

void controler_temps(TForm1* form) {
    if (mode_partie == MODE_ENTRAINEMENT) return;
    const bool ordinateur_noir = trait == NOIRS;
    const THorloge& ordinateur = ordinateur_noir ? horloge_noirs : horloge_blancs;
    const THorloge& humain = ordinateur_noir ? horloge_blancs : horloge_noirs;
    const int32_t points = ordinateur_noir ? points_blancs : points_noirs;
    const TForfaitTemps f = forfait_temps(ordinateur.total, humain.total, points, demi_coup, cadence_limite);
    // Black first; a second verdict finds the match over and changes nothing.
    if (ordinateur_noir) {
        if (f.ordinateur) terminer_partie(form, FIN_TEMPS_ORDINATEUR);
        if (f.humain) terminer_partie(form, FIN_TEMPS_HUMAIN);
    } else {
        if (f.humain) terminer_partie(form, FIN_TEMPS_HUMAIN);
        if (f.ordinateur) terminer_partie(form, FIN_TEMPS_ORDINATEUR);
    }
}

void placer_noms_3d(TForm1* f) {
    const int noir = f->Horlogenoir3d->Top, blanc = f->Horlogeblanc3d->Top;
    if (noir == blanc) return;
    const int haut = std::min<int>(f->N3D->Top, f->B3D->Top), bas = std::max<int>(f->N3D->Top, f->B3D->Top);
    f->N3D->Top = noir < blanc ? haut : bas;
    f->B3D->Top = noir < blanc ? bas : haut;
}

void commencer_temps_recherche() {
    decalage_recherche = 0;
}

void remettre_horloges(TForm1* f) {
    // The computer's search counts on from its side's total at its start.
    if (ordinateur_en_recherche()) decalage_recherche = lire_heure() - temps_depart;
    horloge_blancs = {0, 0, 0};
    horloge_noirs = {0, 0, 0};
    aligner_temps_en_cours();
    debut_tour_blancs = lire_heure();
    debut_tour_noirs = lire_heure();
    for (TLabel* l : {f->secnoir, f->minnoir, f->secblanc, f->minblanc, f->secnoir3d, f->minnoir3d,
                      f->secblanc3d, f->minblanc3d})
        l->Caption = "0";
}

void reprendre_horloges(TForm1* f) {
    aligner_temps_en_cours();
    debut_tour_blancs = debut_tour_noirs = lire_heure();
    montrer_horloge(f, NOIRS, horloge_noirs.total);
    montrer_horloge(f, BLANCS, horloge_blancs.total);
}

void TForm1::Horlogeszro1Click(TObject*) {
    remettre_horloges(this);
    mode_partie = MODE_ENTRAINEMENT;
}

void TForm1::Pause2Click(TObject*) {
    if (Timer1->Enabled) {
        Timer1->Enabled = false;
        Pause2->Checked = true;
        return;
    }
    debut_tour_blancs = debut_tour_noirs = lire_heure();
    Timer1->Enabled = true;
    Pause2->Checked = false;
}
