// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Partie.h"
#include "shell/MenusDuJeu.h"

#include <QtGlobal>

class Son;

// What the board canvas and the control window need of the game they show: they read
// the game as a value and change it only by the commands below (the rules of the row
// stay with the game), press the buttons, move the hood and play the sounds. The window
// that holds the game (WinMain) implements it and hands itself to its canvas.
class JeuDuPlateau : public MenusDuJeu {
public:
    // --- The game shown, read only ---
    virtual const Partie& partie() const = 0;
    virtual const ReglagesPartie& reglages() const = 0;

    // --- The busy flag ---
    // A press on the board is being handled, from the mouse-down to its mouse-up: the
    // program's flag, which the keyboard and the menus read too.
    virtual bool operationEnCours() const = 0;
    virtual void setOperationEnCours(bool occupe) = 0;

    // --- The row being composed and the drop: columns of Essai, 0 to 5 ---
    qint16 trousJeu() const { return reglages().NbTrous; }  // 4 or 6
    qint16 coupJeu() const { return partie().NoCoup; }     // the row being composed
    bool partieFinie() const { return partie().Gagne || partie().Perdu; }
    // The colour in a hole of that row, -1 when empty.
    qint16 trouCourant(int colonne) const { return partie().Essai[colonne][partie().NoCoup]; }
    // A pawn into an empty hole; false, and nothing changes, when it holds one.
    virtual bool poserPion(int colonne, qint16 couleur) = 0;
    // A pawn into a hole whatever it held, which is taken off.
    virtual void remplacerPion(int colonne, qint16 couleur) = 0;
    // Two holes exchange what they hold.
    virtual void echanger(int a, int b) = 0;
    // The hole is emptied.
    virtual void retirer(int colonne) = 0;

    // --- The buttons ---
    // The click or key came with Shift, Alt or Control (the copy of the previous row).
    virtual bool copieDemandee() const = 0;
    virtual void setCopieDemandee(bool copie) = 0;
    virtual void BtnValider() = 0;
    virtual void BtnEffacer() = 0;
    virtual void CopieEssai() = 0;
    virtual bool AffichageReponse(bool Afficher, bool Controle) = 0;

    // --- The hood ---
    virtual bool modeTest() const = 0;
    virtual void setModeTest(bool actif) = 0;
    virtual void JoueurTriche(bool rebuilding) = 0;

    // --- The check marks ---
    bool caseCochee(int colonne) const { return partie().CasesChecked[colonne]; }
    virtual void basculerCoche(int colonne) = 0;

    // --- The sounds ---
    virtual void Jouer(Son& son) = 0;

    // --- What the board shows, as assistive technology reads it ---
    qint16 couleursJeu() const { return reglages().NbCouleurs; }  // 6, 8, 10 or 12
    qint16 niveauJeu() const { return reglages().NoNiveau; }      // 0 Débutant, 1 Normal, 2 Expert
    // The colour of the pick area that the digit key rang + 1 chooses.
    qint16 couleurPioche(int rang) const { return partie().CoulPions[rang]; }
    qint16 essaiJeu(int colonne, int coup) const { return partie().Essai[colonne][coup]; }
    qint16 reponseJeu(int slot, int coup) const { return partie().EssaiReponse[slot][coup]; }
    qint16 combinaisonJeu(int colonne) const { return partie().Combinaison[colonne]; }
    bool partieGagnee() const { return partie().Gagne; }
    // The game ended because the player revealed the code.
    virtual bool partieAbandonnee() const = 0;
};
