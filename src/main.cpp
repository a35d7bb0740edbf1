#include "game/WinMain.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    App app(argc, argv);
    app.InstallerTraduction(QLocale());

    // Documents given by the desktop on the command line wait for the end of start-up.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments)
        app.EvOpDoc(Fncts::DocumentArgument(argument));

    WinMain fenetre;
    fenetre.Event_Open();
    app.Event_Open();
    if (app.DrapOkQuit)
        return 1;
    return QCoreApplication::exec();
}
