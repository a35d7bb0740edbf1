// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the mouse: dragging pawns, the buttons, the hood, check marks.
#include "board/DragCanvas.h"

#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/JeuDuPlateau.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

#include <QPainter>

namespace {
// Turns mouse clicks on the board into moves. Event_MouseDown finds the sprite under the pointer
// through PicHitNo and sets mDragging; Event_MouseDrag moves that sprite or updates a button's
// pressed look; Event_MouseUp settles the drop and clears the drag state. The game's
// operationEnCours flag runs from mouse-down to mouse-up, and the drag and up handlers do nothing
// while it is off. mStartX/mStartY keep where a held sprite started and mLastX/mLastY the last
// mouse point, so each move shifts the sprite by the mouse's travel. Pawn drops go through
// deposerPion, which changes the game's row and the sprite list together.
constexpr qint32 IdOk = IdSprite::BoutonOk;
constexpr qint32 IdEff = IdSprite::BoutonEff;
constexpr qint32 IdCapot = IdSprite::Capot;
constexpr qint32 IdTriche = IdSprite::Triche;
// Pause between the two sounds of a swap of pawns inside the current row.
constexpr quint16 PauseEchange = 2;

// How close to the canvas's edges a held sprite's centre may go.
QPoint marges(qint32 id, bool modeTest)
{
    // The hood keeps wide margins so it stays mostly on the board, except in test mode, where it
    // may go almost to the edge; the cheating picture gets 15 and every other sprite 10.
    if (id == IdCapot)
        return modeTest ? QPoint(2, 2) : QPoint(75, 23);
    if (id == IdTriche)
        return QPoint(15, 15);
    return QPoint(10, 10);
}

bool deplacable(qint32 id)
{
    // Pawns (id 0 and above), the hood and the cheating picture follow the mouse; the other fixed
    // kinds, the buttons among them, never move.
    return id >= 0 || id == IdCapot || id == IdTriche;
}

Geometrie::LigneCourante ligneCourante(const JeuDuPlateau& jeu)
{
    // Built again at each use from the game's holes, move and end state, so it always matches the
    // game as it stands.
    return Geometrie::LigneCourante(jeu.trousJeu(), jeu.coupJeu(), jeu.partieFinie());
}
}

void DragCanvas::rafraichirLigne()
{
    JeuDuPlateau* w = mJeu;
    // The guard lives for the whole AffichageReponse call.
    OperationEnCours operation(w);
    w->AffichageReponse(false, true);
}

void DragCanvas::dessinerBouton(DragPic& bouton, bool enfonce)
{
    // Any sprite that is not the validate button gets the erase button's look.
    const QImage& look = bouton.id == IdOk ? (enfonce ? Ressources::BoutonOkOn() : Ressources::BoutonOk())
                                           : (enfonce ? Ressources::BoutonEffOn() : Ressources::BoutonEff());
    // Nothing is painted when the sprite has no picture or the skin lacks that look.
    if (bouton.image.isNull() || look.isNull())
        return;
    // The look is scaled to the ratio the sprite's picture is painted at.
    bouton.image.peindre([&look](QPainter& g, qreal ratio) { g.drawImage(0, 0, Ressources::AuRatio(look, ratio)); });
}

QPoint DragCanvas::deplacement(const DragPic& p, qint32 x, qint32 y)
{
    JeuDuPlateau* w = mJeu;
    const QPoint m = marges(p.id, w && w->modeTest());
    // The sprite moves by the mouse's travel since the last point: with p.x 100, mLastX 90 and x
    // 95, nx is 105 and mLastX becomes 95. On a canvas 400 wide with a margin of 10, nx stays
    // within 10..389; when it is clamped, mLastX takes the clamped coordinate instead of the
    // mouse's.
    int nx = static_cast<qint16>(x + p.x - mLastX);
    if (nx < m.x()) {
        nx = m.x();
        mLastX = static_cast<qint16>(m.x());
    } else if (nx > tailleLogique().width() - m.x() - 1) {
        nx = tailleLogique().width() - m.x() - 1;
        mLastX = static_cast<qint16>(nx);
    } else {
        mLastX = static_cast<qint16>(x);
    }
    // The bottom bound is the height less the margin, one pixel lower than the right one.
    int ny = static_cast<qint16>(y + p.y - mLastY);
    // With a height of 300 and the hood's margin of 23, the centre stays within 23..277.
    if (ny < m.y()) {
        ny = m.y();
        mLastY = static_cast<qint16>(m.y());
    } else if (ny > tailleLogique().height() - m.y()) {
        ny = tailleLogique().height() - m.y();
        mLastY = static_cast<qint16>(ny);
    } else {
        mLastY = static_cast<qint16>(y);
    }
    return QPoint(nx, ny);
}

bool DragCanvas::Event_MouseDown(qint32 x, qint32 y)
{
    JeuDuPlateau* w = mJeu;
    if (!w)
        return false;
    // With menus off or an operation already running, no new click starts; the return value is
    // whether an operation is on.
    if (!Fncts::DrapMenu || w->operationEnCours())
        return w->operationEnCours();
    // From here to Event_MouseUp this click is the running operation; each early return below that
    // refuses the click clears it again.
    w->setOperationEnCours(true);

    const bool contextuel = mBoutonSouris == Qt::RightButton;
    const Qt::KeyboardModifiers m = mModificateurs;
    // A right click or any of Shift, Alt or Ctrl makes this a modifier-click.
    w->setCopieDemandee(contextuel || (m & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)));
    // On the hood, a right click or Alt with Ctrl toggles test mode.
    const bool gesteTest = contextuel || ((m & Qt::AltModifier) && (m & Qt::ControlModifier));

    const Geometrie::LigneCourante ligne = ligneCourante(*w);
    // A modifier-click on the current row holds no sprite: it remembers the hole's centre, and
    // Event_MouseUp toggles that hole's check mark only when released over the same hole.
    if (w->copieDemandee() && ligne.contient(x, y)) {
        const QPoint centre = ligne.centreTrou(x);
        mStartX = static_cast<qint16>(centre.x());
        mStartY = static_cast<qint16>(centre.y());
        mDragging.reset();
        return true;
    }

    // The hood is not skipped, so a click on it takes it; hitting nothing ends the operation at
    // once and refuses the rest of the click.
    mDragNo = PicHitNo(static_cast<qint16>(x), static_cast<qint16>(y), false, false);
    if (mDragNo < 0) {
        mDragging.reset();
        w->setOperationEnCours(false);
        return false;
    }
    mDragging = mDragNo;
    mLastX = static_cast<qint16>(x);
    mLastY = static_cast<qint16>(y);

    const qint32 id = mPics[mDragNo].id;
    if (id == IdOk || id == IdEff) {
        BtnOkEffOn = true;
        dessinerBouton(mPics[mDragNo], true);
        RafraichBuffer(true);
    } else if (id == IdCapot) {
        setCursor(Qt::ClosedHandCursor);
        mStartX = static_cast<qint16>(mPics[mDragNo].x);
        mStartY = static_cast<qint16>(mPics[mDragNo].y);
        // The test gesture toggles test mode, beeps when it turns on, and refreshes the row.
        if (gesteTest) {
            w->setModeTest(!w->modeTest());
            if (w->modeTest())
                jouer(Ressources::RadioBeep_t());
            rafraichirLigne();
        }
        // Looking under the hood is cheating.
        w->JoueurTriche(false);
        if (BringToFrontOnClick)
            RafraichBuffer(true);
    } else if (id == IdTriche) {
        setCursor(Qt::ClosedHandCursor);
        if (BringToFrontOnClick)
            BringToFront(mDragNo);
        // Read through Dragging(), since BringToFront keeps mDragging on the sprite while its
        // index changes.
        mStartX = static_cast<qint16>(Dragging()->x);
        mStartY = static_cast<qint16>(Dragging()->y);
    } else if (id < 0) {
        mDragging.reset();
        w->setOperationEnCours(false);
    } else {
        setCursor(Qt::ClosedHandCursor);
        prendrePion(mDragNo);
    }
    return w->operationEnCours();
}

void DragCanvas::prendrePion(qsizetype n)
{
    JeuDuPlateau* w = mJeu;
    if (BringToFrontOnClick)
        BringToFront(static_cast<qint16>(n));
    // Read through Dragging() because BringToFront may have moved the sprite to the end of the
    // list.
    const DragPic* p = Dragging();
    if (p == nullptr || w == nullptr)
        return;
    mStartX = static_cast<qint16>(p->x);
    mStartY = static_cast<qint16>(p->y);
    // A pawn picked from the current row leaves its hole.
    const Geometrie::LigneCourante ligne = ligneCourante(*w);
    // Only a pawn picked from the current row frees its hole; one from anywhere else leaves the
    // game unchanged here.
    if (ligne.contient(p->x, p->y))
        w->retirer(ligne.colonne(p->x));
}

void DragCanvas::Event_MouseDrag(qint32 x, qint32 y)
{
    if (!Fncts::DrapMenu || !mJeu || !mJeu->operationEnCours())
        return;
    DragPic* p = Dragging();
    if (p == nullptr)
        return;

    // A held button never moves: its pressed look follows whether the pointer is still over the
    // same button, with the hood skipped, and the canvas redraws only when that changes.
    if (p->id == IdOk || p->id == IdEff) {
        const qint16 n = PicHitNo(static_cast<qint16>(x), static_cast<qint16>(y), false, true);
        const bool dessus = n >= 0 && mPics[n].id == p->id;
        if (dessus != BtnOkEffOn) {
            BtnOkEffOn = dessus;
            dessinerBouton(*p, dessus);
            RafraichBuffer(false);
        }
        return;
    }
    // Nothing moves when the mouse has not, or for the fixed kinds.
    if ((x != mLastX || y != mLastY) && deplacable(p->id)) {
        const QPoint nouveau = deplacement(*p, x, y);
        p->x = nouveau.x();
        p->y = nouveau.y();
        // The held sprite stays above the hood while it moves.
        RafraichBuffer(false);
    }
}

bool DragCanvas::deposerPion(qsizetype n, QPoint& nouveau, bool& retire)
{
    JeuDuPlateau* w = mJeu;
    const Geometrie::LigneCourante ligne = ligneCourante(*w);
    const QPoint depart(mStartX, mStartY);
    const bool depuisLigne = ligne.contient(depart.x(), depart.y());
    const qint32 id = mPics[n].id;
    retire = false;

    // Off the row: a pawn from the row disappears, and anything else either stays in the pick area
    // or goes back to its start.
    if (!ligne.contient(nouveau.x(), nouveau.y())) {
        if (depuisLigne) {
            // Its hole was emptied when it was picked up.
            RemovePicture(n);
            retire = true;
            jouer(Ressources::Whit());
            return true;
        }
        // A pawn that started right of XLimitePioche and is dropped in the pick area stays where
        // it fell; any other drop off the row returns to its start.
        if (mStartX > Geometrie::XLimitePioche && Geometrie::DansPioche(nouveau.x(), nouveau.y())) {
            jouer(Ressources::Tic());
            return false;
        }
        nouveau = depart;
        jouer(Ressources::Pouet());
        return false;
    }

    const int colonne = ligne.colonne(nouveau.x());
    const QPoint centre = ligne.centreTrou(nouveau.x());

    // When the game takes the pawn in that column, the sprite snaps to the hole's centre.
    if (w->poserPion(colonne, static_cast<qint16>(id))) {
        nouveau = centre;
        // The pick area or the earlier row keeps its pawn.
        if (!depuisLigne)
            AddPicture(mPics[n].image, mStartX, mStartY, static_cast<qint16>(id));
        jouer(Ressources::Pong2003());
        return true;
    }

    // Moving within the row onto a taken hole swaps: the pawn found at the target centre goes to
    // the held one's start.
    if (depuisLigne) {
        jouer(Ressources::Pong2003());
        Fncts::Pause(PauseEchange, false);
        for (qsizetype i = mPics.size() - 1; i >= 0; --i) {
            if (i != n && mPics[i].x == centre.x() && mPics[i].y == centre.y()) {
                mPics[i].x = mStartX;
                mPics[i].y = mStartY;
                // The hole it came from, emptied when it was picked up, takes the other
                // pawn; the held one then goes where it was dropped.
                w->echanger(ligne.colonne(mStartX), colonne);
                break;
            }
        }
        w->remplacerPion(colonne, static_cast<qint16>(id));
        nouveau = centre;
        jouer(Ressources::Pong2003());
        return true;
    }

    // A pawn from elsewhere replaces the one in the hole.
    const DragPic tenu = mPics[n];
    RemovePicture(n);
    // The occupant is looked up at the hole's centre with the hood skipped; finding nothing or a
    // fixed kind is reported and nothing more is removed.
    const qint16 ancien = PicHitNo(static_cast<qint16>(centre.x()), static_cast<qint16>(centre.y()), false, true);
    const QString lieu = QStringLiteral("newX/newY = %1/%2").arg(centre.x()).arg(centre.y());
    if (ancien < 0)
        Fncts::RapportErreur(QStringLiteral("DragCanvas MouseUp, ImgDragNo = %1\n%2").arg(ancien).arg(lieu));
    else if (mPics[ancien].id < 0)
        Fncts::RapportErreur(QStringLiteral("DragCanvas MouseUp, mPics(ImgDragNo).id = %1\n%2").arg(mPics[ancien].id).arg(lieu));
    else
        RemovePicture(ancien);
    jouer(Ressources::He());
    // The held pawn goes back on top and stays held, so lacherPion places it at the centre.
    mPics.append(tenu);
    mDragging = mPics.size() - 1;
    w->remplacerPion(colonne, static_cast<qint16>(id));
    nouveau = centre;
    // As with an empty hole, a copy at the start keeps the pawn where it came from.
    AddPicture(tenu.image, mStartX, mStartY, static_cast<qint16>(id));
    return true;
}

void DragCanvas::lacherPion(QPoint nouveau)
{
    if (!mDragging)
        return;
    bool retire = false;
    const bool ligneChangee = deposerPion(*mDragging, nouveau, retire);
    // A removed pawn leaves no held sprite to place.
    if (!retire) {
        Dragging()->x = nouveau.x();
        Dragging()->y = nouveau.y();
    }
    RafraichBuffer(true);
    if (ligneChangee)
        rafraichirLigne();
}

void DragCanvas::BasculerCoche(int colonne)
{
    jouer(Ressources::Tic());
    DessDrZoneCheck(static_cast<qint16>(colonne));
    RafraichBuffer(true);
}

void DragCanvas::Event_MouseUp(qint32 x, qint32 y)
{
    JeuDuPlateau* w = mJeu;
    if (!Fncts::DrapMenu || !w || !w->operationEnCours())
        return;

    // With no held sprite, this is the modifier-click on the row that Event_MouseDown began.
    if (Dragging() == nullptr) {
        if (!w->copieDemandee())
            Fncts::RapportErreur(QStringLiteral("DragCanvas MouseUp, mDragging = Nil and DrapCopyCheck is False !"));
        const Geometrie::LigneCourante ligne = ligneCourante(*w);
        if (ligne.contient(x, y) && ligne.centreTrou(x) == QPoint(mStartX, mStartY))
            BasculerCoche(ligne.colonne(x));
        w->setCopieDemandee(false);
        w->setOperationEnCours(false);
        return;
    }

    // Pointing finger over the buttons' corner, open hand elsewhere.
    setCursor(x > Geometrie::XZoneBoutons && y > Geometrie::YZoneBoutons ? Qt::PointingHandCursor : Qt::OpenHandCursor);
    // The release point is clamped the same way as a drag.
    QPoint nouveau = deplacement(*Dragging(), x, y);
    const qint32 id = Dragging()->id;

    if (id == IdOk || id == IdEff) {
        dessinerBouton(*Dragging(), false);
        RafraichBuffer(true);
        BtnOkEffOn = false;
        const qint16 n = PicHitNo(static_cast<qint16>(x), static_cast<qint16>(y), false, true);
        // A button acts only when released over itself; with a modifier-click the erase button
        // runs CopieEssai instead of erasing.
        if (n >= 0 && mPics[n].id == id) {
            if (id == IdOk) {
                w->BtnValider();
            } else if (w->copieDemandee()) {
                OperationEnCours operation(w);
                w->CopieEssai();
            } else {
                w->BtnEffacer();
            }
        }
    } else if (id >= 0) {
        lacherPion(nouveau);
        mLastX = static_cast<qint16>(x);
        mLastY = static_cast<qint16>(y);
    } else {
        // The hood snaps back closed unless test mode is on, where it stays where dropped; the
        // cheating picture always returns to its start and the player is told.
        if (id == IdCapot) {
            if (!w->modeTest())
                nouveau = QPoint(Geometrie::XCapot, Geometrie::YCapotFerme);
        } else {
            nouveau = QPoint(mStartX, mStartY);
        }
        Dragging()->x = nouveau.x();
        Dragging()->y = nouveau.y();
        RafraichBuffer(true);
        mLastX = static_cast<qint16>(x);
        mLastY = static_cast<qint16>(y);
        if (id == IdCapot) {
            if (w->modeTest())
                jouer(Ressources::Tic());
            else
                VibrerCapot(false);
        } else {
            jouer(Ressources::Pouet());
            Fncts::MyDialogBox(Localisation::Txt_Triche(), QString(), Localisation::Btn_JeTriche(), QString(), QString(),
                               Fncts::IconeNote);
        }
    }

    // Every path that held a sprite ends here, clearing the drag so that the next click can start.
    mDragging.reset();
    mDragNo = -1;
    w->setCopieDemandee(false);
    w->setOperationEnCours(false);
}
