// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (logging out, shutting down, Ctrl+C in a terminal) end the
// program the way the Quit command does. The handler only writes the signal's number to
// one end of a socket pair; the other end is read on the main thread, where surSignal
// runs. Further signals never cut the resume file's write short: only once that write has
// been under way for more than DelaiEcritureBloqueeMs (it is stuck) does a signal end
// the program at once.
class SignauxDeFin : public QObject {
    Q_OBJECT
public:
    explicit SignauxDeFin(QObject* parent = nullptr);
    // Puts the signals' previous handling back.
    ~SignauxDeFin() override;

    // False when the socket pair or a handler could not be installed.
    bool installe() const { return notificateur != nullptr; }

    // Called on the main thread with the signal's number.
    std::function<void(int)> surSignal;

    // The status of a program ended at once by a signal during a stuck write: 128 + its number.
    static int StatutSecondSignal(int signal) { return 128 + signal; }
    static constexpr qint64 DelaiEcritureBloqueeMs = 3000;

    // The final write of the resume file begins now (tests: began ilYaMs milliseconds ago).
    static void DebutEcriture(qint64 ilYaMs = 0);

private:
    void lire();

    QSocketNotifier* notificateur = nullptr;
};
