// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WinMain.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Instance.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Signaux.h"
#include "shell/VerifInstallation.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Before anything else, and before the socket is bound above all: a signal from here
    // on is kept instead of ending the program by the default action, which would leave
    // the socket behind (logind, or a launcher giving up, may send it at any moment).
    SignauxDeFin::Installer();
    // A signal that came during start-up, before the window holds anything of the
    // player's: nothing needs saving (the resume file on disk is the game), so the launch
    // ends at once, as a quit by signal ends, and the socket goes with `instance`.
    const auto signalRecu = [] { return SignauxDeFin::SignalRecu() != 0; };

    // The launch's activation token, read before Qt takes it for a window this launch may
    // never show: a game already running raises itself with it.
    const QByteArray jetonWayland = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray jetonX11 = qgetenv("DESKTOP_STARTUP_ID");

    App app(argc, argv);
    // A launch that ends without a window of its own tells the launcher that it is over:
    // Qt does so only when a first window shows, and the busy cursor would wait meanwhile.
    const auto finSansFenetre = [&jetonX11](int statut) {
        platform().finDeLancement(jetonX11);
        return statut;
    };
    if (signalRecu())
        return finSansFenetre(0);
    // From here the main thread reads the signals: one that comes while a dialog of
    // start-up is up ends the program as the Quit command does.
    SignauxDeFin signaux;
    signaux.surSignal = [&app](int signal) { app.QuitterSurSignal(signal); };
    app.InstallerTraduction(QLocale());

    if (qEnvironmentVariableIsSet(VariableVerifInstallation))
        return VerifierInstallation();
    // Without its pictures and sounds the board would be blank: say where they were
    // looked for, and stop.
    if (!Ressources::SignalerManquants())
        return finSansFenetre(1);

    QStringList documents;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        const QString document = Fncts::DocumentArgument(argument);
        if (!document.isEmpty())
            documents << document;
    }

    if (signalRecu())
        return finSansFenetre(0);

    // One game per user: a program already running takes the documents and comes to the
    // front, and this launch ends. The running game tells the launch's end on its own
    // display; this launch tells it on its own too, which may be another one.
    InstanceUnique instance(InstanceUnique::NomParDefaut());
    if (instance.TransmettreOuEcouter(documents, jetonWayland, jetonX11)) {
        if (instance.issue() == InstanceUnique::Issue::Transmis)
            return finSansFenetre(0);
        std::fprintf(stderr, "pioncode: a game is already running but did not take this launch's documents; try again.\n");
        return finSansFenetre(1);
    }
    if (instance.issue() == InstanceUnique::Issue::Seule)
        std::fprintf(stderr, "pioncode: no private folder for the game's socket; this game runs on its own.\n");
    instance.surDocuments = [&app, &instance](const QStringList& recus) {
        app.DocumentsRecus(recus, instance.jetonWaylandRecu(), instance.jetonX11Recu());
    };

    // An end over a modal window skips the destructors: the socket goes first.
    app.SortieImmediate = [&instance](int statut) {
        instance.Fermer();
        std::_Exit(statut);
    };

    // The document given by the desktop on the command line (the first saved game among
    // them) waits for the end of start-up.
    if (!documents.isEmpty())
        app.EvOpDoc(App::PremierDocument(documents));

    if (signalRecu())
        return finSansFenetre(0);

    WinMain fenetre;
    platform().setFenetrePrincipale(&fenetre);
    if (signalRecu())
        return finSansFenetre(0);
    // From the opening on, a signal takes the usual end at the next turn of an event loop
    // (a dialog's, or the main one): the resume file, read by then, is written back.
    fenetre.Event_Open();
    app.Event_Open();
    if (app.DrapOkQuit)
        return signalRecu() ? app.StatutDeFin : 1;
    return QCoreApplication::exec();
}
