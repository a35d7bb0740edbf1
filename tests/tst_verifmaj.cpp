// SPDX-License-Identifier: GPL-3.0-or-later
// The update check: reading the version file, telling the user, waiting while busy,
// and the request itself against a small HTTP server on the loopback interface.
#include "update/VerifMaJ.h"

#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// A result text held in TexteVerMaJ starts with this address on its own line. The Historique
// button is expected to open it.
const QString Page = QStringLiteral("http://127.0.0.1/prg/Zelvo/Pioncode_V.txt");
// The download page line of every version file built by fichier; the Site Web button is expected
// to open it.
const QString Telechargement = QStringLiteral("http://pioncode.test/download.html");

// A version file announcing version, with two release notes and some history.
QString fichier(const QString& version, const QString& sautDeLigne = QStringLiteral("\r"))
{
    // The line order is: the Release Notes heading, the download page, the version, notes split on
    // "--", then the history from Older versions on. Analyser turns the two notes into two
    // bulleted lines and drops the history.
    return QStringList{QStringLiteral("Release Notes Pioncode"), Telechargement, version,
                       QStringLiteral("-- Fix A -- Fix B"), QStringLiteral("Older versions"), QStringLiteral("v.0.9"),
                       QStringLiteral("-- Old fix")}
        .join(sautDeLigne);
}

QByteArray reponseHttp(int statut, const QByteArray& corps, const char* raison = "OK")
{
    // Content-Length and Connection: close let the client find the end of the body. For example,
    // (404, body, "Not Found") starts with "HTTP/1.1 404 Not Found".
    return QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(statut) + ' ' + raison
        + QByteArrayLiteral("\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: ")
        + QByteArray::number(corps.size()) + QByteArrayLiteral("\r\nConnection: close\r\n\r\n") + corps;
}

// Answers every request with the same canned response and remembers the request lines.
class ServeurHttp : public QObject {
public:
    explicit ServeurHttp(const QByteArray& reponse)
        : reponse(reponse)
    {
        // All pending connections are taken in a loop, since one signal may stand for more than
        // one.
        connect(&serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur.nextPendingConnection())
                suivre(s);
        });
    }
    // Listens on loopback at a port the system chooses. adresse builds the server address from
    // that port.
    bool ecouter() { return serveur.listen(QHostAddress::LocalHost); }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(serveur.serverPort()); }

    // The first line of each request, in the order the requests arrived.
    QStringList requetes;

private:
    void suivre(QTcpSocket* s)
    {
        // Each socket is deleted once the client has gone.
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
            // A request may come in pieces, so bytes are collected per socket until the blank line
            // that ends the headers.
            QByteArray& recu = recus[s];
            recu += s->readAll();
            if (!recu.contains("\r\n\r\n"))
                return;
            // Only the request line is kept, for example "GET /prg/Zelvo/Pioncode_V.txt HTTP/1.1".
            requetes << QString::fromLatin1(recu.left(recu.indexOf("\r\n")));
            recus.remove(s);
            // The reply is written and the connection closed, matching the Connection: close
            // header.
            s->write(reponse);
            s->disconnectFromHost();
        });
    }

    QTcpServer serveur;
    QByteArray reponse;
    // Headers received so far from sockets that have not yet sent a blank line.
    QHash<QTcpSocket*, QByteArray> recus;
};
}

// Answers with headers, then one byte at every period for ever: only a deadline on the
// whole request ends it.
class ServeurGoutteAGoutte : public QObject {
public:
    ServeurGoutteAGoutte()
    {
        connect(&serveur, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur.nextPendingConnection()) {
                // Counted so that tests can show that no second request was made.
                ++connexions;
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    // The property marks a socket as already answered, so later reads do not start
                    // a second reply.
                    if (s->property("repondu").toBool())
                        return;
                    s->setProperty("repondu", true);
                    // The reply announces 60000 bytes but sends only one.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 60000\r\n\r\nR");
                    // Parented to the socket, so the timer goes when the socket does.
                    auto* goutte = new QTimer(s);
                    connect(goutte, &QTimer::timeout, s, [s] { s->write("e"); });
                    // One byte every 100 ms: the remaining 59999 bytes would take about 6000 s,
                    // while the gap between bytes stays short.
                    goutte->start(100);
                });
            }
        });
    }
    bool ecouter() { return serveur.listen(QHostAddress::LocalHost); }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(serveur.serverPort()); }

    int connexions = 0;

private:
    QTcpServer serveur;
};

// Fixture for the update check. Each test gets a new fake platform and a new WinMain, and the
// check's shared flags are reset around it.
class TestVerifMaJ : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void leFichierDeVersionSeLit_data();
    void leFichierDeVersionSeLit();
    void leResultatEstDitAuJoueur_data();
    void leResultatEstDitAuJoueur();
    void unResultatAttendQueLeJoueurSoitLibre();
    void laVerificationInterrogeLeServeur_data();
    void laVerificationInterrogeLeServeur();
    void unServeurInjoignableEstSignale_data();
    void unServeurInjoignableEstSignale();
    void uneSeuleRequeteALaFois();
    void laCommandeDuMenuRepondToujours();
    void unServeurQuiEgreneAtteintLeDelai_data();
    void unServeurQuiEgreneAtteintLeDelai();
    void uneVerificationPendantUneAutreLaRejoint();
    void uneVerificationPendantQuUnResultatAttendLeRejoint();
    void lesBalisesDuFichierRestentDuTexte();
    void leClientReseauNestDemandeQuAuPremierControle();
    void sansModuleReseauLeControleDitQuIlEstImpossible_data();
    void sansModuleReseauLeControleDitQuIlEstImpossible();
    void uneFenetreFermeePendantLaRequeteNEntendPlusRien();

private:
    // Hands text to the check as the timer does, with the program's texts.
    bool verifier(const QString& version);

    // plateforme and w are made fresh in init. serveurAvant keeps the server address so cleanup
    // can restore it. f reaches the FakePlatform whose records the checks read.
    std::unique_ptr<PlatformeDeTest> plateforme;
    std::unique_ptr<WinMain> w;
    QString serveurAvant;
    FakePlatform& f() { return **plateforme; }
};

void TestVerifMaJ::init()
{
    // DefinirServeur changes an address shared by the whole process; it is saved here to restore
    // it afterwards.
    serveurAvant = VerifMaJ::Serveur();
    plateforme = std::make_unique<PlatformeDeTest>();
    w = std::make_unique<WinMain>();
    // Each test starts with the menus free (DrapMenu true), the next check marked as asked
    // (AlertVerAjour true) and no result waiting.
    Fncts::DrapMenu = true;
    Fncts::AlertVerAjour = true;
    Fncts::TexteVerMaJ.clear();
}

void TestVerifMaJ::cleanup()
{
    // The window goes before the fake platform, the reverse of the order in which they were made.
    w.reset();
    plateforme.reset();
    VerifMaJ::DefinirServeur(serveurAvant);
    // Undoes the deadline that some tests shorten with DefinirDelai.
    VerifMaJ::DefinirDelai(0);
    Fncts::TexteVerMaJ.clear();
    // Puts the asked flag back for tests that set it to silent and never saw it come back.
    Fncts::AlertVerAjour = true;
}

bool TestVerifMaJ::verifier(const QString& version)
{
    // Passes the window, the version and the program's texts and button labels, as the timer does.
    // The result is true when the result was kept to try again later, and false once it has been
    // handled.
    return Fncts::VrfVerMaJ(w.get(), version, Localisation::Txt_Ver_a_jour(), Localisation::Txt_Ver_Nouv(),
                            Localisation::Txt_Ver_MaJ_impo(), Localisation::Btn_Ok(), Localisation::Btn_Historic(),
                            Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer());
}

void TestVerifMaJ::leFichierDeVersionSeLit_data()
{
    QTest::addColumn<QString>("contenu");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("notes");

    // Each note becomes one bulleted line, and the lines are joined with carriage returns.
    const QString deuxPuces = QStringLiteral("• Fix A\r• Fix B");
    QTest::newRow("carriage returns") << fichier(QStringLiteral("v.2.1")) << true << QStringLiteral("v.2.1") << Telechargement << deuxPuces;
    QTest::newRow("Windows line breaks read the same")
        << fichier(QStringLiteral("v.2.1"), QStringLiteral("\r\n")) << true << QStringLiteral("v.2.1") << Telechargement << deuxPuces;
    QTest::newRow("line feeds read the same")
        << fichier(QStringLiteral("v.2.1"), QStringLiteral("\n")) << true << QStringLiteral("v.2.1") << Telechargement << deuxPuces;
    // Blank lines at the end are ignored. "-- B -- C" on one line gives two notes.
    QTest::newRow("items on several lines, each bulleted")
        << QStringLiteral("Release Notes\nhttp://a.test/\nv.3\n-- A\n-- B -- C\n\n\n") << true << QStringLiteral("v.3")
        << QStringLiteral("http://a.test/") << QStringLiteral("• A\r• B\r• C");
    QTest::newRow("no notes, no history") << QStringLiteral("Release Notes\rhttp://a.test/\rv.3") << true << QStringLiteral("v.3")
                                          << QStringLiteral("http://a.test/") << QString();
    QTest::newRow("a secure download page") << QStringLiteral("Release Notes\rhttps://a.test/dl\rv.3\r-- A") << true
                                            << QStringLiteral("v.3") << QStringLiteral("https://a.test/dl") << QStringLiteral("• A");
    QTest::newRow("spaces around the version") << QStringLiteral("Release Notes\rhttp://a.test/\r v.3 \r") << true
                                               << QStringLiteral("v.3") << QStringLiteral("http://a.test/") << QString();
    QTest::newRow("markup stays text") << QStringLiteral("Release Notes\rhttp://a.test/\rv.3\r-- <b>x</b> & <a href=\"y\">z</a>")
                                       << true << QStringLiteral("v.3") << QStringLiteral("http://a.test/")
                                       << QStringLiteral("• <b>x</b> & <a href=\"y\">z</a>");

    QStringList flot{QStringLiteral("Release Notes"), QStringLiteral("http://a.test/"), QStringLiteral("v.3")};
    // 500 notes. Only the first LignesNotesMax are kept, followed by a line holding "…".
    for (int i = 0; i < 500; ++i)
        flot << QStringLiteral("-- note %1").arg(i);
    QStringList attendu;
    for (int i = 0; i < VerifMaJ::LignesNotesMax; ++i)
        attendu << QStringLiteral("• note %1").arg(i);
    attendu << QStringLiteral("…");
    QTest::newRow("a flood of notes is cut") << flot.join(QLatin1Char('\n')) << true << QStringLiteral("v.3")
                                             << QStringLiteral("http://a.test/") << attendu.join(QLatin1Char('\r'));
    // A single line of a million characters is cut at CaracteresNotesMax, then "…" follows on its
    // own line.
    QTest::newRow("one huge line of notes is cut")
        << QStringLiteral("Release Notes\rhttp://a.test/\rv.3\r") + QString(1000000, QLatin1Char('x')) << true
        << QStringLiteral("v.3") << QStringLiteral("http://a.test/")
        << QString(VerifMaJ::CaracteresNotesMax, QLatin1Char('x')) + QStringLiteral("\r…");
    // A character written with two UTF-16 units (an emoji) across the limit goes whole.
    const QString de = QStringLiteral("\U0001F3B2");
    // Keeping the emoji would take CaracteresNotesMax + 1 UTF-16 units, so the cut falls before
    // it.
    QTest::newRow("notes cut before a character, not inside it")
        << QStringLiteral("Release Notes\rhttp://a.test/\rv.3\r") + QString(VerifMaJ::CaracteresNotesMax - 1, QLatin1Char('x')) + de
            + QStringLiteral(" and more")
        << true << QStringLiteral("v.3") << QStringLiteral("http://a.test/")
        << QString(VerifMaJ::CaracteresNotesMax - 1, QLatin1Char('x')) + QStringLiteral("\r…");

    // For an invalid file only valide is compared; the three empty columns are never read.
    const auto invalide = [](const char* nom, const QString& contenu) {
        QTest::newRow(nom) << contenu << false << QString() << QString() << QString();
    };
    invalide("empty", QString());
    invalide("the first line only", QStringLiteral("Release Notes"));
    invalide("a server's error page",
             QStringLiteral("<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n<body>Not Found</body></html>"));
    invalide("release notes misspelt", QStringLiteral("Release notes\rhttp://a.test/\rv.3"));
    // The download page must be an http or https address with a host. The next three rows break
    // each of these rules.
    invalide("the download page is a file", QStringLiteral("Release Notes\rfile:///etc/passwd\rv.3"));
    invalide("the download page is a script", QStringLiteral("Release Notes\rjavascript:alert(1)\rv.3"));
    invalide("the download page has no host", QStringLiteral("Release Notes\rhttp://\rv.3"));
    invalide("the download page is not an address", QStringLiteral("Release Notes\rhttp://a b c\rv.3"));
    invalide("a version without v.", QStringLiteral("Release Notes\rhttp://a.test/\r2.1"));
    invalide("a version with spaces inside", QStringLiteral("Release Notes\rhttp://a.test/\rv.2 beta"));
    // A version of 5002 characters is refused as too long.
    invalide("a version far too long", QStringLiteral("Release Notes\rhttp://a.test/\rv.") + QString(5000, QLatin1Char('9')));
    invalide("the history starts before the version", QStringLiteral("Release Notes\rhttp://a.test/\rOlder versions\rv.3"));
    invalide("the lines in another order", QStringLiteral("v.3\rRelease Notes\rhttp://a.test/"));
    // The length is given, so the zero bytes stay in the data.
    invalide("binary bytes", QString::fromUtf8(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)));
}

void TestVerifMaJ::leFichierDeVersionSeLit()
{
    QFETCH(QString, contenu);
    QFETCH(bool, valide);

    // Analyser works on the text alone, with no network and no dialog.
    const VerifMaJ::FichierVersion f = VerifMaJ::Analyser(contenu);

    QCOMPARE(f.valide, valide);
    if (valide) {
        QFETCH(QString, version);
        QFETCH(QString, page);
        QFETCH(QString, notes);
        QCOMPARE(f.version, version);
        QCOMPARE(f.pageTelechargement, page);
        QCOMPARE(f.notes, notes);
    }
}

void TestVerifMaJ::leResultatEstDitAuJoueur_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("interactif");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("explication");
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<int>("icone");

    // The program's own version. Comparing against it gives the up-to-date answer.
    const QString v = App::VersionCourte();
    // Result texts are the fetched address, a carriage return, then the body. The empty one has
    // nothing after the address.
    const QString memeVersion = Page + QLatin1Char('\r') + fichier(v);
    const QString nouvelle = Page + QLatin1Char('\r') + fichier(QStringLiteral("v.99.0"));
    const QString ancienne = Page + QLatin1Char('\r') + fichier(QStringLiteral("v.0.1"));
    const QString casse = Page + QLatin1Char('\r') + QStringLiteral("<html>404 Not Found</html>");
    const QString vide = Page + QLatin1Char('\r');

    const QString aJour = QStringLiteral("dialog:") + Localisation::Txt_Ver_a_jour();
    const QString nouv = QStringLiteral("dialog:") + Localisation::Txt_Ver_Nouv();
    const QString impo = QStringLiteral("dialog:") + Localisation::Txt_Ver_MaJ_impo();
    const QString bip = QStringLiteral("beep");
    const QStringList boutonsAJour{Localisation::Btn_Ok(), Localisation::Btn_Historic(), QString()};
    const QStringList boutonsNouv{Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer(), Localisation::Btn_Historic()};
    const QStringList boutonsImpo{Localisation::Btn_Ok(), QString(), QString()};
    const QString notesNouv = QStringLiteral("v.99.0\r• Fix A\r• Fix B");
    // Only a placeholder: explanations are compared only in rows that expect buttons.
    const QString rien = QStringLiteral("-");

    // The reponse column is the 1-based button the fake dialog returns. For example, on the
    // new-version dialog 1 is Site Web, 2 is Fermer and 3 is Historique.
    QTest::newRow("same version, asked: up to date") << memeVersion << true << 1 << QStringList{aJour} << v << boutonsAJour << 0;
    QTest::newRow("same version, asked, Historique opens the version file")
        << memeVersion << true << 2 << QStringList{aJour, QStringLiteral("url:") + Page} << v << boutonsAJour << 0;
    QTest::newRow("same version, silent: nothing said") << memeVersion << false << 1 << QStringList() << rien << QStringList() << 0;
    QTest::newRow("newer, asked, Site Web opens the download page")
        << nouvelle << true << 1 << QStringList{nouv, QStringLiteral("url:") + Telechargement} << notesNouv << boutonsNouv << 0;
    QTest::newRow("newer, asked, Historique opens the version file")
        << nouvelle << true << 3 << QStringList{nouv, QStringLiteral("url:") + Page} << notesNouv << boutonsNouv << 0;
    QTest::newRow("newer, asked, Fermer opens nothing") << nouvelle << true << 2 << QStringList{nouv} << notesNouv << boutonsNouv << 0;
    QTest::newRow("newer, silent: a beep, then the news")
        << nouvelle << false << 2 << QStringList{bip, nouv} << notesNouv << boutonsNouv << 0;
    QTest::newRow("an older version is news too")
        << ancienne << true << 2 << QStringList{nouv} << QStringLiteral("v.0.1\r• Fix A\r• Fix B") << boutonsNouv << 0;
    QTest::newRow("an error page, asked: impossible, no explanation")
        << casse << true << 1 << QStringList{bip, impo} << QString() << boutonsImpo << 1;
    QTest::newRow("an error page, silent: nothing said") << casse << false << 1 << QStringList() << rien << QStringList() << 0;
    QTest::newRow("an empty answer, asked: impossible") << vide << true << 1 << QStringList{bip, impo} << QString() << boutonsImpo << 1;
    // A text that is a bare number with no address is a network error. When asked, it is shown as
    // Server Error with that number.
    QTest::newRow("a network error, asked: Server Error and its number")
        << QStringLiteral("1") << true << 1 << QStringList{bip, impo} << QStringLiteral("Server Error 1") << boutonsImpo << 1;
    QTest::newRow("a network error, silent: nothing said")
        << QStringLiteral("3") << false << 1 << QStringList() << rien << QStringList() << 0;
}

void TestVerifMaJ::leResultatEstDitAuJoueur()
{
    QFETCH(QString, texte);
    QFETCH(bool, interactif);
    QFETCH(int, reponse);
    QFETCH(QStringList, journal);
    QFETCH(QString, explication);
    QFETCH(QStringList, boutons);
    QFETCH(int, icone);

    Fncts::TexteVerMaJ = texte;
    Fncts::AlertVerAjour = interactif;
    // The fake dialog returns these answers in turn.
    f().reponsesDialogue = {qint16(reponse)};
    bool menusInactifs = false;
    // Records whether the menus were off while the dialog was up.
    f().surDialogue = [&](const DialogueMessage&) { menusInactifs = !Fncts::DrapMenu; };

    // Returns false: the result was handled and nothing is kept to try again.
    QCOMPARE(verifier(App::VersionCourte()), false);

    QCOMPARE(f().journal, journal);
    if (!boutons.isEmpty()) {
        QCOMPARE(f().dialogues.size(), 1);
        const DialogueMessage& d = f().dialogues.first();
        QCOMPARE(d.explication, explication);
        QCOMPARE((QStringList{d.btnAction, d.btnAnnuler, d.btnAlternatif}), boutons);
        QCOMPARE(d.icone, qint16(icone));
        QVERIFY(menusInactifs);
    }
    // Handled: nothing waits, the next check asks again, the menus are back.
    QCOMPARE(Fncts::TexteVerMaJ, QString());
    QCOMPARE(Fncts::AlertVerAjour, true);
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(f().boites, QStringList());
}

void TestVerifMaJ::unResultatAttendQueLeJoueurSoitLibre()
{
    const QString texte = Page + QLatin1Char('\r') + fichier(QStringLiteral("v.99.0"));
    Fncts::TexteVerMaJ = texte;
    // The timer rests at an interval of 1.
    QCOMPARE(w->TimerVerMaJ->interval(), 1);

    // Another dialog is up: the result keeps, and is tried again every second.
    Fncts::DrapMenu = false;
    // The menus are busy, so the result is kept and the call returns true.
    QCOMPARE(verifier(App::VersionCourte()), true);
    w->TimerVerMaJ_Action();
    w->TimerVerMaJ_Action();
    QCOMPARE(f().journal, QStringList());
    QCOMPARE(Fncts::TexteVerMaJ, texte);
    QVERIFY(w->TimerVerMaJ->isActive());
    QVERIFY(w->TimerVerMaJ->isSingleShot());
    // While the result waits, the timer is a single-shot retry after 1000 ms.
    QCOMPARE(w->TimerVerMaJ->interval(), 1000);

    // Free again: the next tick tells, and the timer goes back to rest.
    Fncts::DrapMenu = true;
    w->TimerVerMaJ_Action();
    QCOMPARE(f().dialogues.size(), 1);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_Nouv());
    QVERIFY(!w->TimerVerMaJ->isActive());
    // Once the result has been told, the timer stops and goes back to its resting interval.
    QCOMPARE(w->TimerVerMaJ->interval(), 1);
    QCOMPARE(Fncts::TexteVerMaJ, QString());

    // A stray tick with nothing fetched says nothing.
    w->TimerVerMaJ_Action();
    QCOMPARE(f().dialogues.size(), 1);
}

void TestVerifMaJ::laVerificationInterrogeLeServeur_data()
{
    QTest::addColumn<QByteArray>("reponse");
    QTest::addColumn<bool>("interactif");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("explication");

    const QString v = App::VersionCourte();
    const QString aJour = QStringLiteral("dialog:") + Localisation::Txt_Ver_a_jour();
    const QString nouv = QStringLiteral("dialog:") + Localisation::Txt_Ver_Nouv();
    const QString impo = QStringLiteral("dialog:") + Localisation::Txt_Ver_MaJ_impo();
    const QString bip = QStringLiteral("beep");

    // Each row answers with a full HTTP reply from a local server. The check is started through
    // the window, as the program does.
    QTest::newRow("the same version") << reponseHttp(200, fichier(v).toUtf8()) << true << QStringList{aJour} << v;
    QTest::newRow("a newer version, asked") << reponseHttp(200, fichier(QStringLiteral("v.99.0"), QStringLiteral("\r\n")).toUtf8())
                                            << true << QStringList{nouv} << QStringLiteral("v.99.0\r• Fix A\r• Fix B");
    QTest::newRow("a newer version, silent") << reponseHttp(200, fichier(QStringLiteral("v.99.0")).toUtf8()) << false
                                             << QStringList{bip, nouv} << QStringLiteral("v.99.0\r• Fix A\r• Fix B");
    QTest::newRow("file not found (404)")
        << reponseHttp(404, "<html><body><h1>Not Found</h1></body></html>", "Not Found") << true << QStringList{bip, impo} << QString();
    // The body decides, not the status: a valid version file served with 500 still reads as up to
    // date.
    QTest::newRow("a version file served with an error status")
        << reponseHttp(500, fichier(v).toUtf8(), "Internal Server Error") << true << QStringList{aJour} << v;
    QTest::newRow("an empty answer") << reponseHttp(200, QByteArray()) << true << QStringList{bip, impo} << QString();
    // The body starts with a valid file but exceeds TailleMaxFichier, so the check reports that it
    // is impossible.
    QTest::newRow("an answer far too big")
        << reponseHttp(200, fichier(QStringLiteral("v.99.0")).toUtf8() + QByteArray(VerifMaJ::TailleMaxFichier * 4, 'x'))
        << true << QStringList{bip, impo} << QString();
    // Which error Qt names for it varies; only that it is one.
    QTest::newRow("a server that speaks no HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n") << true << QStringList{bip, impo}
                                                  << QStringLiteral("Server Error *");
}

void TestVerifMaJ::laVerificationInterrogeLeServeur()
{
    QFETCH(QByteArray, reponse);
    QFETCH(bool, interactif);
    QFETCH(QStringList, journal);
    QFETCH(QString, explication);

    // A server on a fresh port for each row, with the check pointed at it.
    ServeurHttp serveur(reponse);
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    Fncts::AlertVerAjour = interactif;
    // Answer 0. The expected journals show that no page is opened with it.
    f().reponsesDialogue = {0};

    w->LancerVerifMaJ();

    // Waits up to 10 s, keeping the event loop running so that the request and the reply can
    // proceed.
    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    // A plain GET of the version file (a server that makes no sense may be asked again).
    QCOMPARE(serveur.requetes.value(0), QStringLiteral("GET /prg/Zelvo/Pioncode_V.txt HTTP/1.1"));
    QCOMPARE(f().journal, journal);
    const QString recue = f().dialogues.first().explication;
    // A trailing * in the expected text means the received one must start with the rest and have
    // something after it.
    if (explication.endsWith(QLatin1Char('*'))) {
        explication.chop(1);
        QVERIFY2(recue.startsWith(explication) && recue.size() > explication.size(), qPrintable(recue));
    } else {
        QCOMPARE(recue, explication);
    }
    QCOMPARE(Fncts::TexteVerMaJ, QString());
    QCOMPARE(Fncts::AlertVerAjour, true);
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestVerifMaJ::unServeurInjoignableEstSignale_data()
{
    QTest::addColumn<bool>("interactif");

    QTest::newRow("asked: Server Error with the number") << true;
    QTest::newRow("silent: nothing said") << false;
}

void TestVerifMaJ::unServeurInjoignableEstSignale()
{
    QFETCH(bool, interactif);

    // A port that was free a moment ago: the connection is refused.
    QTcpServer libre;
    // Takes a port the system has just handed out, then frees it so that a connection to it is
    // refused.
    QVERIFY(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    VerifMaJ::DefinirServeur(QStringLiteral("http://127.0.0.1:%1").arg(port));
    Fncts::AlertVerAjour = interactif;

    w->LancerVerifMaJ();

    if (interactif) {
        QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
        QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_MaJ_impo());
        QCOMPARE(f().dialogues.first().explication,
                 QStringLiteral("Server Error %1").arg(int(QNetworkReply::ConnectionRefusedError)));
        // Exactly one beep comes with the dialog.
        QCOMPARE(f().beeps, 1);
    } else {
        // Handled once the flag is back to asking.
        QTRY_VERIFY_WITH_TIMEOUT(Fncts::AlertVerAjour, 10000);
        QCOMPARE(f().journal, QStringList());
    }
    QCOMPARE(Fncts::TexteVerMaJ, QString());
    // A failed check does not leave the retry timer running.
    QVERIFY(!w->TimerVerMaJ->isActive());
}

void TestVerifMaJ::uneSeuleRequeteALaFois()
{
    ServeurHttp serveur(reponseHttp(200, fichier(App::VersionCourte()).toUtf8()));
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());

    w->LancerVerifMaJ();
    // Checks started while one is on its way join it and send no request of their own.
    w->LancerVerifMaJ();
    w->LancerVerifMaJ();

    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(serveur.requetes.size(), 1);
    // Once answered, the next check asks the server again.
    f().effacer();
    w->LancerVerifMaJ();
    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(serveur.requetes.size(), 2);
}

void TestVerifMaJ::laCommandeDuMenuRepondToujours()
{
    ServeurHttp serveur(reponseHttp(200, fichier(App::VersionCourte()).toUtf8()));
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    // A silent check of the day is still on its way when the user asks.
    Fncts::AlertVerAjour = false;
    w->LancerVerifMaJ();
    // Answer 2 on the up-to-date dialog is Historique.
    f().reponsesDialogue = {2};

    // The menu command returns true at once; the answer comes through the dialog later.
    QCOMPARE(w->_AppleVMaJ_Action(), true);

    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_a_jour());
    // One request: the asked check joined the silent one already on its way, and still got a
    // dialog.
    QCOMPARE(serveur.requetes.size(), 1);
    // Historique opens the version file as it was fetched.
    QCOMPARE(f().urls, QList<QUrl>{VerifMaJ::UrlFichierVersion()});
}

void TestVerifMaJ::unServeurQuiEgreneAtteintLeDelai_data()
{
    QTest::addColumn<bool>("interactif");

    QTest::newRow("asked: Server Error, time-out") << true;
    QTest::newRow("silent: nothing said") << false;
}

void TestVerifMaJ::unServeurQuiEgreneAtteintLeDelai()
{
    QFETCH(bool, interactif);

    // The default deadline, 20 s, is too long for a test, so the test shortens it below.
    QCOMPARE(VerifMaJ::DelaiMaxMs, 20000);
    ServeurGoutteAGoutte serveur;
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    // The same deadline, shorter: a byte every 100 ms never lets the request idle.
    VerifMaJ::DefinirDelai(1200);
    Fncts::AlertVerAjour = interactif;
    QElapsedTimer montre;
    montre.start();

    w->LancerVerifMaJ();

    if (interactif) {
        QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
        QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_MaJ_impo());
        QCOMPARE(f().dialogues.first().explication,
                 QStringLiteral("Server Error %1").arg(int(QNetworkReply::TimeoutError)));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(Fncts::AlertVerAjour, 10000);
        QCOMPARE(f().journal, QStringList());
    }
    // Not before the deadline (a coarse timer may fire up to 5 % early).
    QVERIFY(montre.elapsed() >= 1200 * 95 / 100);
    // A single connection: no second try after the deadline.
    QCOMPARE(serveur.connexions, 1);
    QCOMPARE(Fncts::TexteVerMaJ, QString());
}

void TestVerifMaJ::uneVerificationPendantUneAutreLaRejoint()
{
    // The silent check of the day hangs on a slow server; the user asks meanwhile: no
    // second request, and the one under way reports to the user once, at its deadline.
    ServeurGoutteAGoutte serveur;
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    VerifMaJ::DefinirDelai(800);
    Fncts::AlertVerAjour = false;
    w->LancerVerifMaJ();
    // Waits until the request has reached the server before the user asks.
    QTRY_COMPARE_WITH_TIMEOUT(serveur.connexions, 1, 5000);

    // Two asks from the menu while the request hangs.
    QCOMPARE(w->_AppleVMaJ_Action(), true);
    QCOMPARE(w->_AppleVMaJ_Action(), true);

    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_MaJ_impo());
    // Waits past the report to show that no second dialog follows.
    QTest::qWait(300);
    QCOMPARE(f().dialogues.size(), 1);
    QCOMPARE(serveur.connexions, 1);
}

void TestVerifMaJ::uneVerificationPendantQuUnResultatAttendLeRejoint()
{
    // A silent result waits for the user to be free; the user asks meanwhile: the waiting
    // result answers the asked check, without a second request and with one report.
    ServeurHttp serveur(reponseHttp(200, fichier(App::VersionCourte()).toUtf8()));
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    Fncts::AlertVerAjour = false;
    // With the menus busy, the silent result is kept rather than dropped.
    Fncts::DrapMenu = false;
    w->LancerVerifMaJ();
    // Waits until a result is stored and waiting.
    QTRY_VERIFY_WITH_TIMEOUT(!Fncts::TexteVerMaJ.isEmpty(), 10000);

    // An asked check starts while the result waits. Freeing the menus afterwards lets the waiting
    // result answer it.
    Fncts::AlertVerAjour = true;
    w->LancerVerifMaJ();
    Fncts::DrapMenu = true;

    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_a_jour());
    QCOMPARE(serveur.requetes.size(), 1);
    // Waits a little to show that no second report follows.
    QTest::qWait(200);
    QCOMPARE(f().dialogues.size(), 1);
}

void TestVerifMaJ::lesBalisesDuFichierRestentDuTexte()
{
    // What the dialog is handed is the text as sent; the dialog shows every label as plain
    // text (checked on the real dialog in the message-dialog tests).
    const QString version = QStringLiteral("v.<b>9</b><img/src=x.png>");
    const QString corps = QStringList{QStringLiteral("Release Notes <h1>big</h1>"), Telechargement, version,
                                      QStringLiteral("-- <a href=\"file:///etc/passwd\">Fix</a> -- <i>B</i>")}
                              .join(QLatin1Char('\r'));
    ServeurHttp serveur(reponseHttp(200, corps.toUtf8()));
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    f().reponsesDialogue = {2};

    w->LancerVerifMaJ();

    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_Nouv());
    // Tags in the version and in the notes reach the dialog as written, only bulleted.
    QCOMPARE(f().dialogues.first().explication,
             version + QStringLiteral("\r• <a href=\"file:///etc/passwd\">Fix</a>\r• <i>B</i>"));
    // Answer 2 on the new-version dialog is Fermer, so no page is opened.
    QCOMPARE(f().urls, QList<QUrl>());
}

void TestVerifMaJ::leClientReseauNestDemandeQuAuPremierControle()
{
    // The network module is loaded when a check starts, never by building the window, and
    // once: the next checks use the same client.
    ServeurHttp serveur(reponseHttp(200, fichier(App::VersionCourte()).toUtf8()));
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    // The check object exists from the window's construction, yet no network client has been asked
    // for.
    QVERIFY(w->SocketVerMaJ != nullptr);
    QCOMPARE(f().clientsVersion, 0);

    w->LancerVerifMaJ();
    QCOMPARE(f().clientsVersion, 1);
    // The request is on its way right after the launch and has ended by the time the dialog shows.
    QVERIFY(w->SocketVerMaJ->enCours());
    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QVERIFY(!w->SocketVerMaJ->enCours());

    w->LancerVerifMaJ();
    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 2, 10000);
    QCOMPARE(serveur.requetes.size(), 2);
    // The second check uses the same client; the count stays at 1.
    QCOMPARE(f().clientsVersion, 1);
}

void TestVerifMaJ::sansModuleReseauLeControleDitQuIlEstImpossible_data()
{
    QTest::addColumn<bool>("interactif");

    QTest::newRow("asked: impossible, with the number") << true;
    QTest::newRow("silent: nothing said") << false;
}

void TestVerifMaJ::sansModuleReseauLeControleDitQuIlEstImpossible()
{
    QFETCH(bool, interactif);
    // The fake platform then refuses to provide a network client.
    f().sansClientVersion = true;
    Fncts::AlertVerAjour = interactif;

    w->LancerVerifMaJ();

    if (interactif) {
        QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
        QCOMPARE(f().journal, (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_Ver_MaJ_impo()}));
        // A missing client is reported with the number of UnknownNetworkError.
        QCOMPARE(f().dialogues.first().explication,
                 QStringLiteral("Server Error %1").arg(int(QNetworkReply::UnknownNetworkError)));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(Fncts::AlertVerAjour, 10000);
        QCOMPARE(f().journal, QStringList());
    }
    QCOMPARE(Fncts::TexteVerMaJ, QString());
    // The failed attempt leaves nothing in progress.
    QVERIFY(!w->SocketVerMaJ->enCours());

    // The module there again (installed meanwhile): the next check asks for it and gets
    // through.
    ServeurHttp serveur(reponseHttp(200, fichier(App::VersionCourte()).toUtf8()));
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    f().sansClientVersion = false;
    f().effacer();
    Fncts::AlertVerAjour = true;
    w->LancerVerifMaJ();
    QTRY_COMPARE_WITH_TIMEOUT(f().dialogues.size(), 1, 10000);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_Ver_a_jour());
    // The count is 2, because the first attempt also asked for a client.
    QCOMPARE(f().clientsVersion, 2);
}

void TestVerifMaJ::uneFenetreFermeePendantLaRequeteNEntendPlusRien()
{
    // The window goes while the server drips its answer: the request goes with it, and
    // nothing comes back to a window that is no more.
    ServeurGoutteAGoutte serveur;
    QVERIFY(serveur.ecouter());
    VerifMaJ::DefinirServeur(serveur.adresse());
    // A short deadline, so the test can wait past it.
    VerifMaJ::DefinirDelai(500);
    w->LancerVerifMaJ();
    QTRY_COMPARE_WITH_TIMEOUT(serveur.connexions, 1, 5000);

    // The window is destroyed while the server is still sending.
    w.reset();
    // 800 ms is past the 500 ms deadline. Nothing is reported and no result is left waiting.
    QTest::qWait(800);

    QCOMPARE(f().journal, QStringList());
    QCOMPARE(Fncts::TexteVerMaJ, QString());
}

PIONCODE_TEST_MAIN(TestVerifMaJ)
#include "tst_verifmaj.moc"
