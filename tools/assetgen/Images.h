// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The program's pictures, drawn from scratch.
namespace Images {

struct Fichier {
    QString nom;  // file name in the resources folder
    QByteArray octets;
};

// All 36 pictures, PNG-encoded, and the same drawn at twice the scale for screens
// above 100 % ("name@2x.png", twice as wide and high; the backgrounds' are JPEG,
// "name@2x.jpg").
std::vector<Fichier> toutes();

// The six board backgrounds, 266 x 456 times Rendu::echelle(), in skin order (Défaut first).
QImage fondDefaut();
QImage fondChene();
QImage fondErable();
QImage fondTeck();
QImage fondRadial();
QImage fondRecycle();

}
