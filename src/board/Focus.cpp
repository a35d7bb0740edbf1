// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the board: the focus ring over a hole of the current row, and the
// moves that keys make there through the mouse's own pick-up and drop.
#include "board/DragCanvas.h"

#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/JeuDuPlateau.h"

#include <QPainter>
#include <QPen>

namespace {
// The ring around a 22-pixel hole: a dark outline under a bright line, so that it reads
// on light and dark skins, on the drop zone and over any pawn.
constexpr qreal RayonFocus = 12.5;
constexpr qreal TraitSombre = 3.5;
constexpr qreal TraitClair = 1.5;
const QColor CouleurSombre(20, 20, 20, 230);
const QColor CouleurClaire(255, 214, 0);

// Anywhere off every row: a pawn of the current row dropped there leaves the board.
constexpr QPoint HorsDesLignes{-1, -1};
}

void DragCanvas::MontrerFocus(qint16 trou)
{
    mTrouFocus = trou;
    mFocusVisible = true;
    update();
    SignalerChangement();
}

void DragCanvas::CacherFocus()
{
    if (!mFocusVisible)
        return;
    mFocusVisible = false;
    update();
    SignalerChangement();
}

void DragCanvas::RamenerFocus()
{
    mTrouFocus = 0;
    update();
    SignalerChangement();
}

void DragCanvas::dessinerFocus(QPainter& g) const
{
    if (!mFocusVisible)
        return;
    JeuDuPlateau* w = mJeu;
    const qint16 zone = PicIDNo(static_cast<qint16>(IdSprite::DropZone));
    if (w == nullptr || zone < 0 || w->partieFinie())
        return;
    // Across, the hole of the row; down, wherever the drop zone is (it slides between rows).
    const Geometrie::LigneCourante ligne(w->trousJeu(), w->coupJeu(), false);
    const QPointF centre(ligne.gauche + Geometrie::PasTrou * mTrouFocus + Geometrie::PasTrou / 2, mPics.at(zone).y);

    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(CouleurSombre, TraitSombre));
    g.drawEllipse(centre, RayonFocus, RayonFocus);
    g.setPen(QPen(CouleurClaire, TraitClair));
    g.drawEllipse(centre, RayonFocus, RayonFocus);
    g.restore();
}

bool DragCanvas::PoserCouleur(qint16 couleur, int colonne)
{
    JeuDuPlateau* w = mJeu;
    if (w == nullptr)
        return false;
    qsizetype n = -1;
    for (qsizetype i = mPics.size() - 1; i >= 0; --i) {
        if (mPics.at(i).id == couleur && mPics.at(i).x > Geometrie::XLimitePioche) {
            n = i;
            break;
        }
    }
    if (n < 0)
        return false;
    mDragNo = static_cast<qint16>(n);
    mDragging = n;
    prendrePion(n);
    lacherPion(QPoint(Geometrie::XColonne(colonne), Geometrie::YEssai(w->coupJeu())));
    mDragging.reset();
    mDragNo = -1;
    return true;
}

bool DragCanvas::ViderTrou(int colonne)
{
    JeuDuPlateau* w = mJeu;
    if (w == nullptr || w->trouCourant(colonne) < 0)
        return false;
    const qint16 n = PicHitNo(static_cast<qint16>(Geometrie::XColonne(colonne)),
                              static_cast<qint16>(Geometrie::YEssai(w->coupJeu())), false, true);
    if (n < 0 || mPics.at(n).id < 0)
        return false;
    mDragNo = n;
    mDragging = n;
    prendrePion(n);
    lacherPion(HorsDesLignes);
    mDragging.reset();
    mDragNo = -1;
    return true;
}
