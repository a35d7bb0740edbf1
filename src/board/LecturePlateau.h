// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class DragCanvas;
class JeuDuPlateau;

// The board in words, as a screen reader says it: colours, rows, holes, answers, the
// pick area, the hood and where the game stands. Every text is localised; the board's
// accessible interface and the control window speak with these words.
namespace LecturePlateau {

// The colour of a pawn value (0 to 11); "vide" for an empty hole (-1); nothing for a
// column the board does not use (-2) or any other value.
QString NomCouleur(qint16 valeur);

// An answer, "2 noires, 1 blanche", or "aucune fiche", from the six key-peg values of a row
// (1 black, 0 white, below 0 none).
QString TexteReponse(const std::array<qint16, 6>& fiches);
// The answer that attempt coup got (or would get, for the row being composed).
QString ReponseRangee(JeuDuPlateau& jeu, int coup);

// The colours of attempt coup, left to right, unused columns left out; with coches, the
// check marks of the current row are said after their hole.
QString CouleursRangee(JeuDuPlateau& jeu, int coup, bool coches);
// The secret code, left to right.
QString TexteCombinaison(JeuDuPlateau& jeu);

// Attempt coup has been answered on the board: an earlier row, or the last one once the
// game is over.
bool RangeeJouee(JeuDuPlateau& jeu, int coup);
// The row being composed: that of a game in progress.
bool RangeeEnCours(JeuDuPlateau& jeu, int coup);

// "Rangée 3, en cours : rouge, vide", "Rangée 2 : rouge, bleu. Réponse : 1 noire" or "Rangée 9".
QString NomRangee(JeuDuPlateau& jeu, int coup);
// "Rangée 3, trou 2, rouge": trou counts the used holes from 1 on the left.
QString NomTrou(JeuDuPlateau& jeu, int coup, int colonne);
// "Couleur 1 : rouge": the pawn that digit key rang + 1 chooses.
QString NomPionPioche(JeuDuPlateau& jeu, int rang);
// The hood over the code, or the code once the hood has left its place (opened at the
// end of a game, or moved).
QString NomCapot(const DragCanvas& toile, JeuDuPlateau& jeu);

// What the control window shows: the row being composed and the answer it would get.
QString TexteControle(JeuDuPlateau& jeu);

// Where the game stands: the answer of the last validated row, a new game with its
// options, won in so many attempts, lost or given up with the code.
QString Etat(JeuDuPlateau& jeu);

// The first used column and the number of used holes of the board.
int PremiereColonne(JeuDuPlateau& jeu);
int NombreTrous(JeuDuPlateau& jeu);

}
