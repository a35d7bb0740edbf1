// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/MenusDuJeu.h"

#include <QtGlobal>

class Son;

// What the board canvas and the control window need of the game they show: the row
// being composed and its drop, the buttons, the hood and test mode, the check marks and
// the sounds. The window that holds the game (WinMain) implements it and hands itself
// to its canvas.
class JeuDuPlateau : public MenusDuJeu {
public:
    // --- The busy flag ---
    // A press on the board is being handled, from the mouse-down to its mouse-up: the
    // program's flag, which the keyboard and the menus read too.
    virtual bool& operationEnCours() = 0;

    // --- The row being composed and the drop ---
    virtual qint16 trousJeu() const = 0;   // 4 or 6
    virtual qint16 coupJeu() const = 0;    // the row being composed
    virtual bool partieFinie() const = 0;  // won or lost
    // The colour in a hole of that row, -1 when empty; the drop writes it.
    virtual qint16& trouCourant(int colonne) = 0;

    // --- The buttons ---
    // The click or key came with Shift, Alt or Control (the copy of the previous row).
    virtual bool& copieDemandee() = 0;
    virtual void BtnValider() = 0;
    virtual void BtnEffacer() = 0;
    virtual void CopieEssai() = 0;
    virtual bool AffichageReponse(bool Afficher, bool Controle) = 0;

    // --- The hood ---
    virtual bool& modeTest() = 0;
    virtual void JoueurTriche(bool rebuilding) = 0;

    // --- The check marks ---
    virtual bool& caseCochee(int slot) = 0;

    // --- The sounds ---
    virtual void Jouer(Son& son) = 0;

    // --- What the board shows, as assistive technology reads it ---
    virtual qint16 couleursJeu() const = 0;  // colours in play: 6, 8, 10 or 12
    virtual qint16 niveauJeu() const = 0;    // 0 Débutant, 1 Normal, 2 Expert
    // The colour of the pick area that the digit key rang + 1 chooses.
    virtual qint16 couleurPioche(int rang) const = 0;
    virtual qint16 essaiJeu(int colonne, int coup) const = 0;
    virtual qint16 reponseJeu(int slot, int coup) const = 0;
    virtual qint16 combinaisonJeu(int colonne) const = 0;
    virtual bool partieGagnee() const = 0;
    // The game ended because the player revealed the code.
    virtual bool partieAbandonnee() const = 0;
};
