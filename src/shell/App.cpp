#include "shell/App.h"

#include "game/WinMain.h"
#include "shell/Fncts.h"

#include <QStandardPaths>

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Pioncode"));
    setApplicationVersion(QStringLiteral(PIONCODE_VERSION));
    setOrganizationName(QStringLiteral("Pioncode"));
    // Ties the windows to the installed launcher and its icon (Wayland's app id).
    setDesktopFileName(QStringLiteral(PIONCODE_APP_ID));
    DossierPrefSysteme = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    DossierApplication = QCoreApplication::applicationDirPath();
}

App::~App() = default;

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

QString App::VersionCourte()
{
    return QStringLiteral("v." PIONCODE_VERSION);
}

bool App::InstallerTraduction(const QLocale& locale)
{
    QCoreApplication::removeTranslator(&traduction);
    if (!traduction.load(locale, QStringLiteral("pioncode"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}

void App::Event_Open()
{
    Fncts::DefAppEncod = QStringConverter::Utf8;
}

bool App::VerifCouleurs(bool ListeLue)
{
    auto& coul = winMain->CoulPions;
    bool ok = false;
    if (ListeLue) {
        for (qint16 c : coul) {
            if (c != 0) {
                ok = true;
                break;
            }
        }
    }
    if (ok) {
        for (int i = 0; i < 12 && ok; ++i) {
            if (coul[i] < 0 || coul[i] >= 12)
                ok = false;
            for (int j = i + 1; j < 12 && ok; ++j) {
                if (coul[j] == coul[i])
                    ok = false;
            }
        }
    }
    if (!ok) {
        for (int i = 0; i < 12; ++i)
            coul[i] = static_cast<qint16>(i);
    }
    return ok ? ListeLue : false;
}
