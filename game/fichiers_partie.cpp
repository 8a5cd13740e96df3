#include "game/fichiers_partie.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/damier.h"
#include "engine/hachage.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/unit1.h"
#include "game/fichier_partie.h"
#include "game/fichiers_refuses.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/horloges.h"
#include "game/reglages.h"
#include "game/socle/dossiers.h"
#include "game/socle/erreurs.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"
#include "localisation/langues.h"
#include "platform/vcl.h"
#include "display/dossier_programme.h"

std::string dossier_problemes;
TParcoursProblemes parcours_problemes;
uint8_t revoir_probleme = 0;
int32_t nb_demi_coups_lus = 0;
int16_t taille_hachage_lue = 0;

namespace {

// Problems the problem dialog counts at most.
constexpr int32_t NB_DEMI_COUPS_PROBLEME_MAX = 250;

// The values of "5 : Excellence", for a file that carries no settings.
constexpr int32_t CADENCE_TEMPS_DEFAUT = 160, CADENCE_LIMITE_DEFAUT = 178, NB_MINUTES_DEFAUT = 3;
constexpr uint8_t NIVEAU_DEFAUT = 5;

void preparer_dialogue(TOpenDialog* d, const AnsiString& dossier) {
    d->InitialDir = dossier;
    d->Filter = texte_message(MESSAGE_FILTRE_PARTIES);
    d->FileName = "*.dam";
}

enum class TCompte { Releve, Plafonne, Tel };

std::string demi_coup_record(const TInstantane& r) {
    return demi_coup_liste(r.depart, r.arrivee, r.nb_prises != 0);
}

// One line per full move from the record, White's lone last half-move on a line of its own; the
// last line selected.
void reconstruire_liste_coups(TForm1* f, int32_t m) {
    TStrings* lignes = f->ListBox1->Items;
    lignes->Clear();
    for (int32_t j = 2; j <= m; j += 2)
        lignes->Add(AnsiString::Format("%2d.%s %s", j / 2, demi_coup_record(historique[j - 1]).c_str(),
                                       demi_coup_record(historique[j]).c_str()));
    if (m % 2) lignes->Add(AnsiString::Format("%2d.%s", m / 2 + 1, demi_coup_record(historique[m]).c_str()));
    f->ListBox1->ItemIndex = lignes->Count - 1;
}

// What every loader does once a file has been read: the interface language stays the one in
// use, the level items follow the file, and the board, clocks, names and move list show the
// position at the file's half-move.
void apres_lecture(TForm1* f, uint8_t langue_avant, TCompte compte) {
    decocher_langues();
    langue = langue_avant;
    choisir_article_langue(langue);
    cocher_niveau(f, niveau);
    f->Nbminutes->Text = IntToStr(nb_minutes);

    nb_demi_coups = nb_demi_coups_lus;
    oublier_pieces_demi_coup();
    if (compte == TCompte::Plafonne) nb_demi_coups = std::min(nb_demi_coups, NB_DEMI_COUPS_PROBLEME_MAX);
    // The position of another game: a search still running belongs to the old one.
    arret_recherche = 1;
    recherche_annulee = 1;
    restaurer_instantane();
    if (demi_coup >= 0 && demi_coup <= DERNIER_INSTANTANE)
        couleur_ordinateur = historique[demi_coup].couleur_ordinateur ? 1 : 0;
    damier_affiche = damier;
    piece_choisie = 0;
    f->placer_pions(f);

    reconstruire_liste_coups(f, nb_demi_coups);

    montrer_noms(f);
    if (compte == TCompte::Releve && nb_demi_coups < demi_coup) nb_demi_coups = demi_coup;
    // Going to the end of the record needs the side to move there.
    trait_dernier = ((nb_demi_coups - demi_coup) & 1) ? static_cast<uint8_t>(1 - trait) : trait;
    compter_pions(f);
    prise_multiple = 1;
    // The game's clocks are shown, and the side to move starts its turn now; a game loaded
    // after an end is a game in progress.
    reprendre_horloges(f);
    etat_partie = EN_COURS;
}

bool nom_de_partie(const std::string& nom) {
    if (nom.size() < 4) return false;
    std::string ext = nom.substr(nom.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".dam" && nom.find(".damt") == std::string::npos;
}

// The collection's games in name order: the order of the walk does not depend on the file system.
std::vector<std::string> lister_problemes(const char* dossier) {
    std::vector<std::string> noms;
    std::error_code erreur;
    for (const auto& e : std::filesystem::directory_iterator(dossier, erreur)) {
        const std::string nom = e.path().filename().string();
        if (e.is_regular_file(erreur) && nom_de_partie(nom)) noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The comment of a problem is beside it with a "t" added to its name; none is simply not shown.
// One the viewer cannot show (no regular file, too long, unreadable) is reported by name.
void ouvrir_commentaire(const AnsiString& probleme) {
    const AnsiString commentaire = probleme + "t";
    const std::string chemin = ResolveFileName(commentaire);
    std::string octets;
    const TLecture lecture = lire_fichier_entier(chemin.c_str(), kTextViewerMaxBytes, octets);
    if (lecture == TLecture::Lue)
        OpenTextViewer(AnsiString(chemin));
    else if (lecture != TLecture::Illisible || FileExists(commentaire))
        afficher_refus(texte_erreur_fichier(ExtractFileName(commentaire).str()), refus_de(lecture));
}

} // namespace

bool ecrire_partie(const char* chemin, bool signaler_echec) {
    auto image = std::make_unique<TFichierPartie>();
    std::memcpy(image->instantanes, historique, sizeof historique);
    image->demi_coup = demi_coup;
    image->trait = trait;
    // The settings displace fields of records 508 and 509 in the file only: the game in memory
    // keeps those half-moves.
    poser_reglages(*image, {cadence_temps, cadence_limite, nb_minutes, niveau, langue, taille_hachage});
    poser_nb_demi_coups(*image, nb_demi_coups);
    if (!enregistrer_fichier_partie(ResolveFileName(chemin).c_str(), *image)) {
        if (signaler_echec) afficher_erreur_fichier(chemin);
        return false;
    }
    return true;
}

bool lire_partie(const char* chemin) {
    // The last game is read at each activation of the intro screen and again by the board
    // buttons: a damaged one is reported once, under its name, since nobody chose it.
    static bool derniere_signalee = false;
    const bool derniere = std::strcmp(chemin, "last72.dam") == 0;
    auto lu = std::make_unique<TFichierPartie>();
    if (!charger_fichier_partie(ResolveFileName(chemin).c_str(), *lu)) {
        if (!derniere || !derniere_signalee) afficher_erreur_fichier(chemin);
        if (derniere) derniere_signalee = true;
        return false;
    }
    if (derniere) derniere_signalee = false;
    std::memcpy(historique, lu->instantanes, sizeof historique);
    demi_coup = lu->demi_coup;
    trait = lu->trait;
    nb_demi_coups_lus = nb_demi_coups_fichier(*lu);
    // The count's bytes belong to the file, not to the start position.
    historique[0].cases[0] = CASE_BORD;
    historique[0].reserve[0] = 0;

    const TReglagesPartie r = lire_reglages(*lu);
    if (r.cadence_temps == 0 || r.cadence_limite == 0) {
        cadence_temps = CADENCE_TEMPS_DEFAUT;
        cadence_limite = CADENCE_LIMITE_DEFAUT;
        nb_minutes = NB_MINUTES_DEFAUT;
        niveau = NIVEAU_DEFAUT;
    } else {
        cadence_temps = r.cadence_temps;
        cadence_limite = r.cadence_limite;
        nb_minutes = r.nb_minutes;
        niveau = r.niveau;
    }
    langue = r.langue;
    taille_hachage_lue = r.taille_hachage;
    return true;
}

void garder_langue_derniere_partie() {
    const uint8_t voulue = langue_en_vigueur();
    const std::string chemin = ResolveFileName("last72.dam");
    auto image = std::make_unique<TFichierPartie>();
    if (!charger_fichier_partie(chemin.c_str(), *image)) return;
    if (lire_reglages(*image).langue == voulue) return;
    poser_langue(*image, voulue);
    enregistrer_fichier_partie(chemin.c_str(), *image);
}

void TForm1::save(TObject*) {
    {
        TCurrentDirScope dossier;
        const AnsiString sauve = entrer_sous_dossier(dossier, "Sauve");
        SaveDialog1->DefaultExt = "dam";
        preparer_dialogue(SaveDialog1, sauve);
        if (SaveDialog1->Execute()) {
            // The file is the record: the engine's board, which a search may be playing on, is
            // not touched.
            nb_minutes = nombre_en_tete(Nbminutes->Text.c_str());
            langue = langue_en_vigueur();
            ecrire_partie(SaveDialog1->FileName.c_str());
        }
        SaveDialog1->InitialDir = dossier.ReturnDir();
    }
    placer_pions(this);
}

void TForm1::ouvre(TObject*) {
    // Refused while a move is shown: it is recorded once the display ends.
    if (coup_en_affichage) return;
    const uint8_t langue_avant = langue;
    arret_recherche = 1;
    bool lu = false;
    {
        TCurrentDirScope dossier;
        preparer_dialogue(OpenDialog1, entrer_sous_dossier(dossier, "Sauve"));
        if (OpenDialog1->Execute()) lu = lire_partie(OpenDialog1->FileName.c_str());
        OpenDialog1->InitialDir = dossier.ReturnDir();
    }
    // The table in use stays: the file's size is not taken.
    if (lu) apres_lecture(this, langue_avant, TCompte::Releve);
}

void reprendre_derniere_partie(TForm1* form) {
    const uint8_t langue_avant = langue;
    arret_recherche = 1;
    if (!lire_partie("last72.dam")) return;
    int16_t taille = taille_hachage_lue == 0 ? 100 : taille_hachage_lue;
    // A size none of the items offers keeps the table in use.
    const TTailleHachage* item = nullptr;
    for (const TTailleHachage& t : tailles_hachage)
        if (t.taille == taille) item = &t;
    if (item) {
        taille_hachage = item->taille;
        marge_hachage = item->marge;
    }
    cocher_taille_hachage(form);
    redimensionner_hachage();
    apres_lecture(form, langue_avant, TCompte::Releve);
}

void TForm1::Problmes1Click(TObject*) {
    if (coup_en_affichage) return;
    const uint8_t langue_avant = langue;
    arret_recherche = 1;
    bool lu = false;
    {
        TCurrentDirScope dossier;
        preparer_dialogue(OpenDialog1, entrer_sous_dossier(dossier, "Problemes"));
        if (OpenDialog1->Execute()) {
            const AnsiString choisi = OpenDialog1->FileName;
            lire_dossier_courant(dossier_problemes);
            parcours_problemes.noms = lister_problemes(dossier_problemes.c_str());
            Panel13->Visible = true;
            Panel14->Visible = true;
            // The walk stands on the chosen file, or on the first entry when it never meets it.
            parcours_problemes.courant = parcours_problemes.noms.empty() ? -1 : 0;
            const std::string nom = ExtractFileName(choisi).str();
            for (size_t i = 0; i < parcours_problemes.noms.size(); ++i)
                if (parcours_problemes.noms[i] == nom) parcours_problemes.courant = static_cast<int32_t>(i);
            ouvrir_commentaire(choisi);
            lu = lire_partie(choisi.c_str());
        }
        OpenDialog1->InitialDir = dossier.ReturnDir();
    }
    if (lu) apres_lecture(this, langue_avant, TCompte::Plafonne);
}

// "Suivant ->" panel (Panel13) beside the main window's 3D board
void TForm1::Button1Click(TObject*) {
    if (coup_en_affichage) return;
    const uint8_t langue_avant = langue;
    arret_recherche = 1;
    lire_dossier_courant(dossier_programme);
    bool lu = false;
    {
        TCurrentDirScope dossier;
        if (!dossier.TryEnter(dossier_problemes)) return;
        TParcoursProblemes& p = parcours_problemes;
        if (!revoir_probleme || p.courant < 0) {
            ++p.courant;
            // Past the last entry the walk starts again from a fresh look at the folder.
            if (p.courant >= static_cast<int32_t>(p.noms.size())) {
                p.noms = lister_problemes(".");
                p.courant = p.noms.empty() ? -1 : 0;
            }
        }
        if (p.courant >= 0) {
            const AnsiString nom = p.noms[p.courant];
            ouvrir_commentaire(nom);
            lu = lire_partie(nom.c_str());
        }
    }
    if (lu) apres_lecture(this, langue_avant, TCompte::Tel);
}

// "Revoir coup" panel (Panel14) beside the main window's 3D board
void TForm1::Panel14Click(TObject*) {
    revoir_probleme = 1;
    Button1Click(this);
    revoir_probleme = 0;
}
