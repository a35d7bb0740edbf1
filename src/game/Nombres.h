// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

// The game's numbers, each named here once and used everywhere (the rules, the board,
// the files, the menus and dialogs): the option values, the size of the board, and the
// codes of holes and pegs.
namespace Nombres {

// --- The options of a game ---
inline constexpr std::array<qint16, 2> ValeursTrous{4, 6};
inline constexpr std::array<qint16, 4> ValeursCouleurs{6, 8, 10, 12};
// The levels: all colours different; repeats; repeats and empty holes.
enum Niveau : qint16 { Debutant = 0, Normal = 1, Expert = 2 };
inline constexpr int NbNiveaux = 3;
inline constexpr int NbCouleursMax = 12;

// --- The settings of a first launch ---
inline constexpr qint16 NbTrousDefaut = 4;
inline constexpr qint16 NbCouleursDefaut = 6;
inline constexpr qint16 NoNiveauDefaut = Debutant;
inline constexpr qint16 VolSonDefaut = 80;

// The index of valeur among the values of an option, or -1.
template <std::size_t N>
constexpr int IndexDe(const std::array<qint16, N>& valeurs, int valeur)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (valeurs[i] == valeur)
            return static_cast<int>(i);
    }
    return -1;
}
constexpr bool NbTrousValide(int n) { return IndexDe(ValeursTrous, n) >= 0; }
constexpr bool NbCouleursValide(int n) { return IndexDe(ValeursCouleurs, n) >= 0; }
constexpr bool NoNiveauValide(int n) { return n >= 0 && n < NbNiveaux; }

// --- The board ---
inline constexpr int NbColonnes = 6;  // columns of a row, and key-peg slots
inline constexpr int NbEssais = 16;   // attempts
// Whether column c holds pawns on a board of nbTrous holes.
constexpr bool ColonneUtilisee(int c, int nbTrous) { return nbTrous == 6 || (c >= 1 && c <= 4); }

// --- Codes of a row, a code and its pegs ---
inline constexpr qint16 Trou = -1;        // an empty hole
inline constexpr qint16 Inutilisee = -2;  // a column or slot the board does not use
inline constexpr qint16 Noire = 1;        // a black peg
inline constexpr qint16 Blanche = 0;      // a white peg
inline constexpr qint16 SansFiche = -1;   // no peg

}
