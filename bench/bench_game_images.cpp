// What choosing a board costs in reading pictures: the real start-up on the program folder, then
// a 3D style that reads its 360 square pictures and its two backgrounds each time it is chosen
// (Copacabana), and the set of Classique and Nuit alone (charge3d), the start-up's load.
#include <benchmark/benchmark.h>

#include "bench/demarrage_bancs.h"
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
    return executer_bancs_demarres(argc, argv);
}
