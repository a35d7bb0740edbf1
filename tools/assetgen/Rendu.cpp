// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rendu.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace Rendu {

namespace {

// 96 dots per inch: the PNG resolution chunk must not depend on the screen.
constexpr int kPointsParMetre = 3780;

// A function-local static holding the current scale factor, starting at 1; everything that reads
// echelle() shares it.
int& echelleCourante()
{
    static int e = 1;
    return e;
}

}

int echelle() { return echelleCourante(); }

// Saves the current scale and sets e; the destructor puts the saved value back, so nested scopes
// unwind in order. Toiles and images read the scale when they are created, so it must be set
// before they are.
AEchelle::AEchelle(int e)
    : m_avant(echelleCourante())
{
    echelleCourante() = e;
}

AEchelle::~AEchelle() { echelleCourante() = m_avant; }

// sRGB decoding after clamping with borner's defaults, the linear segment below 0.04045 and the
// 2.4 power above: 0.5 gives about 0.214.
double versLineaire(double s)
{
    s = borner(s);
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double versSrgb(double l)
{
    l = borner(l);
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

Rgba depuisHex(unsigned hex, double alpha)
{
    return {versLineaire(double((hex >> 16) & 0xff) / 255.0), versLineaire(double((hex >> 8) & 0xff) / 255.0),
            versLineaire(double(hex & 0xff) / 255.0), alpha};
}

// Blends each channel and alpha linearly; t is not clamped, so values outside 0 to 1 extrapolate.
Rgba melanger(const Rgba& a, const Rgba& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

double borner(double x, double bas, double haut) { return std::min(haut, std::max(bas, x)); }

// Smoothstep between the two edges: t = 0.25 gives 0.15625, and t = 0.5 gives 0.5.
double lisser(double bord0, double bord1, double x)
{
    const double t = borner((x - bord0) / (bord1 - bord0));
    return t * t * (3.0 - 2.0 * t);
}

// The pixel size is the requested size times the scale at construction, and the buffer holds one
// Rgba per pixel.
Toile::Toile(int largeur, int hauteur)
    : m_echelle(echelle()),
      m_largeur(largeur * m_echelle),
      m_hauteur(hauteur * m_echelle),
      m_pixels(std::size_t(m_largeur) * std::size_t(m_hauteur))
{
}

// zone is in unscaled units, turned into device pixels and clipped to the canvas. Each pixel takes
// sous × sous samples at sub-cell centres (with 4: offsets 0.125, 0.375 …, each weighted 1/16),
// passed to the shader in unscaled coordinates. The samples are premultiplied, averaged and laid
// over the pixel's premultiplied value with the "over" rule.
void Toile::peindre(const QRectF& zone, int sous, const Shader& shader)
{
    const double e = m_echelle;
    const int x0 = std::max(0, int(std::floor(zone.left() * e)));
    const int y0 = std::max(0, int(std::floor(zone.top() * e)));
    const int x1 = std::min(m_largeur, int(std::ceil(zone.right() * e)));
    const int y1 = std::min(m_hauteur, int(std::ceil(zone.bottom() * e)));
    const double pas = 1.0 / sous;
    const double poids = 1.0 / (sous * sous);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgba somme;
            for (int j = 0; j < sous; ++j) {
                for (int i = 0; i < sous; ++i) {
                    const Rgba c = shader((x + (i + 0.5) * pas) / e, (y + (j + 0.5) * pas) / e);
                    // Only alpha is clamped before weighting; colour values pass through as the
                    // shader gives them.
                    const double a = borner(c.a);
                    somme.r += c.r * a;
                    somme.g += c.g * a;
                    somme.b += c.b * a;
                    somme.a += a;
                }
            }
            Rgba& d = at(x, y);
            const double a = somme.a * poids;
            const double reste = 1.0 - a;
            d.r = somme.r * poids + d.r * reste;
            d.g = somme.g * poids + d.g * reste;
            d.b = somme.b * poids + d.b * reste;
            d.a = a + d.a * reste;
        }
    }
}

// ox and oy are scaled, but the image's own pixels map one to one onto device pixels. Each 8-bit
// sRGB pixel is linearised and laid over the canvas with its straight alpha; pixels off the canvas
// and fully transparent ones are skipped.
void Toile::composer(const QImage& image, int ox, int oy)
{
    ox *= m_echelle;
    oy *= m_echelle;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const int ty = oy + y;
        if (ty < 0 || ty >= m_hauteur)
            continue;
        const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int tx = ox + x;
            if (tx < 0 || tx >= m_largeur)
                continue;
            const QRgb p = ligne[x];
            const double a = qAlpha(p) / 255.0;
            if (a <= 0.0)
                continue;
            Rgba& d = at(tx, ty);
            const double reste = 1.0 - a;
            d.r = versLineaire(qRed(p) / 255.0) * a + d.r * reste;
            d.g = versLineaire(qGreen(p) / 255.0) * a + d.g * reste;
            d.b = versLineaire(qBlue(p) / 255.0) * a + d.b * reste;
            d.a = a + d.a * reste;
        }
    }
}

// Undoes the premultiplication, encodes to sRGB and rounds to 8 bits; a pixel with zero alpha
// becomes transparent black.
QImage Toile::versImage() const
{
    QImage image(m_largeur, m_hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < m_hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m_largeur; ++x) {
            const Rgba& p = at(x, y);
            const double a = borner(p.a);
            if (a <= 0.0) {
                ligne[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            auto canal = [a](double v) { return int(std::lround(versSrgb(v / a) * 255.0)); };
            ligne[x] = qRgba(canal(p.r), canal(p.g), canal(p.b), int(std::lround(a * 255.0)));
        }
    }
    return image;
}

// The device pixel ratio makes a QPainter on this image work in unscaled units while the pixels
// are e times as many.
QImage imageVide(int largeur, int hauteur)
{
    const int e = echelle();
    QImage image(largeur * e, hauteur * e, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(e);
    image.fill(Qt::transparent);
    return image;
}

// Only fully transparent pixels take the fond colour; partly transparent ones keep their straight
// colour and are forced opaque.
QImage sansAlpha(const QImage& image, QRgb fond)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage sortie(source.width(), source.height(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(sortie.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            d[x] = qAlpha(s[x]) == 0 ? (fond | 0xff000000u) : (s[x] | 0xff000000u);
    }
    return sortie;
}

// Grey = 255 − alpha: opaque pixels give black and empty ones white, the convention masquer reads
// back.
QImage masqueDe(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage masque(source.width(), source.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* d = masque.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            d[x] = uchar(255 - qAlpha(s[x]));
    }
    return masque;
}

// couverture is row-major, index y × largeur + x, and must hold largeur × hauteur values; full
// coverage gives black.
QImage masqueDeCouverture(const std::vector<double>& couverture, int largeur, int hauteur)
{
    QImage masque(largeur, hauteur, QImage::Format_Grayscale8);
    for (int y = 0; y < hauteur; ++y) {
        uchar* d = masque.scanLine(y);
        for (int x = 0; x < largeur; ++x)
            d[x] = uchar(255 - std::lround(borner(couverture[std::size_t(y * largeur + x)]) * 255.0));
    }
    return masque;
}

QByteArray png(QImage image, Compression compression)
{
    image.setDotsPerMeterX(kPointsParMetre);
    image.setDotsPerMeterY(kPointsParMetre);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // For PNG, Qt takes a quality of 0 as zlib's level 9; -1 leaves zlib's default.
    image.save(&tampon, "PNG", compression == Compression::Maximale ? 0 : -1);
    return octets;
}

QByteArray jpeg(QImage image, int qualite)
{
    image.setDotsPerMeterX(kPointsParMetre);
    image.setDotsPerMeterY(kPointsParMetre);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "JPEG");
    ecrivain.setQuality(qualite);
    ecrivain.setOptimizedWrite(true);
    // JPEG has no alpha channel, so the image is flattened to RGB32 first; a failed write returns
    // an empty array.
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return octets;
}

}
