// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;

// One Pioncode per user: the resume file is the user's, whatever the display. The first
// launch listens on a local socket; a later launch hands its documents (possibly none) to
// it and leaves, so that two programs never write the same resume file.
//
// On the wire: one line per document, its absolute path percent-encoded in UTF-8; lines
// "XDG_ACTIVATION_TOKEN=..." and "DESKTOP_STARTUP_ID=..." (percent-encoded too) carry the
// launch's activation token; an empty line ends the message, whatever its length. The
// running program answers "ok" once it has the whole message, then handles it. Only the
// user's own programs can reach the socket: it lives in a folder of the user's with
// mode 0700. A Unix-domain socket of the system's, read on the main thread: the hand-over
// needs nothing of Qt but its core.
//
// A launch that misbehaves (a runaway script, a broken client) never costs the game more
// than TailleTotaleMax of memory for all connections together, nor holds a connection
// longer than DelaiMessageMs from its first byte.
class InstanceUnique : public QObject {
    Q_OBJECT
public:
    // nom: where the local socket lives (a path). NomParDefaut() for the program; tests
    // give their own so that they meet no running game. A path too long for a socket
    // address is no place for one: the launch plays on its own.
    explicit InstanceUnique(const QString& nom, QObject* parent = nullptr);
    ~InstanceUnique() override;

    // The program's socket, named after the user id, in DossierDeSocket(); empty when no
    // folder safe for it can be had.
    static QString NomParDefaut();
    // The folder of the socket: the runtime folder when it is the user's own with mode
    // 0700, otherwise "pioncode-<uid>" in the temporary folder, made by the program and
    // checked the same way. A folder so deep that the socket's path would not fit a
    // socket address is refused like one that is not safe. Empty when neither will do
    // (another user could take the name, or both are too deep).
    static QString DossierDeSocket(const QString& dossierRuntime, const QString& dossierTemporaire, uint uid);
    // The socket's name in its folder: "pioncode-<uid>".
    static QString NomDeSocket(uint uid);
    // A real folder (not a link) owned by uid that nobody else may enter or write.
    static bool DossierPrive(const QString& chemin, uint uid);

    // What became of this launch.
    enum class Issue {
        Aucune,     // not yet decided
        Ecoute,     // this launch is the game and listens
        Transmis,   // the running game has the documents: this launch ends (status 0)
        Echec,      // a game runs but did not take them: this launch ends and says so
        Seule,      // no safe place for the socket: this launch plays on its own
    };
    Issue issue() const { return resultat; }

    // Either hands the documents to the program already running (true: this launch must
    // end; issue() tells whether they were taken) or becomes that program and listens
    // (false). A socket that accepts connections is never taken over; only one that
    // refuses them (left by a crashed program) or none at all. Two launches at the same
    // moment are decided one after the other, under a lock file beside the socket.
    bool TransmettreOuEcouter(const QStringList& documents, const QByteArray& jetonWayland = QByteArray(),
                              const QByteArray& jetonX11 = QByteArray());

    // What a hand-over found at nom.
    enum class Envoi {
        Recu,     // the running game answered that it has the whole message
        Absent,   // no socket there
        Refuse,   // a socket nobody listens to (ECONNREFUSED)
        Echec,    // someone is there but the message did not go through or got no answer
    };
    // Sends documents to the program listening at nom: connected within delaiMs, then
    // the whole message and the answer within DelaiReponseMs (a game busy in an animation
    // reads once it is free). Usable from any thread (the socket is its own).
    static Envoi Envoyer(const QString& nom, const QStringList& documents, const QByteArray& jetonWayland = QByteArray(),
                         const QByteArray& jetonX11 = QByteArray(), int delaiMs = 1000);
    // True when the running program took the documents.
    static bool Transmettre(const QString& nom, const QStringList& documents, int delaiMs = 1000);
    static constexpr int DelaiReponseMs = 15000;

    bool ecoute() const { return ecouteFd >= 0; }
    // Whether a socket can be bound at chemin: its bytes fit a socket address.
    static bool CheminUtilisable(const QString& chemin);
    QString nom() const { return nomServeur; }
    // Stops listening and removes the socket: for an end that skips the destructors.
    void Fermer();

    // Called on the main thread for each hand-over, with its documents in order (the list
    // may be empty: the user only launched the program again). The activation tokens of
    // that launch are jetonWaylandRecu() and jetonX11Recu() meanwhile.
    std::function<void(const QStringList&)> surDocuments;
    QByteArray jetonWaylandRecu() const { return jetonWayland; }
    QByteArray jetonX11Recu() const { return jetonX11; }

    // The message, as bytes (tests build broken ones).
    static QByteArray Encoder(const QStringList& documents, const QByteArray& jetonWayland = QByteArray(),
                              const QByteArray& jetonX11 = QByteArray());
    // A message is refused beyond this size ("trop"): some 20,000 paths of 200 bytes,
    // far more than a desktop hands over at once. The launch says so.
    static constexpr qint64 TailleMessageMax = 4 * 1024 * 1024;
    // What all the connections may hold together: two messages of the largest size. Beyond
    // it the connection that holds the most is refused as a message too long is, so that
    // a few runaway clients never swell the game.
    static constexpr qint64 TailleTotaleMax = 2 * TailleMessageMax;
    // A connection must have sent its whole message this long after its first byte (a
    // launch gives up on its answer then anyway); one that trickles on is dropped.
    static constexpr int DelaiMessageMs = DelaiReponseMs;
    // A connection that sends nothing for this long is dropped.
    static constexpr int InactiviteMaxMs = 5000;
    // Tests shorten the two delays above; they apply to the connections made afterwards.
    void DefinirDelais(int inactiviteMs, int messageMs);
    // What the connections hold now, all together.
    qint64 octetsEnAttente() const { return enAttente; }

private:
    // One launch handing its message over (Instance.cpp).
    class Connexion;

    void nouvelleConnexion();
    void lire(Connexion* connexion);
    // Answers and lets the launch go.
    void repondre(Connexion* connexion, const char* reponse);
    void oublier(Connexion* connexion);
    bool ecouter();

    QString nomServeur;
    int ecouteFd = -1;
    // The socket file this program bound, so that it removes its own and nothing else.
    quint64 inodeEcoute = 0;
    QSocketNotifier* attente = nullptr;
    Issue resultat = Issue::Aucune;
    // The launches connected, each with what it sent so far.
    QList<Connexion*> connexions;
    qint64 enAttente = 0;
    int inactiviteMs = InactiviteMaxMs;
    int delaiMessage = DelaiMessageMs;
    QByteArray jetonWayland;
    QByteArray jetonX11;
};
