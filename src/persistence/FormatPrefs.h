// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Nombres.h"
#include "game/Partie.h"

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The one text format of the resume file and of saved games: UTF-8 setting lines
// "key :@: value", then "Positions Pions", then the 16 attempt rows. Nothing here
// touches a window or a file: the reader and the writer work on bytes, and the checks
// on values, so that the program can refuse a damaged file before it changes anything.
namespace FormatPrefs {

using Nombres::NbColonnes;
using Nombres::NbCouleursMax;
using Nombres::NbEssais;
// Ours are about 2 KB; a bigger file cannot be one of them and is not read whole.
inline constexpr qint64 TailleMax = 256 * 1024;

inline constexpr char Separateur[] = " :@: ";

// The keys, in the order the writer writes them.
inline constexpr char CleDateLaunch[] = "Date Launch";
inline constexpr char CleDejaDonne[] = "Deja Envoye Don 02";
inline constexpr char CleAutoCheckUpdt[] = "Auto Check Update";
inline constexpr char CleVolSon[] = "Vol Son";
inline constexpr char CleFenetre[] = "Fenetre Win";
inline constexpr char CleWinCtrlOpen[] = "Fenetre Ctrl Ouv";
inline constexpr char CleFichPartie[] = "Fichier Partie";
inline constexpr char CleNbTrous[] = "Nb Trous";
inline constexpr char CleNbCouleurs[] = "Nb Couleurs";
inline constexpr char CleNoNiveau[] = "No Niveau";
inline constexpr char CleSfx[] = "Option Sons";
inline constexpr char CleNoSkin[] = "No Skin";
inline constexpr char CleNoPawn[] = "No Pawn";
inline constexpr char CleZoom[] = "Zoom";
inline constexpr char CleNoCoup[] = "No Coup";
inline constexpr char CleGagne[] = "Partie Gagnee";
inline constexpr char ClePerdu[] = "Partie Perdue";
inline constexpr char CleJoueurAtriche[] = "Joueur a Triche";
inline constexpr char CleCoulPions[] = "Couleurs Pions";
inline constexpr char CleCoordPionsPioch[] = "Coord Pions Pioche";
inline constexpr char CleCasesChecked[] = "Cases Checked";
inline constexpr char CleCombinaison[] = "Combinaison";
inline constexpr char ClePositionsPions[] = "Positions Pions";

// The date-time text of "Date Launch" (local time).
inline constexpr char FormatDate[] = "yyyy-MM-dd HH:mm:ss";

// Windows whose top lies above this line would hide their title bar under the menu bar.
inline constexpr int YFenetreMin = 38;

using Grille = Partie::Grille;

// Everything the writer writes.
struct Contenu {
    QDateTime DateDuJour;
    bool DejaDonne = false;
    bool AutoCheckUpdt = false;
    qint16 VolSon = Nombres::VolSonDefaut;
    QRect fenetre;          // left, top, width, height of the main window
    bool WinCtrlOpen = false;
    QString FichPartie;     // colon path of the last document, or empty
    qint16 NbTrous = Nombres::NbTrousDefaut;
    qint16 NbCouleurs = Nombres::NbCouleursDefaut;
    qint16 NoNiveau = Nombres::NoNiveauDefaut;
    bool Sfx = true;
    qint16 NoSkin = 0;
    qint16 NoPawn = 1;
    // The board's size in percent; only the resume file carries it (none in a saved game).
    std::optional<qint16> Zoom;
    Partie partie;
};

// The whole file, UTF-8 without byte-order mark, every line ended by "\n".
QByteArray Ecrire(const Contenu& c);

// What a file says. A setting is there only when its line was met with a sound value;
// a value out of range is left out as if its line were missing.
struct Lecture {
    // Small enough and text (UTF-8, a few damaged bytes allowed, each of which spoils its
    // own line only): otherwise nothing else was looked at.
    bool lisible = false;

    std::optional<QDateTime> DateLaunch;
    std::optional<bool> DejaDonne;
    std::optional<bool> AutoCheckUpdt;
    std::optional<qint16> VolSon;
    std::optional<QPoint> positionFenetre;  // the first two numbers, not yet checked against the screen
    std::optional<bool> WinCtrlOpen;
    std::optional<QString> FichPartie;
    std::optional<qint16> NbTrous;
    std::optional<qint16> NbCouleurs;
    std::optional<qint16> NoNiveau;
    std::optional<bool> Sfx;
    std::optional<qint16> NoSkin;
    std::optional<qint16> NoPawn;
    std::optional<qint16> Zoom;

    // A line of the board size, the colour count, the level or the attempt number held a
    // wrong value: no game can be trusted to match it.
    bool reglageDePartieFaux = false;
    // "Cases Checked" did not hold six values.
    bool casesMalformees = false;

    // The game, when the file holds a whole one: code, colour list, the marker line and
    // 16 rows of 12 numbers. Not yet checked against the board size and the colours.
    std::optional<Partie> partie;
};

Lecture Lire(const QByteArray& octets);

// The settings' allowed values.
bool NbTrousValide(int n);
bool NbCouleursValide(int n);
bool NoNiveauValide(int n);
bool VolSonValide(int n);
bool NoSkinValide(int n);
bool NoPawnValide(int n);
// 100, 150, 200, 250 or 300 (percent).
bool ZoomValide(int n);
bool NoCoupValide(int n);

// A permutation of the twelve colours 0 to 11.
bool CouleursValides(const std::array<qint16, NbCouleursMax>& couleurs);

// True when p is a game that this board, colour count and level can hold: every value in
// range, the unused columns unused, only colours in play, nothing played after the
// current row. Harmless leftovers are tidied in p: check marks of unused columns are
// cleared, and pick-area positions that do not describe the pawns in play are dropped so
// that the pawns take their usual places.
bool VerifierPartie(Partie& p, qint16 nbTrous, qint16 nbCouleurs, qint16 noNiveau);

// Where the main window goes: at lue when it fits on the screen below the menu bar,
// otherwise centred on the screen.
QPoint PositionFenetre(QPoint lue, QSize fenetre, QSize ecran);

}
