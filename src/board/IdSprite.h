// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What a sprite of the board is, by its id. 0 and above: a pawn of that colour.
namespace IdSprite {

inline constexpr qint32 Inerte = -1;     // an empty hole, a code pawn, a locked hood
inline constexpr qint32 Fiche = -2;      // a key peg
inline constexpr qint32 ZoneCheck = -8;  // the check marks over the current row
inline constexpr qint32 DropZone = -9;   // the highlight of the current row
inline constexpr qint32 BoutonOk = -10;  // the green validate button
inline constexpr qint32 BoutonEff = -11; // the red erase button
inline constexpr qint32 Capot = -12;     // the hood over the code
inline constexpr qint32 Triche = -13;    // the cheating picture

}
