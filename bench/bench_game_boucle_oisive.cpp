// What the game loop costs while it waits for the user: the real start-up on the program folder,
// the user to move with his clock running, no search, nothing happening. Reports the loop's passes
// per second, the main thread's wakes per second (its voluntary context switches) and the share of
// one core the process takes, for the 2D board and each 3D style, on whatever Qt platform runs it
// (offscreen when none is set).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "bench/demarrage_bancs.h"
#include "forms/unit1.h"
#include "game/boucle_jeu.h"

namespace {

// Long enough to count a loop that wakes about once a second.
constexpr int DUREE_MESURE_MS = 3000;

long reveils_fil() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw;
}

// Runs the real game loop until the timer ends it.
void laisser_attendre(int ms) {
    TTimer fin(nullptr);
    fin.Interval = static_cast<unsigned>(ms);
    fin.OnTimer = [](TObject*) { Application->Terminate(); };
    executer_boucle_jeu(Form1);
    LoopDriver.Run();
    Application->Terminated = false;
}

TMenuItem* style(int n) {
    TMenuItem* styles[] = {Form1->Damier2D1, Form1->Damier3D1, Form1->Damier3D2,
                           Form1->Damier3D3, Form1->Damier3D4, Form1->Damier3D5,
                           Form1->Damier3D6, Form1->Damier3D7, Form1->Damier3D8};
    return styles[n];
}

void BM_BoucleOisive(benchmark::State& state) {
    style(static_cast<int>(state.range(0)))->Click();
    // Thinking on the opponent's time is work, not waiting: it stays off here.
    Form1->Rflexionsurtempsadverse1->Checked = false;
    laisser_attendre(200); // the new board's pictures reach the screen first
    long passes = 0, reveils = 0;
    double cpu = 0, mur = 0;
    for (auto _ : state) {
        const long p0 = LoopDriver.Passes();
        const long r0 = reveils_fil();
        const std::clock_t c0 = std::clock();
        const auto t0 = std::chrono::steady_clock::now();
        laisser_attendre(DUREE_MESURE_MS);
        const double d = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(d);
        passes += LoopDriver.Passes() - p0;
        reveils += reveils_fil() - r0;
        cpu += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        mur += d;
    }
    state.SetLabel(AnsiString(style(static_cast<int>(state.range(0)))->Caption).c_str());
    state.counters["passes_par_s"] = passes / mur;
    state.counters["reveils_par_s"] = reveils / mur;
    state.counters["coeur_pct"] = 100.0 * cpu / mur;
}
BENCHMARK(BM_BoucleOisive)->DenseRange(0, 8)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return executer_bancs_demarres(argc, argv);
}
