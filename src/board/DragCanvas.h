// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/DragPic.h"
#include "board/Image.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class JeuDuPlateau;
class Son;

// The board canvas: the whole board is an ordered list of sprites, composed into an
// off-screen buffer of the canvas's size, which the paint event only copies. The
// canvas also finds the sprite under a point through the pictures' masks and carries
// the state of a drag in progress.
class DragCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DragCanvas(QWidget* parent = nullptr);
    ~DragCanvas() override;

    // The game the canvas shows, handed over by the window that holds it; without one
    // the canvas draws its sprites and takes no move.
    void setJeu(JeuDuPlateau* jeu) { mJeu = jeu; }
    JeuDuPlateau* jeu() const { return mJeu; }

    // The sprites in drawing order: index 0 first, the last index on top. An index is
    // valid only until the next insertion or removal; find a sprite again with PicIDNo.
    QList<DragPic> mPics;
    // Index in mPics of the sprite held by the mouse, or none. An index rather than a
    // pointer, because the list moves its records around; every operation of the canvas
    // that reorders or removes sprites (BringToFront, RafraichBuffer(true),
    // RemovePicture, Reset) keeps it on the same sprite. Code that inserts or removes
    // records of mPics by itself must do the same, or use RemovePicture. Dragging()
    // gives the sprite itself.
    std::optional<qsizetype> mDragging;
    // The off-screen buffer, made by PrepareBuffer at the canvas's device pixel ratio
    // (its pixels are the canvas's size times the ratio, rounded up) and made again when
    // the ratio changes (AdapterRatio).
    QImage mBuffer;
    qint16 mLastX = 0;
    qint16 mLastY = 0;
    // A picked-up pawn or cheating picture goes to the top of the list.
    bool BringToFrontOnClick = false;
    // Grey level (0 to 255) at or below which a mask pixel belongs to its sprite.
    qint16 maskHitValue = 0;
    qint16 mStartX = 0;
    qint16 mStartY = 0;
    // The validate or erase button is drawn pressed.
    bool BtnOkEffOn = false;
    // Index in mPics of the sprite hit at mouse-down, -1 when none.
    qint16 mDragNo = -1;

    // The skin's background, copied under the sprites at every refresh, with its fine
    // version (twice the resolution) for screens above 100 %. Without one the buffer is
    // cleared to white.
    void setBackdrop(const QImage& backdrop, const QImage& backdrop2x = QImage());
    // The same, each version read only when the buffer's scale first needs it: a board
    // drawn at twice the size never decodes the 1x picture, nor a 100 % one the fine one.
    using SourceFond = std::function<QImage()>;
    void setBackdrop(SourceFond backdrop, SourceFond backdrop2x);
    // The 1x background (read now if it was left for later).
    const QImage& backdrop() const;

    // The scale the buffer is made at: the zoom times the screen's device pixel ratio.
    qreal ratioBuffer() const { return mBuffer.isNull() ? 1.0 : mBuffer.devicePixelRatio(); }

    // The board drawn at zoom times its size (1 for 100 %). The canvas grows or shrinks
    // by that factor; the sprites, the hit test, the drag and the focus keep the board's
    // own coordinates, and mouse positions are divided by the zoom before they reach
    // the Event_ handlers. The buffer is made again at the new scale and redrawn.
    void setZoom(qreal zoom);
    qreal zoom() const { return mZoom; }
    // The board's own size: the canvas's size divided by the zoom.
    QSize tailleLogique() const;
    // A point of the canvas widget in board coordinates.
    QPoint versPlateau(const QPointF& position) const;
    // Makes the buffer again at another device pixel ratio and redraws it from the
    // sprites (moving none); the caller asks for a repaint. Nothing happens at the
    // buffer's own ratio or before PrepareBuffer.
    void AdapterRatio(qreal ratio);

    // The held sprite, or nullptr; valid until the list changes.
    DragPic* Dragging();

    // The button of the click being handled (the right button is the contextual click).
    Qt::MouseButton boutonSouris() const { return mBoutonSouris; }
    // The keys held when the button of that click went down.
    Qt::KeyboardModifiers modificateurs() const { return mModificateurs; }

    // Mouse handlers, in the platform's terms. Event_MouseDown returns True to receive
    // the drag and up events of the same click.
    virtual void Event_MouseUp(qint32 x, qint32 y);
    virtual void Event_MouseDrag(qint32 x, qint32 y);
    virtual bool Event_MouseDown(qint32 x, qint32 y);
    virtual void Event_Paint(QPainter& g);
    // Chooses the cursor: pointing finger over the buttons' corner, open hand elsewhere,
    // and only while the board accepts actions.
    virtual void Event_MouseMove(qint32 x, qint32 y);

    // Appends a sprite on top of all others; draws nothing.
    virtual void AddPicture(const Image& picture, qint16 x, qint16 y, qint16 id);
    // Index of the topmost sprite under (x, y) through the masks, or -1. The drop zone
    // and the check-mark zone are never hit; the hood is skipped with skipHood.
    virtual qint16 PicHitNo(qint16 x, qint16 y, bool ignoreMask, bool skipHood) const;
    // Makes the buffer if needed; reports and closes the window when it cannot be used.
    virtual void PrepareBuffer();
    // Moves sprite n to the top of the list and redraws.
    virtual void BringToFront(qint16 n);
    // Drops every sprite and the drag state; the buffer is kept.
    virtual void Reset();
    // Highest index of a sprite with this id, or -1.
    virtual qint16 PicIDNo(qint16 id) const;
    // Brings the whole buffer up to date with the list and shows it at once; only what
    // changed since the last redraw is drawn again (pixelsRedessines). With hoodOnTop,
    // the check-mark zone and then the hood are drawn last and moved to the end of the list.
    virtual void RafraichBuffer(bool hoodOnTop);

    // Takes sprite n out of the list, keeping mDragging on its sprite (or none when n
    // was the held one).
    void RemovePicture(qsizetype n);

    // Draws a button's normal or pressed look into its own picture (not redrawn yet).
    void dessinerBouton(DragPic& bouton, bool enfonce);

    // Animations and the zones of the current row; one full redraw per frame, one
    // frame per tick at most.
    // Opens the hood, after shaking it when shake; closes it again when closeAgain.
    virtual void DeplacerCapot(bool shake, bool closeAgain);
    // Slides the drop zone and the check-mark zone up one row.
    virtual void DeplacerDropZone();
    // Shakes the hood sideways (a new game) or bounces the held hood up and down.
    virtual void VibrerCapot(bool sideways);
    // Removes the drop zone and the check-mark zone at the end of a game.
    virtual void EffacerDropZone();
    // The hood becomes inert: it can no longer be grabbed.
    virtual void VerrouillerPlateau();
    // CreerZoneCheck makes the check-mark zone; a column 0 to 5 toggles its check mark.
    static constexpr qint16 CreerZoneCheck = -10;
    virtual void DessDrZoneCheck(qint16 NoCase);

    // The keyboard's focus: a hole of the current row, 0 for the leftmost used one. It is
    // shown as a ring painted over the buffer, not as a sprite, so the list and the hit
    // test never see it. It follows the drop zone and is never drawn without one.
    qint16 TrouFocus() const { return mTrouFocus; }
    bool FocusVisible() const { return mFocusVisible; }
    void MontrerFocus(qint16 trou);
    void CacherFocus();
    // Back to the leftmost hole, shown or not.
    void RamenerFocus();

    // What the keyboard does on the current row, by the mouse's own drop code.
    // Drops the pick-area pawn of this colour into column colonne of the current row;
    // false when the pick area has no pawn of that colour.
    bool PoserCouleur(qint16 couleur, int colonne);
    // Drags the pawn of column colonne off the current row; false when the hole is empty.
    bool ViderTrou(int colonne);
    // Sets or clears the check mark of column colonne, as a modifier-click on its hole.
    void BasculerCoche(int colonne);

    // Frames of the animations so far, for the curious (tests, benchmarks).
    quint64 nbImagesAnimees() const { return mImagesAnimees; }
    // Buffer pixels the last redraw drew again: a redraw draws only where a picture
    // appeared, went, moved, changed or changed its place in the order, unless the
    // buffer, its scale or the background is new (or someone else wrote into it).
    qint64 pixelsRedessines() const { return mPixelsRedessines; }
    // Those places, in the widget's coordinates: what the redraw shows on the screen.
    QRegion regionRedessinee() const;

    // Called once, from the event loop, after the canvas was first painted: work a
    // launch need not do before the board is on the screen waits for it.
    std::function<void()> apresPremierePeinture;

    // Something a player sees may have changed: once the event loop turns, assistive
    // technology is told what did (board/PlateauAccessible.h). Nothing happens while no
    // assistive technology listens. Every redraw and move of the focus ring calls it.
    void SignalerChangement();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    JeuDuPlateau* mJeu = nullptr;
    // RafraichBuffer without the repaint.
    void dessinerBuffer(bool hoodOnTop);
    // The background as the buffer's ratio needs it, made when the ratio or the skin changes.
    const QImage& fondAuRatio();
    // One picture as the buffer shows it: the picture at the buffer's scale, identified
    // by its cache key (any painting into it makes a new one), and its place in pixels.
    struct Trace {
        qint64 cle = 0;
        QRect rect;
        const QImage* image = nullptr;  // during a drawing only
        bool memeDessin(const Trace& autre) const { return cle == autre.cle && rect == autre.rect; }
    };
    // Draws the pictures, bottom first, where they differ from what the buffer shows.
    void composer(QList<Trace>& traces);
    // The rectangles where traces differ from what the buffer shows.
    QList<QRect> zonesChangees(const QList<Trace>& traces) const;
    // Clips the zones to tout and merges those that overlap; false when drawing
    // everything is the better choice.
    static bool fusionnerZones(QList<QRect>& zones, const QRect& tout);
    // Plays a sound effect when the game's sound effects are on.
    void jouer(Son& son);
    // Redraws and waits for the next tick: one frame of an animation.
    void image(qint64 depuis);
    void decalerCapot(qsizetype n, int dx, int dy, int fois);
    // Moves the held sprite towards (x, y), kept inside the canvas by its margins.
    QPoint deplacement(const DragPic& p, qint32 x, qint32 y);
    // The drop of a held pawn; true when the current row changed.
    bool deposerPion(qsizetype n, QPoint& nouveau, bool& retire);
    // A pawn picked up (mDragging already on sprite n): on top of the list, its start
    // remembered, and its hole emptied when it comes from the current row.
    void prendrePion(qsizetype n);
    // The held pawn let go with its centre at nouveau: the drop table, its final place,
    // the redraw and, when the row changed, the row refresh.
    void lacherPion(QPoint nouveau);
    void dessinerFocus(QPainter& g) const;
    void rafraichirLigne();
    void mettreEnDernier(qsizetype n);

    qreal mZoom = 1.0;
    // The background's versions, and what reads each one still unread.
    mutable QImage mBackdrop;
    mutable SourceFond mSourceFond;
    QImage mBackdrop2x;
    SourceFond mSourceFond2x;
    QImage mFondAuRatio;
    // True from a mouse-down that asked for the rest of the click to its mouse-up.
    bool mSuiviSouris = false;
    Qt::MouseButton mBoutonSouris = Qt::NoButton;
    Qt::KeyboardModifiers mModificateurs;
    quint64 mImagesAnimees = 0;
    qint16 mTrouFocus = 0;
    bool mFocusVisible = false;
    // A call to tell assistive technology what changed waits in the event queue.
    bool mChangementSignale = false;
    // What the buffer shows, in drawing order, and the keys of the buffer and background
    // it was drawn on.
    QList<Trace> mTraces;
    bool mTracesValides = false;
    qint64 mCleBuffer = 0;
    qint64 mCleFond = 0;
    QList<QRect> mZonesRedessinees;
    qint64 mPixelsRedessines = 0;
};
