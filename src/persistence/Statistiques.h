// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

// The record of finished games, for each board, colour count and level, and its file
// "Pioncode Stats.txt": lines "key :@: value" as in the resume file, one figure a line,
// so that a damaged line costs that figure only. Nothing here touches a file.
namespace Statistiques {

inline constexpr char NomFichier[] = "Pioncode Stats.txt";

// A board, colour count and level.
struct Sorte {
    qint16 trous = 4;
    qint16 couleurs = 6;
    qint16 niveau = 0;
    friend bool operator<(const Sorte& a, const Sorte& b)
    {
        if (a.trous != b.trous)
            return a.trous < b.trous;
        if (a.couleurs != b.couleurs)
            return a.couleurs < b.couleurs;
        return a.niveau < b.niveau;
    }
    friend bool operator==(const Sorte& a, const Sorte& b)
    {
        return a.trous == b.trous && a.couleurs == b.couleurs && a.niveau == b.niveau;
    }
};

enum class Fin { Gagnee, Perdue, Abandonnee };

// The figures of one sort of game. Best, average and streaks come from the wins without
// cheating: a win with the answer in view is no record and makes no streak, while any
// game not won ends the streak, cheated or not. Every figure stops at its maximum rather
// than wrapping round to 0.
struct Chiffres {
    quint32 jouees = 0;
    quint32 gagnees = 0;
    quint32 perdues = 0;       // the 16 rows played without finding
    quint32 abandonnees = 0;   // the code revealed
    quint32 trichees = 0;
    quint32 gagneesSansTriche = 0;
    quint32 coupsGagnees = 0;  // rows of the wins without cheating, added up
    quint32 meilleur = 0;      // fewest rows of a win without cheating; 0 before the first
    quint32 serie = 0;         // wins without cheating in a row, up to the last game
    quint32 meilleureSerie = 0;

    // A file edited by hand, or a figure stopped at its maximum, can hold figures that no
    // games give (more won than played, a best of more rows than a board has): those are
    // not shown, and the figures made from them are not either.
    bool GagneesPlausibles() const;
    bool SansTrichePlausibles() const;
    // The count of games ended this way, when it can be: perdues, abandonnees, trichees.
    bool PartPlausible(quint32 part) const { return part <= jouees; }
    bool MeilleurPlausible() const;
    bool SeriesPlausibles() const;

    // Average rows of a win without cheating; none before the first, nor when the figures
    // it comes from cannot be.
    std::optional<double> Moyenne() const;
    friend bool operator==(const Chiffres& a, const Chiffres& b);
};

// a + b, or the largest figure when the sum would not fit.
constexpr quint32 Somme(quint32 a, quint32 b)
{
    return b > quint32(-1) - a ? quint32(-1) : a + b;
}

class Tableau {
public:
    // Counts one finished game; coups is the number of rows it used.
    void Compter(const Sorte& sorte, Fin fin, int coups, bool triche);
    Chiffres De(const Sorte& sorte) const { return chiffres.value(sorte); }
    QList<Sorte> Sortes() const { return chiffres.keys(); }
    bool EstVide() const { return chiffres.isEmpty(); }
    void Vider() { chiffres.clear(); }

    // The file: UTF-8, every line ended by "\n".
    QByteArray Ecrire() const;
    // A line that is damaged, unknown or out of range is skipped, and that line only.
    static Tableau Lire(const QByteArray& octets);

private:
    QMap<Sorte, Chiffres> chiffres;
};

}
