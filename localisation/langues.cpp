// The language choice: choice handlers (caption, intro screen, theme names) end in the item
// handler that sets the check mark, every other text and `langue` together.
#include "localisation/langues.h"

#include <algorithm>

#include "forms/unit1.h"

uint8_t langue = LANGUE_FRANCAIS;
void (*apres_changement_de_langue)() = nullptr;

uint8_t langue_en_vigueur() {
    const int code = langue_cochee();
    return code >= 0 ? static_cast<uint8_t>(code) : langue;
}

int derniere_langue_cochee() {
    int choisie = LANGUE_FRANCAIS;
    if (!Form1) return choisie;
    for (int code = LANGUE_ANGLAIS; code < NOMBRE_LANGUES; ++code)
        if (article_langue(code)->Checked) choisie = code;
    return choisie;
}

const char* texte_selon_langue(const char* const (&textes)[NOMBRE_LANGUES]) {
    const int code = langue_cochee();
    return textes[code < 0 ? LANGUE_FRANCAIS : code];
}

void decocher_langues() {
    for (int code = 0; code < NOMBRE_LANGUES; ++code) article_langue(code)->Checked = false;
}

namespace {

using TTraducteur = void (*)();
const TTraducteur traducteurs[NOMBRE_LANGUES] = {traduire_en_francais,    traduire_en_anglais,
                                                 traduire_en_neerlandais, traduire_en_portugais,
                                                 traduire_en_espagnol,    traduire_en_italien};

// The locales of Qt's own texts: the Portuguese of the interface is Brazil's.
const char* const locales_qt[NOMBRE_LANGUES] = {"fr", "en", "nl", "pt_BR", "es", "it"};

// The help files by language code: Italian reads English, and so does Spanish for the rules.
const char* const guides[NOMBRE_LANGUES] = {"Dalvor.hlp",   "Dalvor_e.hlp",  "Dalvor_nl.hlp",
                                            "Dalvor_p.hlp", "Dalvor_es.hlp", "Dalvor_e.hlp"};
const char* const regles[NOMBRE_LANGUES] = {"Vovadaz_f.hlp", "Vovadaz_e.hlp", "Vovadaz_nl.hlp",
                                            "Vovadaz_p.hlp", "Vovadaz_e.hlp", "Vovadaz_e.hlp"};

// An open help window turns to the page of the language of that code for the help it shows (the
// guide or the rules).
void suivre_aide(int code) {
    for (const auto* fichiers : {&guides, &regles})
        for (const char* fichier : *fichiers)
            if (Application->HelpFile.get() == AnsiString(fichier)) {
                Application->SwitchHelpFile((*fichiers)[code]);
                return;
            }
}

} // namespace

void choisir_article_langue(int code) {
    if (code < 0 || code >= NOMBRE_LANGUES) return;
    for (int c = 0; c < NOMBRE_LANGUES; ++c) article_langue(c)->Checked = c == code;
    traducteurs[code]();
    SetQtLanguage(locales_qt[code]);
    suivre_aide(code);
    langue = static_cast<uint8_t>(code);
    if (apres_changement_de_langue) apres_changement_de_langue();
}

namespace {

struct TTextesIntro {
    const char* titre;
    const char* damier_2d;
    const char* style1;
    const char* style2;
    const char* programme;   // Label74
    const char* images;      // Label10
    const char* traduction;  // Label11
    const char* conseils[6]; // Label8, Label25, Label21, Label22, Label23, Label24
};

const char* const TIRETS = "----------------------------------------------------------";

#define CONSEILS_ANGLAIS                                                                                     \
    {                                                                                                        \
        "If picture is larger than screen, you are not in Super VGA (800x600)",                              \
            "To change, you must go in :", "'Configuration Pannel', 'Video', 'Parameters', 'Screen zone'.",  \
            "If texts are larger than screen, you are not in 'Windows Standard' (or 'Small polices').",      \
            "You must go in :", "'Configuration Pannel', 'Video', 'Parameters', 'Advanced'."                 \
    }

const TTextesIntro textes_intro[NOMBRE_LANGUES] = {
    {"Dalvor 3D, le jeu",
     "Damier 2D",
     "Classique",
     "Nuit",
     "Programme : l'équipe Dalvor",
     "Images 3D : l'atelier Dalvor",
     TIRETS,
     {"Si l'image déborde de l'écran, votre écran n'est pas réglé en Super VGA (800x600)",
      "Pour changer, vous devez aller dans :",
      "'Panneau de configuration', 'Affichage', 'Paramètres', 'Zone d'écran'.",
      "Si les textes débordent de leurs cadres, vous n'êtes pas en 'Windows Standard' (ou 'Petites "
      "polices').",
      "Vous devez aller dans :", "'Panneau de configuration', 'Affichage', 'Paramètres', 'Avancé'."}},
    {"Dalvor 3D, the game", "2D board", "Classic", "Night", "Program: the Dalvor team",
     "3D pictures: the Dalvor workshop", TIRETS, CONSEILS_ANGLAIS},
    {"Dalvor 3D, the game", "2D bord", "Classic", "Night", "Program: the Dalvor team",
     "3D pictures: the Dalvor workshop", "Vertaling: Dalvor", CONSEILS_ANGLAIS},
    {"Dalvor 3D, o jogo",
     "Tabuleiro 2D",
     "Clássico",
     "Noite",
     "Programa: equipe Dalvor",
     "Imagens 3D: ateliê Dalvor",
     "Tradução: Dalvor",
     {"Se a imagem for maior que a tela, sua tela não está configurada para Super VGA (800x600)",
      "Para mudar você deve ir em:", "'Painel de controle', 'Vídeo', 'Configurações', 'Área de trabalho'.",
      "Se os textos saírem fora de seu espaço, você não está usando 'Fonte pequena'",
      "Para mudar você deve ir em:",
      "'Painel de controle', 'Vídeo', 'Configurações', 'Avançadas', 'Tamano da fonte'."}},
    {"Dalvor 3D, el juego",
     "Tablero 2D",
     "Clásico",
     "Noche",
     "Programa: equipo Dalvor",
     "Imágenes 3D: taller Dalvor",
     "Traducción: Dalvor",
     {"Si la imagen desborda la pantalla, su configuración no es para Super VGA (800x600)",
      "Para cambiar, debe ir a :", "'Panel de configuración', 'Tableros', 'Parámetros', 'Pantalla'.",
      "Si los textos desbordan sus paneles, usted no está en 'Windows Standard' (o 'Petites polices').",
      "Debe ir a :", "'Panel de control','Pantalla', 'Configuración', 'Area de pantalla'"}},
    {"Dalvor 3D, il gioco",
     "Damiera 2D",
     "Classico",
     "Notte",
     "Programma: gruppo Dalvor",
     "Immagini 3D: laboratorio Dalvor",
     "Traduzione: Dalvor",
     {"Se le immagini sono più larghe dello schermo, questo vuol dire che non sei in modalità Super VGA "
      "(800x600)",
      "Per cambiare :", "'Start', 'Umpostazioni', 'Pannello di controllo', 'Schermo', 'Impostazioni'.",
      "Se il testo è piu' largo dello schermo, ciò significa che non sei in modalità 'Windows standard' (o "
      "'caratteri piccoli').",
      "Per configurare, andare in :",
      "'Pannello di controllo', 'schermo', 'Impostazioni', 'Proprietà avanzate'."}},
};
#undef CONSEILS_ANGLAIS

// The item handler of the language menu of that code.
using TGestionnaire = void (TForm1::*)(TObject*);
TGestionnaire article_langue(int code) {
    switch (code) {
    case LANGUE_ANGLAIS: return &TForm1::English1Click;
    case LANGUE_NEERLANDAIS: return &TForm1::Nederlands1Click;
    case LANGUE_PORTUGAIS: return &TForm1::Portugues1Click;
    case LANGUE_ESPAGNOL: return &TForm1::Espanol1Click;
    case LANGUE_ITALIEN: return &TForm1::Italiano1Click;
    default: return &TForm1::Franais1Click;
    }
}

void choisir_langue(int code, TObject* Sender) {
    TForm1* f = Form1;
    langue = static_cast<uint8_t>(code);
    const std::string apercus_manquants = nommer_themes();
    const TTextesIntro& t = textes_intro[code];
    f->Caption = t.titre;
    // The start-up frees the intro panel with its labels: only its presence makes them safe.
    if (f->FindComponent("Intro")) {
        f->Damier2d->Caption = t.damier_2d;
        if (code != LANGUE_FRANCAIS) f->Label76->Caption = "";
        if (f->Tag == 0) {
            f->Label4->Caption = "Version 7.00";
            f->Label6->Caption = "Version 7.00";
            f->Label74->Caption = t.programme;
            f->Label10->Caption = t.images;
            f->Label11->Caption = t.traduction;
            f->Label11->Font->Size = code == LANGUE_ESPAGNOL ? 10 : 12;
            // The form's 16 pixels hold a 12-point line only without its descenders and cedillas.
            TBitmap mesure;
            mesure.Canvas->Font->Assign(*f->Label11->Font);
            f->Label11->Height = std::max(16, mesure.Canvas->TextHeight(t.traduction));
            f->Label11->Alignment = taCenter;
            f->Label36->Caption = t.style1;
            f->Label37->Caption = t.style2;
            TLabel* conseils[6] = {f->Label8, f->Label25, f->Label21, f->Label22, f->Label23, f->Label24};
            for (int i = 0; i < 6; ++i) conseils[i]->Caption = t.conseils[i];
        }
    }
    // The item handler of the language checks its item and sets every text.
    (f->*article_langue(code))(Sender);
    // One box over the intro screen in its language, every other picture in place.
    if (!apercus_manquants.empty())
        Application->MessageBox(AnsiString(apercus_manquants), Application->Title, MB_OK | MB_ICONERROR);
}

} // namespace

// "Français" button (Button5) of the main window's intro screen, and the language menu's item
void TForm1::Button5Click(TObject* Sender) {
    choisir_langue(LANGUE_FRANCAIS, Sender);
}
// "English" button (Button6) of the main window's intro screen, and the language menu's item
void TForm1::Button6Click(TObject* Sender) {
    choisir_langue(LANGUE_ANGLAIS, Sender);
}
// "Nederlands" button (Button7) of the main window's intro screen, and the language menu's item
void TForm1::Button7Click(TObject* Sender) {
    choisir_langue(LANGUE_NEERLANDAIS, Sender);
}
// "Portugues" button (Button8) of the main window's intro screen, and the language menu's item
void TForm1::Button2Click(TObject* Sender) {
    choisir_langue(LANGUE_PORTUGAIS, Sender);
}
// "Español" button (Button2) of the main window's intro screen, and the language menu's item
void TForm1::Button8Click(TObject* Sender) {
    choisir_langue(LANGUE_ESPAGNOL, Sender);
}
// "Italiano" button (Button1A) of the main window's intro screen, and the language menu's item
void TForm1::Button1AClick(TObject* Sender) {
    choisir_langue(LANGUE_ITALIEN, Sender);
}

void TForm1::Franais1Click(TObject*) {
    choisir_article_langue(LANGUE_FRANCAIS);
}
void TForm1::English1Click(TObject*) {
    choisir_article_langue(LANGUE_ANGLAIS);
}
void TForm1::Nederlands1Click(TObject*) {
    choisir_article_langue(LANGUE_NEERLANDAIS);
}
void TForm1::Portugues1Click(TObject*) {
    choisir_article_langue(LANGUE_PORTUGAIS);
}
void TForm1::Espanol1Click(TObject*) {
    choisir_article_langue(LANGUE_ESPAGNOL);
}
void TForm1::Italiano1Click(TObject*) {
    choisir_article_langue(LANGUE_ITALIEN);
}

std::string nommer_themes() {
    TForm1* f = Form1;
    std::string manquants;
    const bool premier_depart = f->Tag == 0 && f->FindComponent("Intro");
    if (premier_depart) f->Image7->Visible = false;
    f->Damier3D4->Caption = "Matara";
    f->Damier3D5->Caption = "Mala Gedara";
    f->Damier3D6->Caption = "Pidurutalagala";
    f->Damier3D8->Caption = "Kelani";
    f->Damier3D7->Caption = "Koopi Kade";
    f->Damier3D3->Caption = "Gaha Yata";
    if (premier_depart) {
        const struct {
            TSpeedButton* bouton;
            const char* fichier;
        } apercus[] = {
            {f->SpeedButton7, "miniclassics.bmp"}, {f->SpeedButton8, "mininuits.bmp"},
            {f->SpeedButton9, "minimarbres.bmp"},  {f->SpeedButton15, "minicopas.bmp"},
            {f->SpeedButton16, "miniverres.bmp"},  {f->SpeedButton17, "minifeus.bmp"},
            {f->SpeedButton18, "miniluxes.bmp"},   {f->SpeedButton19, "minigaletss.bmp"},
            {f->SpeedButton6, "mini2ds.bmp"},
        };
        // A picture that cannot be read leaves its button blank and nothing else undone.
        for (const auto& a : apercus) {
            try {
                a.bouton->Glyph->LoadFromFile(a.fichier);
            } catch (const Exception& e) {
                a.bouton->Glyph->Assign(nullptr);
                manquants += (manquants.empty() ? "" : "\n") + std::string(e.what());
            }
        }
        f->Label3->Caption = "DALVOR 3D";
        f->Label5->Caption = "DALVOR 3D";
        f->Label38->Caption = "Gaha Yata";
        f->Label67->Caption = "Matara";
        f->Label68->Caption = "Mala Gedara";
        f->Label71->Caption = "Piturutalagala";
        f->Label72->Caption = "Koopi Kade";
        f->Label73->Caption = "Kelani";
    }
    TControl* bord_gauche[] = {f->Horlogenoir3d, f->Horlogeblanc3d, f->Panel13, f->Panel14,
                               f->Abandon,       f->Label29,        f->Label30, f->Label31,
                               f->Match_nul,     f->Proposernul,    f->Nulrefus};
    for (TControl* c : bord_gauche) c->Left = 10;
    return manquants;
}

namespace {

// The help of the checked language; Italian, and no checked language, read English.
void ouvrir_aide_langue(const char* const (&fichiers)[NOMBRE_LANGUES]) {
    const int code = langue_cochee();
    Application->HelpFile = fichiers[code < 0 ? LANGUE_ANGLAIS : code];
    Application->HelpCommand(HELP_CONTENTS, 0);
}

} // namespace

void ouvrir_aide() {
    ouvrir_aide_langue(guides);
}

void TForm1::Guide1Click(TObject*) {
    ouvrir_aide();
}

void TForm1::Rgles1Click(TObject*) {
    ouvrir_aide_langue(regles);
}
