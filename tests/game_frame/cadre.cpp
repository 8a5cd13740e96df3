/*
 * Sets up the windowed game before each frame test and takes it down after, and runs the game loop
 * for a bounded number of passes with a hook at each message dispatch. poser and jouer_record
 * write the boards, the counters and the stored snapshots directly, so a test starts from a chosen
 * position or record without playing it.
 */
#include "tests/game_frame/cadre.h"

#include <filesystem>

#include "engine/damier.h"
#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/fenetres.h"
#include "game/boucle_jeu.h"
#include "game/historique.h"
#include "game/installation.h"
#include "game/saisie_coup.h"
#include "game/socle/partie_en_cours.h"

namespace fs = std::filesystem;

void Cadre::SetUp() {
    LoopDriver.Reset();
    creer_fenetres();
    installer_hote_fenetre(Form1);
    // Past the start-up: the clocks tick.
    Form1->Tag = 1;
    Form1->Franais1->Checked = true;
    mode_installation = 0;
    analyse_partie = 0;
    oublier_partie_analysee();
    demarrer_ordinateur = 0;
    fin_programme = 0;
    contre_ordinateur = 1;
    couleur_ordinateur = 1;
    clic_en_attente = 0;
    profondeur_limite = 2;
    allouer_listes_coups();
    Form1->remplir(Form1);
    prise_multiple = 0;
    arret_recherche = recherche_annulee = 0;
}

// Puts back the windowless host and the depth limit of 30 after SetUp lowered it to 2.
void Cadre::TearDown() {
    Application->SetProcessMessagesHook(nullptr);
    LoopDriver.SetTestMode(0);
    LoopDriver.Reset();
    installer_hote(hote_sans_fenetre());
    detruire_fenetres();
    profondeur_limite = 30;
}

// The hook is set before the loop starts and removed after Run returns, so no later dispatch calls
// a function whose captures have gone.
void Cadre::courir(long passes, std::function<void(long)> a_chaque_appel) {
    Application->SetProcessMessagesHook(std::move(a_chaque_appel));
    LoopDriver.SetTestMode(passes);
    executer_boucle_jeu(Form1);
    LoopDriver.Run();
    Application->SetProcessMessagesHook(nullptr);
}

// Half-moves are numbered from 1: k = 1 goes from 8 to 12 with White's clock at 10, k = 7 from 50
// to 6. Each snapshot is stored before its move is listed, and the side to move flips after each.
void Cadre::jouer_record(int n) {
    for (int k = 1; k <= n; ++k) {
        demi_coup = nb_demi_coups = k;
        dernier_coup.depart = static_cast<uint8_t>(depart(k));
        dernier_coup.arrivee = static_cast<uint8_t>(arrivee(k));
        nb_prises_max = 0;
        horloge_blancs.total = 10 * k;
        stocker_instantane();
        noter_coup(static_cast<uint8_t>(arrivee(k)));
        trait = trait == BLANCS ? NOIRS : BLANCS;
        trait_dernier = trait;
    }
}

void Cadre::poser(std::initializer_list<Piece> pieces, int8_t camp) {
    damier = position(pieces);
    damier_affiche = damier;
    trait = static_cast<uint8_t>(camp);
    demi_coup = nb_demi_coups = 0;
    dernier_coup = {0, 0};
    nb_prises_max = 0;
    stocker_instantane();
    Form1->ListBox1->Clear();
}

DossierProgramme::DossierProgramme() {
    // The picture sets and the big tables are only read: links to them keep the copy small.
    for (const fs::directory_entry& e : fs::directory_iterator(DALVOR_PROGRAM_DIR)) {
        const fs::path vers = fs::path(chemin_) / e.path().filename();
        // A folder is linked when its name begins with Images (rfind at 0 tests the prefix), a
        // file when it exceeds 200 KiB (204800 bytes); everything else is copied.
        const bool lien = e.is_directory() ? e.path().filename().string().rfind("Images", 0) == 0
                                           : e.file_size() > 200 * 1024;
        if (lien)
            fs::create_symlink(e.path(), vers);
        else
            fs::copy(e.path(), vers, fs::copy_options::recursive);
    }
    dossier_.rendre_courant();
}
