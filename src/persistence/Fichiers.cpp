// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Fichiers.h"

#include "persistence/CheminColon.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Fncts {

// A symbolic link without verifAlias counts as present even when what it names is gone; with
// verifAlias a broken link gives false, since exists() looks through it.
bool PasNil_Existe_Alias(const QString& item, bool verifAlias)
{
    if (item.isEmpty())
        return false;
    const QFileInfo info(item);
    if (info.isSymLink())
        return verifAlias ? info.exists() : true;  // exists() follows the link
    return info.exists();
}

bool DossPasPack_f(const QString& item)
{
    return QFileInfo(item).isDir() && !IsPackage_f(item);
}

bool IsPackage_f(const QString& item)
{
    QVariant valeur;
    return GetFileValue(item, QStringLiteral("NSURLIsPackageKey"), valeur) && valeur.toBool();
}

// valeur is cleared first, so a caller that reads it despite the false result never sees an older
// value.
bool GetFileValue(const QString& item, const QString& nomCle, QVariant& valeur)
{
    Q_UNUSED(item);
    Q_UNUSED(nomCle);
    valeur = QVariant();
    return false;
}

QString Extension_f(const QString& item)
{
    const QString nom = QFileInfo(QDir::cleanPath(item)).fileName();
    const QStringList parties = nom.split(QLatin1Char('.'));
    const qsizetype n = parties.size() - 1;
    // Worked cases: "a.tar.gz" splits into three parts and gives ".gz"; "README" has one part and
    // gives empty; ".bashrc" splits into an empty part and "bashrc", and gives empty because a
    // leading dot alone is not an extension.
    if (n == 0 || (n == 1 && parties.first().isEmpty()))
        return QString();
    return QLatin1Char('.') + parties.last();
}

QString AbsPath_f(const QString& item)
{
    return CheminColon::Chemin(item, CheminColon::VolumesMontes());
}

QString GetFitemAbsPath(const QString& chemin, bool dernierLitteral)
{
    return CheminColon::Item(chemin, dernierLitteral, CheminColon::VolumesMontes());
}

QString DocumentArgument(const QString& argument)
{
    if (argument.isEmpty())
        return QString();
    if (argument.startsWith(QLatin1String("file:"))) {
        const QUrl url(argument);
        if (url.isLocalFile())
            return CheminAbsolu(url.toLocalFile());
    }
    return CheminAbsolu(argument);
}

QString CheminAbsolu(const QString& item)
{
    if (item.isEmpty())
        return QString();
    // absoluteFilePath joins a relative path to the current folder, and cleanPath resolves "." and
    // ".." by name without reading links. "/../../x" loses "/.." twice and becomes "/x".
    QString chemin = QDir::cleanPath(QFileInfo(item).absoluteFilePath());
    // The parent of the root is the root: "/../x" is "/x".
    while (chemin == QLatin1String("/..") || chemin.startsWith(QLatin1String("/../")))
        chemin.remove(0, 3);
    // "/.." alone is emptied by the loop, so it comes back as "/".
    return chemin.isEmpty() ? QStringLiteral("/") : chemin;
}

QString CibleEcriture(const QString& item)
{
    if (item.isEmpty())
        return QString();
    const QFileInfo info(item);
    QString cible = item;
    if (info.isSymLink()) {
        // A chain of links ends at canonicalFilePath when it leads somewhere; a broken
        // link is written at the place it names, and so becomes whole again.
        cible = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        if (cible.isEmpty())
            return QString();
    }
    const QFileInfo infoCible(cible);
    if (infoCible.isSymLink())
        return QString();  // a broken link leading to another link: nothing sure to write
    // A target that does not exist yet is accepted, because the write creates it.
    if (infoCible.exists() && !infoCible.isFile())
        return QString();
    return cible;
}

QString NomTemporaire(const QString& nomFichier, const QString& suffixe)
{
    // For "jeu.pioncode" with suffix "XXXXXX" this gives ".jeu.pioncode.pioncode-tmp-XXXXXX".
    // QTemporaryFile replaces that trailing XXXXXX with random characters.
    return QLatin1Char('.') + nomFichier + QLatin1String(MarqueTemporaire) + suffixe;
}

bool EcrireAtomique(const QString& cible, const QByteArray& octets)
{
    const QFileInfo info(cible);
    // The temporary is made in the target's own folder so that the rename stays on one file
    // system, where it replaces the target in one step.
    QTemporaryFile temporaire(info.absoluteDir().filePath(NomTemporaire(info.fileName(), QStringLiteral("XXXXXX"))));
    if (!temporaire.open())
        return false;
    // The file keeps the permissions it had; a new one gets the usual ones for the user.
    QFileDevice::Permissions droits;
    if (info.exists()) {
        droits = QFile::permissions(cible);
    } else {
        // The umask can only be read by setting it, so it is put back at once. With 022, 0666 &
        // ~022 is 0644: read and write for the owner, read for group and others.
        const mode_t masque = ::umask(0);
        ::umask(masque);
        const mode_t mode = 0666 & ~masque;
        const std::pair<mode_t, QFileDevice::Permission> bits[] = {
            {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner}, {S_IRGRP, QFileDevice::ReadGroup},
            {S_IWGRP, QFileDevice::WriteGroup}, {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
        for (const auto& [bit, droit] : bits) {
            if (mode & bit)
                droits |= droit;
        }
        droits |= (droits & QFileDevice::ReadOwner) ? QFileDevice::ReadUser : QFileDevice::Permissions();
        droits |= (droits & QFileDevice::WriteOwner) ? QFileDevice::WriteUser : QFileDevice::Permissions();
    }
    // The permissions are set before any byte is written, so the renamed file never shows other
    // ones.
    temporaire.setPermissions(droits);
    // A write cut short by a full disk shows in the count or in the flush.
    if (temporaire.write(octets) != octets.size() || !temporaire.flush() || ::fsync(temporaire.handle()) != 0)
        return false;
    // fsync ran first, so after a crash the name holds either the old content or the complete new
    // one.
    if (::rename(QFile::encodeName(temporaire.fileName()).constData(), QFile::encodeName(cible).constData()) != 0)
        return false;
    // On every failing return above, autoRemove is still on, and the temporary is deleted when it
    // goes out of scope.
    temporaire.setAutoRemove(false);
    return true;
}

int NettoyerTemporaires(const QString& dossier, const QString& nomFichier, const QDateTime& maintenant)
{
    // The glob below also matches names such as ".jeu.pioncode.pioncode-tmp-old". This pattern
    // keeps only the six letters or digits that QTemporaryFile puts in place of XXXXXX.
    const QRegularExpression notreNom(QStringLiteral("^") + QRegularExpression::escape(NomTemporaire(nomFichier, QString()))
                                      + QStringLiteral("[A-Za-z0-9]{6}$"));
    const QDir d(dossier);
    const QStringList noms = d.entryList({NomTemporaire(nomFichier, QStringLiteral("*"))}, QDir::Files | QDir::Hidden | QDir::System);
    int enleves = 0;
    for (const QString& nom : noms) {
        if (!notreNom.match(nom).hasMatch())
            continue;
        const QFileInfo info(d.filePath(nom));
        // Links and anything that is not a regular file are skipped, so nothing is removed through
        // a link.
        if (info.isSymLink() || !info.isFile())
            continue;
        // A file younger than a minute, or dated after maintenant (negative seconds), may still be
        // a write in progress, so it stays.
        if (info.lastModified().secsTo(maintenant) <= AgeTemporaireMax)
            continue;
        if (QFile::remove(info.filePath()))
            ++enleves;
    }
    return enleves;
}

}
