// SPDX-License-Identifier: GPL-3.0-or-later
// Playing on the current row from the keyboard: the focus, colours by number, the
// colour cycle and check marks. Every move goes through the board's own drop code, so
// that a row made with keys is the row the mouse would have made.
#include "shell/Clavier.h"

#include "board/DragCanvas.h"
#include "game/WinMain.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"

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
        if (NoNiveau == Nombres::Expert) {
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
