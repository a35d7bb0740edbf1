// SPDX-License-Identifier: GPL-3.0-or-later
// Building the board: every sprite with its picture, place and identifier.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/Image.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

#include <QApplication>
#include <QHash>
#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int TaillePion = 22;
// Each pawn is cut 22 by 22 from a cell 24 wide, one pixel in from the cell's top left corner, so
// colour value 2 starts at x = 24 × 2 + 1 = 49, y = 1.
constexpr int CellulePion = 24;
constexpr int TailleFiche = 12;
// The size of a blank hood used when the hood artwork is missing, so the level caption still has a
// surface to be written on.
constexpr int LargeurCapot = 165;
constexpr int HauteurCapot = 60;
// Where the caption sits on the hood: its baseline y, and the widest the caption may be before it
// is shortened.
constexpr int LigneDeBaseCapot = 42;
constexpr int LargeurTexteCapot = 114;
constexpr QRgb CouleurTexteCapot = 0xFF5A5A5A;  // RGB(90, 90, 90)
constexpr int NbPawns = 1;  // highest pawn-set number
constexpr int Fin = 2;  // the fine pictures are twice as large

// Pictures cut from a sheet, kept by sheet and cell: every pawn of a colour and every
// peg of a kind share one picture, its composites included, until one of them is
// painted on (copy on write).
Image& coupe(const QImage& feuille, int cellule)
{
    // Keyed by the sheet's cache key and the cell index. The first lookup of a pair inserts a
    // default Image, which is null, so callers test isNull to know they must cut it. The cache is
    // static and lives as long as the program.
    static QHash<QPair<qint64, int>, Image> coupes;
    return coupes[qMakePair(feuille.cacheKey(), cellule)];
}

// A sprite's picture from the resources, with the fine versions of its artwork and mask.
Image ImageRessource(const QImage& picture, const QImage& mask)
{
    return Image(picture, mask, Ressources::Fine(picture), Ressources::Fine(mask));
}
}

// The level as the menu names it; any other value gives an empty caption.
QString WinMain::TexteNiveau(qint16 niveau)
{
    switch (niveau) {
    case Nombres::Debutant: return Localisation::Menu_OptNivDebutant();
    case Nombres::Normal: return Localisation::Menu_OptNivNormal();
    case Nombres::Expert: return Localisation::Menu_OptNivExpert();
    default: return QString();
    }
}

Image WinMain::ImagePion(qint16 valeur)
{
    // Only pawn sets 0 and 1 have artwork; any other value beeps, reports the error and returns a
    // null Image.
    if (NoPawn != 0 && NoPawn != 1) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("Initialisaton, Which Pawn ?\nNoPawn = %1\nNbPawns = %2").arg(NoPawn).arg(NbPawns));
        return Image();
    }
    const QImage& feuille = NoPawn == 0 ? Ressources::Pions1() : Ressources::Pions2();
    const QImage& masque = NoPawn == 0 ? Ressources::PionMasque1() : Ressources::PionMasque2();
    // A reference into the cache, so the cut assigned below is kept for every later call with this
    // set and colour.
    Image& pion = coupe(feuille, valeur);
    const QImage& feuilleFine = Ressources::Fine(feuille);
    // Cut again once the fine artwork is wanted (the board enlarged on a 100 % screen).
    if (pion.isNull() || (!pion.hasFine() && !feuilleFine.isNull())) {
        const QImage& masqueFin = Ressources::Fine(masque);
        // The mask is always cut at (1, 1) because one mask serves every colour. For value 2 the
        // fine cut starts at x = 2 × 49 = 98, y = 2, and is 44 pixels square.
        pion = Image(feuille.copy(CellulePion * valeur + 1, 1, TaillePion, TaillePion), masque.copy(1, 1, TaillePion, TaillePion),
                     feuilleFine.copy(Fin * (CellulePion * valeur + 1), Fin, Fin * TaillePion, Fin * TaillePion),
                     masqueFin.copy(Fin, Fin, Fin * TaillePion, Fin * TaillePion));
    }
    return pion;
}

Image WinMain::ImageFiche(qint16 valeur)
{
    // Key pegs sit side by side in 12-pixel cells from x 0, so value 1 is cut at x 12 (x 24 on the
    // fine sheet). The whole peg mask is used as it is, with no cut.
    const QImage& fiches = Ressources::Fiches();
    Image& fiche = coupe(fiches, valeur);
    if (fiche.isNull() || (!fiche.hasFine() && !Ressources::Fine(fiches).isNull())) {
        fiche = Image(fiches.copy(TailleFiche * valeur, 0, TailleFiche, TailleFiche), Ressources::FicheMasque(),
                      Ressources::Fine(fiches).copy(Fin * TailleFiche * valeur, 0, Fin * TailleFiche, Fin * TailleFiche),
                      Ressources::Fine(Ressources::FicheMasque()));
    }
    return fiche;
}

Image WinMain::ImageTrouPion()
{
    return ImageRessource(Ressources::TrouPion(), Ressources::TrouPionMasque());
}

Image WinMain::ImageTrouFiche()
{
    return ImageRessource(Ressources::TrouFiche(), Ressources::TrouFicheMasque());
}

Image WinMain::ImageCapot()
{
    Image capot = ImageRessource(Ressources::Capot(), Ressources::CapotMasque());
    // A blank 165 × 60 picture stands in for missing artwork.
    if (capot.isNull())
        capot = Image(LargeurCapot, HauteurCapot);
    QFont police = QApplication::font();
    // The application font at 9 points, neither bold nor italic, whatever style the application
    // font has.
    police.setPointSize(9);
    police.setBold(false);
    police.setItalic(false);
    const QFontMetrics mesure(police);
    // A caption longer than the band is shortened to fit.
    const QString texte = mesure.elidedText(TexteNiveau(NoNiveau), Qt::ElideRight, LargeurTexteCapot);
    // Centred across the hood: on a 165-pixel hood a 101-pixel caption starts at x = 32.
    const int x = (capot.width() - mesure.horizontalAdvance(texte)) / 2;
    // Written on the fine picture too, by the painter at its resolution.
    capot.peindre([&](QPainter& g, qreal) {
        g.setRenderHint(QPainter::TextAntialiasing);
        g.setFont(police);
        g.setPen(QColor::fromRgb(CouleurTexteCapot));
        g.drawText(x, LigneDeBaseCapot, texte);
    });
    return capot;
}

Image WinMain::ImageTriche()
{
    return ImageRessource(Ressources::ImgTriche(), Ressources::ImgTricheMasque());
}

bool WinMain::ConstruirePlateau(bool NouvPartie, qint16 TypeInit, std::mt19937& generateur)
{
    using namespace Geometrie;
    // The canvas must hold no sprite on entry. The drop zone has to be the first sprite, and later
    // sprites are stacked over earlier ones.
    DragCanvas* c = CanvPlateau;
    const bool finie = Gagne || Perdu;

    // A finished game has no row to compose, so it gets no drop zone and no check boxes. Otherwise
    // the zone is placed on row NoCoup.
    if (!finie) {
        const Image zone = ImageRessource(NbTrous == 4 ? Ressources::DropZone4() : Ressources::DropZone6(),
                                          NbTrous == 4 ? Ressources::DropZoneMasque4() : Ressources::DropZoneMasque6());
        c->AddPicture(zone, XZone, YEssai(NoCoup), IdSprite::DropZone);
        if (c->mPics.first().id != IdSprite::DropZone)
            Fncts::RapportErreur(QStringLiteral("Initialisation, DropZone should be drawn first !"));
        c->DessDrZoneCheck(DragCanvas::CreerZoneCheck);
    }

    c->AddPicture(ImageRessource(Ressources::BoutonEff(), Ressources::BoutonEffMasque()), BoutonEff.x(), BoutonEff.y(), IdSprite::BoutonEff);
    c->AddPicture(ImageRessource(Ressources::BoutonOk(), Ressources::BoutonOkMasque()), BoutonOk.x(), BoutonOk.y(), IdSprite::BoutonOk);

    // Every hole of the board shares one of these two pictures.
    const Image trouPion = ImageTrouPion();
    const Image trouFiche = ImageTrouFiche();

    // Code holes; a 4-hole board skips the columns ColonneUtilisee rejects.
    for (int col = 0; col < NbColonnes; ++col) {
        if (ColonneUtilisee(col, NbTrous))
            c->AddPicture(trouPion, XColonne(col), YCode, IdSprite::Inerte);
    }
    // Attempt by attempt from the top: the key-peg holes, then the pawn holes.
    for (int k = NbEssais - 1; k >= 0; --k) {
        for (int s = 0; s < NbColonnes; ++s) {
            if (FicheUtilisee(s, NbTrous))
                c->AddPicture(trouFiche, XFiche(s), YFiche(s, k), IdSprite::Inerte);
        }
        for (int col = 0; col < NbColonnes; ++col) {
            if (ColonneUtilisee(col, NbTrous))
                c->AddPicture(trouPion, XColonne(col), YEssai(k), IdSprite::Inerte);
        }
    }

    // Only a restored game puts back its pawns. A pawn sprite uses its colour value as its
    // identifier.
    if (!NouvPartie) {
        for (int k = 0; k < NbEssais; ++k) {
            for (int col = 0; col < NbColonnes; ++col) {
                const qint16 v = Essai[col][k];
                if (v >= 0)
                    c->AddPicture(ImagePion(v), XColonne(col), YEssai(k), v);
            }
            // Pegs appear only on answered rows: those before NoCoup, or every row once the game
            // is over. With NoCoup 3 in progress, rows 0 to 2 get their pegs.
            if (k < NoCoup || finie) {
                for (int s = 0; s < NbColonnes; ++s) {
                    const qint16 v = EssaiReponse[s][k];
                    if (FicheUtilisee(s, NbTrous) && v >= 0)
                        c->AddPicture(ImageFiche(v), XFiche(s), YFiche(s, k), IdSprite::Fiche);
                }
            }
        }
    }

    // The code pawns are added before the hood, so the hood is drawn over them.
    for (int col = 0; col < NbColonnes; ++col) {
        const qint16 v = Combinaison[col];
        if (v >= 0)
            c->AddPicture(ImagePion(v), XColonne(col), YCode, IdSprite::Inerte);
    }

    ConstruirePioche(NouvPartie, generateur);

    const Image capot = ImageCapot();
    // The end of a game shows the hood open and locks the board. A game started with the same code
    // (InitMemeCode) also opens it.
    if (finie) {
        c->AddPicture(capot, XCapot, YCapotOuvert, IdSprite::Capot);
        c->VerrouillerPlateau();
    } else {
        c->AddPicture(capot, XCapot, TypeInit == InitMemeCode ? YCapotOuvert : YCapotFerme, IdSprite::Capot);
    }
    return true;
}

void WinMain::ConstruirePioche(bool NouvPartie, std::mt19937& generateur)
{
    using namespace Geometrie;
    // Saved entries read "colour,x,y". They are reused only when a game is restored and there is
    // exactly one entry per colour. A new game with entries left, or a count that does not match,
    // gets a report and fresh places for every pawn.
    QList<qint16> couleursLues;
    const int n = CoordPionsPioch.size();
    if (n == NbCouleurs) {
        if (NouvPartie) {
            platform().beep();
            Fncts::RapportErreur(QStringLiteral("Initialisaton, Problem, Fin_jNbre should be -1 !"));
            CoordPionsPioch.clear();
        } else {
            for (const QString& entree : std::as_const(CoordPionsPioch))
                couleursLues << static_cast<qint16>(entree.section(QLatin1Char(','), 0, 0).toInt());
        }
    } else if (n != 0) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("Initialisaton, Problem with Pawn coord and nb color\n%1 \u2260 %2").arg(n).arg(NbCouleurs));
        CoordPionsPioch.clear();
    }

    // Each default place is shifted by 0 to 9 pixels on each axis, so the pawns do not line up
    // exactly.
    std::uniform_int_distribution<int> decalage(0, 9);
    const int lignes = NbCouleurs / 2;
    for (int i = 1; i <= lignes; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // Two columns of NbCouleurs / 2 pawns. With 8 colours the left column (j 1) takes
            // CoulPions[0..3] and the right one takes [4..7]; i 2, j 2 gives index 1 + 4 = 5.
            const qint16 v = CoulPions[(i - 1) + (j - 1) * lignes];
            int x = -1;
            int y = -1;
            const int trouve = couleursLues.indexOf(v);
            if (trouve >= 0) {
                // A field that is not a number counts as 0.
                x = CoordPionsPioch.at(trouve).section(QLatin1Char(','), 1, 1).toInt();
                y = CoordPionsPioch.at(trouve).section(QLatin1Char(','), 2, 2).toInt();
            }
            // A colour with no entry keeps (-1, -1). That place, like any saved place outside the
            // pick rectangle, is replaced by the default one.
            if (!(x >= XPiocheMin && x <= XPiocheMax && y >= YPiocheMin && y <= YPiocheMax)) {
                x = XPioche(j) + decalage(generateur);
                y = YPioche(i) + decalage(generateur);
            }
            CanvPlateau->AddPicture(ImagePion(v), static_cast<qint16>(x), static_cast<qint16>(y), v);
        }
    }
    // Emptied after use, because CreerCoordPionsPioch expects an empty list before it records the
    // next save.
    CoordPionsPioch.clear();
}

void App::CreerCoordPionsPioch()
{
    // Records every sprite with an identifier of 0 or more that lies right of XLimitePioche, as
    // "id,x,y": the pawns resting in the pick area. ConstruirePioche reads these entries back. An
    // empty list is expected here; leftover entries are reported and dropped.
    QStringList& coord = winMain->CoordPionsPioch;
    if (!coord.isEmpty()) {
        platform().beep();
        Fncts::Rapport(QStringLiteral("Error ! Please contact the authors, CreerCoordPionsPioch\nUBound(CoordPionsPioch) should be -1 and not %1")
                           .arg(coord.size() - 1));
        coord.clear();
    }
    for (const DragPic& p : std::as_const(winMain->CanvPlateau->mPics)) {
        if (p.id >= 0 && p.x > Geometrie::XLimitePioche)
            coord << QStringLiteral("%1,%2,%3").arg(p.id).arg(p.x).arg(p.y);
    }
}
