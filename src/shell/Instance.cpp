// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr char Confirmation[] = "ok\n";
constexpr char TropLong[] = "trop\n";
constexpr char CleJetonWayland[] = "XDG_ACTIVATION_TOKEN=";
constexpr char CleJetonX11[] = "DESKTOP_STARTUP_ID=";
// A client that stops sending before the end of its message is dropped.
constexpr int InactiviteMaxMs = 5000;

// The path is a Unix socket, not something else that merely refuses connections.
bool estUneSocket(const QString& chemin)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}

InstanceUnique::InstanceUnique(const QString& nom, QObject* parent)
    : QObject(parent)
    , nomServeur(nom)
{
}

InstanceUnique::~InstanceUnique() = default;

bool InstanceUnique::DossierPrive(const QString& chemin, uint uid)
{
    struct stat st {};
    if (chemin.isEmpty() || ::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString InstanceUnique::DossierDeSocket(const QString& dossierRuntime, const QString& dossierTemporaire, uint uid)
{
    if (QDir::isAbsolutePath(dossierRuntime) && DossierPrive(dossierRuntime, uid))
        return dossierRuntime;
    // Without a runtime folder of the user's own, a folder of the program's in the shared
    // temporary folder; one that someone else made first is not used.
    if (!QDir::isAbsolutePath(dossierTemporaire))
        return QString();
    const QString dossier = QDir(dossierTemporaire).filePath(QStringLiteral("pioncode-%1").arg(uid));
    ::mkdir(QFile::encodeName(dossier).constData(), S_IRWXU);
    return DossierPrive(dossier, uid) ? dossier : QString();
}

QString InstanceUnique::NomParDefaut()
{
    const uint uid = ::getuid();
    const QString dossier = DossierDeSocket(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), uid);
    if (dossier.isEmpty())
        return QString();
    return QDir(dossier).filePath(QStringLiteral("pioncode-%1").arg(uid));
}

QByteArray InstanceUnique::Encoder(const QStringList& documents, const QByteArray& jetonWayland, const QByteArray& jetonX11)
{
    QByteArray message;
    if (!jetonWayland.isEmpty())
        message += CleJetonWayland + QUrl::toPercentEncoding(QString::fromUtf8(jetonWayland)) + '\n';
    if (!jetonX11.isEmpty())
        message += CleJetonX11 + QUrl::toPercentEncoding(QString::fromUtf8(jetonX11)) + '\n';
    for (const QString& d : documents) {
        if (d.isEmpty())
            continue;
        message += QUrl::toPercentEncoding(d, "/");
        message += '\n';
    }
    message += '\n';
    return message;
}

InstanceUnique::Envoi InstanceUnique::Envoyer(const QString& nom, const QStringList& documents, const QByteArray& jetonWayland,
                                              const QByteArray& jetonX11, int delaiMs)
{
    QLocalSocket socket;
    socket.connectToServer(nom);
    if (!socket.waitForConnected(delaiMs)) {
        switch (socket.error()) {
        case QLocalSocket::ServerNotFoundError:
            return Envoi::Absent;
        case QLocalSocket::ConnectionRefusedError:
            return Envoi::Refuse;
        default:
            // A timeout or a refusal of access: someone may be there; never taken over.
            return Envoi::Echec;
        }
    }
    // Connected: a program is there. It reads the message as it can, however long, and
    // answers once it has the end.
    const QDeadlineTimer limite(DelaiReponseMs);
    socket.write(Encoder(documents, jetonWayland, jetonX11));
    while (socket.bytesToWrite() > 0) {
        if (limite.hasExpired() || !socket.waitForBytesWritten(static_cast<int>(limite.remainingTime())))
            return Envoi::Echec;
    }
    QByteArray reponse;
    while (!reponse.contains('\n') && !limite.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(limite.remainingTime())))
            break;
        reponse += socket.readAll();
    }
    reponse += socket.readAll();
    socket.disconnectFromServer();
    return reponse.startsWith(Confirmation) ? Envoi::Recu : Envoi::Echec;
}

bool InstanceUnique::Transmettre(const QString& nom, const QStringList& documents, int delaiMs)
{
    return Envoyer(nom, documents, QByteArray(), QByteArray(), delaiMs) == Envoi::Recu;
}

bool InstanceUnique::TransmettreOuEcouter(const QStringList& documents, const QByteArray& jetonWaylandLance,
                                          const QByteArray& jetonX11Lance)
{
    if (nomServeur.isEmpty()) {
        resultat = Issue::Seule;
        return false;
    }
    // Two launches at the same moment take turns here: the second finds the first
    // listening. A lock left by a crashed program is taken over.
    QLockFile verrou(nomServeur + QStringLiteral(".lock"));
    verrou.setStaleLockTime(0);
    verrou.tryLock(3000);

    Envoi envoi = Envoyer(nomServeur, documents, jetonWaylandLance, jetonX11Lance);
    if (envoi == Envoi::Recu || envoi == Envoi::Echec) {
        resultat = envoi == Envoi::Recu ? Issue::Transmis : Issue::Echec;
        return true;
    }
    // Nobody listens: a socket still there was left by a program that crashed.
    if (envoi == Envoi::Refuse && estUneSocket(nomServeur))
        QLocalServer::removeServer(nomServeur);
    if (ecouter()) {
        resultat = Issue::Ecoute;
        return false;
    }
    // Someone else took the name meanwhile (a launch that could not have the lock).
    envoi = Envoyer(nomServeur, documents, jetonWaylandLance, jetonX11Lance, 3000);
    resultat = envoi == Envoi::Recu ? Issue::Transmis : Issue::Echec;
    return true;
}

bool InstanceUnique::ecouter()
{
    delete serveur;
    serveur = new QLocalServer(this);
    // No socket option: with one, Qt binds elsewhere and renames the socket into place,
    // which would replace a live one. The private folder keeps everyone else out.
    connect(serveur, &QLocalServer::newConnection, this, &InstanceUnique::nouvelleConnexion);
    return serveur->listen(nomServeur);
}

bool InstanceUnique::ecoute() const
{
    return serveur && serveur->isListening();
}

void InstanceUnique::Fermer()
{
    if (serveur)
        serveur->close();
}

void InstanceUnique::nouvelleConnexion()
{
    while (QLocalSocket* socket = serveur->nextPendingConnection()) {
        recus.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { recus.remove(socket); });
        // A client that stops sending in the middle of its message is dropped.
        auto* inactivite = new QTimer(socket);
        inactivite->setSingleShot(true);
        inactivite->setInterval(InactiviteMaxMs);
        connect(inactivite, &QTimer::timeout, socket, &QLocalSocket::abort);
        inactivite->start();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, inactivite] {
            inactivite->start();
            lire(socket);
        });
        if (socket->bytesAvailable() > 0)
            lire(socket);
    }
}

void InstanceUnique::lire(QLocalSocket* socket)
{
    if (!recus.contains(socket)) {
        socket->readAll();  // answered already
        return;
    }
    QByteArray& tampon = recus[socket];
    const qsizetype dejaVu = tampon.size();
    tampon += socket->readAll();
    if (tampon.size() > TailleMessageMax) {
        recus.remove(socket);
        socket->write(TropLong);
        socket->flush();
        socket->disconnectFromServer();
        return;
    }
    // The message ends at its first empty line.
    qsizetype fin = -1;
    if (tampon.startsWith('\n'))
        fin = 0;
    else if (const qsizetype i = tampon.indexOf("\n\n", qMax<qsizetype>(0, dejaVu - 1)); i >= 0)
        fin = i + 1;
    if (fin < 0)
        return;

    QStringList documents;
    QByteArray wayland;
    QByteArray x11;
    const QList<QByteArray> lignes = tampon.left(fin).split('\n');
    recus.remove(socket);
    for (const QByteArray& ligne : lignes) {
        if (ligne.isEmpty())
            continue;
        if (ligne.startsWith(CleJetonWayland))
            wayland = QByteArray::fromPercentEncoding(ligne.mid(qstrlen(CleJetonWayland)));
        else if (ligne.startsWith(CleJetonX11))
            x11 = QByteArray::fromPercentEncoding(ligne.mid(qstrlen(CleJetonX11)));
        else
            documents << QString::fromUtf8(QByteArray::fromPercentEncoding(ligne));
    }
    socket->write(Confirmation);
    socket->flush();
    socket->disconnectFromServer();
    // Handled once the sender is answered: a document may ask a question that waits for
    // the user, and the second launch must not wait with it.
    QTimer::singleShot(0, this, [this, documents, wayland, x11] {
        jetonWayland = wayland;
        jetonX11 = x11;
        if (surDocuments)
            surDocuments(documents);
        jetonWayland.clear();
        jetonX11.clear();
    });
}
