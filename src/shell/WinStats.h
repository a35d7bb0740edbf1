// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/FenetreModale.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// The statistics window: the record of finished games for a board, colour count and
// level chosen in three lists (the current game's at first), and a button that clears
// the whole record once the player has confirmed. A figure that no games could give
// (a file edited by hand) shows as a dash.
class WinStats : public FenetreModale {
    Q_OBJECT
public:
    static constexpr int Largeur = 300;
    static constexpr int Hauteur = 330;

    explicit WinStats(WinMain* principale);

    // Shows the figures of the sort chosen in the lists.
    void Afficher();
    void PushButtRaz_Action();

    QComboBox* PopupPlateau = nullptr;
    QComboBox* PopupNbCouleurs = nullptr;
    QComboBox* PopupNiveau = nullptr;
    // The figures, in the order of the window: played, won, lost, given up, with cheating,
    // average, fewest attempts, current streak, best streak.
    std::array<QLabel*, 9> Valeurs{};
    // Wins with cheating count apart; the file could not be read (shown only then).
    QLabel* LabelTricheApart = nullptr;
    QLabel* LabelFichierIllisible = nullptr;
    QPushButton* PushButtRaz = nullptr;
    QPushButton* PushButtFermer = nullptr;

protected:
    void Ouverture() override;
    void Echap() override;

private:
    WinMain* principale;
};
