#include "game/joueurs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/fichier_partie.h"
#include "game/fichiers_partie.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/installation.h"
#include "game/saisie_coup.h"
#include "localisation/langues.h"

char nom_joueur_blancs[20] = "";
char nom_joueur_noirs[20] = "";

namespace {

bool lire_octets(const std::string& chemin, std::string& octets) {
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return false;
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.append(tampon, n);
    // A folder opens but does not read.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool lire_liste(const char* nom, TStrings& lignes) {
    std::string octets;
    if (!lire_octets(ResolveFileName(nom), octets)) return false;
    const size_t nul = octets.find('\0');
    if (nul != std::string::npos) octets.resize(nul);
    lignes.SetText(AnsiString(Cp1252ToUtf8(octets)));
    return true;
}

void erreur(const AnsiString& texte) {
    afficher_erreur(texte.c_str());
}

// The name fields and their labels: the bare name on the clock panel, "name : " on the 3D view.
void nommer(TForm1* f, int camp, const AnsiString& texte) {
    const std::string nom = nom_pour_fichier(texte);
    char* champ = camp == BLANCS ? nom_joueur_blancs : nom_joueur_noirs;
    std::memcpy(champ, nom.data(), nom.size());
    champ[nom.size()] = '\0';
    const AnsiString montre(Cp1252ToUtf8(nom));
    (camp == BLANCS ? f->Nom_blanc : f->Nom_noir)->Caption = montre;
    (camp == BLANCS ? f->B3D : f->N3D)->Caption = montre + " : ";
}

bool lui_contre_lui(TForm1* f) {
    const AnsiString ordinateur = AnsiString(NOM_ORDINATEUR) + " : ";
    return f->N3D->Caption.get() == ordinateur && f->B3D->Caption.get() == ordinateur;
}

// Every list of the dialogs from the table: the seven of the new-game pages and the deletion's.
void montrer_table(TForm1* f, const TStrings& noms, const TStrings& points) {
    for (TListBox* l : {f->ListBox8, f->ListBox9, f->ListBox10, f->ListBox11, f->ListBox15})
        l->Items->Assign(noms);
    for (TListBox* l : {f->ListBox12, f->ListBox13, f->ListBox14}) l->Items->Assign(points);
}

// The remembered lines of the last match follow the lines after a deleted one; the deleted
// player's own line is forgotten.
void suivre_effacement(int32_t& rang, int32_t efface) {
    if (rang == efface)
        rang = 0;
    else if (rang > efface)
        --rang;
}

// The names, the computer's colour and, when it plays White, the board turned and the move handed
// to it (the game loop restarts; the caller returns at once). match: the computer playing itself
// is then an unrated game.
void commencer_contre_ordinateur(TForm1* f, bool ordinateur_noir, const AnsiString& humain, bool match) {
    const int l = langue_cochee();
    if (ordinateur_noir) {
        nommer(f, NOIRS, NOM_ORDINATEUR);
        nommer(f, BLANCS, humain);
        couleur_ordinateur = 1;
        f->Couleurordi->Caption = legende_couleur_ordinateur(l < 0 ? LANGUE_FRANCAIS : l, true);
        if (lui_contre_lui(f)) {
            f->Ordinateurcontreordinateur1->Checked = true;
            if (match) {
                mode_partie = MODE_ENTRAINEMENT;
                f->Arretrflexionparclicsouris1->Checked = true;
            }
        }
        damier = damier_affiche;
        damier[0] = CASE_BORD;
        stocker_instantane();
        return;
    }
    nommer(f, BLANCS, NOM_ORDINATEUR);
    nommer(f, NOIRS, humain);
    // The start's record carries the game's names and colour.
    couleur_ordinateur = 0;
    stocker_instantane();
    couleur_ordinateur = 1;
    f->Inverser(f);
    f->inverser_joueurs1(f);
}

// Cancel: the board as it was, and its move list back, which the dialog emptied.
void annuler_nouvelle_partie(TForm1* f) {
    f->Nouvelle_partie->Visible = false;
    f->placer_pions(f);
    const int32_t n = std::min(std::max(nb_demi_coups, demi_coup), DERNIER_INSTANTANE);
    ecrire_liste_coups(f, n);
    if (demi_coup >= 1 && demi_coup <= n) f->ListBox1->ItemIndex = (demi_coup - 1) / 2;
}

void copier_selection(TListBox* liste, TEdit* saisie) {
    const int i = liste->ItemIndex;
    if (i >= 0 && i < liste->Items->Count) saisie->Text = liste->Items->Strings[i];
}

int32_t points_nouveau_joueur(TForm1* f) {
    if (f->K1600->Checked) return 1600;
    if (f->K1700->Checked) return 1700;
    return 1800;
}

} // namespace

std::string nom_pour_fichier(const AnsiString& texte) {
    std::string nom = Utf8ToCp1252(texte.str());
    for (char& c : nom)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (nom.size() > static_cast<size_t>(LONGUEUR_NOM_MAX)) nom.resize(LONGUEUR_NOM_MAX);
    return nom;
}

bool lire_points(const AnsiString& ligne, int32_t& points) {
    const std::string t = ligne.Trim().str();
    if (t.empty() || t.size() > 4) return false;
    if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int32_t v = std::stoi(t);
    if (v < POINTS_MIN || v > POINTS_MAX) return false;
    points = v;
    return true;
}

int32_t rang_humain_match(int32_t selection, int32_t precedent_humain, int32_t precedent_autre) {
    const int32_t h = selection > 0 ? selection : precedent_humain;
    return h > 0 ? h : precedent_autre;
}

bool lire_table_joueurs(TStrings& noms, TStrings& points) {
    for (const char* nom : {FICHIER_JOUEURS, FICHIER_CLASSEMENTS}) {
        if (!lire_liste(nom, nom == FICHIER_JOUEURS ? noms : points)) {
            erreur(AnsiString("Impossible d'ouvrir le fichier \"") + nom + "\"");
            return false;
        }
    }
    if (noms.Count == 0 || noms.Count != points.Count) {
        erreur(
            AnsiString::Format("Les fichiers \"%s\" (%d lignes) et \"%s\" (%d lignes) ne vont plus ensemble",
                               FICHIER_JOUEURS, noms.Count.get(), FICHIER_CLASSEMENTS, points.Count.get()));
        return false;
    }
    return true;
}

bool ecrire_table_joueurs(const TStrings& noms, const TStrings& points) {
    const std::string chemin_noms = ResolveFileName(FICHIER_JOUEURS);
    const std::string chemin_points = ResolveFileName(FICHIER_CLASSEMENTS);
    const std::string octets_noms = Utf8ToCp1252(noms.GetText().str());
    const std::string octets_points = Utf8ToCp1252(points.GetText().str());
    std::string ancien;
    const bool avait = lire_octets(chemin_noms, ancien);
    if (remplacer_fichier(chemin_noms.c_str(), octets_noms.data(), octets_noms.size())) {
        if (remplacer_fichier(chemin_points.c_str(), octets_points.data(), octets_points.size())) return true;
        if (!avait || !remplacer_fichier(chemin_noms.c_str(), ancien.data(), ancien.size())) {
            erreur(AnsiString::Format("Impossible d'écrire le fichier \"%s\" : \"%s\" a déjà changé",
                                      FICHIER_CLASSEMENTS, FICHIER_JOUEURS));
            return false;
        }
    }
    erreur(AnsiString::Format("Impossible d'écrire les fichiers \"%s\" et \"%s\" : rien n'a changé",
                              FICHIER_JOUEURS, FICHIER_CLASSEMENTS));
    return false;
}

void TForm1::Nouveau2Click(TObject*) {
    arret_recherche = 1;
    // The game on the board stays as it is, ended or not, until a page's OK starts the new one:
    // a cancel goes back to it with its clocks where they stood.
    Nouvelle_partie->Visible = true;
    Nouvelle_partie->BringToFront();
    mode_installation = 0;
    TStringList noms, points;
    if (lire_table_joueurs(noms, points))
        montrer_table(this, noms, points);
    else
        for (TListBox* l : {ListBox8, ListBox9, ListBox10, ListBox11, ListBox12, ListBox13, ListBox14})
            l->Clear();
    Panel13->Visible = false;
    Panel14->Visible = false;
    ListBox1->Clear();
}

void TForm1::BitBtn15Click(TObject*) {
    if (coup_en_affichage) return;
    Nouvelle_partie->Visible = false;
    remplir(this);
    Horlogeszro1Click(this);
    contre_ordinateur = 1;
    mode_partie = MODE_ENTRAINEMENT;
    Arretrflexionparclicsouris1->Checked = true;
    Humaincontrehumain1->Checked = false;
    Ordinateurcontreordinateur1->Checked = false;
    commencer_contre_ordinateur(this, Pradovel_noir->Checked, Joueur0->Text, false);
}

void TForm1::BitBtn16Click(TObject*) {
    if (coup_en_affichage) return;
    const AnsiString nom = Joueur1->Text;
    if (nom.Length() == 0) return;
    const bool ordinateur_noir = Pradovel_noir1->Checked;
    const bool inconnu = nom == AnsiString(NOM_INCONNU);
    // The computer's name for the human's with the computer black: it plays itself, unrated.
    const bool non_note = ordinateur_noir && nom_pour_fichier(nom) == NOM_ORDINATEUR;
    const int32_t precedent_blancs = rang_blancs, precedent_noirs = rang_noirs;
    const int32_t selection = ListBox9->ItemIndex;
    const int32_t h = ordinateur_noir ? rang_humain_match(selection, precedent_blancs, precedent_noirs)
                                      : rang_humain_match(selection, precedent_noirs, precedent_blancs);

    // Everything the rating will read is checked before anything of the game changes.
    int32_t points_humain = 0, points_ordinateur = 0;
    if (non_note) {
        if (ListBox12->Items->Count > 0) lire_points(ListBox12->Items->Strings[0], points_ordinateur);
        if (h >= 0 && h < ListBox12->Items->Count) lire_points(ListBox12->Items->Strings[h], points_humain);
    } else {
        // Without a player's line the computer would be rated against itself.
        if (!inconnu && h <= 0) return;
        TStringList noms, points;
        if (!lire_table_joueurs(noms, points)) return;
        const int32_t n = noms.Count;
        if (ListBox12->Items->Count != n || ListBox14->Items->Count != n) {
            erreur(AnsiString::Format(
                "Les fichiers \"%s\" et \"%s\" ont changé depuis l'ouverture de ce dialogue", FICHIER_JOUEURS,
                FICHIER_CLASSEMENTS));
            return;
        }
        if (!inconnu && h >= n) return;
        for (int32_t rang : {0, inconnu ? 0 : h}) {
            int32_t p = 0;
            if (!lire_points(ListBox12->Items->Strings[rang], p)) {
                erreur(AnsiString::Format(
                    "Le classement de la ligne %d de \"%s\" n'est pas un nombre de 1 à 9999", rang + 1,
                    FICHIER_CLASSEMENTS));
                return;
            }
            (rang == 0 ? points_ordinateur : points_humain) = p;
        }
        if (inconnu) points_humain = POINTS_INCONNU;
    }

    Nouvelle_partie->Visible = false;
    remplir(this);
    contre_ordinateur = 1;
    Horlogeszro1Click(this);
    Humaincontrehumain1->Checked = false;
    Ordinateurcontreordinateur1->Checked = false;
    mode_partie = MODE_MATCH;
    Arretrflexionparclicsouris1->Checked = false;
    Arretrflexionparclicsouris1->Enabled = false;
    // An unnamed human has no line: the update then writes the computer's line only.
    const int32_t rang_h = inconnu ? -1 : h;
    if (ordinateur_noir) {
        rang_noirs = 0;
        rang_blancs = rang_h;
        points_blancs = points_humain;
        points_noirs = points_ordinateur;
    } else {
        rang_blancs = 0;
        rang_noirs = rang_h;
        points_blancs = points_ordinateur;
        points_noirs = points_humain;
    }
    commencer_contre_ordinateur(this, ordinateur_noir, nom, true);
}

void TForm1::BitBtn17Click(TObject*) {
    if (coup_en_affichage) return;
    const AnsiString blancs = Joueur2->Text, noirs = Joueur3->Text;
    if (blancs.Length() == 0 || noirs.Length() == 0 || blancs == noirs) return;
    if (ListBox10->ItemIndex == 0 || ListBox11->ItemIndex == 0) return;
    Nouvelle_partie->Visible = false;
    Humaincontrehumain1->Checked = true;
    Ordinateurcontreordinateur1->Checked = false;
    contre_ordinateur = 0;
    mode_partie = MODE_ENTRAINEMENT;
    Arretrflexionparclicsouris1->Checked = true;
    remplir(this);
    Horlogeszro1Click(this);
    nommer(this, BLANCS, blancs);
    nommer(this, NOIRS, noirs);
    stocker_instantane();
}

void TForm1::ListBox8Click(TObject*) {
    copier_selection(ListBox8, Joueur0);
}
void TForm1::ListBox9Click(TObject*) {
    copier_selection(ListBox9, Joueur1);
}
void TForm1::ListBox10Click(TObject*) {
    copier_selection(ListBox10, Joueur2);
}
void TForm1::ListBox11Click(TObject*) {
    copier_selection(ListBox11, Joueur3);
}

void TForm1::Annule_nouveauClick(TObject*) {
    annuler_nouvelle_partie(this);
}
void TForm1::BitBtn18Click(TObject*) {
    annuler_nouvelle_partie(this);
}
void TForm1::BitBtn19Click(TObject*) {
    annuler_nouvelle_partie(this);
}

void TForm1::RamenerDalClick(TObject*) {
    // Kept in the lists only: the next match reads it and its rating writes it.
    for (TListBox* l : {ListBox12, ListBox13, ListBox14})
        if (l->Items->Count > 0) l->Items->Strings[0] = IntToStr(POINTS_ORDINATEUR);
    Joueur1->Clear();
}

void TForm1::Match21Click(TObject*) {
    Nouveau_joueur->Visible = true;
    Nouveau_joueur->BringToFront();
    TStringList noms, points;
    if (!lire_table_joueurs(noms, points)) return;
    ListBox9->Items->Assign(noms);
    ListBox14->Items->Assign(points);
}

void TForm1::BitBtn7Click(TObject*) {
    const AnsiString nom = AnsiString(Cp1252ToUtf8(nom_pour_fichier(Joueur->Text))).Trim();
    if (nom.Length() == 0) return;
    TStringList noms, points;
    if (!lire_table_joueurs(noms, points)) return;
    noms.Add(nom);
    points.Add(AnsiString::Format("%4d", points_nouveau_joueur(this)));
    if (!ecrire_table_joueurs(noms, points)) return;
    Nouveau_joueur->Visible = false;
    Joueur->Clear();
    montrer_table(this, noms, points);
}

void TForm1::OClick(TObject*) {
    Nouveau_joueur->Visible = false;
    placer_pions(this);
}

void TForm1::Effacerunjoueur1Click(TObject*) {
    Efface_j->Visible = true;
    Efface_j->BringToFront();
    TStringList noms, points;
    if (lire_table_joueurs(noms, points)) ListBox15->Items->Assign(noms);
}

void TForm1::ListBox7Click(TObject*) {
    copier_selection(ListBox15, joueur_efface);
}

void TForm1::BitBtn20Click(TObject*) {
    const int32_t i = ListBox15->ItemIndex;
    TStringList noms, points;
    if (i > 0 && lire_table_joueurs(noms, points)) {
        // The line shown must still be that player's.
        if (i >= noms.Count || noms.Strings[i] != ListBox15->Items->Strings[i]) {
            erreur(AnsiString::Format("Le fichier \"%s\" a changé : choisissez le joueur à nouveau",
                                      FICHIER_JOUEURS));
            ListBox15->Items->Assign(noms);
        } else {
            noms.Delete(i);
            points.Delete(i);
            if (ecrire_table_joueurs(noms, points)) {
                Efface_j->Visible = false;
                joueur_efface->Clear();
                montrer_table(this, noms, points);
                suivre_effacement(rang_blancs, i);
                suivre_effacement(rang_noirs, i);
            }
        }
    }
    placer_pions(this);
}

void TForm1::BitBtn12Click(TObject*) {
    Efface_j->Visible = false;
    placer_pions(this);
}

void TForm1::Changerlesnoms1Click(TObject*) {
    Edit2->Text = Nom_blanc->Caption;
    Edit3->Text = Nom_noir->Caption;
    Joueurs->Visible = true;
    Joueurs->BringToFront();
}

void TForm1::OKjoueurClick(TObject*) {
    Joueurs->Visible = false;
    nommer(this, BLANCS, Edit2->Text);
    nommer(this, NOIRS, Edit3->Text);
    if (demi_coup < 0 || demi_coup > DERNIER_INSTANTANE) return;
    TInstantane& r = historique[demi_coup];
    std::memset(r.nom_joueur_blancs, 0, sizeof r.nom_joueur_blancs);
    std::memset(r.nom_joueur_noirs, 0, sizeof r.nom_joueur_noirs);
    std::memcpy(r.nom_joueur_blancs, nom_joueur_blancs, std::strlen(nom_joueur_blancs));
    std::memcpy(r.nom_joueur_noirs, nom_joueur_noirs, std::strlen(nom_joueur_noirs));
}

void TForm1::Cancel_joueursClick(TObject*) {
    Joueurs->Visible = false;
}
