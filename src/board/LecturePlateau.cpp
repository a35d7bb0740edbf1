// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/LecturePlateau.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/JeuDuPlateau.h"
#include "game/Nombres.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"

#include <QStringList>

#include <initializer_list>

namespace LecturePlateau {

namespace {
// Lists of colours and the parts of an answer read the same way in every language shipped.
const QString Separateur = QStringLiteral(", ");

// The text with its "¿%" places filled in order.
QString remplir(const QString& texte, std::initializer_list<QString> valeurs)
{
    // Piece 1 first, then each value followed by the next piece (2, 3, …). "Rangée ¿% : ¿%" with
    // {"3", "rouge"} gives piece 1, "3", piece 2, "rouge", piece 3.
    QString resultat = Fncts::FracTexte(texte, 1);
    qint16 n = 2;
    for (const QString& v : valeurs)
        resultat += v + Fncts::FracTexte(texte, n++);
    return resultat;
}

QString nombre(int n)
{
    return QString::number(n);
}

QString texteNiveau(qint16 niveau)
{
    switch (niveau) {
    case Nombres::Debutant: return Localisation::Menu_OptNivDebutant();
    case Nombres::Normal: return Localisation::Menu_OptNivNormal();
    case Nombres::Expert: return Localisation::Menu_OptNivExpert();
    default: return QString();
    }
}
}

int PremiereColonne(JeuDuPlateau& jeu)
{
    // A 4-hole board uses columns 1 to 4 of the six; any other hole count is read as six holes,
    // columns 0 to 5.
    return jeu.trousJeu() == 4 ? 1 : 0;
}

int NombreTrous(JeuDuPlateau& jeu)
{
    return jeu.trousJeu() == 4 ? 4 : 6;
}

QString NomCouleur(qint16 valeur)
{
    using Nom = QString (*)(const QString&);
    // Indexed by colour value, 0 to 11. Each name function takes a text argument, which is passed
    // empty here.
    static constexpr Nom Noms[Nombres::NbCouleursMax] = {
        &Localisation::Acc_Rouge,     &Localisation::Acc_Orange,    &Localisation::Acc_Jaune,
        &Localisation::Acc_VertClair, &Localisation::Acc_VertFonce, &Localisation::Acc_Turquoise,
        &Localisation::Acc_Bleu,      &Localisation::Acc_Violet,    &Localisation::Acc_Rose,
        &Localisation::Acc_Marron,    &Localisation::Acc_Blanc,     &Localisation::Acc_Noir,
    };
    // Tested before the range check, since the empty-hole value is negative.
    if (valeur == Nombres::Trou)
        return Localisation::Acc_Vide();
    if (valeur < 0 || valeur >= Nombres::NbCouleursMax)
        return QString();
    return Noms[valeur](QString());
}

QString TexteReponse(const std::array<qint16, 6>& fiches)
{
    int noires = 0;
    int blanches = 0;
    // Only black and white pegs count; empty or unused slots are ignored. Two black and one white
    // give the plural black part, then the singular white part, joined by ", ".
    for (qint16 f : fiches) {
        noires += f == Nombres::Noire ? 1 : 0;
        blanches += f == Nombres::Blanche ? 1 : 0;
    }
    QStringList parties;
    if (noires == 1)
        parties << Localisation::Acc_UneNoire();
    else if (noires > 1)
        parties << remplir(Localisation::Acc_Noires(), {nombre(noires)});
    if (blanches == 1)
        parties << Localisation::Acc_UneBlanche();
    else if (blanches > 1)
        parties << remplir(Localisation::Acc_Blanches(), {nombre(blanches)});
    return parties.isEmpty() ? Localisation::Acc_AucuneFiche() : parties.join(Separateur);
}

QString ReponseRangee(JeuDuPlateau& jeu, int coup)
{
    std::array<qint16, 6> fiches{};
    // Slots that a 4-hole board does not use are forced to Inutilisee, so whatever the game holds
    // there is never counted.
    for (int s = 0; s < 6; ++s)
        fiches[s] = Geometrie::FicheUtilisee(s, jeu.trousJeu()) ? jeu.reponseJeu(s, coup) : Nombres::Inutilisee;
    return TexteReponse(fiches);
}

QString CouleursRangee(JeuDuPlateau& jeu, int coup, bool coches)
{
    QStringList couleurs;
    const int premiere = PremiereColonne(jeu);
    for (int c = premiere; c < premiere + NombreTrous(jeu); ++c) {
        // Any negative value, empty or otherwise, is said as an empty hole.
        const QString nom = NomCouleur(jeu.essaiJeu(c, coup) < 0 ? Nombres::Trou : jeu.essaiJeu(c, coup));
        couleurs << (coches && jeu.caseCochee(c) ? remplir(Localisation::Acc_Coche(), {nom}) : nom);
    }
    return couleurs.join(Separateur);
}

QString TexteCombinaison(JeuDuPlateau& jeu)
{
    QStringList couleurs;
    const int premiere = PremiereColonne(jeu);
    for (int c = premiere; c < premiere + NombreTrous(jeu); ++c)
        couleurs << NomCouleur(jeu.combinaisonJeu(c) < 0 ? Nombres::Trou : jeu.combinaisonJeu(c));
    return couleurs.join(Separateur);
}

bool RangeeJouee(JeuDuPlateau& jeu, int coup)
{
    // With coupJeu 3 and the game running, rows 0 to 2 are played and row 3 is in progress. Once
    // the game ends on row 3, row 3 counts as played and no row is in progress.
    return coup < jeu.coupJeu() || (coup == jeu.coupJeu() && jeu.partieFinie());
}

bool RangeeEnCours(JeuDuPlateau& jeu, int coup)
{
    return coup == jeu.coupJeu() && !jeu.partieFinie();
}

QString NomRangee(JeuDuPlateau& jeu, int coup)
{
    const QString numero = nombre(coup + 1);
    if (RangeeEnCours(jeu, coup))
        return remplir(Localisation::Acc_RangeeEnCours(), {numero, CouleursRangee(jeu, coup, true)});
    if (RangeeJouee(jeu, coup))
        return remplir(Localisation::Acc_RangeeJouee(), {numero, CouleursRangee(jeu, coup, false), ReponseRangee(jeu, coup)});
    return remplir(Localisation::Acc_Rangee(), {numero});
}

QString NomTrou(JeuDuPlateau& jeu, int coup, int colonne)
{
    const qint16 v = jeu.essaiJeu(colonne, coup);
    QString couleur = NomCouleur(v < 0 ? Nombres::Trou : v);
    if (RangeeEnCours(jeu, coup) && jeu.caseCochee(colonne))
        couleur = remplir(Localisation::Acc_Coche(), {couleur});
    // The hole number counts from the first used column: on a 4-hole board, column 2 is hole 2.
    return remplir(Localisation::Acc_Trou(), {nombre(coup + 1), nombre(colonne - PremiereColonne(jeu) + 1), couleur});
}

QString NomPionPioche(JeuDuPlateau& jeu, int rang)
{
    return remplir(Localisation::Acc_CouleurPioche(), {nombre(rang + 1), NomCouleur(jeu.couleurPioche(rang))});
}

QString NomCapot(const DragCanvas& toile, JeuDuPlateau& jeu)
{
    const qint16 n = toile.PicIDNo(static_cast<qint16>(IdSprite::Capot));
    // The hood counts as closed only at exactly (XCapot, YCapotFerme). A hood sprite that cannot
    // be found counts as moved, so the code is read out.
    const bool enPlace = n >= 0 && toile.mPics.at(n).x == Geometrie::XCapot && toile.mPics.at(n).y == Geometrie::YCapotFerme;
    // The end of a game opens the hood; in test mode it may be left anywhere.
    if (enPlace)
        return Localisation::Acc_CapotFerme();
    return remplir(Localisation::Acc_Combinaison(), {TexteCombinaison(jeu)});
}

QString TexteControle(JeuDuPlateau& jeu)
{
    const int coup = jeu.coupJeu();
    return remplir(Localisation::Acc_Controle(), {CouleursRangee(jeu, coup, false), ReponseRangee(jeu, coup)});
}

QString Etat(JeuDuPlateau& jeu)
{
    const int coup = jeu.coupJeu();
    if (jeu.partieFinie() && jeu.partieGagnee())
        return coup == 0 ? Localisation::Acc_GagneUnCoup() : remplir(Localisation::Acc_Gagne(), {nombre(coup + 1)});
    if (jeu.partieFinie())
        return remplir(jeu.partieAbandonnee() ? Localisation::Acc_Abandon() : Localisation::Acc_Perdu(), {TexteCombinaison(jeu)});
    // In play after the first row: the answer of row coup - 1, numbered coup from 1.
    if (coup > 0)
        return remplir(Localisation::Acc_ReponseRangee(), {nombre(coup), ReponseRangee(jeu, coup - 1)});
    // On the first row of a game, the board's options are read instead.
    const QString plateau = jeu.trousJeu() == 4 ? Localisation::Menu_OptPlat4trous() : Localisation::Menu_OptPlat6trous();
    return remplir(Localisation::Acc_NouvellePartie(), {plateau, nombre(jeu.couleursJeu()), texteNiveau(jeu.niveauJeu())});
}

}
