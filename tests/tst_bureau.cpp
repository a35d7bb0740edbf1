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
#include "shell/NotificationDemarrage.h"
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
#include <QTemporaryFile>
#include <QTest>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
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
    // Binding creates the socket file; closing without listening or unlinking leaves a file that
    // no process answers on.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = QFile::encodeName(chemin);
    // sun_path must hold the name and a closing zero; adresse is zeroed, so a name one byte
    // shorter than the field is still terminated.
    if (nom.size() >= static_cast<qsizetype>(sizeof(adresse.sun_path))) {
        ::close(s);
        return false;
    }
    std::copy(nom.begin(), nom.end(), adresse.sun_path);
    // Returns whether the socket file could be made at that path.
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    ::close(s);
    return ok;
}

// While it lives, what the program writes on stderr goes to a file; lignes() gives the
// program's own lines ("pioncode: ..."), Qt's warnings left out.
class StderrCapture {
public:
    StderrCapture()
    {
        // If no temporary file opens, stderr is not redirected and lignes later finds nothing to
        // read.
        if (!fichier.open())
            return;
        // Flushed first so earlier output stays on the real stderr.
        std::fflush(stderr);
        sauve = ::dup(STDERR_FILENO);
        ::dup2(fichier.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { rendre(); }
    QList<QByteArray> lignes()
    {
        rendre();
        QFile f(fichier.fileName());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> miennes;
        const QList<QByteArray> toutes = f.readAll().split('\n');
        for (const QByteArray& l : toutes) {
            // Only lines with the program's prefix are kept.
            if (l.startsWith("pioncode:"))
                miennes << l;
        }
        return miennes;
    }

private:
    // A second call after restoring does nothing, since sauve is then -1.
    void rendre()
    {
        if (sauve < 0)
            return;
        std::fflush(stderr);
        ::dup2(sauve, STDERR_FILENO);
        ::close(sauve);
        sauve = -1;
    }
    QTemporaryFile fichier;
    int sauve = -1;
};

// The kind of a path without following links: "file", "link", "fifo", "socket", "dir".
QString genre(const QString& chemin)
{
    struct stat st {};
    // lstat reports a link as itself, not its target; a missing path gives "none".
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
    // Any other kind, a device included, is reported as "file".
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
    void uneTransmissionDeToutesTaillesArrive_data();
    void uneTransmissionDeToutesTaillesArrive();
    void uneSocketVivanteNEstJamaisPrise();
    void leJetonDActivationVoyageAvecLesDocuments();
    void unSeulJeuParUtilisateurQuelQueSoitLAffichage();
    void laSocketVitDansUnDossierPrive_data();
    void laSocketVitDansUnDossierPrive();
    void laSocketEstEnleveeALaFin();
    void uneTransmissionOuvreSonPremierDocument();
    void unSeulRefusALaFois();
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
    void unSignalQuiNePeutEcrireLaPartieFinitSansBoite_data();
    void unSignalQuiNePeutEcrireLaPartieFinitSansBoite();
    void laCommandeQuitterDitLEcritureRateeDansUneBoite();
    void unLancementTransmisEstTermineAupresDuLanceur_data();
    void unLancementTransmisEstTermineAupresDuLanceur();
    void leMessageDeFinDeLancement_data();
    void leMessageDeFinDeLancement();

    void leDossierDuSystemeEstCreeAvecSesParents();
    void lesTemporairesAbandonnesSontEnleves_data();
    void lesTemporairesAbandonnesSontEnleves();
    void lEcritureNePasseJamaisParAutreChoseQuUnFichier_data();
    void lEcritureNePasseJamaisParAutreChoseQuUnFichier();
    void unOctetAbimeNeCoutePasLaPartie_data();
    void unOctetAbimeNeCoutePasLaPartie();
    void unOctetAbimeDansChaqueLigne_data();
    void unOctetAbimeDansChaqueLigne();
    void uneEcritureNeLaisseQueLeFichier();
    void unChargementRateSurUnePartieFinieNeFaitAucunRapport();
    void lesCheminsSontAbsolusEtSansPointPoint_data();
    void lesCheminsSontAbsolusEtSansPointPoint();
    void unDocumentAtteintParPointPointEstRetrouveAuLancementSuivant();

private:
    // Lexically cleaned path inside the test's temporary folder.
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
    // The system preferences folder lives in the temporary folder and is created at once.
    app->DossierPrefSysteme = chemin(QStringLiteral("config"));
    QDir().mkpath(app->DossierPrefSysteme);
    app->DossierApplication = chemin(QStringLiteral("bin"));
    app->DossierPref = app->DossierPrefSysteme;
    // Fields of the shared App left by an earlier test are cleared.
    app->FichPartie.clear();
    app->MemCetElt.clear();
    app->DrapOkQuit = false;
    app->initProg = true;
    jeu = std::make_unique<PartieDeTest>();
    w = &jeu->fenetre();
    // Every test starts on a 4-hole, 6-colour game at level 0, which checks such as NbTrous == 4
    // rely on.
    jeu->nouvellePartie(4, 6, 0);
}

void TestBureau::cleanup()
{
    // The game goes before the flags it may still read are reset.
    jeu.reset();
    app->initProg = false;
    app->DrapOkQuit = false;
    app->MemCetElt.clear();
    // Signal tests swap in a recorder that captures a local list; this puts the real immediate
    // exit back before that list is gone.
    app->SortieImmediate = [](int statut) { std::_Exit(statut); };
    app->FinSurSignal = false;
    app->EchecEcriturePrefs = false;
    app->StatutDeFin = 0;
    dossier.reset();
}

QString TestBureau::documentEnregistre(const QString& nom)
{
    // The folder is made first so names with subfolders can be written.
    const QString document = chemin(nom);
    QDir().mkpath(QFileInfo(document).path());
    // Switches to a 6-hole, 12-colour, level-2 game, so a board with 6 holes later proves this
    // document was loaded.
    jeu->nouvellePartie(6, 12, 2);
    // false writes a document rather than the resume file; an empty string tells callers the write
    // failed.
    if (!app->PrefsEcrire(document, false))
        return QString();
    jeu->nouvellePartie(4, 6, 0);
    // Clearing the remembered document makes a later FichPartie equal to the path proof of a load.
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
    // Special characters, a line break among them, must arrive unchanged in every path.
    QTest::newRow("spaces, accents, a percent sign and a line break")
        << QStringList{QStringLiteral("/home/zoé/Partie sauvée 100%.pioncode"), QStringLiteral("/tmp/deux\nlignes.pioncode")};
}

void TestBureau::unSecondLancementTransmetSesDocuments()
{
    QFETCH(QStringList, documents);
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique premier(nom);
    // The first launch finds no game and becomes it: false means it listens.
    QCOMPARE(premier.TransmettreOuEcouter({}), false);
    QVERIFY(premier.ecoute());
    QList<QStringList> recus;
    premier.surDocuments = [&recus](const QStringList& d) { recus << d; };

    // The second launch runs in its own thread, as it would in its own process.
    auto second = std::async(std::launch::async, [nom, documents] {
        InstanceUnique autre(nom);
        return autre.TransmettreOuEcouter(documents);
    });
    // QTRY keeps the main thread's events running, which is where the first launch's server
    // answers; a plain wait would never finish.
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QCOMPARE(second.get(), true);
    QTRY_COMPARE(recus.size(), 1);
    // One call, with the paths in their order.
    QCOMPARE(recus.constFirst(), documents);
}

void TestBureau::uneSocketAbandonneeNEmpechePasLeLancement()
{
    const QString nom = chemin(QStringLiteral("instance"));
    // The socket file is left with nobody listening, as a crashed game would leave it.
    QVERIFY(socketAbandonnee(nom));
    QCOMPARE(genre(nom), QStringLiteral("socket"));
    // A lock left by a program that died does not stop it either.
    QVERIFY(ecrire(nom + QStringLiteral(".lock"), "999999\ntst_bureau\n" + QSysInfo::machineHostName().toUtf8() + "\n"));

    InstanceUnique instance(nom);
    QElapsedTimer chrono;
    chrono.start();
    // With no live game to hand over to, the launch takes the place and listens.
    QCOMPARE(instance.TransmettreOuEcouter({QStringLiteral("/x.pioncode")}), false);
    QVERIFY(instance.ecoute());
    // Under a second: the leftovers hold nothing up.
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
        // Each thread waits until both are ready, so the two calls really race.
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
    // Exactly one handed over and one listened; the two results add up to 1.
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
    // A line with no end mark for the message.
    bavard.write("/etc/passwd\n");
    bavard.flush();
    QLocalSocket muet;
    muet.connectToServer(nom);
    QVERIFY(muet.waitForConnected(1000));
    muet.disconnectFromServer();
    // Twenty rounds of events give the server time to handle both connections.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCOMPARE(appels, 0);

    // The server still serves the next launch.
    auto second = std::async(std::launch::async, [nom] { return InstanceUnique::Transmettre(nom, {QStringLiteral("/d.pioncode")}); });
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(second.get());
    // A proper message still reaches the callback, once.
    QTRY_COMPARE(appels, 1);
}

void TestBureau::lesDocumentsTransmisPrennentLeCheminDuBureau_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<bool>("ouvert");

    // The slide sound the journal records when a document opens.
    const QStringList diapo{QStringLiteral("sound:Diapo")};
    QTest::newRow("idle: opened") << QStringLiteral("repos") << diapo << true;
    // DrapMenu lowered stands for an operation running: a beep and the busy message, nothing
    // opened.
    QTest::newRow("while an operation runs: refused with a message")
        << QStringLiteral("occupe") << QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_OpEnCours()}
        << false;
    // A row has been played, so the save question comes first; once answered, the document opens.
    QTest::newRow("a game in progress: the save question first")
        << QStringLiteral("enCours") << QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_EnrPartieEnCours()}
               + diapo
        << true;
    QTest::newRow("not a saved game: a beep") << QStringLiteral("texte") << QStringList{QStringLiteral("beep")} << false;
    QTest::newRow("no document: nothing but the window to the front") << QStringLiteral("aucun") << QStringList() << false;
    // Beep, read error, then the extra sound after the error.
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
        // Renamed to .txt, its content still a saved game, so only its name changes.
        QVERIFY(QFile::rename(document, chemin(QStringLiteral("Partie.txt"))));
        document = chemin(QStringLiteral("Partie.txt"));
    } else if (cas == QLatin1String("abime")) {
        // A single line replaces the document, which can no longer be loaded.
        QVERIFY(ecrire(document, "Nb Trous :@: 6\n"));
    } else if (cas == QLatin1String("enCours")) {
        jeu->composer(jeu->rangee({0, 1, 2, 3}));
        jeu->valider();
        // The queued answer to the save question that follows.
        jeu->f().reponsesDialogue << 3;  // do not save
    }
    // The journal is emptied so it only shows what handling the documents produced.
    jeu->f().effacer();
    Fncts::DrapMenu = cas != QLatin1String("occupe");
    w->show();

    app->DocumentsRecus(cas == QLatin1String("aucun") ? QStringList() : QStringList{document});

    QCOMPARE(jeu->f().journal, journal);
    // 6 holes only if the document loaded; the board had 4.
    QCOMPARE(w->NbTrous, qint16(ouvert ? 6 : 4));
    QCOMPARE(app->FichPartie, ouvert ? document : QString());
    // Dialogs go to the journal; boxes, which are separate, must not appear.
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
    // The callback hands the paths to App as the program does.
    instance.surDocuments = [this](const QStringList& d) { app->DocumentsRecus(d); };

    auto second = std::async(std::launch::async, [nom, document] { return InstanceUnique::Transmettre(nom, {document}); });
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(second.get());
    // Loading happens on the main thread once the message arrives, hence the polling.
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
    // The text file is skipped in favour of the first saved game in the list.
    QTest::newRow("a text file, then the saved game: the saved game")
        << QStringList{QStringLiteral("Notes.txt"), QStringLiteral("Partie.pioncode")} << true << diapo << true;
    QTest::newRow("only a text file: a beep") << QStringList{QStringLiteral("Notes.txt")} << true << QStringList{QStringLiteral("beep")}
                                              << false;
    // A remote address is refused at drag-enter and nothing is logged.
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
    // The window must accept drops at all.
    QVERIFY(w->acceptDrops());

    const QPoint ici(100, 100);
    QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &entree);
    // The drag-enter result tells whether the window would take the drop.
    QCOMPARE(entree.isAccepted(), accepte);
    // The drop is sent even when entry was refused, so a refused drop is shown to open nothing.
    QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &depot);
    // Anything the drop queued runs before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(jeu->f().journal, journal);
    QCOMPARE(app->FichPartie, ouvert ? document : QString());
    QCOMPARE(w->NbTrous, qint16(ouvert ? 6 : 4));
}


// --- Hand-overs of any size, one game per user --------------------------------------------

namespace {
// The inode of a path, without following links; 0 when there is none.
quint64 inode(const QString& chemin)
{
    struct stat st {};
    // 0 stands for no such path.
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 ? static_cast<quint64>(st.st_ino) : 0;
}

// Paths of about 100 bytes each until the message reaches taille bytes.
QStringList documentsDeTaille(qint64 taille)
{
    QStringList documents;
    // Each path adds its length plus 1; about 98 characters plus its number, so 1 MB needs about
    // 10,000 paths.
    qint64 total = 1;
    int n = 0;
    // A size of 0 gives an empty list.
    while (total < taille) {
        const QString d = QStringLiteral("/home/joueur/Parties/%1/partie-%2.pioncode").arg(QString(60, QLatin1Char('x'))).arg(n++);
        documents << d;
        total += d.size() + 1;
    }
    return documents;
}
}

void TestBureau::uneTransmissionDeToutesTaillesArrive_data()
{
    QTest::addColumn<qint64>("taille");

    QTest::newRow("0 B: no document") << qint64(0);
    QTest::newRow("just under 64 KB") << qint64(64 * 1024 - 200);
    QTest::newRow("just over 64 KB") << qint64(64 * 1024 + 200);
    QTest::newRow("1 MB (10,000 files from the launcher)") << qint64(1024 * 1024);
}

void TestBureau::uneTransmissionDeToutesTaillesArrive()
{
    QFETCH(qint64, taille);
    const QStringList documents = documentsDeTaille(taille);
    // The encoded message really reaches at least the wanted size.
    QVERIFY(InstanceUnique::Encoder(documents).size() >= taille);
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique premier(nom);
    QCOMPARE(premier.TransmettreOuEcouter({}), false);
    QCOMPARE(premier.issue(), InstanceUnique::Issue::Ecoute);
    // The socket file's inode, to check afterwards that it was never replaced.
    const quint64 avant = inode(nom);
    QVERIFY(avant != 0);
    QList<QStringList> recus;
    premier.surDocuments = [&recus](const QStringList& d) { recus << d; };

    auto second = std::async(std::launch::async, [nom, documents] {
        InstanceUnique autre(nom);
        const bool fin = autre.TransmettreOuEcouter(documents);
        // True only when the launch handed over, says so, and did not start listening.
        return fin && autre.issue() == InstanceUnique::Issue::Transmis && !autre.ecoute();
    });
    // Up to 20 s, enough for the 1 MB case.
    QTRY_VERIFY_WITH_TIMEOUT(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 20000);
    QVERIFY(second.get());
    QTRY_COMPARE(recus.size(), 1);
    QCOMPARE(recus.constFirst(), documents);
    // The running game still owns the very socket it made.
    QCOMPARE(inode(nom), avant);
    QVERIFY(premier.ecoute());
}

void TestBureau::uneSocketVivanteNEstJamaisPrise()
{
    // Something listens but does not take the message (a game of another version, or
    // one that refuses it): the launch says so and leaves the socket alone.
    const QString nom = chemin(QStringLiteral("instance"));
    // A plain server that reads what it gets, answers "non" and hangs up.
    QLocalServer autre;
    QVERIFY(autre.listen(nom));
    const quint64 avant = inode(nom);
    connect(&autre, &QLocalServer::newConnection, &autre, [&autre] {
        while (QLocalSocket* s = autre.nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, s, [s] {
                s->readAll();
                s->write("non\n");
                s->flush();
                s->disconnectFromServer();
            });
        }
    });

    auto lancement = std::async(std::launch::async, [nom] {
        InstanceUnique instance(nom);
        const bool fin = instance.TransmettreOuEcouter({QStringLiteral("/a.pioncode")});
        // The launch reports a failure and does not take over the socket.
        return fin && instance.issue() == InstanceUnique::Issue::Echec && !instance.ecoute();
    });
    QTRY_VERIFY_WITH_TIMEOUT(lancement.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 20000);
    QVERIFY(lancement.get());
    // Same inode, and the other server still listens: its socket was left in place.
    QCOMPARE(inode(nom), avant);
    QVERIFY(autre.isListening());
}

void TestBureau::leJetonDActivationVoyageAvecLesDocuments()
{
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique premier(nom);
    QCOMPARE(premier.TransmettreOuEcouter({}), false);
    QStringList recus;
    QByteArray wayland;
    QByteArray x11;
    // The tokens are read inside the callback, as they only hold for that hand-over.
    premier.surDocuments = [&](const QStringList& d) {
        recus = d;
        wayland = premier.jetonWaylandRecu();
        x11 = premier.jetonX11Recu();
    };
    // A path whose text looks like an environment assignment must arrive as a path.
    const QStringList documents{QStringLiteral("/home/zoé/XDG_ACTIVATION_TOKEN=x.pioncode")};
    auto second = std::async(std::launch::async, [nom, documents] {
        InstanceUnique autre(nom);
        // The two extra arguments are the tokens read back as Wayland and X11; the first holds a
        // space and an '='.
        return autre.TransmettreOuEcouter(documents, "kwin-4f2 a=b", "launcher-12_TIME34567");
    });
    QTRY_VERIFY(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(second.get());
    QTRY_COMPARE(recus, documents);
    QCOMPARE(wayland, QByteArray("kwin-4f2 a=b"));
    QCOMPARE(x11, QByteArray("launcher-12_TIME34567"));
    // Meant for that hand-over only.
    QCOMPARE(premier.jetonWaylandRecu(), QByteArray());
}

void TestBureau::unSeulJeuParUtilisateurQuelQueSoitLAffichage()
{
    // The resume file is the user's: two displays, or two names of one screen, share one game.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QStringList noms;
    for (const char* d : {":1", ":1.0", ":7"}) {
        qputenv("DISPLAY", d);
        noms << InstanceUnique::NomParDefaut();
    }
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    noms << InstanceUnique::NomParDefaut();
    // Unset again when they were unset before, otherwise put back.
    display.isNull() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", display);
    wayland.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", wayland);

    QVERIFY(!noms.constFirst().isEmpty());
    for (const QString& n : std::as_const(noms))
        QCOMPARE(n, noms.constFirst());
    // The name depends only on the user id, never on the display.
    QCOMPARE(QFileInfo(noms.constFirst()).fileName(), QStringLiteral("pioncode-%1").arg(::getuid()));
    // The socket's folder is private to this user.
    QVERIFY(InstanceUnique::DossierPrive(QFileInfo(noms.constFirst()).path(), ::getuid()));
}

void TestBureau::laSocketVitDansUnDossierPrive_data()
{
    QTest::addColumn<QString>("runtime");     // state of the runtime folder
    QTest::addColumn<QString>("temporaire");  // state of "pioncode-<uid>" in the temporary folder
    QTest::addColumn<bool>("autreUtilisateur");
    QTest::addColumn<QString>("attendu");     // "runtime", "prive" or "" (play alone)

    QTest::newRow("the runtime folder, 0700, the user's") << "0700" << "absent" << false << "runtime";
    QTest::newRow("no runtime folder: a private one made") << "absent" << "absent" << false << "prive";
    QTest::newRow("a runtime folder open to others: a private one") << "0755" << "absent" << false << "prive";
    QTest::newRow("a runtime folder that is a link: a private one") << "lien" << "absent" << false << "prive";
    QTest::newRow("the private one made earlier") << "absent" << "0700" << false << "prive";
    QTest::newRow("a private one open to others: alone") << "absent" << "0777" << false << "";
    QTest::newRow("a private one that is a link: alone") << "absent" << "lien" << false << "";
    QTest::newRow("both owned by another user: alone") << "0700" << "0700" << true << "";
}

void TestBureau::laSocketVitDansUnDossierPrive()
{
    QFETCH(QString, runtime);
    QFETCH(QString, temporaire);
    QFETCH(bool, autreUtilisateur);
    QFETCH(QString, attendu);
    // The target of every link, private to the owner; it must stay empty.
    const QString cible = chemin(QStringLiteral("ailleurs"));
    QVERIFY(QDir().mkpath(cible));
    QVERIFY(QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString tmp = chemin(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    // uid + 1 stands for another user, so folders owned by this user do not match.
    const uint uid = autreUtilisateur ? ::getuid() + 1 : ::getuid();
    const QString prive = QDir(tmp).filePath(QStringLiteral("pioncode-%1").arg(uid));
    // "lien" makes a link to the target, "absent" makes nothing, and any other state is an octal
    // mode: "0755" becomes chmod 0755.
    auto preparer = [&cible](const QString& chemin, const QString& etat) {
        if (etat == QLatin1String("lien"))
            return QFile::link(cible, chemin);
        if (etat == QLatin1String("absent"))
            return true;
        return QDir().mkpath(chemin) && ::chmod(QFile::encodeName(chemin).constData(), etat.toUInt(nullptr, 8)) == 0;
    };
    const QString run = chemin(QStringLiteral("run"));
    QVERIFY(preparer(run, runtime));
    QVERIFY(preparer(prive, temporaire));

    // Picks the folder for the socket from the runtime folder, the temporary folder and the user
    // id; empty when neither will do.
    const QString dossier = InstanceUnique::DossierDeSocket(run, tmp, uid);
    const QString voulu = attendu == QLatin1String("runtime") ? run : attendu == QLatin1String("prive") ? prive : QString();
    QCOMPARE(dossier, voulu);
    if (!dossier.isEmpty())
        QVERIFY(InstanceUnique::DossierPrive(dossier, uid));
    // Never directly in the shared folder; nothing made in the link's target.
    QVERIFY(QDir(cible).isEmpty());

    // With no safe folder the game plays on its own, and says so.
    if (attendu.isEmpty()) {
        // The extra parentheses keep this from being read as a function declaration; an empty name
        // means no socket at all.
        InstanceUnique seule((QString()));
        QCOMPARE(seule.TransmettreOuEcouter({}), false);
        QCOMPARE(seule.issue(), InstanceUnique::Issue::Seule);
        QVERIFY(!seule.ecoute());
    }
}

void TestBureau::laSocketEstEnleveeALaFin()
{
    // An end over a modal window skips the destructors; the program closes its socket first.
    const QString nom = chemin(QStringLiteral("instance"));
    InstanceUnique instance(nom);
    QCOMPARE(instance.TransmettreOuEcouter({}), false);
    QCOMPARE(genre(nom), QStringLiteral("socket"));
    // Fermer removes the socket file itself, as an end that skips destructors needs.
    instance.Fermer();
    QCOMPARE(genre(nom), QStringLiteral("none"));
    // The next launch finds no game and becomes it at once.
    InstanceUnique suivante(nom);
    QCOMPARE(suivante.TransmettreOuEcouter({}), false);
    QCOMPARE(suivante.issue(), InstanceUnique::Issue::Ecoute);
}

void TestBureau::uneTransmissionOuvreSonPremierDocument()
{
    const QString premier = documentEnregistre(QStringLiteral("Premier.pioncode"));
    const QString second = documentEnregistre(QStringLiteral("Second.pioncode"));
    QVERIFY(ecrire(chemin(QStringLiteral("Notes.txt")), "notes\n"));
    w->show();
    jeu->f().effacer();

    // A text file, then two saved games: only the first saved game opens.
    app->DocumentsRecus({chemin(QStringLiteral("Notes.txt")), premier, second});

    QCOMPARE(app->FichPartie, premier);
    QCOMPARE(w->NbTrous, qint16(6));
    // Nothing said of the rest: no beep for the text file, no question for the second.
    QCOMPARE(jeu->f().journal, QStringList{QStringLiteral("sound:Diapo")});
}

void TestBureau::unSeulRefusALaFois()
{
    // Ten launches while an operation runs: the first gets the message, the others only a
    // beep while it is up; none is opened later.
    const QString document = documentEnregistre(QStringLiteral("Partie.pioncode"));
    w->show();
    jeu->f().effacer();
    Fncts::DrapMenu = false;
    int arrivees = 0;
    // Runs while the first refusal's message is up, sending nine more documents from inside it.
    jeu->f().surDialogue = [&](const DialogueMessage&) {
        for (; arrivees < 9; ++arrivees)
            app->DocumentsRecus({document});
    };

    app->DocumentsRecus({document});
    // The hook goes before anything else can bring up a dialog.
    jeu->f().surDialogue = nullptr;
    Fncts::DrapMenu = true;

    QCOMPARE(jeu->f().dialogues.size(), 1);
    QCOMPARE(jeu->f().dialogues.constFirst().message, Localisation::Txt_OpEnCours());
    // 1 + 9 = 10 beeps: each refused launch beeps, but only the first gets a message.
    QCOMPARE(jeu->f().beeps, 10);
    QCOMPARE(app->FichPartie, QString());
    QCOMPARE(app->MemCetElt, QString());
    QCOMPARE(w->NbTrous, qint16(4));

    // Once it is closed, the next refusal has its message again.
    Fncts::DrapMenu = false;
    // With the first message gone, a new refusal has its message again.
    app->DocumentsRecus({document});
    Fncts::DrapMenu = true;
    QCOMPARE(jeu->f().dialogues.size(), 2);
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
    const QString prefs = app->FichierPrefs();
    // A row being composed: a pawn in the first hole, not validated.
    jeu->composer(jeu->rangee({2}));
    const qint16 pion = w->Essai[1][0];
    // The pawn put in the first hole; a value of 0 or more shows one is there.
    QVERIFY(pion >= 0);
    app->WinCtrlOpen = etat == QLatin1String("controle");
    // DrapMenu lowered stands for an operation running; DrapDiagBox raised for a modal dialog up.
    Fncts::DrapMenu = etat != QLatin1String("occupe");
    Fncts::DrapDiagBox = etat == QLatin1String("dialogue");
    QList<int> sorties;
    // Records the status instead of ending the test process.
    app->SortieImmediate = [&sorties](int statut) { sorties << statut; };

    SignauxDeFin signaux;
    QVERIFY(signaux.installe());
    int recus = 0;
    // The callback does what the quit command does.
    signaux.surSignal = [this, &recus](int) {
        ++recus;
        app->QuitterCommeLaCommande();
    };
    // The signal goes to this process; its handler hands it on, and surSignal runs from the event
    // loop, hence the polling.
    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(recus, 1);
    Fncts::DrapDiagBox = false;

    QCOMPARE(app->DrapOkQuit, true);
    const QString texte = QString::fromUtf8(lire(prefs));
    // Saved with NoCoup 0, since no row was validated.
    QVERIFY2(texte.contains(QStringLiteral("\nNo Coup :@: 0\n")), qPrintable(texte));
    QVERIFY(texte.contains(QStringLiteral("Fenetre Ctrl Ouv :@: %1\n").arg(app->WinCtrlOpen ? "True" : "False")));
    // The line after "Positions Pions :@: True" is row 0; its second tab-separated field holds the
    // pawn placed in the first hole.
    const QString rangee0 = texte.section(QStringLiteral("Positions Pions :@: True\n"), 1).section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(rangee0.section(QLatin1Char('\t'), 1, 1), QString::number(pion));
    const bool occupe = etat == QLatin1String("occupe") || etat == QLatin1String("dialogue");
    // Busy or behind a dialog, the program exits at once with 0; idle, it ends the usual way and
    // calls no immediate exit.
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
    const QString prefs = app->FichierPrefs();
    jeu->composer(jeu->rangee({3}));
    // A direct connection runs the connected slots at once, as if the application were quitting.
    QVERIFY(QMetaObject::invokeMethod(app, "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(app->DrapOkQuit, true);
    QVERIFY(QString::fromUtf8(lire(prefs)).contains(QStringLiteral("Positions Pions :@: True\n")));
    // Once only.
    QVERIFY(QFile::remove(prefs));
    // A second quit writes nothing.
    QVERIFY(QMetaObject::invokeMethod(app, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!QFile::exists(prefs));
}

void TestBureau::unSecondSignalFinitToutDeSuite_data()
{
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("ecritureIlYaMs");  // when the final write began; -1: not yet
    QTest::addColumn<bool>("finie");          // the write is over (its failure's report is up)
    QTest::addColumn<int>("statut");          // of the copy that got both signals

    // logind's pair at the end of a session, and an impatient Ctrl+C: the write to come
    // or under way finishes.
    QTest::newRow("SIGTERM then SIGHUP before the write") << SIGTERM << SIGHUP << -1 << false << 0;
    QTest::newRow("SIGHUP then SIGINT before the write") << SIGHUP << SIGINT << -1 << false << 0;
    QTest::newRow("SIGTERM twice before the write") << SIGTERM << SIGTERM << -1 << false << 0;
    QTest::newRow("SIGTERM then SIGHUP, the write under way for 1 s") << SIGTERM << SIGHUP << 1000 << false << 0;
    // A write stuck for more than 3 s (a hung disk): the signal ends it.
    QTest::newRow("SIGINT then SIGHUP, the write stuck for 3.5 s") << SIGINT << SIGHUP << 3500 << false << 128 + SIGINT;
    // A write that failed 3.5 s ago, its box still up: nothing to cut short, the usual end
    // (which removes the socket) takes the signal.
    QTest::newRow("SIGTERM then SIGHUP, the failed write's box up for 3.5 s") << SIGTERM << SIGHUP << 3500 << true << 0;
}

void TestBureau::unSecondSignalFinitToutDeSuite()
{
    QFETCH(int, premier);
    QFETCH(int, second);
    QFETCH(int, ecritureIlYaMs);
    QFETCH(bool, finie);
    QFETCH(int, statut);
    SignauxDeFin signaux;
    QVERIFY(signaux.installe());
    int recus = 0;
    signaux.surSignal = [&recus](int) { ++recus; };

    // A copy of this process whose main thread never gets to the signals, as when an
    // animation or the write itself keeps it busy.
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        // The child sets up the state of the final write before the two signals.
        if (ecritureIlYaMs >= 0)
            SignauxDeFin::DebutEcriture(ecritureIlYaMs);
        if (finie)
            SignauxDeFin::FinEcriture();
        ::raise(premier);
        ::raise(second);
        ::_exit(0);
    }
    int etat = 0;
    QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
    QVERIFY(WIFEXITED(etat));
    // The status tells whether the second signal ended the child.
    QCOMPARE(WEXITSTATUS(etat), statut);
    // The child's first signal reached the shared pair, once; this process goes on.
    if (statut == 0)
        QTRY_COMPARE(recus, 1);
    // More events are processed to show no second delivery follows.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCOMPARE(recus, statut == 0 ? 1 : 0);
}

void TestBureau::unSignalQuiNePeutEcrireLaPartieFinitSansBoite_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("etat");   // "repos" or "occupe"
    QTest::addColumn<QString>("panne");  // what keeps the resume file from being written

    // Nobody may be there to close a box (the session is ending), and a box would hold
    // the program until it is killed, its socket left behind.
    QTest::newRow("SIGTERM, idle, the resume file is a folder") << SIGTERM << "repos" << "dossier";
    QTest::newRow("SIGHUP, idle, the config folder is a file") << SIGHUP << "repos" << "fichier";
    QTest::newRow("SIGTERM during an operation, the resume file is a folder") << SIGTERM << "occupe" << "dossier";
    QTest::newRow("SIGINT, idle, a read-only config folder") << SIGINT << "repos" << "lecture";
}

void TestBureau::unSignalQuiNePeutEcrireLaPartieFinitSansBoite()
{
    QFETCH(int, signal);
    QFETCH(QString, etat);
    QFETCH(QString, panne);
    // Root ignores the missing write permission, so this case cannot be set up.
    if (panne == QLatin1String("lecture") && ::geteuid() == 0)
        QSKIP("root writes in a read-only folder");
    const QString nomPrefs = QString::fromLatin1(Demarrage::NomFichierPrefs);
    if (panne == QLatin1String("dossier")) {
        // A folder at the resume file's place.
        QVERIFY(QDir().mkpath(QDir(app->DossierPref).filePath(nomPrefs)));
    } else if (panne == QLatin1String("fichier")) {
        // The preferences folder points at a plain file.
        app->DossierPref = chemin(QStringLiteral("config-fichier"));
        QVERIFY(ecrire(app->DossierPref, "not a folder\n"));
    } else {
        // Read and search only: nothing can be created in the folder.
        QVERIFY(QFile::setPermissions(app->DossierPref, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    Fncts::DrapMenu = etat != QLatin1String("occupe");
    QList<int> sorties;
    app->SortieImmediate = [&sorties](int statut) { sorties << statut; };
    jeu->f().effacer();

    // Capture starts before the signal so the program's line is caught.
    StderrCapture erreurs;
    SignauxDeFin signaux;
    QVERIFY(signaux.installe());
    int recus = 0;
    signaux.surSignal = [this, &recus](int s) {
        ++recus;
        // The signal's own way to quit, not the quit command.
        app->QuitterSurSignal(s);
    };
    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(recus, 1);
    Fncts::DrapMenu = true;
    const QList<QByteArray> lignes = erreurs.lignes();
    // Write permission back, so the temporary folder can be removed.
    QFile::setPermissions(app->DossierPref, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // No box, no beep: one line on stderr and a status that is not success.
    QCOMPARE(jeu->f().dialogues.size(), 0);
    QCOMPARE(jeu->f().boites, QStringList());
    QCOMPARE(jeu->f().beeps, 0);
    // Exactly one line, naming the file that could not be saved.
    QCOMPARE(lignes.size(), 1);
    QVERIFY2(lignes.constFirst().contains("could not be saved") && lignes.constFirst().contains(nomPrefs.toUtf8()),
             lignes.constFirst().constData());
    QCOMPARE(app->DrapOkQuit, true);
    // The process ends with the write-failure status, not with 0.
    QCOMPARE(app->StatutDeFin, App::StatutEcritureRatee);
    QVERIFY(App::StatutEcritureRatee != 0);
    // Only when busy is the immediate exit called, and with that status.
    QCOMPARE(sorties, etat == QLatin1String("occupe") ? QList<int>{App::StatutEcritureRatee} : QList<int>());
}

void TestBureau::laCommandeQuitterDitLEcritureRateeDansUneBoite()
{
    // The player is there when they quit: the failure has its box and its three beeps,
    // and nothing is written on stderr.
    QVERIFY(QDir().mkpath(app->FichierPrefs()));
    jeu->f().effacer();
    StderrCapture erreurs;
    // The close event is what the quit command goes through.
    w->Event_Close();
    QCOMPARE(erreurs.lignes(), QList<QByteArray>());
    QCOMPARE(jeu->f().dialogues.size(), 1);
    QCOMPARE(jeu->f().dialogues.constFirst().message, Localisation::Txt_ErreurEcritFich());
    // Three beeps together with the error dialog.
    QCOMPARE(jeu->f().beeps, 3);
}

void TestBureau::unLancementTransmisEstTermineAupresDuLanceur_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QByteArray>("jeton");
    QTest::addColumn<QList<QByteArray>>("termines");

    QTest::newRow("the window up: the launch's ID told over")
        << true << QByteArray("launcher-12_TIME34567") << QList<QByteArray>{"launcher-12_TIME34567"};
    // The ID is told over as it is, quote and space included.
    QTest::newRow("the window not shown yet: told over all the same")
        << false << QByteArray("xfce4-menu/pioncode-3 a\"b") << QList<QByteArray>{"xfce4-menu/pioncode-3 a\"b"};
    QTest::newRow("a launch without ID: nothing to tell") << true << QByteArray() << QList<QByteArray>();
}

void TestBureau::unLancementTransmisEstTermineAupresDuLanceur()
{
    // Qt completes the launch this program was started with when its window first shows;
    // a later launch handed over finds the window up, raised and not shown again.
    QFETCH(bool, visible);
    QFETCH(QByteArray, jeton);
    QFETCH(QList<QByteArray>, termines);
    if (visible)
        w->show();
    jeu->f().effacer();
    // No document and no Wayland token: only the launch ID.
    app->DocumentsRecus({}, QByteArray(), jeton);
    // Records which launch IDs were told as finished.
    QCOMPARE(jeu->f().finsDeLancement, termines);
}

void TestBureau::leMessageDeFinDeLancement_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("a launcher's ID") << QByteArray("launcher-12_TIME34567") << QByteArray("remove: ID=\"launcher-12_TIME34567\"");
    QTest::newRow("spaces stay inside the quotes") << QByteArray("menu 3 pioncode") << QByteArray("remove: ID=\"menu 3 pioncode\"");
    QTest::newRow("quote and backslash escaped") << QByteArray("a\"b\\c") << QByteArray("remove: ID=\"a\\\"b\\\\c\"");
    QTest::newRow("UTF-8 as it is") << QByteArray("lanceur-é_TIME1") << QByteArray("remove: ID=\"lanceur-é_TIME1\"");
    QTest::newRow("empty: nothing") << QByteArray() << QByteArray();
    // An ID with a line break is refused whole rather than cut.
    QTest::newRow("a line break: nothing") << QByteArray("a\nnew: NAME=x") << QByteArray();
    QTest::newRow("not UTF-8: nothing") << QByteArray("a\xff\xfe") << QByteArray();
    QTest::newRow("1024 bytes: sent") << QByteArray(1024, 'x') << QByteArray("remove: ID=\"" + QByteArray(1024, 'x') + "\"");
    // 1024 bytes is the longest ID sent; one more and nothing goes.
    QTest::newRow("1025 bytes: nothing") << QByteArray(1025, 'x') << QByteArray();
}

void TestBureau::leMessageDeFinDeLancement()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, message);
    QCOMPARE(NotificationDemarrage::MessageRetrait(id), message);

    // Cut in pieces of 20 bytes, the closing zero in the last, no zero before it.
    const QList<QByteArray> morceaux = NotificationDemarrage::Morceaux(message);
    // A 40-byte message gives 40 / 20 + 1 = 3 pieces, the last holding only zeros; 37 bytes give
    // 2.
    QCOMPARE(morceaux.size(), message.isEmpty() ? 0 : message.size() / 20 + 1);
    QByteArray recolle;
    for (const QByteArray& m : morceaux) {
        // Every piece is full length, the last one padded.
        QCOMPARE(m.size(), qsizetype(NotificationDemarrage::OctetsParMessage));
        recolle += m;
    }
    if (!message.isEmpty()) {
        // The first zero comes right after the message, and every byte after it is zero.
        QCOMPARE(recolle.indexOf('\0'), message.size());
        QCOMPARE(recolle.left(message.size()), message);
        QCOMPARE(recolle.mid(message.size()), QByteArray(recolle.size() - message.size(), '\0'));
    }
}

// --- Folders and files ----------------------------------------------------------------

void TestBureau::leDossierDuSystemeEstCreeAvecSesParents()
{
    // A new account: neither ~/.config nor the home's own folders above it exist yet.
    jeu.reset();
    app->initProg = false;
    app->DossierPref.clear();
    // Three levels of folders that do not exist yet.
    app->DossierPrefSysteme = chemin(QStringLiteral("maison/neuve/.config"));
    PlatformeDeTest plateforme;
    auto fenetre = std::make_unique<WinMain>();
    // Opening the window must make the folder and its parents.
    fenetre->Event_Open();
    QCOMPARE(app->DossierPref, app->DossierPrefSysteme);
    QVERIFY(QFileInfo(app->DossierPrefSysteme).isDir());
    // Making the folders brought up no box.
    QCOMPARE(plateforme->boites, QStringList());
    // Closing writes the resume file in the new folder.
    QVERIFY(fenetre->close());
    QVERIFY(QFileInfo::exists(QDir(app->DossierPrefSysteme).filePath(QStringLiteral("Pioncode Prefs.txt"))));
    // Nothing falls back into the application's folder.
    QVERIFY(!QFileInfo::exists(chemin(QStringLiteral("bin/PioncodePrefs"))));
    // DrapMenu is raised again for the tests that follow.
    Fncts::DrapMenu = true;
    fenetre.reset();
}

void TestBureau::lesTemporairesAbandonnesSontEnleves_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("age");  // seconds
    QTest::addColumn<bool>("notreNom");
    QTest::addColumn<bool>("enleve");

    // Ours: a dot, the file's name, then ".pioncode-tmp-" and six letters or digits.
    QTest::newRow("ours, two minutes old") << QStringLiteral(".Pioncode Prefs.txt.pioncode-tmp-aB3xYz") << 120 << true << true;
    QTest::newRow("ours, a day old") << QStringLiteral(".Pioncode Prefs.txt.pioncode-tmp-Q1w2E3") << 86400 << true << true;
    // Too young: a write could still be using it.
    QTest::newRow("ours, ten seconds old: a write may be under way") << QStringLiteral(".Pioncode Prefs.txt.pioncode-tmp-aB3xYz") << 10
                                                                     << true << false;
    QTest::newRow("a backup the user made") << QStringLiteral("Pioncode Prefs.txt.bak") << 86400 << false << false;
    // Six letters or digits after the name are the user's choice, not our mark.
    QTest::newRow("the user's .backup") << QStringLiteral("Pioncode Prefs.txt.backup") << 86400 << false << false;
    QTest::newRow("the user's .orig12") << QStringLiteral("Pioncode Prefs.txt.orig12") << 86400 << false << false;
    // Without the leading dot it is not our mark.
    QTest::newRow("our mark without the dot in front") << QStringLiteral("Pioncode Prefs.txt.pioncode-tmp-aB3xYz") << 86400 << false
                                                       << false;
    // Seven characters after the mark: not ours.
    QTest::newRow("seven characters") << QStringLiteral(".Pioncode Prefs.txt.pioncode-tmp-aB3xYz7") << 86400 << false << false;
    QTest::newRow("another file's") << QStringLiteral(".Autre.txt.pioncode-tmp-aB3xYz") << 86400 << false << false;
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
    // Modification time set back by the given age.
    QVERIFY(f.setFileTime(maintenant.addSecs(-age), QFileDevice::FileModificationTime));
    f.close();
    // A link of our name, however old, is not ours to remove, nor what it leads to.
    const QString lien = QDir(d).filePath(QStringLiteral(".Pioncode Prefs.txt.pioncode-tmp-LiEn00"));
    QVERIFY(QFile::link(chemin(QStringLiteral("config")), lien));

    // Returns how many files were removed: 1 or 0 here.
    QCOMPARE(Fncts::NettoyerTemporaires(d, QStringLiteral("Pioncode Prefs.txt"), maintenant), enleve ? 1 : 0);
    QCOMPARE(QFileInfo::exists(fichier), !enleve);

    // Two days later, every one of ours is stale.
    QCOMPARE(Fncts::NettoyerTemporaires(d, QStringLiteral("Pioncode Prefs.txt"), maintenant.addDays(2)), notreNom && !enleve ? 1 : 0);
    QCOMPARE(QFileInfo::exists(fichier), !notreNom);
    // The link is still there, and so is its target.
    QCOMPARE(genre(lien), QStringLiteral("link"));
    QVERIFY(QFileInfo(chemin(QStringLiteral("config"))).isDir());
}

void TestBureau::lEcritureNePasseJamaisParAutreChoseQuUnFichier_data()
{
    QTest::addColumn<QString>("cible");  // what the path is
    QTest::addColumn<bool>("modePrefs");
    QTest::addColumn<bool>("ecrit");

    // Each case runs twice: writing the resume file, then a document.
    for (bool prefs : {true, false}) {
        const char* mode = prefs ? "resume file: " : "document: ";
        QTest::addRow("%sa regular file", mode) << QStringLiteral("file") << prefs << true;
        QTest::addRow("%snothing yet", mode) << QStringLiteral("none") << prefs << true;
        QTest::addRow("%sa link to a regular file: written at its target", mode) << QStringLiteral("link-file") << prefs << true;
        QTest::addRow("%sa link to a link to a regular file", mode) << QStringLiteral("link-link-file") << prefs << true;
        // A broken link: the file is made at its target.
        QTest::addRow("%sa broken link: its target made", mode) << QStringLiteral("link-none") << prefs << true;
        QTest::addRow("%sa FIFO", mode) << QStringLiteral("fifo") << prefs << false;
        QTest::addRow("%sa link to a FIFO", mode) << QStringLiteral("link-fifo") << prefs << false;
        // A socket stands in for a device, which a test cannot make.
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
    // The kind after the "link-" prefix: "link-fifo" gives "fifo", "link-link-file" gives
    // "link-file".
    const QString genreCible = lien ? cible.mid(5) : cible;
    // A link's target lives in another folder, so dest is what the checks look at.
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
    // Two links in a chain: autre leads to autre2, the real file.
    if (genreCible == QLatin1String("link-file")) {
        QVERIFY(faire(QStringLiteral("file"), autre + QStringLiteral("2")));
        QVERIFY(QFile::link(autre + QStringLiteral("2"), autre));
    } else {
        QVERIFY(faire(genreCible, dest));
    }
    // The path itself becomes a link to autre.
    if (lien)
        QVERIFY(QFile::link(autre, fichier));
    // The kind before the write, to check nothing changed on refusal.
    const QString genreAvant = genre(dest);

    const bool resultat = app->PrefsEcrire(fichier, modePrefs);

    // The resume-file mode reports true even when nothing was written; the document mode reports
    // whether it wrote.
    QCOMPARE(resultat, modePrefs || ecrit);
    if (ecrit) {
        QCOMPARE(jeu->f().journal, QStringList());
        // The target holds the game; a link stays a link.
        QVERIFY(QString::fromUtf8(lire(fichier)).contains(QStringLiteral("Positions Pions :@: True")));
        // A link stays a link and the file a regular file.
        QCOMPARE(genre(fichier), lien ? QStringLiteral("link") : QStringLiteral("file"));
        if (genreCible == QLatin1String("link-file"))
            QCOMPARE(genre(autre), QStringLiteral("link"));
    } else {
        // Three beeps for the resume file, one for a document, then the error dialog.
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
    // A game with a validated row and a skin other than the default, so loss of either shows.
    jeu->nouvellePartie(6, 10, 1);
    jeu->composer(jeu->rangee({0, 1, 2, 3, 4, 5}));
    jeu->valider();
    w->NoSkin = 3;
    const auto essai = w->Essai;
    const QString prefs = chemin(QStringLiteral("config/Pioncode Prefs.txt"));
    QVERIFY(app->PrefsEcrire(prefs, true));
    QByteArray contenu = lire(prefs);
    QVERIFY(contenu.contains(avant));
    // The bytes go right after the marker text.
    contenu.insert(contenu.indexOf(avant) + avant.size(), octets);
    QVERIFY(ecrire(prefs, contenu));
    jeu->nouvellePartie(4, 6, 0);
    jeu->f().effacer();

    // PrefsLire tells whether the game came back.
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

void TestBureau::unOctetAbimeDansChaqueLigne_data()
{
    QTest::addColumn<QByteArray>("cle");
    QTest::addColumn<bool>("garde");     // the game comes back
    QTest::addColumn<QString>("repli");  // the setting that takes its default, or none

    // Settings: the damaged one alone takes its default; the game stays.
    QTest::newRow("Date Launch") << QByteArray("Date Launch") << true << "DateLaunch";
    QTest::newRow("Deja Envoye Don 02") << QByteArray("Deja Envoye Don 02") << true << "DejaDonne";
    QTest::newRow("Auto Check Update") << QByteArray("Auto Check Update") << true << "AutoCheckUpdt";
    QTest::newRow("Vol Son") << QByteArray("Vol Son") << true << "VolSon";
    QTest::newRow("Fenetre Win") << QByteArray("Fenetre Win") << true << "";
    QTest::newRow("Fenetre Ctrl Ouv") << QByteArray("Fenetre Ctrl Ouv") << true << "WinCtrlOpen";
    QTest::newRow("Fichier Partie") << QByteArray("Fichier Partie") << true << "FichPartie";
    QTest::newRow("Option Sons") << QByteArray("Option Sons") << true << "Sfx";
    QTest::newRow("No Skin") << QByteArray("No Skin") << true << "NoSkin";
    QTest::newRow("No Pawn") << QByteArray("No Pawn") << true << "NoPawn";
    // The game's own lines: the game comes back whole or not at all (the read-error
    // message, a new game), and every other setting is kept.
    QTest::newRow("Nb Trous") << QByteArray("Nb Trous") << false << "NbTrous";
    QTest::newRow("Nb Couleurs") << QByteArray("Nb Couleurs") << false << "NbCouleurs";
    QTest::newRow("No Niveau") << QByteArray("No Niveau") << false << "NoNiveau";
    QTest::newRow("No Coup") << QByteArray("No Coup") << false << "";
    QTest::newRow("Partie Gagnee") << QByteArray("Partie Gagnee") << false << "";
    QTest::newRow("Partie Perdue: never a lost game") << QByteArray("Partie Perdue") << false << "";
    QTest::newRow("Joueur a Triche") << QByteArray("Joueur a Triche") << false << "";
    QTest::newRow("Couleurs Pions") << QByteArray("Couleurs Pions") << false << "";
    QTest::newRow("Coord Pions Pioche") << QByteArray("Coord Pions Pioche") << false << "";
    QTest::newRow("Cases Checked") << QByteArray("Cases Checked") << false << "";
    QTest::newRow("Combinaison") << QByteArray("Combinaison") << false << "";
    QTest::newRow("Positions Pions") << QByteArray("Positions Pions") << false << "";
}

void TestBureau::unOctetAbimeDansChaqueLigne()
{
    QFETCH(QByteArray, cle);
    QFETCH(bool, garde);
    QFETCH(QString, repli);
    // A game in progress with every setting away from its default.
    const QString document = documentEnregistre(QStringLiteral("Partie.pioncode"));
    jeu->nouvellePartie(6, 10, 1);
    jeu->composer(jeu->rangee({0, 1, 2, 3, 4, 5}));
    jeu->valider();
    w->NoSkin = 3;
    w->NoPawn = 0;
    w->Sfx = false;
    app->VolSon = 40;
    app->DejaDonne = true;
    app->AutoCheckUpdt = true;
    app->WinCtrlOpen = true;
    app->FichPartie = document;
    app->DateDuJour = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
    const auto essai = w->Essai;
    const QString prefs = chemin(QStringLiteral("config/Pioncode Prefs.txt"));
    QVERIFY(app->PrefsEcrire(prefs, true));
    // Turned off so that reading it back shows whether the line was kept.
    app->WinCtrlOpen = false;
    QByteArray contenu = lire(prefs);
    const QByteArray debut = cle + " :@: ";
    // The key must begin a line.
    QVERIFY(contenu.contains("\n" + debut) || contenu.startsWith(debut));
    // A stray byte at the start of the value.
    contenu.insert(contenu.indexOf(debut) + debut.size(), "\xFF");
    QVERIFY(ecrire(prefs, contenu));
    jeu->nouvellePartie(4, 6, 0);
    jeu->f().effacer();
    // A new date, so the default launch date differs from the one written.
    app->DateDuJour = QDateTime(QDate(2026, 3, 6), QTime(9, 0));
    app->FichPartie.clear();  // kept as it is when its line is unreadable

    QCOMPARE(app->PrefsLire(prefs, true), garde);

    // Each setting: its default when its line was the damaged one, what was written otherwise.
    auto verifier = [&repli](const char* nom, auto lu, auto defaut, auto ecrit) {
        QVERIFY2(lu == (repli == QLatin1String(nom) ? defaut : ecrit), nom);
    };
    verifier("DateLaunch", app->DateLaunch, app->DateDuJour, QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    verifier("DejaDonne", app->DejaDonne, false, true);
    verifier("AutoCheckUpdt", app->AutoCheckUpdt, false, true);
    verifier("VolSon", app->VolSon, qint16(80), qint16(40));
    verifier("WinCtrlOpen", app->WinCtrlOpen, false, true);
    verifier("FichPartie", app->FichPartie, QString(), document);
    verifier("Sfx", w->Sfx, true, false);
    verifier("NoSkin", w->NoSkin, qint16(0), qint16(3));
    verifier("NoPawn", w->NoPawn, qint16(1), qint16(0));
    // The game's own lines fall back to the 4-hole, 6-colour, level-0 game set before the read.
    verifier("NbTrous", w->NbTrous, qint16(4), qint16(6));
    verifier("NbCouleurs", w->NbCouleurs, qint16(6), qint16(10));
    verifier("NoNiveau", w->NoNiveau, qint16(0), qint16(1));
    app->WinCtrlOpen = false;

    if (garde) {
        QCOMPARE(jeu->f().journal, QStringList());
        QCOMPARE(w->Essai, essai);
        QCOMPARE(w->NoCoup, qint16(1));
        // A damaged line never brings back a lost game.
        QCOMPARE(w->Perdu, false);
    } else {
        QCOMPARE(jeu->f().journal.constLast(), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich());
        // Start-up then starts a new game: no game came back, lost or otherwise.
        QVERIFY(w->Essai != essai || w->NoCoup == 0);
    }
}

void TestBureau::uneEcritureNeLaisseQueLeFichier()
{
    // The user's own backups beside the resume file stay; the write leaves no temporary;
    // the file keeps its permissions.
    const QString prefs = chemin(QStringLiteral("config/Pioncode Prefs.txt"));
    // The last name has six characters but no leading dot, so it is not our mark.
    const QStringList sauvegardes{QStringLiteral("Pioncode Prefs.txt.backup"), QStringLiteral("Pioncode Prefs.txt.orig12"),
                                  QStringLiteral("Pioncode Prefs.txt.aB3xYz")};
    // Three days old, so cleanup would take them if it matched.
    const QDateTime ancien = QDateTime::currentDateTime().addDays(-3);
    for (const QString& nom : sauvegardes) {
        const QString f = chemin(QStringLiteral("config/") + nom);
        QVERIFY(ecrire(f, "ma sauvegarde\n"));
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::ReadWrite));
        QVERIFY(fichier.setFileTime(ancien, QFileDevice::FileModificationTime));
    }
    QVERIFY(app->PrefsEcrire(prefs, true));
    // Group read added between two writes.
    QVERIFY(QFile::setPermissions(prefs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY(app->PrefsEcrire(prefs, true));
    // The second write keeps group read and adds no read for others.
    QCOMPARE(QFile::permissions(prefs) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions(QFileDevice::ReadGroup));

    // Nothing of ours is left to remove.
    QCOMPARE(Fncts::NettoyerTemporaires(app->DossierPref, QStringLiteral("Pioncode Prefs.txt"), QDateTime::currentDateTime()), 0);
    // Hidden files are listed too, so a leftover temporary would show.
    QStringList restes = QDir(app->DossierPref).entryList(QDir::Files | QDir::Hidden);
    restes.sort();
    QStringList attendus = sauvegardes;
    attendus << QStringLiteral("Pioncode Prefs.txt");
    attendus.sort();
    QCOMPARE(restes, attendus);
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
    // Two lines only: not a complete document.
    QVERIFY(ecrire(document, QByteArray("Nb Trous :@: 6\nCombinaison :@: 1\n")));
    jeu->f().effacer();

    w->OuvrPartie(document);

    QCOMPARE(jeu->f().boites, QStringList());
    // A beep and the read error in a dialog, no box.
    QCOMPARE(jeu->f().journal, (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich()}));
    // The won game stays on the board.
    QVERIFY(w->Gagne);
    // The menus are back on once the error is shown.
    QCOMPARE(Fncts::DrapMenu, true);
}

// --- Paths ----------------------------------------------------------------------------

void TestBureau::lesCheminsSontAbsolusEtSansPointPoint_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("already clean") << QStringLiteral("/home/anne/Partie.pioncode") << QStringLiteral("/home/anne/Partie.pioncode");
    // Climbing above the root stays at the root.
    QTest::newRow("above the root") << QStringLiteral("/../../x.pioncode") << QStringLiteral("/x.pioncode");
    QTest::newRow("the parent of the root") << QStringLiteral("/..") << QStringLiteral("/");
    QTest::newRow("dots inside") << QStringLiteral("/a/./b/../c.pioncode") << QStringLiteral("/a/c.pioncode");
    QTest::newRow("doubled slashes") << QStringLiteral("//a///b.pioncode") << QStringLiteral("/a/b.pioncode");
    // Sixteen ".." go past the root from any current folder less than sixteen deep.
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
    // The colon-separated form holds no "..".
    const QString colon = Fncts::AbsPath_f(chemin);
    QVERIFY2(!colon.contains(QLatin1String("..")), qPrintable(colon));
}

void TestBureau::unDocumentAtteintParPointPointEstRetrouveAuLancementSuivant()
{
    const QString document = documentEnregistre(QStringLiteral("Jeux/Partie.pioncode"));
    // Through a link to the folder, then up and down again by "..": the link is kept.
    QVERIFY(QFile::link(chemin(QStringLiteral("Jeux")), chemin(QStringLiteral("Raccourci"))));
    QString detour = chemin(QStringLiteral("Raccourci/Partie.pioncode"));
    // "/.." before the path and a "Raccourci/../Raccourci/./" detour inside it give a path that
    // leads to the same file.
    detour = QStringLiteral("/..") + QString(detour).replace(QLatin1String("/Raccourci/"), QLatin1String("/Raccourci/../Raccourci/./"));
    jeu->f().effacer();

    w->OuvrPartie(detour);

    // Cleaned without resolving, so the link stays in the path.
    QCOMPARE(app->FichPartie, chemin(QStringLiteral("Raccourci/Partie.pioncode")));
    const QString colon = Fncts::AbsPath_f(app->FichPartie);
    // true gives back the path through the link, false the file it leads to.
    QCOMPARE(Fncts::GetFitemAbsPath(colon, true), chemin(QStringLiteral("Raccourci/Partie.pioncode")));
    QCOMPARE(QFileInfo(Fncts::GetFitemAbsPath(colon, false)).canonicalFilePath(), QFileInfo(document).canonicalFilePath());
}

PIONCODE_TEST_MAIN(TestBureau)
#include "tst_bureau.moc"
