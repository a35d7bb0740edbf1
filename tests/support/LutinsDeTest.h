// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Image.h"

#include <QImage>

// Pictures the canvas tests draw with.
namespace LutinsDeTest {

// A picture of one colour.
inline QImage uni(int w, int h, QRgb couleur)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(couleur);
    return i;
}

inline constexpr QRgb Fond = 0xFF102030;
inline constexpr QRgb Rouge = 0xFFFF0000;
inline constexpr QRgb Bleu = 0xFF0000FF;

// A 10 x 10 sprite: red at 1x, blue in its fine version. Its 1x mask is opaque but for
// the left half of the two top rows; the fine mask is opaque everywhere, so a hit test
// that read it would answer differently.
inline Image lutinBicolore()
{
    QImage masque = uni(10, 10, qRgb(0, 0, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            masque.setPixel(x, y, qRgb(255, 255, 255));
    return Image(uni(10, 10, Rouge), masque, uni(20, 20, Bleu), uni(20, 20, qRgb(0, 0, 0)));
}

}
