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
#include <utility>

namespace {
using IdSprite::Capot;
using IdSprite::DropZone;
using IdSprite::Inerte;
using IdSprite::ZoneCheck;

constexpr QImage::Format FormatBuffer = QImage::Format_RGB32;
// Past this many changed rectangles in one redraw (a new board), the whole buffer is drawn.
constexpr qsizetype MaxZones = 32;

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
    setBackdrop(SourceFond([backdrop] { return backdrop; }), SourceFond([backdrop2x] { return backdrop2x; }));
    // Both given: the fine one is checked against the other at once.
    this->backdrop();
}

void DragCanvas::setBackdrop(SourceFond backdrop, SourceFond backdrop2x)
{
    mBackdrop = QImage();
    mBackdrop2x = QImage();
    mSourceFond = std::move(backdrop);
    mSourceFond2x = std::move(backdrop2x);
    mFondAuRatio = QImage();
}

const QImage& DragCanvas::backdrop() const
{
    if (mSourceFond) {
        const QImage lu = mSourceFond();
        mBackdrop = lu.isNull() ? QImage() : lu.convertToFormat(FormatBuffer);
        mSourceFond = nullptr;
    }
    return mBackdrop;
}

const QImage& DragCanvas::fondAuRatio()
{
    const qreal ratio = ratioBuffer();
    if (ratio > 1.0 && mSourceFond2x) {
        // The fine version fits when it is twice the board's size (or twice the 1x
        // picture's, when that one is read already).
        const QImage lu = mSourceFond2x();
        mSourceFond2x = nullptr;
        const QSize attendue = 2 * (mSourceFond ? tailleLogique() : mBackdrop.size());
        if (!lu.isNull() && lu.size() == attendue && !(mSourceFond == nullptr && mBackdrop.isNull())) {
            mBackdrop2x = lu.convertToFormat(FormatBuffer);
            mBackdrop2x.setDevicePixelRatio(2.0);
        }
    }
    if (ratio <= 1.0)
        return backdrop();
    if (ratio == 2.0 && !mBackdrop2x.isNull())
        return mBackdrop2x;
    const QImage& source = mBackdrop2x.isNull() ? backdrop() : mBackdrop2x;
    if (source.isNull())
        return source;
    // Other ratios: the finest background, scaled smoothly once, not at every frame.
    if (mFondAuRatio.isNull() || mFondAuRatio.devicePixelRatio() != ratio) {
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
    // the screen now, not at the next turn of the event loop. Only what changed.
    if (!mZonesRedessinees.isEmpty())
        repaint(regionRedessinee());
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
    // The drawing order: the list's, but with hoodOnTop the check-mark zone and then the
    // hood come last. The list itself is put in that order afterwards; without a buffer
    // (the canvas has not opened yet) that is all there is to do.
    mZonesRedessinees.clear();
    const qsizetype last = mPics.size() - 1;
    qsizetype hood = -1;
    qsizetype zone = -1;
    if (hoodOnTop) {
        for (qsizetype i = 0; i <= last; ++i) {
            const qint32 id = mPics.at(i).id;
            if (id == Capot)
                hood = i;
            else if (id == ZoneCheck)
                zone = i;
        }
    }

    if (!mBuffer.isNull()) {
        const qreal echelle = ratioBuffer();
        QList<Trace> traces;
        traces.reserve(mPics.size());
        const auto tracer = [&](const DragPic& p) {
            // The picture made once at the buffer's scale, its corner scaled and rounded.
            const QImage& image = p.image.alEchelle(echelle);
            if (image.isNull())
                return;
            const QPoint coin = coinHautGauche(p);
            const QPoint pixels = echelle == 1.0 ? coin : QPoint(qRound(coin.x() * echelle), qRound(coin.y() * echelle));
            traces.append(Trace{image.cacheKey(), QRect(pixels, image.size()), &image});
        };
        for (qsizetype i = 0; i <= last; ++i) {
            if (i != hood && i != zone)
                tracer(mPics.at(i));
        }
        if (zone >= 0)
            tracer(mPics.at(zone));
        if (hood >= 0)
            tracer(mPics.at(hood));
        composer(traces);
    }

    // The zone is left where it is when it lies just under the last sprite, which is
    // normally the hood.
    if (zone >= 0 && zone != last - 1) {
        mettreEnDernier(zone);
        if (zone < hood)
            --hood;
    }
    if (hood >= 0 && hood != last)
        mettreEnDernier(hood);
}

QList<QRect> DragCanvas::zonesChangees(const QList<Trace>& traces) const
{
    // The pictures both lists share at their start and at their end are where they were.
    const qsizetype nAvant = mTraces.size();
    const qsizetype nApres = traces.size();
    qsizetype debut = 0;
    while (debut < nAvant && debut < nApres && mTraces.at(debut).memeDessin(traces.at(debut)))
        ++debut;
    qsizetype finAvant = nAvant;
    qsizetype finApres = nApres;
    while (finAvant > debut && finApres > debut && mTraces.at(finAvant - 1).memeDessin(traces.at(finApres - 1))) {
        --finAvant;
        --finApres;
    }

    // In between, a picture found again in the same order among the others is still
    // right wherever nothing else changed; one that is new, gone, or that changed its
    // place in the order is a change over its whole rectangle. A picture moved to the
    // top (a pawn picked up) is thus one rectangle, not everything drawn after it.
    QList<QRect> zones;
    QList<bool> retrouve(finAvant - debut, false);
    qsizetype suivant = debut;       // where the old list is expected to go on
    qsizetype dernierRetrouve = -1;  // the highest old index found so far
    for (qsizetype j = debut; j < finApres; ++j) {
        const Trace& t = traces.at(j);
        qsizetype i = -1;
        if (suivant < finAvant && !retrouve.at(suivant - debut) && mTraces.at(suivant).memeDessin(t)) {
            i = suivant;
        } else {
            for (qsizetype k = debut; k < finAvant; ++k) {
                if (!retrouve.at(k - debut) && mTraces.at(k).memeDessin(t)) {
                    i = k;
                    break;
                }
            }
        }
        if (i >= 0) {
            retrouve[i - debut] = true;
            suivant = i + 1;
        }
        if (i > dernierRetrouve)
            dernierRetrouve = i;
        else
            zones.append(t.rect);
        if (zones.size() > MaxZones)
            return zones;  // a new board: it is drawn in full anyway
    }
    for (qsizetype k = debut; k < finAvant; ++k) {
        if (!retrouve.at(k - debut))
            zones.append(mTraces.at(k).rect);
    }
    return zones;
}

void DragCanvas::composer(QList<Trace>& traces)
{
    const QImage& fond = fondAuRatio();
    const QRect tout = mBuffer.rect();
    // Anything else than the last drawing in this very buffer on this very background
    // (a new buffer, another skin, pixels written by someone else) is drawn in full.
    bool complet = !mTracesValides || mBuffer.cacheKey() != mCleBuffer || fond.cacheKey() != mCleFond;
    QList<QRect> zones;
    if (!complet) {
        zones = zonesChangees(traces);
        complet = !fusionnerZones(zones, tout);
    }
    if (complet)
        zones = {tout};

    QPainter g;
    // The painter works in the buffer's own pixels, without any scaling: the background
    // is made for the buffer's scale and every sprite is drawn from its picture made once
    // at that scale, so each is a plain blend whatever the zoom and the screen.
    QImage pixels(mBuffer.bits(), mBuffer.width(), mBuffer.height(), mBuffer.bytesPerLine(), mBuffer.format());
    mPixelsRedessines = 0;
    if (!zones.isEmpty() && g.begin(&pixels)) {
        // The same pixels as the background without its device pixel ratio, so none are scaled.
        const QImage brut = fond.isNull() ? QImage()
                                          : QImage(fond.constBits(), fond.width(), fond.height(), fond.bytesPerLine(),
                                                   fond.format());
        for (const QRect& zone : std::as_const(zones)) {
            g.setCompositionMode(QPainter::CompositionMode_Source);
            if (brut.isNull() || !brut.rect().contains(zone))
                g.fillRect(zone, Qt::white);
            if (!brut.isNull()) {
                const QRect part = zone & brut.rect();
                g.drawImage(part.topLeft(), brut, part);
            }
            g.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // Only the part of each picture inside the zone: a blend per pixel gives the
            // same pixels as drawing the whole picture.
            for (const Trace& t : std::as_const(traces)) {
                const QRect part = t.rect & zone;
                if (!part.isEmpty())
                    g.drawImage(part.topLeft(), *t.image, part.translated(-t.rect.topLeft()));
            }
            mPixelsRedessines += qint64(zone.width()) * zone.height();
        }
        g.end();
    }
    for (Trace& t : traces)
        t.image = nullptr;  // only valid during this drawing
    mTraces = std::move(traces);
    mZonesRedessinees = complet ? QList<QRect>{tout} : zones;
    mTracesValides = true;
    mCleBuffer = mBuffer.cacheKey();
    mCleFond = fond.cacheKey();
}

bool DragCanvas::fusionnerZones(QList<QRect>& zones, const QRect& tout)
{
    // Past a few dozen changes (a new board) drawing everything is as quick.
    if (zones.size() > MaxZones)
        return false;
    for (QRect& z : zones)
        z &= tout;
    zones.removeIf([](const QRect& z) { return z.isEmpty(); });
    // Overlapping zones become their bounding rectangle, so that no pixel is drawn twice.
    for (bool fusion = true; fusion;) {
        fusion = false;
        for (qsizetype i = 0; i < zones.size() && !fusion; ++i) {
            for (qsizetype j = i + 1; j < zones.size(); ++j) {
                if (zones.at(i).intersects(zones.at(j))) {
                    zones[i] |= zones.at(j);
                    zones.removeAt(j);
                    fusion = true;
                    break;
                }
            }
        }
    }
    qint64 aire = 0;
    for (const QRect& z : std::as_const(zones))
        aire += qint64(z.width()) * z.height();
    // Most of the board changed: one full drawing is simpler and no slower.
    return aire * 2 <= qint64(tout.width()) * tout.height();
}

QRegion DragCanvas::regionRedessinee() const
{
    // Buffer pixels back to the widget's coordinates (the screen's ratio only: the zoom is
    // part of the widget's size), rounded outwards.
    const qreal ratio = devicePixelRatioF();
    QRegion region;
    for (const QRect& z : mZonesRedessinees) {
        const QRectF r(z.x() / ratio, z.y() / ratio, z.width() / ratio, z.height() / ratio);
        region += r.toAlignedRect();
    }
    return region & rect();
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
    if (apresPremierePeinture) {
        QMetaObject::invokeMethod(this, std::exchange(apresPremierePeinture, nullptr), Qt::QueuedConnection);
    }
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
