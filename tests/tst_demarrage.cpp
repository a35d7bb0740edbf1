// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window, its fixed shape, and quitting.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "shell/App.h"
#include "shell/Demarrage.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

// init gives each test a fake platform, a temporary folder tree and a freshly built window, with
// App flags reset as they are before a launch. The tests then drive Event_Open, closing and
// relaunching against that tree.
class TestDemarrage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void laFenetreAUneTailleFixeEtSesControles();
    void laConstructionNeFaitAucunTravail();
    void leDemarrageCommenceUnePartieEtRendLaMain();
    void leDemarrageUtiliseLeDossierDePreferencesDuSysteme();
    void unTubeALaPlaceDeLaRepriseNeRetientPasLeDemarrage();
    void sansDossierSystemeLesPreferencesVontAcoteDuProgramme();
    void unDossierDePreferencesImpossibleFermeLeProgramme();
    void fermerPendantUneOperationEstRefuseAvecUnBip();
    void fermerAuReposQuitteUneSeuleFois();
    void leMinuteurDeFermetureFermeLaFenetre();
    void laCommandeQuitterLaisseFaireLaPlateforme();
    void nouvellePartieRepartDeZero();
    void laFenetreReprendSaPlaceAuLancementSuivant_data();
    void laFenetreReprendSaPlaceAuLancementSuivant();
    void laVerificationQuotidienneSuitLeJourCalendaire_data();
    void laVerificationQuotidienneSuitLeJourCalendaire();
    void seuleLaVerificationDuJourChargeLeClientReseau_data();
    void seuleLaVerificationDuJourChargeLeClientReseau();
    void lesTextesSuiventLaLangueDeLUtilisateur_data();
    void lesTextesSuiventLaLangueDeLUtilisateur();

private:
    // Dereferenced twice, (**plateforme), to read the fake's records of beeps, message boxes,
    // sounds and dialogs.
    std::unique_ptr<PlatformeDeTest> plateforme;
    // Holds the system and program folders; everything written under it goes when it is reset.
    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<WinMain> w;
    // The shared App instance; it is not owned here.
    App* app = nullptr;
};

void TestDemarrage::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    dossier = std::make_unique<QTemporaryDir>();
    app = App::instance();
    // The system preferences folder lives in the temporary tree and is created; the program folder
    // path is only named.
    app->DossierPrefSysteme = dossier->filePath(QStringLiteral("config"));
    QDir().mkpath(app->DossierPrefSysteme);
    app->DossierApplication = dossier->filePath(QStringLiteral("bin"));
    app->DossierPref.clear();
    app->DrapOkQuit = false;
    app->initProg = false;
    // OpEnCours true and DrapMenu false are the state before start-up; Event_Open must release
    // both.
    app->OpEnCours = true;
    Fncts::DrapMenu = false;
    w = std::make_unique<WinMain>();
}

void TestDemarrage::cleanup()
{
    Fncts::DrapMenu = true;  // lets the window close
    // The window is destroyed before the folder it may write into.
    w.reset();
    dossier.reset();
    plateforme.reset();
}

void TestDemarrage::laFenetreAUneTailleFixeEtSesControles()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Pioncode"));
    QCOMPARE(w->centralWidget(), w->CanvPlateau);
    QCOMPARE(w->CanvPlateau->size(), QSize(266, 456));
    QCOMPARE(w->CanvPlateau->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(w->SocketVerMaJ != nullptr);
    // The update-check timer fires after 1 ms and the closing timer after 10 ms; neither runs
    // until something starts it.
    QCOMPARE(w->TimerVerMaJ->interval(), 1);
    QCOMPARE(w->TimerFermeWM->interval(), 10);
    QVERIFY(!w->TimerVerMaJ->isActive());
    QVERIFY(!w->TimerFermeWM->isActive());

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Not resizable: the layout pins the window to its content.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->CanvPlateau->size(), QSize(266, 456));
}

void TestDemarrage::laConstructionNeFaitAucunTravail()
{
    QCOMPARE(app->winMain, w.get());
    // Construction only zeroes the code and the colour arrays; the pick area stays empty.
    QCOMPARE(w->Combinaison, (std::array<qint16, 6>{}));
    QCOMPARE(w->CoulPions, (std::array<qint16, 12>{}));
    QVERIFY(w->CoordPionsPioch.isEmpty());
    QVERIFY(!w->isVisible());
    QVERIFY(app->DossierPref.isEmpty());
    QCOMPARE(Fncts::DrapMenu, false);
    // Construction makes no call on the platform at all.
    QVERIFY((**plateforme).journal.isEmpty());
    // Nor is the network module loaded: the update check asks for it when it starts.
    QCOMPARE((**plateforme).clientsVersion, 0);
}

void TestDemarrage::leDemarrageCommenceUnePartieEtRendLaMain()
{
    // Taken before start-up so that DateDuJour can be bracketed.
    const QDateTime avant = QDateTime::currentDateTime();
    // Set true beforehand to show that start-up clears them.
    w->TricheTest = true;
    w->DrapCopyCheck = true;

    w->Event_Open();

    QVERIFY(w->isVisible());
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(app->initProg, true);
    QCOMPARE(app->OpEnCours, false);
    QCOMPARE(app->DrapOkQuit, false);
    QCOMPARE(w->TricheTest, false);
    QCOMPARE(w->DrapCopyCheck, false);
    // One second of slack below the bracket.
    QVERIFY(app->DateDuJour >= avant.addSecs(-1) && app->DateDuJour <= QDateTime::currentDateTime());
    // A new game with the default settings: 4 holes, 6 colours, Débutant.
    QCOMPARE(w->NoCoup, qint16(0));
    QCOMPARE(w->DebCoup, qint16(0));
    // A 4-hole code uses entries 1 to 4, and both ends stay -2.
    QCOMPARE(w->Combinaison[0], qint16(-2));
    QCOMPARE(w->Combinaison[5], qint16(-2));
    for (int c = 1; c <= 4; ++c)
        QVERIFY(w->Combinaison[c] >= 0);
    QCOMPARE((**plateforme).boites, QStringList());
    QCOMPARE((**plateforme).beeps, 0);
    // No check of the day is due: the network module stays where it is.
    QCOMPARE((**plateforme).clientsVersion, 0);
    // The window's icon follows the board's first paint.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The icon is set only after the first paint, hence the wait.
    QTRY_VERIFY(!w->windowIcon().availableSizes().isEmpty());
    QVERIFY(w->windowIcon().availableSizes().contains(QSize(128, 128)));
}

void TestDemarrage::leDemarrageUtiliseLeDossierDePreferencesDuSysteme()
{
    w->Event_Open();
    QCOMPARE(app->DossierPref, app->DossierPrefSysteme);
}

// A named pipe where the resume file should be is not read (opening it would wait for a
// writer for ever): start-up goes on with a new game.
void TestDemarrage::unTubeALaPlaceDeLaRepriseNeRetientPasLeDemarrage()
{
    // The resume file's path inside the system preferences folder.
    const QString reprise = QDir(app->DossierPrefSysteme).filePath(QStringLiteral("Pioncode Prefs.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(reprise).constData(), 0600), 0);
    w->Event_Open();
    QVERIFY(w->isVisible());
    // A new game has started, with no move played.
    QCOMPARE(w->NoCoup, qint16(0));
}

void TestDemarrage::sansDossierSystemeLesPreferencesVontAcoteDuProgramme()
{
    // The system's folder cannot be made: a plain file stands where its parent should be.
    QFile bouchon(dossier->filePath(QStringLiteral("fichier")));
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    // mkpath cannot succeed, because its parent is a plain file.
    app->DossierPrefSysteme = dossier->filePath(QStringLiteral("fichier/config"));

    w->Event_Open();

    // The fallback is a folder beside the program, and it must actually be created.
    const QString attendu = QDir(app->DossierApplication).filePath(QStringLiteral("PioncodePrefs"));
    QCOMPARE(app->DossierPref, attendu);
    QVERIFY(QFileInfo(attendu).isDir());
    QVERIFY(w->isVisible());
}

void TestDemarrage::unDossierDePreferencesImpossibleFermeLeProgramme()
{
    // The system's folder and the program's folder are plain files: nothing can be made.
    app->DossierPrefSysteme = app->DossierApplication + QStringLiteral("/config");
    QFile fichier(app->DossierApplication);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();

    w->Event_Open();

    // Exactly one beep, then one error box, and nothing else.
    QCOMPARE((**plateforme).journal,
             (QStringList{QStringLiteral("beep"),
                          QStringLiteral("box:Error !\nPlease contact the authors.\n\nImpossible to create the Preferences folder.")}));
    QVERIFY(!w->isVisible());
    QCOMPARE(Fncts::DrapMenu, true);
    // The program is closing, and start-up never counts as finished.
    QCOMPARE(app->DrapOkQuit, true);
    QCOMPARE(app->initProg, false);
}

void TestDemarrage::fermerPendantUneOperationEstRefuseAvecUnBip()
{
    w->Event_Open();
    (**plateforme).effacer();
    Fncts::DrapMenu = false;

    // While busy, closing is refused.
    QVERIFY(!w->close());

    QVERIFY(w->isVisible());
    QCOMPARE((**plateforme).beeps, 1);
    QCOMPARE(app->DrapOkQuit, false);
    // Asked directly, the window still cancels the close.
    QCOMPARE(w->Event_CancelClose(true), true);
}

void TestDemarrage::fermerAuReposQuitteUneSeuleFois()
{
    w->Event_Open();
    (**plateforme).effacer();

    QVERIFY(w->close());

    QVERIFY(!w->isVisible());
    QCOMPARE(app->DrapOkQuit, true);
    QCOMPARE((**plateforme).beeps, 0);
    // Once quitting, a refused close no longer beeps.
    Fncts::DrapMenu = false;
    // With DrapOkQuit set, a refused close is silent.
    QCOMPARE(w->Event_CancelClose(true), true);
    QCOMPARE((**plateforme).beeps, 0);
}

void TestDemarrage::leMinuteurDeFermetureFermeLaFenetre()
{
    w->Event_Open();
    // Starting the timer by hand is enough to close the window at rest.
    w->TimerFermeWM->start();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 2000);
    QCOMPARE(app->DrapOkQuit, true);
}

void TestDemarrage::laCommandeQuitterLaisseFaireLaPlateforme()
{
    // The command returns false and sets no flag, leaving the quit itself to the platform.
    QCOMPARE(w->_FichierQuitter_Action(), false);
    QCOMPARE(app->DrapOkQuit, false);
}

void TestDemarrage::nouvellePartieRepartDeZero()
{
    w->Event_Open();
    // Three moves have been played since DebCoup, so the game counts as in progress and the save
    // question is asked.
    w->NoCoup = 3;
    w->DebCoup = 0;
    (**plateforme).effacer();
    // Asked whether to save the game in progress: "Ne pas enregistrer".
    (**plateforme).reponsesDialogue << 3;

    QCOMPARE(w->_FichierNouvellePartie_Action(), true);

    QCOMPARE(w->NoCoup, qint16(0));
    QCOMPARE(w->DebCoup, qint16(0));
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE((**plateforme).boites, QStringList());
    // The new hood shakes sideways.
    QCOMPARE((**plateforme).sons, QStringList{QStringLiteral("Beep3")});
    // The shake queues 24 animated images on the board.
    QCOMPARE(w->CanvPlateau->nbImagesAnimees(), quint64(24));
}

void TestDemarrage::laFenetreReprendSaPlaceAuLancementSuivant_data()
{
    QTest::addColumn<bool>("tientALEcran");

    QTest::newRow("near the bottom right corner, still on the screen: kept") << true;
    QTest::newRow("partly off the left edge: centred") << false;
}

void TestDemarrage::laFenetreReprendSaPlaceAuLancementSuivant()
{
    QFETCH(bool, tientALEcran);
    w->Event_Open();
    const QSize taille = w->size();
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    // Close to the corner: a window taken for bigger than it is would not fit there.
    const QPoint place = tientALEcran ? QPoint(ecran.width() - taille.width() - 10, ecran.height() - taille.height() - 10)
                                      : QPoint(-5, 100);
    w->move(place);
    QVERIFY(w->close());

    // The second launch resets the same flags that init sets, then builds a new window.
    w.reset();
    app->DrapOkQuit = false;
    app->initProg = false;
    Fncts::DrapMenu = false;
    w = std::make_unique<WinMain>();
    w->Event_Open();

    QCOMPARE(w->size(), taille);
    // An off-screen place is replaced by the window centred on the primary screen.
    const QPoint centre((ecran.width() - taille.width()) / 2, (ecran.height() - taille.height()) / 2);
    QCOMPARE(w->pos(), tientALEcran ? place : centre);
}

void TestDemarrage::laVerificationQuotidienneSuitLeJourCalendaire_data()
{
    QTest::addColumn<QDateTime>("aujourdhui");
    QTest::addColumn<QDateTime>("dernier");
    QTest::addColumn<bool>("auto_");
    QTest::addColumn<bool>("due");

    const QDateTime minuit(QDate(2026, 12, 12), QTime(0, 1));
    const QDateTime veille(QDate(2026, 12, 11), QTime(23, 59));
    const QDateTime midi(QDate(2026, 12, 12), QTime(12, 0));
    // Two minutes apart but across midnight, so a new calendar day: the check is due.
    QTest::newRow("23:59 then 00:01 the next day") << minuit << veille << true << true;
    // Same calendar day: the check is not due.
    QTest::newRow("twice the same day") << midi << minuit << true << false;
    // With automatic checking off, it is never due.
    QTest::newRow("a new day but checking is off") << minuit << veille << false << false;
    // A last check later than now is not due.
    QTest::newRow("clock set back a day") << veille << minuit << true << false;
    // A month later, with checking on, it is due.
    QTest::newRow("a month later") << midi << midi.addMonths(-1) << true << true;
}

void TestDemarrage::laVerificationQuotidienneSuitLeJourCalendaire()
{
    QFETCH(QDateTime, aujourdhui);
    QFETCH(QDateTime, dernier);
    QFETCH(bool, auto_);
    QFETCH(bool, due);
    QCOMPARE(Demarrage::VerificationDuJourDue(aujourdhui, dernier, auto_), due);
}

void TestDemarrage::seuleLaVerificationDuJourChargeLeClientReseau_data()
{
    QTest::addColumn<bool>("auto_");

    QTest::newRow("checking on, a week later: the network client, for a silent check") << true;
    QTest::newRow("checking off, a week later: nothing of the network") << false;
}

void TestDemarrage::seuleLaVerificationDuJourChargeLeClientReseau()
{
    QFETCH(bool, auto_);
    // A first launch a week ago leaves its resume file with the setting.
    w->Event_Open();
    // Set before closing, so the resume file keeps the setting and a last date a week back.
    app->AutoCheckUpdt = auto_;
    app->DateDuJour = QDateTime::currentDateTime().addDays(-7);
    QVERIFY(w->close());
    w.reset();
    app->DrapOkQuit = false;
    app->initProg = false;
    Fncts::DrapMenu = false;
    (**plateforme).effacer();
    w = std::make_unique<WinMain>();

    w->Event_Open();

    QCOMPARE(app->AutoCheckUpdt, auto_);
    // The network client is loaded once, and only when the daily check runs.
    QCOMPARE((**plateforme).clientsVersion, auto_ ? 1 : 0);
    // During the silent check, AlertVerAjour is false, and it becomes true again once the check
    // ends.
    QCOMPARE(Fncts::AlertVerAjour, !auto_);
    QCOMPARE(w->SocketVerMaJ->enCours(), auto_);
    // The check of the day says nothing when the server cannot be reached.
    QTRY_VERIFY_WITH_TIMEOUT(!w->SocketVerMaJ->enCours(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Fncts::AlertVerAjour, 10000);
    QCOMPARE((**plateforme).dialogues.size(), 0);
}

void TestDemarrage::lesTextesSuiventLaLangueDeLUtilisateur_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("installee");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("menu");

    // French uses the built-in texts, so no table is installed and the call returns false.
    QTest::newRow("French: built-in texts") << QStringLiteral("fr_FR") << false << QStringLiteral("Ok") << QStringLiteral("Fichier");
    QTest::newRow("English (US)") << QStringLiteral("en_US") << true << QStringLiteral("OK") << QStringLiteral("File");
    QTest::newRow("English (UK)") << QStringLiteral("en_GB") << true << QStringLiteral("OK") << QStringLiteral("File");
    QTest::newRow("German") << QStringLiteral("de_DE") << true << QStringLiteral("OK") << QStringLiteral("Datei");
    QTest::newRow("Spanish") << QStringLiteral("es_ES") << true << QStringLiteral("Aceptar") << QStringLiteral("Archivo");
    QTest::newRow("Italian") << QStringLiteral("it_IT") << true << QStringLiteral("OK") << QStringLiteral("File");
    // A locale without a table also returns false and keeps the French texts.
    QTest::newRow("a language without a table falls back to French") << QStringLiteral("pt_BR") << false
                                                                      << QStringLiteral("Ok") << QStringLiteral("Fichier");
}

void TestDemarrage::lesTextesSuiventLaLangueDeLUtilisateur()
{
    QFETCH(QString, locale);
    QFETCH(bool, installee);
    QFETCH(QString, ok);
    QFETCH(QString, menu);

    // Returns whether a translation table was installed for that locale.
    QCOMPARE(app->InstallerTraduction(QLocale(locale)), installee);
    QCOMPARE(Localisation::Btn_Ok(), ok);
    QCOMPARE(Localisation::Menu_Fichier(), menu);
    // French is restored, so the texts are back to their built-in values for the tests that
    // follow.
    app->InstallerTraduction(QLocale(QStringLiteral("fr_FR")));
    QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
}

PIONCODE_TEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"

