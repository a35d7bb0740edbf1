// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

// One Pioncode per user and display. The first launch listens on a local socket; a later
// launch hands its documents (possibly none) to it and leaves, so that two programs never
// write the same resume file.
//
// On the wire: one line per document, its absolute path percent-encoded in UTF-8, then
// an empty line. The running program answers "ok" and then handles the documents.
// Nothing but the paths travels, and only between the user's own programs: the socket is
// made for its owner alone.
class InstanceUnique : public QObject {
    Q_OBJECT
public:
    // nom: where the local socket lives (a path). NomParDefaut() for the program; tests
    // give their own so that they meet no running game.
    explicit InstanceUnique(const QString& nom, QObject* parent = nullptr);
    ~InstanceUnique() override;

    // The program's socket: in the user's runtime folder, named after the user id and the
    // display, so that each desktop session has its own game.
    static QString NomParDefaut();

    // Either hands the documents to the program already running (true: this launch must
    // end) or becomes that program and listens (false). A socket left by a crashed
    // program is replaced; two launches at the same moment are decided one after the
    // other, under a lock file beside the socket.
    bool TransmettreOuEcouter(const QStringList& documents);

    // Sends documents to the program listening at nom; true when one was there to take
    // them (connected within delaiMs milliseconds and the message sent). Its answer is
    // awaited a moment only: a program busy in a long animation reads the message once it
    // is free again. Usable from any thread (the socket is its own).
    static bool Transmettre(const QString& nom, const QStringList& documents, int delaiMs = 1000);

    bool ecoute() const;
    QString nom() const { return nomServeur; }

    // Called on the main thread for each hand-over, with its documents in order (the list
    // may be empty: the user only launched the program again).
    std::function<void(const QStringList&)> surDocuments;

    // The message, as bytes, and back (tests build broken ones).
    static QByteArray Encoder(const QStringList& documents);

private:
    void nouvelleConnexion();
    void lire(QLocalSocket* socket);
    bool ecouter();

    QString nomServeur;
    QLocalServer* serveur = nullptr;
};
