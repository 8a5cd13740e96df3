// The main window: every component under its own name and every event handler.
// The layout and the bindings are built in forms/unit1.cpp; each method is defined in the
// folder of the subsystem that owns it.
#pragma once

#include <memory>

#include "platform/vcl.h"

// Derives from TForm and keeps every component pointer and every handler in the public section.
// Any code that holds the window, for example through Form1, can therefore read or replace any
// control and call any handler directly. Only the layout builders at the end are private.
class TForm1 : public TForm {
public:
    // Explicit, so a TComponent pointer is never turned into a new window by an implicit
    // conversion; making one always takes a visible constructor call.
    explicit TForm1(TComponent* Owner);

    // Menu bar
    TMainMenu* MainMenu1;

    TMenuItem* Fichier1;
    TMenuItem* Nouveau2;
    TMenuItem* Humaincontrehumain1;
    TMenuItem* Ordinateurcontreordinateur1;
    TMenuItem* N1;
    TMenuItem* Sauver1;
    TMenuItem* Ouvrir1;
    TMenuItem* N3;
    TMenuItem* Problmes1;
    TMenuItem* Installeruneposition1;
    TMenuItem* N4;
    TMenuItem* Imprimer1;
    TMenuItem* Crerunfichiertexte1;
    TMenuItem* Ouvrirunfichiertexte1;
    TMenuItem* OuvrirunfichierVOG1;
    TMenuItem* Editerlimagefichierbmp1;
    TMenuItem* N5;
    TMenuItem* Quitter1;

    TMenuItem* Edition1;
    TMenuItem* Reprendrecoups1;
    TMenuItem* Avancercoups1;
    TMenuItem* Reveniraudbut1;
    TMenuItem* Allerlafin1;

    TMenuItem* Affichage1;
    TMenuItem* Damier2D1;
    TMenuItem* Damier3D1;
    TMenuItem* Damier3D4;
    TMenuItem* Damier3D2;
    TMenuItem* Damier3D3;
    TMenuItem* Damier3D5;
    TMenuItem* Damier3D6;
    TMenuItem* Damier3D7;
    TMenuItem* Damier3D9;
    TMenuItem* Damier3D8;
    TMenuItem* N2;
    TMenuItem* Inverserdamier1;

    TMenuItem* Joueurs1;
    TMenuItem* Match21;
    TMenuItem* Effacerunjoueur1;
    TMenuItem* Inverserlesjoueurs1;
    TMenuItem* Changerlesnoms1;

    TMenuItem* Niveau1;
    TMenuItem* Dbutant1;
    TMenuItem* Niveau01;
    TMenuItem* Niveau02;
    TMenuItem* Niveau03;
    TMenuItem* Niveau04;
    TMenuItem* Niveau05;
    TMenuItem* Niveau06;
    TMenuItem* Niveau07;
    TMenuItem* Niveau081;
    TMenuItem* N12;
    TMenuItem* XSpecial1;
    TMenuItem* N150coupsen3mn1;
    TMenuItem* N250coupsen5mn1;
    TMenuItem* N350coupsen10mn1;
    TMenuItem* N450coupsen30mn1;
    TMenuItem* N550coupsen1h1;
    TMenuItem* N650coupsen2h1;
    TMenuItem* N7longlong1;
    TMenuItem* N8Autre1;

    TMenuItem* Ouvertures1;
    TMenuItem* Bibliothquesactives1;
    TMenuItem* Changerbibliothqueouvertures1;
    TMenuItem* Ouverturespourlesblancs1;
    TMenuItem* Ouverturespourlesnoirs1;
    TMenuItem* N6;
    TMenuItem* Changerlesparamtres1;
    TMenuItem* Sauverlesparamtres1;
    TMenuItem* Chargerdesparamtres1;

    TMenuItem* Analyse2;
    TMenuItem* Dbuteruneanalyse1;
    TMenuItem* Arrtercettephase1;
    TMenuItem* Terminerlanalyse1;

    TMenuItem* Apprentissage1;
    TMenuItem* Lancerunesession1;
    TMenuItem* Arrterlasession1;
    TMenuItem* Chargerdesleons1;

    TMenuItem* Options1;
    TMenuItem* Numroterlescase1;
    TMenuItem* Alphabeticalnumber1;
    TMenuItem* Pause1;
    TMenuItem* Horlogeszro1;
    TMenuItem* Pause2;
    TMenuItem* N7;
    TMenuItem* Rflexionsurtempsadverse1;
    TMenuItem* Arretrflexionparclicsouris1;
    TMenuItem* Indicationdesmouvements1;
    TMenuItem* Dcomposerlesprises1;
    TMenuItem* N8;
    TMenuItem* Bipchaquecoup1;
    TMenuItem* Bipchaquecoup2;
    TMenuItem* Commentaires1;
    TMenuItem* Jeuenaveugle1;
    TMenuItem* N11;
    TMenuItem* Tailledestablesdetransposition1;
    TMenuItem* N0Mo1;
    TMenuItem* N07Mo1;
    TMenuItem* N15Mo1;
    TMenuItem* N3Mo1;
    TMenuItem* N5Mo1;
    TMenuItem* N10Mo1;
    TMenuItem* N15Mo2;
    TMenuItem* N30Mo1;

    TMenuItem* Aide1;
    TMenuItem* Guide1;
    TMenuItem* Rgles1;
    TMenuItem* Apropos1;
    TMenuItem* N10;
    TMenuItem* Langue1;
    TMenuItem* Portugues1;
    TMenuItem* Franais1;
    TMenuItem* English1;
    TMenuItem* Nederlands1;
    TMenuItem* Espanol1;
    TMenuItem* Italiano1;

    // Page control on the right: move list, search output, position set-up
    TPageControl* Onglet;
    TTabSheet* Liste;
    // Like every TListBox here, its ItemIndex is -1 while no line is selected, so a handler that
    // reads the chosen line has to test for -1 before it indexes Items.
    TListBox* ListBox1;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton3;
    TButton* Abandon1;
    TTabSheet* Calcul;
    TListBox* ListBox2;
    TListBox* ListBox5;
    TButton* Joue;
    TButton* Button9;
    TButton* Abandon2;
    TTabSheet* Probleme0;
    TGroupBox* Probleme;
    TSpeedButton* SpeedButton10;
    TSpeedButton* SpeedButton11;
    TSpeedButton* SpeedButton12;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton14;
    TImage* Piontemoin;
    TButton* vider1;
    TButton* remplir1;
    TPanel* Bas_Haut;
    TPanel* Couleurordi;
    TPanel* Couleurjoue;
    TLabel* Nom_blancs;
    TEdit* Blancs;
    TLabel* Nom_noirs;
    TEdit* Noirs;

    // Intro screen (freed at start-up)
    TPanel* Intro;
    // Every pointer in this group, Intro included, is null once the game loop has been entered.
    // Code that can run after start-up must test these pointers before it uses them, and must not
    // keep copies of them.
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label74;
    TLabel* Label10;
    TLabel* Label76;
    TLabel* Label11;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton15;
    TSpeedButton* SpeedButton16;
    TSpeedButton* SpeedButton17;
    TSpeedButton* SpeedButton18;
    TSpeedButton* SpeedButton19;
    TLabel* Damier2d;
    TLabel* Label36;
    TLabel* Label37;
    TLabel* Label38;
    TLabel* Label67;
    TLabel* Label68;
    TLabel* Label71;
    TLabel* Label72;
    TLabel* Label73;
    TButton* Button5;
    TButton* Button6;
    TButton* Button7;
    TButton* Button8;
    TButton* Button2;
    TButton* Button1A;
    TLabel* Label8;
    TLabel* Label25;
    TLabel* Label21;
    TLabel* Label22;
    TLabel* Label23;
    TLabel* Label24;
    TImage* Image6;
    TImage* Image7;
    TLabel* Label75;
    TListBox* position;

    // 3D view
    TPanel* Panel10;
    TImage* Image5;
    TPanel* Horlogenoir3d;
    TLabel* minnoir3d;
    TLabel* Label12;
    TLabel* secnoir3d;
    TPanel* Horlogeblanc3d;
    TLabel* minblanc3d;
    TLabel* Label20;
    TLabel* secblanc3d;
    TPanel* N3D;
    TLabel* Nbn3d;
    TPanel* B3D;
    TLabel* Nbb3d;
    TPanel* Nbcoups3d;
    TPanel* Panel11;
    TLabel* Label29;
    TLabel* Label30;
    TLabel* Label31;
    TPanel* Abandon;
    TPanel* Proposernul;
    TPanel* Nulrefus;
    TPanel* Panel13;
    TPanel* Panel14;

    // 2D clocks
    TPanel* Panel6;
    TImage* Image1;
    TImage* Image4;
    TLabel* Nom_noir;
    TLabel* Nbpionsnoirs;
    TLabel* minnoir;
    TLabel* Label1;
    TLabel* secnoir;
    TPanel* Panel7;
    TImage* Image2;
    TImage* Image3;
    TLabel* Nom_blanc;
    TLabel* Nbpionsblancs;
    TLabel* minblanc;
    TLabel* Label2;
    TLabel* secblanc;

    // Analysis panel (never shown)
    TPanel* Panel17;
    TListBox* ListBox6;
    TButton* Button10;
    TButton* Button11;
    TButton* Button12;
    TButton* Button13;

    // Panels shown over the board
    TPanel* Zut;
    TPanel* Match_nul;
    TLabel* Label13;
    TLabel* Label14;
    TBitBtn* BitBtn14;
    TBitBtn* Annul_nul;
    TPanel* fin_de_parties;
    TLabel* qui_gagne;
    TPanel* Resultat;
    TLabel* Resultat_blanc;
    TLabel* Resultat_noir;
    TBitBtn* BitBtn13;
    TPanel* Panel8;
    TImage* Image10;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label77;
    TLabel* Label9;
    TBitBtn* BitBtn6;

    // New-game dialog
    TPageControl* Nouvelle_partie;
    TTabSheet* Entrainement;
    TRadioGroup* Choixcouleur1;
    TRadioButton* Pradovel_blanc;
    TRadioButton* Pradovel_noir;
    TLabel* Label15;
    TEdit* Joueur0;
    TListBox* ListBox8;
    TBitBtn* BitBtn15;
    TBitBtn* Annule_nouveau;
    TTabSheet* Match1;
    TRadioGroup* RadioGroup2;
    TRadioButton* Pradovel_blanc1;
    TRadioButton* Pradovel_noir1;
    TEdit* Joueur1;
    TListBox* ListBox9;
    TListBox* ListBox14;
    TButton* RamenerDal;
    TBitBtn* BitBtn16;
    TBitBtn* BitBtn18;
    TTabSheet* Humain;
    TLabel* Label16;
    TEdit* Joueur2;
    TListBox* ListBox10;
    TListBox* ListBox12;
    TLabel* Label17;
    TEdit* Joueur3;
    TListBox* ListBox11;
    TListBox* ListBox13;
    TBitBtn* BitBtn17;
    TBitBtn* BitBtn19;

    // Player panels
    TPanel* Nouveau_joueur;
    TLabel* Label19;
    TEdit* Joueur;
    TRadioGroup* RadioGroup3;
    TRadioButton* K1600;
    TRadioButton* K1700;
    TRadioButton* K1800;
    TBitBtn* BitBtn22;
    TBitBtn* BitBtn23;
    TPanel* Efface_j;
    TLabel* Label18;
    TListBox* ListBox15;
    TEdit* joueur_efface;
    TBitBtn* BitBtn20;
    TBitBtn* BitBtn21;
    TPanel* Joueurs;
    TLabel* Label26;
    TEdit* Edit2;
    TLabel* Label27;
    TEdit* Edit3;
    TBitBtn* OKjoueur;
    TBitBtn* Cancel_joueurs;

    // Custom time control, game choice of a text file, lesson question, waiting notice
    TPanel* Panel9;
    TLabel* N50coupsen;
    TEdit* Nbminutes;
    TLabel* Label28;
    TBitBtn* BitBtn24;
    TBitBtn* BitBtn25;
    TPanel* Panel2;
    TListBox* ListBox16;
    TBitBtn* ListeOK;
    TBitBtn* ListeCancel;
    TPanel* Learn;
    TButton* Learn_yes;
    TButton* Learn_no;
    TPanel* Patientez;

    // Non-visual components
    TTimer* Timer1;
    // Execute on these dialogs returns false when the user cancels. Only after a true result does
    // FileName, or the printer choice, hold something to act on.
    TSaveDialog* SaveDialog1;
    TOpenDialog* OpenDialog1;
    TPrintDialog* PrintDialog1;

    // Board pictures, loaded by the board display; they go with the window
    std::unique_ptr<TBitmap> image_case_vide;
    // Each unique_ptr starts out null and frees its object when the window object is destroyed.
    // Members are destroyed in reverse order of declaration, so fond_damier goes first and
    // image_case_vide last. Code must never delete these objects itself, and must not keep raw
    // pointers to them beyond the window's life.
    std::unique_ptr<TBitmap> image_pion_blanc;
    std::unique_ptr<TBitmap> image_dame_blanche;
    std::unique_ptr<TBitmap> image_pion_noir;
    std::unique_ptr<TBitmap> image_dame_noire;
    std::unique_ptr<TBitmap> image_case_claire;
    // Holds 5 × 73 = 365 separate owners, all null until something loads them. Valid indexes run
    // from 0 to 4 and from 0 to 72, and the built-in array does no bounds check, so an index out
    // of range reads past the array without any error.
    std::unique_ptr<TBitmap> images_3d[5][73];
    // Holds a TPicture rather than a TBitmap. The picture class wraps whatever graphic type it
    // loads, so drawing code gets at the image through its Graphic, not through a bitmap.
    std::unique_ptr<TPicture> fond_damier;

    // Window events
    void FormActivate(TObject* Sender);
    // Takes a TCloseAction by reference, which is the shape of a form close event. Whatever the
    // handler stores in Action decides whether closing hides the window, frees it or leaves it
    // open.
    void exiter(TObject* Sender, TCloseAction& Action);
    // Has the mouse-event shape: Button and Shift give the pressed button and modifier keys, and X
    // and Y are pixel coordinates within the control that raised the event.
    void clic(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void placer_pions(TObject* Sender);
    void ajouter_temps(TObject* Sender);

    // Menu "Fichier"
    void Nouveau2Click(TObject* Sender);
    void Ordinateur(TObject* Sender);
    void Ordinateurcontreordinateur1Click(TObject* Sender);
    void save(TObject* Sender);
    void ouvre(TObject* Sender);
    void Problmes1Click(TObject* Sender);
    void Installeruneposition1Click(TObject* Sender);
    void Imprimer1Click(TObject* Sender);
    void Crerunfichiertexte1Click(TObject* Sender);
    void Ouvrirunfichiertexte1Click(TObject* Sender);
    void OuvrirunfichierVOG1Click(TObject* Sender);
    void Editerlimagefichierbmp1Click(TObject* Sender);
    void quitter(TObject* Sender);

    // Menu "Edition" and the move-list buttons
    void reprise(TObject* Sender);
    void avancer(TObject* Sender);
    void revenir_debut(TObject* Sender);
    void Aller_fin(TObject* Sender);
    void revenir_n(TObject* Sender);

    // Menu "Affichage"
    void Damier2D1Click(TObject* Sender);
    void Damier3D1Click(TObject* Sender);
    void Damier3D2Click(TObject* Sender);
    void Damier3D3Click(TObject* Sender);
    void Damier3D4Click(TObject* Sender);
    void Damier3D5Click(TObject* Sender);
    void Damier3D6Click(TObject* Sender);
    void Damier3D7Click(TObject* Sender);
    void Damier3D8Click(TObject* Sender);
    void Inverser(TObject* Sender);

    // Menu "Joueurs"
    void Match21Click(TObject* Sender);
    void Effacerunjoueur1Click(TObject* Sender);
    void inverser_joueurs(TObject* Sender);
    void Changerlesnoms1Click(TObject* Sender);

    // Menu "Niveau"
    void Dbutant1Click(TObject* Sender);
    void Niveau01Click(TObject* Sender);
    void Niveau02Click(TObject* Sender);
    void Niveau03Click(TObject* Sender);
    void Niveau04Click(TObject* Sender);
    void Niveau05Click(TObject* Sender);
    void Niveau06Click(TObject* Sender);
    void Niveau07Click(TObject* Sender);
    void Niveau081Click(TObject* Sender);
    void niveau1(TObject* Sender);
    void niveau2(TObject* Sender);
    void niveau3(TObject* Sender);
    void niveau4(TObject* Sender);
    void niveau5(TObject* Sender);
    void niveau6(TObject* Sender);
    void niveau7(TObject* Sender);
    void N8Autre1Click(TObject* Sender);

    // Menu "Paramétrage"
    void Bibliothquesactives1Click(TObject* Sender);
    void Changerbibliothqueouvertures1Click(TObject* Sender);
    void Ouverturespourlesblancs1Click(TObject* Sender);
    void Ouverturespourlesnoirs1Click(TObject* Sender);
    void Changer1Click(TObject* Sender);
    void Sauverlesparamtres1Click(TObject* Sender);
    void Chargerdesparamtres1Click(TObject* Sender);

    // Menu "Analyse" and the analysis commands
    void Analyser(TObject* Sender);
    void pause(TObject* Sender);
    void Button4Click(TObject* Sender);
    void fin_analyse(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button3aClick(TObject* Sender);
    void ListBox4Click(TObject* Sender);
    void Best1Click(TObject* Sender);

    // Menu "Apprentissage" and the lesson question
    void Lancerunesession1Click(TObject* Sender);
    void Arrterlasession1Click(TObject* Sender);
    void Chargerdesleons1Click(TObject* Sender);
    void Apprendreposition1Click(TObject* Sender);
    void Learn_noClick(TObject* Sender);

    // Menu "Options"
    void numerotation(TObject* Sender);
    void Alphabeticalnumber1Click(TObject* Sender);
    void Horlogeszro1Click(TObject* Sender);
    void Pause2Click(TObject* Sender);
    void Rflexionsurtempsadverse1Click(TObject* Sender);
    void Arretrflexionparclicsouris1Click(TObject* Sender);
    void Indicationdesmouvements1Click(TObject* Sender);
    void Dcomposerlesprises1Click(TObject* Sender);
    void Bipchaquecoup2Click(TObject* Sender);
    void Commentaires1Click(TObject* Sender);
    void Jeuenaveugle1Click(TObject* Sender);
    void N0Mo1Click(TObject* Sender);
    void N07Mo1Click(TObject* Sender);
    void N15Mo1Click(TObject* Sender);
    void N3Mo1Click(TObject* Sender);
    void N5Mo1Click(TObject* Sender);
    void N10Mo1Click(TObject* Sender);
    void N15Mo2Click(TObject* Sender);
    void N30Mo1Click(TObject* Sender);

    // Menu "Aide" and the languages: choice handlers (bound) and item handlers (called by them)
    void Guide1Click(TObject* Sender);
    void Rgles1Click(TObject* Sender);
    void Apropos1Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Button1AClick(TObject* Sender);
    void Franais1Click(TObject* Sender);
    void English1Click(TObject* Sender);
    void Nederlands1Click(TObject* Sender);
    void Portugues1Click(TObject* Sender);
    void Espanol1Click(TObject* Sender);
    void Italiano1Click(TObject* Sender);

    // Start-up: the intro board buttons run Introduction, choose their style and enter the game loop
    void Introduction(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton15Click(TObject* Sender);
    void SpeedButton16Click(TObject* Sender);
    void SpeedButton17Click(TObject* Sender);
    void SpeedButton18Click(TObject* Sender);
    void SpeedButton19Click(TObject* Sender);
    void BitBtn6Click(TObject* Sender);

    // Position set-up page
    void OngletChange(TObject* Sender);
    // Has the shape of a page control's changing event, which runs before the active page
    // switches. Leaving false in AllowChange keeps the current page.
    void OngletChanging(TObject* Sender, bool& AllowChange);
    void Entrerpositionclick(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    void SpeedButton14Click(TObject* Sender);
    void vider(TObject* Sender);
    void remplir(TObject* Sender);
    void Change_dir(TObject* Sender);
    void Change_couleur(TObject* Sender);
    void Couleur_joue(TObject* Sender);

    // 3D view
    void DamierImage1Click(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button1Click(TObject* Sender);
    void Panel14Click(TObject* Sender);

    // Game end and draw offers
    void AbandonClick(TObject* Sender);
    void ProposernulClick(TObject* Sender);
    void BitBtn13Click(TObject* Sender);
    void BitBtn14Click(TObject* Sender);
    void Annul_nulClick(TObject* Sender);

    // New game and players
    void BitBtn15Click(TObject* Sender);
    void BitBtn16Click(TObject* Sender);
    void BitBtn17Click(TObject* Sender);
    void ListBox8Click(TObject* Sender);
    void ListBox9Click(TObject* Sender);
    void ListBox10Click(TObject* Sender);
    void ListBox11Click(TObject* Sender);
    void Annule_nouveauClick(TObject* Sender);
    void BitBtn18Click(TObject* Sender);
    void BitBtn19Click(TObject* Sender);
    void RamenerDalClick(TObject* Sender);
    void BitBtn7Click(TObject* Sender);
    void OClick(TObject* Sender);
    void ListBox7Click(TObject* Sender);
    void BitBtn20Click(TObject* Sender);
    void BitBtn12Click(TObject* Sender);
    void OKjoueurClick(TObject* Sender);
    void Cancel_joueursClick(TObject* Sender);

    // Custom time control and the game list of a text file
    void BitBtn24Click(TObject* Sender);
    void BitBtn25Click(TObject* Sender);
    void ListBox16Click(TObject* Sender);
    void ListeCancelClick(TObject* Sender);

    // Called by the opening-library and parameter dialogs when they close
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void parametreOKClick(TObject* Sender);
    void parametrecancelClick(TObject* Sender);

    // Other methods of the window
    // Frees the intro screen (hidden by the start-up) and makes its controls' pointers null; the
    // game loop calls it at each entry, once no handler of its buttons runs any more.
    void detruire_intro();
    // Takes bare coordinates and no Sender or mouse state, so other members can call it directly
    // without forging an event.
    void clic1(int x, int y);
    void inverser_joueurs1(TObject* Sender);
    void Nouvelle_ouv();
    void charge3d(TObject* Sender);
    void charge3dm(TObject* Sender);
    void charge3da(TObject* Sender);
    void charge3dc(TObject* Sender);
    void charge3df(TObject* Sender);
    void charge3d7(TObject* Sender);
    void charge3d8(TObject* Sender);

private:
    // Being private, these layout builders can be called only from the window's own members, so
    // the order in which they run is decided entirely inside the class.
    void creer_menus();
    void creer_onglet();
    void creer_intro();
    void creer_vue_3d();
    void creer_horloges();
    void creer_panneaux();
    void creer_nouvelle_partie();
    void creer_panneaux_joueurs();
    void disposer_onglet();
    void placer_zut();
};

// Only a declaration: exactly one translation unit must define this pointer, and every file that
// includes this header shares that one object. It has static storage, so it reads as null until
// something assigns it.
extern TForm1* Form1;
