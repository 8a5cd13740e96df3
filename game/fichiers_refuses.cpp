#include "game/fichiers_refuses.h"

#include "forms/unit1.h"
#include "game/socle/erreurs.h"
#include "localisation/langues.h"
#include "platform/vcl.h"

namespace {

struct TTextesRefus {
    TRefus refus;
    const char* textes[NOMBRE_LANGUES];
};

const TTextesRefus TEXTES_REFUS[] = {
    {TRefus::PasOrdinaire,
     {"Ce n'est pas un fichier ordinaire.", "This is not a regular file.", "Dit is geen gewoon bestand.",
      "Isto não é um arquivo comum.", "Esto no es un archivo normal.", "Questo non è un file normale."}},
    {TRefus::TropGrand,
     {"Ce fichier est trop grand pour ce programme.", "This file is too large for this program.",
      "Dit bestand is te groot voor dit programma.", "Este arquivo é grande demais para este programa.",
      "Este archivo es demasiado grande para este programa.",
      "Questo file è troppo grande per questo programma."}},
    {TRefus::OctetNul,
     {"Ce fichier contient un octet nul : il est endommagé.", "This file holds a NUL byte: it is damaged.",
      "Dit bestand bevat een nulbyte: het is beschadigd.",
      "Este arquivo contém um byte nulo: está danificado.",
      "Este archivo contiene un byte nulo: está dañado.",
      "Questo file contiene un byte nullo: è danneggiato."}},
    {TRefus::SansPartie,
     {"Ce fichier ne contient aucune partie.", "This file holds no game.", "Dit bestand bevat geen partij.",
      "Este arquivo não contém nenhuma partida.", "Este archivo no contiene ninguna partida.",
      "Questo file non contiene alcuna partita."}},
    {TRefus::JoueursComplets,
     {"La liste des joueurs est pleine.", "The list of players is full.", "De spelerslijst is vol.",
      "A lista de jogadores está cheia.", "La lista de jugadores está llena.",
      "L'elenco dei giocatori è pieno."}},
};

// Lines as SetText splits them: a line end is CR, LF or CR LF; a last line without one counts.
size_t compter_lignes(const std::string& octets) {
    size_t n = 0;
    for (size_t i = 0; i < octets.size(); ++i) {
        if (octets[i] == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
        if (octets[i] == '\r' || octets[i] == '\n') ++n;
    }
    if (!octets.empty() && octets.back() != '\r' && octets.back() != '\n') ++n;
    return n;
}

} // namespace

const char* texte_refus(TRefus refus, int code_langue) {
    const int code = code_langue >= 0 && code_langue < NOMBRE_LANGUES ? code_langue : LANGUE_FRANCAIS;
    for (const TTextesRefus& t : TEXTES_REFUS)
        if (t.refus == refus) return t.textes[code];
    return "";
}

void afficher_refus(const std::string& texte, TRefus refus) {
    // The readers also run without the window (the fuzz targets): French then.
    const std::string raison = texte_refus(refus, Form1 ? derniere_langue_cochee() : LANGUE_FRANCAIS);
    afficher_erreur((raison.empty() ? texte : texte.empty() ? raison : texte + "\n" + raison).c_str());
}

TRefus refus_de(TLecture lecture) {
    switch (lecture) {
    case TLecture::PasOrdinaire: return TRefus::PasOrdinaire;
    case TLecture::TropGrande: return TRefus::TropGrand;
    default: return TRefus::Aucun;
    }
}

bool lire_liste_bornee(const AnsiString& nom, TBornesListe bornes, TStrings& lignes, TRefus& refus) {
    std::string octets;
    const TLecture l = lire_fichier_entier(ResolveFileName(nom).c_str(), bornes.octets, octets);
    refus = refus_de(l);
    if (l != TLecture::Lue) return false;
    if (octets.find('\0') != std::string::npos) {
        refus = TRefus::OctetNul;
        return false;
    }
    if (compter_lignes(octets) > static_cast<size_t>(bornes.lignes)) {
        refus = TRefus::TropGrand;
        return false;
    }
    lignes.SetText(AnsiString(Cp1252ToUtf8(octets)));
    return true;
}
