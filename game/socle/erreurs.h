// The error box every command shows.
#pragma once
#include <string>
#include <vector>

// The box "Erreur" (in the interface language) with the error icon.
void afficher_erreur(const char* texte);
// "Impossible d'ouvrir ce fichier" in the interface language, naming the file as the user knows
// it: as chosen in a dialog, or by its own name for a file of the program.
std::string texte_erreur_fichier(const std::string& chemin);
// The box of a file that could not be opened, read or written.
void afficher_erreur_fichier(const std::string& chemin);
// While one lives, afficher_erreur keeps its messages instead of showing them, for a caller
// that first puts the screen behind them in order; montrer shows the kept ones, in order, and
// the end shows what is left (unless an exception is leaving).
class TErreursRetenues {
public:
    TErreursRetenues();
    ~TErreursRetenues();
    TErreursRetenues(const TErreursRetenues&) = delete;
    TErreursRetenues& operator=(const TErreursRetenues&) = delete;
    bool vide() const { return messages_.empty(); }
    void montrer();

private:
    std::vector<std::string> messages_;
    TErreursRetenues* avant_;
    friend void afficher_erreur(const char* texte);
};
