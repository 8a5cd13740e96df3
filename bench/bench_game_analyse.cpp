// The analysis of a 60-half-move game at each of the nine levels, through the real menu command
// and the loop driver, with the program's own tables and parameters. Each position gets a
// fiftieth of the level's time, so the figure is mostly the allotment: one run per level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/partie.h"
#include "engine/recherche.h"
#include "forms/fenetres.h"
#include "forms/unit1.h"
#include "game/analyse.h"
#include "game/boucle_jeu.h"
#include "game/historique.h"
#include "game/ordinateur.h"
#include "game/reglages.h"
#include "platform/vcl.h"

namespace {

constexpr int DEMI_COUPS = 60;
TInstantane partie[DEMI_COUPS + 1];
int32_t longueur = 0;

// A game of the computer against itself at a shallow depth.
void jouer_partie() {
    Form1->Niveau05->Click();
    profondeur_limite = 4;
    for (int k = 0; k < DEMI_COUPS && demi_coup == k; ++k) {
        damier = damier_affiche;
        jouer_ordinateur(Form1);
    }
    profondeur_limite = 30;
    longueur = demi_coup;
    std::memcpy(partie, historique, sizeof partie);
}

void analyser_une_fois() {
    bool lance = false;
    Application->SetProcessMessagesHook([&lance](long) {
        if (lance) return;
        lance = true;
        Form1->Dbuteruneanalyse1->Click();
    });
    LoopDriver.SetTestMode(2);
    executer_boucle_jeu(Form1);
    LoopDriver.Run();
    Application->SetProcessMessagesHook(nullptr);
    LoopDriver.Reset();
    Form1->Button4Click(Form1);
}

void BM_AnalysePartie(benchmark::State& etat) {
    const int n = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        etat.PauseTiming();
        std::memcpy(historique, partie, sizeof partie);
        demi_coup = nb_demi_coups = longueur;
        restaurer_instantane();
        damier_affiche = damier;
        trait = (longueur & 1) ? NOIRS : BLANCS;
        Form1->Learn->Visible = false;
        (Form1->*table_niveaux[n].item)->Click();
        etat.ResumeTiming();
        analyser_une_fois();
    }
    etat.counters["demi_coups"] = longueur;
    etat.counters["lignes"] = nb_lignes_analyse;
    etat.counters["cadence"] = cadence_temps;
}
BENCHMARK(BM_AnalysePartie)->DenseRange(0, 8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    InitializeApplication(argc, argv);
    if (chdir(DALVOR_PROGRAM_DIR) != 0) return 1;
    creer_fenetres();
    Form1->Introduction(Form1);
    for (TMenuItem* m : {Form1->Rflexionsurtempsadverse1, Form1->Bipchaquecoup2, Form1->Dcomposerlesprises1,
                         Form1->Ordinateurcontreordinateur1})
        m->Checked = false;
    jouer_partie();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    detruire_fenetres();
    return 0;
}
