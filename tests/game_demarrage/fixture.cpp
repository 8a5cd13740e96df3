#include "tests/game_demarrage/fixture.h"

#include <cstring>

#include "engine/generation.h"
#include "engine/hachage.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "game/installation.h"
#include "engine/recherche.h"
#include "forms/fenetres.h"
#include "game/historique.h"
#include "game/saisie_coup.h"
#include "game/socle/noms_joueurs.h"

void Demarrage::SetUp() {
    // Searches on the opponent's time stay short.
    profondeur_limite = 2;
}

void Demarrage::TearDown() {
    // Nothing on the way may have failed with a box.
    for (const TTestServices::Box& b : services.boxes) ADD_FAILURE() << b.caption << ": " << b.text;
    fermer();
    profondeur_limite = 30;
    liberer_hachage();
}

void Demarrage::ouvrir() {
    LoopDriver.Reset();
    // A failed start-up records its exit instead of ending the process.
    LoopDriver.SetTestMode(1000);
    creer_fenetres();
    Form1->FormActivate(Form1);
}

void Demarrage::fermer() {
    if (!Form1) return;
    Application->SetProcessMessagesHook(nullptr);
    detruire_fenetres();
    LoopDriver.SetTestMode(0);
    LoopDriver.Reset();
    installer_hote(hote_sans_fenetre());
}

void Demarrage::demarrer(TSpeedButton* TForm1::*bouton) {
    (Form1->*bouton)->DoClick();
    LoopDriver.SetTestMode(3);
    LoopDriver.Run();
}

TPartieJouee Demarrage::jouer(int n) {
    TPartieJouee p;
    for (int s = 1; s <= NB_CASES; ++s) damier[s] = s <= 30 ? PION_NOIR : s >= 43 ? PION_BLANC : VIDE;
    std::strcpy(nom_joueur_blancs, "Alice");
    std::strcpy(nom_joueur_noirs, "Bernard");
    // The computer's colour is the last mover's: a resumed game has the user to move.
    couleur_ordinateur = n % 2 ? 0 : 1;
    horloge_blancs.total = horloge_noirs.total = 0;
    trait = BLANCS;
    demi_coup = nb_demi_coups = 0;
    dernier_coup = {0, 0};
    nb_prises_max = 0;
    stocker_instantane();
    for (int k = 1; k <= n; ++k) {
        if (lister_coups_legaux(trait) == 0) {
            ADD_FAILURE() << "no move at half-move " << k;
            break;
        }
        // The last move of the list, so the game leaves the first moves' squares.
        const TCoup c = listes_coups[1][nb_coups[1] - 1];
        damier[c.arrivee] = damier[c.depart];
        damier[c.depart] = VIDE;
        for (int i = 0; i < c.nb_prises; ++i) damier[c.prises[i]] = VIDE;
        (trait == BLANCS ? horloge_blancs : horloge_noirs).total += 7 * k;
        demi_coup = nb_demi_coups = k;
        dernier_coup = {c.depart, c.arrivee};
        nb_prises_max = c.nb_prises;
        stocker_instantane();
        if (Form1) noter_coup(c.arrivee);
        trait = trait == BLANCS ? NOIRS : BLANCS;
        trait_dernier = trait;
    }
    p.demi_coups = n;
    p.position = damier;
    p.temps_blancs = horloge_blancs.total;
    p.temps_noirs = horloge_noirs.total;
    return p;
}
