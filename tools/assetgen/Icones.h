// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The desktop icons: the program's icon and the saved-game document's icon, as
// PNG at every size of the hicolor theme and as scalable SVG, drawn with the
// same painter calls. The sizes up to 32 px have their own layout on the pixel
// grid so that they stay legible.
namespace Icones {

constexpr const char* kIdApplication = "org.pioncode.Pioncode";
constexpr const char* kIconeDocument = "application-x-pioncode";  // icon name of the saved-game MIME type
constexpr int kTailles[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

struct Fichier {
    QString chemin;  // relative path in the icon folder, e.g. hicolor/16x16/apps/<id>.png
    QByteArray octets;
};

// Every icon file, in a fixed order.
std::vector<Fichier> toutes();

// The icon drawn at taille x taille pixels.
QImage application(int taille);
QImage document(int taille);

// Compares the icon folder with what the generator draws today: missing or
// extra files, PNG pixels (decoded, so that a different zlib does not matter),
// SVG text. Returns the problems, empty when everything matches.
QStringList verifier(const QString& dossier);

// A sheet of the icons of the folder at their real sizes, on a light and on a
// dark background, the SVG rendered at a few sizes beside them.
QImage planche(const QString& dossier, QString* erreur);

}
