// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/CodesPossibles.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Counts the codes still possible away from the main thread, so that neither a frame nor
// a key waits for it, and hands the result back on the main thread (the signal Pret).
// The codes left after the rows of the last count are kept: after one more validated
// row only they are compared with it.
class CalculPossibles : public QObject {
    Q_OBJECT
public:
    explicit CalculPossibles(QObject* parent = nullptr);
    ~CalculPossibles() override;

    // Counts for a game: its board, level, colours in play and the rows validated so far.
    // A count under way for an older state is dropped.
    void Lancer(int nbTrous, int niveau, const std::vector<qint16>& couleurs,
                const std::vector<CodesPossibles::Coup>& coups);
    // Waits for the count under way and applies it now (Pret is emitted here).
    void Attendre();

    bool EstPret() const { return pret; }
    quint64 Nombre() const { return nombre; }
    // A code still possible to play next; meaningful when EstPret() and Nombre() > 0.
    const Regles::Ligne& Suggestion() const { return suggestion; }

Q_SIGNALS:
    void Pret();

private:
    struct Etat;
    // One count on its own thread. A count made useless is told to stop and left to end
    // by itself, so that starting the next never waits for it.
    struct Fil {
        std::thread fil;
        std::shared_ptr<std::atomic<bool>> stop;
        std::shared_ptr<std::atomic<bool>> fini;
    };
    void travailler(std::shared_ptr<Etat> etat, quint64 generation, std::shared_ptr<std::atomic<bool>> stop,
                    std::shared_ptr<std::atomic<bool>> fini);
    void appliquer(quint64 generation);
    // Joins the threads that have ended (all of them with tous, after telling them to stop).
    void ramasser(bool tous);

    std::vector<Fil> fils;  // the last one is the current count
    quint64 generation = 0;
    std::mutex verrou;
    std::shared_ptr<Etat> termine;  // the finished work, waiting for the main thread
    std::shared_ptr<Etat> cache;    // the last applied work, for the next row

    bool pret = false;
    quint64 nombre = 0;
    Regles::Ligne suggestion{};
};
