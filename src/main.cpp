// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WinMain.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Instance.h"
#include "shell/Platform.h"
#include "shell/Signaux.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // The launch's activation token, read before Qt takes it for a window this launch may
    // never show: a game already running raises itself with it.
    const QByteArray jetonWayland = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray jetonX11 = qgetenv("DESKTOP_STARTUP_ID");

    App app(argc, argv);
    app.InstallerTraduction(QLocale());

    QStringList documents;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        const QString document = Fncts::DocumentArgument(argument);
        if (!document.isEmpty())
            documents << document;
    }

    // One game per user: a program already running takes the documents and comes to the
    // front, and this launch ends.
    InstanceUnique instance(InstanceUnique::NomParDefaut());
    if (instance.TransmettreOuEcouter(documents, jetonWayland, jetonX11)) {
        if (instance.issue() == InstanceUnique::Issue::Transmis)
            return 0;
        std::fprintf(stderr, "pioncode: a game is already running but did not take this launch's documents; try again.\n");
        return 1;
    }
    if (instance.issue() == InstanceUnique::Issue::Seule)
        std::fprintf(stderr, "pioncode: no private folder for the game's socket; this game runs on its own.\n");
    instance.surDocuments = [&app, &instance](const QStringList& recus) {
        app.DocumentsRecus(recus, instance.jetonWaylandRecu(), instance.jetonX11Recu());
    };

    // Logging out, shutting down and Ctrl+C end the game like the Quit command.
    SignauxDeFin signaux;
    signaux.surSignal = [&app](int) { app.QuitterCommeLaCommande(); };
    // An end over a modal window skips the destructors: the socket goes first.
    app.SortieImmediate = [&instance](int statut) {
        instance.Fermer();
        std::_Exit(statut);
    };

    // The document given by the desktop on the command line (the first saved game among
    // them) waits for the end of start-up.
    if (!documents.isEmpty())
        app.EvOpDoc(App::PremierDocument(documents));

    WinMain fenetre;
    platform().setFenetrePrincipale(&fenetre);
    fenetre.Event_Open();
    app.Event_Open();
    if (app.DrapOkQuit)
        return 1;
    return QCoreApplication::exec();
}
