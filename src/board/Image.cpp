#include "board/Image.h"

#include <QPainter>
#include <QSharedData>

namespace {
constexpr QImage::Format FormatImage = QImage::Format_RGB32;
constexpr QImage::Format FormatMasque = QImage::Format_RGB32;
constexpr QImage::Format FormatCompose = QImage::Format_ARGB32_Premultiplied;
const QImage ImageNulle;

// c * a / 255, rounded, for 8-bit values.
inline uint multiplier255(uint c, uint a)
{
    const uint t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

QImage masqueOpaque(int largeur, int hauteur)
{
    QImage m(largeur, hauteur, FormatMasque);
    m.fill(Qt::black);
    return m;
}
}

struct Image::Donnees : public QSharedData {
    QImage picture;
    QImage mask;
    // The composite and the cache keys of the picture and mask it was built from;
    // any painting changes a key, so a stale composite is never drawn.
    mutable QImage compose;
    mutable qint64 clePicture = 0;
    mutable qint64 cleMask = 0;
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
    d->picture = QImage(largeur, hauteur, FormatImage);
    if (!d->picture.isNull())
        d->picture.fill(Qt::white);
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
        d->picture = argb;
        d->mask = m;
        return;
    }
    d->picture = picture.convertToFormat(FormatImage);
    if (mask.isNull())
        return;
    if (mask.size() == picture.size()) {
        d->mask = mask.convertToFormat(FormatMasque);
    } else {
        d->mask = masqueOpaque(picture.width(), picture.height());
        QPainter g(&d->mask);
        g.drawImage(QPoint(0, 0), mask);
    }
}

Image::Image(const Image&) = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(const Image&) = default;
Image& Image::operator=(Image&&) noexcept = default;
Image::~Image() = default;

bool Image::isNull() const
{
    return d->picture.isNull();
}

int Image::width() const
{
    return d->picture.width();
}

int Image::height() const
{
    return d->picture.height();
}

QSize Image::size() const
{
    return d->picture.size();
}

const QImage& Image::picture() const
{
    return d->picture;
}

const QImage& Image::mask() const
{
    return d->mask;
}

bool Image::hasMask() const
{
    return !d->mask.isNull();
}

QImage* Image::pictureDevice()
{
    return &d->picture;
}

QImage* Image::maskDevice()
{
    if (d->mask.isNull() && !d->picture.isNull())
        d->mask = masqueOpaque(d->picture.width(), d->picture.height());
    return &d->mask;
}

const QImage& Image::composited() const
{
    const Donnees& donnees = *d;
    if (donnees.picture.isNull())
        return ImageNulle;
    if (donnees.mask.isNull())
        return donnees.picture;  // opaque: blitted as it is
    const qint64 cleP = donnees.picture.cacheKey();
    const qint64 cleM = donnees.mask.cacheKey();
    if (!donnees.compose.isNull() && donnees.clePicture == cleP && donnees.cleMask == cleM)
        return donnees.compose;

    const int w = donnees.picture.width();
    const int h = donnees.picture.height();
    QImage c(w, h, FormatCompose);
    for (int y = 0; y < h; ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(donnees.picture.constScanLine(y));
        const QRgb* m = reinterpret_cast<const QRgb*>(donnees.mask.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(c.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const uint gris = (uint(qRed(m[x])) + uint(qGreen(m[x])) + uint(qBlue(m[x])) + 1) / 3;
            const uint a = 255 - gris;
            o[x] = qRgba(int(multiplier255(uint(qRed(p[x])), a)), int(multiplier255(uint(qGreen(p[x])), a)),
                         int(multiplier255(uint(qBlue(p[x])), a)), int(a));
        }
    }
    donnees.compose = c;
    donnees.clePicture = cleP;
    donnees.cleMask = cleM;
    return donnees.compose;
}

void Image::draw(QPainter& g, const QPoint& coinHautGauche) const
{
    const QImage& c = composited();
    if (!c.isNull())
        g.drawImage(coinHautGauche, c);
}
