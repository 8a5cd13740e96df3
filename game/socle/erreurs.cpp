#include "game/socle/erreurs.h"

#include <exception>

#include "platform/vcl.h"

namespace {
TErreursRetenues* erreurs_retenues = nullptr;
} // namespace

void afficher_erreur(const char* texte) {
    if (erreurs_retenues) {
        erreurs_retenues->messages_.emplace_back(texte);
        return;
    }
    Application->MessageBox(texte, "Erreur", MB_OK | MB_ICONERROR);
}

TErreursRetenues::TErreursRetenues() : avant_(erreurs_retenues) {
    erreurs_retenues = this;
}

TErreursRetenues::~TErreursRetenues() {
    erreurs_retenues = avant_;
    if (std::uncaught_exceptions() == 0) montrer();
}

void TErreursRetenues::montrer() {
    std::vector<std::string> messages;
    messages.swap(messages_);
    for (const std::string& m : messages) Application->MessageBox(m.c_str(), "Erreur", MB_OK | MB_ICONERROR);
}
