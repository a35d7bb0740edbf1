// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Nombres.h"

#include <QPoint>

// Where everything sits on the 266 x 456 board. Every position is a sprite's centre.
namespace Geometrie {

inline constexpr int Largeur = 266;
inline constexpr int Hauteur = 456;

// A hole is 22 pixels wide and so is the step from one to the next; rows are 24 apart.
inline constexpr int PasTrou = 22;
inline constexpr int PasEssai = 24;

// Centre x of pawn column c (0 to 5).
constexpr int XColonne(int c) { return 60 + PasTrou * c; }
// Centre y of attempt k (0 at the bottom to 15 at the top).
constexpr int YEssai(int k) { return 435 - PasEssai * k; }
// The code row, under the hood.
inline constexpr int YCode = 30;

// Key-peg slot s (0 to 5) of attempt k: three columns of two pegs left of the pawns.
constexpr int XFiche(int s) { return 15 + 10 * (s / 2); }
constexpr int YFiche(int s, int k) { return (s % 2 == 0 ? 430 : 440) - PasEssai * k; }

// The drop zone and the check-mark zone of the current row.
inline constexpr int XZone = 116;
inline constexpr int LargeurZone = 170;
inline constexpr int HauteurZone = 56;

inline constexpr QPoint BoutonEff{232, Hauteur - 66};
inline constexpr QPoint BoutonOk{232, Hauteur - 30};

inline constexpr int XCapot = 114;
inline constexpr int YCapotFerme = 30;
inline constexpr int YCapotOuvert = -10;

inline constexpr QPoint ImgTriche{20, 30};

// Default centre of the pick-area pawn of line i (1 from the bottom) and column j (1, 2),
// before its random offset of 0 to 9 pixels in x and y.
constexpr int XPioche(int j) { return 179 + 31 * j; }
constexpr int YPioche(int i) { return 360 - 33 * i; }
// A saved pick-area position is kept only inside this box.
inline constexpr int XPiocheMin = 207;
inline constexpr int XPiocheMax = 255;
inline constexpr int YPiocheMin = 10;
inline constexpr int YPiocheMax = 348;
// Pawns right of this x belong to the pick area, not to the rows.
inline constexpr int XLimitePioche = 206;

// The corner of the two buttons, where the cursor becomes a pointing finger.
inline constexpr int XZoneBoutons = 195;
inline constexpr int YZoneBoutons = 358;

// Whether column c holds pawns on a board of nbTrous holes.
using Nombres::ColonneUtilisee;
// Whether key-peg slot s is used on a board of nbTrous holes.
constexpr bool FicheUtilisee(int s, int nbTrous) { return nbTrous == 6 || s >= 2; }

}

namespace Geometrie {

// The current row as the mouse sees it. Once the game is over no point is on it.
struct LigneCourante {
    int gauche;   // L
    int droite;   // R
    int haut;     // T
    int bas;      // B
    int nbTrous;

    LigneCourante(int trous, int noCoup, bool partieFinie)
        : gauche(trous == 4 ? 71 : 49),
          droite(gauche + PasTrou * trous - 1),
          haut(424 - PasEssai * noCoup),
          bas(partieFinie ? haut - 1 : haut + 21),
          nbTrous(trous)
    {
    }

    bool contient(int x, int y) const { return gauche < x && x < droite && haut < y && y < bas; }
    // The hole under x, 0 for the leftmost one.
    int trou(int x) const { return (x - gauche) / PasTrou; }
    QPoint centreTrou(int x) const { return QPoint(gauche + PasTrou * trou(x) + PasTrou / 2, haut + PasTrou / 2); }
    // The column of Essai of the hole under x.
    int colonne(int x) const { return nbTrous == 4 ? trou(x) + 1 : trou(x); }
};

// A point of the pick area, where pawns may be rearranged.
constexpr bool DansPioche(int x, int y) { return x > XLimitePioche && y < YPiocheMax + 1; }

}
