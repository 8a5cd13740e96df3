/*
 * Maps each refusal reason to its message, shows the error box that joins the reader's text to
 * that reason, and reads bounded list files. lire_liste_bornee reads the whole file, turns the
 * read outcome into a reason through refus_de, then refuses a NUL byte or too many lines before
 * converting Windows-1252 to UTF-8 into lignes.
 */
#include "game/fichiers_refuses.h"

#include "forms/unit1.h"
#include "game/socle/erreurs.h"
#include "localisation/langues.h"
#include "platform/vcl.h"

namespace {

const struct {
    TRefus refus;
    TMessage message;
} MESSAGES_REFUS[] = {
    {TRefus::PasOrdinaire, MESSAGE_REFUS_PAS_ORDINAIRE},
    {TRefus::TropGrand, MESSAGE_REFUS_TROP_GRAND},
    {TRefus::OctetNul, MESSAGE_REFUS_OCTET_NUL},
    {TRefus::SansPartie, MESSAGE_REFUS_SANS_PARTIE},
    {TRefus::JoueursComplets, MESSAGE_REFUS_JOUEURS_COMPLETS},
};

// Lines as SetText splits them: a line end is CR, LF or CR LF; a last line without one counts.
size_t compter_lignes(const std::string& octets) {
    size_t n = 0;
    for (size_t i = 0; i < octets.size(); ++i) {
        // A CR LF pair counts once: the index moves to the LF, which then counts. For "a\r\nb", n
        // becomes 1 at the LF, and the last byte 'b' brings it to 2.
        if (octets[i] == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
        if (octets[i] == '\r' || octets[i] == '\n') ++n;
    }
    if (!octets.empty() && octets.back() != '\r' && octets.back() != '\n') ++n;
    return n;
}

} // namespace

const char* texte_refus(TRefus refus, int code_langue) {
    for (const auto& m : MESSAGES_REFUS)
        if (m.refus == refus) return texte_message(m.message, code_langue);
    // Aucun has no table entry, so it gets the empty reason.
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
    // Any outcome other than PasOrdinaire or TropGrande gives Aucun, Lue included.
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
    // lignes is only touched here, after every check has passed.
    lignes.SetText(AnsiString(Cp1252ToUtf8(octets)));
    return true;
}
