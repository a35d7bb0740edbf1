// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over between launches seen from the socket: a message too long, a launch that
// stops sending or goes without waiting, a game that goes in the middle of a message, a
// path too long for a socket, what is never removed, and the sockets' flags.
#include "shell/Instance.h"

#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <set>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool adresse(const QString& chemin, sockaddr_un& a)
{
    const QByteArray nom = QFile::encodeName(chemin);
    if (nom.size() >= static_cast<qsizetype>(sizeof(a.sun_path)))
        return false;
    a = sockaddr_un{};
    a.sun_family = AF_UNIX;
    std::copy(nom.begin(), nom.end(), a.sun_path);
    return true;
}

// A launch of another kind: a blocking client socket; -1 when it cannot connect.
int connecter(const QString& chemin)
{
    sockaddr_un a;
    if (!adresse(chemin, a))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A listener of another kind at chemin, that nobody serves unless the test does.
int ecouter(const QString& chemin)
{
    sockaddr_un a;
    if (!adresse(chemin, a))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// False as soon as the other end is gone.
bool envoyerTout(int fd, const QByteArray& octets)
{
    qsizetype envoye = 0;
    while (envoye < octets.size()) {
        const ssize_t n = ::send(fd, octets.constData() + envoye, static_cast<size_t>(octets.size() - envoye), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        envoye += n;
    }
    return true;
}

// Everything the other end sends until it closes, or until delaiMs.
QByteArray lireJusquALaFin(int fd, int delaiMs)
{
    QByteArray recu;
    QElapsedTimer montre;
    montre.start();
    while (montre.elapsed() < delaiMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(delaiMs - montre.elapsed())) <= 0)
            break;
        char tampon[256];
        const ssize_t n = ::recv(fd, tampon, sizeof(tampon), 0);
        if (n <= 0)
            break;
        recu.append(tampon, n);
    }
    return recu;
}

// The kind of a path without following links: "none", "socket", "file" or "other".
QString genre(const QString& chemin)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return QStringLiteral("none");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    return S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

// The sockets this process has open.
std::set<int> socketsOuvertes()
{
    std::set<int> fds;
    const QDir dossier(QStringLiteral("/proc/self/fd"));
    const QStringList noms = dossier.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& nom : noms) {
        char cible[64] = {};
        const QByteArray lien = QFile::encodeName(dossier.filePath(nom));
        if (::readlink(lien.constData(), cible, sizeof(cible) - 1) > 0 && qstrncmp(cible, "socket:", 7) == 0)
            fds.insert(nom.toInt());
    }
    return fds;
}

// Documents of about 100 bytes each, some thousands of them.
QStringList documents(int nombre)
{
    QStringList liste;
    for (int i = 0; i < nombre; ++i)
        liste << QStringLiteral("/home/joueur/Parties/%1/partie-%2.pioncode").arg(QString(60, QLatin1Char('x'))).arg(i);
    return liste;
}

// While it lives, SIGPIPE ends the process as it does by default: a write to a socket
// whose other end is gone would end the test there.
class SigpipeParDefaut {
public:
    SigpipeParDefaut() { avant = std::signal(SIGPIPE, SIG_DFL); }
    ~SigpipeParDefaut() { std::signal(SIGPIPE, avant); }

private:
    void (*avant)(int) = SIG_DFL;
};

template <typename T>
bool pret(const std::future<T>& f)
{
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}

class TestInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void unMessageTropLongEstRefuseEtLeJeuServeEncore();
    void unLanceurQuiSeTaitEstLacheApresCinqSecondes();
    void unLanceurLentEstEcouteJusquAuBout();
    void unLanceurQuiPartSansAttendreEstEntendu();
    void unJeuQuiPartPendantLeMessageLaisseLeLancementEnEchec();
    void laLongueurDuCheminDecide_data();
    void laLongueurDuCheminDecide();
    void unDossierTropProfondCedeLaPlace_data();
    void unDossierTropProfondCedeLaPlace();
    void lesConnexionsNeGardentEnsembleQuUnePartBornee();
    void unLanceurQuiEgreneSonMessageEstLacheALEcheance();
    void unFichierALaPlaceDeLaSocketNEstJamaisEnleve();
    void ceQueLEnvoiTrouveEstDit();
    void fermerNEnlevePasUneSocketQuiAPrisLaPlace();
    void lesSocketsNeBloquentPasEtNePassentPasAuxProgrammesLances();
    void sansDescripteurLibreLeJeuAttendSansTournerEnRond();

private:
    QString chemin(const QString& nom) const { return QDir::cleanPath(dossier->filePath(nom)); }

    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<InstanceUnique> jeu;
    QList<QStringList> recus;
    QString nom;
};

void TestInstance::init()
{
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
    nom = chemin(QStringLiteral("instance"));
    recus.clear();
    jeu = std::make_unique<InstanceUnique>(nom);
    jeu->surDocuments = [this](const QStringList& d) { recus << d; };
}

void TestInstance::cleanup()
{
    jeu.reset();
    dossier.reset();
}

void TestInstance::unMessageTropLongEstRefuseEtLeJeuServeEncore()
{
    // Lines and lines, never the empty one that ends a message, beyond the size limit.
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    const SigpipeParDefaut sigpipe;
    auto lancement = std::async(std::launch::async, [this] {
        const int fd = connecter(nom);
        if (fd < 0)
            return QByteArray("no connection");
        QByteArray bloc;
        for (int i = 0; i < 1024; ++i)
            bloc += QByteArray(1023, 'x') + '\n';
        for (qint64 envoye = 0; envoye <= InstanceUnique::TailleMessageMax; envoye += bloc.size()) {
            if (!envoyerTout(fd, bloc))
                break;  // answered and closed
        }
        const QByteArray reponse = lireJusquALaFin(fd, 20000);
        ::close(fd);
        return reponse;
    });
    QTRY_VERIFY_WITH_TIMEOUT(pret(lancement), 60000);
    QCOMPARE(lancement.get(), QByteArray("trop\n"));
    QCOMPARE(recus, QList<QStringList>());

    // The next launch is served as ever.
    auto suivant = std::async(std::launch::async, [this] { return InstanceUnique::Transmettre(nom, {QStringLiteral("/d.pioncode")}); });
    QTRY_VERIFY(pret(suivant));
    QVERIFY(suivant.get());
    QTRY_COMPARE(recus, QList<QStringList>{{QStringLiteral("/d.pioncode")}});
}

void TestInstance::unLanceurQuiSeTaitEstLacheApresCinqSecondes()
{
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    // The start of a message, then nothing: how long until the game lets it go.
    auto lancement = std::async(std::launch::async, [this]() -> qint64 {
        const int fd = connecter(nom);
        if (fd < 0 || !envoyerTout(fd, "/a.pioncode\n"))
            return -1;
        QElapsedTimer montre;
        montre.start();
        const QByteArray reponse = lireJusquALaFin(fd, 15000);
        const qint64 duree = montre.elapsed();
        ::close(fd);
        return reponse.isEmpty() && duree < 15000 ? duree : -2;
    });
    QTRY_VERIFY_WITH_TIMEOUT(pret(lancement), 20000);
    const qint64 duree = lancement.get();
    QVERIFY2(duree >= 4500, qPrintable(QString::number(duree)));
    QCOMPARE(recus, QList<QStringList>());
    QVERIFY(jeu->ecoute());
}

void TestInstance::unLanceurLentEstEcouteJusquAuBout()
{
    // Three pieces 3 s apart: each one sets the five seconds going again.
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    const QStringList attendus{QStringLiteral("/a.pioncode"), QStringLiteral("/b.pioncode")};
    const QByteArray message = InstanceUnique::Encoder(attendus);
    auto lancement = std::async(std::launch::async, [this, message] {
        const int fd = connecter(nom);
        if (fd < 0)
            return QByteArray("no connection");
        const qsizetype milieu = message.indexOf('\n') + 1;
        bool envoye = envoyerTout(fd, message.left(milieu));
        QThread::msleep(3000);
        envoye = envoye && envoyerTout(fd, message.mid(milieu, message.size() - milieu - 1));
        QThread::msleep(3000);
        envoye = envoye && envoyerTout(fd, message.right(1));
        const QByteArray reponse = envoye ? lireJusquALaFin(fd, 5000) : QByteArray("dropped");
        ::close(fd);
        return reponse;
    });
    QTRY_VERIFY_WITH_TIMEOUT(pret(lancement), 20000);
    QCOMPARE(lancement.get(), QByteArray("ok\n"));
    QTRY_COMPARE(recus, QList<QStringList>{attendus});
}

void TestInstance::unLanceurQuiPartSansAttendreEstEntendu()
{
    // The whole message, and the launch is gone before the game answers: the answer goes
    // nowhere, and the game neither dies of it nor forgets the documents.
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    const SigpipeParDefaut sigpipe;
    const int fd = connecter(nom);
    QVERIFY(fd >= 0);
    QVERIFY(envoyerTout(fd, InstanceUnique::Encoder({QStringLiteral("/a.pioncode")})));
    ::close(fd);

    QTRY_COMPARE(recus, QList<QStringList>{{QStringLiteral("/a.pioncode")}});
    QVERIFY(jeu->ecoute());
    QCOMPARE(genre(nom), QStringLiteral("socket"));
}

void TestInstance::unJeuQuiPartPendantLeMessageLaisseLeLancementEnEchec()
{
    // Something listens, reads a little of a 1 MB message and closes: the launch is told
    // it failed, and does not die of writing to a closed socket.
    const int autre = ecouter(nom);
    QVERIFY(autre >= 0);
    const SigpipeParDefaut sigpipe;
    const QStringList longue = documents(10000);
    auto lancement = std::async(std::launch::async, [this, longue] { return InstanceUnique::Envoyer(nom, longue); });
    pollfd p{autre, POLLIN, 0};
    QCOMPARE(::poll(&p, 1, 5000), 1);
    const int client = ::accept(autre, nullptr, nullptr);
    QVERIFY(client >= 0);
    char debut[4096];
    QVERIFY(::recv(client, debut, sizeof(debut), 0) > 0);
    ::close(client);
    ::close(autre);

    QTRY_VERIFY_WITH_TIMEOUT(pret(lancement), 20000);
    QCOMPARE(lancement.get(), InstanceUnique::Envoi::Echec);
}

void TestInstance::laLongueurDuCheminDecide_data()
{
    QTest::addColumn<int>("octets");  // of the whole path
    QTest::addColumn<bool>("utilisable");

    // A socket address holds 108 bytes, the closing zero included.
    QTest::newRow("107 bytes: the game listens there") << 107 << true;
    QTest::newRow("108 bytes: too long, the game plays alone") << 108 << false;
    QTest::newRow("4000 bytes: too long, the game plays alone") << 4000 << false;
}

void TestInstance::laLongueurDuCheminDecide()
{
    QFETCH(int, octets);
    QFETCH(bool, utilisable);
    const QString base = chemin(QStringLiteral("é"));  // two bytes in UTF-8
    const int reste = octets - static_cast<int>(QFile::encodeName(base).size());
    QVERIFY(reste > 0);
    const QString long_ = base + QString(reste, QLatin1Char('x'));
    QCOMPARE(QFile::encodeName(long_).size(), qsizetype(octets));

    QCOMPARE(InstanceUnique::CheminUtilisable(long_), utilisable);
    InstanceUnique instance(long_);
    QCOMPARE(instance.TransmettreOuEcouter({QStringLiteral("/a.pioncode")}), false);
    QCOMPARE(instance.issue(), utilisable ? InstanceUnique::Issue::Ecoute : InstanceUnique::Issue::Seule);
    QCOMPARE(instance.ecoute(), utilisable);
    if (utilisable) {
        QCOMPARE(genre(long_), QStringLiteral("socket"));
    } else {
        // Nothing is made, and a launch that tries to send there fails cleanly.
        QCOMPARE(InstanceUnique::Envoyer(long_, {QStringLiteral("/a.pioncode")}), InstanceUnique::Envoi::Echec);
        QCOMPARE(genre(long_), QStringLiteral("none"));
    }
}

void TestInstance::unDossierTropProfondCedeLaPlace_data()
{
    // The length in bytes of the socket's whole path in each folder; a socket address
    // holds 107 of them and the closing zero.
    QTest::addColumn<int>("octetsRuntime");
    QTest::addColumn<int>("octetsTemporaire");
    QTest::addColumn<QString>("attendu");  // "runtime", "prive" or "" (play alone)

    QTest::newRow("a runtime folder of the usual depth") << 60 << 80 << "runtime";
    QTest::newRow("the runtime socket's path at 107 bytes: still there") << 107 << 80 << "runtime";
    QTest::newRow("at 108 bytes: the private folder in the temporary one") << 108 << 80 << "prive";
    QTest::newRow("a runtime folder far too deep: the private folder") << 300 << 80 << "prive";
    QTest::newRow("the private folder's socket at 107 bytes") << 300 << 107 << "prive";
    QTest::newRow("both too deep: alone") << 300 << 108 << "";
    QTest::newRow("the runtime folder fits, the temporary one would not") << 90 << 300 << "runtime";
}

void TestInstance::unDossierTropProfondCedeLaPlace()
{
    QFETCH(int, octetsRuntime);
    QFETCH(int, octetsTemporaire);
    QFETCH(QString, attendu);
    const uint uid = ::getuid();
    const int nom = static_cast<int>(InstanceUnique::NomDeSocket(uid).size()) + 1;  // "/pioncode-<uid>"
    // A private folder whose path takes `octets` bytes, made of short parts.
    const auto dossierDe = [this](const QString& base, int octets) {
        QString chemin = QDir::cleanPath(dossier->filePath(base));
        while (QFile::encodeName(chemin).size() < octets) {
            const int reste = octets - static_cast<int>(QFile::encodeName(chemin).size()) - 1;
            chemin += QLatin1Char('/') + QString(std::clamp(reste, 1, 40), QLatin1Char('d'));
        }
        return chemin;
    };
    const QString runtime = dossierDe(QStringLiteral("r"), octetsRuntime - nom);
    const QString temporaire = dossierDe(QStringLiteral("t"), octetsTemporaire - 2 * nom);
    QCOMPARE(QFile::encodeName(runtime).size() + nom, qsizetype(octetsRuntime));
    QCOMPARE(QFile::encodeName(temporaire).size() + 2 * nom, qsizetype(octetsTemporaire));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(QDir().mkpath(temporaire));
    const QString prive = QDir(temporaire).filePath(InstanceUnique::NomDeSocket(uid));

    const QString voulu = attendu == QLatin1String("runtime") ? runtime : attendu == QLatin1String("prive") ? prive : QString();
    QCOMPARE(InstanceUnique::DossierDeSocket(runtime, temporaire, uid), voulu);

    // What the program takes from its environment.
    const QByteArray avantRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray avantTmp = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("TMPDIR", QFile::encodeName(temporaire));
    const QString defaut = InstanceUnique::NomParDefaut();
    avantRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", avantRuntime);
    avantTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", avantTmp);
    QCOMPARE(defaut, voulu.isEmpty() ? QString() : QDir(voulu).filePath(InstanceUnique::NomDeSocket(uid)));

    // The game listens there, or plays alone and says so.
    InstanceUnique instance(defaut);
    QCOMPARE(instance.TransmettreOuEcouter({}), false);
    QCOMPARE(instance.issue(), voulu.isEmpty() ? InstanceUnique::Issue::Seule : InstanceUnique::Issue::Ecoute);
    if (!voulu.isEmpty())
        QCOMPARE(genre(defaut), QStringLiteral("socket"));
}

void TestInstance::lesConnexionsNeGardentEnsembleQuUnePartBornee()
{
    // Four runaway clients, each sending 3 MB of lines that never end a message: each is
    // under the limit of one message, together they are beyond what the game keeps.
    jeu->DefinirDelais(1000, InstanceUnique::DelaiMessageMs);
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    const SigpipeParDefaut sigpipe;
    constexpr int Clients = 4;
    constexpr qint64 Envoi = 3 * 1024 * 1024;
    static_assert(Envoi < InstanceUnique::TailleMessageMax && Clients * Envoi > InstanceUnique::TailleTotaleMax);
    std::vector<std::future<QByteArray>> lancements;
    for (int i = 0; i < Clients; ++i) {
        lancements.push_back(std::async(std::launch::async, [this] {
            const int fd = connecter(nom);
            if (fd < 0)
                return QByteArray("no connection");
            QByteArray bloc;
            for (int k = 0; k < 256; ++k)
                bloc += QByteArray(1023, 'x') + '\n';
            for (qint64 envoye = 0; envoye < Envoi; envoye += bloc.size()) {
                if (!envoyerTout(fd, bloc))
                    break;  // refused and closed
            }
            const QByteArray reponse = lireJusquALaFin(fd, 20000);
            ::close(fd);
            return reponse;
        }));
    }
    // What the game holds, looked at between its reads.
    qint64 plusHaut = 0;
    QTimer releve;
    connect(&releve, &QTimer::timeout, this, [&] { plusHaut = std::max(plusHaut, jeu->octetsEnAttente()); });
    releve.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(lancements.cbegin(), lancements.cend(), [](const auto& f) { return pret(f); }), 40000);
    releve.stop();

    int refuses = 0;
    for (auto& f : lancements) {
        const QByteArray reponse = f.get();
        // Refused as a message too long, or kept until it went silent (no answer).
        QVERIFY2(reponse == "trop\n" || reponse.isEmpty(), reponse.left(40).constData());
        refuses += reponse == "trop\n";
    }
    QVERIFY(refuses >= 1);
    // One read of 16 KB at most beyond the bound, never the 12 MB sent.
    QVERIFY2(plusHaut <= InstanceUnique::TailleTotaleMax + 16384, qPrintable(QString::number(plusHaut)));
    QTRY_COMPARE(jeu->octetsEnAttente(), qint64(0));
    QCOMPARE(recus, QList<QStringList>());

    // A real launch is served as ever.
    auto suivant = std::async(std::launch::async, [this] { return InstanceUnique::Transmettre(nom, {QStringLiteral("/d.pioncode")}); });
    QTRY_VERIFY(pret(suivant));
    QVERIFY(suivant.get());
    QTRY_COMPARE(recus, QList<QStringList>{{QStringLiteral("/d.pioncode")}});
}

void TestInstance::unLanceurQuiEgreneSonMessageEstLacheALEcheance()
{
    // One byte every 100 ms never leaves the connection silent, but the whole message
    // must come within the delay from its first byte (shortened here to 800 ms).
    constexpr int Echeance = 800;
    jeu->DefinirDelais(InstanceUnique::InactiviteMaxMs, Echeance);
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    const SigpipeParDefaut sigpipe;
    auto lancement = std::async(std::launch::async, [this]() -> qint64 {
        const int fd = connecter(nom);
        if (fd < 0)
            return -1;
        QElapsedTimer montre;
        montre.start();
        const QByteArray message = QByteArray("/a.pioncode\n").repeated(5);  // 6 s at this pace
        for (const char octet : message) {
            if (!envoyerTout(fd, QByteArray(1, octet)))
                break;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char c;
                if (::recv(fd, &c, 1, 0) <= 0)
                    break;  // closed by the game
            }
        }
        const qint64 duree = montre.elapsed();
        ::close(fd);
        return duree;
    });
    QTRY_VERIFY_WITH_TIMEOUT(pret(lancement), 30000);
    const qint64 duree = lancement.get();
    QVERIFY2(duree >= Echeance - 50 && duree < 4 * Echeance, qPrintable(QString::number(duree)));
    QCOMPARE(recus, QList<QStringList>());
    QVERIFY(jeu->ecoute());
    QCOMPARE(jeu->octetsEnAttente(), qint64(0));
}

void TestInstance::unFichierALaPlaceDeLaSocketNEstJamaisEnleve()
{
    // It refuses connections as an abandoned socket does, but it is no socket.
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("à garder\n");
    fichier.close();

    InstanceUnique instance(nom);
    QCOMPARE(instance.TransmettreOuEcouter({QStringLiteral("/a.pioncode")}), true);
    QCOMPARE(instance.issue(), InstanceUnique::Issue::Echec);
    QVERIFY(!instance.ecoute());
    QCOMPARE(genre(nom), QStringLiteral("file"));
}

void TestInstance::ceQueLEnvoiTrouveEstDit()
{
    const QStringList un{QStringLiteral("/a.pioncode")};
    QCOMPARE(InstanceUnique::Envoyer(nom, un), InstanceUnique::Envoi::Absent);

    // Bound, not listening: refused, as a socket left by a crashed game.
    sockaddr_un a;
    QVERIFY(adresse(nom, a));
    const int reste = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(::bind(reste, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0);
    QCOMPARE(InstanceUnique::Envoyer(nom, un), InstanceUnique::Envoi::Refuse);
    ::close(reste);

    // A listener whose queue is full (one that does not accept any more): no connection
    // within the delay, a failure, and the socket is never taken over.
    QVERIFY(::unlink(QFile::encodeName(nom).constData()) == 0);
    const int plein = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(::bind(plein, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0);
    QVERIFY(::listen(plein, 0) == 0);
    const int premier = connecter(nom);
    QVERIFY(premier >= 0);
    QElapsedTimer montre;
    montre.start();
    QCOMPARE(InstanceUnique::Envoyer(nom, un, QByteArray(), QByteArray(), 300), InstanceUnique::Envoi::Echec);
    QVERIFY2(montre.elapsed() >= 250, qPrintable(QString::number(montre.elapsed())));
    InstanceUnique instance(nom);
    QCOMPARE(instance.TransmettreOuEcouter(un), true);
    QCOMPARE(instance.issue(), InstanceUnique::Issue::Echec);
    ::close(premier);
    ::close(plein);
    QCOMPARE(genre(nom), QStringLiteral("socket"));
}

void TestInstance::fermerNEnlevePasUneSocketQuiAPrisLaPlace()
{
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    // Someone removed the game's socket and bound another there.
    QVERIFY(::unlink(QFile::encodeName(nom).constData()) == 0);
    const int autre = ecouter(nom);
    QVERIFY(autre >= 0);

    jeu->Fermer();

    QVERIFY(!jeu->ecoute());
    QCOMPARE(genre(nom), QStringLiteral("socket"));
    ::close(autre);
}

void TestInstance::lesSocketsNeBloquentPasEtNePassentPasAuxProgrammesLances()
{
    const std::set<int> avant = socketsOuvertes();
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    const int client = connecter(nom);
    QVERIFY(client >= 0);
    // The game takes the connection.
    std::set<int> nouvelles;
    QTRY_VERIFY([&] {
        nouvelles.clear();
        for (int fd : socketsOuvertes()) {
            if (avant.count(fd) == 0 && fd != client)
                nouvelles.insert(fd);
        }
        return nouvelles.size() >= 2;
    }());

    for (int fd : nouvelles) {
        QVERIFY2(::fcntl(fd, F_GETFD) & FD_CLOEXEC, qPrintable(QString::number(fd)));
        QVERIFY2(::fcntl(fd, F_GETFL) & O_NONBLOCK, qPrintable(QString::number(fd)));
    }
    ::close(client);
}

void TestInstance::sansDescripteurLibreLeJeuAttendSansTournerEnRond()
{
    QCOMPARE(jeu->TransmettreOuEcouter({}), false);
    // A launch has sent its whole message; then the process has no descriptor left.
    const int client = connecter(nom);
    QVERIFY(client >= 0);
    QVERIFY(envoyerTout(client, InstanceUnique::Encoder({QStringLiteral("/a.pioncode")})));
    const int libre = ::dup(0);
    QVERIFY(libre >= 0);
    ::close(libre);
    rlimit avant{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &avant), 0);
    rlimit serre = avant;
    serre.rlim_cur = static_cast<rlim_t>(libre);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &serre), 0);

    // The connection cannot be taken: the game waits for better times without burning
    // the processor meanwhile.
    const auto cpu = [] {
        rusage r{};
        ::getrusage(RUSAGE_SELF, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
    };
    const long debut = cpu();
    QEventLoop boucle;
    QTimer::singleShot(600, &boucle, &QEventLoop::quit);
    boucle.exec();
    const long consomme = cpu() - debut;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &avant), 0);
    QCOMPARE(recus, QList<QStringList>());
    QVERIFY2(consomme < 150, qPrintable(QStringLiteral("%1 ms of processor in 600 ms").arg(consomme)));

    // Descriptors again: the launch is served.
    QTRY_COMPARE(recus, QList<QStringList>{{QStringLiteral("/a.pioncode")}});
    QCOMPARE(lireJusquALaFin(client, 5000), QByteArray("ok\n"));
    ::close(client);
}

PIONCODE_TEST_MAIN(TestInstance)
#include "tst_instance.moc"
