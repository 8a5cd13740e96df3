// What choosing a board costs in reading pictures: the real start-up on the program folder, then
// a 3D style that reads its 360 square pictures and its two backgrounds each time it is chosen
// (Copacabana), and the set of Classique and Nuit alone (charge3d), the start-up's load.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "forms/fenetres.h"
#include "forms/unit1.h"

namespace {

void BM_StyleCopacabana(benchmark::State& state) {
    for (auto _ : state) Form1->Damier3D4->Click();
}
BENCHMARK(BM_StyleCopacabana)->Unit(benchmark::kMillisecond);

void BM_JeuUn(benchmark::State& state) {
    for (auto _ : state) Form1->charge3d(Form1);
}
BENCHMARK(BM_JeuUn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    static int qt_argc = 1;
    static char nom[] = "bench_game_images";
    static char* qt_argv[] = {nom, nullptr};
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
    Form1->SpeedButton7->DoClick(); // the Classique board: start-up and the last game resumed
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(nullptr);
    std::_Exit(0); // the windows live on to the end, as in the program
}
