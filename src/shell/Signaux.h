// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (logging out, shutting down, Ctrl+C in a terminal) end the
// program the way the Quit command does. The handler only writes the signal's number to
// one end of a socket pair; the other end is read on the main thread, where surSignal
// runs. A second signal, when the first could not end the program, ends it at once.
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

    // The status of a program ended at once by the second signal: 128 + its number.
    static int StatutSecondSignal(int signal) { return 128 + signal; }

private:
    void lire();

    QSocketNotifier* notificateur = nullptr;
};
