// Text files: the bytes as an opening library, read as the start-up reads it (into its dialog's
// list) and as the lookup reads it, and as a problem's comment in the viewer. Both lists must
// hold the same lines.
#include <cstdlib>

#include "platform/vcl.h"
#include "tests/fuzz/pilote.h"

namespace {
TListBox* liste() {
    static TListBox* l = nullptr;
    if (l) return l;
    static int argc = 1;
    static char nom[] = "fuzz_textes";
    static char* argv[] = {nom, nullptr};
    InitializeApplication(argc, argv);
    l = new TListBox(new TForm(nullptr));
    return l;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    TListBox* boite = liste();
    const AnsiString chemin(fuzz::ecrire_temporaire("p1.damt", donnees, taille));
    TStringList lignes;
    bool lue = true;
    try {
        lignes.LoadFromFile(chemin);
        boite->Items->LoadFromFile(chemin);
    } catch (const EFOpenError&) {
        lue = false;
    }
    if (lue) {
        if (boite->Items->Count != lignes.Count) std::abort();
        for (int i = 0; i < lignes.Count; ++i)
            if ((*boite->Items)[i] != lignes[i]) std::abort();
    }
    RealServices().OpenTextViewer(chemin);
    return 0;
}
