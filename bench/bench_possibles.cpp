// SPDX-License-Identifier: GPL-3.0-or-later
// The codes still possible on the largest board (6 holes, 12 colours, Expert: 13^6
// codes): how long after a validation the count is ready, and how long the main thread
// is held meanwhile (starting the count, taking its result).
// Run from the build folder: ./bench/bench_possibles
#include "game/CalculPossibles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using CodesPossibles::Coup;
using Ligne = Regles::Ligne;

const std::vector<qint16> Couleurs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const Ligne Secret{3, -1, 7, 7, 11, 0};

Coup joue(const Ligne& essai)
{
    return CodesPossibles::CoupDe(essai, Regles::Evaluer(essai, Secret).pegs);
}

// First rows that leave few or many codes: six colours, pairs, and an empty row that
// answers nothing and so keeps 12^6 codes.
const std::vector<Ligne> Premieres{
    {0, 1, 2, 3, 4, 5},
    {0, 0, 1, 1, 2, 2},
    {-1, -1, -1, -1, -1, -1},
    {8, 9, 10, 8, 9, 10},
};

// From the validation of the first row to the count and the suggestion ready: the time
// the player waits to see the figure.
void BM_CompteApresPremiereRangee(benchmark::State& state)
{
    const std::vector<Coup> coups{joue(Premieres[state.range(0)])};
    double blocageMax = 0;
    for (auto _ : state) {
        CalculPossibles calcul;
        QElapsedTimer t;
        t.start();
        calcul.Lancer(6, Nombres::Expert, Couleurs, coups);
        blocageMax = std::max(blocageMax, t.nsecsElapsed() / 1e6);
        calcul.Attendre();
        benchmark::DoNotOptimize(calcul.Nombre());
        state.counters["codes"] = double(calcul.Nombre());
    }
    state.counters["main_thread_ms_max"] = blocageMax;
}
BENCHMARK(BM_CompteApresPremiereRangee)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The next row: only the codes left by the first are compared with it.
void BM_CompteApresDeuxiemeRangee(benchmark::State& state)
{
    const std::vector<Coup> une{joue(Premieres[state.range(0)])};
    std::vector<Coup> deux = une;
    deux.push_back(joue({3, 3, 7, 0, 11, -1}));
    for (auto _ : state) {
        state.PauseTiming();
        CalculPossibles calcul;
        calcul.Lancer(6, Nombres::Expert, Couleurs, une);
        calcul.Attendre();
        state.ResumeTiming();
        calcul.Lancer(6, Nombres::Expert, Couleurs, deux);
        calcul.Attendre();
        state.counters["codes"] = double(calcul.Nombre());
    }
}
BENCHMARK(BM_CompteApresDeuxiemeRangee)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest hold of the main thread: a new count started while the last one is in
// full flight (a new game right after a validation) must first stop the old one.
void BM_ArretDUnCompteEnCours(benchmark::State& state)
{
    const std::vector<Coup> coups{joue(Premieres[2])};
    double pire = 0;
    for (auto _ : state) {
        CalculPossibles calcul;
        calcul.Lancer(6, Nombres::Expert, Couleurs, coups);
        QElapsedTimer t;
        t.start();
        calcul.Lancer(6, Nombres::Expert, Couleurs, {});
        const double ms = t.nsecsElapsed() / 1e6;
        pire = std::max(pire, ms);
        state.SetIterationTime(ms / 1e3);
        calcul.Attendre();
    }
    state.counters["main_thread_ms_max"] = pire;
}
BENCHMARK(BM_ArretDUnCompteEnCours)->Unit(benchmark::kMillisecond)->UseManualTime();

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
