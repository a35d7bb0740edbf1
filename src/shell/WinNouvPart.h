// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/FenetreModale.h"

class QComboBox;
class QLabel;
class QPushButton;
class WinMain;

// The new-game dialog: board, number of colours and level, then "Nouvelle partie" or
// "Annuler". A sheet of the main window; the choice is written into the main window's
// options at once, and ReponseAlerte tells the caller whether to start the game.
class WinNouvPart : public FenetreModale {
    Q_OBJECT
public:
    static constexpr int Largeur = 260;
    static constexpr int Hauteur = 156;

    explicit WinNouvPart(WinMain* fenetre);

    // Selects the items that match the main window's current options.
    void MajPopupMenu();

    void BoutonOui_Action();
    void BoutonNon_Action();

    QLabel* StaticText1 = nullptr;
    QComboBox* PopupTypPlateau = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* PopupNbCouleurs = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* PopupNiveau = nullptr;
    QPushButton* BoutonOui = nullptr;
    QPushButton* BoutonNon = nullptr;

protected:
    void Ouverture() override;
    void Echap() override;

private:
    WinMain* winMain;
};
