// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Nombres.h"

#include <QtGlobal>

#include <array>
#include <random>

// The scoring rules, apart from the board: no window, no sound.
namespace Regles {

// A row, a code or its pegs: one value per column.
using Ligne = std::array<qint16, Nombres::NbColonnes>;

struct Evaluation {
    Ligne pegs;                  // per column, in column order: 1 black, 0 white, -1 no peg, -2 unused column
    bool trou = false;           // the attempt has an empty hole (-1)
    bool repetition = false;     // the attempt repeats a colour
};

// Black and white pegs of an attempt against the code; an empty hole of the
// attempt facing an empty hole of an Expert code scores like a colour.
Evaluation Evaluer(const Ligne& essai, const Ligne& code);

// Whether an attempt so evaluated could win at the level: Débutant forbids holes
// and repeated colours, Normal forbids holes, Expert allows both.
bool PeutGagner(const Evaluation& e, qint16 niveau);

// Puts the pegs in slot order. With enOrdre (test mode) the pegs keep the column
// order; otherwise their order is random. Unused slots (-2) always come first.
Ligne Melanger(const Ligne& pegs, bool enOrdre, std::mt19937& generateur);

}
