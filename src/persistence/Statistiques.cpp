// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Statistiques.h"

#include "game/Nombres.h"
#include "persistence/FormatPrefs.h"

#include <algorithm>
#include <array>

namespace Statistiques {

namespace {
// The figures of a sort, each under its own name: "4-6-1 Gagnees :@: 12".
struct Champ {
    // The text written after the sort's name on each line, as in "4-6-1 Gagnees".
    const char* nom;
    // A pointer to the matching member, so that this one table drives writing, reading and
    // comparing all the figures alike.
    quint32 Chiffres::*membre;
};
// Ten entries, one per figure; their order is the order of each sort's lines in the file.
constexpr std::array<Champ, 10> Champs{{
    {"Jouees", &Chiffres::jouees},
    {"Gagnees", &Chiffres::gagnees},
    {"Perdues", &Chiffres::perdues},
    {"Abandonnees", &Chiffres::abandonnees},
    {"Trichees", &Chiffres::trichees},
    {"Gagnees Sans Triche", &Chiffres::gagneesSansTriche},
    {"Coups Gagnees", &Chiffres::coupsGagnees},
    {"Meilleur", &Chiffres::meilleur},
    {"Serie", &Chiffres::serie},
    {"Meilleure Serie", &Chiffres::meilleureSerie},
}};

QString nomSorte(const Sorte& s)
{
    // Board, colours and level joined by dashes: trous 4, couleurs 6, niveau 1 gives "4-6-1".
    return QStringLiteral("%1-%2-%3").arg(s.trous).arg(s.couleurs).arg(s.niveau);
}

// Reads the text nomSorte makes; s changes only when all three numbers parse and pass the Nombres
// range checks, and a minus sign adds a dash, so "4--1" splits into four parts and fails.
bool lireSorte(const QString& texte, Sorte& s)
{
    const QStringList parts = texte.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    bool ok[3];
    const int t = parts[0].toInt(&ok[0]);
    const int c = parts[1].toInt(&ok[1]);
    const int n = parts[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || !Nombres::NbTrousValide(t) || !Nombres::NbCouleursValide(c)
        || !Nombres::NoNiveauValide(n))
        return false;
    s = {qint16(t), qint16(c), qint16(n)};
    return true;
}
}

bool operator==(const Chiffres& a, const Chiffres& b)
{
    // Equal when each of the ten members matches.
    return std::all_of(Champs.begin(), Champs.end(), [&](const Champ& c) { return a.*c.membre == b.*c.membre; });
}

bool Chiffres::GagneesPlausibles() const
{
    return gagnees <= jouees;
}

bool Chiffres::SansTrichePlausibles() const
{
    // Each win without cheating took 1 to 16 rows.
    return GagneesPlausibles() && gagneesSansTriche <= gagnees && coupsGagnees >= gagneesSansTriche
           && quint64(coupsGagnees) <= quint64(gagneesSansTriche) * quint64(Nombres::NbEssais)
           && coupsGagnees != quint32(-1);  // stopped at its maximum: the true sum is lost
}

bool Chiffres::MeilleurPlausible() const
{
    // With no win without cheating the best must still be 0; after one it lies between 1 and
    // NbEssais, so a best of 17 after three such wins is refused.
    if (!GagneesPlausibles() || gagneesSansTriche > gagnees)
        return false;
    if (gagneesSansTriche == 0)
        return meilleur == 0;
    return meilleur >= 1 && meilleur <= quint32(Nombres::NbEssais);
}

bool Chiffres::SeriesPlausibles() const
{
    // A streak counts only wins without cheating, so neither streak can pass gagneesSansTriche,
    // and the current one never passes the best.
    return GagneesPlausibles() && gagneesSansTriche <= gagnees && meilleureSerie <= gagneesSansTriche
           && serie <= meilleureSerie;
}

std::optional<double> Chiffres::Moyenne() const
{
    // Tested before dividing, so there is never a division by 0; coupsGagnees 27 over 3 wins gives
    // 9.0.
    if (gagneesSansTriche == 0 || !SansTrichePlausibles())
        return std::nullopt;
    return double(coupsGagnees) / gagneesSansTriche;
}

void Tableau::Compter(const Sorte& sorte, Fin fin, int coups, bool triche)
{
    // A sort not yet in the map starts with every figure at 0.
    Chiffres& c = chiffres[sorte];
    c.jouees = Somme(c.jouees, 1);
    if (triche)
        c.trichees = Somme(c.trichees, 1);
    switch (fin) {
    case Fin::Gagnee:
        c.gagnees = Somme(c.gagnees, 1);
        if (!triche) {
            // The row count is kept between 1 and NbEssais: 20 becomes 16 and 0 becomes 1, so the
            // sum always passes SansTrichePlausibles.
            const quint32 rangees = quint32(std::clamp(coups, 1, int(Nombres::NbEssais)));
            c.gagneesSansTriche = Somme(c.gagneesSansTriche, 1);
            c.coupsGagnees = Somme(c.coupsGagnees, rangees);
            // A best that cannot be (0 after wins, or more rows than a board has) gives
            // way to the first true one.
            if (c.meilleur == 0 || rangees < c.meilleur)
                c.meilleur = rangees;
            // A cheated win leaves the streak as it was: it neither grows nor ends it.
            c.serie = Somme(c.serie, 1);
            c.meilleureSerie = std::max(c.meilleureSerie, c.serie);
        }
        break;
    case Fin::Perdue:
    case Fin::Abandonnee:
        if (fin == Fin::Perdue)
            c.perdues = Somme(c.perdues, 1);
        else
            c.abandonnees = Somme(c.abandonnees, 1);
        // Looking at the answer before giving up keeps no streak alive.
        c.serie = 0;
        break;
    }
}

QByteArray Tableau::Ecrire() const
{
    QByteArray octets;
    // QMap walks its keys in Sorte order, so lines come out by board, then colours, then level,
    // ten to a sort, zeros included.
    for (auto it = chiffres.cbegin(); it != chiffres.cend(); ++it) {
        for (const Champ& c : Champs) {
            const QString ligne = nomSorte(it.key()) + QLatin1Char(' ') + QLatin1String(c.nom)
                                  + QLatin1String(FormatPrefs::Separateur) + QString::number(it.value().*c.membre);
            octets += ligne.toUtf8();
            octets += '\n';
        }
    }
    return octets;
}

Tableau Tableau::Lire(const QByteArray& octets)
{
    Tableau t;
    // A file over the size limit gives an empty table rather than a partial one.
    if (octets.size() > FormatPrefs::TailleMax)
        return t;
    const QString separateur = QLatin1String(FormatPrefs::Separateur);
    // Line by line, so that a damaged byte spoils its own line only.
    for (const QByteArray& brute : octets.split('\n')) {
        // Removing '\r' lets lines ended by "\r\n" read like the ones Ecrire writes.
        const QString ligne = QString::fromUtf8(brute).remove(QLatin1Char('\r'));
        const qsizetype sep = ligne.indexOf(separateur);
        if (sep < 0)
            continue;
        const QString cle = ligne.left(sep);
        const QString valeur = ligne.mid(sep + separateur.size());
        // Only the first space splits the key, so "4-6-1 Gagnees Sans Triche" gives the sort
        // "4-6-1" and the name "Gagnees Sans Triche".
        const qsizetype espace = cle.indexOf(QLatin1Char(' '));
        Sorte sorte;
        if (espace < 0 || !lireSorte(cle.left(espace), sorte))
            continue;
        const QString nom = cle.mid(espace + 1);
        bool ok = false;
        // toUInt refuses a negative value or one too big for 32 bits; a repeated line overwrites
        // the earlier figure.
        const quint32 v = valeur.toUInt(&ok);
        if (!ok)
            continue;
        for (const Champ& c : Champs) {
            if (nom == QLatin1String(c.nom)) {
                // The sort enters the table only here, once a line with a known name is met.
                t.chiffres[sorte].*c.membre = v;
                break;
            }
        }
    }
    return t;
}

}
