// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Choisir.h"

#include "persistence/Fichiers.h"
#include "persistence/FileTypes.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    // Never the program's own folder: once installed, that is /usr/bin.
    return QDir::homePath();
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

}
