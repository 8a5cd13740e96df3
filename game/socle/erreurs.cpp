/*
 * Shows error boxes, or keeps their texts in the latest living TErreursRetenues; holders nest
 * through avant_.
 */
#include "game/socle/erreurs.h"

#include <exception>

#include "forms/messages.h"
#include "platform/vcl.h"

namespace {
TErreursRetenues* erreurs_retenues = nullptr;
} // namespace

void afficher_erreur(const char* texte) {
    if (erreurs_retenues) {
        // emplace_back copies the text, so the caller's buffer may go.
        erreurs_retenues->messages_.emplace_back(texte);
        return;
    }
    Application->MessageBox(texte, texte_message(MESSAGE_TITRE_ERREUR), MB_OK | MB_ICONERROR);
}

std::string texte_erreur_fichier(const std::string& chemin) {
    return AnsiString::Format(texte_message(MESSAGE_FICHIER_IMPOSSIBLE), chemin.c_str()).str();
}

void afficher_erreur_fichier(const std::string& chemin) {
    afficher_erreur(texte_erreur_fichier(chemin).c_str());
}

TErreursRetenues::TErreursRetenues() : avant_(erreurs_retenues) {
    erreurs_retenues = this;
}

TErreursRetenues::~TErreursRetenues() {
    erreurs_retenues = avant_;
    // Unlinked first, so boxes shown here are not kept again; while an exception unwinds, the kept
    // messages are dropped.
    if (std::uncaught_exceptions() == 0) montrer();
}

void TErreursRetenues::montrer() {
    std::vector<std::string> messages;
    // Emptied before showing, so the destructor never shows a message twice.
    messages.swap(messages_);
    for (const std::string& m : messages)
        Application->MessageBox(m.c_str(), texte_message(MESSAGE_TITRE_ERREUR), MB_OK | MB_ICONERROR);
}
