/*
 * Writes the move-input trace, one line per event, to the file named by DALVOR_JOURNAL. Each
 * public function returns at once when no file is open; otherwise it formats its line and appends
 * it through ecrire. journal_attente builds the largest line: the waiting state plus screen points
 * for every square and clickable control, taken from point_case and centre, with "-1,-1" for a
 * point that has no place. It writes that line only when it differs from the last one.
 */
#include "game/journal_saisie.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "engine/damier.h"
#include "engine/partie.h"
#include "forms/unit1.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"

namespace {

// The static is set once, on the first call from any function here, and the file then stays open
// in append mode. An unset or empty variable leaves it null for the whole run, so every journal
// call does nothing.
FILE* fichier() {
    static FILE* f = [] {
        const char* chemin = std::getenv("DALVOR_JOURNAL");
        return chemin && *chemin ? std::fopen(chemin, "a") : nullptr;
    }();
    return f;
}

void ecrire(const std::string& ligne) {
    FILE* f = fichier();
    if (!f) return;
    std::fputs(ligne.c_str(), f);
    std::fputc('\n', f);
    // Flushing after each line lets the file's reader see every event as soon as it is written.
    std::fflush(f);
}

// The last attente line written, compared against in journal_attente.
std::string derniere_attente;

// A point of square s's click place on the screen: the 2D cell's centre, or in 3D a point of its
// box that the hit test gives to s (boxes of two rows overlap).
bool point_case(TForm1* f, int s, TPoint& p) {
    // With the board flipped, square numbers mirror: s=1 becomes place 72, s=72 becomes 1.
    const int place = damier_inverse ? 73 - s : s;
    if (f->Panel10->Visible) {
        const int x0 = coord_cases_3d.x[place], y0 = coord_cases_3d.y[place];
        // Tries points down from the box's half height, at three x offsets each. The first point
        // that the hit test gives to place wins; when none does, the caller writes -1,-1.
        for (int dy = HAUTEUR_BOITE_3D / 2; dy > 0; --dy)
            for (int dx : {LARGEUR_BOITE_3D / 2, LARGEUR_BOITE_3D / 3, 2 * LARGEUR_BOITE_3D / 3})
                if (position_3d_touchee(coord_cases_3d, x0 + dx, y0 + dy) == place) {
                    p = f->Image5->ClientToScreen(TPoint{x0 + dx, y0 + dy});
                    return true;
                }
        return false;
    }
    // 2D: six squares per row of twelve columns, shifted one column on even rows, with 41-pixel
    // cells mirrored from x=500. Place 1: v=0, u=1, giving (439,20); place 7: v=1, u=0, giving
    // (480,61).
    const int v = (place - 1) / 6;
    const int u = 2 * ((place - 1) % 6) + (v % 2 == 0 ? 1 : 0);
    p = f->ClientToScreen(TPoint{500 - (41 * u + 20), 41 * v + 20});
    return true;
}

std::string centre(const TRect& r) {
    // A zero-width rectangle, such as a hidden menu item's, gives -1,-1.
    if (r.Width() <= 0) return "-1,-1";
    return std::to_string((r.Left + r.Right) / 2) + "," + std::to_string((r.Top + r.Bottom) / 2);
}

std::string centre(TControl* c) {
    const TPoint p = c->ClientToScreen(TPoint{c->Width / 2, c->Height / 2});
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

} // namespace

bool journal_actif() {
    return fichier() != nullptr;
}

void journal_pression(const char* plateau, int x, int y, bool double_clic, unsigned temps) {
    if (!journal_actif()) return;
    char t[96];
    std::snprintf(t, sizeof t, "pression %s %d %d%s t %u", plateau, x, y, double_clic ? " double" : "",
                  temps);
    ecrire(t);
}

void journal_intro(TForm1* f) {
    if (!journal_actif()) return;
    ecrire("intro 2d " + centre(f->SpeedButton6) + " classique " + centre(f->SpeedButton7));
}

void journal_ordinateur() {
    if (!journal_actif()) return;
    ecrire("ordinateur " + std::to_string(demi_coup));
}

void journal_reflexion(bool debut) {
    if (!journal_actif()) return;
    ecrire((debut ? "reflexion " : "reflexion_finie ") + std::to_string(demi_coup));
}

void journal_clic_pris(int32_t x, int32_t y) {
    if (!journal_actif()) return;
    ecrire("clic " + std::to_string(x) + " " + std::to_string(y));
}

void journal_demi_coup(int32_t n, uint8_t depart, uint8_t arrivee, uint8_t nb_prises) {
    if (!journal_actif()) return;
    char t[80];
    std::snprintf(t, sizeof t, "coup %d %d %d %d", n, depart, arrivee, nb_prises);
    ecrire(t);
}

void journal_attente(TForm1* f) {
    if (!journal_actif()) return;
    std::string t = "attente " + std::to_string(demi_coup) + " trait " + (trait == BLANCS ? "B" : "N") +
                    " choisie " + std::to_string(piece_choisie) + " vue " +
                    (f->Panel10->Visible ? "3d" : "2d");
    // The game's result state, and where the 3D board's draw offer stands.
    t += " etat " + std::to_string(etat_partie) + " nul " +
         (f->Panel10->Visible && f->Proposernul->Visible ? centre(f->Proposernul) : std::string("-1,-1"));
    t += " position ";
    // One character per square, '0' plus the shown square's code.
    for (int s = 1; s <= 72; ++s) t += static_cast<char>('0' + damier_affiche[s]);
    t += " cases";
    for (int s = 1; s <= 72; ++s) {
        TPoint p{};
        if (!point_case(f, s, p)) p = {-1, -1};
        t += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    t += " niveau " + std::to_string(niveau) + " menu_niveau " + centre(f->Niveau1->ScreenRect());
    // Its items, where they show while the menu is open.
    for (int i = 0; i < f->Niveau1->Count(); ++i) t += " " + centre(f->Niveau1->Items[i]->ScreenRect());
    t += " liste";
    for (int i = 0; i < f->ListBox1->Items->Count; ++i) {
        const TRect r = f->ListBox1->ItemRect(i);
        const TPoint p = f->ListBox1->ClientToScreen(TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        t += " " + (r.Width() > 0 ? std::to_string(p.x) + "," + std::to_string(p.y) : std::string("-1,-1"));
    }
    // Unchanged state is not written again.
    if (t == derniere_attente) return;
    derniere_attente = t;
    ecrire(t);
}
