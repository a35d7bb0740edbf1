#pragma once

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

// Drawing helpers shared by every picture of the generator. Shading is computed
// in linear light on a floating-point canvas (Toile), supersampled, and only
// turned into 8-bit sRGB at the end; QPainter is used for flat vector shapes.
namespace Rendu {

// A colour in linear light, with coverage; premultiplied inside a Toile,
// straight when a shader returns it.
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

double versLineaire(double srgb);  // 0..1 -> 0..1
double versSrgb(double lineaire);  // 0..1 -> 0..1
Rgba depuisHex(unsigned hex, double alpha = 1.0);  // 0xRRGGBB, sRGB
Rgba melanger(const Rgba& a, const Rgba& b, double t);
double lisser(double bord0, double bord1, double x);  // smoothstep
double borner(double x, double bas = 0.0, double haut = 1.0);
inline double norme(double x, double y) { return std::sqrt(x * x + y * y); }

using Shader = std::function<Rgba(double x, double y)>;

class Toile {
public:
    Toile(int largeur, int hauteur);

    int largeur() const { return m_largeur; }
    int hauteur() const { return m_hauteur; }
    Rgba& at(int x, int y) { return m_pixels[std::size_t(y) * std::size_t(m_largeur) + std::size_t(x)]; }
    const Rgba& at(int x, int y) const { return m_pixels[std::size_t(y) * std::size_t(m_largeur) + std::size_t(x)]; }

    // Composites the shader (straight colour, coverage in a) over the canvas,
    // inside the zone, with sous x sous samples per pixel.
    void peindre(const QRectF& zone, int sous, const Shader& shader);
    // Composites an image (sRGB, any format) over the canvas at (x, y).
    void composer(const QImage& image, int x = 0, int y = 0);
    // Straight 8-bit sRGB with alpha.
    QImage versImage() const;

private:
    int m_largeur;
    int m_hauteur;
    std::vector<Rgba> m_pixels;
};

// A transparent ARGB32_Premultiplied image ready for QPainter.
QImage imageVide(int largeur, int hauteur);
// The opaque picture of a sprite: the straight colour where it has coverage,
// the background colour elsewhere.
QImage sansAlpha(const QImage& image, QRgb fond = qRgb(255, 255, 255));
// The grey mask of a sprite: black opaque, white transparent.
QImage masqueDe(const QImage& image);
// An opaque grey mask from coverage alone, for sprites whose pictures differ
// but must share one mask.
QImage masqueDeCouverture(const std::vector<double>& couverture, int largeur, int hauteur);

// The encoded PNG bytes, identical on every run (fixed resolution, no text chunks).
QByteArray png(QImage image);

}
