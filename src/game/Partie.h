// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Nombres.h"

#include <QStringList>
#include <QtGlobal>

#include <array>

// The settings a game is played with: chosen in the menus or the new-game dialog, kept
// in the resume file and in saved games.
struct ReglagesPartie {
    qint16 NbTrous = Nombres::NbTrousDefaut;        // 4 or 6
    qint16 NbCouleurs = Nombres::NbCouleursDefaut;  // 6, 8, 10 or 12
    qint16 NoNiveau = Nombres::NoNiveauDefaut;      // 0 Débutant, 1 Normal, 2 Expert
};

// The game itself, as a saved game carries it. The main window holds one (it inherits
// it, so these are its members of the same names); the file format reads and writes one,
// and the rules of the row (game/Rangee.h) change one.
struct Partie {
    using Grille = std::array<std::array<qint16, Nombres::NbEssais>, Nombres::NbColonnes>;

    qint16 NoCoup = 0;  // the row being composed, 0 to 15
    Grille Essai{};     // Essai[column][attempt]
    std::array<qint16, Nombres::NbColonnes> Combinaison{};  // the secret code
    Grille EssaiReponse{};                                 // EssaiReponse[slot][attempt]
    bool Gagne = false;
    bool Perdu = false;
    bool JoueurAtriche = false;
    // A permutation of the 12 colours, colours in play first.
    std::array<qint16, Nombres::NbCouleursMax> CoulPions{};
    // The pick-area pawns' centres, "colour,x,y", between the moment they are recorded
    // (for a file, or a change of pawn set) and the next board that consumes them.
    QStringList CoordPionsPioch;
    std::array<bool, Nombres::NbColonnes> CasesChecked{};  // check marks of the drop zone
};
