// The texts the program builds while it runs, in the language of the checked item: every message
// in every language, the boxes of the file readers and writers, the file dialogs' filters, the
// calculation and set-up pages, and the page tabs at the sizes users' screens give the window.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/host.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "game/fin_partie.h"
#include "game/installation.h"
#include "localisation/textes.h"
#include "tests/game_frame/cadre.h"

namespace fs = std::filesystem;

namespace {

// The values a printf format takes, in order.
std::vector<std::string> conversions(const std::string& texte) {
    static const std::regex format("%[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|ll|l|j|z|t)?[diouxXcsp%]");
    std::vector<std::string> v;
    for (std::sregex_iterator i(texte.begin(), texte.end(), format), fin; i != fin; ++i)
        v.push_back(i->str());
    return v;
}

// The file patterns of a dialog's filter, in order.
std::vector<std::string> motifs(const std::string& texte) {
    static const std::regex motif("\\*\\.[A-Za-z]+");
    std::vector<std::string> v;
    for (std::sregex_iterator i(texte.begin(), texte.end(), motif), fin; i != fin; ++i) v.push_back(i->str());
    return v;
}

// The words of a text (letters, accented ones included, three or more), in lower case; values and
// file patterns are no words, nor is the ellipsis.
std::set<std::string> mots(std::string texte) {
    for (const std::regex& r : {std::regex("%[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|ll|l|j|z|t)?[diouxXcsp%]"),
                                std::regex("\\*\\.[A-Za-z]+"), std::regex("\xE2\x80\xA6")})
        texte = std::regex_replace(texte, r, " ");
    std::set<std::string> v;
    std::string mot;
    for (char c : texte + " ") {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u) || u >= 0x80) {
            mot += static_cast<char>(std::tolower(u));
        } else {
            if (mot.size() >= 3) v.insert(mot);
            mot.clear();
        }
    }
    return v;
}

// Names, and the words a language shares with French.
const std::set<std::string> noms = {"dalvor", "nerbit", "bitmap", "doc",  "koopi",
                                    "kade",   "gaha",   "yata",   "mala", "gedara"};
const std::map<int, std::set<std::string>> mots_communs = {
    {LANGUE_ANGLAIS,
     {"match", "score", "options", "amateur", "promotion", "minutes", "points", "documentation", "pause",
      "analyse", "long", "grand", "international", "position", "session", "phase", "transposition", "nul"}},
    {LANGUE_NEERLANDAIS,
     {"match", "score", "niveau", "analyse", "amateur", "pause", "grand", "international", "position", "nul",
      "cadeau"}},
    {LANGUE_PORTUGAIS, {"match", "sons", "grand", "international", "que"}},
    {LANGUE_ESPAGNOL, {"nombre", "que", "fin", "clic"}},
    {LANGUE_ITALIEN, {"match", "non", "clic", "bip"}},
};
// The rows the text setters keep in French in another language.
const std::map<int, std::set<std::string>> lignes_en_francais = {
    {LANGUE_ESPAGNOL, {"Label13", "Choixcouleur1", "RadioGroup2"}},
    {LANGUE_ITALIEN, {"Joue", "RadioGroup3", "N7longlong1"}},
};

// The words of the program's French texts: every message and every row of the text setters.
std::set<std::string> vocabulaire_francais() {
    std::set<std::string> v;
    for (int m = 0; m < NOMBRE_MESSAGES; ++m) {
        const std::set<std::string> w = mots(texte_message(TMessage(m), LANGUE_FRANCAIS));
        v.insert(w.begin(), w.end());
    }
    for (const auto& table :
         {lignes_textes(1), lignes_textes(2), lignes_textes(4), bulles_textes(1), bulles_textes(2)})
        for (const TLigneTexte& l : table)
            if (l.textes[LANGUE_FRANCAIS]) {
                const std::set<std::string> w = mots(l.textes[LANGUE_FRANCAIS]);
                v.insert(w.begin(), w.end());
            }
    return v;
}

// A word of the program's French texts that a language does not share with French.
bool mot_francais(const std::set<std::string>& francais, int code, const std::string& mot) {
    const auto communs = mots_communs.find(code);
    return francais.count(mot) && !noms.count(mot) &&
           (communs == mots_communs.end() || !communs->second.count(mot));
}

struct TexteVerifie {
    std::string quoi;
    const char* textes[NOMBRE_LANGUES]; // null: not written in that language
    bool message;                       // a message has a text in every language
};

// Every message, and every caption and tip of the windows, has its text in each language, with the
// values and the file patterns of the French one, and no French word outside French.
TEST(Messages, EveryTextInEveryLanguageAndNoFrenchOutsideFrench) {
    std::vector<TexteVerifie> tout;
    for (int m = 0; m < NOMBRE_MESSAGES; ++m) {
        TexteVerifie t{texte_message(TMessage(m), LANGUE_FRANCAIS), {}, true};
        for (int code = 0; code < NOMBRE_LANGUES; ++code) t.textes[code] = texte_message(TMessage(m), code);
        tout.push_back(t);
    }
    std::vector<std::span<const TLigneTexte>> lignes = {lignes_textes(1), lignes_textes(2), lignes_textes(4),
                                                        bulles_textes(1), bulles_textes(2)};
    for (const auto& table : lignes)
        for (const TLigneTexte& l : table) {
            if (!l.textes[LANGUE_FRANCAIS]) continue; // written by the other setters only
            TexteVerifie t{l.nom, {}, false};
            for (int code = 0; code < NOMBRE_LANGUES; ++code) {
                const auto gardees = lignes_en_francais.find(code);
                const bool en_francais = gardees != lignes_en_francais.end() && gardees->second.count(l.nom);
                t.textes[code] = en_francais ? nullptr : l.textes[code];
            }
            tout.push_back(t);
        }

    const std::set<std::string> francais = vocabulaire_francais();
    for (const TexteVerifie& t : tout) {
        const std::string fr = t.textes[LANGUE_FRANCAIS];
        EXPECT_FALSE(fr.empty()) << t.quoi;
        for (int code = LANGUE_ANGLAIS; code < NOMBRE_LANGUES; ++code) {
            if (t.message) {
                EXPECT_TRUE(t.textes[code] && *t.textes[code]) << t.quoi << " in language " << code;
            }
            if (!t.textes[code]) continue;
            const std::string texte = t.textes[code];
            SCOPED_TRACE(t.quoi + " in language " + std::to_string(code) + ": " + texte);
            EXPECT_EQ(conversions(texte), conversions(fr));
            EXPECT_EQ(motifs(texte), motifs(fr));
            for (const std::string& mot : mots(texte))
                if (mot_francais(francais, code, mot)) ADD_FAILURE() << "French word: " << mot;
        }
    }
}

class MessagesFenetre : public Cadre {
protected:
    void SetUp() override {
        Cadre::SetUp();
        for (const char* d : {"Sauve", "Problemes", "Parametres"}) fs::create_directory(dossier.fichier(d));
        // The menus and items the start-up shows.
        for (TMenuItem* m : {Form1->Fichier1, Form1->Affichage1, Form1->Ouvertures1, Form1->Apprentissage1,
                             Form1->Sauverlesparamtres1})
            m->Visible = true;
        for (TMenuItem* m :
             {Form1->Crerunfichiertexte1, Form1->Ouvrirunfichiertexte1, Form1->Sauverlesparamtres1})
            m->Enabled = true;
    }
    DossierProgramme dossier;
};

// Without the window the engine speaks the table's French.
TEST_F(MessagesFenetre, TheEngineWithoutAWindowSpeaksTheTablesFrench) {
    ASSERT_TRUE(Form1->Franais1->Checked);
    const THoteMoteur sans_fenetre = hote_sans_fenetre();
    for (int t = 0; t < NOMBRE_TEXTES_MOTEUR; ++t)
        EXPECT_STREQ(sans_fenetre.texte(TTexteMoteur(t)), texte_pour_moteur(TTexteMoteur(t))) << t;
}

// Whether a menu item or a control shows once its window does.
bool montre(TComponent* c) {
    if (auto* m = dynamic_cast<TMenuItem*>(c)) {
        for (; m; m = m->Parent())
            if (!m->Visible) return false;
        return true;
    }
    auto* control = dynamic_cast<TControl*>(c);
    return control && control->Widget() && control->Widget()->isVisibleTo(control->Widget()->window());
}

// The captions and tips of what a window shows, by the name of their component.
void textes_montres(TComponent* c, std::vector<std::pair<std::string, std::string>>& textes) {
    for (int i = 0; i < c->ComponentCount(); ++i) {
        TComponent* e = c->Components(i);
        const std::string nom = e->Name.get().str();
        if (montre(e)) {
            if (auto* m = dynamic_cast<TMenuItem*>(e)) textes.push_back({nom, m->Caption.get().str()});
            if (auto* control = dynamic_cast<TControl*>(e)) {
                textes.push_back({nom, control->Caption.get().str()});
                textes.push_back({nom + " (tip)", control->Hint.get().str()});
            }
        }
        textes_montres(e, textes);
    }
}

// What the windows show once the program has started speaks the language chosen: a caption the
// text setters have no row for stays French.
TEST_F(MessagesFenetre, EveryCaptionAndTipOnShowSpeaksTheLanguage) {
    const std::set<std::string> francais = vocabulaire_francais();
    Form1->Introduction(Form1);
    const struct {
        TMenuItem* TForm1::*article;
        int code;
    } langues[] = {{&TForm1::English1, LANGUE_ANGLAIS},
                   {&TForm1::Nederlands1, LANGUE_NEERLANDAIS},
                   {&TForm1::Portugues1, LANGUE_PORTUGAIS},
                   {&TForm1::Espanol1, LANGUE_ESPAGNOL},
                   {&TForm1::Italiano1, LANGUE_ITALIEN}};
    for (const auto& l : langues) {
        (Form1->*l.article)->Click();
        std::vector<std::pair<std::string, std::string>> textes;
        for (TComponent* fenetre : std::initializer_list<TComponent*>{Form1, Form2, Form3, Form4})
            textes_montres(fenetre, textes);
        const auto en_francais = lignes_en_francais.find(l.code);
        for (const auto& [nom, texte] : textes) {
            if (en_francais != lignes_en_francais.end() && en_francais->second.count(nom)) continue;
            const std::set<std::string> m = mots(texte);
            if (std::any_of(m.begin(), m.end(),
                            [&](const std::string& mot) { return mot_francais(francais, l.code, mot); }))
                ADD_FAILURE() << nom << " in language " << l.code << ": " << texte;
        }
    }
}

struct LangueCochee {
    TMenuItem* TForm1::*article;
    const char* titre;   // of the error box
    const char* fichier; // the file box, before the file's name
    const char* taille;  // the reason under a parameter file of another size
};
const LangueCochee langues_essayees[] = {
    {&TForm1::English1, "Error",
     "Cannot open this file: ", "This file does not have the size of a parameter file (1166 bytes)."},
    {&TForm1::Espanol1, "Error", "No se puede abrir este archivo: ",
     "Este archivo no tiene el tamaño de un archivo de parámetros (1166 bytes)."},
    {&TForm1::Nederlands1, "Fout", "Kan dit bestand niet openen: ",
     "Dit bestand heeft niet de grootte van een parameterbestand (1166 bytes)."},
};

// The box of every reader and of the saves, as the user opens or saves: in the language chosen,
// naming the file chosen.
TEST_F(MessagesFenetre, FileBoxesSpeakTheLanguageAndNameTheFile) {
    std::ofstream(dossier.fichier("Sauve/courte.dam"), std::ios::binary) << std::string(1000, '\0');
    std::ofstream(dossier.fichier("Problemes/courte.dam"), std::ios::binary) << std::string(1000, '\0');
    std::ofstream(dossier.fichier("Parametres/courte.par"), std::ios::binary) << std::string(100, '\0');
    std::ofstream(dossier.fichier("Parametres/courte.dal"), std::ios::binary) << std::string(100, '\0');
    std::ofstream(dossier.fichier("Parametres/moitie.ovv"), std::ios::binary) << "";
    fs::create_directories(dossier.fichier("Sauve/dossier.dam"));
    fs::create_directories(dossier.fichier("Parametres/dossier.par"));
    const struct {
        TMenuItem* TForm1::*commande;
        const char* reponse; // the file chosen in the dialog
        const char* nomme;   // the file the box names
        bool taille = false; // the box says the file's size is not a parameter file's
    } cas[] = {
        {&TForm1::Ouvrir1, "Sauve/courte.dam", "Sauve/courte.dam"},
        {&TForm1::Problmes1, "Problemes/courte.dam", "Problemes/courte.dam"},
        {&TForm1::Chargerdesparamtres1, "Parametres/courte.par", "Parametres/courte.par", true},
        {&TForm1::Chargerdesleons1, "Parametres/courte.dal", "Parametres/courte.dal"},
        {&TForm1::Ouvrirunfichiertexte1, "absente.txt", "absente.txt"},
        {&TForm1::Changerbibliothqueouvertures1, "Parametres/moitie.ovv", "Parametres/moitie_b.ouv"},
        {&TForm1::Sauver1, "Sauve/dossier.dam", "Sauve/dossier.dam"},
        {&TForm1::Sauverlesparamtres1, "Parametres/dossier.par", "Parametres/dossier.par"},
    };
    for (const LangueCochee& l : langues_essayees) {
        (Form1->*l.article)->Click();
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(l.titre) + " " + c.reponse);
            services.boxes.clear();
            services.file_answers.push_back(dossier.fichier(c.reponse));
            (Form1->*c.commande)->Click();
            ASSERT_EQ(services.boxes.size(), 1u);
            EXPECT_EQ(services.boxes[0].caption, l.titre);
            EXPECT_EQ(services.boxes[0].text,
                      l.fichier + dossier.fichier(c.nomme) + (c.taille ? std::string("\n") + l.taille : ""));
        }
    }
}

// Every file dialog offers its types of file in the language chosen.
TEST_F(MessagesFenetre, FileDialogsOfferTheirTypesInTheLanguage) {
    Form1->Espanol1->Click();
    const struct {
        TMenuItem* TForm1::*commande;
        const char* filtre;
    } cas[] = {
        {&TForm1::Ouvrir1, "Archivos Dalvor (*.dam)|*.DAM| "},
        {&TForm1::Sauver1, "Archivos Dalvor (*.dam)|*.DAM| "},
        {&TForm1::Problmes1, "Archivos Dalvor (*.dam)|*.DAM| "},
        {&TForm1::Chargerdesparamtres1, "Parámetros (*.par)|*.PAR| "},
        {&TForm1::Sauverlesparamtres1, "Parámetros (*.par)|*.PAR| "},
        {&TForm1::Chargerdesleons1, "Lecciones (*.dal)|*.DAL| "},
        {&TForm1::Ouvrirunfichiertexte1,
         "Archivos de texto (*.txt)|*.TXT|Archivos doc (*.doc)|*.DOC|Archivos Nerbit (*.pdn)|*.PDN|"},
        {&TForm1::Crerunfichiertexte1,
         "Archivos de texto (*.txt)|*.TXT|Archivos de comentarios (*.damt)|*.DAMT"},
        {&TForm1::Changerbibliothqueouvertures1, "Archivos de aperturas (*.ovv)|*.OVV| "},
        {&TForm1::Editerlimagefichierbmp1, "Imagen (*.bmp)|*.BMP| "},
    };
    for (const auto& c : cas) {
        services.dialog_filters.clear();
        (Form1->*c.commande)->Click(); // and cancelled
        ASSERT_EQ(services.dialog_filters.size(), 1u) << c.filtre;
        EXPECT_EQ(services.dialog_filters[0], c.filtre);
    }
    services.dialog_filters.clear();
    Form4->BitBtn2->Click(); // the analysis report
    ASSERT_EQ(services.dialog_filters.size(), 1u);
    EXPECT_EQ(services.dialog_filters[0], "Archivos de texto (*.txt)|*.TXT| ");
}

int32_t heure_fixe() {
    return 1000;
}

// The calculation page as the search writes it, in the language chosen.
TEST_F(MessagesFenetre, TheCalculationPageSpeaksTheLanguage) {
    hote_moteur.lire_heure = heure_fixe;
    reflexion_adverse = 0;
    temps_depart = 996;
    temps_utilise = 0;
    profondeur_iteration = 7;
    noeuds = 12345;
    demi_coup = 0;
    derniere_variation[1].depart = 0;
    const struct {
        TMenuItem* TForm1::*article;
        std::vector<std::string> lignes;
    } cas[] = {
        {&TForm1::Espanol1,
         {"Profundidad:     7", "Nodos:    12345", "Tiempo:      4 s", "Nodos/s:     3086",
          "Puntuación:     6", "Jugadas:   1"}},
        {&TForm1::English1,
         {"Depth:     7", "Nodes:    12345", "Time:      4 s", "Nodes/s:     3086", "Score:     6",
          "Moves:   1"}},
        {&TForm1::Franais1,
         {"Profondeur :     7", "Noeuds :    12345", "Temps :      4 s", "Noeuds/s :     3086",
          "Score :     6", "Coups :   1"}},
    };
    for (const auto& c : cas) {
        (Form1->*c.article)->Click();
        afficher_progression(12);
        std::vector<std::string> lignes;
        for (int i = 0; i < Form1->ListBox2->Items->Count; ++i)
            lignes.push_back(Form1->ListBox2->Items->Strings[i].str());
        EXPECT_EQ(lignes, c.lignes);
    }
}

// A change of language writes the calculation page again at once, with the values the search
// last wrote there: the search's counters have moved on since.
TEST_F(MessagesFenetre, AChangeOfLanguageWritesTheCalculationPageAgain) {
    // The report of the thinking on the user's time: no clock lines.
    struct ReflexionAdverse {
        ReflexionAdverse() { reflexion_adverse = 1; }
        ~ReflexionAdverse() { reflexion_adverse = 0; }
    } pendant_le_tour_adverse;
    profondeur_iteration = 7;
    noeuds = 12345;
    demi_coup = 0;
    derniere_variation[1] = TCoup{50, 44, 0, {}, 0};
    derniere_variation[2].depart = 0;
    Form1->Italiano1->Click();
    afficher_progression(12);
    auto page = [] {
        std::vector<std::string> lignes;
        for (int i = 0; i < Form1->ListBox2->Items->Count; ++i)
            lignes.push_back(Form1->ListBox2->Items->Strings[i].str());
        return lignes;
    };
    const std::vector<std::string> italien = page();
    ASSERT_EQ(italien.size(), 5u);
    ASSERT_EQ(italien[0], "Profondità:     7");
    const std::string variation = italien[4];
    profondeur_iteration = 2;
    noeuds = 99;
    demi_coup = 20;
    derniere_variation[1].depart = 0;
    const struct {
        TMenuItem* TForm1::*article;
        std::vector<std::string> lignes;
    } cas[] = {
        {&TForm1::English1, {"Depth:     7", "Nodes:    12345", "Score:     6", "Moves:   1", variation}},
        {&TForm1::Nederlands1,
         {"Diepte:     7", "Knopen:    12345", "Score:     6", "Zetten:   1", variation}},
        {&TForm1::Portugues1,
         {"Profundidade:     7", "Nós:    12345", "Valor:     6", "Lances:   1", variation}},
        {&TForm1::Espanol1,
         {"Profundidad:     7", "Nodos:    12345", "Puntuación:     6", "Jugadas:   1", variation}},
        {&TForm1::Franais1,
         {"Profondeur :     7", "Noeuds :    12345", "Score :     6", "Coups :   1", variation}},
    };
    for (const auto& c : cas) {
        Form1->Italiano1->Click();
        EXPECT_EQ(page(), italien);
        (Form1->*c.article)->Click();
        EXPECT_EQ(page(), c.lignes);
    }
}

// The set-up page: its box and the static scores in the language chosen.
TEST_F(MessagesFenetre, TheSetUpPageSpeaksTheLanguage) {
    const struct {
        TMenuItem* TForm1::*article;
        const char *titre, *blancs, *noirs;
    } cas[] = {
        {&TForm1::English1, "PLACE THE PIECES", "Static score White:", "Static score Black:"},
        {&TForm1::Italiano1, "DISPONI I PEZZI", "Val. bianco:", "Val. nero:"},
        {&TForm1::Franais1, "PLACEZ LES PIONS", "Eval stat blancs:", "Eval stat noirs:"},
    };
    for (const auto& c : cas) {
        (Form1->*c.article)->Click();
        afficher_evaluations(Form1);
        EXPECT_EQ(Form1->Probleme->Caption.get().str(), c.titre);
        EXPECT_EQ(Form1->Blancs->Text.get().str().rfind(c.blancs, 0), 0u) << Form1->Blancs->Text.get().str();
        EXPECT_EQ(Form1->Noirs->Text.get().str().rfind(c.noirs, 0), 0u) << Form1->Noirs->Text.get().str();
    }
}

// The texts the game built before a change of language are written again in the new one.
TEST_F(MessagesFenetre, AChangeOfLanguageWritesTheGamesTextsAgain) {
    Form1->Franais1->Click();
    afficher_evaluations(Form1);
    terminer_partie(Form1, FIN_NULLE);
    ASSERT_EQ(Form1->qui_gagne->Caption.get().str(), "Match nul !");
    Form1->English1->Click();
    EXPECT_EQ(Form1->qui_gagne->Caption.get().str(), "Draw!");
    EXPECT_EQ(Form1->Nbcoups3d->Caption.get().str(), "Moves: 1");
    EXPECT_EQ(Form1->Blancs->Text.get().str().rfind("Static score White:", 0), 0u)
        << Form1->Blancs->Text.get().str();
    EXPECT_EQ(Form1->Noirs->Text.get().str().rfind("Static score Black:", 0), 0u)
        << Form1->Noirs->Text.get().str();
}

// Every tab's caption, in every language, whole, side by side and at a size that reads, on a
// maximised window of the usual screens.
TEST_F(MessagesFenetre, TabCaptionsStayReadableInEveryLanguage) {
    Form1->WindowState = wsNormal;
    Form1->Show();
    Form1->Intro->Visible = false;
    Form1->Panel10->Visible = true;
    Form1->Onglet->Visible = true;
    QTabBar* barre = static_cast<QTabWidget*>(Form1->Onglet->Widget())->tabBar();
    TMenuItem* TForm1::*articles[] = {&TForm1::Franais1,   &TForm1::English1, &TForm1::Nederlands1,
                                      &TForm1::Portugues1, &TForm1::Espanol1, &TForm1::Italiano1};
    for (const int largeur : {1366, 1024}) {
        Form1->ClientWidth = largeur;
        Form1->ClientHeight = 707;
        Application->ProcessMessages();
        for (auto article : articles) {
            (Form1->*article)->Click();
            Application->ProcessMessages();
            SCOPED_TRACE(std::to_string(largeur) + " " + Form1->Liste->Caption.get().str());
            EXPECT_GE(QFontInfo(barre->font()).pixelSize(), kTabCaptionMinPixels);
            EXPECT_LE(barre->sizeHint().width(), barre->width()) << "side by side";
            for (int i = 0; i < barre->count(); ++i)
                EXPECT_GE(barre->tabRect(i).width(),
                          barre->fontMetrics().horizontalAdvance(barre->tabText(i)))
                    << barre->tabText(i).toStdString();
        }
    }
}

} // namespace
