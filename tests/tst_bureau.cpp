// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a real desktop: one game per user and display, documents handed over by
// a second launch or dropped on the window, termination signals, the preferences folder
// of a new account, writes that never go through something other than a regular file,
// leftovers of killed writes, and document paths that lead back to their file.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/IdSprite.h"
#include "persistence/CheminColon.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Demarrage.h"
#include "shell/Fncts.h"
#include "shell/Instance.h"
#include "shell/Signaux.h"
#include "shell/texts/Localisation.h"
#include "support/FichiersDeTest.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMimeData>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <csignal>
#include <future>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A Unix socket file with nobody listening, as a crashed program leaves it.
bool socketAbandonnee(const QString& chemin)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(chemin);
    if (nom.size() >= static_cast<qsizetype>(sizeof(adresse.sun_path))) {
        ::close(s);
        return false;
    }
    std::copy(nom.begin(), nom.end(), adresse.sun_path);
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    ::close(s);
    return ok;
}

// The kind of a path without following links: "file", "link", "fifo", "socket", "dir".
QString genre(const QString& chemin)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return QStringLiteral("none");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("dir");
    return QStringLiteral("file");
}

}

class TestBureau : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void unSecondLancementTransmetSesDocuments_data();
    void unSecondLancementTransmetSesDocuments();
    void uneSocketAbandonneeNEmpechePasLeLancement();
    void deuxLancementsEnMemeTempsLaissentUnSeulProgramme();
    void unMessageQuiNEstPasLeNotreNOuvreRien();
    void lesDocumentsTransmisPrennentLeCheminDuBureau_data();
    void lesDocumentsTransmisPrennentLeCheminDuBureau();
    void unDocumentTransmisParLaSocketEstCharge();
    void deposerDesFichiersOuvreLePremierDocument_data();
    void deposerDesFichiersOuvreLePremierDocument();

    void unSignalDeFinEcritLaPartieUneFoisEtQuitte_data();
    void unSignalDeFinEcritLaPartieUneFoisEtQuitte();
    void uneFinVenueDAilleursEcritAussiLaPartie();
    void unSecondSignalFinitToutDeSuite_data();
    void unSecondSignalFinitToutDeSuite();

    void leDossierDuSystemeEstCreeAvecSesParents();
    void lesTemporairesAbandonnesSontEnleves_data();
    void lesTemporairesAbandonnesSontEnleves();
    void lEcritureNePasseJamaisParAutreChoseQuUnFichier_data();
    void lEcritureNePasseJamaisParAutreChoseQuUnFichier();
    void unOctetAbimeNeCoutePasLaPartie_data();
    void unOctetAbimeNeCoutePasLaPartie();
    void unChargementRateSurUnePartieFinieNeFaitAucunRapport();
    void lesCheminsSontAbsolusEtSansPointPoint_data();
    void lesCheminsSontAbsolusEtSansPointPoint();
    void unDocumentAtteintParPointPointEstRetrouveAuLancementSuivant();

private:
    QString chemin(const QString& nom) const { return QDir::cleanPath(dossier->filePath(nom)); }
    // A saved game of a 6-hole board with 12 colours, different from the game on the board.
    QString documentEnregistre(const QString& nom);

    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<PartieDeTest> jeu;
    App* app = nullptr;
    WinMain* w = nullptr;
};

void TestBureau::init()
{
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
    app = App::instance();
    app->DossierPrefSysteme = chemin(QStringLiteral("config"));
    QDir().mkpath(app->DossierPrefSysteme);
    app->DossierApplication = chemin(QStringLiteral("bin"));
    app->DossierPref = app->DossierPrefSysteme;
    app->FichPartie.clear();
    app->MemCetElt.clear();
    app->DrapOkQuit = false;
    app->initProg = true;
    jeu = std::make_unique<PartieDeTest>();
    w = &jeu->fenetre();
    jeu->nouvellePartie(4, 6, 0);
}

void TestBureau::cleanup()
{
    jeu.reset();
    app->initProg = false;
    app->DrapOkQuit = false;
    app->MemCetElt.clear();
    app->SortieImmediate = [](int statut) { std::_Exit(statut); };
    dossier.reset();
}

QString TestBureau::documentEnregistre(const QString& nom)
{
    const QString document = chemin(nom);
    QDir().mkpath(QFileInfo(document).path());
    jeu->nouvellePartie(6, 12, 2);
    if (!app->PrefsEcrire(document, false))
        return QString();
    jeu->nouvellePartie(4, 6, 0);
    app->FichPartie.clear();
    return document;
}

// --- One game per user and display ---------------------------------------------------

void TestBureau::unSecondLancementTransmetSesDocuments_data()
{
    QTest::addColumn<QStringList>("documents");

    QTest::newRow("no document: the window only comes to the front") << QStringList();
    QTest::newRow("one document") << QStringList{QStringLiteral("/home/anne/Jeux/Partie.pioncode")};
    QTest::newRow("two documents, in order") << QStringList{QStringLiteral("/a/Un.pioncode"), QStringLiteral("/b/Deux.pioncode")};
    QTest::newRow("spaces, accents, a percent sign and a line break")
        << QStringList{QStringLiteral("/home/zoé/Partie sauvée 100%.pioncode"), QStringLiteral("/tmp/deux\nlignes.pioncode")};
}

void TestBureau::unSecondLancementTransmetSesDocuments()
{
    QFETCH(QStringList, documents);
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique premier(nom);
    QCOMPARE(premier.TransmettreOuEcouter({}), false);
    QVERIFY(premier.ecoute());
    QList<QStringList> recus;
    premier.surDocuments = [&recus](const QStringList& d) { recus << d; };

    // The second launch runs in its own thread, as it would in its own process.
    auto second = std::async(std::launch::async, [nom, documents] {
        InstanceUnique autre(nom);
        return autre.TransmettreOuEcouter(documents);
    });
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QCOMPARE(second.get(), true);
    QTRY_COMPARE(recus.size(), 1);
    QCOMPARE(recus.constFirst(), documents);
}

void TestBureau::uneSocketAbandonneeNEmpechePasLeLancement()
{
    const QString nom = chemin(QStringLiteral("instance"));
    QVERIFY(socketAbandonnee(nom));
    QCOMPARE(genre(nom), QStringLiteral("socket"));
    // A lock left by a program that died does not stop it either.
    QVERIFY(ecrire(nom + QStringLiteral(".lock"), "999999\ntst_bureau\n" + QSysInfo::machineHostName().toUtf8() + "\n"));

    InstanceUnique instance(nom);
    QElapsedTimer chrono;
    chrono.start();
    QCOMPARE(instance.TransmettreOuEcouter({QStringLiteral("/x.pioncode")}), false);
    QVERIFY(instance.ecoute());
    QVERIFY2(chrono.elapsed() < 1000, qPrintable(QString::number(chrono.elapsed())));
}

void TestBureau::deuxLancementsEnMemeTempsLaissentUnSeulProgramme()
{
    const QString nom = chemin(QStringLiteral("instance"));
    QVERIFY(socketAbandonnee(nom));  // the worst case: both find a socket to replace
    std::atomic<int> prets{0};
    std::array<std::atomic<int>, 2> resultats{-1, -1};
    auto lancement = [nom, &prets](std::atomic<int>& resultat) {
        auto instance = std::make_unique<InstanceUnique>(nom);
        ++prets;
        while (prets < 2) {
        }
        const bool transmis = instance->TransmettreOuEcouter({});
        resultat = transmis ? 1 : 0;
        // The one that listens keeps answering for a while, as the running game would.
        if (!transmis) {
            QElapsedTimer chrono;
            chrono.start();
            while (chrono.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    };
    std::unique_ptr<QThread> a(QThread::create(lancement, std::ref(resultats[0])));
    std::unique_ptr<QThread> b(QThread::create(lancement, std::ref(resultats[1])));
    a->start();
    b->start();
    QVERIFY(a->wait(10000));
    QVERIFY(b->wait(10000));
    QVERIFY2(resultats[0] + resultats[1] == 1, qPrintable(QStringLiteral("%1 %2").arg(resultats[0]).arg(resultats[1])));
}

void TestBureau::unMessageQuiNEstPasLeNotreNOuvreRien()
{
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique instance(nom);
    QCOMPARE(instance.TransmettreOuEcouter({}), false);
    int appels = 0;
    instance.surDocuments = [&appels](const QStringList&) { ++appels; };

    // A message without its end, then a connection that says nothing and goes.
    QLocalSocket bavard;
    bavard.connectToServer(nom);
    QVERIFY(bavard.waitForConnected(1000));
    bavard.write("/etc/passwd\n");
    bavard.flush();
    QLocalSocket muet;
    muet.connectToServer(nom);
    QVERIFY(muet.waitForConnected(1000));
    muet.disconnectFromServer();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCOMPARE(appels, 0);

    // The server still serves the next launch.
    auto second = std::async(std::launch::async, [nom] { return InstanceUnique::Transmettre(nom, {QStringLiteral("/d.pioncode")}); });
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(second.get());
    QTRY_COMPARE(appels, 1);
}

void TestBureau::lesDocumentsTransmisPrennentLeCheminDuBureau_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<bool>("ouvert");

    const QStringList diapo{QStringLiteral("sound:Diapo")};
    QTest::newRow("idle: opened") << QStringLiteral("repos") << diapo << true;
    QTest::newRow("while an operation runs: refused with a message")
        << QStringLiteral("occupe") << QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_OpEnCours()}
        << false;
    QTest::newRow("a game in progress: the save question first")
        << QStringLiteral("enCours") << QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_EnrPartieEnCours()}
               + diapo
        << true;
    QTest::newRow("not a saved game: a beep") << QStringLiteral("texte") << QStringList{QStringLiteral("beep")} << false;
    QTest::newRow("no document: nothing but the window to the front") << QStringLiteral("aucun") << QStringList() << false;
    QTest::newRow("a damaged document: the read error")
        << QStringLiteral("abime") << QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich(),
                                                  QStringLiteral("sound:Beep3")}
        << false;
}

void TestBureau::lesDocumentsTransmisPrennentLeCheminDuBureau()
{
    QFETCH(QString, cas);
    QFETCH(QStringList, journal);
    QFETCH(bool, ouvert);
    QString document = documentEnregistre(QStringLiteral("Partie.pioncode"));
    QVERIFY(!document.isEmpty());
    if (cas == QLatin1String("texte")) {
        QVERIFY(QFile::rename(document, chemin(QStringLiteral("Partie.txt"))));
        document = chemin(QStringLiteral("Partie.txt"));
    } else if (cas == QLatin1String("abime")) {
        QVERIFY(ecrire(document, "Nb Trous :@: 6\n"));
    } else if (cas == QLatin1String("enCours")) {
        jeu->composer(jeu->rangee({0, 1, 2, 3}));
        jeu->valider();
        jeu->f().reponsesDialogue << 3;  // do not save
    }
    jeu->f().effacer();
    Fncts::DrapMenu = cas != QLatin1String("occupe");
    w->show();

    app->DocumentsRecus(cas == QLatin1String("aucun") ? QStringList() : QStringList{document});

    QCOMPARE(jeu->f().journal, journal);
    QCOMPARE(w->NbTrous, qint16(ouvert ? 6 : 4));
    QCOMPARE(app->FichPartie, ouvert ? document : QString());
    QCOMPARE(jeu->f().boites, QStringList());
    QCOMPARE(app->MemCetElt, QString());
}

void TestBureau::unDocumentTransmisParLaSocketEstCharge()
{
    const QString document = documentEnregistre(QStringLiteral("Jeux/Par la socket.pioncode"));
    QVERIFY(!document.isEmpty());
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique instance(nom);
    QCOMPARE(instance.TransmettreOuEcouter({}), false);
    instance.surDocuments = [this](const QStringList& d) { app->DocumentsRecus(d); };

    auto second = std::async(std::launch::async, [nom, document] { return InstanceUnique::Transmettre(nom, {document}); });
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(second.get());
    QTRY_COMPARE(app->FichPartie, document);
    QCOMPARE(w->NbTrous, qint16(6));
    QCOMPARE(w->NbCouleurs, qint16(12));
}

void TestBureau::deposerDesFichiersOuvreLePremierDocument_data()
{
    QTest::addColumn<QStringList>("fichiers");  // relative to the temporary folder, or URLs
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<bool>("ouvert");

    const QStringList diapo{QStringLiteral("sound:Diapo")};
    QTest::newRow("one saved game") << QStringList{QStringLiteral("Partie.pioncode")} << true << diapo << true;
    QTest::newRow("a text file, then the saved game: the saved game")
        << QStringList{QStringLiteral("Notes.txt"), QStringLiteral("Partie.pioncode")} << true << diapo << true;
    QTest::newRow("only a text file: a beep") << QStringList{QStringLiteral("Notes.txt")} << true << QStringList{QStringLiteral("beep")}
                                              << false;
    QTest::newRow("a web address: not taken") << QStringList{QStringLiteral("https://example.org/Partie.pioncode")} << false
                                              << QStringList() << false;
}

void TestBureau::deposerDesFichiersOuvreLePremierDocument()
{
    QFETCH(QStringList, fichiers);
    QFETCH(bool, accepte);
    QFETCH(QStringList, journal);
    QFETCH(bool, ouvert);
    const QString document = documentEnregistre(QStringLiteral("Partie.pioncode"));
    QVERIFY(ecrire(chemin(QStringLiteral("Notes.txt")), "notes\n"));
    QList<QUrl> urls;
    for (const QString& f : fichiers)
        urls << (f.contains(QLatin1Char(':')) ? QUrl(f) : QUrl::fromLocalFile(chemin(f)));
    QMimeData donnees;
    donnees.setUrls(urls);
    jeu->f().effacer();
    QVERIFY(w->acceptDrops());

    const QPoint ici(100, 100);
    QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &entree);
    QCOMPARE(entree.isAccepted(), accepte);
    QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &depot);
    QCoreApplication::processEvents();

    QCOMPARE(jeu->f().journal, journal);
    QCOMPARE(app->FichPartie, ouvert ? document : QString());
    QCOMPARE(w->NbTrous, qint16(ouvert ? 6 : 4));
}

// --- Signals --------------------------------------------------------------------------

void TestBureau::unSignalDeFinEcritLaPartieUneFoisEtQuitte_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("etat");

    QTest::newRow("SIGTERM, idle") << SIGTERM << QStringLiteral("repos");
    QTest::newRow("SIGHUP, idle") << SIGHUP << QStringLiteral("repos");
    QTest::newRow("SIGINT, idle") << SIGINT << QStringLiteral("repos");
    QTest::newRow("SIGTERM, the control window open") << SIGTERM << QStringLiteral("controle");
    QTest::newRow("SIGTERM during an operation: written, then ended at once") << SIGTERM << QStringLiteral("occupe");
    QTest::newRow("SIGHUP with a modal dialog up: written, then ended at once") << SIGHUP << QStringLiteral("dialogue");
}

void TestBureau::unSignalDeFinEcritLaPartieUneFoisEtQuitte()
{
    QFETCH(int, signal);
    QFETCH(QString, etat);
    const QString prefs = QDir(app->DossierPref).filePath(QString::fromLatin1(Demarrage::NomFichierPrefs));
    // A row being composed: a pawn in the first hole, not validated.
    jeu->composer(jeu->rangee({2}));
    const qint16 pion = w->Essai[1][0];
    QVERIFY(pion >= 0);
    app->WinCtrlOpen = etat == QLatin1String("controle");
    Fncts::DrapMenu = etat != QLatin1String("occupe");
    Fncts::DrapDiagBox = etat == QLatin1String("dialogue");
    QList<int> sorties;
    app->SortieImmediate = [&sorties](int statut) { sorties << statut; };

    SignauxDeFin signaux;
    QVERIFY(signaux.installe());
    int recus = 0;
    signaux.surSignal = [this, &recus](int) {
        ++recus;
        app->QuitterCommeLaCommande();
    };
    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(recus, 1);
    Fncts::DrapDiagBox = false;

    QCOMPARE(app->DrapOkQuit, true);
    const QString texte = QString::fromUtf8(lire(prefs));
    QVERIFY2(texte.contains(QStringLiteral("\nNo Coup :@: 0\n")), qPrintable(texte));
    QVERIFY(texte.contains(QStringLiteral("Fenetre Ctrl Ouv :@: %1\n").arg(app->WinCtrlOpen ? "True" : "False")));
    const QString rangee0 = texte.section(QStringLiteral("Positions Pions :@: True\n"), 1).section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(rangee0.section(QLatin1Char('\t'), 1, 1), QString::number(pion));
    const bool occupe = etat == QLatin1String("occupe") || etat == QLatin1String("dialogue");
    QCOMPARE(sorties, occupe ? QList<int>{0} : QList<int>());

    // Written once: asking again writes nothing.
    QVERIFY(QFile::remove(prefs));
    app->QuitterCommeLaCommande();
    QVERIFY(!QFile::exists(prefs));
    app->WinCtrlOpen = false;
}

void TestBureau::uneFinVenueDAilleursEcritAussiLaPartie()
{
    // The session manager's end arrives as the application's quit, not through the window.
    const QString prefs = QDir(app->DossierPref).filePath(QString::fromLatin1(Demarrage::NomFichierPrefs));
    jeu->composer(jeu->rangee({3}));
    QVERIFY(QMetaObject::invokeMethod(app, "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(app->DrapOkQuit, true);
    QVERIFY(QString::fromUtf8(lire(prefs)).contains(QStringLiteral("Positions Pions :@: True\n")));
    // Once only.
    QVERIFY(QFile::remove(prefs));
    QVERIFY(QMetaObject::invokeMethod(app, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!QFile::exists(prefs));
}

void TestBureau::unSecondSignalFinitToutDeSuite_data()
{
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("second");

    QTest::newRow("SIGTERM twice") << SIGTERM << SIGTERM;
    QTest::newRow("SIGINT, then SIGHUP") << SIGINT << SIGHUP;
}

void TestBureau::unSecondSignalFinitToutDeSuite()
{
    QFETCH(int, premier);
    QFETCH(int, second);
    SignauxDeFin signaux;
    QVERIFY(signaux.installe());
    int recus = 0;
    signaux.surSignal = [&recus](int) { ++recus; };

    // A copy of this process whose main thread never gets to the first signal, as when a
    // write-error message waits for the user: the second one ends it.
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        ::raise(premier);
        ::raise(second);
        ::_exit(0);
    }
    int statut = 0;
    QCOMPARE(::waitpid(enfant, &statut, 0), enfant);
    QVERIFY(WIFEXITED(statut));
    QCOMPARE(WEXITSTATUS(statut), 128 + second);
    // The child's first signal reached the shared pair; this process itself goes on.
    QTRY_COMPARE(recus, 1);
}

// --- Folders and files ----------------------------------------------------------------

void TestBureau::leDossierDuSystemeEstCreeAvecSesParents()
{
    // A new account: neither ~/.config nor the home's own folders above it exist yet.
    jeu.reset();
    app->initProg = false;
    app->DossierPref.clear();
    app->DossierPrefSysteme = chemin(QStringLiteral("maison/neuve/.config"));
    PlatformeDeTest plateforme;
    auto fenetre = std::make_unique<WinMain>();
    fenetre->Event_Open();
    QCOMPARE(app->DossierPref, app->DossierPrefSysteme);
    QVERIFY(QFileInfo(app->DossierPrefSysteme).isDir());
    QCOMPARE(plateforme->boites, QStringList());
    QVERIFY(fenetre->close());
    QVERIFY(QFileInfo::exists(QDir(app->DossierPrefSysteme).filePath(QStringLiteral("Pioncode Prefs.txt"))));
    QVERIFY(!QFileInfo::exists(chemin(QStringLiteral("bin/PioncodePrefs"))));
    Fncts::DrapMenu = true;
    fenetre.reset();
}

void TestBureau::lesTemporairesAbandonnesSontEnleves_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("age");  // seconds
    QTest::addColumn<bool>("notreNom");
    QTest::addColumn<bool>("enleve");

    QTest::newRow("ours, two minutes old") << QStringLiteral("Pioncode Prefs.txt.aB3xYz") << 120 << true << true;
    QTest::newRow("ours, a day old") << QStringLiteral("Pioncode Prefs.txt.Q1w2E3") << 86400 << true << true;
    QTest::newRow("ours, ten seconds old: a write may be under way") << QStringLiteral("Pioncode Prefs.txt.aB3xYz") << 10 << true << false;
    QTest::newRow("a backup the user made") << QStringLiteral("Pioncode Prefs.txt.bak") << 86400 << false << false;
    QTest::newRow("seven characters") << QStringLiteral("Pioncode Prefs.txt.aB3xYz7") << 86400 << false << false;
    QTest::newRow("another file's") << QStringLiteral("Autre.txt.aB3xYz") << 86400 << false << false;
    QTest::newRow("the resume file itself") << QStringLiteral("Pioncode Prefs.txt") << 86400 << false << false;
}

void TestBureau::lesTemporairesAbandonnesSontEnleves()
{
    QFETCH(QString, nom);
    QFETCH(int, age);
    QFETCH(bool, notreNom);
    QFETCH(bool, enleve);
    const QString d = chemin(QStringLiteral("prefs"));
    QDir().mkpath(d);
    const QString fichier = QDir(d).filePath(nom);
    QVERIFY(ecrire(fichier, "Date Launch :@: 2026"));
    const QDateTime maintenant = QDateTime::currentDateTime();
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(maintenant.addSecs(-age), QFileDevice::FileModificationTime));
    f.close();
    // A link of our name, however old, is not ours to remove, nor what it leads to.
    const QString lien = QDir(d).filePath(QStringLiteral("Pioncode Prefs.txt.LiEn00"));
    QVERIFY(QFile::link(chemin(QStringLiteral("config")), lien));

    QCOMPARE(Fncts::NettoyerTemporaires(d, QStringLiteral("Pioncode Prefs.txt"), maintenant), enleve ? 1 : 0);
    QCOMPARE(QFileInfo::exists(fichier), !enleve);

    // Two days later, every one of ours is stale.
    QCOMPARE(Fncts::NettoyerTemporaires(d, QStringLiteral("Pioncode Prefs.txt"), maintenant.addDays(2)), notreNom && !enleve ? 1 : 0);
    QCOMPARE(QFileInfo::exists(fichier), !notreNom);
    QCOMPARE(genre(lien), QStringLiteral("link"));
    QVERIFY(QFileInfo(chemin(QStringLiteral("config"))).isDir());
}

void TestBureau::lEcritureNePasseJamaisParAutreChoseQuUnFichier_data()
{
    QTest::addColumn<QString>("cible");  // what the path is
    QTest::addColumn<bool>("modePrefs");
    QTest::addColumn<bool>("ecrit");

    for (bool prefs : {true, false}) {
        const char* mode = prefs ? "resume file: " : "document: ";
        QTest::addRow("%sa regular file", mode) << QStringLiteral("file") << prefs << true;
        QTest::addRow("%snothing yet", mode) << QStringLiteral("none") << prefs << true;
        QTest::addRow("%sa link to a regular file: written at its target", mode) << QStringLiteral("link-file") << prefs << true;
        QTest::addRow("%sa link to a link to a regular file", mode) << QStringLiteral("link-link-file") << prefs << true;
        QTest::addRow("%sa broken link: its target made", mode) << QStringLiteral("link-none") << prefs << true;
        QTest::addRow("%sa FIFO", mode) << QStringLiteral("fifo") << prefs << false;
        QTest::addRow("%sa link to a FIFO", mode) << QStringLiteral("link-fifo") << prefs << false;
        QTest::addRow("%sa socket, as a device would be", mode) << QStringLiteral("socket") << prefs << false;
        QTest::addRow("%sa link to a socket", mode) << QStringLiteral("link-socket") << prefs << false;
        QTest::addRow("%sa folder", mode) << QStringLiteral("dir") << prefs << false;
        QTest::addRow("%sa link to a folder", mode) << QStringLiteral("link-dir") << prefs << false;
    }
}

void TestBureau::lEcritureNePasseJamaisParAutreChoseQuUnFichier()
{
    QFETCH(QString, cible);
    QFETCH(bool, modePrefs);
    QFETCH(bool, ecrit);
    const QString fichier = chemin(QStringLiteral("Pioncode Prefs.txt"));
    const QString autre = chemin(QStringLiteral("ailleurs/vrai"));
    QDir().mkpath(chemin(QStringLiteral("ailleurs")));
    const bool lien = cible.startsWith(QLatin1String("link-"));
    const QString genreCible = lien ? cible.mid(5) : cible;
    const QString dest = lien ? autre : fichier;
    auto faire = [](const QString& g, const QString& ou) {
        if (g == QLatin1String("file"))
            return ecrire(ou, "ancien\n");
        if (g == QLatin1String("fifo"))
            return ::mkfifo(QFile::encodeName(ou).constData(), 0600) == 0;
        if (g == QLatin1String("socket"))
            return socketAbandonnee(ou);
        if (g == QLatin1String("dir"))
            return QDir().mkpath(ou);
        return true;  // none
    };
    if (genreCible == QLatin1String("link-file")) {
        QVERIFY(faire(QStringLiteral("file"), autre + QStringLiteral("2")));
        QVERIFY(QFile::link(autre + QStringLiteral("2"), autre));
    } else {
        QVERIFY(faire(genreCible, dest));
    }
    if (lien)
        QVERIFY(QFile::link(autre, fichier));
    const QString genreAvant = genre(dest);

    const bool resultat = app->PrefsEcrire(fichier, modePrefs);

    QCOMPARE(resultat, modePrefs || ecrit);
    if (ecrit) {
        QCOMPARE(jeu->f().journal, QStringList());
        // The target holds the game; a link stays a link.
        QVERIFY(QString::fromUtf8(lire(fichier)).contains(QStringLiteral("Positions Pions :@: True")));
        QCOMPARE(genre(fichier), lien ? QStringLiteral("link") : QStringLiteral("file"));
        if (genreCible == QLatin1String("link-file"))
            QCOMPARE(genre(autre), QStringLiteral("link"));
    } else {
        QStringList attendu(modePrefs ? 3 : 1, QStringLiteral("beep"));
        attendu << QStringLiteral("dialog:") + Localisation::Txt_ErreurEcritFich();
        QCOMPARE(jeu->f().journal, attendu);
        QCOMPARE(genre(dest), genreAvant);
        if (lien)
            QCOMPARE(genre(fichier), QStringLiteral("link"));
    }
    // Nothing left beside it.
    QCOMPARE(QDir(dossier->path()).entryList({QStringLiteral("Pioncode Prefs.txt.*")}, QDir::AllEntries | QDir::System), QStringList());
    QCOMPARE(QDir(chemin(QStringLiteral("ailleurs"))).entryList({QStringLiteral("vrai*.*")}, QDir::AllEntries | QDir::System), QStringList());
}

void TestBureau::unOctetAbimeNeCoutePasLaPartie_data()
{
    QTest::addColumn<QByteArray>("avant");  // inserted before the text of this line...
    QTest::addColumn<QByteArray>("octets"); // ...these bytes
    QTest::addColumn<bool>("garde");

    QTest::newRow("a Latin-1 é in the document's remembered path") << QByteArray("Fichier Partie :@: ") << QByteArray("\xE9") << true;
    QTest::newRow("a cut sequence in the launch date") << QByteArray("Date Launch :@: ") << QByteArray("\xC3") << true;
    QTest::newRow("a stray byte in the skin's key") << QByteArray("No Skin") << QByteArray("\xFF") << true;
    QTest::newRow("a stray byte in an attempt row") << QByteArray("Positions Pions :@: True\n") << QByteArray("\xFF") << false;
}

void TestBureau::unOctetAbimeNeCoutePasLaPartie()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, octets);
    QFETCH(bool, garde);
    jeu->nouvellePartie(6, 10, 1);
    jeu->composer(jeu->rangee({0, 1, 2, 3, 4, 5}));
    jeu->valider();
    w->NoSkin = 3;
    const auto essai = w->Essai;
    const QString prefs = chemin(QStringLiteral("config/Pioncode Prefs.txt"));
    QVERIFY(app->PrefsEcrire(prefs, true));
    QByteArray contenu = lire(prefs);
    QVERIFY(contenu.contains(avant));
    contenu.insert(contenu.indexOf(avant) + avant.size(), octets);
    QVERIFY(ecrire(prefs, contenu));
    jeu->nouvellePartie(4, 6, 0);
    jeu->f().effacer();

    QCOMPARE(app->PrefsLire(prefs, true), garde);

    if (garde) {
        QCOMPARE(jeu->f().journal, QStringList());
        QCOMPARE(w->NbTrous, qint16(6));
        QCOMPARE(w->NbCouleurs, qint16(10));
        QCOMPARE(w->Essai, essai);
        // The damaged line alone is forgotten.
        QCOMPARE(w->NoSkin, qint16(avant.startsWith("No Skin") ? 0 : 3));
    } else {
        QCOMPARE(jeu->f().journal.constLast(), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich());
    }
}

void TestBureau::unChargementRateSurUnePartieFinieNeFaitAucunRapport()
{
    // A game won: the hood is open and the board locked.
    jeu->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    jeu->composer(jeu->rangee({0, 1, 2, 3}));
    jeu->valider();
    QVERIFY(w->Gagne);
    QCOMPARE(jeu->toile().PicIDNo(IdSprite::Capot), qint16(-1));
    const QString document = chemin(QStringLiteral("Abime.pioncode"));
    QVERIFY(ecrire(document, QByteArray("Nb Trous :@: 6\nCombinaison :@: 1\n")));
    jeu->f().effacer();

    w->OuvrPartie(document);

    QCOMPARE(jeu->f().boites, QStringList());
    QCOMPARE(jeu->f().journal, (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich()}));
    QVERIFY(w->Gagne);
    QCOMPARE(Fncts::DrapMenu, true);
}

// --- Paths ----------------------------------------------------------------------------

void TestBureau::lesCheminsSontAbsolusEtSansPointPoint_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("already clean") << QStringLiteral("/home/anne/Partie.pioncode") << QStringLiteral("/home/anne/Partie.pioncode");
    QTest::newRow("above the root") << QStringLiteral("/../../x.pioncode") << QStringLiteral("/x.pioncode");
    QTest::newRow("the parent of the root") << QStringLiteral("/..") << QStringLiteral("/");
    QTest::newRow("dots inside") << QStringLiteral("/a/./b/../c.pioncode") << QStringLiteral("/a/c.pioncode");
    QTest::newRow("doubled slashes") << QStringLiteral("//a///b.pioncode") << QStringLiteral("/a/b.pioncode");
    QTest::newRow("relative, climbing out of the root")
        << QStringLiteral("../../../../../../../../../../../../../../../../x.pioncode") << QStringLiteral("/x.pioncode");
    // Qt reads a path that begins with ':' as one of its resources, not as a file here.
    QTest::newRow("relative, the name beginning with a colon")
        << QStringLiteral(":Partie.pioncode") << QDir::currentPath() + QStringLiteral("/:Partie.pioncode");
}

void TestBureau::lesCheminsSontAbsolusEtSansPointPoint()
{
    QFETCH(QString, chemin);
    QFETCH(QString, attendu);
    QCOMPARE(Fncts::CheminAbsolu(chemin), attendu);
    QCOMPARE(Fncts::DocumentArgument(chemin), attendu);
    if (chemin.startsWith(QLatin1Char('/')))
        QCOMPARE(Fncts::DocumentArgument(QStringLiteral("file://") + chemin), attendu);
    const QString colon = Fncts::AbsPath_f(chemin);
    QVERIFY2(!colon.contains(QLatin1String("..")), qPrintable(colon));
}

void TestBureau::unDocumentAtteintParPointPointEstRetrouveAuLancementSuivant()
{
    const QString document = documentEnregistre(QStringLiteral("Jeux/Partie.pioncode"));
    // Through a link to the folder, then up and down again by "..": the link is kept.
    QVERIFY(QFile::link(chemin(QStringLiteral("Jeux")), chemin(QStringLiteral("Raccourci"))));
    QString detour = chemin(QStringLiteral("Raccourci/Partie.pioncode"));
    detour = QStringLiteral("/..") + QString(detour).replace(QLatin1String("/Raccourci/"), QLatin1String("/Raccourci/../Raccourci/./"));
    jeu->f().effacer();

    w->OuvrPartie(detour);

    QCOMPARE(app->FichPartie, chemin(QStringLiteral("Raccourci/Partie.pioncode")));
    const QString colon = Fncts::AbsPath_f(app->FichPartie);
    QCOMPARE(Fncts::GetFitemAbsPath(colon, true), chemin(QStringLiteral("Raccourci/Partie.pioncode")));
    QCOMPARE(QFileInfo(Fncts::GetFitemAbsPath(colon, false)).canonicalFilePath(), QFileInfo(document).canonicalFilePath());
}

PIONCODE_TEST_MAIN(TestBureau)
#include "tst_bureau.moc"
