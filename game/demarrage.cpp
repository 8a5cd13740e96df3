// Start-up and shutdown: the intro screen's activations, the start-up run by the intro board
// buttons, the about panel and the two ways out.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "display/affichage.h"
#include "display/coordonnees_3d.h"
#include "display/dossier_programme.h"
#include "engine/apprentissage.h"
#include "engine/damier.h"
#include "engine/host.h"
#include "engine/finales.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "game/bibliotheque.h"
#include "game/boucle_jeu.h"
#include "game/fichiers_partie.h"
#include "game/horloges.h"
#include "game/journal_saisie.h"
#include "game/reglages.h"
#include "game/socle/erreurs.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/temps.h"
#include "game/socle/tour.h"
#include "parameters/fichier_parametres.h"
#include "platform/vcl.h"
#include "localisation/langues.h"

namespace {

// Everything the start-up opens before the game: tables, libraries, pictures, defaults.
// False when the program cannot go on (the key file is missing; already reported).
bool ouvrir_tables_et_images(TForm1* f) {
    taille_hachage = 100;
    marge_hachage = 2;
    if (!initialiser_hachage()) {
        garder_langue_derniere_partie();
        LoopDriver.Exit(1);
        return false;
    }
    charger_bibliotheque_depart(*Form2->Liste_Ouvertures->Items, "Ouvert_b.ouv");
    charger_bibliotheque_depart(*Form3->Liste_Ouvertures->Items, "Ouvert_n.ouv");
    charger_positions_apprises();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    revoir_probleme = 0;
    // Named from the program folder rather than entered: a missing Parametres folder reads like a
    // missing file, with the box, and the start-up goes on.
    lire_parametres(ResolveFileName(AnsiString(dossier_programme) + "/Parametres/defaut_can.par").c_str());
    charger_images_2d(f);
    remplir_coord_cases_3d();
    style_damier = 0;
    return true;
}

// The time the start-up's boxes stand open is nobody's: the tick that shows the running clock
// stops while one lives, rather than count that time on screen, and then runs as it did.
class TTicArrete {
public:
    explicit TTicArrete(TTimer* timer) : timer_(timer), marche_(timer->Enabled) { timer_->Enabled = false; }
    ~TTicArrete() { timer_->Enabled = marche_; }
    TTicArrete(const TTicArrete&) = delete;
    TTicArrete& operator=(const TTicArrete&) = delete;

private:
    TTimer* timer_;
    bool marche_;
};

// The 3D styles whose background is missing cannot be chosen.
void sonder_styles(TForm1* f) {
    for (int n = 3; n <= 8; ++n)
        if (!FileExists(AnsiString::Format("damier%ds.bmp", n))) article_style(f, n)->Enabled = false;
}

// The style of an intro button. The styles probed at start-up fall back to Classique when their
// pictures are missing; the others load picture set 1 first.
void demarrer(TForm1* f, TMenuItem* article, void (TForm1::*style)(TObject*), bool reprendre) {
    {
        // Declared first, it outlives every start-up box: those shown at once (a missing key
        // file) and those kept below, which a start-up cut short shows as the scope ends.
        const TTicArrete tic(f->Timer1);
        // A file the start-up cannot read is reported over the window it leaves, the board drawn
        // and the clocks set, not over a window half built.
        TErreursRetenues erreurs;
        {
            // The 2D pictures, set 1 and the style's that cannot be read stand in: one box for
            // them all.
            const TImagesIllisibles illisibles;
            f->Introduction(f);
            if (LoopDriver.UnwindRequested()) return;
            const bool sonde = article != f->Damier2D1 && article != f->Damier3D1 && article != f->Damier3D2;
            if (sonde && article->Enabled) {
                (f->*style)(f);
            } else {
                f->charge3d(f);
                (f->*(sonde ? &TForm1::Damier3D1Click : style))(f);
            }
        }
        if (reprendre) reprendre_derniere_partie(f);
        if (!erreurs.vide()) {
            f->Repaint();
            erreurs.montrer();
            // The time the boxes stood open is nobody's: the turn starts now.
            reprendre_horloges(f);
        }
    }
    executer_boucle_jeu(f);
}

// Whether the user quits all the same when the last game cannot be written: the game on the
// board would be lost with the program.
bool quitter_sans_sauver(const char* fichier) {
    std::string chemin = ResolveFileName(fichier);
    if (chemin.empty() || chemin[0] != '/') chemin = GetCurrentDir().str() + "/" + chemin;
    const AnsiString texte = AnsiString::Format(texte_message(MESSAGE_QUITTER_SANS_SAUVER), chemin.c_str());
    // Enter keeps the game.
    return Application->MessageBox(texte, Application->Title, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
           IDYES;
}

void terminer_programme() {
    vider_hachage();
    fin_programme = 1;
    liberer_hachage();
    liberer_listes_coups();
}

} // namespace

void TForm1::FormActivate(TObject*) {
    installer_hote_fenetre(this);
    // A last72.dam that cannot be read is reported over the intro screen drawn in its language.
    TErreursRetenues erreurs;
    if (Tag == 0) lire_partie("last72.dam");
    decocher_langues();
    choisir_article_langue(langue);
    // The intro's language button, by language code: English when no item is checked.
    static void (TForm1::*const boutons[NOMBRE_LANGUES])(TObject*) = {
        &TForm1::Button5Click, &TForm1::Button6Click, &TForm1::Button7Click,
        &TForm1::Button2Click, &TForm1::Button8Click, &TForm1::Button1AClick};
    const int code = langue_cochee();
    (this->*boutons[code < 0 ? LANGUE_ANGLAIS : code])(this);
    if (!erreurs.vide()) {
        Repaint();
        erreurs.montrer();
    }
    if (Tag == 0) journal_intro(this);
}

void TForm1::Introduction(TObject*) {
    installer_hote_fenetre(this);
    // The board's pictures that cannot be read are reported like any file the game reads.
    boite_images_illisibles = afficher_erreur;
    Tag = 1;
    // The clocks show zero from here on, even when a missing file stops the start-up.
    remettre_horloges(this);
    Alphabeticalnumber1->Visible = false;
    Label5->Caption = "DALVOR 3D";
    Label6->Caption = "Version 7.00";
    Panel10->Visible = true;
    Nouvelle_partie->ActivePage = Entrainement;
    dossier_programme = GetCurrentDir().str();
    sonder_styles(this);
    for (TMenuItem* m :
         {Ouverturespourlesblancs1, Ouverturespourlesnoirs1, Changerlesparamtres1, Sauverlesparamtres1})
        m->Visible = true;
    for (TMenuItem* m : {Crerunfichiertexte1, Ouvrirunfichiertexte1, Sauverlesparamtres1}) m->Enabled = true;
    SetCurrentDir(dossier_programme);
    fin_programme = 0;
    etat_partie = EN_COURS;
    // The calling button is among the intro's controls: they are freed once its handler is over.
    Intro->Visible = false;
    if (!ouvrir_tables_et_images(this)) return;
    for (TControl* c : {static_cast<TControl*>(Panel6), static_cast<TControl*>(Panel7),
                        static_cast<TControl*>(ListBox1), static_cast<TControl*>(ListBox2)})
        c->Visible = true;
    for (TMenuItem* m :
         {Fichier1, Edition1, Affichage1, Joueurs1, Niveau1, Ouvertures1, Analyse2, Apprentissage1, Options1})
        m->Visible = true;
    Joue->Visible = true;
    Onglet->Visible = true;
    // The names on show are the game's: the record keeps them, so a resumed game shows them again.
    std::snprintf(nom_joueur_noirs, sizeof nom_joueur_noirs, "%s", "Dalvor");
    std::snprintf(nom_joueur_blancs, sizeof nom_joueur_blancs, "%s", "Inconnu");
    remplir(this);
    debut_tour_blancs = debut_tour_noirs = lire_heure();
    horloge_blancs.total = horloge_noirs.total = 0;
    aligner_temps_en_cours();
    decocher_niveaux(this);
    Niveau05->Checked = true;
    niveau = 5;
    cadence_temps = 160;
    cadence_limite = 178;
    Nbminutes->Text = "3";
    tour_ordinateur = 0;
    contre_ordinateur = 1;
    couleur_ordinateur = 1;
    utiliser_bibliotheque = 1;
    Couleurordi->Caption = "Ordinateur noir";
    montrer_noms(this);
    Onglet->ActivePage = Liste;
    mode_installation = 0;
    reflexion_adverse = 0;
    vider_hachage();
    bases_chargees = 1;
    charger_bases_finales();
}

// "Damier 2D" picture button (SpeedButton6) of the main window's intro screen
void TForm1::SpeedButton6Click(TObject*) {
    demarrer(this, Damier2D1, &TForm1::Damier2D1Click, false);
}
// "Classique" picture button (SpeedButton7) of the main window's intro screen
void TForm1::SpeedButton7Click(TObject*) {
    demarrer(this, Damier3D1, &TForm1::Damier3D1Click, true);
}
// "Nuit" picture button (SpeedButton8) of the main window's intro screen
void TForm1::SpeedButton8Click(TObject*) {
    demarrer(this, Damier3D2, &TForm1::Damier3D2Click, true);
}
// "Luxe" picture button (SpeedButton9) of the main window's intro screen
void TForm1::SpeedButton9Click(TObject*) {
    demarrer(this, Damier3D3, &TForm1::Damier3D3Click, true);
}
// "Copacabana" picture button (SpeedButton15) of the main window's intro screen
void TForm1::SpeedButton15Click(TObject*) {
    demarrer(this, Damier3D4, &TForm1::Damier3D4Click, true);
}
// "Ipanema" picture button (SpeedButton16) of the main window's intro screen
void TForm1::SpeedButton16Click(TObject*) {
    demarrer(this, Damier3D5, &TForm1::Damier3D5Click, true);
}
// "Inferno" picture button (SpeedButton17) of the main window's intro screen
void TForm1::SpeedButton17Click(TObject*) {
    demarrer(this, Damier3D6, &TForm1::Damier3D6Click, true);
}
// "Grand luxe" picture button (SpeedButton18) of the main window's intro screen
void TForm1::SpeedButton18Click(TObject*) {
    demarrer(this, Damier3D7, &TForm1::Damier3D7Click, true);
}
// "Salvador da Bahia" picture button (SpeedButton19) of the main window's intro screen
void TForm1::SpeedButton19Click(TObject*) {
    demarrer(this, Damier3D8, &TForm1::Damier3D8Click, true);
}

void TForm1::Apropos1Click(TObject*) {
    Panel8->Visible = true;
    Panel8->BringToFront();
}

// "OK" button (BitBtn6) of the main window's panel Aide > "A propos..."
void TForm1::BitBtn6Click(TObject*) {
    Panel8->Visible = false;
    placer_pions(this);
}

void TForm1::quitter(TObject*) {
    const uint8_t arret_avant = arret_recherche;
    arret_recherche = 1;
    nb_minutes = StrToIntDef(Nbminutes->Text.Trim(), 0);
    langue = langue_en_vigueur();
    if (!ecrire_partie("last72.dam", false) && !quitter_sans_sauver("last72.dam")) {
        // Back to the game as it stood: a search the command came in stays on.
        arret_recherche = arret_avant;
        return;
    }
    terminer_programme();
    Form2->Liste_Ouvertures->Items->Clear();
    Form3->Liste_Ouvertures->Items->Clear();
    LoopDriver.Exit(0);
}

void TForm1::exiter(TObject*, TCloseAction& Action) {
    // A match in progress or just rated: the window stays and the program goes on.
    if (mode_partie != MODE_ENTRAINEMENT) {
        Action = caNone;
        return;
    }
    arret_recherche = 1;
    // The title bar is the intro screen's only way out: the language chosen there must last.
    garder_langue_derniere_partie();
    terminer_programme();
    LoopDriver.Exit(0);
}
