// SPDX-License-Identifier: GPL-3.0-or-later
// Colon paths, both ways. The resume file names the last document by its colon path, so
// any text may come back as one: the item it names lies on the volume it names, never
// above it, and leads back to the same colon path. The other way, any native path has a
// colon path that leads back to it.
//
// The first byte of an input chooses the way (bit 0) and whether a final link is kept as
// it is (bit 1); the rest is the path, as UTF-8. The volumes are the root and two folders
// of a tree made in /tmp/pioncode-fuzz-chemins (a fixed place, so that the corpus can
// name them), with documents, a name holding a colon, and links that lead in, out and
// nowhere.
#include "persistence/CheminColon.h"

#include "Exiger.h"
#include "persistence/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>

using Fuzz::exiger;

namespace {

QList<CheminColon::Volume> volumes;

void fichier(const QString& chemin)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write("Positions Pions :@: True\n");
}

// Whether chemin is racine or lies inside it, with no "." or ".." on the way.
bool sous(const QString& chemin, const QString& racine)
{
    if (QDir::cleanPath(chemin) != chemin)
        return false;
    if (racine == QLatin1String("/"))
        return chemin.startsWith(QLatin1Char('/'));
    return chemin == racine || chemin.startsWith(racine + QLatin1Char('/'));
}

void versItem(const QString& chemin, bool dernierLitteral)
{
    const QString item = CheminColon::Item(chemin, dernierLitteral, volumes);
    if (item.isEmpty())
        return;
    const QString volume = chemin.section(QLatin1Char(':'), 0, 0);
    bool surSonVolume = false;
    for (const CheminColon::Volume& v : volumes)
        surSonVolume = surSonVolume || (CheminColon::EncoderNom(v.nom) == volume && sous(item, v.racine));
    if (!surSonVolume) {
        // Only a link, followed as asked, leads elsewhere: then to the item itself.
        exiger(!dernierLitteral, "a colon path names an item on its own volume");
        exiger(QFileInfo(item).canonicalFilePath() == item, "a followed link gives the item it leads to");
        return;
    }
    if (dernierLitteral) {
        // Back to a colon path and again to an item: the same item.
        const QString retour = CheminColon::Chemin(item, volumes);
        exiger(!retour.isEmpty(), "an item on a volume has a colon path");
        Fuzz::exigerEgal(CheminColon::Item(retour, true, volumes), item, "a colon path leads back to its item");
    }
}

void versChemin(const QString& item)
{
    const QString chemin = CheminColon::Chemin(item, volumes);
    if (item.isEmpty()) {
        exiger(chemin.isEmpty(), "no item, no colon path");
        return;
    }
    // Every item lies on the root volume at least.
    exiger(!chemin.isEmpty(), "every item has a colon path");
    Fuzz::exigerEgal(CheminColon::Item(chemin, true, volumes), Fncts::CheminAbsolu(item), "a colon path leads back to its item");
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString t = QStringLiteral("/tmp/pioncode-fuzz-chemins");
    const QString disque = t + QStringLiteral("/Disque");
    const QString cle = t + QStringLiteral("/Clé:USB");
    fichier(disque + QStringLiteral("/Jeux/Partie.pioncode"));
    fichier(disque + QStringLiteral("/Jeux/a:b.pioncode"));
    fichier(disque + QStringLiteral("/Jeux/Sous dossier/Vieille partie.pioncode"));
    fichier(cle + QStringLiteral("/Partie.pioncode"));
    QFile::link(disque + QStringLiteral("/Jeux/Partie.pioncode"), disque + QStringLiteral("/lien"));
    QFile::link(t + QStringLiteral("/nulle part"), disque + QStringLiteral("/perdu"));
    QFile::link(QStringLiteral("/etc"), disque + QStringLiteral("/dehors"));
    QFile::link(QStringLiteral(".."), disque + QStringLiteral("/parent"));
    // On Linux a volume is named by its mount point.
    volumes = {{QStringLiteral("/"), QStringLiteral("/")}, {disque, disque}, {cle, cle}};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(donnees) + 1, static_cast<qsizetype>(taille - 1));
    // No file name holds a NUL, and the resume file's reader refuses a file with one.
    if (texte.contains(QChar(0)))
        return 0;
    if (donnees[0] & 1)
        versChemin(texte);
    else
        versItem(texte, donnees[0] & 2);
    return 0;
}
