// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QString>

// A small stroke alphabet of our own, so that the few words drawn into the
// artwork never depend on the fonts installed on the machine.
namespace Police {

// The outline of texte (capitals, digits, space, a few signs) as strokes:
// capital height hauteur, baseline at y = 0, starting at x = 0.
QPainterPath traits(const QString& texte, double hauteur, double espacement = 0.30);
// Width of traits(texte, hauteur, espacement).
double largeur(const QString& texte, double hauteur, double espacement = 0.30);

}
