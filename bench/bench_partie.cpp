// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and memory of the real game board: the busiest game the rules allow
// (6 holes, 12 colours, 15 attempts answered, the 16th being composed).
// Run offscreen from the build folder: ./bench/bench_partie
#include "Reprise.h"
#include "board/DragCanvas.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Son.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {
// A platform that never waits and never shows anything, so the benchmarks time the
// program's own work.
class PlateformeMuette : public Platform {
public:
    quint64 ticks() override { return horloge; }
    void attendre() override { ++horloge; }
    void traiterEvenements() override {}
    void beep() override {}
    void messageBox(const QString&) override { ++rapports; }
    qint16 dialogue(const DialogueMessage&) override { return 1; }
    void jouerSon(Son&) override {}
    bool sonEnCours(const Son&) override { return false; }
    void ouvrirUrl(const QUrl&) override {}
    std::unique_ptr<ClientVersion> clientVersion() override { return nullptr; }
    QString choisirFichierAOuvrir(const QString&, const QString&, const QString&) override { return {}; }
    QString choisirFichierAEnregistrer(const QString&, const QString&, const QString&) override { return {}; }

    quint64 horloge = 0;
    int rapports = 0;
};

PlateformeMuette& muette()
{
    static PlateformeMuette p;
    return p;
}

// The busiest board: every attempt but the last answered, the last one half composed.
std::unique_ptr<WinMain> partiePleine()
{
    auto w = std::make_unique<WinMain>();
    w->CanvPlateau_Open();
    w->NbTrous = 6;
    w->NbCouleurs = 12;
    w->NoNiveau = 1;
    for (int i = 0; i < 12; ++i)
        w->CoulPions[i] = static_cast<qint16>(i);
    Fncts::DrapMenu = false;
    w->ChargerSkin();
    w->Initialisation(true, 0);
    std::mt19937 g(42);
    std::uniform_int_distribution<int> couleur(0, 11), fiche(-1, 1);
    for (int k = 0; k < 15; ++k) {
        for (int c = 0; c < 6; ++c) {
            w->Essai[c][k] = static_cast<qint16>(couleur(g));
            w->EssaiReponse[c][k] = static_cast<qint16>(fiche(g));
        }
    }
    w->NoCoup = 15;
    w->Essai[0][15] = 3;
    w->Essai[1][15] = 7;
    w->Initialisation(false, 0);
    return w;
}

void BM_PartiePleine_RafraichBuffer(benchmark::State& state, bool hoodOnTop)
{
    auto w = partiePleine();
    for (auto _ : state)
        w->CanvPlateau->RafraichBuffer(hoodOnTop);
    state.counters["sprites"] = double(w->CanvPlateau->mPics.size());
}
BENCHMARK_CAPTURE(BM_PartiePleine_RafraichBuffer, hoodOnTop, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PartiePleine_RafraichBuffer, inListOrder, false)->Unit(benchmark::kMicrosecond);

void BM_PartiePleine_RafraichBuffer_Ratio(benchmark::State& state, double ratio)
{
    // The same full redraw on a screen above 100 %: the buffer at that device pixel
    // ratio, composed from the fine pictures.
    auto w = partiePleine();
    w->CanvPlateau->AdapterRatio(ratio);
    for (auto _ : state)
        w->CanvPlateau->RafraichBuffer(true);
    state.counters["pixels"] = double(w->CanvPlateau->mBuffer.width()) * w->CanvPlateau->mBuffer.height();
}
BENCHMARK_CAPTURE(BM_PartiePleine_RafraichBuffer_Ratio, ratio2, 2.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PartiePleine_RafraichBuffer_Ratio, ratio1_5, 1.5)->Unit(benchmark::kMicrosecond);

void BM_PartiePleine_PicHitNo(benchmark::State& state, int x, int y)
{
    auto w = partiePleine();
    qint16 n = 0;
    for (auto _ : state) {
        n = w->CanvPlateau->PicHitNo(static_cast<qint16>(x), static_cast<qint16>(y), false, false);
        benchmark::DoNotOptimize(n);
    }
    state.counters["index"] = n;
}
// The erase button lies near the bottom of the list; the background between rows is a miss.
BENCHMARK_CAPTURE(BM_PartiePleine_PicHitNo, eraseButton, 232, 390)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PartiePleine_PicHitNo, miss, 200, 380)->Unit(benchmark::kMicrosecond);

void BM_PartiePleine_Reconstruire(benchmark::State& state)
{
    // Rebuilding the whole board from the state, as after loading a game: every picture made.
    auto w = partiePleine();
    for (auto _ : state)
        w->Initialisation(false, 0);
}
BENCHMARK(BM_PartiePleine_Reconstruire)->Unit(benchmark::kMicrosecond);

void BM_NouvellePartie(benchmark::State& state)
{
    auto w = partiePleine();
    for (auto _ : state)
        w->Initialisation(true, 0);
}
BENCHMARK(BM_NouvellePartie)->Unit(benchmark::kMicrosecond);

void BM_Demarrage(benchmark::State& state)
{
    // From nothing to a shown main window with the game resumed, preferences folder
    // included, as a player's every launch after the first.
    QTemporaryDir dossier;
    App* app = App::instance();
    app->DossierPrefSysteme = dossier.path();
    ecrireReprise(dossier.path());
    for (auto _ : state) {
        app->winMain = nullptr;
        WinMain w;
        w.Event_Open();
        benchmark::DoNotOptimize(w.CanvPlateau->mBuffer.constBits());
        Fncts::DrapMenu = true;
        app->DrapOkQuit = false;
        w.hide();
    }
}
BENCHMARK(BM_Demarrage)->Unit(benchmark::kMillisecond);

// Resident memory of this process, in KiB.
long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    App app(argc, argv);
    installerPlatform(&muette());
    Ressources::setDossier(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../resources")));
    // The offscreen screen is at 100 %, where the board is built without its fine
    // pictures; the redraws at ratios above 1 are measured with them, as on such a screen.
    Ressources::setFinesToujours(true);

    const long avant = residentKiB();
    {
        auto w = partiePleine();
        std::printf("resident memory: %ld KiB before the board, %ld KiB with the busiest board (%lld sprites)\n", avant,
                    residentKiB(), static_cast<long long>(w->CanvPlateau->mPics.size()));
        // Then shown on a screen at 200 %: fine buffer, background and composites.
        w->CanvPlateau->AdapterRatio(2.0);
        w->CanvPlateau->RafraichBuffer(true);
        std::printf("resident memory: %ld KiB with the busiest board at device pixel ratio 2\n", residentKiB());
    }
    if (muette().rapports != 0)
        std::printf("warning: %d internal-consistency reports while building the board\n", muette().rapports);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
