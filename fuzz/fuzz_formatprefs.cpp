// SPDX-License-Identifier: GPL-3.0-or-later
// The resume file and saved games as the program reads them at launch and on "Open":
// any bytes go to the reader, the game it finds is checked against the settings it will
// be played with, and what comes through must be a game the board can show. Then the
// round trip: what was read, written by the writer and read again, is the same game
// with the same settings.
#include "persistence/FormatPrefs.h"

#include "Exiger.h"
#include "game/Nombres.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

using Fuzz::exiger;
using namespace FormatPrefs;

namespace {

bool egales(const Partie& a, const Partie& b)
{
    return a.NoCoup == b.NoCoup && a.Gagne == b.Gagne && a.Perdu == b.Perdu && a.JoueurAtriche == b.JoueurAtriche
        && a.CoulPions == b.CoulPions && a.CoordPionsPioch == b.CoordPionsPioch && a.CasesChecked == b.CasesChecked
        && a.Combinaison == b.Combinaison && a.Essai == b.Essai && a.EssaiReponse == b.EssaiReponse;
}

// The settings a read leaves, over those the program had before (its defaults at launch).
Contenu contenuLu(const Lecture& l, const Partie& p)
{
    Contenu c;
    // The program writes its own launch date when the file gave none: one in the hour
    // that comes twice in autumn.
    c.DateDuJour = l.DateLaunch.value_or(QDateTime(QDate(2024, 10, 27), QTime(2, 30)));
    c.DejaDonne = l.DejaDonne.value_or(c.DejaDonne);
    c.AutoCheckUpdt = l.AutoCheckUpdt.value_or(c.AutoCheckUpdt);
    c.VolSon = l.VolSon.value_or(c.VolSon);
    c.fenetre = QRect(l.positionFenetre.value_or(QPoint(100, 100)), QSize(400, 520));
    c.WinCtrlOpen = l.WinCtrlOpen.value_or(c.WinCtrlOpen);
    c.FichPartie = l.FichPartie.value_or(QString());
    c.NbTrous = l.NbTrous.value_or(c.NbTrous);
    c.NbCouleurs = l.NbCouleurs.value_or(c.NbCouleurs);
    c.NoNiveau = l.NoNiveau.value_or(c.NoNiveau);
    c.Sfx = l.Sfx.value_or(c.Sfx);
    c.NoSkin = l.NoSkin.value_or(c.NoSkin);
    c.NoPawn = l.NoPawn.value_or(c.NoPawn);
    c.partie = p;
    return c;
}

// The file the writer makes of c reads back to c, every setting there and sound, and
// the game when c holds one; the game read back is returned.
std::optional<Partie> allerRetour(const Contenu& c, bool avecPartie)
{
    const QByteArray ecrit = Ecrire(c);
    // A file of near the size limit, with a long value, can grow past it when written
    // with all its lines: such a file is not one the program could have made.
    if (ecrit.size() > TailleMax)
        return std::nullopt;
    const Lecture l = Lire(ecrit);
    exiger(l.lisible, "a written file is readable");
    exiger(!l.reglageDePartieFaux && !l.casesMalformees, "a written file has sound settings");
    // As local time, to the second: in the hour that comes twice in autumn the text says
    // which hour, not which of the two.
    exiger(l.DateLaunch.has_value(), "Date Launch reads back");
    Fuzz::exigerEgal(l.DateLaunch->toString(QLatin1String(FormatDate)), c.DateDuJour.toString(QLatin1String(FormatDate)),
                     "Date Launch reads back");
    exiger(l.DejaDonne == c.DejaDonne && l.AutoCheckUpdt == c.AutoCheckUpdt && l.WinCtrlOpen == c.WinCtrlOpen
               && l.Sfx == c.Sfx,
           "the switches read back");
    exiger(l.VolSon == c.VolSon && l.NoSkin == c.NoSkin && l.NoPawn == c.NoPawn, "the numbers read back");
    exiger(l.positionFenetre == c.fenetre.topLeft(), "the window's place reads back");
    exiger(l.FichPartie.has_value(), "Fichier Partie reads back");
    Fuzz::exigerEgal(*l.FichPartie, c.FichPartie, "Fichier Partie reads back");
    exiger(l.NbTrous == c.NbTrous && l.NbCouleurs == c.NbCouleurs && l.NoNiveau == c.NoNiveau,
           "the game's settings read back");
    if (avecPartie) {
        exiger(l.partie.has_value(), "the game written reads back");
        exiger(egales(*l.partie, c.partie), "the game reads back the same");
    }
    return l.partie;
}

// What the board takes for granted of a game it is given.
void verifierJouable(const Partie& p, qint16 nbTrous, qint16 nbCouleurs, qint16 noNiveau)
{
    exiger(p.NoCoup >= 0 && p.NoCoup < Nombres::NbEssais, "the current row is on the board");
    exiger(!(p.Gagne && p.Perdu), "a game is not both won and lost");
    auto tri = p.CoulPions;
    std::sort(tri.begin(), tri.end());
    for (int i = 0; i < Nombres::NbCouleursMax; ++i)
        exiger(tri[i] == i, "the pawn set's colours are the twelve colours once each");
    const auto enJeu = [&p, nbCouleurs](qint16 v) {
        return std::find(p.CoulPions.begin(), p.CoulPions.begin() + nbCouleurs, v) != p.CoulPions.begin() + nbCouleurs;
    };
    for (int c = 0; c < Nombres::NbColonnes; ++c) {
        const bool utilisee = Nombres::ColonneUtilisee(c, nbTrous);
        const qint16 code = p.Combinaison[c];
        exiger(utilisee ? enJeu(code) || (code == Nombres::Trou && noNiveau == 2) : code == Nombres::Inutilisee,
               "the code holds colours in play, or holes at Expert");
        exiger(utilisee || !p.CasesChecked[c], "no check mark on an unused column");
        for (int k = 0; k < Nombres::NbEssais; ++k) {
            const qint16 v = p.Essai[c][k];
            exiger(utilisee ? v == Nombres::Trou || (enJeu(v) && k <= p.NoCoup) : v == Nombres::Inutilisee,
                   "the rows hold colours in play up to the current one");
        }
    }
    for (int k = 0; k < Nombres::NbEssais; ++k) {
        int inutilises = 0;
        for (int s = 0; s < Nombres::NbColonnes; ++s) {
            const qint16 v = p.EssaiReponse[s][k];
            exiger(v >= Nombres::Inutilisee && v <= Nombres::Noire, "a key peg is black, white, none or unused");
            exiger(k <= p.NoCoup || v < 0, "no peg beyond the current row");
            inutilises += v == Nombres::Inutilisee;
        }
        exiger(inutilises == (nbTrous == 4 ? 2 : 0), "four holes leave two slots unused, six none");
    }
    // The pick area is rebuilt from these when there is one per colour in play.
    if (!p.CoordPionsPioch.isEmpty()) {
        exiger(p.CoordPionsPioch.size() == nbCouleurs, "one pick-area place per colour in play");
        QList<qint16> vus;
        for (const QString& entree : p.CoordPionsPioch) {
            const QStringList champs = entree.split(QLatin1Char(','));
            exiger(champs.size() == 3, "a pick-area place is id,x,y");
            bool ok = false;
            const int id = champs.at(0).trimmed().toInt(&ok);
            exiger(ok && enJeu(static_cast<qint16>(id)) && !vus.contains(static_cast<qint16>(id)),
                   "a pick-area place names a colour in play once");
            vus << static_cast<qint16>(id);
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The players' own time zone, with its summer-time changes: a date in the hour that
    // does not exist, or in the one that comes twice, must read back as well.
    setenv("TZ", "Europe/Paris", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const Lecture l = Lire(octets);
    if (!l.lisible)
        return 0;

    // The settings the program takes from a file are ones it has: six skins, two pawn sets.
    exiger(!l.VolSon || (*l.VolSon >= 0 && *l.VolSon <= 100), "the volume is from 0 to 100");
    exiger(!l.NoSkin || (*l.NoSkin >= 0 && *l.NoSkin <= 5), "one of the six skins");
    exiger(!l.NoPawn || *l.NoPawn == 0 || *l.NoPawn == 1, "one of the two pawn sets");
    exiger(!l.NbTrous || *l.NbTrous == 4 || *l.NbTrous == 6, "a board of 4 or 6 holes");
    exiger(!l.NbCouleurs || (*l.NbCouleurs >= 6 && *l.NbCouleurs <= 12 && *l.NbCouleurs % 2 == 0), "6, 8, 10 or 12 colours");
    exiger(!l.NoNiveau || (*l.NoNiveau >= 0 && *l.NoNiveau <= 2), "one of the three levels");

    // The window goes where the file says only when it is then whole on the screen.
    if (l.positionFenetre) {
        const QSize fenetre(400, 520);
        const QSize ecran(1920, 1080);
        const QPoint p = PositionFenetre(*l.positionFenetre, fenetre, ecran);
        exiger(p.x() >= 0 && p.y() >= 0 && p.x() + fenetre.width() <= ecran.width()
                   && p.y() + fenetre.height() <= ecran.height(),
               "the window is put on the screen");
    }

    // Whatever the reader took, with the game as it found it, comes back the same.
    allerRetour(contenuLu(l, l.partie.value_or(Partie())), l.partie.has_value());
    if (!l.partie || l.reglageDePartieFaux)
        return 0;

    // As at launch: the settings the file gives, the defaults for the others.
    const qint16 nbTrous = l.NbTrous.value_or(4);
    const qint16 nbCouleurs = l.NbCouleurs.value_or(6);
    const qint16 noNiveau = l.NoNiveau.value_or(0);
    Partie p = *l.partie;
    if (!VerifierPartie(p, nbTrous, nbCouleurs, noNiveau))
        return 0;
    verifierJouable(p, nbTrous, nbCouleurs, noNiveau);

    // A game accepted once, tidied, is accepted again as it is; saved, it loads the same.
    Partie encore = p;
    exiger(VerifierPartie(encore, nbTrous, nbCouleurs, noNiveau), "an accepted game is accepted again");
    exiger(egales(encore, p), "an accepted game needs no second tidying");
    Contenu c = contenuLu(l, p);
    c.NbTrous = nbTrous;
    c.NbCouleurs = nbCouleurs;
    c.NoNiveau = noNiveau;
    if (std::optional<Partie> relue = allerRetour(c, true)) {
        exiger(VerifierPartie(*relue, nbTrous, nbCouleurs, noNiveau), "a saved game loads again");
        exiger(egales(*relue, p), "a saved game loads the same");
    }
    return 0;
}
