#include "shell/App.h"

#include "game/WinMain.h"
#include "shell/Fncts.h"
#include "shell/texts/Langue.h"

#include <QLibraryInfo>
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

QString App::DossierTraductionsQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool App::InstallerTraduction(const QLocale& locale, const QString& dossierQt)
{
    QCoreApplication::removeTranslator(&traduction);
    QCoreApplication::removeTranslator(&traductionQt);
    const QString langue = Localisation::LangueDesTextes(locale);

    // Qt's texts follow the program's language, French included, so that one window never
    // mixes two languages; without the file they stay in English and nothing else changes.
    if (traductionQt.load(QStringLiteral("qtbase_") + langue, dossierQt))
        QCoreApplication::installTranslator(&traductionQt);

    if (langue == QStringView(Localisation::LangueParDefaut))
        return false;
    if (!traduction.load(QStringLiteral(":/i18n/pioncode_") + langue))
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
