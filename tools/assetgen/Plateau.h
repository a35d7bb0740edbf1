// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things lie on the 266 x 456 board, in canvas pixels (centres). The
// artwork is cut to these numbers: the pictures' sizes and the board
// furniture drawn into the backgrounds must match the program's layout.
namespace Plateau {

constexpr int kLargeur = 266;
constexpr int kHauteur = 456;

constexpr int kColonneX0 = 60;  // column c at kColonneX0 + kColonnePas * c, c = 0 to 5
constexpr int kColonnePas = 22;
constexpr int kRangeeY0 = 435;  // attempt k at kRangeeY0 - kRangeePas * k, k = 0 to 15
constexpr int kRangeePas = 24;
constexpr int kRangees = 16;
constexpr int kRangeeCodeY = 30;

// Key-peg slots: three columns of two pegs left of the pawns.
constexpr int kFicheX0 = 15;
constexpr int kFichePas = 10;
constexpr int kFicheDecalageHaut = -5;
constexpr int kFicheDecalageBas = 5;

constexpr int kPionTaille = 22;
constexpr int kFicheTaille = 12;

// Drop zone and check-mark zone: 170 x 56 centred on (116, row).
constexpr int kZoneX = 116;
constexpr int kZoneLargeur = 170;
constexpr int kZoneHauteur = 56;

// Check mark of column i: top-left corner at (24 + 22 i, 22) in the zone.
constexpr int kMarqueX0 = 24;
constexpr int kMarqueY = 22;

constexpr int kCapotX = 114;
constexpr int kCapotLargeur = 165;
constexpr int kCapotHauteur = 60;
constexpr int kCapotLigneDeBase = 42;  // baseline of the level's name on the hood
constexpr int kCapotLargeurTexte = 114;

constexpr int kBoutonX = 232;
constexpr int kBoutonEffY = kHauteur - 66;
constexpr int kBoutonOkY = kHauteur - 30;
constexpr int kBoutonTaille = 40;

// Pick area: default centres x = 179 + 31 j (+0..9), y = 360 - 33 i (+0..9);
// pawns moved by the player stay within x 207..255, y 10..348.
constexpr int kPiocheXMin = 207;
constexpr int kPiocheXMax = 255;
constexpr int kPiocheYMin = 10;
constexpr int kPiocheYMax = 348;

constexpr int kTricheX = 20;
constexpr int kTricheY = 30;
constexpr int kTricheTaille = 32;

constexpr int colonneX(int c) { return kColonneX0 + kColonnePas * c; }
constexpr int rangeeY(int k) { return kRangeeY0 - kRangeePas * k; }

}
