// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its constructor and destructor, its controls, start-up and quitting.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Demarrage.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Signaux.h"
#include "update/ClientVersionDiffere.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QTimer>

namespace {
// An existing folder, not reached through a broken link.
bool dossierExiste(const QString& chemin)
{
    if (chemin.isEmpty())
        return false;
    const QFileInfo info(chemin);
    return info.exists() && info.isDir();
}
}

WinMain::WinMain(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Pioncode"));
    if (App* app = App::instance(); app && app->winMain == nullptr)
        app->winMain = this;
    // Saved games dropped on the window open as documents (App's filter).
    setAcceptDrops(true);
    if (App* app = App::instance())
        installEventFilter(app);

    CanvPlateau = new DragCanvas(this);
    CanvPlateau->setJeu(this);
    CanvPlateau->setObjectName(QStringLiteral("CanvPlateau"));
    // The board takes the keyboard, so that a screen reader follows the focus ring on it.
    CanvPlateau->setFocusPolicy(Qt::StrongFocus);
    CanvPlateau->setFixedSize(Largeur, Hauteur);
    setCentralWidget(CanvPlateau);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    SocketVerMaJ = std::make_unique<ClientVersionDiffere>();

    TimerVerMaJ = new QTimer(this);
    TimerVerMaJ->setObjectName(QStringLiteral("TimerVerMaJ"));
    TimerVerMaJ->setInterval(1);
    TimerVerMaJ->setSingleShot(true);
    connect(TimerVerMaJ, &QTimer::timeout, this, &WinMain::TimerVerMaJ_Action);

    TimerFermeWM = new QTimer(this);
    TimerFermeWM->setObjectName(QStringLiteral("TimerFermeWM"));
    TimerFermeWM->setInterval(10);
    TimerFermeWM->setSingleShot(true);
    connect(TimerFermeWM, &QTimer::timeout, this, &WinMain::TimerFermeWM_Action);
}

WinMain::~WinMain()
{
    if (App* app = App::instance(); app && app->winMain == this)
        app->winMain = nullptr;
}

namespace {
// The busy flag is the application's; without it (a board built alone) nothing else
// reads the flag.
bool& drapeauOperation()
{
    static bool sansApplication = false;
    App* app = App::instance();
    return app ? app->OpEnCours : sansApplication;
}
}

bool WinMain::operationEnCours() const
{
    return drapeauOperation();
}

void WinMain::setOperationEnCours(bool occupe)
{
    drapeauOperation() = occupe;
}

void WinMain::Jouer(Son& son)
{
    if (Sfx)
        Fncts::PlayT(son);
}

void WinMain::CanvPlateau_Open()
{
    CanvPlateau->setFixedSize(qRound(Largeur * CanvPlateau->zoom()), qRound(Hauteur * CanvPlateau->zoom()));
    CanvPlateau->BringToFrontOnClick = true;
    CanvPlateau->maskHitValue = 128;
    CanvPlateau->PrepareBuffer();
}

void WinMain::Event_Open()
{
    App* app = App::instance();
    app->DrapOkQuit = false;
    app->DateDuJour = QDateTime::currentDateTime();
    Fncts::DrapMenu = false;
    app->OpEnCours = false;
    DrapCopyCheck = false;
    TricheTest = false;

    CanvPlateau_Open();
    // The board's pictures are decoded on another thread while the menus are made.
    PrechargerPlateau();
    // The icon's pictures are read once the board shows: the desktop takes it as well a
    // moment later, and the first paint comes sooner.
    CanvPlateau->apresPremierePeinture = [this] { setWindowIcon(Ressources::IconeApp()); };
    AddMenuHandlers();
    // The layout would give the window its size only when shown; the resume file's
    // position must be checked against the real size, menu bar included.
    adjustSize();

    // The system's preferences folder (the XDG config home, made with its parents on an
    // account that has none yet), or one beside the program when it cannot be made.
    if (!app->DossierPrefSysteme.isEmpty() && !QFileInfo::exists(app->DossierPrefSysteme))
        QDir().mkpath(app->DossierPrefSysteme);
    if (dossierExiste(app->DossierPrefSysteme))
        app->DossierPref = app->DossierPrefSysteme;
    else if (!app->DossierApplication.isEmpty())
        app->DossierPref = QDir(app->DossierApplication).filePath(QString::fromLatin1(Demarrage::NomDossierPrefsLocal));
    else
        app->DossierPref.clear();

    if (!app->DossierPref.isEmpty() && !QFileInfo::exists(app->DossierPref))
        QDir().mkpath(app->DossierPref);

    if (!dossierExiste(app->DossierPref)) {
        platform().beep();
        Fncts::Rapport(QStringLiteral("Error !\nPlease contact the authors.\n\nImpossible to create the Preferences folder."));
        // No folder: the final save has nowhere to go and is skipped.
        app->DossierPref.clear();
        Fncts::DrapMenu = true;
        close();
        return;
    }

    // What a write killed at its last moment left beside the resume file.
    Fncts::NettoyerTemporaires(app->DossierPref, QString::fromLatin1(Demarrage::NomFichierPrefs), app->DateDuJour);

    const QString fichierPrefs = app->FichierPrefs();
    app->DrapLecturePrefs = true;
    const bool restauree = app->PrefsLire(fichierPrefs, true);
    app->DrapLecturePrefs = false;

    app->DefVolSon();
    MajMenuOptions();
    Initialisation(!restauree, InitTirage);

    Fncts::DrapMenu = true;
    EnableMenuBoutons();

    DebCoup = (Gagne || Perdu) ? NoCoup : 0;

    if (app->WinCtrlOpen)
        MontrerControle();

    show();

    if (restauree) {
        if (!app->DejaDonne && app->AvecDon)
            RappelDon();
    } else {
        MontrerAPropos();
    }

    app->initProg = true;

    if (Demarrage::VerificationDuJourDue(app->DateDuJour, app->DateLaunch, app->AutoCheckUpdt)) {
        Fncts::AlertVerAjour = false;
        LancerVerifMaJ();
    } else {
        Fncts::AlertVerAjour = true;
    }

    app->EvOpDoc(QString());
}

bool WinMain::Event_CancelClose(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    if (!App::instance()->DrapOkQuit && !Fncts::DrapMenu)
        platform().beep();
    return !Fncts::DrapMenu;
}

void WinMain::Event_Close()
{
    App* app = App::instance();
    if (app->DrapOkQuit)
        return;
    app->DrapOkQuit = true;
    if (!app->DossierPref.isEmpty() && !app->DrapLecturePrefs) {
        SignauxDeFin::DebutEcriture();
        app->PrefsEcrire(app->FichierPrefs(), true);
    }
    QCoreApplication::quit();
}

void WinMain::TimerFermeWM_Action()
{
    close();
}

bool WinMain::_FichierQuitter_Action()
{
    return false;
}

void WinMain::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(fermetureApplication)) {
        event->ignore();
        return;
    }
    Event_Close();
    event->accept();
}
