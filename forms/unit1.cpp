// Layout of the main window. The 2D board is painted on the window itself in the area left
// free at the left (12 cells of 41 pixels); the 3D view covers it and the 2D clocks when shown;
// the page control stands to the right of both, so the move list stays in view with either board.
#include "forms/unit1.h"

#include <algorithm>

#include "forms/liaison.h"

// Builds the main window's controls in code and wires their events. The constructor sets up the
// window, then calls the creer_* steps in turn: menus, 2D clocks, 3D view, page control, dialog
// panels, new-game tabs, player panels and intro screen. Last it adds the timer, the file dialogs
// and the form events. Most controls come from small helpers over creer, and their events are
// hooked to TForm1 methods through GEST. disposer_onglet and placer_zut place the page control and
// the notice from the client size, so they run during construction and again on every resize.
// detruire_intro frees the intro panel and clears every field that pointed to its controls.
TForm1* Form1 = nullptr;

// Each use hands lier the form, a pointer to the named TForm1 member and that member's name as
// text. A handler is therefore always registered under its own method name, and a misspelt name
// fails to compile instead of failing at run time.
#define GEST(m) lier(this, &TForm1::m, #m)

namespace {

// Designed area of the boards: the 3D picture, and the 2D board inside it at the top left.
constexpr int LARGEUR_VUE_3D = 785;
// The 3D view spans x 0 to 785 and y 0 to 521. The 2D clocks, the notice and the page control are
// all placed against these two numbers.
constexpr int HAUTEUR_VUE_3D = 521;
// 41 × 12 + 10 = 502: twelve cells of 41 pixels plus a 10-pixel margin. Every centred dialog panel
// is centred in this square.
constexpr int COTE_DAMIER_2D = 41 * 12 + 10;
// 785 + 6 = 791, so the page control starts 6 pixels right of the 3D view when it stands beside
// it.
constexpr int GAUCHE_ONGLET = LARGEUR_VUE_3D + 6;
// Wide enough for the tabs of every language at their own font, where the screen has the room.
constexpr int LARGEUR_ONGLET = 300;
// The narrowest page beside the 3D view that still holds its row of buttons.
constexpr int LARGEUR_ONGLET_MIN = 224;
// 502 + 8 = 510: the 2D clocks start 8 pixels right of the 2D board.
constexpr int GAUCHE_HORLOGES = COTE_DAMIER_2D + 8;
// 785 − 510 − 4 = 271. A 2D clock therefore runs from x 510 to 781, 4 pixels short of the 3D
// view's right edge, so the 3D view hides it fully when shown.
constexpr int LARGEUR_HORLOGES = LARGEUR_VUE_3D - GAUCHE_HORLOGES - 4;
// Size of the beginner's notice. placer_zut centres it on the 2D board: (502 − 376) / 2 = 63 from
// the left.
constexpr int LARGEUR_ZUT = 376;
constexpr int HAUTEUR_ZUT = 40;

// A dialog panel of the given size centred over the 2D board.
void centrer(TControl* c, int largeur, int hauteur) {
    // Integer division rounds an odd difference down. For example, a 420 × 300 panel lands at left
    // (502 − 420) / 2 = 41 and top (502 − 300) / 2 = 101.
    c->SetBounds((COTE_DAMIER_2D - largeur) / 2, (COTE_DAMIER_2D - hauteur) / 2, largeur, hauteur);
}

// A width of 0, the default, makes the label size itself to its caption. Any other width keeps the
// label at that fixed size, which is what centred or right-justified labels need.
TLabel* etiquette(TForm1* f, TWinControl* parent, const char* nom, const char* titre, int gauche, int haut,
                  int largeur = 0, int hauteur = 16) {
    auto* l = creer<TLabel>(f, parent, nom, gauche, haut, largeur, hauteur);
    l->AutoSize = largeur == 0;
    l->Caption = titre;
    return l;
}

// Panels start visible unless told otherwise. Every dialog panel passes false, so it is built
// hidden and only shown later by its handlers.
TPanel* panneau(TForm1* f, TWinControl* parent, const char* nom, const char* titre, int gauche, int haut,
                int largeur, int hauteur, bool visible = true) {
    auto* p = creer<TPanel>(f, parent, nom, gauche, haut, largeur, hauteur);
    p->Caption = titre;
    p->Visible = visible;
    return p;
}

// Works for any control type B with a Caption, which is how it serves both TButton and TBitBtn
// here.
template <class B>
B* bouton(TForm1* f, TWinControl* parent, const char* nom, const char* titre, int gauche, int haut,
          int largeur, int hauteur) {
    auto* b = creer<B>(f, parent, nom, gauche, haut, largeur, hauteur);
    b->Caption = titre;
    return b;
}

// A square button of side cote whose caption is a symbol glyph. ShowHint must be set as well as
// Hint, or the tooltip never shows.
TSpeedButton* bouton_rapide(TForm1* f, TWinControl* parent, const char* nom, const char* bulle,
                            const char* symbole, int gauche, int haut, int cote) {
    auto* b = creer<TSpeedButton>(f, parent, nom, gauche, haut, cote, cote);
    b->Hint = bulle;
    b->ShowHint = true;
    b->Caption = symbole;
    return b;
}

TListBox* liste(TForm1* f, TWinControl* parent, const char* nom, int gauche, int haut, int largeur,
                int hauteur) {
    return creer<TListBox>(f, parent, nom, gauche, haut, largeur, hauteur);
}

// Text fields all get the fixed height of 22. Only the width varies between callers.
TEdit* saisie(TForm1* f, TWinControl* parent, const char* nom, const char* texte, int gauche, int haut,
              int largeur) {
    auto* e = creer<TEdit>(f, parent, nom, gauche, haut, largeur, 22);
    e->Text = texte;
    return e;
}

} // namespace

// The construction order matters. disposer_onglet, called from creer_onglet, needs every control
// on the page control already made. placer_zut, called from creer_panneaux, needs Zut. OnResize is
// attached only at the end, so the SetBounds and WindowState changes below cannot run it before
// those controls exist.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    Name = "Form1";
    Caption = "Tomelix 3D, le jeu";
    // These bounds become the restored size. The next line maximises the window at once.
    SetBounds(210, 154, 812, 586);
    WindowState = wsMaximized;
    Color = clSilver;
    Font->Name = "MS Sans Serif";
    Font->Size = 8;
    Tag = 0;

    creer_menus();
    creer_horloges();
    creer_vue_3d();
    creer_onglet();
    creer_panneaux();
    creer_nouvelle_partie();
    creer_panneaux_joueurs();
    creer_intro();

    // Ticks every 1000 ms into ajouter_temps. It is enabled from construction, before any game or
    // board is chosen.
    Timer1 = new TTimer(this);
    Timer1->Name = "Timer1";
    Timer1->Interval = 1000;
    Timer1->Enabled = true;
    Timer1->OnTimer = GEST(ajouter_temps);
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Name = "SaveDialog1";
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Name = "OpenDialog1";
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->Name = "PrintDialog1";

    // OnPaint goes to placer_pions, which paints the 2D board onto the form itself. Clicks on the
    // form go to clic, while clicks on the 3D picture go to its own handler.
    OnActivate = GEST(FormActivate);
    OnClose = GEST(exiter);
    OnMouseDown = GEST(clic);
    OnPaint = GEST(placer_pions);

    // The intro screen fills the window for as long as it exists (the start-up frees it).
    OnResize = [this](TObject*) {
        // The panel is looked up by name and cast. When the lookup finds nothing, or finds
        // something that is not a panel, the cast gives null and only the other two steps run.
        if (auto* intro = dynamic_cast<TPanel*>(FindComponent("Intro")))
            intro->SetBounds(0, 0, ClientWidth, ClientHeight);
        // Both layout steps read ClientWidth and ClientHeight, so they must be redone whenever the
        // window changes size.
        disposer_onglet();
        placer_zut();
    };
}

// Under the boards: below the whole 3D view where the window has room, else just under the 2D
// board, which is below the squares of the 3D view too (between its white clock and the name
// under it).
void TForm1::placer_zut() {
    // The full depth is 521 + 4 + 40 = 565. In a client area at least that tall, the notice sits
    // at y 523, under the whole 3D view. Otherwise it sits at 502 + 2 = 504, just under the 2D
    // board.
    const int haut =
        ClientHeight >= HAUTEUR_VUE_3D + 4 + HAUTEUR_ZUT ? HAUTEUR_VUE_3D + 2 : COTE_DAMIER_2D + 2;
    // The left, (502 − 376) / 2 = 63, centres the notice on the 2D board in both cases. Only the
    // height changes with the window.
    Zut->SetBounds((COTE_DAMIER_2D - LARGEUR_ZUT) / 2, haut, LARGEUR_ZUT, HAUTEUR_ZUT);
}

void TForm1::creer_menus() {
    MainMenu1 = new TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    Menu = MainMenu1;
    TMenuItem* barre = MainMenu1->Items;
    // touche is the shortcut text, such as "Ctrl+N". It is passed on to article as nullptr for
    // items that have none.
    auto m = [this](TMenuItem* parent, const char* nom, const char* titre, const char* touche = nullptr) {
        return article(this, parent, nom, titre, touche);
    };

    Fichier1 = m(barre, "Fichier1", "Fichier");
    Nouveau2 = m(Fichier1, "Nouveau2", "Nouveau", "Ctrl+N");
    Humaincontrehumain1 = m(Fichier1, "Humaincontrehumain1", "Humain contre humain", "Ctrl+H");
    Ordinateurcontreordinateur1 =
        m(Fichier1, "Ordinateurcontreordinateur1", "Ordinateur contre ordinateur", "Ctrl+C");
    // An item whose caption is "-" is drawn by the VCL as a separator line, not as a command.
    N1 = m(Fichier1, "N1", "-");
    Sauver1 = m(Fichier1, "Sauver1", "Sauver", "Ctrl+S");
    Ouvrir1 = m(Fichier1, "Ouvrir1", "Ouvrir", "Ctrl+O");
    N3 = m(Fichier1, "N3", "-");
    Problmes1 = m(Fichier1, "Problmes1", "Leçons, exercices et problèmes", "Ctrl+L");
    Installeruneposition1 = m(Fichier1, "Installeruneposition1", "Installer une position", "Ctrl+I");
    N4 = m(Fichier1, "N4", "-");
    Imprimer1 = m(Fichier1, "Imprimer1", "Imprimer", "Ctrl+P");
    Crerunfichiertexte1 = m(Fichier1, "Crerunfichiertexte1", "Créer un fichier texte", "Ctrl+T");
    Ouvrirunfichiertexte1 = m(Fichier1, "Ouvrirunfichiertexte1", "Ouvrir un fichier texte", "Ctrl+F");
    OuvrirunfichierVOG1 = m(Fichier1, "OuvrirunfichierVOG1", "Ouvrir un fichier VOG", "Ctrl+V");
    Editerlimagefichierbmp1 =
        m(Fichier1, "Editerlimagefichierbmp1", "Editer l'image (fichier Bitmap)", "Ctrl+E");
    N5 = m(Fichier1, "N5", "-");
    Quitter1 = m(Fichier1, "Quitter1", "Quitter", "Alt+X");

    Edition1 = m(barre, "Edition1", "Edition");
    Reprendrecoups1 = m(Edition1, "Reprendrecoups1", "Reprendre coups", "F1");
    Avancercoups1 = m(Edition1, "Avancercoups1", "Avancer coups", "F2");
    Reveniraudbut1 = m(Edition1, "Reveniraudbut1", "Revenir au début", "Ctrl+F1");
    Allerlafin1 = m(Edition1, "Allerlafin1", "Aller à la fin", "Ctrl+F2");

    Affichage1 = m(barre, "Affichage1", "Affichage");
    // The board-style items are not numbered in menu order: Damier3D4 comes second and Damier3D9
    // comes after Damier3D7. Each is still wired to the handler of its own name further down.
    Damier2D1 = m(Affichage1, "Damier2D1", "Damier 2D jaune");
    Damier3D1 = m(Affichage1, "Damier3D1", "Classique");
    Damier3D4 = m(Affichage1, "Damier3D4", "Copacabana");
    Damier3D2 = m(Affichage1, "Damier3D2", "Nuit");
    Damier3D3 = m(Affichage1, "Damier3D3", "Luxe");
    Damier3D5 = m(Affichage1, "Damier3D5", "Ipanema");
    Damier3D6 = m(Affichage1, "Damier3D6", "Inferno");
    Damier3D7 = m(Affichage1, "Damier3D7", "Grand luxe");
    Damier3D9 = m(Affichage1, "Damier3D9", "Nature morte à la règle du jeu");
    Damier3D8 = m(Affichage1, "Damier3D8", "Salvador da Bahia");
    N2 = m(Affichage1, "N2", "-");
    Inverserdamier1 = m(Affichage1, "Inverserdamier1", "Inverser damier", "F3");

    Joueurs1 = m(barre, "Joueurs1", "Joueurs");
    Match21 = m(Joueurs1, "Match21", "Nouveau joueur");
    Effacerunjoueur1 = m(Joueurs1, "Effacerunjoueur1", "Effacer un joueur");
    Inverserlesjoueurs1 = m(Joueurs1, "Inverserlesjoueurs1", "Inverser les joueurs", "F4");
    Changerlesnoms1 = m(Joueurs1, "Changerlesnoms1", "Changer les noms");

    Niveau1 = m(barre, "Niveau1", "Niveau");
    Dbutant1 = m(Niveau1, "Dbutant1", "0 : Néophyte");
    Niveau01 = m(Niveau1, "Niveau01", "1 : Débutant");
    Niveau02 = m(Niveau1, "Niveau02", "2 : Amateur");
    Niveau03 = m(Niveau1, "Niveau03", "3 : Promotion");
    Niveau04 = m(Niveau1, "Niveau04", "4 : Honneur");
    Niveau05 = m(Niveau1, "Niveau05", "5 : Excellence");
    Niveau06 = m(Niveau1, "Niveau06", "6 : Maître");
    Niveau07 = m(Niveau1, "Niveau07", "7 : Grand Maître");
    Niveau081 = m(Niveau1, "Niveau081", "8 : Grand Maître International");
    N12 = m(Niveau1, "N12", "-");
    // X : Spécial opens a submenu of time controls instead of setting a level itself.
    XSpecial1 = m(Niveau1, "XSpecial1", "X : Spécial");
    N150coupsen3mn1 = m(XSpecial1, "N150coupsen3mn1", "1 : 30 coups en 3 mn");
    N250coupsen5mn1 = m(XSpecial1, "N250coupsen5mn1", "2 : 30 coups en 5 mn");
    N350coupsen10mn1 = m(XSpecial1, "N350coupsen10mn1", "3 : 30 coups en 10 mn");
    N450coupsen30mn1 = m(XSpecial1, "N450coupsen30mn1", "4 : 30 coups en 30 mn");
    N550coupsen1h1 = m(XSpecial1, "N550coupsen1h1", "5 : 30 coups en 1 h");
    N650coupsen2h1 = m(XSpecial1, "N650coupsen2h1", "6 : 30 coups en 2 h");
    N7longlong1 = m(XSpecial1, "N7longlong1", "7 : long, long");
    N8Autre1 = m(XSpecial1, "N8Autre1", "Autre");
    // Level 5 is the one ticked at start.
    Niveau05->Checked = true;

    Ouvertures1 = m(barre, "Ouvertures1", "Paramétrage");
    Bibliothquesactives1 = m(Ouvertures1, "Bibliothquesactives1", "Bibliothèques actives");
    Changerbibliothqueouvertures1 =
        m(Ouvertures1, "Changerbibliothqueouvertures1", "Changer bibliothèque ouvertures");
    Ouverturespourlesblancs1 = m(Ouvertures1, "Ouverturespourlesblancs1", "Ouvertures pour les blancs");
    Ouverturespourlesnoirs1 = m(Ouvertures1, "Ouverturespourlesnoirs1", "Ouvertures pour les noirs");
    N6 = m(Ouvertures1, "N6", "-");
    Changerlesparamtres1 = m(Ouvertures1, "Changerlesparamtres1", "Modifier les paramètres");
    Sauverlesparamtres1 = m(Ouvertures1, "Sauverlesparamtres1", "Sauver les paramètres");
    Chargerdesparamtres1 = m(Ouvertures1, "Chargerdesparamtres1", "Charger des paramètres");
    // Opening libraries start active. The per-colour opening items and the parameter editing and
    // saving items start hidden.
    Bibliothquesactives1->Checked = true;
    Ouverturespourlesblancs1->Visible = false;
    Ouverturespourlesnoirs1->Visible = false;
    Changerlesparamtres1->Visible = false;
    Sauverlesparamtres1->Visible = false;
    Sauverlesparamtres1->Enabled = false;

    Analyse2 = m(barre, "Analyse2", "Analyse");
    Dbuteruneanalyse1 = m(Analyse2, "Dbuteruneanalyse1", "Débuter une analyse");
    Arrtercettephase1 = m(Analyse2, "Arrtercettephase1", "Arrêter cette phase");
    Terminerlanalyse1 = m(Analyse2, "Terminerlanalyse1", "Terminer l'analyse");
    // The two items that stop an analysis are disabled until one is running.
    Arrtercettephase1->Enabled = false;
    Terminerlanalyse1->Enabled = false;

    Apprentissage1 = m(barre, "Apprentissage1", "Apprentissage");
    Lancerunesession1 = m(Apprentissage1, "Lancerunesession1", "Lancer une session");
    Arrterlasession1 = m(Apprentissage1, "Arrterlasession1", "Arrêter la session");
    Chargerdesleons1 = m(Apprentissage1, "Chargerdesleons1", "Charger des leçons");
    // Stopping a learning session is disabled until a session is started.
    Arrterlasession1->Enabled = false;

    Options1 = m(barre, "Options1", "Options");
    Numroterlescase1 = m(Options1, "Numroterlescase1", "Numéroter les cases");
    Alphabeticalnumber1 = m(Options1, "Alphabeticalnumber1", "Alphabetical number");
    Pause1 = m(Options1, "Pause1", "Arrêt du calcul");
    Horlogeszro1 = m(Options1, "Horlogeszro1", "Horloges à zéro");
    Pause2 = m(Options1, "Pause2", "Pause");
    N7 = m(Options1, "N7", "-");
    Rflexionsurtempsadverse1 = m(Options1, "Rflexionsurtempsadverse1", "Réflexion sur temps adverse");
    Arretrflexionparclicsouris1 =
        m(Options1, "Arretrflexionparclicsouris1", "Arret réflexion par clic souris");
    Indicationdesmouvements1 = m(Options1, "Indicationdesmouvements1", "Indication des mouvements");
    Dcomposerlesprises1 = m(Options1, "Dcomposerlesprises1", "Décomposer les prises");
    N8 = m(Options1, "N8", "-");
    Bipchaquecoup1 = m(Options1, "Bipchaquecoup1", "Sons");
    Bipchaquecoup2 = m(Bipchaquecoup1, "Bipchaquecoup2", "Bip à chaque coup");
    Commentaires1 = m(Bipchaquecoup1, "Commentaires1", "Autres");
    Jeuenaveugle1 = m(Options1, "Jeuenaveugle1", "Jeu en aveugle");
    N11 = m(Options1, "N11", "-");
    Tailledestablesdetransposition1 =
        m(Options1, "Tailledestablesdetransposition1", "Taille des tables de transposition");
    N0Mo1 = m(Tailledestablesdetransposition1, "N0Mo1", "0 Mo");
    N07Mo1 = m(Tailledestablesdetransposition1, "N07Mo1", "0,7 Mo");
    N15Mo1 = m(Tailledestablesdetransposition1, "N15Mo1", "1,5Mo");
    N3Mo1 = m(Tailledestablesdetransposition1, "N3Mo1", "3Mo");
    N5Mo1 = m(Tailledestablesdetransposition1, "N5Mo1", "5Mo");
    N10Mo1 = m(Tailledestablesdetransposition1, "N10Mo1", "10Mo");
    N15Mo2 = m(Tailledestablesdetransposition1, "N15Mo2", "15Mo");
    N30Mo1 = m(Tailledestablesdetransposition1, "N30Mo1", "25Mo");
    // These options start ticked, as does the 1,5 Mo table size.
    Rflexionsurtempsadverse1->Checked = true;
    Arretrflexionparclicsouris1->Checked = true;
    Indicationdesmouvements1->Checked = true;
    Dcomposerlesprises1->Checked = true;
    Bipchaquecoup2->Checked = true;
    Commentaires1->Checked = true;
    N15Mo1->Checked = true;

    Aide1 = m(barre, "Aide1", "Aide");
    Guide1 = m(Aide1, "Guide1", "Documentation");
    Rgles1 = m(Aide1, "Rgles1", "Règles");
    Apropos1 = m(Aide1, "Apropos1", "A propos...");
    N10 = m(Aide1, "N10", "-");
    Langue1 = m(Aide1, "Langue1", "Idioma/Langue/Language/Taal");
    Portugues1 = m(Langue1, "Portugues1", "Portugues");
    Franais1 = m(Langue1, "Franais1", "Français");
    English1 = m(Langue1, "English1", "English");
    Nederlands1 = m(Langue1, "Nederlands1", "Nederlands");
    Espanol1 = m(Langue1, "Espanol1", "Español");
    Italiano1 = m(Langue1, "Italiano1", "Italiano");

    Crerunfichiertexte1->Enabled = false;
    Ouvrirunfichiertexte1->Enabled = false;
    OuvrirunfichierVOG1->Visible = false;
    OuvrirunfichierVOG1->Enabled = false;
    // Classique is the board style ticked at start. Nature morte à la règle du jeu is kept out of
    // view.
    Damier3D1->Checked = true;
    Damier3D9->Visible = false;

    // Only the help menu is there before the start-up.
    for (TMenuItem* menu :
         {Fichier1, Edition1, Affichage1, Joueurs1, Niveau1, Ouvertures1, Analyse2, Apprentissage1, Options1})
        menu->Visible = false;

    // Several commands share a handler. Arrtercettephase1 and Pause1 both go to pause, and
    // Terminerlanalyse1 goes to Button4Click, as the analysis panel's Fin button does.
    Nouveau2->OnClick = GEST(Nouveau2Click);
    Humaincontrehumain1->OnClick = GEST(Ordinateur);
    Ordinateurcontreordinateur1->OnClick = GEST(Ordinateurcontreordinateur1Click);
    Sauver1->OnClick = GEST(save);
    Ouvrir1->OnClick = GEST(ouvre);
    Problmes1->OnClick = GEST(Problmes1Click);
    Installeruneposition1->OnClick = GEST(Installeruneposition1Click);
    Imprimer1->OnClick = GEST(Imprimer1Click);
    Crerunfichiertexte1->OnClick = GEST(Crerunfichiertexte1Click);
    Ouvrirunfichiertexte1->OnClick = GEST(Ouvrirunfichiertexte1Click);
    OuvrirunfichierVOG1->OnClick = GEST(OuvrirunfichierVOG1Click);
    Editerlimagefichierbmp1->OnClick = GEST(Editerlimagefichierbmp1Click);
    Quitter1->OnClick = GEST(quitter);

    // The Edition items share their handlers with the move-list buttons of the page control, so
    // both routes act the same way.
    Reprendrecoups1->OnClick = GEST(reprise);
    Avancercoups1->OnClick = GEST(avancer);
    Reveniraudbut1->OnClick = GEST(revenir_debut);
    Allerlafin1->OnClick = GEST(Aller_fin);

    Damier2D1->OnClick = GEST(Damier2D1Click);
    Damier3D1->OnClick = GEST(Damier3D1Click);
    Damier3D2->OnClick = GEST(Damier3D2Click);
    Damier3D3->OnClick = GEST(Damier3D3Click);
    Damier3D4->OnClick = GEST(Damier3D4Click);
    Damier3D5->OnClick = GEST(Damier3D5Click);
    Damier3D6->OnClick = GEST(Damier3D6Click);
    Damier3D7->OnClick = GEST(Damier3D7Click);
    Damier3D8->OnClick = GEST(Damier3D8Click);
    Inverserdamier1->OnClick = GEST(Inverser);

    Match21->OnClick = GEST(Match21Click);
    Effacerunjoueur1->OnClick = GEST(Effacerunjoueur1Click);
    Inverserlesjoueurs1->OnClick = GEST(inverser_joueurs);
    Changerlesnoms1->OnClick = GEST(Changerlesnoms1Click);

    Dbutant1->OnClick = GEST(Dbutant1Click);
    Niveau01->OnClick = GEST(Niveau01Click);
    Niveau02->OnClick = GEST(Niveau02Click);
    Niveau03->OnClick = GEST(Niveau03Click);
    Niveau04->OnClick = GEST(Niveau04Click);
    Niveau05->OnClick = GEST(Niveau05Click);
    Niveau06->OnClick = GEST(Niveau06Click);
    Niveau07->OnClick = GEST(Niveau07Click);
    Niveau081->OnClick = GEST(Niveau081Click);
    N150coupsen3mn1->OnClick = GEST(niveau1);
    N250coupsen5mn1->OnClick = GEST(niveau2);
    N350coupsen10mn1->OnClick = GEST(niveau3);
    N450coupsen30mn1->OnClick = GEST(niveau4);
    N550coupsen1h1->OnClick = GEST(niveau5);
    N650coupsen2h1->OnClick = GEST(niveau6);
    N7longlong1->OnClick = GEST(niveau7);
    N8Autre1->OnClick = GEST(N8Autre1Click);

    Bibliothquesactives1->OnClick = GEST(Bibliothquesactives1Click);
    Changerbibliothqueouvertures1->OnClick = GEST(Changerbibliothqueouvertures1Click);
    Ouverturespourlesblancs1->OnClick = GEST(Ouverturespourlesblancs1Click);
    Ouverturespourlesnoirs1->OnClick = GEST(Ouverturespourlesnoirs1Click);
    Changerlesparamtres1->OnClick = GEST(Changer1Click);
    Sauverlesparamtres1->OnClick = GEST(Sauverlesparamtres1Click);
    Chargerdesparamtres1->OnClick = GEST(Chargerdesparamtres1Click);

    Dbuteruneanalyse1->OnClick = GEST(Analyser);
    Arrtercettephase1->OnClick = GEST(pause);
    Terminerlanalyse1->OnClick = GEST(Button4Click);

    Lancerunesession1->OnClick = GEST(Lancerunesession1Click);
    Arrterlasession1->OnClick = GEST(Arrterlasession1Click);
    Chargerdesleons1->OnClick = GEST(Chargerdesleons1Click);

    Numroterlescase1->OnClick = GEST(numerotation);
    Alphabeticalnumber1->OnClick = GEST(Alphabeticalnumber1Click);
    Pause1->OnClick = GEST(pause);
    Horlogeszro1->OnClick = GEST(Horlogeszro1Click);
    Pause2->OnClick = GEST(Pause2Click);
    Rflexionsurtempsadverse1->OnClick = GEST(Rflexionsurtempsadverse1Click);
    Arretrflexionparclicsouris1->OnClick = GEST(Arretrflexionparclicsouris1Click);
    Indicationdesmouvements1->OnClick = GEST(Indicationdesmouvements1Click);
    Dcomposerlesprises1->OnClick = GEST(Dcomposerlesprises1Click);
    Bipchaquecoup2->OnClick = GEST(Bipchaquecoup2Click);
    Commentaires1->OnClick = GEST(Commentaires1Click);
    Jeuenaveugle1->OnClick = GEST(Jeuenaveugle1Click);
    N0Mo1->OnClick = GEST(N0Mo1Click);
    N07Mo1->OnClick = GEST(N07Mo1Click);
    N15Mo1->OnClick = GEST(N15Mo1Click);
    N3Mo1->OnClick = GEST(N3Mo1Click);
    N5Mo1->OnClick = GEST(N5Mo1Click);
    N10Mo1->OnClick = GEST(N10Mo1Click);
    N15Mo2->OnClick = GEST(N15Mo2Click);
    N30Mo1->OnClick = GEST(N30Mo1Click);

    Guide1->OnClick = GEST(Guide1Click);
    Rgles1->OnClick = GEST(Rgles1Click);
    Apropos1->OnClick = GEST(Apropos1Click);
    // The language handlers do not follow the menu names. Portuguese is Button2Click and Spanish
    // is Button8Click, matching the intro's language buttons wired further down. Both routes
    // therefore pick the same language.
    Portugues1->OnClick = GEST(Button2Click);
    Franais1->OnClick = GEST(Button5Click);
    English1->OnClick = GEST(Button6Click);
    Nederlands1->OnClick = GEST(Button7Click);
    Espanol1->OnClick = GEST(Button8Click);
    Italiano1->OnClick = GEST(Button1AClick);
}

void TForm1::creer_horloges() {
    // Each 2D clock: the side's piece picture, its name and piece count, then the clock itself.
    auto horloge = [this](const char* nom, int haut, const char* nom_joueur, TImage*& piece, TImage*& cadran,
                          TLabel*& joueur, TLabel*& compte, TLabel*& min, TLabel*& sep, TLabel*& sec,
                          const char* noms[7]) {
        // Each clock panel starts hidden and is 84 high. The black one spans y 8 to 92, the white
        // one y 428 to 512, leaving the band between them free for the page control on a narrow
        // window.
        TPanel* p = panneau(this, this, nom, "", GAUCHE_HORLOGES, haut, LARGEUR_HORLOGES, 84, false);
        p->BevelOuter = bvLowered;
        // The two 32-pixel pictures are stacked at y 10 and y 46. The name and count labels sit
        // beside them from x 52.
        piece = creer<TImage>(this, p, noms[0], 10, 10, 32, 32);
        cadran = creer<TImage>(this, p, noms[1], 10, 46, 32, 32);
        joueur = etiquette(this, p, noms[2], nom_joueur, 52, 12, 200, 18);
        police(joueur->Font, 10, true);
        compte = etiquette(this, p, noms[3], "30", 52, 50, 60, 18);
        police(compte->Font, 10);
        // The minutes are right-justified so their digits stay against the colon as their count of
        // digits changes. With the width of 271: minutes at x 153 to 203, colon at 205, seconds at
        // 217 to 261, 10 pixels short of the panel's edge.
        min = etiquette(this, p, noms[4], "0", LARGEUR_HORLOGES - 118, 42, 50, 32);
        min->AutoSize = false;
        min->Alignment = taRightJustify;
        sep = etiquette(this, p, noms[5], ":", LARGEUR_HORLOGES - 66, 42, 10, 32);
        sec = etiquette(this, p, noms[6], "0", LARGEUR_HORLOGES - 54, 42, 44, 32);
        for (TLabel* l : {min, sep, sec}) police(l->Font, 20, true, clNavy);
        return p;
    };
    // The seven names must follow the order the lambda uses them in: piece picture, second
    // picture, name, count, minutes, colon, seconds.
    const char* noirs[7] = {"Image1", "Image4", "Nom_noir", "Nbpionsnoirs", "minnoir", "Label1", "secnoir"};
    const char* blancs[7] = {"Image2",   "Image3", "Nom_blanc", "Nbpionsblancs",
                             "minblanc", "Label2", "secblanc"};
    Panel6 = horloge("Panel6", 8, "Noirs", Image1, Image4, Nom_noir, Nbpionsnoirs, minnoir, Label1, secnoir,
                     noirs);
    Panel7 = horloge("Panel7", 428, "Blancs", Image2, Image3, Nom_blanc, Nbpionsblancs, minblanc, Label2,
                     secblanc, blancs);
}

void TForm1::creer_vue_3d() {
    // The 3D view starts hidden and covers the 2D clocks when shown, since both sit within its 785
    // × 521 area.
    Panel10 = panneau(this, this, "Panel10", "", 0, 0, LARGEUR_VUE_3D, HAUTEUR_VUE_3D, false);
    Panel10->BevelOuter = bvNone;
    Image5 = creer<TImage>(this, Panel10, "Image5", 0, 0, LARGEUR_VUE_3D, HAUTEUR_VUE_3D);
    // Clicks on the 3D picture go to DamierImage1Click, not to the form's own clic handler.
    Image5->OnMouseDown = GEST(DamierImage1Click);

    // The left margin of the picture holds the clocks, the notices and the game buttons.
    constexpr int g = 10;
    // Every control of the left margin is 168 wide from x 10. From the top: move count 8–44, black
    // clock 56–100, training notice 112–142, the three capture labels 152–206, resign 222–252,
    // draw offer 260–290, next 306–336, review 344–374, white clock 448–492.
    constexpr int l = 168;
    Nbcoups3d = panneau(this, Panel10, "Nbcoups3d", "Coups 1", g, 8, l, 36);
    police(Nbcoups3d->Font, 11, true);

    // Inside a 168-wide clock panel: minutes at 20 to 76, right-justified against the colon at 80,
    // seconds from 94 to 144.
    auto horloge = [this](const char* nom, int haut, TLabel*& min, TLabel*& sep, TLabel*& sec,
                          const char* n_min, const char* n_sep, const char* n_sec) {
        TPanel* p = panneau(this, Panel10, nom, "", g, haut, l, 44);
        p->BevelOuter = bvLowered;
        min = etiquette(this, p, n_min, "0", 20, 6, 56, 32);
        min->AutoSize = false;
        min->Alignment = taRightJustify;
        sep = etiquette(this, p, n_sep, ":", 80, 6, 10, 32);
        sec = etiquette(this, p, n_sec, "0", 94, 6, 50, 32);
        for (TLabel* x : {min, sep, sec}) police(x->Font, 20, true, clNavy);
        return p;
    };
    Horlogenoir3d =
        horloge("Horlogenoir3d", 56, minnoir3d, Label12, secnoir3d, "minnoir3d", "Label12", "secnoir3d");
    Horlogeblanc3d = horloge("Horlogeblanc3d", 448, minblanc3d, Label20, secblanc3d, "minblanc3d", "Label20",
                             "secblanc3d");

    Panel11 = panneau(this, Panel10, "Panel11", "Entraînement", g, 112, l, 30);
    police(Panel11->Font, 10, true);
    Label29 = etiquette(this, Panel10, "Label29", "Prise", g, 152, l, 18);
    Label30 = etiquette(this, Panel10, "Label30", "majoritaire", g, 170, l, 18);
    Label31 = etiquette(this, Panel10, "Label31", "obligatoire", g, 188, l, 18);
    // The three lines together read as one notice. They start hidden and are transparent so the
    // picture shows between the letters.
    for (TLabel* x : {Label29, Label30, Label31}) {
        police(x->Font, 11, true, clRed);
        x->Transparent = true;
        x->Visible = false;
    }
    // Abandon, Panel13 and Panel14 start hidden. Proposernul shows at start.
    Abandon = panneau(this, Panel10, "Abandon", "Abandon", g, 222, l, 30, false);
    Proposernul = panneau(this, Panel10, "Proposernul", "Proposer nul", g, 260, l, 30);
    // Nulrefus takes exactly Proposernul's place, and both run ProposernulClick, so the same spot
    // and handler serve whichever of the two is shown.
    Nulrefus = panneau(this, Panel10, "Nulrefus", "Nul refusé", g, 260, l, 30, false);
    Panel13 = panneau(this, Panel10, "Panel13", "Suivant ->", g, 306, l, 30, false);
    Panel14 = panneau(this, Panel10, "Panel14", "Revoir coup", g, 344, l, 30, false);
    for (TPanel* p : {Abandon, Proposernul, Nulrefus, Panel13, Panel14}) police(p->Font, 9, true);

    // The names with their piece counts stand at the top and bottom right of the picture, above
    // and below the board; a name of 19 wide letters and " : " ends before the count.
    constexpr int LARGEUR_NOM_3D = 336;
    // 336 − 40 = 296: the piece count starts 296 pixels into the name panel and ends at 330,
    // inside its 336 width.
    constexpr int GAUCHE_COMPTE_3D = LARGEUR_NOM_3D - 40;
    // The name panel's left is 785 − 336 − 10 = 439, so it ends 10 pixels short of the picture's
    // right edge.
    N3D = panneau(this, Panel10, "N3D", "Dalvor : ", LARGEUR_VUE_3D - LARGEUR_NOM_3D - 10, 8, LARGEUR_NOM_3D,
                  36);
    Nbn3d = etiquette(this, N3D, "Nbn3d", "30", GAUCHE_COMPTE_3D, 9, 34, 18);
    // Top is 521 − 44 = 477, so the white name panel ends at 513, 8 pixels above the picture's
    // bottom.
    B3D = panneau(this, Panel10, "B3D", "Inconnu : ", LARGEUR_VUE_3D - LARGEUR_NOM_3D - 10,
                  HAUTEUR_VUE_3D - 44, LARGEUR_NOM_3D, 36);
    Nbb3d = etiquette(this, B3D, "Nbb3d", "30", GAUCHE_COMPTE_3D, 9, 34, 18);
    for (TPanel* p : {N3D, B3D}) {
        // Left-justified captions keep the name at the panel's left, clear of the count label at
        // its fixed place on the right.
        p->Alignment = taLeftJustify;
        police(p->Font, 10, true);
    }
    police(Nbn3d->Font, 10, true, clNavy);
    police(Nbb3d->Font, 10, true, clNavy);

    // The three resign controls (here and on the two pages) all run AbandonClick.
    Abandon->OnClick = GEST(AbandonClick);
    Proposernul->OnClick = GEST(ProposernulClick);
    Nulrefus->OnClick = GEST(ProposernulClick);
    Panel13->OnClick = GEST(Button1Click);
    Panel14->OnClick = GEST(Panel14Click);
}

void TForm1::creer_onglet() {
    // These bounds are only a start. disposer_onglet below sets the real place from the window
    // width.
    Onglet = creer<TPageControl>(this, this, "Onglet", GAUCHE_ONGLET, 0, LARGEUR_ONGLET, HAUTEUR_VUE_3D);
    Onglet->Visible = false;
    Onglet->SendToBack(); // where the two overlap, the 3D view shows
    // Setting PageControl attaches the sheet to Onglet. The tabs therefore appear in the order the
    // sheets are made.
    auto page = [this](const char* nom, const char* titre) {
        auto* t = new TTabSheet(this);
        t->Name = nom;
        t->PageControl = Onglet;
        t->Caption = titre;
        return t;
    };
    Liste = page("Liste", "Coups joués");
    Calcul = page("Calcul", "Calcul");
    Probleme0 = page("Probleme0", "Probleme");

    // Move list: the navigation buttons above it.
    SpeedButton4 = bouton_rapide(this, Liste, "SpeedButton4", "Revenir au début", "|◀", 4, 4, 36);
    SpeedButton1 = bouton_rapide(this, Liste, "SpeedButton1", "Reculer d'un coup", "◀", 44, 4, 36);
    SpeedButton2 = bouton_rapide(this, Liste, "SpeedButton2", "Avancer d'un coup", "▶", 84, 4, 36);
    SpeedButton5 = bouton_rapide(this, Liste, "SpeedButton5", "Aller à la fin", "▶|", 124, 4, 36);
    SpeedButton3 = bouton_rapide(this, Liste, "SpeedButton3", "Inverser le damier", "⇅", 180, 4, 36);
    // The list's size here is temporary: disposer_onglet resizes it to fill the page, as it does
    // the other lists and buttons of the two pages.
    ListBox1 = liste(this, Liste, "ListBox1", 4, 46, 100, 100);
    ListBox1->Font->Name = "Courier New";
    ListBox1->Font->Size = 10;
    ListBox1->Visible = false;
    Abandon1 = bouton<TButton>(this, Liste, "Abandon1", "Abandonner", 4, 200, 100, 26);
    Abandon1->Visible = false;

    // Search output, the root moves with their scores, and the commands of the search.
    ListBox2 = liste(this, Calcul, "ListBox2", 4, 4, 100, 100);
    ListBox2->Visible = false;
    ListBox5 = liste(this, Calcul, "ListBox5", 4, 110, 100, 100);
    Joue = bouton<TButton>(this, Calcul, "Joue", "Arrêter le calcul", 4, 200, 100, 26);
    Joue->Visible = false;
    Button9 = bouton<TButton>(this, Calcul, "Button9", "Editer coups", 110, 200, 100, 26);
    Abandon2 = bouton<TButton>(this, Calcul, "Abandon2", "Abandonner", 4, 230, 100, 26);
    Abandon2->Visible = false;

    // Position set-up: the piece palette, the board commands and the three switches, compact
    // enough for the page in either of its places.
    // Inner width of the group box: the box fits the page of the narrower page control.
    constexpr int l = 212;
    // The box is l + 8 = 220 wide. The five palette buttons sit 42 apart from x 8, so the last one
    // ends at 176 + 36 = 212 = l, and the board commands and switches also end at l.
    Probleme = creer<TGroupBox>(this, Probleme0, "Probleme", 4, 4, l + 8, 290);
    Probleme->Caption = "PLACEZ LES PIONS";
    Probleme->Visible = false;
    SpeedButton10 = bouton_rapide(this, Probleme, "SpeedButton10", "Pion blanc", "⛀", 8, 20, 36);
    SpeedButton11 = bouton_rapide(this, Probleme, "SpeedButton11", "Dame blanche", "⛁", 50, 20, 36);
    SpeedButton12 = bouton_rapide(this, Probleme, "SpeedButton12", "Pion noir", "⛂", 92, 20, 36);
    SpeedButton13 = bouton_rapide(this, Probleme, "SpeedButton13", "Dame noire", "⛃", 134, 20, 36);
    SpeedButton14 = bouton_rapide(this, Probleme, "SpeedButton14", "Case vide", "", 176, 20, 36);
    for (TSpeedButton* b : {SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14})
        police(b->Font, 16);
    // The sample picture of the selected piece kind, 44 pixels square, sits under the palette to
    // the left of the two board commands.
    Piontemoin = creer<TImage>(this, Probleme, "Piontemoin", 8, 62, 44, 44);
    Piontemoin->Hint = "Indique le type pion sélectionné";
    Piontemoin->ShowHint = true;
    vider1 = bouton<TButton>(this, Probleme, "vider1", "Vider le damier", 60, 60, l - 60, 22);
    remplir1 = bouton<TButton>(this, Probleme, "remplir1", "Remplir le damier", 60, 86, l - 60, 22);
    Bas_Haut = panneau(this, Probleme, "Bas_Haut", "Blancs:Bas->Haut", 8, 116, l - 8, 26);
    Couleurordi = panneau(this, Probleme, "Couleurordi", "Ordinateur noir", 8, 146, l - 8, 26);
    Couleurjoue = panneau(this, Probleme, "Couleurjoue", "Joueur joue", 8, 176, l - 8, 26);
    for (TPanel* p : {Bas_Haut, Couleurordi, Couleurjoue}) p->BevelOuter = bvRaised;
    Nom_blancs = etiquette(this, Probleme, "Nom_blancs", "Blancs", 8, 216, 70, 18);
    Blancs = saisie(this, Probleme, "Blancs", "Blancs", 80, 212, l - 80);
    Nom_noirs = etiquette(this, Probleme, "Nom_noirs", "Noirs", 8, 246, 70, 18);
    Noirs = saisie(this, Probleme, "Noirs", "Noirs", 80, 242, l - 80);
    // They show the scores: no field to type in, so the page's keyboard focus does not stop there.
    for (TEdit* e : {Blancs, Noirs}) e->ReadOnly = true;

    // The calculation page is the one shown first.
    Onglet->ActivePage = Calcul;
    // This call must follow the creation of every list and button it places on the two pages.
    disposer_onglet();

    // Both page-change events go to the form: OngletChanging before the switch, OngletChange after
    // it.
    Onglet->OnChange = GEST(OngletChange);
    Onglet->OnChanging = GEST(OngletChanging);
    ListBox1->OnDblClick = GEST(revenir_n);
    SpeedButton1->OnClick = GEST(reprise);
    SpeedButton2->OnClick = GEST(avancer);
    SpeedButton4->OnClick = GEST(revenir_debut);
    SpeedButton5->OnClick = GEST(Aller_fin);
    SpeedButton3->OnClick = GEST(Inverser);
    Abandon1->OnClick = GEST(AbandonClick);
    Joue->OnClick = GEST(pause);
    Abandon2->OnClick = GEST(AbandonClick);
    Button9->OnClick = GEST(Best1Click);
    SpeedButton10->OnClick = GEST(SpeedButton10Click);
    SpeedButton11->OnClick = GEST(SpeedButton11Click);
    SpeedButton12->OnClick = GEST(SpeedButton12Click);
    SpeedButton13->OnClick = GEST(SpeedButton13Click);
    SpeedButton14->OnClick = GEST(SpeedButton14Click);
    vider1->OnClick = GEST(vider);
    remplir1->OnClick = GEST(remplir);
    Bas_Haut->OnClick = GEST(Change_dir);
    Couleurordi->OnClick = GEST(Change_couleur);
    Couleurjoue->OnClick = GEST(Couleur_joue);
}

// A window wide enough shows the page control beside the 3D view, so the move list stays in view
// with either board; a narrower one keeps it between the two 2D clocks, under the 3D view, so that
// the 3D board stays whole.
void TForm1::disposer_onglet() {
    // For example, a client width of 1024 leaves 1024 − 791 = 233: at least 224, so the page
    // control stands beside the 3D view at 233 wide. A width of 1280 leaves 489, capped at 300.
    const int reste = ClientWidth - GAUCHE_ONGLET;
    if (reste >= LARGEUR_ONGLET_MIN)
        Onglet->SetBounds(GAUCHE_ONGLET, 0, std::min(LARGEUR_ONGLET, reste), HAUTEUR_VUE_3D);
    else
        Onglet->SetBounds(GAUCHE_HORLOGES, 96, LARGEUR_HORLOGES, 428 - 96 - 4);
    const int l = Onglet->Width - 16;           // inner width of a page
    const int h = Onglet->Height - 34;          // inner height of a page
    // For the wide case of 300 × 521: l = 284 and h = 487. The move list runs from y 46 for 407
    // pixels, and the resign button at h − 30 = 457 takes the bottom.
    ListBox1->SetBounds(4, 46, l, h - 46 - 34); // room kept for the resign button of a match
    Abandon1->SetBounds(4, h - 30, l, 26);
    // The two buttons one above the other: side by side, the longer captions would be cut.
    const int bas = h - 94;
    // With h = 487, bas = 393. The search list gets (393 − 12) × 3 / 5 = 228 pixels, about three
    // fifths of the room left above the buttons.
    ListBox2->SetBounds(4, 4, l, (bas - 12) * 3 / 5);
    // The root-move list starts 4 below the search list, at 236, and takes the rest, 393 − 228 −
    // 12 = 153. It ends at 389, 4 above the first button at bas.
    ListBox5->SetBounds(4, ListBox2->Top + ListBox2->Height + 4, l, bas - ListBox2->Height - 12);
    Joue->SetBounds(4, bas, l, 26);
    Button9->SetBounds(4, bas + 30, l, 26);
    Abandon2->SetBounds(4, h - 30, l, 26);
}

void TForm1::creer_panneaux() {
    // Created at zero size because panneau needs a size. centrer gives the real one: 420 × 300 at
    // (41, 101).
    Panel17 = panneau(this, this, "Panel17", "", 0, 0, 0, 0, false);
    centrer(Panel17, 420, 300);
    ListBox6 = liste(this, Panel17, "ListBox6", 8, 8, 404, 240);
    // Four buttons 95 wide, 103 apart from x 8, so the last ends at 412, 8 short of the panel's
    // right edge.
    Button10 = bouton<TButton>(this, Panel17, "Button10", "Suivant", 8, 258, 95, 30);
    Button11 = bouton<TButton>(this, Panel17, "Button11", "Fin analyse", 111, 258, 95, 30);
    Button12 = bouton<TButton>(this, Panel17, "Button12", "Editer", 214, 258, 95, 30);
    Button13 = bouton<TButton>(this, Panel17, "Button13", "Fin", 317, 258, 95, 30);

    // The beginner level's notice shows at nearly every computer move, clear of the squares of
    // both boards (placer_zut).
    Zut = panneau(this, this, "Zut", "Zut ! ce n'est pas cela que je voulais jouer.", 0, 0, 0, 0, false);
    // Zut must exist before placer_zut runs. The same call is repeated on every resize.
    placer_zut();
    police(Zut->Font, 10, true, clMaroon);

    // The draw offer sits at the left edge, beside the board.
    Match_nul = panneau(this, this, "Match_nul", "", 10, 200, 300, 124, false);
    Label13 = etiquette(this, Match_nul, "Label13", "Pradovel propose match nul", 10, 14, 280, 20);
    Label14 = etiquette(this, Match_nul, "Label14", "Appuyez sur OK pour accepter", 10, 40, 280, 18);
    Label13->Alignment = taCenter;
    Label14->Alignment = taCenter;
    police(Label13->Font, 10, true);
    BitBtn14 = bouton<TBitBtn>(this, Match_nul, "BitBtn14", "", 40, 76, 100, 34);
    BitBtn14->Kind = bkOK;
    Annul_nul = bouton<TBitBtn>(this, Match_nul, "Annul_nul", "", 160, 76, 100, 34);
    Annul_nul->Kind = bkCancel;

    fin_de_parties = panneau(this, this, "fin_de_parties", "", 0, 0, 0, 0, false);
    // Wide enough for a name of 19 wide letters in the winner's line and in the ratings.
    centrer(fin_de_parties, 480, 190);
    qui_gagne = etiquette(this, fin_de_parties, "qui_gagne", "", 10, 14, 460, 24);
    qui_gagne->Alignment = taCenter;
    police(qui_gagne->Font, 12, true);
    Resultat = panneau(this, fin_de_parties, "Resultat", "", 30, 48, 420, 76);
    Resultat->BevelOuter = bvLowered;
    Resultat_blanc = etiquette(this, Resultat, "Resultat_blanc", "", 10, 12, 400, 20);
    Resultat_noir = etiquette(this, Resultat, "Resultat_noir", "", 10, 42, 400, 20);
    BitBtn13 = bouton<TBitBtn>(this, fin_de_parties, "BitBtn13", "", 190, 138, 100, 36);
    BitBtn13->Kind = bkOK;

    // The about panel: a single border instead of a bevel, and its OK button at (420 − 100) / 2 =
    // 160 centred.
    Panel8 = panneau(this, this, "Panel8", "", 0, 0, 0, 0, false);
    centrer(Panel8, 420, 300);
    Panel8->BorderStyle = bsSingle;
    Panel8->BevelOuter = bvNone;
    Image10 = creer<TImage>(this, Panel8, "Image10", 20, 20, 96, 96);
    Label5 = etiquette(this, Panel8, "Label5", "TOMELIX 3D", 130, 26, 270, 32);
    police(Label5->Font, 20, true, clNavy);
    Label6 = etiquette(this, Panel8, "Label6", "Version 1.32", 130, 66, 270, 20);
    police(Label6->Font, 10);
    Label7 = etiquette(this, Panel8, "Label7", "Programme : l'équipe Dalvor", 20, 140, 380, 18);
    Label77 = etiquette(this, Panel8, "Label77", "Avec nos remerciements à tous les joueurs testeurs", 20,
                        166, 380, 18);
    Label9 = etiquette(this, Panel8, "Label9", "Images 3D : l'atelier Dalvor", 20, 192, 380, 18);
    BitBtn6 = bouton<TBitBtn>(this, Panel8, "BitBtn6", "", 160, 244, 100, 36);
    BitBtn6->Kind = bkOK;
    BitBtn6->Cancel = true; // its only way out takes Esc as well

    Panel9 = panneau(this, this, "Panel9", "", 0, 0, 0, 0, false);
    // The 320 × 110 panel lands at (91, 196). Its minutes field starts with the value 3.
    centrer(Panel9, 320, 110);
    N50coupsen = etiquette(this, Panel9, "N50coupsen", "30 coups en : ", 20, 22, 110, 20);
    Nbminutes = saisie(this, Panel9, "Nbminutes", "3", 136, 18, 60);
    Label28 = etiquette(this, Panel9, "Label28", "minutes", 206, 22, 90, 20);
    BitBtn24 = bouton<TBitBtn>(this, Panel9, "BitBtn24", "", 50, 60, 100, 34);
    BitBtn24->Kind = bkOK;
    BitBtn25 = bouton<TBitBtn>(this, Panel9, "BitBtn25", "Annuler", 170, 60, 100, 34);
    BitBtn25->Kind = bkCancel;

    Panel2 = panneau(this, this, "Panel2", "", 0, 0, 0, 0, false);
    // The 340 × 300 panel lands at (81, 101). Its OK button runs ListBox16Click, so accepting the
    // dialog acts as the list's own handler would.
    centrer(Panel2, 340, 300);
    ListBox16 = liste(this, Panel2, "ListBox16", 10, 10, 320, 236);
    ListeOK = bouton<TBitBtn>(this, Panel2, "ListeOK", "", 50, 254, 100, 34);
    ListeOK->Kind = bkOK;
    ListeCancel = bouton<TBitBtn>(this, Panel2, "ListeCancel", "", 190, 254, 100, 34);
    ListeCancel->Kind = bkCancel;

    Learn = panneau(this, this, "Learn", "Apprendre ?", 0, 0, 0, 0, false);
    // The 240 × 150 panel lands at (131, 176). Its caption shows across the panel's middle, above
    // the two buttons at y 108.
    centrer(Learn, 240, 150);
    police(Learn->Font, 11, true);
    Learn_yes = bouton<TButton>(this, Learn, "Learn_yes", "Oui", 24, 108, 86, 30);
    Learn_no = bouton<TButton>(this, Learn, "Learn_no", "Non", 130, 108, 86, 30);

    Patientez = panneau(this, this, "Patientez", "Patientez", 0, 0, 0, 0, false);
    // The 200 × 60 panel lands at (151, 221). It has no button and no handler here.
    centrer(Patientez, 200, 60);
    police(Patientez->Font, 12, true);

    // Button10 shares pause with the menu's stop items and Joue. Button13 shares Button4Click with
    // Terminerlanalyse1.
    Button10->OnClick = GEST(pause);
    Button11->OnClick = GEST(fin_analyse);
    Button12->OnClick = GEST(Button3Click);
    Button13->OnClick = GEST(Button4Click);
    ListBox6->OnClick = GEST(ListBox4Click);
    BitBtn14->OnClick = GEST(BitBtn14Click);
    Annul_nul->OnClick = GEST(Annul_nulClick);
    BitBtn13->OnClick = GEST(BitBtn13Click);
    BitBtn6->OnClick = GEST(BitBtn6Click);
    BitBtn24->OnClick = GEST(BitBtn24Click);
    BitBtn25->OnClick = GEST(BitBtn25Click);
    ListeOK->OnClick = GEST(ListBox16Click);
    ListeCancel->OnClick = GEST(ListeCancelClick);
    Learn_yes->OnClick = GEST(Apprendreposition1Click);
    Learn_no->OnClick = GEST(Learn_noClick);
}

void TForm1::creer_nouvelle_partie() {
    // Zero size at first, then 470 × 360 centred at (16, 71) on the 2D board.
    Nouvelle_partie = creer<TPageControl>(this, this, "Nouvelle_partie", 0, 0, 0, 0);
    centrer(Nouvelle_partie, 470, 360);
    Nouvelle_partie->Visible = false;
    // Same sheet-making pattern as in creer_onglet, but attaching to Nouvelle_partie.
    auto page = [this](const char* nom, const char* titre) {
        auto* t = new TTabSheet(this);
        t->Name = nom;
        t->PageControl = Nouvelle_partie;
        t->Caption = titre;
        return t;
    };
    Entrainement = page("Entrainement", "Entrainement");
    Match1 = page("Match1", "Match ");
    Humain = page("Humain", "Humain contre humain");
    // Black is the colour checked on each tab at start. The two radio buttons are placed directly
    // on the radio group and written back through the reference parameters.
    auto couleur = [this](TTabSheet* t, const char* nom, const char* blanc, const char* noir,
                          TRadioButton*& b, TRadioButton*& n) {
        auto* g = creer<TRadioGroup>(this, t, nom, 10, 8, 200, 74);
        g->Caption = "Couleur de Tomelix";
        b = creer<TRadioButton>(this, g, blanc, 16, 22, 170, 20);
        b->Caption = "blanc";
        n = creer<TRadioButton>(this, g, noir, 16, 46, 170, 20);
        n->Caption = "noir";
        n->Checked = true;
        return g;
    };
    // The OK and cancel buttons sit at x 110 and 240 on every tab, y 282 to 318.
    auto ok_annuler = [this](TTabSheet* t, const char* ok, const char* annuler, TBitBtn*& b_ok,
                             TBitBtn*& b_annuler) {
        b_ok = bouton<TBitBtn>(this, t, ok, "", 110, 282, 110, 36);
        b_ok->Kind = bkOK;
        b_annuler = bouton<TBitBtn>(this, t, annuler, "Annuler", 240, 282, 110, 36);
        b_annuler->Kind = bkCancel;
    };

    Choixcouleur1 = couleur(Entrainement, "Choixcouleur1", "Pradovel_blanc", "Pradovel_noir", Pradovel_blanc,
                            Pradovel_noir);
    Label15 = etiquette(this, Entrainement, "Label15", "Joueur :", 226, 12, 200, 18);
    Joueur0 = saisie(this, Entrainement, "Joueur0", "Mister X", 226, 32, 220);
    ListBox8 = liste(this, Entrainement, "ListBox8", 226, 62, 220, 208);
    ok_annuler(Entrainement, "BitBtn15", "Annule_nouveau", BitBtn15, Annule_nouveau);

    RadioGroup2 =
        couleur(Match1, "RadioGroup2", "Pradovel_blanc1", "Pradovel_noir1", Pradovel_blanc1, Pradovel_noir1);
    RamenerDal = bouton<TButton>(this, Match1, "RamenerDal", "Ramener Pradovel à 2050", 10, 96, 200, 30);
    Joueur1 = saisie(this, Match1, "Joueur1", "Mister X", 226, 10, 220);
    // The name list and its companion column stand side by side: 226 to 382 and 386 to 446, both
    // from y 40.
    ListBox9 = liste(this, Match1, "ListBox9", 226, 40, 156, 230);
    ListBox14 = liste(this, Match1, "ListBox14", 386, 40, 60, 230);
    ok_annuler(Match1, "BitBtn16", "BitBtn18", BitBtn16, BitBtn18);

    Label16 = etiquette(this, Humain, "Label16", "Joueur blanc :", 10, 8, 210, 18);
    Joueur2 = saisie(this, Humain, "Joueur2", "", 10, 28, 210);
    // Same pairing of a wide list and a narrow column for each side: white at 10 to 160 and 164 to
    // 220, black at 236 to 386 and 390 to 446.
    ListBox10 = liste(this, Humain, "ListBox10", 10, 58, 150, 212);
    ListBox12 = liste(this, Humain, "ListBox12", 164, 58, 56, 212);
    Label17 = etiquette(this, Humain, "Label17", "Joueur noir :", 236, 8, 210, 18);
    Joueur3 = saisie(this, Humain, "Joueur3", "", 236, 28, 210);
    ListBox11 = liste(this, Humain, "ListBox11", 236, 58, 150, 212);
    ListBox13 = liste(this, Humain, "ListBox13", 390, 58, 56, 212);
    ok_annuler(Humain, "BitBtn17", "BitBtn19", BitBtn17, BitBtn19);

    // The match tab is the one shown when the dialog opens.
    Nouvelle_partie->ActivePage = Match1;
    // A name field of the game record holds 19 characters.
    for (TEdit* e : {Joueur0, Joueur1, Joueur2, Joueur3}) e->MaxLength = 19;

    BitBtn15->OnClick = GEST(BitBtn15Click);
    BitBtn16->OnClick = GEST(BitBtn16Click);
    BitBtn17->OnClick = GEST(BitBtn17Click);
    ListBox8->OnClick = GEST(ListBox8Click);
    ListBox9->OnClick = GEST(ListBox9Click);
    ListBox10->OnClick = GEST(ListBox10Click);
    ListBox11->OnClick = GEST(ListBox11Click);
    Annule_nouveau->OnClick = GEST(Annule_nouveauClick);
    BitBtn18->OnClick = GEST(BitBtn18Click);
    BitBtn19->OnClick = GEST(BitBtn19Click);
    RamenerDal->OnClick = GEST(RamenerDalClick);
}

void TForm1::creer_panneaux_joueurs() {
    Nouveau_joueur = panneau(this, this, "Nouveau_joueur", "", 0, 0, 0, 0, false);
    // The 420 × 250 panel lands at (41, 126).
    centrer(Nouveau_joueur, 420, 250);
    Label19 = etiquette(this, Nouveau_joueur, "Label19", "Nom du joueur :", 16, 18, 130, 18);
    Joueur = saisie(this, Nouveau_joueur, "Joueur", "", 150, 14, 250);
    RadioGroup3 = creer<TRadioGroup>(this, Nouveau_joueur, "RadioGroup3", 16, 50, 388, 120);
    RadioGroup3->Caption = "Capital points";
    // Three choices 30 pixels apart (y 24, 54, 84) inside the group. 1800 is the one checked at
    // start.
    K1600 = creer<TRadioButton>(this, RadioGroup3, "K1600", 12, 24, 366, 22);
    K1600->Caption = "1600 (l'ordinateur vous laisse le double de son temps)";
    K1700 = creer<TRadioButton>(this, RadioGroup3, "K1700", 12, 54, 366, 22);
    K1700->Caption = "1700 (l'ordinateur vous laisse voir sa réflexion)";
    K1800 = creer<TRadioButton>(this, RadioGroup3, "K1800", 12, 84, 366, 22);
    K1800->Caption = "1800 (l'ordinateur ne vous fait pas de cadeau)";
    K1800->Checked = true;
    BitBtn22 = bouton<TBitBtn>(this, Nouveau_joueur, "BitBtn22", "", 90, 192, 110, 36);
    BitBtn22->Kind = bkOK;
    BitBtn23 = bouton<TBitBtn>(this, Nouveau_joueur, "BitBtn23", "Annuler", 220, 192, 110, 36);
    BitBtn23->Kind = bkCancel;

    Efface_j = panneau(this, this, "Efface_j", "", 0, 0, 0, 0, false);
    // The 300 × 320 panel lands at (101, 91).
    centrer(Efface_j, 300, 320);
    Label18 = etiquette(this, Efface_j, "Label18", "Joueur à effacer :", 16, 12, 268, 18);
    ListBox15 = liste(this, Efface_j, "ListBox15", 16, 34, 268, 190);
    joueur_efface = saisie(this, Efface_j, "joueur_efface", "", 16, 232, 268);
    joueur_efface->ReadOnly = true; // the line picked in the list, which is what is deleted
    BitBtn20 = bouton<TBitBtn>(this, Efface_j, "BitBtn20", "", 30, 270, 110, 36);
    BitBtn20->Kind = bkOK;
    BitBtn21 = bouton<TBitBtn>(this, Efface_j, "BitBtn21", "Annuler", 160, 270, 110, 36);
    BitBtn21->Kind = bkCancel;

    Joueurs = panneau(this, this, "Joueurs", "", 0, 0, 0, 0, false);
    // The 340 × 150 panel lands at (81, 176).
    centrer(Joueurs, 340, 150);
    Label26 = etiquette(this, Joueurs, "Label26", "Blancs :", 16, 20, 80, 18);
    Edit2 = saisie(this, Joueurs, "Edit2", "", 100, 16, 224);
    Label27 = etiquette(this, Joueurs, "Label27", "Noirs :", 16, 54, 80, 18);
    Edit3 = saisie(this, Joueurs, "Edit3", "", 100, 50, 224);
    OKjoueur = bouton<TBitBtn>(this, Joueurs, "OKjoueur", "", 50, 96, 110, 36);
    OKjoueur->Kind = bkOK;
    Cancel_joueurs = bouton<TBitBtn>(this, Joueurs, "Cancel_joueurs", "Annuler", 180, 96, 110, 36);
    Cancel_joueurs->Kind = bkCancel;

    // The same 19-character limit as the new-game name fields.
    for (TEdit* e : {Joueur, Edit2, Edit3}) e->MaxLength = 19;

    // These handlers do not share the buttons' names, for example BitBtn22 runs BitBtn7Click and
    // BitBtn21 runs BitBtn12Click.
    BitBtn22->OnClick = GEST(BitBtn7Click);
    BitBtn23->OnClick = GEST(OClick);
    ListBox15->OnClick = GEST(ListBox7Click);
    BitBtn20->OnClick = GEST(BitBtn20Click);
    BitBtn21->OnClick = GEST(BitBtn12Click);
    OKjoueur->OnClick = GEST(OKjoueurClick);
    Cancel_joueurs->OnClick = GEST(Cancel_joueursClick);
}

void TForm1::creer_intro() {
    // The intro screen covers the whole window until a board is chosen.
    Intro = panneau(this, this, "Intro", "", 0, 0, 796, 540);
    Intro->BevelOuter = bvNone;
    Intro->Color = clSilver;

    Label3 = etiquette(this, Intro, "Label3", "TOMELIX 3D", 16, 8, 520, 40);
    police(Label3->Font, 24, true, clNavy);
    Label4 = etiquette(this, Intro, "Label4", "Version 1.32, ", 16, 50, 240, 18);
    Label74 = etiquette(this, Intro, "Label74", "Programme : l'équipe Dalvor", 560, 10, 220, 16);
    Label10 = etiquette(this, Intro, "Label10", "Images 3D : l'atelier Dalvor", 560, 28, 220, 16);
    Label76 = etiquette(this, Intro, "Label76", "Merci à tous ceux qui ont testé le jeu", 560, 46, 220, 16);
    // The row of hyphens at 12 points is wider than the credit column: its label reaches left over
    // the previews' column, above the first row of previews.
    Label11 = etiquette(this, Intro, "Label11", "----------------------------------------------------------",
                        454, 64, 336, 16);

    // Nine board buttons of 137 x 97 in three rows of three, each with its style's name below.
    struct Case {
        // Pointers to the form's own fields, so the loop below stores each new control straight
        // into its field.
        TSpeedButton** bouton;
        const char* nom;
        TLabel** titre;
        const char* nom_titre;
        const char* texte;
    };
    // Listed row by row, three per row. The ninth entry's label is "Salvador da Bahia".
    const Case cases[9] = {
        {&SpeedButton6, "SpeedButton6", &Damier2d, "Damier2d", "Damier 2D"},
        {&SpeedButton7, "SpeedButton7", &Label36, "Label36", "Classique"},
        {&SpeedButton8, "SpeedButton8", &Label37, "Label37", "Nuit"},
        {&SpeedButton9, "SpeedButton9", &Label38, "Label38", "Luxe"},
        {&SpeedButton15, "SpeedButton15", &Label67, "Label67", "Copacabana"},
        {&SpeedButton16, "SpeedButton16", &Label68, "Label68", "Ipanema"},
        {&SpeedButton17, "SpeedButton17", &Label71, "Label71", "Inferno"},
        {&SpeedButton18, "SpeedButton18", &Label72, "Label72", "Grand luxe"},
        {&SpeedButton19, "SpeedButton19", &Label73, "Label73", "Salvador da Bahia"},
    };
    for (int i = 0; i < 9; ++i) {
        // For example, i = 4 gives column 1 and row 1: x = 16 + 176 = 192, y = 80 + 128 = 208. The
        // last one, i = 8, sits at (368, 336), and its name at y 436 ends at 454, above the
        // notices from 466.
        const int x = 16 + (i % 3) * 176;
        const int y = 80 + (i / 3) * 128;
        *cases[i].bouton = creer<TSpeedButton>(this, Intro, cases[i].nom, x, y, 137, 97);
        *cases[i].titre = etiquette(this, Intro, cases[i].nom_titre, cases[i].texte, x, y + 100, 137, 18);
        (*cases[i].titre)->Alignment = taCenter;
        police((*cases[i].titre)->Font, 9, true);
    }

    // Language buttons in one column, in the order French, English, Dutch, Portuguese, Spanish, Italian.
    Button5 = bouton<TButton>(this, Intro, "Button5", "Français", 568, 256, 137, 17);
    Button6 = bouton<TButton>(this, Intro, "Button6", "English", 568, 272, 137, 17);
    Button7 = bouton<TButton>(this, Intro, "Button7", "Nederlands", 568, 288, 137, 17);
    Button8 = bouton<TButton>(this, Intro, "Button8", "Portugues", 568, 304, 137, 17);
    Button2 = bouton<TButton>(this, Intro, "Button2", "Español", 568, 320, 137, 17);
    Button1A = bouton<TButton>(this, Intro, "Button1A", "Italiano", 568, 336, 137, 17);

    Label8 = etiquette(this, Intro, "Label8",
                       "Si l'image déborde de l'écran, votre écran n'est pas réglé en Super VGA (800x600)",
                       16, 466, 540, 14);
    Label25 = etiquette(this, Intro, "Label25", "Pour changer, vous devez aller dans :", 16, 480, 250, 14);
    Label21 = etiquette(this, Intro, "Label21",
                        "'Panneau de configuration', 'Affichage', 'Paramètres', 'Zone d'écran'.", 200, 480,
                        440, 14);
    Label22 = etiquette(this, Intro, "Label22",
                        "Si les textes débordent de leurs cadres, vous n'êtes pas en 'Windows Standard' (ou "
                        "'Petites polices').",
                        16, 498, 620, 14);
    Label23 = etiquette(this, Intro, "Label23", "Vous devez aller dans :", 16, 512, 250, 14);
    Label24 =
        etiquette(this, Intro, "Label24", "'Panneau de configuration', 'Affichage', 'Paramètres', 'Avancé'.",
                  200, 512, 440, 14);
    // The six notice lines share the 7-point grey font.
    for (TLabel* l : {Label8, Label25, Label21, Label22, Label23, Label24}) police(l->Font, 7, false, clGray);

    // Image6, Label75 and the position list start hidden. Image7 is the only one of these four
    // shown at start.
    Image6 = creer<TImage>(this, Intro, "Image6", 560, 96, 145, 145);
    Image6->Visible = false;
    Image7 = creer<TImage>(this, Intro, "Image7", 648, 368, 81, 113);
    Label75 = etiquette(this, Intro, "Label75", "", 560, 240, 137, 14);
    Label75->Visible = false;
    position = liste(this, Intro, "position", 560, 100, 137, 100);
    position->Visible = false;

    SpeedButton6->OnClick = GEST(SpeedButton6Click);
    SpeedButton7->OnClick = GEST(SpeedButton7Click);
    SpeedButton8->OnClick = GEST(SpeedButton8Click);
    SpeedButton9->OnClick = GEST(SpeedButton9Click);
    SpeedButton15->OnClick = GEST(SpeedButton15Click);
    SpeedButton16->OnClick = GEST(SpeedButton16Click);
    SpeedButton17->OnClick = GEST(SpeedButton17Click);
    SpeedButton18->OnClick = GEST(SpeedButton18Click);
    SpeedButton19->OnClick = GEST(SpeedButton19Click);
    Button5->OnClick = GEST(Button5Click);
    Button6->OnClick = GEST(Button6Click);
    Button7->OnClick = GEST(Button7Click);
    // As in the language menu, Portugues runs Button2Click and Español runs Button8Click.
    Button8->OnClick = GEST(Button2Click);
    Button2->OnClick = GEST(Button8Click);
    Button1A->OnClick = GEST(Button1AClick);
}

void TForm1::detruire_intro() {
    // Returns at once once the intro is gone, so a second call does nothing.
    if (!Intro) return;
    // These 40 fields are every control creer_intro places on the intro panel.
    TControl** controles[] = {
        reinterpret_cast<TControl**>(&Label3),        reinterpret_cast<TControl**>(&Label4),
        reinterpret_cast<TControl**>(&Label74),       reinterpret_cast<TControl**>(&Label10),
        reinterpret_cast<TControl**>(&Label76),       reinterpret_cast<TControl**>(&Label11),
        reinterpret_cast<TControl**>(&SpeedButton6),  reinterpret_cast<TControl**>(&SpeedButton7),
        reinterpret_cast<TControl**>(&SpeedButton8),  reinterpret_cast<TControl**>(&SpeedButton9),
        reinterpret_cast<TControl**>(&SpeedButton15), reinterpret_cast<TControl**>(&SpeedButton16),
        reinterpret_cast<TControl**>(&SpeedButton17), reinterpret_cast<TControl**>(&SpeedButton18),
        reinterpret_cast<TControl**>(&SpeedButton19), reinterpret_cast<TControl**>(&Damier2d),
        reinterpret_cast<TControl**>(&Label36),       reinterpret_cast<TControl**>(&Label37),
        reinterpret_cast<TControl**>(&Label38),       reinterpret_cast<TControl**>(&Label67),
        reinterpret_cast<TControl**>(&Label68),       reinterpret_cast<TControl**>(&Label71),
        reinterpret_cast<TControl**>(&Label72),       reinterpret_cast<TControl**>(&Label73),
        reinterpret_cast<TControl**>(&Button5),       reinterpret_cast<TControl**>(&Button6),
        reinterpret_cast<TControl**>(&Button7),       reinterpret_cast<TControl**>(&Button8),
        reinterpret_cast<TControl**>(&Button2),       reinterpret_cast<TControl**>(&Button1A),
        reinterpret_cast<TControl**>(&Label8),        reinterpret_cast<TControl**>(&Label25),
        reinterpret_cast<TControl**>(&Label21),       reinterpret_cast<TControl**>(&Label22),
        reinterpret_cast<TControl**>(&Label23),       reinterpret_cast<TControl**>(&Label24),
        reinterpret_cast<TControl**>(&Image6),        reinterpret_cast<TControl**>(&Image7),
        reinterpret_cast<TControl**>(&Label75),       reinterpret_cast<TControl**>(&position),
    };
    // The fields are cleared first, since deleting a VCL windowed control also frees every control
    // parented to it. Otherwise they would keep the addresses of freed controls.
    for (TControl** c : controles) *c = nullptr;
    // Frees the panel and, with it, every control it holds.
    delete Intro;
    Intro = nullptr;
}
