// The error box every command shows.
#pragma once
#include <string>
#include <vector>

// The box "Erreur" with the error icon.
void afficher_erreur(const char* texte);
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
