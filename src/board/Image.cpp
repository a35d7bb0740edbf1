// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Image.h"

#include <QPainter>
#include <QSharedData>

namespace {
constexpr QImage::Format FormatImage = QImage::Format_RGB32;
constexpr QImage::Format FormatMasque = QImage::Format_RGB32;
constexpr QImage::Format FormatMasqueGris = QImage::Format_Grayscale8;
constexpr QImage::Format FormatCompose = QImage::Format_ARGB32_Premultiplied;
const QImage ImageNulle;

// c * a / 255, rounded, for 8-bit values.
inline uint multiplier255(uint c, uint a)
{
    const uint t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// A grey mask about to be painted into becomes RGB32 first: whatever is painted then
// counts by its (red + green + blue) / 3, as on every other mask.
void peintEnRgb(QImage& masque)
{
    if (masque.format() == FormatMasqueGris) {
        const qreal ratio = masque.devicePixelRatio();
        masque = masque.convertToFormat(FormatMasque);
        masque.setDevicePixelRatio(ratio);
    }
}

QImage masqueOpaque(int largeur, int hauteur)
{
    QImage m(largeur, hauteur, FormatMasque);
    m.fill(Qt::black);
    return m;
}

// The picture with the mask's coverage as alpha, premultiplied.
QImage composer(const QImage& picture, const QImage& mask)
{
    const int w = picture.width();
    const int h = picture.height();
    QImage c(w, h, FormatCompose);
    for (int y = 0; y < h; ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const uchar* mg = mask.constScanLine(y);
        const bool enGris = mask.format() == FormatMasqueGris;
        QRgb* o = reinterpret_cast<QRgb*>(c.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const uint gris = enGris ? uint(mg[x])
                                     : (uint(qRed(m[x])) + uint(qGreen(m[x])) + uint(qBlue(m[x])) + 1) / 3;
            const uint a = 255 - gris;
            o[x] = qRgba(int(multiplier255(uint(qRed(p[x])), a)), int(multiplier255(uint(qGreen(p[x])), a)),
                         int(multiplier255(uint(qBlue(p[x])), a)), int(a));
        }
    }
    c.setDevicePixelRatio(picture.devicePixelRatio());
    return c;
}

// One resolution of a picture: artwork, mask and the composite last built from them.
struct Niveau {
    QImage picture;
    QImage mask;
    // The cache keys of the picture and mask the composite was built from; any painting
    // changes a key, so a stale composite is never drawn.
    mutable QImage compose;
    mutable qint64 clePicture = 0;
    mutable qint64 cleMask = 0;

    const QImage& composite() const
    {
        if (picture.isNull())
            return ImageNulle;
        if (mask.isNull())
            return picture;  // opaque: blitted as it is
        const qint64 cleP = picture.cacheKey();
        const qint64 cleM = mask.cacheKey();
        if (compose.isNull() || clePicture != cleP || cleMask != cleM) {
            compose = composer(picture, mask);
            clePicture = cleP;
            cleMask = cleM;
        }
        return compose;
    }
};

constexpr qreal RatioFin = 2.0;
}

struct Image::Donnees : public QSharedData {
    Niveau un;
    // The fine version, device pixel ratio 2; null pictures when there is none.
    Niveau deux;
    // The composite scaled to the last scale asked for, and what it was made from.
    mutable QImage echelle;
    // The composite whose pixels echelle shows as they are, kept alive with it.
    mutable QImage echelleSource;
    mutable qreal echelleFaite = 0.0;
    mutable qint64 cleSource = 0;
};

Image::Image()
    : d(new Donnees)
{
}

Image::Image(int largeur, int hauteur)
    : d(new Donnees)
{
    if (largeur <= 0 || hauteur <= 0)
        return;
    d->un.picture = QImage(largeur, hauteur, FormatImage);
    if (!d->un.picture.isNull())
        d->un.picture.fill(Qt::white);
}

Image::Image(const QImage& picture)
    : Image(picture, QImage())
{
}

Image::Image(const QImage& picture, const QImage& mask)
    : d(new Donnees)
{
    if (picture.isNull())
        return;
    if (mask.isNull() && picture.hasAlphaChannel()) {
        // Artwork with its own transparency: its colours stay as they are, its alpha
        // becomes the grey mask.
        QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        QImage m(argb.size(), FormatMasque);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            QRgb* dst = reinterpret_cast<QRgb*>(m.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const int g = 255 - qAlpha(src[x]);
                dst[x] = qRgb(g, g, g);
            }
        }
        argb.reinterpretAsFormat(FormatImage);
        d->un.picture = argb;
        d->un.mask = m;
        return;
    }
    d->un.picture = picture.convertToFormat(FormatImage);
    if (mask.isNull())
        return;
    if (mask.size() == picture.size()) {
        // A grey mask (as the resources' are) is kept as it is, shared with where it came
        // from; painting into it makes it RGB32 first (peintEnRgb).
        d->un.mask = mask.format() == FormatMasqueGris ? mask : mask.convertToFormat(FormatMasque);
    } else {
        d->un.mask = masqueOpaque(picture.width(), picture.height());
        QPainter g(&d->un.mask);
        g.drawImage(QPoint(0, 0), mask);
    }
}

Image::Image(const QImage& picture, const QImage& mask, const QImage& picture2x, const QImage& mask2x)
    : Image(picture, mask)
{
    if (isNull() || picture2x.isNull() || picture2x.size() != 2 * size())
        return;
    const Image fin(picture2x, mask2x.size() == picture2x.size() ? mask2x : QImage());
    d->deux.picture = fin.picture();
    d->deux.mask = fin.mask();
    if (d->deux.mask.isNull() && hasMask())
        d->deux.mask = d->un.mask.scaled(picture2x.size());
    d->deux.picture.setDevicePixelRatio(RatioFin);
    if (!d->deux.mask.isNull())
        d->deux.mask.setDevicePixelRatio(RatioFin);
}

Image::Image(const Image&) = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(const Image&) = default;
Image& Image::operator=(Image&&) noexcept = default;
Image::~Image() = default;

bool Image::isNull() const
{
    return d->un.picture.isNull();
}

int Image::width() const
{
    return d->un.picture.width();
}

int Image::height() const
{
    return d->un.picture.height();
}

QSize Image::size() const
{
    return d->un.picture.size();
}

const QImage& Image::picture() const
{
    return d->un.picture;
}

const QImage& Image::mask() const
{
    return d->un.mask;
}

bool Image::hasMask() const
{
    return !d->un.mask.isNull();
}

bool Image::hasFine() const
{
    return !d->deux.picture.isNull();
}

const QImage& Image::picture2x() const
{
    return d->deux.picture;
}

const QImage& Image::mask2x() const
{
    return d->deux.mask;
}

QImage* Image::pictureDevice()
{
    if (hasFine())
        d->deux = Niveau();
    return &d->un.picture;
}

QImage* Image::maskDevice()
{
    if (hasFine())
        d->deux = Niveau();
    if (d->un.mask.isNull() && !d->un.picture.isNull())
        d->un.mask = masqueOpaque(d->un.picture.width(), d->un.picture.height());
    peintEnRgb(d->un.mask);
    return &d->un.mask;
}

void Image::peindre(const Dessin& dessin)
{
    if (isNull())
        return;
    {
        QPainter g(&d->un.picture);
        dessin(g, 1.0);
    }
    if (hasFine()) {
        QPainter g(&d->deux.picture);
        dessin(g, RatioFin);
    }
}

void Image::peindreMasque(const Dessin& dessin)
{
    if (isNull())
        return;
    if (d->un.mask.isNull())
        d->un.mask = masqueOpaque(width(), height());
    peintEnRgb(d->un.mask);
    {
        QPainter g(&d->un.mask);
        dessin(g, 1.0);
    }
    if (hasFine()) {
        if (d->deux.mask.isNull()) {
            d->deux.mask = masqueOpaque(d->deux.picture.width(), d->deux.picture.height());
            d->deux.mask.setDevicePixelRatio(RatioFin);
        }
        peintEnRgb(d->deux.mask);
        QPainter g(&d->deux.mask);
        dessin(g, RatioFin);
    }
}

const QImage& Image::composited() const
{
    return d->un.composite();
}

const QImage& Image::composited(qreal ratio) const
{
    if (ratio > 1.0 && hasFine())
        return d->deux.composite();
    return d->un.composite();
}

const QImage& Image::alEchelle(qreal echelle) const
{
    if (echelle == 1.0 || isNull())
        return d->un.composite();
    // Above 1 the fine artwork, when there is one, gives the sharper result.
    const bool fin = echelle > 1.0 && hasFine();
    const QImage& source = fin ? d->deux.composite() : d->un.composite();
    if (d->echelleFaite != echelle || d->cleSource != source.cacheKey() || d->echelle.isNull()) {
        const QSize cible(qMax(1, qRound(width() * echelle)), qMax(1, qRound(height() * echelle)));
        if (cible == source.size()) {
            // Already at that scale (the fine artwork at 2): the same pixels, without a
            // copy, only seen at ratio 1.
            d->echelleSource = source;
            d->echelle = QImage(source.constBits(), source.width(), source.height(), source.bytesPerLine(),
                                source.format());
        } else {
            QImage faite = source.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            faite.setDevicePixelRatio(1.0);
            d->echelleSource = QImage();
            d->echelle = faite;
        }
        d->echelleFaite = echelle;
        d->cleSource = source.cacheKey();
    }
    return d->echelle;
}

void Image::draw(QPainter& g, const QPoint& coinHautGauche) const
{
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    if (ratio == 1.0 || (ratio == RatioFin && hasFine())) {
        const QImage& c = composited(ratio);
        if (!c.isNull())
            g.drawImage(coinHautGauche, c);
        return;
    }
    // Other ratios: the picture made once at that scale, laid on its own rectangle.
    const QImage& c = alEchelle(ratio);
    if (!c.isNull())
        g.drawImage(QRectF(coinHautGauche, QSizeF(size())), c);
}
