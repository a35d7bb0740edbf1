// SPDX-License-Identifier: GPL-3.0-or-later
// Which colour a key of the top row chooses, by its place on the row.
#include "shell/Clavier.h"

namespace Clavier {

int NumeroCouleur(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (codeNatif >= CodePremiereTouche && codeNatif <= CodeDerniereTouche)
        return static_cast<int>(codeNatif - CodePremiereTouche) + 1;
#else
    Q_UNUSED(codeNatif);
#endif
    if (touche >= Qt::Key_1 && touche <= Qt::Key_9)
        return touche - Qt::Key_1 + 1;
    if (touche == Qt::Key_0)
        return 10;
    // Past the digits, the keypad's keys are not the top row's.
    if (modificateurs & Qt::KeypadModifier)
        return 0;
    const bool maj = modificateurs & Qt::ShiftModifier;
    switch (touche) {
    // QWERTY with Shift.
    case Qt::Key_Exclam: return 1;
    case Qt::Key_At: return 2;
    case Qt::Key_NumberSign: return 3;
    case Qt::Key_Dollar: return 4;
    case Qt::Key_Percent: return 5;
    case Qt::Key_AsciiCircum: return 6;
    case Qt::Key_Asterisk: return 8;
    // AZERTY without Shift, and its key right of 0 with Shift.
    case Qt::Key_Eacute: return 2;
    case Qt::Key_QuoteDbl: return 3;
    case Qt::Key_Apostrophe: return 4;
    case Qt::Key_Egrave: return 7;
    case Qt::Key_Ccedilla: return 9;
    case Qt::Key_Agrave: return 10;
    case Qt::Key_degree: return 11;
    // Typed by both layouts, on different keys: with Shift on QWERTY, without on AZERTY.
    case Qt::Key_Ampersand: return maj ? 7 : 1;
    case Qt::Key_ParenLeft: return maj ? 9 : 5;
    case Qt::Key_Underscore: return maj ? 11 : 8;
    case Qt::Key_ParenRight: return maj ? 10 : 11;
    case Qt::Key_Minus: return 11;
    case Qt::Key_Equal: return 12;
    case Qt::Key_Plus: return 12;
    default: return 0;
    }
}

bool ToucheDeComposition(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif)
{
    const bool fleche = touche == Qt::Key_Left || touche == Qt::Key_Right || touche == Qt::Key_Up || touche == Qt::Key_Down;
    return fleche || touche == Qt::Key_Space || NumeroCouleur(touche, modificateurs, codeNatif) != 0;
}

}
