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
//
// The handlers go in first thing in main(), before the application object and the socket
// (Installer()): a signal during start-up is kept on the pair rather than ending the
// program by the default action, which would leave the socket behind. Start-up looks at
// SignalRecu() between its steps; the object, made once the application exists, reads
// the pair on the main thread.
class SignauxDeFin : public QObject {
    Q_OBJECT
public:
    explicit SignauxDeFin(QObject* parent = nullptr);
    // Puts the signals' previous handling back.
    ~SignauxDeFin() override;

    // Installs the socket pair and the handlers, once per process; false when it could not.
    // Needs nothing of Qt: main() calls it before anything slow.
    static bool Installer();
    // The first signal received since the handlers went in; 0 while none has come.
    static int SignalRecu();

    // False when the socket pair or a handler could not be installed.
    bool installe() const { return notificateur != nullptr; }

    // Called on the main thread with the signal's number.
    std::function<void(int)> surSignal;

    // The status of a program ended at once by a signal during a stuck write: 128 + its number.
    static int StatutSecondSignal(int signal) { return 128 + signal; }
    static constexpr qint64 DelaiEcritureBloqueeMs = 3000;

    // The final write of the resume file begins now (tests: began ilYaMs milliseconds ago).
    static void DebutEcriture(qint64 ilYaMs = 0);
    // The final write is over, done or failed: a failure's report (a box the player may
    // leave up) is no stuck write, and a signal then takes the usual end.
    static void FinEcriture();

private:
    void lire();

    QSocketNotifier* notificateur = nullptr;
};
