#include "game/joueurs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "forms/unit4.h"
#include "game/boucle_jeu.h"
#include "game/fichiers_refuses.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/horloges.h"
#include "game/installation.h"
#include "game/socle/erreurs.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"
#include "localisation/langues.h"

namespace {

void erreur(const AnsiString& texte) {
    afficher_erreur(texte.c_str());
}

// A side's name field, and the labels of the names.
void nommer(TForm1* f, int camp, const AnsiString& texte) {
    const std::string nom = nom_pour_fichier(texte);
    char* champ = camp == BLANCS ? nom_joueur_blancs : nom_joueur_noirs;
    std::memcpy(champ, nom.data(), nom.size());
    champ[nom.size()] = '\0';
    montrer_noms(f);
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

// A game chosen in the dialog is the user's: a learning session would go on playing it for him,
// and the last game's remark, draw offer and refusal do not stand over the new board.
void quitter_partie_precedente(TForm1* f) {
    if (session_apprentissage) f->Arrterlasession1Click(f);
    f->Zut->Visible = false;
    f->Match_nul->Visible = false;
    f->Nulrefus->Visible = false;
}

// A rated match is the human's own game; also an analysis window left open, whose end gives the
// computer a side, is put away.
void preparer_match(TForm1* f) {
    quitter_partie_precedente(f);
    Form4->Hide();
    f->Learn->Visible = false;
}

// A rated match needs the human's own line of the table: the refused OK says what to do.
void demander_nom() {
    Application->MessageBox(texte_message(MESSAGE_CHOISIR_NOM), texte_message(MESSAGE_TITRE_MATCH),
                            MB_OK | MB_ICONINFORMATION);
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
        TRefus refus;
        if (!lire_liste_bornee(nom, BORNES_JOUEURS, nom == FICHIER_JOUEURS ? noms : points, refus)) {
            afficher_refus(LibraryText(ltCannotOpenFile, nom).str(), refus);
            return false;
        }
    }
    if (noms.Count == 0 || noms.Count != points.Count) {
        erreur(AnsiString::Format(texte_message(MESSAGE_JOUEURS_DECALES), FICHIER_JOUEURS, noms.Count.get(),
                                  FICHIER_CLASSEMENTS, points.Count.get()));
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
    const bool avait =
        lire_fichier_entier(chemin_noms.c_str(), BORNES_JOUEURS.octets, ancien) == TLecture::Lue;
    if (remplacer_fichier(chemin_noms.c_str(), octets_noms.data(), octets_noms.size())) {
        if (remplacer_fichier(chemin_points.c_str(), octets_points.data(), octets_points.size())) return true;
        if (!avait || !remplacer_fichier(chemin_noms.c_str(), ancien.data(), ancien.size())) {
            erreur(AnsiString::Format(texte_message(MESSAGE_POINTS_NON_ECRITS), FICHIER_CLASSEMENTS,
                                      FICHIER_JOUEURS));
            return false;
        }
    }
    erreur(
        AnsiString::Format(texte_message(MESSAGE_JOUEURS_NON_ECRITS), FICHIER_JOUEURS, FICHIER_CLASSEMENTS));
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

// "OK" button (BitBtn15) of the main window's new game pages, "Entrainement" page
void TForm1::BitBtn15Click(TObject*) {
    if (coup_en_affichage) return;
    quitter_partie_precedente(this);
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

// "OK" button (BitBtn16) of the main window's new game pages, "Match" page
void TForm1::BitBtn16Click(TObject*) {
    if (coup_en_affichage) return;
    const AnsiString nom = Joueur1->Text;
    if (nom.Length() == 0) {
        demander_nom();
        return;
    }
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
        if (!inconnu && h <= 0) {
            demander_nom();
            return;
        }
        TStringList noms, points;
        if (!lire_table_joueurs(noms, points)) return;
        const int32_t n = noms.Count;
        if (ListBox12->Items->Count != n || ListBox14->Items->Count != n) {
            erreur(AnsiString::Format(texte_message(MESSAGE_JOUEURS_CHANGES), FICHIER_JOUEURS,
                                      FICHIER_CLASSEMENTS));
            return;
        }
        if (!inconnu && h >= n) {
            demander_nom();
            return;
        }
        for (int32_t rang : {0, inconnu ? 0 : h}) {
            int32_t p = 0;
            if (!lire_points(ListBox12->Items->Strings[rang], p)) {
                erreur(AnsiString::Format(texte_message(MESSAGE_POINTS_ILLISIBLES), rang + 1,
                                          FICHIER_CLASSEMENTS));
                return;
            }
            (rang == 0 ? points_ordinateur : points_humain) = p;
        }
        if (inconnu) points_humain = POINTS_INCONNU;
    }

    preparer_match(this);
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

// "OK" button (BitBtn17) of the main window's new game pages, "Humain contre humain" page
void TForm1::BitBtn17Click(TObject*) {
    if (coup_en_affichage) return;
    const AnsiString blancs = Joueur2->Text, noirs = Joueur3->Text;
    if (blancs.Length() == 0 || noirs.Length() == 0 || blancs == noirs) return;
    if (ListBox10->ItemIndex == 0 || ListBox11->ItemIndex == 0) return;
    quitter_partie_precedente(this);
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

// The players' list (ListBox8) of the main window's new game pages, "Entrainement" page
void TForm1::ListBox8Click(TObject*) {
    copier_selection(ListBox8, Joueur0);
}
// The players' list (ListBox9) of the main window's new game pages, "Match" page
void TForm1::ListBox9Click(TObject*) {
    copier_selection(ListBox9, Joueur1);
}
// White's list of players (ListBox10) of the main window's new game pages, "Humain contre humain" page
void TForm1::ListBox10Click(TObject*) {
    copier_selection(ListBox10, Joueur2);
}
// Black's list of players (ListBox11) of the main window's new game pages, "Humain contre humain" page
void TForm1::ListBox11Click(TObject*) {
    copier_selection(ListBox11, Joueur3);
}

void TForm1::Annule_nouveauClick(TObject*) {
    annuler_nouvelle_partie(this);
}
// "Annuler" button (BitBtn18) of the main window's new game pages, "Match" page
void TForm1::BitBtn18Click(TObject*) {
    annuler_nouvelle_partie(this);
}
// "Annuler" button (BitBtn19) of the main window's new game pages, "Humain contre humain" page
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
    // A name typed before a cancel is not the next one's beginning.
    Joueur->Clear();
    Nouveau_joueur->Visible = true;
    Nouveau_joueur->BringToFront();
    TStringList noms, points;
    if (!lire_table_joueurs(noms, points)) return;
    ListBox9->Items->Assign(noms);
    ListBox14->Items->Assign(points);
}

// "OK" button (BitBtn22) of the main window's panel Joueurs > "Nouveau joueur"
void TForm1::BitBtn7Click(TObject*) {
    const AnsiString nom = AnsiString(Cp1252ToUtf8(nom_pour_fichier(Joueur->Text))).Trim();
    if (nom.Length() == 0) return;
    TStringList noms, points;
    if (!lire_table_joueurs(noms, points)) return;
    // One more would make a table the program refuses to read.
    if (noms.Count >= JOUEURS_MAX) {
        afficher_refus("", TRefus::JoueursComplets);
        return;
    }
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
    // The list comes back without a selection: no name of an earlier pick stands above it.
    joueur_efface->Clear();
    Efface_j->Visible = true;
    Efface_j->BringToFront();
    // Its field is the list: the arrows pick a player, Enter deletes him.
    ListBox15->SetFocus();
    TStringList noms, points;
    if (lire_table_joueurs(noms, points)) ListBox15->Items->Assign(noms);
}

// The players' list (ListBox15) of the main window's panel Joueurs > "Effacer un joueur"
void TForm1::ListBox7Click(TObject*) {
    copier_selection(ListBox15, joueur_efface);
}

// "OK" button (BitBtn20) of the main window's panel Joueurs > "Effacer un joueur"
void TForm1::BitBtn20Click(TObject*) {
    const int32_t i = ListBox15->ItemIndex;
    TStringList noms, points;
    if (i > 0 && lire_table_joueurs(noms, points)) {
        // The line shown must still be that player's.
        if (i >= noms.Count || noms.Strings[i] != ListBox15->Items->Strings[i]) {
            erreur(AnsiString::Format(texte_message(MESSAGE_JOUEUR_DEPLACE), FICHIER_JOUEURS));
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

// "Annuler" button (BitBtn21) of the main window's panel Joueurs > "Effacer un joueur"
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

void TForm1::inverser_joueurs1(TObject*) {
    // The human hands over the side to move with the time it has had; the computer's search
    // counts on from there.
    clore_tour_sans_coup(this);
    // A search under way belongs to the turn handed over: it stops before the board is touched.
    arret_recherche = 1;
    recherche_annulee = 1;
    couleur_ordinateur = static_cast<uint8_t>(1 - couleur_ordinateur);
    montrer_couleur_ordinateur(this, couleur_ordinateur == 1);
    damier = damier_affiche;
    damier[0] = CASE_BORD;
    tour_ordinateur = 1;
    executer_boucle_jeu(this);
}

void TForm1::inverser_joueurs(TObject*) {
    // Not while a move is shown: the position it would hand over is not recorded yet.
    if (coup_en_affichage) return;
    mode_partie = MODE_ENTRAINEMENT;
    // The names change sides with the computer; a new game's buttons set their own before they
    // hand over.
    if (noms_suivent_ordinateur(this)) echanger_noms(this);
    inverser_joueurs1(this);
}
