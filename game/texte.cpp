// "Créer un fichier texte", "Ouvrir un fichier texte" with its game list, and "Imprimer": the
// game on the board as text or paper and back.
#include "game/texte.h"

#include <algorithm>
#include <string>

#include "display/affichage.h"
#include "display/dossier_programme.h"
#include "engine/damier.h"
#include "engine/partie.h"
#include "forms/messages.h"
#include "forms/unit1.h"
#include "game/coups_position.h"
#include "game/fichiers_refuses.h"
#include "game/fin_partie.h"
#include "game/historique.h"
#include "game/socle/dossiers.h"
#include "game/socle/erreurs.h"
#include "game/socle/noms_joueurs.h"
#include "game/socle/partie_en_cours.h"
#include "game/socle/saisie.h"
#include "game/socle/tour.h"
#include "game/texte_partie.h"
#include "platform/vcl.h"

int32_t choix_partie = 0;

namespace {

// Lines of the printed list are this many text heights apart, below a margin for the names.
constexpr int INTERLIGNE = 2;
constexpr int MARGE_HAUTE = 150;
// Full moves on one line of the file and of the printed page.
constexpr size_t COUPS_PAR_LIGNE_IMPRIMEE = 6;

constexpr int32_t CHOIX_EN_ATTENTE = 256;
constexpr int32_t CHOIX_ANNULE = 255;

std::string nom_fichier(const AnsiString& affiche) {
    std::string n = Utf8ToCp1252(affiche.str());
    if (n.size() > NOM_TEXTE_MAX) n.resize(NOM_TEXTE_MAX);
    return n;
}

AnsiString nom_affiche(const std::string& octets) {
    return Cp1252ToUtf8(octets);
}

void poser_nom(char* vers, const std::string& nom) {
    const size_t n = std::min(nom.size(), NOM_TEXTE_MAX);
    nom.copy(vers, n);
    vers[n] = 0;
}

// The half-moves up to the one on the board, as far as the record holds them.
std::vector<std::string> lignes_jouees() {
    return lignes_coups(historique, std::clamp(demi_coup, 0, DERNIER_INSTANTANE));
}

void rejouer(TForm1* f) {
    f->remplir(f);
    f->ListBox1->Items->Clear();
    for (int32_t i = 0; i < nb_coups_importes; ++i) {
        // Listed apart from the search's lists: this may run inside the computer's search.
        const TCoupsPosition legaux = coups_position(damier, trait);
        TCoup c{};
        if (!jouer_demi_coup_importe(i, legaux.coups, legaux.nb, damier, c)) continue;
        dessiner_case(c.arrivee, damier[c.arrivee]);
        dessiner_case(c.depart, damier[c.depart]);
        for (uint8_t j = 0; j < c.nb_prises && j < PRISES_MAX; ++j) dessiner_case(c.prises[j], VIDE);
        enregistrer_demi_coup(c.depart, c.arrivee, c.nb_prises);
    }
    damier_affiche = damier;
    trait_dernier = trait;
    recompter_pieces();
    compter_pions(f);
    prise_multiple = 1;
}

} // namespace

bool lire_fichier_texte(const char* chemin) {
    TForm1* f = Form1;
    choix_partie = 0;
    std::string octets;
    TLecture etat = TLecture::Illisible;
    if (!lire_octets_texte(ResolveFileName(chemin).c_str(), octets, &etat)) {
        afficher_refus(texte_erreur_fichier(chemin), refus_de(etat));
        choix_partie = CHOIX_ANNULE;
        return false;
    }
    const std::string texte = preparer_texte(octets);
    f->ListBox16->Items->Clear();
    const std::vector<TNomsPartie> liste = lister_parties(texte);
    for (size_t n = 0; n < liste.size(); ++n)
        f->ListBox16->Items->Add(AnsiString::Format("%2d: %s - %s", static_cast<int>(n + 1),
                                                    nom_affiche(liste[n].blancs).c_str(),
                                                    nom_affiche(liste[n].noirs).c_str()));
    if (liste.empty()) {
        // An empty file, or one of NUL bytes: nothing to replay, and the user is told so.
        afficher_refus("", TRefus::SansPartie);
        choix_partie = CHOIX_ANNULE;
        return false;
    }
    if (liste.size() > 1) {
        f->ListBox16->ItemIndex = -1;
        f->Panel2->Visible = true;
        f->Panel2->BringToFront();
        choix_partie = CHOIX_EN_ATTENTE;
        while (choix_partie >= CHOIX_EN_ATTENTE) {
            Application->WaitAndProcessMessages(50);
            // The program quits or restarts its loop: the list is given up.
            if (choix_partie >= CHOIX_EN_ATTENTE && LoopDriver.UnwindRequested()) choix_partie = CHOIX_ANNULE;
        }
        f->Panel2->Visible = false;
        if (choix_partie == CHOIX_ANNULE) return false;
    }
    const TNomsPartie noms = lire_partie_texte(texte, choix_partie);
    poser_nom(nom_joueur_blancs, noms.blancs);
    poser_nom(nom_joueur_noirs, noms.noirs);
    return true;
}

void TForm1::Crerunfichiertexte1Click(TObject*) {
    // Back in the program folder when the scope ends, whatever the dialog did meanwhile.
    lire_dossier_courant(dossier_programme);
    TCurrentDirScope ici;
    SaveDialog1->InitialDir = ici.ReturnDir();
    SaveDialog1->DefaultExt = "txt";
    SaveDialog1->FileName = "*.txt";
    SaveDialog1->Filter = texte_message(MESSAGE_FILTRE_EXPORT);
    if (SaveDialog1->Execute()) {
        const std::string texte = texte_export(
            {nom_fichier(Nom_blanc->Caption), nom_fichier(Nom_noir->Caption)}, etat_partie, lignes_jouees());
        // An older file of that name stays whole unless the new one is written entirely.
        if (!remplacer_fichier(ResolveFileName(SaveDialog1->FileName).c_str(), texte.data(), texte.size()))
            afficher_erreur_fichier(SaveDialog1->FileName.get().str());
    }
    SaveDialog1->InitialDir = ici.ReturnDir();
}

void TForm1::Ouvrirunfichiertexte1Click(TObject*) {
    // Refused while a move is shown (it is recorded once the display ends) and while the game list
    // of an earlier read waits for its choice.
    if (coup_en_affichage || choix_partie == CHOIX_EN_ATTENTE) return;
    bool lu = false;
    {
        lire_dossier_courant(dossier_programme);
        TCurrentDirScope ici;
        OpenDialog1->InitialDir = ici.ReturnDir();
        OpenDialog1->FileName = "*.txt";
        OpenDialog1->Filter = texte_message(MESSAGE_FILTRE_IMPORT);
        if (OpenDialog1->Execute()) lu = lire_fichier_texte(OpenDialog1->FileName.c_str());
        OpenDialog1->InitialDir = ici.ReturnDir();
    }
    if (!lu) {
        Application->ProcessMessages();
        return;
    }
    montrer_noms(this);
    rejouer(this);
}

// "OK" button (ListeOK) of the main window's list of the games of a text file
void TForm1::ListBox16Click(TObject*) {
    const int i = ListBox16->ItemIndex;
    choix_partie = i < 0 ? CHOIX_ANNULE : i;
}

void TForm1::ListeCancelClick(TObject*) {
    choix_partie = CHOIX_ANNULE;
}

// Kept hidden: the format it would read is not supported.
void TForm1::OuvrirunfichierVOG1Click(TObject*) {}

void TForm1::Imprimer1Click(TObject*) {
    if (!PrintDialog1->Execute()) return;
    TPrinter* p = Printer();
    p->BeginDoc();
    try {
        // The font keeps the printer's own resolution (set by BeginDoc): its size on paper is the
        // size it names, whatever the printer.
        TCanvas* c = p->Canvas;
        const int h = std::max(1, c->TextHeight("String Grid Printout"));
        c->TextOut(5, 5, nom_affiche(nom_joueur_blancs) + "-" + nom_affiche(nom_joueur_noirs));
        const std::vector<std::string> coups = lignes_jouees();
        // Rows of a page: the last one still ends above the page's bottom.
        const int pas = INTERLIGNE * h;
        const int rangs = std::max(1, (p->PageHeight - MARGE_HAUTE - h - h) / pas + 1);
        int rang = 0;
        for (size_t i = 0; i < coups.size(); i += COUPS_PAR_LIGNE_IMPRIMEE) {
            std::string ligne = coups[i] + " ";
            for (size_t k = i + 1; k < i + COUPS_PAR_LIGNE_IMPRIMEE && k < coups.size(); ++k)
                ligne += coups[k] + "  ";
            if (rang == rangs) {
                p->NewPage();
                rang = 0;
            }
            c->TextOut(1, MARGE_HAUTE + h + rang * pas, ligne);
            ++rang;
        }
    } catch (...) {
        p->Abort();
        throw;
    }
    // As a print that cannot start says it: a file that could not be written whole leaves an
    // earlier one of that name as it was.
    if (!p->EndDoc()) afficher_erreur(LibraryText(ltCannotPrint).c_str());
}
