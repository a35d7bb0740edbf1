// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Image.h"

#include <QtGlobal>

// One sprite of the board canvas. x and y are the canvas coordinates of the
// picture's centre, never of its corner; id says what the sprite is (0 and above a
// pawn of that colour, negative values the fixed kinds of the board).
struct DragPic {
    Image image;
    qint32 x = 0;
    qint32 y = 0;
    qint32 id = 0;
};
