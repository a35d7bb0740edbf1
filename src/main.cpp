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

int main(int argc, char* argv[])
{
    App app(argc, argv);
    app.InstallerTraduction(QLocale());

    if (qEnvironmentVariableIsSet(VariableVerifInstallation))
        return VerifierInstallation();
    // Without its pictures and sounds the board would be blank: say where they were
    // looked for, and stop.
    if (!Ressources::SignalerManquants())
        return 1;

    QStringList documents;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        const QString document = Fncts::DocumentArgument(argument);
        if (!document.isEmpty())
            documents << document;
    }

    // One game per user and display: a program already running takes the documents and
    // comes to the front, and this launch ends.
    InstanceUnique instance(InstanceUnique::NomParDefaut());
    if (instance.TransmettreOuEcouter(documents))
        return 0;
    instance.surDocuments = [&app](const QStringList& recus) { app.DocumentsRecus(recus); };

    // Logging out, shutting down and Ctrl+C end the game like the Quit command.
    SignauxDeFin signaux;
    signaux.surSignal = [&app](int) { app.QuitterCommeLaCommande(); };

    // Documents given by the desktop on the command line wait for the end of start-up.
    for (const QString& document : documents)
        app.EvOpDoc(document);

    WinMain fenetre;
    platform().setFenetrePrincipale(&fenetre);
    fenetre.Event_Open();
    app.Event_Open();
    if (app.DrapOkQuit)
        return 1;
    return QCoreApplication::exec();
}
