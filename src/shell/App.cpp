// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

#include "game/WinMain.h"
#include "pioncode_config.h"
#include "shell/Accessibilite.h"
#include "shell/Demarrage.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"
#include "shell/texts/Langue.h"

#include <QDir>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QStandardPaths>

#include <cstdlib>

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
    AvecDon = PIONCODE_DONATION;
    SortieImmediate = [](int statut) { std::_Exit(statut); };
    // The board, the control window's answer and the about window's links as a screen
    // reader reads them.
    Accessibilite::Installer();

    // The session manager asks for the data before it ends the session (and also when it
    // only saves the session, which then goes on): the game as it stands goes to the
    // resume file. The end itself arrives as a quit or as SIGTERM, and a quit that came
    // that way, not through the main window, writes the resume file as the Quit command does.
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (winMain && initProg && !DrapOkQuit && !DossierPref.isEmpty())
            PrefsEcrire(FichierPrefs(), true);
    });
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (winMain && initProg && !DrapOkQuit)
            winMain->Event_Close();
    });
}

QString App::FichierPrefs() const
{
    return FichierPrefsDans(DossierPref);
}

QString App::FichierPrefsDans(const QString& dossier)
{
    return QDir(dossier).filePath(QString::fromLatin1(Demarrage::NomFichierPrefs));
}

App::~App()
{
    // A launch that ends early may leave pictures being read: the reading ends before the
    // image readers go with the application.
    Ressources::AttendrePrechargements();
}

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

void App::QuitterCommeLaCommande()
{
    if (winMain == nullptr) {
        QCoreApplication::exit(0);
        return;
    }
    const bool occupe = !Fncts::DrapMenu || OpEnCours || Fncts::DrapDiagBox || QApplication::activeModalWidget() != nullptr
                        || QApplication::activePopupWidget() != nullptr;
    // The resume file is written once; an open control window is recorded as open.
    if (!DrapOkQuit)
        winMain->Event_Close();
    // On a signal, a game that could not be saved says so in the status too.
    const int statut = FinSurSignal && EchecEcriturePrefs ? StatutEcritureRatee : 0;
    StatutDeFin = statut;
    if (occupe) {
        // A modal window or an animation has its own loop, which would go on after the
        // main loop is told to end: end here, the game written.
        SortieImmediate(statut);
        return;
    }
    QCoreApplication::exit(statut);
}

void App::QuitterSurSignal(int)
{
    FinSurSignal = true;
    QuitterCommeLaCommande();
}
