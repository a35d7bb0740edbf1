// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Helpers of the utility module that name and find files. A file or folder is
// its path; an empty path is "none".
namespace Fncts {

// The item exists; with verifAlias, a symbolic link counts only when it still leads to
// something.
bool PasNil_Existe_Alias(const QString& item, bool verifAlias);
// A folder that is not a package.
bool DossPasPack_f(const QString& item);
// Linux has no packages (folders shown as one file): always False.
bool IsPackage_f(const QString& item);
// A resource value of the system's file URLs. Linux has none of these keys: always False.
bool GetFileValue(const QString& item, const QString& nomCle, QVariant& valeur);

// The extension of the item's name with its leading ".", or empty.
QString Extension_f(const QString& item);

// The item's colon path (see CheminColon).
QString AbsPath_f(const QString& item);
// The item of a colon path, or empty; dernierLitteral keeps a final link as it is.
QString GetFitemAbsPath(const QString& chemin, bool dernierLitteral);

// A command-line argument as the path of a document (desktop files may pass file URLs),
// absolute as CheminAbsolu makes it.
QString DocumentArgument(const QString& argument);

// The item's absolute path with "." and ".." resolved by name (above the root is the
// root) and symbolic links kept: the form in which a document is remembered.
QString CheminAbsolu(const QString& item);

// Where a write meant for item goes: item itself when it is a regular file or nothing
// yet, the file a symbolic link leads to (so that the link stays a link). Empty when it is
// or leads to anything else (a folder, a pipe, a socket, a device), which is never
// replaced nor written through.
QString CibleEcriture(const QString& item);

// Writes octets to cible whole or not at all: into a temporary file beside it, synced,
// then renamed over it. The temporary is hidden and carries MarqueTemporaire, a name no
// user would choose: ".<name of cible>.pioncode-tmp-XXXXXX". cible keeps its permissions.
bool EcrireAtomique(const QString& cible, const QByteArray& octets);
inline constexpr char MarqueTemporaire[] = ".pioncode-tmp-";
// The temporary that EcrireAtomique uses for a file of that name.
QString NomTemporaire(const QString& nomFichier, const QString& suffixe);

// The temporary files that an atomic write of nomFichier leaves beside it when the
// program is killed at the last moment (NomTemporaire's, and nothing else: a user's own
// backups stay). Those last modified more than a minute before maintenant are removed;
// the number removed is returned.
int NettoyerTemporaires(const QString& dossier, const QString& nomFichier, const QDateTime& maintenant);
inline constexpr int AgeTemporaireMax = 60;  // seconds

}
