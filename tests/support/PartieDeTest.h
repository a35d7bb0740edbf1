// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "support/FakePlatform.h"

#include <QList>
#include <QPoint>
#include <QTest>
#include <QtMath>

#include <array>
#include <memory>

// A game on the board as the player meets it: the recording platform installed, the
// main window with its opened canvas, a new game whose code the test chooses, and the
// board accepting the mouse (Fncts::DrapMenu True). The helpers play with real mouse
// events on the canvas.
class PartieDeTest {
public:
    using Rangee = std::array<qint16, 6>;

    // The hole of the current row under no pawn, the validate and the erase buttons.
    static constexpr QPoint BoutonOk{232, 426};
    static constexpr QPoint BoutonEff{232, 390};
    static constexpr QPoint Capot{114, 30};

    PartieDeTest()
    {
        plateforme = std::make_unique<PlatformeDeTest>();
        w = std::make_unique<WinMain>();
        App::instance()->winMain = w.get();
        App::instance()->OpEnCours = false;
        App::instance()->WinCtrlOpen = false;
        for (int i = 0; i < 12; ++i)
            w->CoulPions[i] = static_cast<qint16>(i);
        Fncts::DrapMenu = false;
        w->CanvPlateau_Open();
    }

    ~PartieDeTest()
    {
        Fncts::DrapMenu = true;  // lets the window close
        App::instance()->OpEnCours = false;
        w.reset();
        plateforme.reset();
    }

    FakePlatform& f() { return **plateforme; }
    WinMain& fenetre() { return *w; }
    const WinMain& fenetre() const { return *w; }
    DragCanvas& toile() { return *w->CanvPlateau; }
    const DragCanvas& toile() const { return *w->CanvPlateau; }

    // A new game as the new-game command starts it. Records are cleared.
    void nouvellePartie(int trous, int couleurs, int niveau)
    {
        w->NbTrous = static_cast<qint16>(trous);
        w->NbCouleurs = static_cast<qint16>(couleurs);
        w->NoNiveau = static_cast<qint16>(niveau);
        Fncts::DrapMenu = false;
        w->Initialisation(true, 0);
        w->DebCoup = w->NoCoup;
        Fncts::DrapMenu = true;
        f().effacer();
    }
    // The same, then the code becomes the colours in play at these pick-area indexes
    // (see rangee): the colours in play are only known once the game has started. The
    // board is built again so that the code under the hood is that one.
    void nouvellePartie(int trous, int couleurs, int niveau, std::initializer_list<int> code)
    {
        nouvellePartie(trous, couleurs, niveau);
        changerCode(rangee(code));
    }
    void changerCode(const Rangee& code)
    {
        w->Combinaison = code;
        Fncts::DrapMenu = false;
        w->Initialisation(false, 0);
        Fncts::DrapMenu = true;
        f().effacer();
    }

    // The colours in play, in pick-area order.
    qint16 couleur(int i) const { return w->CoulPions[i]; }
    // A code (or row) made of the colours in play at these pick-area indexes, from the
    // first used column on; -1 stays a hole, indexes beyond the last used column are ignored.
    Rangee rangee(std::initializer_list<int> indexes) const
    {
        Rangee r{};
        r.fill(-2);
        int c = w->NbTrous == 4 ? 1 : 0;
        const int fin = w->NbTrous == 4 ? 5 : 6;
        for (int i : indexes) {
            if (c < fin)
                r[c++] = i < 0 ? qint16(-1) : couleur(i);
        }
        return r;
    }

    // Index in mPics of the pick-area pawn of colour v, or -1.
    qsizetype indexPioche(qint16 v) const
    {
        const auto& pics = w->CanvPlateau->mPics;
        for (qsizetype n = pics.size() - 1; n >= 0; --n) {
            if (pics[n].id == v && pics[n].x > Geometrie::XLimitePioche)
                return n;
        }
        return -1;
    }
    QPoint pioche(qint16 v) const
    {
        const qsizetype n = indexPioche(v);
        if (n < 0)
            return QPoint(-100, -100);
        const DragPic& p = w->CanvPlateau->mPics[n];
        return QPoint(p.x, p.y);
    }

    // Centre of column c on attempt k (the current row by default).
    QPoint trou(int c, int k = -1) const
    {
        return QPoint(Geometrie::XColonne(c), Geometrie::YEssai(k < 0 ? w->NoCoup : k));
    }

    // The board at zoom (1 for 100 %) with its buffer made at zoom times ratio, as on a
    // screen of that device pixel ratio. The mouse helpers then click where the board
    // points are shown.
    void zoomer(qreal zoom, qreal ratio)
    {
        w->CanvPlateau->setZoom(zoom);
        w->CanvPlateau->AdapterRatio(zoom * ratio);
        w->CanvPlateau->RafraichBuffer(true);
    }
    // The canvas pixel that shows board point p: the middle of the zoomed pixel.
    QPoint ecran(QPoint p) const
    {
        const qreal z = w->CanvPlateau->zoom();
        return QPoint(qFloor(p.x() * z + z / 2), qFloor(p.y() * z + z / 2));
    }

    // One click cycle: press, move through the points, release at the last one. The
    // points are board points.
    void glisser(QPoint de, const QList<QPoint>& chemin, Qt::KeyboardModifiers m = Qt::NoModifier,
                 Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(w->CanvPlateau, bouton, m, ecran(de));
        QPoint dernier = de;
        for (const QPoint& p : chemin) {
            QTest::mouseMove(w->CanvPlateau, ecran(p));
            dernier = p;
        }
        QTest::mouseRelease(w->CanvPlateau, bouton, m, ecran(dernier));
    }
    void glisser(QPoint de, QPoint a, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Through a point halfway, as a hand would.
        glisser(de, {(de + a) / 2, a}, m);
    }
    void cliquer(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton bouton = Qt::LeftButton)
    {
        glisser(p, QList<QPoint>{}, m, bouton);
    }

    // Drags the pick-area pawn of colour v into column c of the current row.
    void poser(qint16 v, int c) { glisser(pioche(v), trou(c)); }
    // Puts every pawn of r (-1 and -2 skipped) on the current row.
    void composer(const Rangee& r)
    {
        for (int c = 0; c < 6; ++c) {
            if (r[c] >= 0)
                poser(r[c], c);
        }
    }
    void valider(Qt::KeyboardModifiers m = Qt::NoModifier) { cliquer(BoutonOk, m); }
    void effacer(Qt::KeyboardModifiers m = Qt::NoModifier) { cliquer(BoutonEff, m); }

    // The current row as Essai holds it.
    Rangee ligne(int k = -1) const
    {
        Rangee r{};
        for (int c = 0; c < 6; ++c)
            r[c] = w->Essai[c][k < 0 ? w->NoCoup : k];
        return r;
    }
    // The pawns shown on attempt k, as Essai would say: per column the id of a pawn
    // centred on its hole, -1 when none, -2 for a column that the board does not use.
    Rangee pionsAffiches(int k = -1) const
    {
        Rangee r{};
        for (int c = 0; c < 6; ++c)
            r[c] = Geometrie::ColonneUtilisee(c, w->NbTrous) ? -1 : -2;
        for (const DragPic& p : std::as_const(w->CanvPlateau->mPics)) {
            for (int c = 0; c < 6; ++c) {
                if (p.id >= 0 && QPoint(p.x, p.y) == trou(c, k))
                    r[c] = static_cast<qint16>(p.id);
            }
        }
        return r;
    }
    // The code as the code row shows it: per column the colour of the pawn lying on
    // the hole, -1 for a bare hole, -2 for a column that the board does not use.
    Rangee codeAffiche() const
    {
        Rangee r{};
        for (int c = 0; c < 6; ++c) {
            r[c] = Geometrie::ColonneUtilisee(c, w->NbTrous) ? -1 : -2;
            for (const DragPic& p : std::as_const(w->CanvPlateau->mPics)) {
                if (p.id != -1 || p.x != Geometrie::XColonne(c) || p.y != Geometrie::YCode)
                    continue;
                for (qint16 v = 0; v < 12; ++v) {
                    if (p.image.picture() == w->ImagePion(v).picture())
                        r[c] = v;
                }
            }
        }
        return r;
    }

    // How many sprites of the board carry this id.
    int nombre(qint32 id) const
    {
        int n = 0;
        for (const DragPic& p : std::as_const(w->CanvPlateau->mPics))
            n += p.id == id ? 1 : 0;
        return n;
    }
    // How many pawns (sprites of a colour) lie centred on this point, and on the whole board.
    int pionsSous(QPoint q) const
    {
        int n = 0;
        for (const DragPic& p : std::as_const(w->CanvPlateau->mPics))
            n += p.id >= 0 && QPoint(p.x, p.y) == q ? 1 : 0;
        return n;
    }
    int nombrePions() const
    {
        int n = 0;
        for (const DragPic& p : std::as_const(w->CanvPlateau->mPics))
            n += p.id >= 0 ? 1 : 0;
        return n;
    }
    // The sprite with this id that lies highest in the list; nullptr when none.
    const DragPic* lutin(qint16 id) const
    {
        const qint16 n = w->CanvPlateau->PicIDNo(id);
        return n < 0 ? nullptr : &w->CanvPlateau->mPics[n];
    }
    QPoint position(qint16 id) const
    {
        const DragPic* p = lutin(id);
        return p ? QPoint(p->x, p->y) : QPoint(-1000, -1000);
    }

private:
    std::unique_ptr<PlatformeDeTest> plateforme;
    std::unique_ptr<WinMain> w;
};
