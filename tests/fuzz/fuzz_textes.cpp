// Text files: the bytes as an opening library, read as the start-up reads it (into its dialog's
// list) and as the lookup reads it, and as a problem's comment in the viewer. Both lists must
// hold the same lines; the seeds are grown to the bounds of the list files and of the viewer.
#include <cstdlib>

#include "platform/vcl.h"
#include "tests/fuzz/pilote.h"

namespace {
const fuzz::TBornes bornes{kTextViewerMaxBytes, kListFileMaxBytes};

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
    // A list file is taken whole up to its bound, and refused one byte past it.
    if (lue != (taille <= kListFileMaxBytes)) std::abort();
    if (lue) {
        if (boite->Items->Count != lignes.Count) std::abort();
        for (int i = 0; i < lignes.Count; ++i)
            if ((*boite->Items)[i] != lignes[i]) std::abort();
    }
    RealServices().OpenTextViewer(chemin);
    return 0;
}
