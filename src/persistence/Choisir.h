// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file choosers of the utility module. A file or folder is its path; an empty path
// is "none".
namespace Fncts {

// The open-file chooser, starting in initial's folder (or the Documents folder), showing
// the documents of the type named filtre. Empty when the user cancelled.
QString MyDialogLoad(const QString& initial, const QString& titre, const QString& filtre);
// The save-file chooser: in initial's folder suggesting initial's name, or in the
// Documents folder suggesting nomPropose. The caller writes the file.
QString MyDialogSave(const QString& initial, const QString& titre, const QString& filtre, const QString& nomPropose);

// Where the choosers start when there is no document yet: Documents when it exists,
// else the home folder.
QString DossierDocuments();

}
