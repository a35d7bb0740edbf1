// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Fichiers.h"

#include "persistence/CheminColon.h"
#include "persistence/FileTypes.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace Fncts {

namespace {

// A folder that exists and holds initial (its parent), or empty.
QString dossierParent(const QString& initial)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(initial).absoluteFilePath()));
    if (info.isRoot())
        return QString();
    const QString parent = info.absolutePath();
    return QFileInfo(parent).isDir() ? parent : QString();
}

// Cursor, busy flag and dialog flag as a modal chooser wants them, put back when it ends.
class ChoixEnCours {
public:
    ChoixEnCours()
    {
        DrapDiagBox = true;
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        operation.emplace(nullptr);
    }
    ~ChoixEnCours()
    {
        operation.reset();
        QApplication::restoreOverrideCursor();
        DrapDiagBox = false;
    }
    ChoixEnCours(const ChoixEnCours&) = delete;
    ChoixEnCours& operator=(const ChoixEnCours&) = delete;

private:
    // The chooser is modal: the menus cannot be reached, they are not refreshed.
    std::optional<OperationEnCours> operation;
};

}

QString DossierDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    const App* app = App::instance();
    return app && !app->DossierApplication.isEmpty() ? app->DossierApplication : QCoreApplication::applicationDirPath();
}

QString MyDialogLoad(const QString& initial, const QString& titre, const QString& filtre)
{
    const ChoixEnCours choix;
    QString dossier;
    if (!initial.isEmpty() && DossPasPack_f(initial))
        dossier = initial;
    else if (!initial.isEmpty() && !dossierParent(initial).isEmpty())
        dossier = dossierParent(initial);
    else
        dossier = DossierDocuments();
    return platform().choisirFichierAOuvrir(titre, dossier, FileTypes::Filtre(filtre));
}

QString MyDialogSave(const QString& initial, const QString& titre, const QString& filtre, const QString& nomPropose)
{
    Q_UNUSED(filtre);  // the save chooser takes the type from the suggested name's extension
    const ChoixEnCours choix;
    QString dossier;
    QString nom;
    if (!initial.isEmpty() && DossPasPack_f(initial)) {
        dossier = initial;
        nom = nomPropose;
    } else if (!initial.isEmpty() && !dossierParent(initial).isEmpty()) {
        // Saving again proposes the current document in its folder.
        dossier = dossierParent(initial);
        nom = QFileInfo(initial).fileName();
    } else {
        dossier = DossierDocuments();
        nom = nomPropose;
    }
    return platform().choisirFichierAEnregistrer(titre, dossier, nom);
}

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
    if (infoCible.exists() && !infoCible.isFile())
        return QString();
    return cible;
}

int NettoyerTemporaires(const QString& dossier, const QString& nomFichier, const QDateTime& maintenant)
{
    static const QRegularExpression suffixe(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QDir d(dossier);
    const QStringList noms = d.entryList({nomFichier + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    int enleves = 0;
    for (const QString& nom : noms) {
        if (!suffixe.match(nom.mid(nomFichier.size())).hasMatch())
            continue;
        const QFileInfo info(d.filePath(nom));
        if (info.isSymLink() || !info.isFile())
            continue;
        if (info.lastModified().secsTo(maintenant) <= AgeTemporaireMax)
            continue;
        if (QFile::remove(info.filePath()))
            ++enleves;
    }
    return enleves;
}

}
