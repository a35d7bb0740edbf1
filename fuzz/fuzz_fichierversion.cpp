// SPDX-License-Identifier: GPL-3.0-or-later
// The version file as the update check gets it from the web server: any bytes, taken as
// UTF-8. What the reader calls valid is safe to offer to the browser and to compare, and
// the release notes it gives are bounded, whatever the server sent.
#include "update/FichierVersion.h"

#include "Exiger.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <cstddef>
#include <cstdint>

using Fuzz::exiger;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QString contenu = QString::fromUtf8(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const VerifMaJ::FichierVersion f = VerifMaJ::Analyser(contenu);
    const QChar finDeLigne(u'\r');

    // The notes go into the message as they are: one "• " item per line, a bounded number
    // of lines and characters (and the "…" line that says they were cut), whole characters.
    exiger(!f.notes.contains(QLatin1Char('\n')), "the notes' lines are broken by carriage returns only");
    exiger(f.notes.split(finDeLigne).size() <= VerifMaJ::LignesNotesMax + 1, "the notes are a bounded number of lines");
    exiger(f.notes.size() <= VerifMaJ::CaracteresNotesMax + 2, "the notes are a bounded number of characters");
    exiger(QStringView(f.notes).isValidUtf16(), "the notes are whole characters");
    // The history after "Older versions" is never read.
    for (const QString* champ : {&f.ligne1, &f.pageTelechargement, &f.version, &f.notes})
        exiger(!champ->contains(QLatin1String("Older versions")), "nothing of the history is read");

    if (!f.valide)
        return 0;
    exiger(f.ligne1.startsWith(QLatin1String("Release Notes")), "a version file begins with Release Notes");
    // The download page is opened in the browser: a web page on a server, nothing else.
    const QUrl page(f.pageTelechargement, QUrl::StrictMode);
    exiger(page.isValid() && (page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https"))
               && !page.host().isEmpty(),
           "the download page is a web address");
    // The version is compared and shown on one line.
    exiger(f.version.startsWith(QLatin1String("v.")) && f.version.size() <= VerifMaJ::LongueurVersionMax,
           "the version is v. and a short label");
    for (const QChar c : f.version)
        exiger(c.isPrint() && !c.isSpace(), "the version is one printable word");
    return 0;
}
