// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file as the program reads it at launch: any bytes go to the reader, and
// what it takes is a record the control window and the next write can use. The file is
// the reader's word: what was read, written and read again, is the same record, and
// writing it again gives the same bytes. A damaged line costs that line only.
#include "persistence/Statistiques.h"

#include "Exiger.h"
#include "game/Nombres.h"
#include "persistence/FormatPrefs.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

using Fuzz::exiger;
using Statistiques::Sorte;
using Statistiques::Tableau;

namespace {

// Every sort of game: boards, colour counts and levels.
constexpr int NbSortes = int(Nombres::ValeursTrous.size() * Nombres::ValeursCouleurs.size()) * Nombres::NbNiveaux;
// The longest line of a figure: "12-12-2 Gagnees Sans Triche :@: 4294967295", and its end.
constexpr int LigneMax = 64;
// The figures of a sort, each on its line.
constexpr int ChiffresParSorte = 10;

bool memes(const Tableau& a, const Tableau& b)
{
    const QList<Sorte> sortes = a.Sortes();
    if (sortes != b.Sortes())
        return false;
    for (const Sorte& s : sortes) {
        if (!(a.De(s) == b.De(s)))
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const Tableau lu = Tableau::Lire(octets);

    // The sorts are ones the program plays, each once, and their number is bounded
    // whatever the file's size.
    const QList<Sorte> sortes = lu.Sortes();
    exiger(sortes.size() <= NbSortes, "at most one record per sort of game");
    for (qsizetype i = 0; i < sortes.size(); ++i) {
        const Sorte& s = sortes.at(i);
        exiger(Nombres::NbTrousValide(s.trous) && Nombres::NbCouleursValide(s.couleurs) && Nombres::NoNiveauValide(s.niveau),
               "a record is of a board, colour count and level the program has");
        exiger(i == 0 || sortes.at(i - 1) < s, "the sorts are listed once each, in order");
    }
    exiger(lu.EstVide() == sortes.isEmpty(), "an empty record has no sort");

    // What was read is written within bounds, and read back the same.
    const QByteArray ecrit = lu.Ecrire();
    exiger(ecrit.size() <= sortes.size() * ChiffresParSorte * LigneMax, "the file written is bounded");
    exiger(ecrit.size() <= FormatPrefs::TailleMax, "the file written can be read again");
    exiger(ecrit.isEmpty() || ecrit.endsWith('\n'), "every line written is ended");
    const Tableau relu = Tableau::Lire(ecrit);
    exiger(memes(relu, lu), "what was read, written and read again, is the same record");
    exiger(relu.Ecrire() == ecrit, "a record written twice gives the same bytes");

    // Lines the reader cannot take change nothing, wherever they come: here after the
    // last line, whether that one was ended or not. A cut separator, a figure out of
    // range, a damaged byte.
    const QByteArray plus = octets + "\n4-6-0 Jouees :@ 3\n4-6-0 Jouees :@: -1\n\xC3\x28 :@: 1\n";
    if (plus.size() <= FormatPrefs::TailleMax)
        exiger(memes(Tableau::Lire(plus), lu), "a damaged line costs that line only");
    return 0;
}
