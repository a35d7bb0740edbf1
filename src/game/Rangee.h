// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Partie.h"
#include "game/Regles.h"

#include <QtGlobal>

#include <random>

// The rules of the row being composed (Essai[·][NoCoup]) and of its validation, as
// changes of the game value: no window, no sprite, no sound. The main window and the
// board call them and do the rest (pictures, sounds, pauses, reports); a column is an
// index of Essai, 0 to 5.
namespace Rangee {

using Ligne = Regles::Ligne;

// The row being composed, one value per column.
Ligne Courante(const Partie& p);

// --- Composing the row ---
// A pawn into an empty hole; false, and nothing changes, when the hole holds a pawn.
bool Poser(Partie& p, int colonne, qint16 couleur);
// A pawn into a hole, whatever it held; the value it held.
qint16 Remplacer(Partie& p, int colonne, qint16 couleur);
// Two holes exchange what they hold.
void Echanger(Partie& p, int a, int b);
// The hole is emptied; the value it held.
qint16 Retirer(Partie& p, int colonne);
// The check mark of a column is set or cleared; its new state.
bool BasculerCoche(Partie& p, int colonne);
// Every pawn leaves the row (empty holes and unused columns stay as they are); the row
// as it was.
Ligne Effacer(Partie& p);
// The previous attempt can be copied: the game goes on, there is one, and it holds a pawn.
bool PeutCopierPrecedente(const Partie& p);
// The previous attempt replaces the whole row, empty holes and unused columns included;
// the row as it was.
Ligne CopierPrecedente(Partie& p);

// --- Validating it ---
// Scores the row against the code at the level and stores its pegs in
// EssaiReponse[·][NoCoup], in slot order: in column order with enOrdre (test mode),
// shuffled by the generator otherwise. With valider the row is being validated: Gagne
// becomes whether every used column got a black peg. The answer: whether the row could
// win at the level. For a game going on only.
bool Repondre(Partie& p, qint16 niveau, bool valider, bool enOrdre, std::mt19937& generateur);

enum class Issue {
    Continue,    // the game goes on with the next row
    Gagnee,      // the row found the code
    Perdue,      // the last row missed it
    Abandonnee,  // the player gave up
};
// After a validation (or giving up), whether the game ends: giving up or missing with
// the last row loses it. NoCoup does not move (see Avancer).
Issue Conclure(Partie& p, bool abandon);
// The next row becomes the row being composed.
void Avancer(Partie& p);

}
