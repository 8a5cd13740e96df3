// Works in a sub-folder of the program folder and returns to the program folder when the scope
// ends, whatever a dialog did to the current folder meanwhile. A missing sub-folder is not entered.
#pragma once

#include "display/dossier_programme.h"
#include "game/socle/dossiers.h"
#include "platform/vcl.h"

class TDansSousDossier {
public:
    explicit TDansSousDossier(const char* sous_dossier)
        : programme_(GetCurrentDir()), sous_dossier_(programme_ + "/" + sous_dossier) {
        lire_dossier_courant(dossier_programme);
        if (DirectoryExists(sous_dossier_)) SetCurrentDir(sous_dossier_);
    }
    ~TDansSousDossier() { SetCurrentDir(programme_); }
    TDansSousDossier(const TDansSousDossier&) = delete;
    TDansSousDossier& operator=(const TDansSousDossier&) = delete;
    const AnsiString& programme() const { return programme_; }
    const AnsiString& sous_dossier() const { return sous_dossier_; }

private:
    AnsiString programme_;
    AnsiString sous_dossier_;
};
