// SPDX-License-Identifier: GPL-3.0-or-later
// The key that chooses a colour, from what the window system says of a key press: the
// key, its modifiers and its raw scan code, any of them. The number it gives picks a pawn
// of the pick area (number - 1), so it is 0 (no colour) or one of the twelve.
//
// An input is three little-endian 32-bit words: the key, the modifiers, the scan code.
#include "shell/Clavier.h"

#include "Exiger.h"

#include <Qt>

#include <cstddef>
#include <cstdint>
#include <cstring>

using Fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    std::uint32_t mots[3] = {0, 0, 0};
    std::memcpy(mots, donnees, taille < sizeof(mots) ? taille : sizeof(mots));
    const int touche = static_cast<int>(mots[0]);
    const Qt::KeyboardModifiers modificateurs = Qt::KeyboardModifiers::fromInt(static_cast<int>(mots[1]));
    const quint32 code = mots[2];

    const int numero = Clavier::NumeroCouleur(touche, modificateurs, code);
    exiger(numero >= 0 && numero <= 12, "no colour, or one of the twelve");
    // A key of the top row counts by its place, whatever its character.
    if (code >= Clavier::CodePremiereTouche && code <= Clavier::CodeDerniereTouche)
        exiger(numero == static_cast<int>(code - Clavier::CodePremiereTouche) + 1, "a top-row key counts by its place");
    else if (touche >= Qt::Key_1 && touche <= Qt::Key_9)
        exiger(numero == touche - Qt::Key_1 + 1, "a digit is its colour");
    return 0;
}
