#include "game/menus_partie.h"

#include "engine/partie.h"
#include "forms/unit1.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/tour.h"

namespace {

// The rule runs after every dispatch, inside searches too: only a change is written.
template <class C> void activer(C* c, bool actif) {
    if (bool(c->Enabled) != actif) c->Enabled = actif;
}

} // namespace

void regler_menus(TForm1* f) {
    const bool libre = mode_partie != MODE_MATCH;
    const bool recherche = ordinateur_en_recherche();
    activer(f->Fichier1, libre && (!recherche || f->Ordinateurcontreordinateur1->Checked));
    for (TMenuItem* m :
         {f->Nouveau2, f->Humaincontrehumain1, f->Sauver1, f->Ouvrir1, f->Imprimer1, f->Quitter1})
        activer(m, !recherche);
    for (TMenuItem* m : {f->Joueurs1, f->Analyse2, f->Ouvertures1}) activer(m, libre && !recherche);
    // A rated match is the human's own game: no learning session hands his side to the computer.
    activer(f->Apprentissage1, libre);
    activer(f->Edition1, !recherche);
    activer(f->Probleme, libre && !recherche);
    for (TMenuItem* m : {f->Rflexionsurtempsadverse1, f->Horlogeszro1, f->Pause1}) activer(m, libre);
    // During a match the level may still change in the first ten half-moves.
    if (libre)
        activer(f->Niveau1, true);
    else if (demi_coup > 10)
        activer(f->Niveau1, false);
    permettre_navigation(f, libre);
    activer(f->Arretrflexionparclicsouris1, libre);
    if (libre) activer(f->Numroterlescase1, true);
    // The user's draw offer waits while the computer searches; the loop's next pass gives it back.
    if (recherche) activer(f->Proposernul, false);
}
