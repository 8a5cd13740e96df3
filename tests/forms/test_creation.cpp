// The state of the windows as the program creates them, before any handler has run.
#include <string>

#include "tests/forms/fenetres.h"

namespace {

struct EtatArticle {
    const char* nom;
    bool visible, actif, coche;
};

// Only the help menu shows before the start-up; the items that the start-up reveals or enables
// start hidden or disabled; the settings kept in check marks start at their defaults.
const EtatArticle etats_menus[] = {
    {"Fichier1", false, true, false},
    {"Edition1", false, true, false},
    {"Affichage1", false, true, false},
    {"Joueurs1", false, true, false},
    {"Niveau1", false, true, false},
    {"Ouvertures1", false, true, false},
    {"Analyse2", false, true, false},
    {"Apprentissage1", false, true, false},
    {"Options1", false, true, false},
    {"Aide1", true, true, false},
    {"Humaincontrehumain1", true, true, false},
    {"Ordinateurcontreordinateur1", true, true, false},
    {"Crerunfichiertexte1", true, false, false},
    {"Ouvrirunfichiertexte1", true, false, false},
    {"OuvrirunfichierVOG1", false, false, false},
    {"Editerlimagefichierbmp1", true, true, false},
    {"Damier2D1", true, true, false},
    {"Damier3D1", true, true, true},
    {"Damier3D8", true, true, false},
    {"Damier3D9", false, true, false},
    {"Dbutant1", true, true, false},
    {"Niveau05", true, true, true},
    {"Niveau081", true, true, false},
    {"XSpecial1", true, true, false},
    {"N8Autre1", true, true, false},
    {"Bibliothquesactives1", true, true, true},
    {"Ouverturespourlesblancs1", false, true, false},
    {"Ouverturespourlesnoirs1", false, true, false},
    {"Changerlesparamtres1", false, true, false},
    {"Sauverlesparamtres1", false, false, false},
    {"Chargerdesparamtres1", true, true, false},
    {"Dbuteruneanalyse1", true, true, false},
    {"Arrtercettephase1", true, false, false},
    {"Terminerlanalyse1", true, false, false},
    {"Lancerunesession1", true, true, false},
    {"Arrterlasession1", true, false, false},
    {"Numroterlescase1", true, true, false},
    {"Alphabeticalnumber1", true, true, false},
    {"Rflexionsurtempsadverse1", true, true, true},
    {"Arretrflexionparclicsouris1", true, true, true},
    {"Indicationdesmouvements1", true, true, true},
    {"Dcomposerlesprises1", true, true, true},
    {"Bipchaquecoup2", true, true, true},
    {"Commentaires1", true, true, true},
    {"Jeuenaveugle1", true, true, false},
    {"N0Mo1", true, true, false},
    {"N15Mo1", true, true, true},
    {"N30Mo1", true, true, false},
    {"Franais1", true, true, false},
    {"Portugues1", true, true, false},
    {"Espanol1", true, true, false},
    {"Italiano1", true, true, false},
};

} // namespace

TEST_F(Fenetres, MenusAtCreation) {
    for (const EtatArticle& e : etats_menus) {
        SCOPED_TRACE(e.nom);
        auto* m = composant<TMenuItem>(Form1, e.nom);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(bool(m->Visible), e.visible);
        EXPECT_EQ(bool(m->Enabled), e.actif);
        EXPECT_EQ(bool(m->Checked), e.coche);
    }
}

TEST_F(Fenetres, OneCheckMarkPerGroupAndNoLanguageYet) {
    const std::string groupes[][2] = {{"Niveau1", "Niveau05"},
                                      {"XSpecial1", ""},
                                      {"Tailledestablesdetransposition1", "N15Mo1"},
                                      {"Langue1", ""}};
    for (const auto& g : groupes) {
        SCOPED_TRACE(g[0]);
        auto* menu = composant<TMenuItem>(Form1, g[0].c_str());
        ASSERT_NE(menu, nullptr);
        std::string coches;
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Items[i]->Checked && menu->Items[i]->Count() == 0)
                coches += menu->Items[i]->Name.get().str();
        EXPECT_EQ(coches, g[1]);
    }
}

TEST_F(Fenetres, MainWindowOpensOnItsIntroScreen) {
    EXPECT_EQ(Form1->Tag, 0);
    EXPECT_EQ(Form1->WindowState, wsMaximized);
    EXPECT_EQ(Form1->Menu, Form1->MainMenu1);
    EXPECT_TRUE(Form1->Intro->Visible);
    EXPECT_EQ(Form1->Onglet->ActivePage, Form1->Calcul);
    EXPECT_EQ(Form1->Nouvelle_partie->ActivePage, Form1->Match1);
    EXPECT_TRUE(Form1->Pradovel_noir->Checked);
    EXPECT_TRUE(Form1->Pradovel_noir1->Checked);
    EXPECT_TRUE(Form1->K1800->Checked);
    EXPECT_EQ(Form1->Nbminutes->Text.get(), "3");
    EXPECT_TRUE(Form1->Timer1->Enabled);
    EXPECT_EQ(Form1->Timer1->Interval, 1000u);

    // Everything the start-up or a command shows starts hidden; Patientez is never shown at all.
    const char* caches[] = {
        "Panel10",  "Panel6",    "Panel7",         "Onglet",   "ListBox1",        "ListBox2",
        "Joue",     "Probleme",  "Abandon",        "Abandon1", "Abandon2",        "Nulrefus",
        "Panel13",  "Panel14",   "Label29",        "Label30",  "Label31",         "Panel17",
        "Zut",      "Match_nul", "fin_de_parties", "Panel8",   "Nouvelle_partie", "Nouveau_joueur",
        "Efface_j", "Joueurs",   "Panel9",         "Panel2",   "Learn",           "Patientez",
        "Image6",   "Label75",   "position"};
    for (const char* nom : caches) {
        SCOPED_TRACE(nom);
        auto* c = composant<TControl>(Form1, nom);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->Visible);
    }
}

TEST_F(Fenetres, DialogsAreCreatedHidden) {
    for (TForm* f : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3), static_cast<TForm*>(Form4),
                     static_cast<TForm*>(Form5), static_cast<TForm*>(Form6), static_cast<TForm*>(Form7)})
        EXPECT_FALSE(f->Visible);
    EXPECT_EQ(Form2->Fiche_Ouvertures->Caption.get(), "Ouvertures (Blancs)");
    EXPECT_EQ(Form3->Fiche_Ouvertures->Caption.get(), "Ouvertures (Noirs)");
    EXPECT_FALSE(Form2->BitBtn3->Visible);
    // The group box and the buttons in bold, the line and the list in the plain 13-pixel font.
    for (TControl* c :
         {static_cast<TControl*>(Form3->Fiche_Ouvertures), static_cast<TControl*>(Form3->Valide_Ouverture),
          static_cast<TControl*>(Form3->Effacer), static_cast<TControl*>(Form3->BitBtn1),
          static_cast<TControl*>(Form3->BitBtn2)})
        EXPECT_TRUE(c->Font->Style.get().Contains(fsBold)) << c->Name.get().c_str();
    EXPECT_FALSE(Form3->Nouvelle_Ouverture->Font->Style.get().Contains(fsBold));
    EXPECT_FALSE(Form3->Liste_Ouvertures->Font->Style.get().Contains(fsBold));
    EXPECT_EQ(Form4->Caption.get(), "Analyse");
    EXPECT_EQ(Form4->FormStyle, fsStayOnTop);
}

// The opening libraries keep their lines in order however they are added.
TEST_F(Fenetres, OpeningListsStaySorted) {
    TStrings* lignes = Form3->Liste_Ouvertures->Items;
    for (const char* l : {"43-37 10-14 ", " 9-13 ", "43-37  8-13 ", "44-39 "}) lignes->Add(l);
    ASSERT_EQ(lignes->Count, 4);
    EXPECT_EQ(lignes->Strings[0], " 9-13 ");
    EXPECT_EQ(lignes->Strings[1], "43-37  8-13 ");
    EXPECT_EQ(lignes->Strings[2], "43-37 10-14 ");
    EXPECT_EQ(lignes->Strings[3], "44-39 ");
}

// In the window's own size the page control fits between the clocks, right of the 2D board.
TEST_F(Fenetres, PageControlStandsBetweenTheClocksRightOfTheBoard) {
    TControl* o = Form1->Onglet;
    EXPECT_GE(o->Left, 12 * 41 + 10);
    EXPECT_GE(o->Top, Form1->Panel6->Top + Form1->Panel6->Height);
    EXPECT_LE(o->Top + o->Height, Form1->Panel7->Top);
    EXPECT_LE(o->Left + o->Width, Form1->Width);
    EXPECT_EQ(Form1->Panel6->Top, 8);
    EXPECT_EQ(Form1->Panel7->Top, 428);
    EXPECT_EQ(Form1->Horlogenoir3d->Top, 56);
    EXPECT_EQ(Form1->Horlogeblanc3d->Top, 448);
    EXPECT_EQ(Form1->Image5->Width, 785);
    EXPECT_EQ(Form1->Image5->Height, 521);
}

// On the 3D view a name of 19 wide letters and " : " ends before the piece count, and both name
// panels stay inside the picture.
TEST_F(Fenetres, TheLongestNameEndsBeforeThePieceCountIn3D) {
    const std::pair<TPanel*, TLabel*> panneaux[] = {{Form1->N3D, Form1->Nbn3d}, {Form1->B3D, Form1->Nbb3d}};
    for (const auto& [p, compte] : panneaux) {
        TBitmap b;
        b.Canvas->Font->Assign(*p->Font);
        // The caption starts after the bevel and a margin of two pixels.
        EXPECT_LE(3 + b.Canvas->TextWidth(AnsiString(std::string(19, 'W') + " : ")), int(compte->Left))
            << p->Name.get().str();
        EXPECT_GE(int(p->Left), 0);
        EXPECT_LE(p->Left + p->Width, Form1->Image5->Width);
    }
}

// The correspondence of the parameter dialog rests on the edit names and their places: in every
// table square 72 is at the top left and square 1 at the bottom right.
TEST_F(Fenetres, ParameterGridsShowSquare72TopLeftAndSquare1BottomRight) {
    struct Table {
        TPanel* panneau;
        int edit_72, edit_1;
    };
    const Table tables[] = {{Form6->parmetre1, 1, 72}, {Form6->Panel1, 73, 144},  {Form6->Panel2, 145, 216},
                            {Form6->Panel3, 217, 288}, {Form6->Panel4, 289, 382}, {Form6->Panel5, 383, 468},
                            {Form6->Panel6, 469, 540}, {Form6->Panel7, 541, 612}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.edit_72);
        TEdit* haut_gauche = Form6->edit_numero(t.edit_72);
        TEdit* bas_droite = Form6->edit_numero(t.edit_1);
        EXPECT_EQ(haut_gauche->Parent, t.panneau);
        EXPECT_EQ(bas_droite->Parent, t.panneau);
        EXPECT_EQ(haut_gauche->Left, 16);
        EXPECT_EQ(haut_gauche->Top, 0);
        EXPECT_EQ(bas_droite->Left, 160);
        EXPECT_EQ(bas_droite->Top, 176);
        EXPECT_EQ(t.panneau->Width, 193);
    }
    // Every numbered edit exists under its own name, and each of the 615 once.
    int dans_tables = 0;
    for (int n = 1; n <= 612; ++n) {
        TEdit* e = Form6->edit_numero(n);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Name.get(), ("Edit" + std::to_string(n)).c_str());
        if (e->Parent != Form6->parametre0) ++dans_tables;
    }
    EXPECT_EQ(dans_tables, 8 * 72);
    for (TEdit* e : {Form6->phase0_bas, Form6->phase1_bas, Form6->phase2_bas})
        EXPECT_EQ(e->Parent, Form6->parametre0);
}
