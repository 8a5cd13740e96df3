// The main of the benchmarks that measure the window as the program runs it: the real start-up
// on the program folder (the Classique board, the last game resumed), then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "forms/fenetres.h"
#include "forms/unit1.h"

inline int executer_bancs_demarres(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    static int qt_argc = 1;
    static char* qt_argv[] = {argv[0], nullptr};
    InitializeApplication(qt_argc, qt_argv);
    // A box would wait for a click that never comes.
    Services().MessageBox = [](const AnsiString& texte, const AnsiString& titre, int) {
        std::fprintf(stderr, "%s: %s\n", titre.c_str(), texte.c_str());
        return IDOK;
    };
    if (chdir(DALVOR_PROGRAM_DIR) != 0) return 1;
    creer_fenetres();
    Form1->Show();
    Application->ProcessMessages();
    Form1->SpeedButton7->DoClick();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(nullptr);
    std::_Exit(0); // the windows live on to the end, as in the program
}
