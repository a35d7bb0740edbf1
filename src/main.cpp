#include "game/WinMain.h"
#include "shell/App.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    App app(argc, argv);
    app.InstallerTraduction(QLocale());

    WinMain fenetre;
    fenetre.Event_Open();
    app.Event_Open();
    if (app.DrapOkQuit)
        return 1;
    return QCoreApplication::exec();
}
