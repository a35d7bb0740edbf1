// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/FichierStats.h"

#include "persistence/FormatPrefs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Statistiques {

namespace {

LectureFichier illisible(const QString& raison)
{
    LectureFichier l;
    l.etat = EtatFichier::Illisible;
    l.raison = raison;
    return l;
}

QString texteErreur(int erreur)
{
    return QString::fromLocal8Bit(std::strerror(erreur));
}

constexpr char PasUnFichier[] = "not a regular file";
constexpr char TropGrand[] = "too large";

}

LectureFichier LireFichier(const QString& chemin)
{
    if (chemin.isEmpty())
        return {};
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat etat {};
    if (::stat(nom.constData(), &etat) != 0) {
        if (errno == ENOENT)
            return {};
        return illisible(texteErreur(errno));
    }
    // A pipe would hold the game until someone writes into it, a device may never end.
    if (!S_ISREG(etat.st_mode))
        return illisible(QString::fromLatin1(PasUnFichier));

    // Without blocking, and checked once open: the name may have changed hands meanwhile.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return illisible(texteErreur(errno));
    LectureFichier l;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return illisible(QString::fromLatin1(PasUnFichier));
    }
    QByteArray octets;
    char bloc[16384];
    for (;;) {
        const ssize_t n = ::read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int erreur = errno;
            ::close(fd);
            return illisible(texteErreur(erreur));
        }
        if (n == 0)
            break;
        octets.append(bloc, n);
        // No record of games is anywhere near this size: nothing sure to keep in it.
        if (octets.size() > FormatPrefs::TailleMax) {
            ::close(fd);
            return illisible(QString::fromLatin1(TropGrand));
        }
    }
    ::close(fd);
    l.etat = EtatFichier::Lu;
    l.tableau = Tableau::Lire(octets);
    return l;
}

}
