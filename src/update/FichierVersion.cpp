// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/FichierVersion.h"

#include <QStringList>
#include <QUrl>

namespace VerifMaJ {

namespace {
constexpr char MarqueDebut[] = "Release Notes";
constexpr char MarqueHistorique[] = "Older versions";
constexpr char PrefixeVersion[] = "v.";
constexpr char Puce[] = "• ";
constexpr char Suite[] = "…";

// Only a web page may be opened from what the network said: no file, no script.
bool adresseWeb(const QString& ligne)
{
    if (!ligne.startsWith(QLatin1String("http://")) && !ligne.startsWith(QLatin1String("https://")))
        return false;
    const QUrl url(ligne, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

bool versionLisible(const QString& ligne)
{
    // A label must hold no space and no unprintable character, so "v.1.2 beta" fails while
    // "v.1.2b" passes.
    if (!ligne.startsWith(QLatin1String(PrefixeVersion)) || ligne.size() > LongueurVersionMax)
        return false;
    for (const QChar c : ligne) {
        if (!c.isPrint() || c.isSpace())
            return false;
    }
    return true;
}

// Items written "-- A -- B" become one "• " line each.
QString puces(QString notes)
{
    // For example, "Fixes -- A -- B" becomes "Fixes", "• A" and "• B" on three lines.
    notes.replace(QStringLiteral(" -- "), FinDeLigne + QString::fromUtf8(Puce));
    QStringList lignes = notes.split(FinDeLigne);
    for (QString& l : lignes) {
        // An item that opens a line has no space before its "-- ", so the replace above missed it.
        if (l.startsWith(QLatin1String("-- ")))
            l.replace(0, 3, QString::fromUtf8(Puce));
    }
    return lignes.join(FinDeLigne);
}

QString limiter(QString notes)
{
    bool coupe = false;
    QStringList lignes = notes.split(FinDeLigne);
    // The line cap applies first and then the character cap. For example, 40 lines keep their
    // first 30, and the ellipsis line is added only once even if both caps cut.
    if (lignes.size() > LignesNotesMax) {
        lignes = lignes.mid(0, LignesNotesMax);
        coupe = true;
    }
    notes = lignes.join(FinDeLigne);
    if (notes.size() > CaracteresNotesMax) {
        // Never between the two halves of a character that takes two (an emoji).
        qsizetype fin = CaracteresNotesMax;
        // If the last kept unit (index 2999) opens a surrogate pair, the cut moves back to 2999
        // units.
        if (notes.at(fin - 1).isHighSurrogate())
            --fin;
        notes.truncate(fin);
        coupe = true;
    }
    // The appended break and ellipsis can take the result two units past CaracteresNotesMax.
    if (coupe)
        notes += FinDeLigne + QString::fromUtf8(Suite);
    return notes;
}

}

FichierVersion Analyser(const QString& contenu)
{
    QString texte = contenu;
    // "\r\n" must be replaced before a lone "\n". The other order would turn each Windows break
    // into two and leave blank lines.
    texte.replace(QStringLiteral("\r\n"), QString(FinDeLigne));
    texte.replace(QLatin1Char('\n'), FinDeLigne);
    // Everything from the marker on is dropped, even when it falls in the middle of a line.
    const qsizetype historique = texte.indexOf(QLatin1String(MarqueHistorique));
    if (historique >= 0)
        texte.truncate(historique);

    const QStringList lignes = texte.split(FinDeLigne);
    FichierVersion f;
    // QStringList::value gives an empty string for a missing line, so a short file simply comes
    // out invalid. The first line is not trimmed, so a leading space fails the "Release Notes"
    // test.
    f.ligne1 = lignes.value(0);
    f.pageTelechargement = lignes.value(1).trimmed();
    f.version = lignes.value(2).trimmed();

    QString notes = lignes.mid(3).join(FinDeLigne);
    // Trailing breaks are removed before bulleting, so the notes end on text and not on empty
    // lines.
    while (notes.endsWith(FinDeLigne))
        notes.chop(1);
    f.notes = limiter(puces(notes));

    f.valide = f.ligne1.startsWith(QLatin1String(MarqueDebut)) && adresseWeb(f.pageTelechargement)
        && versionLisible(f.version);
    return f;
}

}
