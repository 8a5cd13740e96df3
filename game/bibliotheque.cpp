#include "game/bibliotheque.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/damier.h"
#include "engine/fichier_sur.h"
#include "engine/partie.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "display/dossier_programme.h"
#include "game/fichiers_refuses.h"
#include "game/socle/dossiers.h"
#include "game/socle/erreurs.h"
#include "platform/vcl.h"

namespace {

// Displayed square number -> internal square; 0 for a number that names no square.
int case_interne(int affiche) {
    static const std::array<uint8_t, TAILLE_DAMIER> table = [] {
        std::array<uint8_t, TAILLE_DAMIER> t{};
        for (int s = 1; s <= NB_CASES; ++s) t[std::atoi(noms_cases[s])] = static_cast<uint8_t>(s);
        return t;
    }();
    return affiche >= 1 && affiche <= NB_CASES ? table[affiche] : 0;
}

// One line of the library as the lookup reads it: at most LONGUEUR_LIGNE_OUVERTURE characters,
// and a NUL past the end, so that looking one or two characters ahead is always safe.
class TLigne {
public:
    explicit TLigne(const std::string& texte)
        : texte_(texte.substr(0, LONGUEUR_LIGNE_OUVERTURE)), n_(texte_.size()) {}
    size_t taille() const { return n_; }
    char operator[](size_t i) const { return i < n_ ? texte_[i] : '\0'; }

    // A field of `largeur` characters (1 or 2) from pos: an optional blank before a single digit,
    // else digits only. -1 when it is anything else.
    int nombre(size_t pos, size_t largeur) const {
        int v = 0, chiffres = 0;
        for (size_t i = 0; i < largeur; ++i) {
            const char c = (*this)[pos + i];
            if (c == ' ' && i == 0 && largeur == 2) continue;
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
            ++chiffres;
        }
        return chiffres ? v : -1;
    }

private:
    std::string texte_;
    size_t n_;
};

struct TPaire {
    int depart = 0, arrivee = 0; // internal squares; 0 when the pair is malformed
};

// Reads the pair at pos and moves pos past it and its separator.
TPaire lire_paire(const TLigne& l, size_t& pos) {
    bool bien_forme = true;
    int de, vers;
    if (l[pos + 1] == '-' || l[pos + 1] == 'x') {
        de = l.nombre(pos, 1);
        pos += 2;
    } else {
        de = l.nombre(pos, 2);
        bien_forme = l[pos + 2] == '-' || l[pos + 2] == 'x';
        pos += 3;
    }
    if (pos >= l.taille()) {
        vers = -1;
        pos += 2;
    } else if (l.taille() - pos == 1) {
        vers = l.nombre(pos, 1);
        pos += 3;
    } else if (l[pos + 1] == ' ') {
        vers = l.nombre(pos, 1);
        pos += 2;
    } else {
        vers = l.nombre(pos, 2);
        bien_forme = bien_forme && (pos + 2 >= l.taille() || l[pos + 2] == ' ');
        pos += 3;
    }
    TPaire p;
    if (bien_forme && case_interne(de) && case_interne(vers)) {
        p.depart = case_interne(de);
        p.arrivee = case_interne(vers);
    }
    return p;
}

void noter_candidat(const TPaire& p) {
    const int n = nb_coups_bibliotheque;
    if (n >= MAX_COUPS_BIBLIOTHEQUE) return;
    if (n > 0 && coups_bibliotheque_depart[n - 1] == p.depart &&
        coups_bibliotheque_arrivee[n - 1] == p.arrivee)
        return;
    coups_bibliotheque_depart[n] = p.depart;
    coups_bibliotheque_arrivee[n] = p.arrivee;
    nb_coups_bibliotheque = n + 1;
}

// The opening dialogs' differences: their library, the suffix of their list in a set, and the
// other colour's.
struct TCouleurFiche {
    const char* fichier;
    const char* suffixe;
    const char* fichier_autre;
    const char* suffixe_autre;
};
const TCouleurFiche FICHE_BLANCS = {"Ouvert_b.ouv", "_b.ouv", "Ouvert_n.ouv", "_n.ouv"};
const TCouleurFiche FICHE_NOIRS = {"Ouvert_n.ouv", "_n.ouv", "Ouvert_b.ouv", "_b.ouv"};

AnsiString dans_programme(const char* nom) {
    return !dossier_programme.empty() ? AnsiString(dossier_programme) + "/" + nom : AnsiString(nom);
}

// A whole library file into `lignes`; on failure the error box, and `lignes` as they were. A
// file holding a NUL byte is refused: the lines after it would be lost at the next save.
bool lire_lignes(const AnsiString& nom, TStrings& lignes) {
    TRefus refus;
    if (lire_liste_bornee(nom, BORNES_BIBLIOTHEQUE, lignes, refus)) return true;
    afficher_refus(texte_erreur_fichier(nom.str()), refus);
    return false;
}

// One library file of a save and the lines it takes.
struct TLignesEcrites {
    AnsiString nom;
    const TStrings* lignes;
};

// The files of one save, each written beside its place; they take their places only once all
// are complete, so a save that fails leaves every file as it was. On failure the error box.
bool ecrire_lignes(std::initializer_list<TLignesEcrites> fichiers) {
    std::vector<std::string> chemins, octets;
    for (const TLignesEcrites& f : fichiers) {
        chemins.push_back(ResolveFileName(f.nom));
        octets.push_back(Utf8ToCp1252(f.lignes->GetText().str()));
    }
    std::vector<TFichierEcrit> ecrits;
    for (size_t i = 0; i < chemins.size(); ++i)
        ecrits.push_back({chemins[i].c_str(), octets[i].data(), octets[i].size()});
    if (remplacer_fichiers(ecrits)) return true;
    std::string noms;
    for (const TLignesEcrites& f : fichiers) noms += (noms.empty() ? "" : "\n") + f.nom.str();
    afficher_erreur(AnsiString::Format(texte_message(MESSAGE_FICHIERS_NON_ECRITS), noms.c_str()).c_str());
    return false;
}

// A list box's lines from a file; a file that cannot be read leaves them as they were.
bool recharger(TListBox* liste, const AnsiString& nom) {
    TStringList lu;
    if (!lire_lignes(nom, lu)) return false;
    liste->Items->Assign(lu);
    return true;
}

// What a closing dialog gives back to the main window.
void montrer_fenetre_principale(TForm1* f) {
    f->Show();
    for (TControl* c : {static_cast<TControl*>(f->Panel6), static_cast<TControl*>(f->Panel7),
                        static_cast<TControl*>(f->ListBox1), static_cast<TControl*>(f->ListBox2)})
        c->Visible = true;
    for (TMenuItem* m : {f->Fichier1, f->Edition1, f->Affichage1, f->Joueurs1, f->Niveau1, f->Ouvertures1,
                         f->Analyse2, f->Apprentissage1, f->Options1})
        m->Visible = true;
    f->XSpecial1->Enabled = true;
    f->Joue->Visible = true;
    f->Onglet->Visible = true;
}

template <class F> void ouvrir_fiche(TForm1* f, F* fiche, const TCouleurFiche& c) {
    f->Nouvelle_ouv();
    fiche->Fiche_Ouvertures->Visible = true;
    // The library file as saved: edits that were never saved are dropped.
    if (!recharger(fiche->Liste_Ouvertures, dans_programme(c.fichier))) return;
    fiche->Show();
}

// The set under the chosen name: the handle, this dialog's list, the library in use, and the
// other colour's library copied from its file. The other library is read first, and the four
// files are written whole or not at all; the lists in memory are not touched.
template <class F>
void enregistrer_ensemble(F* fiche, const TCouleurFiche& c, const AnsiString& cur, std::string nom) {
    if (nom.size() < 4 || nom.compare(nom.size() - 4, 4, ".ovv") != 0) nom += ".ovv";
    const TStrings* lignes = fiche->Liste_Ouvertures->Items;
    TStringList autre;
    if (!lire_lignes(cur + "/" + c.fichier_autre, autre)) return;
    ecrire_lignes({{nom, Form1->ListBox6->Items},
                   {nom_bibliotheque_ensemble(nom, c.suffixe), lignes},
                   {cur + "/" + c.fichier, lignes},
                   {nom_bibliotheque_ensemble(nom, c.suffixe_autre), &autre}});
}

template <class F> void enregistrer_fiche(F* fiche, const TCouleurFiche& c) {
    fiche->Fiche_Ouvertures->Visible = false;
    std::string tampon;
    const AnsiString cur = lire_dossier_courant(tampon);
    {
        const AnsiString parametres = cur + "/Parametres";
        TCurrentDirScope retour;
        retour.TryEnter(parametres);
        TSaveDialog* d = Form1->SaveDialog1;
        d->InitialDir = parametres;
        d->FileName = "*.ovv";
        d->DefaultExt = "";
        d->Filter = texte_message(MESSAGE_FILTRE_OUVERTURES);
        if (d->Execute()) enregistrer_ensemble(fiche, c, cur, AnsiString(d->FileName).str());
        d->InitialDir = cur;
    }
    Form1->BitBtn1Click(Form1);
    fiche->Hide();
    montrer_fenetre_principale(Form1);
    SetCurrentDir(cur);
}

template <class F> void annuler_fiche(F* fiche, const TCouleurFiche& c) {
    if (!recharger(fiche->Liste_Ouvertures, dans_programme(c.fichier))) return;
    Form1->BitBtn2Click(Form1);
    montrer_fenetre_principale(Form1);
}

template <class F> void valider(F* fiche) {
    fiche->Liste_Ouvertures->Items->Add(fiche->Nouvelle_Ouverture->Text);
}

template <class F> void effacer(F* fiche) {
    fiche->Nouvelle_Ouverture->Text = "";
    const int i = fiche->Liste_Ouvertures->ItemIndex;
    if (i >= 0 && i < fiche->Liste_Ouvertures->Items->Count) fiche->Liste_Ouvertures->Items->Delete(i);
}

template <class F> void choisir(F* fiche) {
    const int i = fiche->Liste_Ouvertures->ItemIndex;
    if (i >= 0 && i < fiche->Liste_Ouvertures->Items->Count)
        fiche->Nouvelle_Ouverture->Text = fiche->Liste_Ouvertures->Items->Get(i);
}

} // namespace

void chercher_coups_dans(const TStrings& lignes) {
    nb_coups_bibliotheque = 0;
    const int32_t suite = demi_coup + 1;
    for (int i = 0; i < lignes.Count; ++i) {
        const TLigne l(lignes.Get(i).str());
        size_t pos = 0;
        for (int32_t k = 1; pos < l.taille() && k <= suite; ++k) {
            const TPaire p = lire_paire(l, pos);
            if (p.depart == 0) break;
            if (k == suite) {
                noter_candidat(p);
                break;
            }
            const TInstantane* r = instantane(k);
            if (!r || r->depart != p.depart || r->arrivee != p.arrivee) break;
        }
    }
}

void chercher_coups_bibliotheque() {
    nb_coups_bibliotheque = 0;
    if (!utiliser_bibliotheque) return;
    TListBox* liste = trait == BLANCS ? (Form2 ? Form2->Liste_Ouvertures : nullptr)
                                      : (Form3 ? Form3->Liste_Ouvertures : nullptr);
    if (liste) chercher_coups_dans(*liste->Items);
}

std::string nom_bibliotheque_ensemble(const std::string& nom, const char* suffixe) {
    const size_t debut = nom.find_last_of("/\\");
    const size_t nom_seul = debut == std::string::npos ? 0 : debut + 1;
    const size_t point = nom.rfind('.');
    const bool extension = point != std::string::npos && point > nom_seul;
    return (extension ? nom.substr(0, point) : nom) + suffixe;
}

void charger_bibliotheque_depart(TStrings& lignes, const char* fichier) {
    TStringList lu;
    TRefus refus;
    if (lire_liste_bornee(fichier, BORNES_BIBLIOTHEQUE, lu, refus)) {
        lignes.Assign(lu);
        return;
    }
    lignes.Clear();
    afficher_refus(texte_erreur_fichier(fichier), refus);
}

void TForm1::Nouvelle_ouv() {
    std::string ligne;
    for (int32_t i = 1; i <= demi_coup && i <= MAX_DEMI_COUPS_OUVERTURE; ++i) {
        const TInstantane* r = instantane(i);
        if (!r || r->depart == 0 || r->depart > NB_CASES || r->arrivee > NB_CASES) break;
        char paire[8];
        std::snprintf(paire, sizeof paire, "%2d-%2d ", std::atoi(noms_cases[r->depart]),
                      std::atoi(noms_cases[r->arrivee]));
        ligne += paire;
    }
    Form2->Nouvelle_Ouverture->Text = ligne;
    Form3->Nouvelle_Ouverture->Text = ligne;
}

void TForm1::Ouverturespourlesblancs1Click(TObject*) {
    ouvrir_fiche(this, Form2, FICHE_BLANCS);
}

void TForm1::Ouverturespourlesnoirs1Click(TObject*) {
    ouvrir_fiche(this, Form3, FICHE_NOIRS);
}

void TForm1::Bibliothquesactives1Click(TObject*) {
    Bibliothquesactives1->Checked = !Bibliothquesactives1->Checked;
    utiliser_bibliotheque = !utiliser_bibliotheque;
}

void TForm1::Changerbibliothqueouvertures1Click(TObject*) {
    TCurrentDirScope dossier;
    const AnsiString parametres = entrer_sous_dossier(dossier, "Parametres");
    const AnsiString programme = dossier.ReturnDir();
    OpenDialog1->InitialDir = parametres;
    OpenDialog1->FileName = "*.ovv";
    OpenDialog1->DefaultExt = "";
    OpenDialog1->Filter = texte_message(MESSAGE_FILTRE_OUVERTURES);
    if (OpenDialog1->Execute()) {
        const std::string nom = AnsiString(OpenDialog1->FileName).str();
        TStringList blancs, noirs;
        // Both read before anything changes, both written whole or neither, before the lists in
        // use take them.
        if (lire_lignes(nom_bibliotheque_ensemble(nom, "_b.ouv"), blancs) &&
            lire_lignes(nom_bibliotheque_ensemble(nom, "_n.ouv"), noirs)) {
            SetCurrentDir(programme);
            if (ecrire_lignes(
                    {{programme + "/Ouvert_b.ouv", &blancs}, {programme + "/Ouvert_n.ouv", &noirs}})) {
                Form2->Liste_Ouvertures->Items->Assign(blancs);
                Form3->Liste_Ouvertures->Items->Assign(noirs);
            }
        }
    }
    OpenDialog1->InitialDir = programme;
}

// No control of its own: the end of "Enregistrer" (BitBtn1) of the two opening windows
void TForm1::BitBtn1Click(TObject*) {
    Form2->Close();
    Form3->Close();
    SetCurrentDir(dossier_programme);
}

// No control of its own: the end of "Annuler" (BitBtn2) of the two opening windows
void TForm1::BitBtn2Click(TObject*) {
    placer_pions(this);
    Form2->Close();
    Form3->Close();
    SetCurrentDir(dossier_programme);
}

void TForm2::Valide_OuvertureClick(TObject*) {
    valider(this);
}
void TForm2::EffacerClick(TObject*) {
    effacer(this);
}
void TForm2::Liste_OuverturesClick(TObject*) {
    choisir(this);
}
// "Enregistrer" button (BitBtn1) of the window "Ouvertures (Blancs)"
void TForm2::BitBtn1Click(TObject*) {
    enregistrer_fiche(this, FICHE_BLANCS);
}
// "Annuler" button (BitBtn2) of the window "Ouvertures (Blancs)"
void TForm2::BitBtn2Click(TObject*) {
    annuler_fiche(this, FICHE_BLANCS);
}

void TForm3::Valide_OuvertureClick(TObject*) {
    valider(this);
}
void TForm3::EffacerClick(TObject*) {
    effacer(this);
}
void TForm3::Liste_OuverturesClick(TObject*) {
    choisir(this);
}
// "Enregistrer" button (BitBtn1) of the window "Ouvertures (Noirs)"
void TForm3::BitBtn1Click(TObject*) {
    enregistrer_fiche(this, FICHE_NOIRS);
}
// "Annuler" button (BitBtn2) of the window "Ouvertures (Noirs)"
void TForm3::BitBtn2Click(TObject*) {
    annuler_fiche(this, FICHE_NOIRS);
}
