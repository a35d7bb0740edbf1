// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A contact sheet of the shipped files, to judge the artwork at a glance: each
// skin with a game laid out on it exactly where the program puts the pieces,
// then every picture on its own, enlarged.
namespace Planche {

// Composes the sheet from the files of dossier; a null image when a file is missing.
QImage composer(const QString& dossier, QString* erreur);

}
