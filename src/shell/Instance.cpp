// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Instance.h"

#include "shell/MessageInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char Confirmation[] = "ok\n";
constexpr char TropLong[] = "trop\n";
// Read at most this much at each wake-up: a long message leaves the event loop turning.
constexpr qsizetype LectureMax = 256 * 1024;
// While the running game's queue of connections is full, a launch tries again this often.
constexpr int PauseConnexionMs = 10;
// After a connection that could not be taken (no descriptor left), the next try waits this long.
constexpr int RepriseAcceptMs = 100;
// An answer longer than this is no answer of ours.
constexpr qsizetype ReponseMax = 64;

// The path is a Unix socket, not something else that merely refuses connections.
bool estUneSocket(const QString& chemin)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The inode of a path, without following links; 0 when there is none.
quint64 inodeDe(const QString& chemin)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 ? static_cast<quint64>(st.st_ino) : 0;
}

// The socket address of chemin; false when its bytes do not fit one.
bool adresseDe(const QString& chemin, sockaddr_un& adresse)
{
    const QByteArray octets = QFile::encodeName(chemin);
    if (octets.isEmpty() || octets.contains('\0') || octets.size() >= static_cast<qsizetype>(sizeof(adresse.sun_path)))
        return false;
    adresse = sockaddr_un{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, octets.constData(), static_cast<size_t>(octets.size()));
    return true;
}

// Never blocks the program, never passes to a program it starts.
int nouvelleSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits until fd is ready for evenements (or closed by its peer); false once limite has
// passed.
bool attendre(int fd, short evenements, const QDeadlineTimer& limite)
{
    for (;;) {
        const qint64 reste = limite.remainingTime();
        if (reste == 0)
            return false;
        pollfd p{fd, evenements, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::clamp<qint64>(reste, 0, INT_MAX)));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

// Closes the socket on every way out.
struct SocketFermee {
    int fd;
    ~SocketFermee() { ::close(fd); }
};

}

// One launch handing its message over: its socket, what it sent so far, the timer that
// drops it when it stops sending and the one that drops it when its message takes too long.
class InstanceUnique::Connexion : public QObject {
public:
    Connexion(int fd, int inactiviteMs, int delaiMessageMs, QObject* parent)
        : QObject(parent)
        , fd(fd)
        , lecture(new QSocketNotifier(fd, QSocketNotifier::Read, this))
        , inactivite(new QTimer(this))
        , echeance(new QTimer(this))
    {
        inactivite->setSingleShot(true);
        inactivite->setInterval(inactiviteMs);
        echeance->setSingleShot(true);
        echeance->setInterval(delaiMessageMs);
    }
    ~Connexion() override { fermer(); }

    void fermer()
    {
        if (fd < 0)
            return;
        inactivite->stop();
        echeance->stop();
        lecture->setEnabled(false);
        ::close(fd);
        fd = -1;
    }

    int fd;
    QSocketNotifier* lecture;
    QTimer* inactivite;
    QTimer* echeance;
    QByteArray recu;
};

InstanceUnique::InstanceUnique(const QString& nom, QObject* parent)
    : QObject(parent)
    , nomServeur(nom)
{
}

InstanceUnique::~InstanceUnique()
{
    Fermer();
    qDeleteAll(connexions);
}

bool InstanceUnique::CheminUtilisable(const QString& chemin)
{
    sockaddr_un adresse;
    return adresseDe(chemin, adresse);
}

bool InstanceUnique::DossierPrive(const QString& chemin, uint uid)
{
    struct stat st {};
    if (chemin.isEmpty() || ::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString InstanceUnique::NomDeSocket(uint uid)
{
    return QStringLiteral("pioncode-%1").arg(uid);
}

QString InstanceUnique::DossierDeSocket(const QString& dossierRuntime, const QString& dossierTemporaire, uint uid)
{
    // The socket's path must fit a socket address, or no game could be reached there.
    const auto assezCourt = [uid](const QString& dossier) { return CheminUtilisable(QDir(dossier).filePath(NomDeSocket(uid))); };
    if (QDir::isAbsolutePath(dossierRuntime) && assezCourt(dossierRuntime) && DossierPrive(dossierRuntime, uid))
        return dossierRuntime;
    // Without a runtime folder of the user's own (or with one too deep), a folder of the
    // program's in the shared temporary folder; one that someone else made first is not used.
    if (!QDir::isAbsolutePath(dossierTemporaire))
        return QString();
    const QString dossier = QDir(dossierTemporaire).filePath(NomDeSocket(uid));
    if (!assezCourt(dossier))
        return QString();
    ::mkdir(QFile::encodeName(dossier).constData(), S_IRWXU);
    return DossierPrive(dossier, uid) ? dossier : QString();
}

QString InstanceUnique::NomParDefaut()
{
    const uint uid = ::getuid();
    const QString dossier = DossierDeSocket(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), uid);
    if (dossier.isEmpty())
        return QString();
    return QDir(dossier).filePath(NomDeSocket(uid));
}

void InstanceUnique::DefinirDelais(int inactivite, int message)
{
    inactiviteMs = inactivite;
    delaiMessage = message;
}

QByteArray InstanceUnique::Encoder(const QStringList& documents, const QByteArray& jetonWayland, const QByteArray& jetonX11)
{
    return MessageInstance::Encoder(documents, jetonWayland, jetonX11);
}

InstanceUnique::Envoi InstanceUnique::Envoyer(const QString& nom, const QStringList& documents, const QByteArray& jetonWayland,
                                              const QByteArray& jetonX11, int delaiMs)
{
    sockaddr_un adresse;
    if (!adresseDe(nom, adresse))
        return Envoi::Echec;
    const int fd = nouvelleSocket();
    if (fd < 0)
        return Envoi::Echec;
    const SocketFermee fermee{fd};

    const QDeadlineTimer connexion(delaiMs);
    while (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) != 0) {
        if (errno == EISCONN)
            break;
        if (errno == ENOENT)
            return Envoi::Absent;
        if (errno == ECONNREFUSED)
            return Envoi::Refuse;
        // The running game's queue is full: it accepts as it can, until the delay.
        if ((errno == EAGAIN || errno == EINTR) && !connexion.hasExpired()) {
            const qint64 reste = connexion.remainingTime();
            ::poll(nullptr, 0, reste < 0 || reste > PauseConnexionMs ? PauseConnexionMs : static_cast<int>(reste));
            continue;
        }
        // A timeout or a refusal of access: someone may be there; never taken over.
        return Envoi::Echec;
    }

    // Connected: a program is there. It reads the message as it can, however long, and
    // answers once it has the end. One that goes meanwhile leaves an error, not SIGPIPE.
    const QDeadlineTimer limite(DelaiReponseMs);
    const QByteArray message = Encoder(documents, jetonWayland, jetonX11);
    qsizetype envoye = 0;
    while (envoye < message.size()) {
        const ssize_t n = ::send(fd, message.constData() + envoye, static_cast<size_t>(message.size() - envoye), MSG_NOSIGNAL);
        if (n > 0) {
            envoye += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && attendre(fd, POLLOUT, limite))
            continue;
        return Envoi::Echec;
    }

    QByteArray reponse;
    char tampon[ReponseMax];
    while (!reponse.contains('\n') && reponse.size() < ReponseMax) {
        const ssize_t n = ::recv(fd, tampon, sizeof(tampon), 0);
        if (n > 0) {
            reponse.append(tampon, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && attendre(fd, POLLIN, limite))
            continue;
        break;
    }
    return reponse.startsWith(Confirmation) ? Envoi::Recu : Envoi::Echec;
}

bool InstanceUnique::Transmettre(const QString& nom, const QStringList& documents, int delaiMs)
{
    return Envoyer(nom, documents, QByteArray(), QByteArray(), delaiMs) == Envoi::Recu;
}

bool InstanceUnique::TransmettreOuEcouter(const QStringList& documents, const QByteArray& jetonWaylandLance,
                                          const QByteArray& jetonX11Lance)
{
    if (nomServeur.isEmpty() || !CheminUtilisable(nomServeur)) {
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
        ::unlink(QFile::encodeName(nomServeur).constData());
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
    Fermer();
    sockaddr_un adresse;
    if (!adresseDe(nomServeur, adresse))
        return false;
    const int fd = nouvelleSocket();
    if (fd < 0)
        return false;
    // Bound right at its path, never elsewhere and renamed into place: a socket already
    // there (a live game's) makes the bind fail instead of being replaced. The private
    // folder keeps everyone else out.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) != 0) {
        ::close(fd);
        return false;
    }
    const quint64 inode = inodeDe(nomServeur);
    if (::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        if (inode != 0 && inodeDe(nomServeur) == inode)
            ::unlink(QFile::encodeName(nomServeur).constData());
        return false;
    }
    ecouteFd = fd;
    inodeEcoute = inode;
    attente = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(attente, &QSocketNotifier::activated, this, &InstanceUnique::nouvelleConnexion);
    return true;
}

void InstanceUnique::Fermer()
{
    if (ecouteFd < 0)
        return;
    attente->setEnabled(false);
    attente->deleteLater();
    attente = nullptr;
    ::close(ecouteFd);
    ecouteFd = -1;
    // The socket this program bound, and not one that took its place meanwhile.
    if (inodeEcoute != 0 && estUneSocket(nomServeur) && inodeDe(nomServeur) == inodeEcoute)
        ::unlink(QFile::encodeName(nomServeur).constData());
    inodeEcoute = 0;
}

void InstanceUnique::nouvelleConnexion()
{
    while (ecouteFd >= 0) {
        const int fd = ::accept4(ecouteFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the pending launch waits a little rather
                // than the loop spinning on it.
                attente->setEnabled(false);
                QTimer::singleShot(RepriseAcceptMs, attente, [this, notifieur = attente] {
                    if (attente == notifieur)  // still listening
                        notifieur->setEnabled(true);
                });
            }
            return;
        }
        auto* connexion = new Connexion(fd, inactiviteMs, delaiMessage, this);
        connexions.append(connexion);
        // A client that stops sending in the middle of its message is dropped, and so is
        // one that trickles it on beyond the delay.
        connect(connexion->inactivite, &QTimer::timeout, this, [this, connexion] { oublier(connexion); });
        connect(connexion->echeance, &QTimer::timeout, this, [this, connexion] { oublier(connexion); });
        connect(connexion->lecture, &QSocketNotifier::activated, this, [this, connexion] {
            connexion->inactivite->start();
            lire(connexion);
        });
        connexion->inactivite->start();
        lire(connexion);
    }
}

void InstanceUnique::lire(Connexion* connexion)
{
    if (connexion->fd < 0)
        return;  // answered already
    QByteArray& tampon = connexion->recu;
    const qsizetype dejaVu = tampon.size();
    bool parti = false;
    char morceau[16384];
    qsizetype lu = 0;
    while (lu < LectureMax && tampon.size() <= TailleMessageMax && enAttente <= TailleTotaleMax) {
        const ssize_t n = ::recv(connexion->fd, morceau, sizeof(morceau), 0);
        if (n > 0) {
            tampon.append(morceau, n);
            enAttente += n;
            lu += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // 0: the launch closed its end; an error other than "nothing more for now" too.
        parti = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // The whole message within the delay, counted from its first byte.
    if (dejaVu == 0 && !tampon.isEmpty())
        connexion->echeance->start();
    if (tampon.size() > TailleMessageMax) {
        repondre(connexion, TropLong);
        return;
    }
    // Too much held altogether: the connection that holds the most goes, as a message too
    // long does (a runaway client is the largest; a launch is a few kilobytes).
    while (enAttente > TailleTotaleMax && !connexions.isEmpty()) {
        Connexion* plusGrosse = *std::max_element(connexions.cbegin(), connexions.cend(),
                                                  [](const Connexion* a, const Connexion* b) { return a->recu.size() < b->recu.size(); });
        repondre(plusGrosse, TropLong);
        if (plusGrosse == connexion)
            return;
    }
    // The message ends at its first empty line.
    const qsizetype fin = MessageInstance::Fin(tampon, dejaVu);
    if (fin < 0) {
        if (parti)
            oublier(connexion);
        return;
    }

    const MessageInstance::Message message = MessageInstance::Decoder(tampon.left(fin));
    const QStringList documents = message.documents;
    const QByteArray wayland = message.jetonWayland;
    const QByteArray x11 = message.jetonX11;
    repondre(connexion, Confirmation);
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

void InstanceUnique::repondre(Connexion* connexion, const char* reponse)
{
    // A few bytes on a socket that has sent nothing yet: they go at once. A launch gone
    // already gets nothing, and the program no SIGPIPE.
    [[maybe_unused]] const ssize_t n = ::send(connexion->fd, reponse, std::strlen(reponse), MSG_NOSIGNAL);
    oublier(connexion);
}

void InstanceUnique::oublier(Connexion* connexion)
{
    if (!connexions.removeOne(connexion))
        return;  // gone already
    enAttente -= connexion->recu.size();
    connexion->recu = QByteArray();
    connexion->fermer();
    connexion->deleteLater();
}
