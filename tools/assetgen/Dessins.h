// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rendu.h"

#include <QImage>

#include <array>

// The drawing of each picture; Images.cpp names and encodes them.
namespace Dessins {

struct Paire {
    QImage image;   // opaque picture
    QImage masque;  // grey mask: black opaque, white transparent
};

struct Bouton {
    QImage normal;
    QImage enfonce;
    QImage masque;  // shared by both looks
};

// Pawn colours in colour order, sRGB.
extern const std::array<unsigned, 12> kCouleursPions;

// A lit pawn of colour k, with its symbol when symboles, drawn onto toile
// with its 22 x 22 box's top-left corner at (x, y), scaled by echelle.
void dessinerPion(Rendu::Toile& toile, double x, double y, int k, bool symboles, double echelle = 1.0);

QImage pions(bool symboles);  // 288 x 24 strip
QImage pionMasque();          // 24 x 24, the mask at (1, 1)
Paire fiches();               // 24 x 12 strip (white, black) and the 12 x 12 mask
Paire trouPion();
Paire trouFiche();
Paire checkMark();

Paire dropZone(int trous);
Paire dropZoneCheck();
Paire capot();
Bouton boutonOk();
Bouton boutonEff();
Paire imgTriche();
QImage iconApp();
QImage toolLogo();

}
