// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <QtGlobal>

// Reading the keys that play on the board.
namespace Clavier {

// Native scan codes of the top row under X11 and Wayland (XKB key codes): the key of
// "1" on a QWERTY keyboard is 10, the two keys right of "0" are 20 and 21.
inline constexpr quint32 CodePremiereTouche = 10;
inline constexpr quint32 CodeDerniereTouche = 21;

// The colour number, 1 to 12, that a key of the top row chooses: keys 1 to 9, then 0
// for 10 and the two keys right of it for 11 and 12. The key counts by its place on the
// row, so that AZERTY (& é " ' ( - è _ ç à ) =) plays like QWERTY, with or without
// Shift. The native scan code tells the place when it is one of the top row's; without
// it the character decides, and only "-", which both layouts type without Shift, is
// read as on QWERTY. Keypad digits count as digits. 0 for any other key.
int NumeroCouleur(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif);

// A key that composes the current row: a colour by number, an arrow, Space.
bool ToucheDeComposition(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif);

}
