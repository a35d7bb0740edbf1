#include "game/WinMain.h"
#include "shell/App.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    App app(argc, argv);

    // English texts when the user's language is English; French is built in.
    QTranslator traduction;
    if (traduction.load(QLocale(), QStringLiteral("pioncode"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&traduction);

    WinMain fenetre;
    fenetre.Event_Open();
    app.Event_Open();
    if (app.DrapOkQuit)
        return 1;
    return QCoreApplication::exec();
}
