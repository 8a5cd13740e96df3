// Shared inside the board display only.
#pragma once

#include "display/dossier_programme.h"
#include "platform/vcl.h"

class TForm1;

// Blind play with a 3D style shown: full redraws leave the 3D board bare.
bool aveugle_en_3d(TForm1* f);
// dessiner_case, with the 3D board left alone when en_3d is false.
void dessiner_case_vues(TForm1* f, int s, int code, bool en_3d);
// Every square from damier_affiche, on the 3D board too unless blind play hides it.
void redessiner_cases(TForm1* f);
// Puts the bare background back on Image5: from memory when a whole background was the last
// thing loaded there, else from the checked style's files.
void montrer_fond_nu(TForm1* f);
// The 2D switch's load: "damier2ws.bmp" into fond_damier and "damier2s.bmp" as Image5's picture,
// the one not drawn over the other.
void charger_fond_2d(TForm1* f);

// Whatever happens in between, the current folder is the program folder again at the end of the
// scope (the folder current at its start while the program folder is not known yet).
class TRetourDossierProgramme {
public:
    TRetourDossierProgramme() : depart_(GetCurrentDir()) {}
    ~TRetourDossierProgramme() {
        SetCurrentDir(dossier_programme[0] ? AnsiString(dossier_programme) : depart_);
    }
    TRetourDossierProgramme(const TRetourDossierProgramme&) = delete;
    TRetourDossierProgramme& operator=(const TRetourDossierProgramme&) = delete;

private:
    AnsiString depart_;
};
