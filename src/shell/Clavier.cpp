// SPDX-License-Identifier: GPL-3.0-or-later
// Playing on the current row from the keyboard: the focus, colours by number, the
// colour cycle and check marks. Every move goes through the board's own drop code, so
// that a row made with keys is the row the mouse would have made.
#include "shell/Clavier.h"

#include "board/DragCanvas.h"
#include "game/WinMain.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"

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

bool WinMain::ToucheDeLaLigne(int touche, Qt::KeyboardModifiers modificateurs, quint32 codeNatif)
{
    if (!Clavier::ToucheDeComposition(touche, modificateurs, codeNatif))
        return false;
    const int numero = Clavier::NumeroCouleur(touche, modificateurs, codeNatif);
    // A finished game has no row to play on.
    if (Gagne || Perdu)
        return true;

    DragCanvas* c = CanvPlateau;
    const int trous = NbTrous == 4 ? 4 : 6;
    const int premiere = NbTrous == 4 ? 1 : 0;
    const int trou = qBound(0, static_cast<int>(c->TrouFocus()), trous - 1);
    const int colonne = premiere + trou;
    c->MontrerFocus(static_cast<qint16>(trou));

    if (touche == Qt::Key_Left || touche == Qt::Key_Right) {
        const int pas = touche == Qt::Key_Left ? trous - 1 : 1;
        c->MontrerFocus(static_cast<qint16>((trou + pas) % trous));
    } else if (touche == Qt::Key_Space) {
        c->BasculerCoche(colonne);
    } else if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
        // The colours in play in pick-area order; at Expert the empty hole comes before
        // the first of them. Down goes forward in that cycle, Up backward.
        const int n = qBound(1, static_cast<int>(NbCouleurs), static_cast<int>(CoulPions.size()));
        int rang = -1;
        for (int i = 0; i < n; ++i) {
            if (CoulPions[i] == Essai[colonne][NoCoup])
                rang = i;
        }
        int suivant;
        if (NoNiveau == 2) {
            const int pas = touche == Qt::Key_Down ? 1 : n;
            suivant = (rang + 1 + pas) % (n + 1) - 1;
        } else if (rang < 0) {
            suivant = touche == Qt::Key_Down ? 0 : n - 1;
        } else {
            suivant = (rang + (touche == Qt::Key_Down ? 1 : n - 1)) % n;
        }
        if (suivant < 0)
            c->ViderTrou(colonne);
        else
            PoserCouleurParTouche(suivant, colonne);
    } else if (numero > NbCouleurs) {
        platform().beep();
    } else {
        PoserCouleurParTouche(numero - 1, colonne);
        if (trou < trous - 1)
            c->MontrerFocus(static_cast<qint16>(trou + 1));
    }
    return true;
}

void WinMain::PoserCouleurParTouche(int rang, int colonne)
{
    if (!CanvPlateau->PoserCouleur(CoulPions[rang], colonne))
        Fncts::RapportErreur(QStringLiteral("KeyDown, no pawn of colour %1 in the pick area !").arg(CoulPions[rang]));
}
