// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSharedDataPointer>

#include <functional>

class QPainter;
class QPoint;

// A picture with a grey mask (black opaque, white transparent), the way every sprite
// of the board is made: artwork is painted into picture(), mask artwork into mask().
//
// Copies share their pixels (implicit sharing); painting into one copy leaves the
// others as they were. A grey mask (Grayscale8, as the resources' masks are) is kept as
// it is until something paints into it; any other is kept as RGB32. The picture is kept
// as RGB32, opaque: the mask alone says what is transparent, and painting opaque pixels
// is the raster engine's cheapest path.
// What is drawn on the board is composited(): the picture premultiplied by the mask's
// coverage, ARGB32_Premultiplied, the format the raster engine blends fastest. It is
// built on first use and kept until the picture or the mask changes, so redrawing
// the board costs one blend per sprite and no compositing.
//
// For screens above 100 % a picture may also carry its fine version: the same artwork
// and mask drawn at twice the resolution (device pixel ratio 2). Sizes, the mask test
// and every coordinate stay those of the 1x picture; the fine version is only what a
// painter on a high-resolution device draws.
class Image {
public:
    // No picture at all.
    Image();
    // A new white picture, fully opaque.
    Image(int largeur, int hauteur);
    // The given artwork with the given mask. A null mask leaves the picture opaque,
    // except that a picture with an alpha channel gets its mask from that alpha. A mask
    // of another size is laid over an opaque one at (0, 0), so it always fits.
    Image(const QImage& picture, const QImage& mask);
    explicit Image(const QImage& picture);
    // The same with the fine version: picture2x and mask2x twice as wide and high as
    // picture. A fine picture of another size is left out; a missing fine mask is made
    // from the 1x mask.
    Image(const QImage& picture, const QImage& mask, const QImage& picture2x, const QImage& mask2x);

    Image(const Image&);
    Image(Image&&) noexcept;
    Image& operator=(const Image&);
    Image& operator=(Image&&) noexcept;
    ~Image();

    bool isNull() const;
    int width() const;
    int height() const;
    QSize size() const;

    const QImage& picture() const;
    // Null while the picture has no mask, which then counts as all black (opaque).
    const QImage& mask() const;
    bool hasMask() const;

    // The fine version (device pixel ratio 2), or null images when there is none.
    bool hasFine() const;
    const QImage& picture2x() const;
    const QImage& mask2x() const;

    // Devices to paint on, e.g. QPainter g(image.pictureDevice()). Take a fresh one
    // for every painter: asking for it un-shares this copy from the others. They reach
    // the 1x picture only, so the fine version is dropped (it would show the old
    // artwork); use peindre to paint at every resolution.
    QImage* pictureDevice();
    // The mask is created black (opaque) the first time it is asked for.
    QImage* maskDevice();

    // Runs dessin on the picture, then on its fine version when there is one. The
    // painter works in 1x pixels either way; ratio (1 or 2) tells which artwork to
    // draw with.
    using Dessin = std::function<void(QPainter& g, qreal ratio)>;
    void peindre(const Dessin& dessin);
    // The same on the mask (made black, opaque, the first time).
    void peindreMasque(const Dessin& dessin);

    // The picture with the mask as alpha, premultiplied; rebuilt only after a change.
    const QImage& composited() const;
    // The composite to draw on a device of that pixel ratio: the fine one above 1 when
    // there is one (device pixel ratio 2), else the 1x one.
    const QImage& composited(qreal ratio) const;
    // The composite at that scale (zoom times device pixel ratio) in device pixels, with
    // a device pixel ratio of 1: each side the 1x side times the scale, rounded. Made
    // once from the finest artwork, smoothly, and kept until the scale or the picture
    // changes; at 1 it is the 1x composite itself, at 2 the fine composite's own pixels.
    const QImage& alEchelle(qreal echelle) const;

    // Draws the composited picture with its top-left corner at the given point, at the
    // resolution of the painter's device.
    void draw(QPainter& g, const QPoint& coinHautGauche) const;

    // Whether the canvas point at (mx, my) in picture pixels belongs to the picture:
    // the mask's (red + green + blue) / 3 at or below seuil. Outside the picture: false.
    bool maskHit(int mx, int my, int seuil) const
    {
        const QImage& m = mask();
        if (mx < 0 || my < 0 || mx >= width() || my >= height())
            return false;
        if (m.isNull())
            return true;
        if (m.format() == QImage::Format_Grayscale8)
            return m.constScanLine(my)[mx] <= seuil;
        const QRgb p = reinterpret_cast<const QRgb*>(m.constScanLine(my))[mx];
        // v = (r + g + b) / 3 <= seuil, kept in integers so the comparison is exact.
        return qRed(p) + qGreen(p) + qBlue(p) <= 3 * seuil;
    }

private:
    struct Donnees;
    QSharedDataPointer<Donnees> d;
};
