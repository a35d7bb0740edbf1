// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

namespace {

constexpr char Confirmation[] = "ok\n";
// A message is a few paths; anything longer is not one of ours.
constexpr qint64 TailleMessageMax = 64 * 1024;

}

InstanceUnique::InstanceUnique(const QString& nom, QObject* parent)
    : QObject(parent)
    , nomServeur(nom)
{
}

InstanceUnique::~InstanceUnique() = default;

QString InstanceUnique::NomParDefaut()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    QString affichage = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        affichage = qEnvironmentVariable("DISPLAY");
    static const QRegularExpression pasSur(QStringLiteral("[^A-Za-z0-9._-]"));
    affichage.replace(pasSur, QStringLiteral("_"));
    return QDir(dossier).filePath(QStringLiteral("pioncode-%1-%2").arg(::getuid()).arg(affichage));
}

QByteArray InstanceUnique::Encoder(const QStringList& documents)
{
    QByteArray message;
    for (const QString& d : documents) {
        if (d.isEmpty())
            continue;
        message += QUrl::toPercentEncoding(d, "/");
        message += '\n';
    }
    message += '\n';
    return message;
}

bool InstanceUnique::Transmettre(const QString& nom, const QStringList& documents, int delaiMs)
{
    QLocalSocket socket;
    socket.connectToServer(nom);
    // A socket that refuses the connection was left by a program that crashed.
    if (!socket.waitForConnected(delaiMs))
        return false;
    // Connected: a program is there. What it has not read yet waits for it in the
    // socket, even once this launch has ended.
    socket.write(Encoder(documents));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(delaiMs))
            return false;
    }
    // Its answer, when it comes soon; a program busy for a moment reads the rest later.
    QByteArray reponse;
    while (!reponse.contains('\n') && socket.waitForReadyRead(delaiMs / 2))
        reponse += socket.readAll();
    socket.disconnectFromServer();
    return true;
}

bool InstanceUnique::TransmettreOuEcouter(const QStringList& documents)
{
    // Two launches at the same moment take turns here: the second finds the first
    // listening. A lock left by a crashed program is taken over.
    QLockFile verrou(nomServeur + QStringLiteral(".lock"));
    verrou.setStaleLockTime(0);
    const bool verrouille = verrou.tryLock(3000);

    if (Transmettre(nomServeur, documents))
        return true;
    // Nobody answered: a socket still there was left by a program that crashed.
    const bool ok = ecouter();
    if (!ok && !verrouille) {
        // The lock could not be had and the socket is taken: someone else is starting.
        return Transmettre(nomServeur, documents, 3000);
    }
    return false;
}

bool InstanceUnique::ecouter()
{
    delete serveur;
    serveur = new QLocalServer(this);
    serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(serveur, &QLocalServer::newConnection, this, &InstanceUnique::nouvelleConnexion);
    if (serveur->listen(nomServeur))
        return true;
    QLocalServer::removeServer(nomServeur);
    return serveur->listen(nomServeur);
}

bool InstanceUnique::ecoute() const
{
    return serveur && serveur->isListening();
}

void InstanceUnique::nouvelleConnexion()
{
    while (QLocalSocket* socket = serveur->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { lire(socket); });
        // A client that never finishes its message is dropped.
        QPointer<QLocalSocket> garde(socket);
        QTimer::singleShot(5000, this, [garde] {
            if (garde)
                garde->abort();
        });
        if (socket->bytesAvailable() > 0)
            lire(socket);
    }
}

void InstanceUnique::lire(QLocalSocket* socket)
{
    if (socket->property("lu").toBool())
        return;
    if (socket->bytesAvailable() > TailleMessageMax) {
        socket->abort();
        return;
    }
    const QByteArray recu = socket->peek(socket->bytesAvailable());
    const bool complet = recu == "\n" || recu.contains("\n\n");
    if (!complet)
        return;
    socket->setProperty("lu", true);
    socket->readAll();
    QStringList documents;
    const QList<QByteArray> lignes = recu.left(recu == "\n" ? 0 : recu.indexOf("\n\n")).split('\n');
    for (const QByteArray& ligne : lignes) {
        if (!ligne.isEmpty())
            documents << QString::fromUtf8(QByteArray::fromPercentEncoding(ligne));
    }
    socket->write(Confirmation);
    socket->flush();
    socket->disconnectFromServer();
    // Handled once the sender is answered: a document may ask a question that waits for
    // the user, and the second launch must not wait with it.
    QTimer::singleShot(0, this, [this, documents] {
        if (surDocuments)
            surDocuments(documents);
    });
}
