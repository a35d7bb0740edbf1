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
    void travailler(std::shared_ptr<Etat> etat, quint64 generation);
    void appliquer(quint64 generation);
    void arreter();

    std::thread fil;
    std::atomic<bool> stop{false};
    quint64 generation = 0;
    std::mutex verrou;
    std::shared_ptr<Etat> termine;  // the finished work, waiting for the main thread
    std::shared_ptr<Etat> cache;    // the last applied work, for the next row

    bool pret = false;
    quint64 nombre = 0;
    Regles::Ligne suggestion{};
};
