// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/CheminColon.h"

#include "persistence/Fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

namespace CheminColon {

namespace {

constexpr QChar DeuxPoints = QLatin1Char(':');
constexpr QChar Barre = QLatin1Char('/');

// Joins a name to a folder without doubling the slash: the root "/" with "home" gives "/home", not
// "//home".
QString enfant(const QString& dossier, const QString& nom)
{
    return dossier.endsWith(Barre) ? dossier + nom : dossier + Barre + nom;
}

// A part that names nothing, or that would climb out of its folder.
bool partieVide(const QString& partie)
{
    return partie.isEmpty() || partie == QLatin1String(".") || partie == QLatin1String("..");
}

// A link counts as there even when what it leads to is gone.
bool existe(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

// Whether chemin is racine itself or lies inside it.
bool dans(const QString& chemin, const QString& racine)
{
    // The root needs its own case: racine + Barre would be "//", which no absolute path starts
    // with.
    if (racine == QLatin1String("/"))
        return chemin.startsWith(Barre);
    return chemin == racine || chemin.startsWith(racine + Barre);
}

}

// Each volume is named by its mount point; mount points with an empty root are skipped, and "/" is
// put first when the system lists no root, so any absolute path lies on some volume.
QList<Volume> VolumesMontes()
{
    QList<Volume> volumes;
    bool racineVue = false;
    const auto montes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& v : montes) {
        const QString racine = v.rootPath();
        if (racine.isEmpty())
            continue;
        volumes.append({racine, racine});
        racineVue = racineVue || racine == QLatin1String("/");
    }
    if (!racineVue)
        volumes.prepend({QStringLiteral("/"), QStringLiteral("/")});
    return volumes;
}

// A colon inside a name would split the part, so it becomes a slash: "a:b" gives "a/b", and
// DecoderNom turns it back into "a:b".
QString EncoderNom(const QString& nom)
{
    QString s = nom;
    return s.replace(DeuxPoints, Barre);
}

QString DecoderNom(const QString& partie)
{
    QString s = partie;
    return s.replace(Barre, DeuxPoints);
}

QString Chemin(const QString& item, const QList<Volume>& volumes)
{
    if (item.isEmpty())
        return QString();
    // The path as named, links not followed, so that the way back is the same way.
    const QString absolu = Fncts::CheminAbsolu(item);
    const Volume* volume = nullptr;
    for (const Volume& v : volumes) {
        // Of the volumes holding the path, the longest root wins: "/home/anne" lies in both "/"
        // and "/home", and "/home" is taken.
        if (dans(absolu, v.racine) && (volume == nullptr || v.racine.size() > volume->racine.size()))
            volume = &v;
    }
    if (volume == nullptr)
        return QString();

    // For "/home/anne/jeu" on "/home", the rest "/anne/jeu" splits into "anne" and "jeu", giving
    // "/home:anne:jeu"; on "/", "/tmp/a" gives "/:tmp:a".
    const QStringList noms = absolu.mid(volume->racine.size()).split(Barre, Qt::SkipEmptyParts);
    QStringList parties{EncoderNom(volume->nom)};
    for (const QString& nom : noms)
        parties << EncoderNom(nom);
    QString chemin = parties.join(DeuxPoints);
    // The volume itself and any folder end with a colon: "/home" gives "/home:".
    if (noms.isEmpty() || QFileInfo(absolu).isDir())
        chemin += DeuxPoints;
    return chemin;
}

QString Item(const QString& chemin, bool dernierLitteral, const QList<Volume>& volumes)
{
    QStringList parties = chemin.split(DeuxPoints);
    qsizetype dernier = parties.size() - 1;
    // At least a volume and one more part are needed, so "x" alone or ":a" names nothing.
    if (dernier < 1 || parties.first().isEmpty())
        return QString();
    if (chemin.endsWith(DeuxPoints)) {
        parties.removeLast();
        --dernier;
    }

    QString candidat;
    for (const Volume& v : volumes) {
        if (EncoderNom(v.nom) != parties.first())
            continue;
        QString item = v.racine;
        // The parts between the volume and the last one are folders; an empty, "." or ".." part
        // drops this volume's item.
        for (qsizetype i = 1; i < dernier && !item.isEmpty(); ++i)
            item = partieVide(parties.at(i)) ? QString() : enfant(item, DecoderNom(parties.at(i)));
        if (!item.isEmpty() && dernier >= 1) {
            if (partieVide(parties.at(dernier))) {
                item.clear();
            } else {
                item = enfant(item, DecoderNom(parties.at(dernier)));
                const QFileInfo info(item);
                // Only a link whose target exists is replaced by its resolved path.
                if (!dernierLitteral && info.isSymLink() && info.exists())
                    item = info.canonicalFilePath();
            }
        }
        if (item.isEmpty())
            continue;
        if (existe(item))
            return item;
        // When the item exists on no volume of that name, the one built on the first such volume
        // is returned.
        if (candidat.isEmpty())
            candidat = item;
    }
    return candidat;
}

}
