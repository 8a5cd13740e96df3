/*
 * Checks how the windows follow the language chosen. The Langues fixture gives each test a
 * temporary program folder, made current and holding blank intro pictures, and freshly created
 * Form1 to Form4, which are deleted and cleared on teardown. The tests cover several paths: intro
 * buttons, menu items and their handlers, which must keep `langue`, the check mark and Qt's locale
 * in step; the setters that write every text row and tooltip; the two-state panels; the help pages
 * and the open help viewer; and the library messages and file dialog types. A test outside the
 * fixture reads the delivered help pages and checks that each contents link leads somewhere.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "game/joueurs.h"
#include "localisation/langues.h"
#include "localisation/textes.h"
#include "tests/commun/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

// The intro pictures SetUp writes as <name>.bmp; two tests each remove one of them.
const char* const apercus[] = {"miniclassics", "mininuits", "minimarbres", "minicopas", "miniverres",
                               "minifeus",     "miniluxes", "minigaletss", "mini2ds"};

// Fresh windows over a program folder that holds the intro pictures.
class Langues : public ::testing::Test {
protected:
    void SetUp() override {
        // Blank 137 by 97 bitmaps; ThemeNamesPicturesAndLeftEdge checks these sizes on button
        // glyphs to see the pictures were loaded.
        for (const char* nom : apercus) {
            TBitmap b;
            b.SetSize(137, 97);
            b.SaveToFile(AnsiString((fs::path(dossier_) / (std::string(nom) + ".bmp")).string()));
        }
        // The pictures are written by full path first; the folder is then made current before any
        // window exists.
        temporaire_.rendre_courant();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        // Every test starts with French in `langue`, whatever an earlier test left there.
        langue = LANGUE_FRANCAIS;
    }
    void TearDown() override {
        traduire_en_francais(); // the class library's texts outlive the windows
        // The windows are deleted in reverse order of creation.
        delete Form4;
        delete Form3;
        delete Form2;
        delete Form1;
        // Texts chosen at run time read the windows while they exist: none may outlive its test.
        Form4 = nullptr;
        Form3 = nullptr;
        Form2 = nullptr;
        Form1 = nullptr;
        Application->MainForm = nullptr;
    }
    // What the start-up does when the intro screen is left.
    void quitter_intro() {
        // Leaving the intro deletes its panel and sets Tag to 1; after this, a language choice
        // must read no intro picture.
        delete Form1->Intro;
        Form1->Tag = 1;
    }
    // Four places must agree on the language: the global `langue`, langue_cochee, the Checked
    // state of each item (true only for `code`), and Qt's language, with Portuguese given as
    // pt_BR.
    void verifier_langue(int code) {
        EXPECT_EQ(langue, code);
        EXPECT_EQ(langue_cochee(), code);
        for (int c = 0; c < NOMBRE_LANGUES; ++c) EXPECT_EQ(article_langue(c)->Checked, c == code) << c;
        const char* const locales_qt[NOMBRE_LANGUES] = {"fr", "en", "nl", "pt_BR", "es", "it"};
        EXPECT_EQ(QtLanguage(), locales_qt[code]) << "Qt's own dialogs follow";
    }
    // Members are initialised in declaration order, so temporaire_ exists before dossier_ copies
    // its path.
    DossierTemporaire temporaire_{"dalvor_langues"};
    std::string dossier_ = temporaire_.path.string();
    TTestServices services_;
};

// A menu item gives its Caption; any other component is taken as a TControl.
AnsiString titre(TComponent* fiche, const char* nom) {
    TComponent* c = fiche->FindComponent(nom);
    if (auto* m = dynamic_cast<TMenuItem*>(c)) return m->Caption;
    return dynamic_cast<TControl*>(c)->Caption;
}

// Member pointers into TForm1 let one table drive both the intro button and the menu item of each
// language.
struct Choix {
    const char* quoi;
    TButton* TForm1::*bouton;
    TMenuItem* TForm1::*article;
    int code;
    const char* fenetre;
    const char* damier_2d;
};
const Choix choix[] = {
    {"Français", &TForm1::Button5, &TForm1::Franais1, LANGUE_FRANCAIS, "Dalvor 3D, le jeu", "Damier 2D"},
    {"English", &TForm1::Button6, &TForm1::English1, LANGUE_ANGLAIS, "Dalvor 3D, the game", "2D board"},
    {"Nederlands", &TForm1::Button7, &TForm1::Nederlands1, LANGUE_NEERLANDAIS, "Dalvor 3D, the game",
     "2D bord"},
    {"Portugues", &TForm1::Button8, &TForm1::Portugues1, LANGUE_PORTUGAIS, "Dalvor 3D, o jogo",
     "Tabuleiro 2D"},
    {"Español", &TForm1::Button2, &TForm1::Espanol1, LANGUE_ESPAGNOL, "Dalvor 3D, el juego", "Tablero 2D"},
    {"Italiano", &TForm1::Button1A, &TForm1::Italiano1, LANGUE_ITALIEN, "Dalvor 3D, il gioco", "Damiera 2D"},
};

// The intro button of each row carries the language's name and chooses that language, whichever
// handler name it is bound to; so does the menu item, from any language before it.
TEST_F(Langues, IntroButtonsAndMenuItemsChooseTheirLanguage) {
    for (const Choix& c : choix) {
        SCOPED_TRACE(c.quoi);
        // Form1->*c.bouton selects this row's button on the current Form1.
        TButton* bouton = Form1->*c.bouton;
        EXPECT_EQ(bouton->Caption, c.quoi);
        bouton->Click();
        verifier_langue(c.code);
        EXPECT_EQ(Form1->Caption, c.fenetre);
        EXPECT_EQ(Form1->Damier2d->Caption, c.damier_2d);
        // Label76 keeps its text only when French is chosen.
        EXPECT_EQ(Form1->Label76->Caption.IsEmpty(), c.code != LANGUE_FRANCAIS);
        // Spanish uses a font size of 10 on the credit line and every other language uses 12.
        EXPECT_EQ(Form1->Label11->Font->Size, c.code == LANGUE_ESPAGNOL ? 10 : 12);
        // The credit line keeps its descenders and cedillas.
        TBitmap mesure;
        mesure.Canvas->Font->Assign(*Form1->Label11->Font);
        // The label's height must be at least the text height measured with the same font on a
        // bitmap canvas.
        EXPECT_GE(Form1->Label11->Height, mesure.Canvas->TextHeight(Form1->Label11->Caption));
        EXPECT_EQ(Form1->Damier2D1->Caption, c.damier_2d);
    }
    // Every ordered pair of languages, 36 in all and a language after itself included, so an item
    // reaches its language from any other.
    for (const Choix& avant : choix)
        for (const Choix& c : choix) {
            (Form1->*avant.article)->Click();
            (Form1->*c.article)->Click();
            verifier_langue(c.code);
            EXPECT_EQ(Form1->Caption, c.fenetre);
        }
}

// The item handler of a language, as the activation and the game-file readers run it.
void appliquer(int code) {
    // The handlers are indexed by language code, so appliquer(2) runs the Dutch handler; the
    // sender is null.
    void (TForm1::*articles[])(TObject*) = {&TForm1::Franais1Click,    &TForm1::English1Click,
                                            &TForm1::Nederlands1Click, &TForm1::Portugues1Click,
                                            &TForm1::Espanol1Click,    &TForm1::Italiano1Click};
    (Form1->*articles[code])(nullptr);
}

TEST_F(Langues, ItemHandlersKeepLangueAndTheCheckMarkInStep) {
    const AnsiString fenetre = Form1->Caption;
    // The order jumps between languages and repeats one (5, 5), so a handler must work after any
    // other and after itself.
    for (int code : {3, 0, 5, 5, 1, 4, 2}) {
        appliquer(code);
        verifier_langue(code);
    }
    EXPECT_EQ(Form1->Caption, fenetre) << "the item handlers leave the window caption to the choice";
}

// Every setter writes every row of every window, in any order; only the rows meant to be empty are.
TEST_F(Langues, EverySetterWritesEveryRow) {
    // Both captions are taken before any setter runs, for the checks at the end.
    const AnsiString remerciements = Form1->Label76->Caption;
    const AnsiString credits = Form1->Label77->Caption;
    appliquer(LANGUE_FRANCAIS);
    EXPECT_EQ(Form1->Label77->Caption, credits) << "French leaves the about line as the window has it";
    // The order comes back to French and Dutch, so each setter must overwrite any earlier
    // language's rows.
    for (int code : {1, 2, 3, 4, 5, 0, 2, 0}) {
        SCOPED_TRACE(code);
        appliquer(code);
        // Rows of window 1 apply only to Form1 and rows of window 4 only to Form4. Rows of window
        // 2 apply to both Form2 and Form3, the only windows that are neither Form1 nor Form4.
        for (int fiche : {1, 2, 4}) {
            for (const TLigneTexte& l : lignes_textes(fiche)) {
                TComponent* fenetres[] = {Form1, Form2, Form3, Form4};
                for (TComponent* f : fenetres) {
                    if ((fiche == 1) != (f == Form1) || (fiche == 4) != (f == Form4)) continue;
                    ASSERT_NE(f->FindComponent(l.nom), nullptr) << l.nom;
                    // A null text means this row has no text in this language and is not checked.
                    if (!l.textes[code]) continue;
                    EXPECT_EQ(titre(f, l.nom), l.textes[code]) << l.nom;
                    // Label77 must always be empty, and Label29 only in Dutch; every other row
                    // must hold text.
                    const bool vide = std::string(l.nom) == "Label77" ||
                                      (code == LANGUE_NEERLANDAIS && std::string(l.nom) == "Label29");
                    EXPECT_EQ(titre(f, l.nom).IsEmpty(), vide) << l.nom;
                }
            }
        }
        // Tooltips of window 1 are checked on Form1, and those of window 2 on both Form2 and
        // Form3.
        for (const TLigneTexte& l : bulles_textes(1))
            EXPECT_EQ(dynamic_cast<TControl*>(Form1->FindComponent(l.nom))->Hint, l.textes[code]) << l.nom;
        for (const TLigneTexte& l : bulles_textes(2))
            for (TComponent* f : {static_cast<TComponent*>(Form2), static_cast<TComponent*>(Form3)})
                EXPECT_EQ(dynamic_cast<TControl*>(f->FindComponent(l.nom))->Hint, l.textes[code]) << l.nom;
        EXPECT_FALSE(titre(Form2, "Fiche_Ouvertures").IsEmpty());
        // Form2 and Form3 both have a Fiche_Ouvertures, but its captions must differ.
        EXPECT_NE(titre(Form2, "Fiche_Ouvertures"), titre(Form3, "Fiche_Ouvertures"));
        EXPECT_FALSE(Form4->BitBtn1->Caption.IsEmpty());
    }
    // The last setter applied was French, which writes "Prise" on Label29.
    EXPECT_EQ(Form1->Label29->Caption, "Prise");
    EXPECT_EQ(Form1->Label76->Caption, remerciements) << "no setter touches the intro screen";
    // The language menu's title is the same in every language.
    EXPECT_EQ(Form1->Langue1->Caption, "Idioma/Langue/Language/Taal");
}

TEST_F(Langues, TwoStatePanelsFollowTheLanguageFromAnyOther) {
    struct Panneau {
        TPanel* TForm1::*panneau;
        TPanneauDeuxEtats quel;
    };
    const Panneau panneaux[] = {{&TForm1::Bas_Haut, PANNEAU_BAS_HAUT},
                                {&TForm1::Couleurjoue, PANNEAU_COULEUR_JOUE},
                                {&TForm1::Couleurordi, PANNEAU_COULEUR_ORDI}};
    // For each panel and each state, a caption set to the source language's text must become the
    // target's text, for all 36 source and target pairs.
    for (const Panneau& p : panneaux) {
        TPanel* panneau = Form1->*p.panneau;
        for (int etat : {0, 1})
            for (int source = 0; source < NOMBRE_LANGUES; ++source)
                for (int cible = 0; cible < NOMBRE_LANGUES; ++cible) {
                    panneau->Caption = texte_deux_etats(p.quel, etat, source);
                    appliquer(cible);
                    EXPECT_EQ(panneau->Caption, texte_deux_etats(p.quel, etat, cible))
                        << p.quel << " " << etat << " " << source << "->" << cible;
                }
        // A caption that is none of the panel's texts stays as it is under every language.
        for (const char* autre : {"", "Blancs", "joueur joue"}) {
            panneau->Caption = autre;
            for (int cible = 0; cible < NOMBRE_LANGUES; ++cible) {
                appliquer(cible);
                EXPECT_EQ(panneau->Caption, autre);
            }
        }
    }
    // The twelve texts of a panel name one language and state each.
    for (auto quel : {PANNEAU_BAS_HAUT, PANNEAU_COULEUR_JOUE, PANNEAU_COULEUR_ORDI})
        for (int i = 0; i < 12; ++i)
            for (int j = i + 1; j < 12; ++j)
                EXPECT_STRNE(texte_deux_etats(quel, i / 6, i % 6), texte_deux_etats(quel, j / 6, j % 6));
}

TEST_F(Langues, ThemeNamesPicturesAndLeftEdge) {
    // Both controls are moved away from 10 before Dutch is chosen on the intro screen.
    Form1->Horlogenoir3d->Left = 300;
    Form1->Match_nul->Left = 123;
    Form1->Button7->Click();
    EXPECT_FALSE(Form1->Image7->Visible);
    EXPECT_EQ(Form1->SpeedButton6->Glyph->Width, 137);
    EXPECT_EQ(Form1->SpeedButton19->Glyph->Height, 97);
    EXPECT_EQ(Form1->Label71->Caption, "Piturutalagala");
    EXPECT_EQ(Form1->Label3->Caption, "DALVOR 3D");
    EXPECT_EQ(Form1->Label36->Caption, "Classic");
    EXPECT_EQ(Form1->Label8->Caption, "If picture is larger than screen, you are not in Super VGA (800x600)");
    EXPECT_EQ(Form1->Label11->Caption.IsEmpty(), false);

    quitter_intro();
    // With mini2ds.bmp removed, any attempt to read it would raise a message box, which the check
    // at 643 rules out.
    fs::remove(fs::path(dossier_) / "mini2ds.bmp"); // no picture is read once the intro is gone
    // The controls are moved again; choosing Spanish must bring every control in `bord` back to
    // Left 10.
    Form1->Horlogenoir3d->Left = 300;
    Form1->Nulrefus->Left = 77;
    Form1->Espanol1->Click();
    EXPECT_TRUE(services_.boxes.empty());
    verifier_langue(LANGUE_ESPAGNOL);
    EXPECT_EQ(Form1->Caption, "Dalvor 3D, el juego");
    const char* menu[][2] = {{"Damier3D3", "Gaha Yata"},   {"Damier3D4", "Matara"},
                             {"Damier3D5", "Mala Gedara"}, {"Damier3D6", "Pidurutalagala"},
                             {"Damier3D7", "Koopi Kade"},  {"Damier3D8", "Kelani"}};
    for (auto& [nom, texte] : menu) EXPECT_EQ(titre(Form1, nom), texte) << nom;
    TControl* bord[] = {Form1->Horlogenoir3d, Form1->Horlogeblanc3d, Form1->Panel13, Form1->Panel14,
                        Form1->Abandon,       Form1->Label29,        Form1->Label30, Form1->Label31,
                        Form1->Match_nul,     Form1->Proposernul,    Form1->Nulrefus};
    for (TControl* c : bord) EXPECT_EQ(c->Left, 10) << c->Name.c_str();
}

// A missing intro picture is reported once and leaves only its button blank: the choice goes on.
TEST_F(Langues, MissingIntroPictureIsReportedAndTheChoiceGoesOn) {
    fs::remove(fs::path(dossier_) / "minifeus.bmp");
    Form1->Button6->Click();
    // The missing picture gives exactly one message box, and its text names the file.
    ASSERT_EQ(services_.boxes.size(), 1u);
    EXPECT_NE(services_.boxes[0].text.find("minifeus.bmp"), std::string::npos);
    EXPECT_EQ(langue, LANGUE_ANGLAIS);
    EXPECT_EQ(langue_cochee(), LANGUE_ANGLAIS);
    EXPECT_EQ(Form1->Caption, "Dalvor 3D, the game");
    // Only one button loses its picture; its neighbour keeps its own.
    EXPECT_TRUE(Form1->SpeedButton17->Glyph->Empty);
    EXPECT_FALSE(Form1->SpeedButton18->Glyph->Empty);
}

TEST_F(Langues, HelpPagesFollowTheCheckMark) {
    struct Cas {
        int code;
        const char* guide;
        const char* regles;
    };
    const Cas cas[] = {
        {LANGUE_FRANCAIS, "Dalvor.html", "Vovadaz_f.html"},
        {LANGUE_ANGLAIS, "Dalvor_e.html", "Vovadaz_e.html"},
        {LANGUE_NEERLANDAIS, "Dalvor_nl.html", "Vovadaz_nl.html"},
        {LANGUE_PORTUGAIS, "Dalvor_p.html", "Vovadaz_p.html"},
        {LANGUE_ESPAGNOL, "Dalvor_es.html", "Vovadaz_e.html"},
        {LANGUE_ITALIEN, "Dalvor_e.html", "Vovadaz_e.html"},
        {-1, "Dalvor_e.html", "Vovadaz_e.html"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        // The check marks are set by hand to one language, or to none for -1.
        for (int l = 0; l < NOMBRE_LANGUES; ++l) article_langue(l)->Checked = l == c.code;
        langue = LANGUE_FRANCAIS; // the check mark decides, never `langue`
        // The expected pages show that Spanish has its own guide but the English rules. Italian,
        // and no mark at all, fall back to the English pages.
        Form1->Guide1->Click();
        ASSERT_FALSE(services_.help_pages.empty());
        EXPECT_EQ(services_.help_pages.back(), dossier_ + "/" + c.guide);
        Form1->Rgles1->Click();
        EXPECT_EQ(services_.help_pages.back(), dossier_ + "/" + c.regles);
        // After the rules click, the HelpFile name with its extension changed to .html is the
        // rules page name alone, without the folder.
        EXPECT_EQ(ChangeFileExt(Application->HelpFile, ".html"), c.regles) << "the last request stays set";
    }
}

// The help viewer is the first top-level QTextBrowser; null when none exists.
QTextBrowser* visionneuse_aide() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<QTextBrowser*>(w)) return t;
    return nullptr;
}

// An open help window turns to the page of the language chosen, for the guide as for the rules;
// the language in force applied again reads nothing again; a closed window stays closed.
TEST_F(Langues, AnOpenHelpWindowTakesThePageOfTheLanguage) {
    std::vector<std::string> montrees; // the pages the window was asked to show
    // ShowHelp is wrapped to record each page asked for and still pass it to the real service,
    // which opens the viewer.
    Services().ShowHelp = [&](const AnsiString& p) {
        montrees.push_back(p.str());
        RealServices().ShowHelp(p);
    };
    // HelpShown is taken from the real services as well, alongside the real ShowHelp.
    Services().HelpShown = RealServices().HelpShown;
    // Writes a minimal HTML page with one paragraph into the program folder.
    auto page = [&](const char* nom, const char* texte) {
        std::ofstream(fs::path(dossier_) / nom) << "<html><body><p>" << texte << "</p></body></html>";
    };
    page("Dalvor.html", "Guide");
    page("Dalvor_e.html", "Guide (English)");
    page("Dalvor_nl.html", "Gids");
    page("Vovadaz_f.html", "Regles");
    page("Vovadaz_e.html", "Rules");
    auto texte = [] { return visionneuse_aide()->toPlainText().toStdString(); };
    Form1->Franais1->Click();
    Form1->Rgles1->Click();
    ASSERT_TRUE(visionneuse_aide());
    EXPECT_EQ(texte(), "Regles");
    Form1->English1->Click();
    EXPECT_EQ(texte(), "Rules");
    // The English rules are rewritten and English chosen again. The text stays "Rules" and no page
    // is asked for, so the language in force is neither read nor shown again.
    page("Vovadaz_e.html", "Rules, written again");
    const size_t avant = montrees.size();
    Form1->English1->Click();
    EXPECT_EQ(texte(), "Rules") << "read again";
    EXPECT_EQ(montrees.size(), avant) << "shown again";
    Form1->Nederlands1->Click();
    // No Dutch rules page was written, so the viewer shows the Dutch notice: the help title on one
    // line, then the message with the full path.
    EXPECT_EQ(texte(), "Help\nHelppagina niet gevonden: " + dossier_ + "/Vovadaz_nl.html");
    Form1->Franais1->Click();
    EXPECT_EQ(texte(), "Regles") << "back from a missing page";
    Form1->Guide1->Click();
    Form1->English1->Click();
    EXPECT_EQ(texte(), "Guide (English)");
    // Once the viewer is closed, a language choice must not reopen it; the next guide click opens
    // it on the Dutch guide.
    visionneuse_aide()->close();
    Form1->Nederlands1->Click();
    EXPECT_FALSE(visionneuse_aide()->isVisible());
    Form1->Guide1->Click();
    EXPECT_TRUE(visionneuse_aide()->isVisible());
    EXPECT_EQ(texte(), "Gids");
    RealServices().ShowHelp("");
}

// The texts the window adds to its designed ones, the class library's own (the help notices, a
// print that cannot be done, the file dialogs' types) and a message built at run time, each in the language
// chosen, switched with it; the help viewer already open takes its new title.
TEST_F(Langues, AddedTextsFollowTheLanguage) {
    // One row of expected texts per language item, reached through a member pointer as in Choix.
    struct Cas {
        TMenuItem* TForm1::*article;
        const char *blancs, *noirs, *minutes, *annuler, *dame_noire, *aide, *page_absente, *page_illisible,
            *decales, *impression, *type_dossier, *type_fichier;
    };
    const Cas cas[] = {
        {&TForm1::Franais1, "Blancs :", "Noirs :", "minutes", "Annuler", "Dame noire", "Aide",
         "Page d'aide introuvable : ", "Page d'aide illisible : ",
         "Les fichiers \"joueurs.dat\" (2 lignes) et \"points.dat\" (1 lignes) ne vont plus ensemble",
         "Impossible d'imprimer", "Dossier", "Fichier DAM"},
        {&TForm1::English1, "White:", "Black:", "minutes", "Cancel", "Black king", "Help",
         "Help page not found: ", "Unreadable help page: ",
         "The files \"joueurs.dat\" (2 lines) and \"points.dat\" (1 lines) no longer go together",
         "Cannot print", "Folder", "DAM file"},
        {&TForm1::Nederlands1, "Wit:", "Zwart:", "minuten", "Annuleren", "Zwarte dam", "Help",
         "Helppagina niet gevonden: ", "Onleesbare helppagina: ",
         "De bestanden \"joueurs.dat\" (2 regels) en \"points.dat\" (1 regels) passen niet meer bij elkaar",
         "Kan niet afdrukken", "Map", "Bestand DAM"},
        {&TForm1::Portugues1, "Brancas:", "Pretas:", "minutos", "Cancelar", "Dama preta", "Ajuda",
         "Página de ajuda não encontrada: ", "Página de ajuda ilegível: ",
         "Os arquivos \"joueurs.dat\" (2 linhas) e \"points.dat\" (1 linhas) não correspondem mais",
         "Não foi possível imprimir", "Pasta", "Arquivo DAM"},
        {&TForm1::Espanol1, "Blancas:", "Negras:", "minutos", "Cancelar", "Dama negra", "Ayuda",
         "Página de ayuda no encontrada: ", "Página de ayuda ilegible: ",
         "Los archivos \"joueurs.dat\" (2 líneas) y \"points.dat\" (1 líneas) ya no se corresponden",
         "No se puede imprimir", "Carpeta", "Archivo DAM"},
        {&TForm1::Italiano1, "Bianco:", "Nero:", "minuti", "Annulla", "Dama nera", "Aiuto",
         "Pagina della guida non trovata: ", "Pagina della guida illeggibile: ",
         "I file \"joueurs.dat\" (2 righe) e \"points.dat\" (1 righe) non corrispondono più",
         "Impossibile stampare", "Cartella", "File DAM"},
    };
    // The help viewer's title is checked as this title followed by " - " and the word for help.
    Application->Title = "Dalvor3D Analyse";
    // A two-line joueurs.dat against a one-line points.dat no longer go together, so
    // lire_table_joueurs fails and shows the message expected in `decales`.
    std::ofstream(fs::path(dossier_) / "joueurs.dat", std::ios::binary) << "Dalvor\r\nAlice\r\n";
    std::ofstream(fs::path(dossier_) / "points.dat", std::ios::binary) << "2050\r\n";
    const std::string absente = dossier_ + "/absente.html", illisible = dossier_ + "/illisible.html";
    std::ofstream(illisible) << "<html>";
    fs::create_directory(fs::path(dossier_) / "Problemes");
    std::ofstream(fs::path(dossier_) / "partie.dam") << "DAM";
    const std::string lecture_seule = dossier_ + "/analyse.pdf"; // a print to it cannot be done
    std::ofstream(lecture_seule) << "%PDF";
    // The PDF file is read-only for everyone, so printing to it must fail with EPrinter.
    fs::permissions(lecture_seule, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Growing the file one byte past kHelpPageMaxBytes makes the viewer report it as unreadable.
    fs::resize_file(illisible, kHelpPageMaxBytes + 1);
    // The viewer is opened on a missing page before the loop, so each language must retitle an
    // already open viewer.
    RealServices().ShowHelp(AnsiString(absente));
    QTextBrowser* aide = visionneuse_aide();
    ASSERT_TRUE(aide);
    // Two passes, so every language also follows Italian, the last row.
    for (int passe = 0; passe < 2; ++passe)
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.blancs);
            (Form1->*c.article)->Click();
            EXPECT_EQ(Form1->Label26->Caption, c.blancs);
            EXPECT_EQ(Form1->Label27->Caption, c.noirs);
            EXPECT_EQ(Form1->Label28->Caption, c.minutes);
            EXPECT_EQ(Form1->Annul_nul->Caption, c.annuler) << "the draw offer";
            EXPECT_EQ(Form1->ListeCancel->Caption, c.annuler) << "the game list of a text file";
            EXPECT_EQ(Form1->SpeedButton13->Hint, c.dame_noire);
            EXPECT_EQ(aide->windowTitle().toStdString(), std::string("Dalvor3D Analyse - ") + c.aide);
            EXPECT_EQ(aide->toPlainText().toStdString(),
                      std::string(c.aide) + "\n" + c.page_absente + absente);
            RealServices().ShowHelp(AnsiString(illisible));
            EXPECT_EQ(aide->toPlainText().toStdString(),
                      std::string(c.aide) + "\n" + c.page_illisible + illisible);
            // The viewer goes back to the missing page, whose notice the next language must
            // retitle.
            RealServices().ShowHelp(AnsiString(absente)); // the next language retitles its notice
            // The boxes are cleared so that only the message from this read is counted.
            services_.boxes.clear();
            TStringList noms, points;
            EXPECT_FALSE(lire_table_joueurs(noms, points));
            ASSERT_EQ(services_.boxes.size(), 1u);
            EXPECT_EQ(services_.boxes[0].text, c.decales);
            Printer()->OutputFileName = AnsiString(lecture_seule);
            try {
                Printer()->BeginDoc();
                Printer()->Abort();
                // Only reached if BeginDoc did not throw.
                ADD_FAILURE() << "printed to a read-only file";
            } catch (const EPrinter& e) {
                EXPECT_STREQ(e.what(), c.impression);
            }
            // The Type column of the open and save dialogs, as they show it.
            std::string type_dossier, type_fichier;
            // The single-shot timer runs once the dialog's modal loop is going. It finds the
            // dialog's file model and waits until the Type column (column 2) is filled for both
            // entries. It records them and rejects the dialog, so FileDialog returns false.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                auto* modele = d ? d->findChild<QFileSystemModel*>() : nullptr;
                // Without a dialog or model the strings stay empty and the checks after the dialog
                // fail.
                if (!modele) return;
                auto type = [&](const char* nom) {
                    const QModelIndex i = modele->index(QString::fromStdString(dossier_ + "/" + nom));
                    return modele->data(i.siblingAtColumn(2)).toString().toStdString();
                };
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return !type("Problemes").empty() && !type("partie.dam").empty(); }));
                type_dossier = type("Problemes");
                type_fichier = type("partie.dam");
                d->reject();
            });
            TOpenDialog ouvrir(nullptr);
            EXPECT_FALSE(RealServices().FileDialog(ouvrir));
            EXPECT_EQ(type_dossier, c.type_dossier);
            EXPECT_EQ(type_fichier, c.type_fichier);
        }
    RealServices().ShowHelp("");
    Printer()->OutputFileName = "";
}

// The analysis window's buttons hold their longest caption in every language.
TEST_F(Langues, AnalysisButtonsHoldTheirCaptions) {
    for (int code = 0; code < NOMBRE_LANGUES; ++code)
        for (TBitBtn* b : {Form4->BitBtn1, Form4->BitBtn2, Form4->BitBtn3, Form4->BitBtn4}) {
            // Each language is applied before each button is measured.
            appliquer(code);
            auto* bouton = static_cast<QPushButton*>(b->Widget());
            // The button's size hint, the width its caption needs, must fit within the width it is
            // given.
            EXPECT_LE(bouton->sizeHint().width(), b->Width) << code << " " << b->Caption.get().str();
        }
    // The right edge of the last button in the row.
    const int droite = Form4->BitBtn4->Left + Form4->BitBtn4->Width;
    EXPECT_LE(droite, Form4->ClientWidth) << "the row stays inside the window";
}

// Every page the help items can name is delivered into the program folder, and each of its
// contents links leads to a section of that page.
TEST(PagesAide, EveryNamedPageExistsAndItsLinksLead) {
    // The guide and rules pages named in HelpPagesFollowTheCheckMark, read from DOSSIER_PROGRAMME.
    for (const char* page :
         {"Dalvor.html", "Dalvor_e.html", "Dalvor_nl.html", "Dalvor_p.html", "Dalvor_es.html",
          "Vovadaz_f.html", "Vovadaz_e.html", "Vovadaz_nl.html", "Vovadaz_p.html"}) {
        SCOPED_TRACE(page);
        std::ifstream f(fs::path(DOSSIER_PROGRAMME) / page);
        ASSERT_TRUE(f);
        const std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::set<std::string> sections;
        // Every id="..." value is a section, and every href="#..." must name a section of the same
        // page; a page without such links passes.
        const std::regex section(R"re(id="([^"]+)")re"), lien(R"re(href="#([^"]+)")re");
        for (std::sregex_iterator i(texte.begin(), texte.end(), section), fin; i != fin; ++i)
            sections.insert((*i)[1]);
        for (std::sregex_iterator i(texte.begin(), texte.end(), lien), fin; i != fin; ++i)
            EXPECT_TRUE(sections.count((*i)[1])) << (*i)[1];
    }
}

} // namespace
