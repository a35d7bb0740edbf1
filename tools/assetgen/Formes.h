// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rendu.h"

#include <QPainterPath>

// Lit shapes shared by several pictures. The light comes from the top left and
// slightly from the front, as on every piece of the board.
namespace Formes {

struct Sphere {
    double cx = 0.0;
    double cy = 0.0;
    double rayon = 1.0;
    Rendu::Rgba couleur;
    double brillance = 1.0;  // strength of the specular highlight
    double bombe = 1.0;      // 1 a full sphere, below 1 a flatter dome
};

// Colour of a glossy sphere (or dome) at (x, y); no coverage outside it.
Rendu::Rgba sphere(const Sphere& s, double x, double y);

// A soft round shadow cast on the board, offset towards the bottom right.
Rendu::Rgba ombre(double cx, double cy, double rayon, double flou, double opacite, double x, double y);

// An empty hole drilled into the board: dark, shaded inside from the top
// left, with a thin lit lip at the bottom right. Translucent so that every
// skin shows through it.
Rendu::Rgba trou(double cx, double cy, double rayon, double x, double y);

// Symbol k (0 to 11) of the second pawn set, centred on (0, 0), about 2 units wide.
QPainterPath symbole(int k);

}
