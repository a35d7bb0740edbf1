// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/DragCanvas.h"

#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "board/PlateauAccessible.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"

#include <QtMath>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstdlib>

namespace {
using IdSprite::Capot;
using IdSprite::DropZone;
using IdSprite::Inerte;
using IdSprite::ZoneCheck;

constexpr QImage::Format FormatBuffer = QImage::Format_RGB32;

// A buffer covering the canvas at that device pixel ratio.
QImage nouveauBuffer(const QSize& taille, qreal ratio)
{
    QImage buffer(qCeil(taille.width() * ratio), qCeil(taille.height() * ratio), FormatBuffer);
    if (!buffer.isNull())
        buffer.setDevicePixelRatio(ratio);
    return buffer;
}

// Half a dimension, computed in floating point and truncated (21 gives 10).
inline int demi(int dimension)
{
    return static_cast<int>(dimension / 2.0);
}

// Top-left corner of a sprite from its centre, truncated toward zero.
inline QPoint coinHautGauche(const DragPic& p)
{
    return QPoint(static_cast<int>(p.x - p.image.width() / 2.0), static_cast<int>(p.y - p.image.height() / 2.0));
}
}

DragCanvas::DragCanvas(QWidget* parent)
    : QWidget(parent)
{
    // The paint event covers the whole canvas with the buffer: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

DragCanvas::~DragCanvas() = default;

void DragCanvas::setBackdrop(const QImage& backdrop, const QImage& backdrop2x)
{
    mBackdrop = backdrop.isNull() ? QImage() : backdrop.convertToFormat(FormatBuffer);
    mBackdrop2x = backdrop2x.isNull() || mBackdrop.isNull() || backdrop2x.size() != 2 * mBackdrop.size()
                      ? QImage()
                      : backdrop2x.convertToFormat(FormatBuffer);
    if (!mBackdrop2x.isNull())
        mBackdrop2x.setDevicePixelRatio(2.0);
    mFondAuRatio = QImage();
}

const QImage& DragCanvas::fondAuRatio()
{
    const qreal ratio = ratioBuffer();
    if (ratio <= 1.0 || mBackdrop.isNull())
        return mBackdrop;
    if (ratio == 2.0 && !mBackdrop2x.isNull())
        return mBackdrop2x;
    // Other ratios: the finest background, scaled smoothly once, not at every frame.
    if (mFondAuRatio.isNull() || mFondAuRatio.devicePixelRatio() != ratio) {
        const QImage& source = mBackdrop2x.isNull() ? mBackdrop : mBackdrop2x;
        const QSize logique = source.deviceIndependentSize().toSize();
        mFondAuRatio = source.scaled(qCeil(logique.width() * ratio), qCeil(logique.height() * ratio),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        mFondAuRatio.setDevicePixelRatio(ratio);
    }
    return mFondAuRatio;
}

void DragCanvas::setZoom(qreal zoom)
{
    if (zoom <= 0.0 || zoom == mZoom)
        return;
    const QSize logique = tailleLogique();
    mZoom = zoom;
    setFixedSize(qRound(logique.width() * zoom), qRound(logique.height() * zoom));
    AdapterRatio(mZoom * devicePixelRatioF());
    update();
}

QSize DragCanvas::tailleLogique() const
{
    return QSize(qRound(width() / mZoom), qRound(height() / mZoom));
}

QPoint DragCanvas::versPlateau(const QPointF& position) const
{
    if (mZoom == 1.0)
        return position.toPoint();
    // The board pixel that covers the point.
    return QPoint(qFloor(position.x() / mZoom), qFloor(position.y() / mZoom));
}

void DragCanvas::AdapterRatio(qreal ratio)
{
    if (mBuffer.isNull() || ratio <= 0.0 || ratio == ratioBuffer())
        return;
    QImage buffer = nouveauBuffer(tailleLogique(), ratio);
    if (buffer.isNull())
        return;  // not enough memory: the old buffer still shows the board
    mBuffer = buffer;
    dessinerBuffer(false);
}

DragPic* DragCanvas::Dragging()
{
    if (!mDragging || *mDragging < 0 || *mDragging >= mPics.size())
        return nullptr;
    return &mPics[*mDragging];
}

void DragCanvas::Event_Paint(QPainter& g)
{
    if (mBuffer.isNull()) {
        g.fillRect(rect(), Qt::white);
        return;
    }
    // Same size as the canvas, so this is a plain copy.
    g.drawImage(QRect(0, 0, width(), height()), mBuffer, mBuffer.rect());
}

void DragCanvas::Event_MouseMove(qint32 x, qint32 y)
{
    if (!Fncts::DrapMenu)
        return;
    if (x > Geometrie::XZoneBoutons && y > Geometrie::YZoneBoutons)
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::OpenHandCursor);
}

void DragCanvas::AddPicture(const Image& picture, qint16 x, qint16 y, qint16 id)
{
    mPics.append(DragPic{picture, x, y, id});
}

qint16 DragCanvas::PicHitNo(qint16 x, qint16 y, bool ignoreMask, bool skipHood) const
{
    const int seuil = maskHitValue;
    for (qsizetype n = mPics.size() - 1; n >= 0; --n) {
        const DragPic& p = mPics.at(n);
        if (p.id == DropZone || p.id == ZoneCheck || (skipHood && p.id == Capot))
            continue;
        const int hw = demi(p.image.width());
        const int hh = demi(p.image.height());
        if (std::abs(x - p.x) >= hw || std::abs(y - p.y) >= hh)
            continue;
        if (p.id == Inerte || ignoreMask)
            return static_cast<qint16>(n);
        if (p.image.maskHit(x + hw - p.x, y + hh - p.y, seuil))
            return static_cast<qint16>(n);
    }
    return -1;
}

void DragCanvas::PrepareBuffer()
{
    const QSize logique = tailleLogique();
    if (mBuffer.isNull())
        mBuffer = nouveauBuffer(logique, mZoom * devicePixelRatioF());
    const qreal ratio = ratioBuffer();
    if (mBuffer.isNull()) {
        Reset();
        Fncts::RapportErreur(QStringLiteral("PrepareBuffer, not enough memory !"));
        window()->close();
    } else if (mBuffer.width() != qCeil(logique.width() * ratio) || mBuffer.height() != qCeil(logique.height() * ratio)) {
        Reset();
        Fncts::RapportErreur(QStringLiteral("PrepareBuffer has not the good dimension !"));
        window()->close();
    }
}

void DragCanvas::BringToFront(qint16 n)
{
    if (n < 0 || n >= mPics.size())
        return;
    mettreEnDernier(n);
    RafraichBuffer(false);
}

void DragCanvas::Reset()
{
    mDragging.reset();
    mDragNo = -1;
    mPics.clear();
    // A new board: the keyboard starts again on the leftmost hole, once a key asks for it.
    mTrouFocus = 0;
    mFocusVisible = false;
    SignalerChangement();
}

qint16 DragCanvas::PicIDNo(qint16 id) const
{
    for (qsizetype n = mPics.size() - 1; n >= 0; --n) {
        if (mPics.at(n).id == id)
            return static_cast<qint16>(n);
    }
    return -1;
}

void DragCanvas::RafraichBuffer(bool hoodOnTop)
{
    dessinerBuffer(hoodOnTop);
    // Animations redraw and then wait without handling events: the frame must reach
    // the screen now, not at the next turn of the event loop.
    repaint();
    SignalerChangement();
}

void DragCanvas::SignalerChangement()
{
    if (mChangementSignale || !platform().lecteurEcranActif())
        return;
    // One account of all the changes an action makes, once it has made them all.
    mChangementSignale = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mChangementSignale = false;
            PlateauAccessible::Annoncer(this);
        },
        Qt::QueuedConnection);
}

void DragCanvas::dessinerBuffer(bool hoodOnTop)
{
    // Without a buffer (the canvas has not opened yet) the list is still put in order.
    // The painter works in the buffer's own pixels, without any scaling: the background
    // is made for the buffer's scale and every sprite is drawn from its picture made
    // once at that scale, so each is a plain blend whatever the zoom and the screen.
    QPainter g;
    QImage pixels;
    if (!mBuffer.isNull()) {
        pixels = QImage(mBuffer.bits(), mBuffer.width(), mBuffer.height(), mBuffer.bytesPerLine(), mBuffer.format());
    }
    const bool dessiner = !pixels.isNull() && g.begin(&pixels);
    if (dessiner) {
        const QImage& fond = fondAuRatio();
        g.setCompositionMode(QPainter::CompositionMode_Source);
        if (fond.isNull() || fond.width() < pixels.width() || fond.height() < pixels.height())
            g.fillRect(pixels.rect(), Qt::white);
        if (!fond.isNull()) {
            // The same pixels without their device pixel ratio, so that none are scaled.
            const QImage brut(fond.constBits(), fond.width(), fond.height(), fond.bytesPerLine(), fond.format());
            g.drawImage(QPoint(0, 0), brut, QRect(0, 0, pixels.width(), pixels.height()));
        }
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    const qsizetype last = mPics.size() - 1;
    qsizetype hood = -1;
    qsizetype zone = -1;
    for (qsizetype i = 0; i <= last; ++i) {
        const DragPic& p = mPics.at(i);
        if (hoodOnTop && p.id == Capot)
            hood = i;
        else if (hoodOnTop && p.id == ZoneCheck)
            zone = i;
        else if (dessiner)
            dessinerPic(g, p);
    }

    // The zone is left where it is when it lies just under the last sprite, which is
    // normally the hood.
    if (zone >= 0) {
        if (dessiner)
            dessinerPic(g, mPics.at(zone));
        if (zone != last - 1) {
            mettreEnDernier(zone);
            if (zone < hood)
                --hood;
        }
    }
    if (hood >= 0) {
        if (dessiner)
            dessinerPic(g, mPics.at(hood));
        if (hood != last)
            mettreEnDernier(hood);
    }

    if (dessiner)
        g.end();
}

void DragCanvas::RemovePicture(qsizetype n)
{
    if (n < 0 || n >= mPics.size())
        return;
    mPics.removeAt(n);
    if (mDragging) {
        if (*mDragging == n)
            mDragging.reset();
        else if (*mDragging > n)
            --*mDragging;
    }
}

bool DragCanvas::event(QEvent* event)
{
    // Moved to another screen: the next paint makes the buffer at the new ratio.
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return QWidget::event(event);
}

void DragCanvas::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    AdapterRatio(mZoom * devicePixelRatioF());
    QPainter g(this);
    Event_Paint(g);
    // The ring is drawn in board coordinates, at the zoom.
    g.scale(mZoom, mZoom);
    dessinerFocus(g);
}

void DragCanvas::mousePressEvent(QMouseEvent* event)
{
    // One click at a time: another button pressed meanwhile belongs to the same click.
    if (mSuiviSouris)
        return;
    CacherFocus();
    mBoutonSouris = event->button();
    mModificateurs = event->modifiers();
    const QPoint p = versPlateau(event->position());
    mSuiviSouris = Event_MouseDown(p.x(), p.y());
}

void DragCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = versPlateau(event->position());
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(p.x(), p.y());
    else if (mSuiviSouris)
        Event_MouseDrag(p.x(), p.y());
}

void DragCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mSuiviSouris || event->button() != mBoutonSouris)
        return;
    mSuiviSouris = false;
    const QPoint p = versPlateau(event->position());
    Event_MouseUp(p.x(), p.y());
}

void DragCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    SignalerChangement();
}

void DragCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    SignalerChangement();
}

void DragCanvas::dessinerPic(QPainter& g, const DragPic& p) const
{
    // g works in buffer pixels: the corner is scaled, and rounded.
    const qreal echelle = ratioBuffer();
    const QPoint coin = coinHautGauche(p);
    if (echelle == 1.0)
        p.image.drawEnPixels(g, coin, 1.0);
    else
        p.image.drawEnPixels(g, QPoint(qRound(coin.x() * echelle), qRound(coin.y() * echelle)), echelle);
}

void DragCanvas::mettreEnDernier(qsizetype n)
{
    const qsizetype dernier = mPics.size() - 1;
    if (n == dernier)
        return;
    mPics.move(n, dernier);
    if (mDragging) {
        if (*mDragging == n)
            *mDragging = dernier;
        else if (*mDragging > n)
            --*mDragging;
    }
}
