// SPDX-License-Identifier: GPL-3.0-or-later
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

// The scale pictures are drawn at: 1 for the files themselves, 2 for their @2x
// versions. The drawing code keeps working in 1x pixels (sizes, coordinates, pen
// widths); Toile and imageVide turn them into pixels at this scale.
int echelle();
// Sets the scale for its lifetime.
class AEchelle {
public:
    explicit AEchelle(int echelle);
    ~AEchelle();
    AEchelle(const AEchelle&) = delete;
    AEchelle& operator=(const AEchelle&) = delete;

private:
    int m_avant;
};

// Sized in 1x pixels, made of largeur x hauteur times echelle() squared pixels.
class Toile {
public:
    Toile(int largeur, int hauteur);

    int largeur() const { return m_largeur / m_echelle; }  // in 1x pixels
    int hauteur() const { return m_hauteur / m_echelle; }
    // A pixel, at the canvas's scale.
    Rgba& at(int x, int y) { return m_pixels[std::size_t(y) * std::size_t(m_largeur) + std::size_t(x)]; }
    const Rgba& at(int x, int y) const { return m_pixels[std::size_t(y) * std::size_t(m_largeur) + std::size_t(x)]; }

    // Composites the shader (straight colour, coverage in a) over the canvas,
    // inside the zone, with sous x sous samples per pixel; zone and shader in 1x pixels.
    void peindre(const QRectF& zone, int sous, const Shader& shader);
    // Composites an image (sRGB, any format, at the canvas's scale) over the canvas
    // at (x, y) in 1x pixels.
    void composer(const QImage& image, int x = 0, int y = 0);
    // Straight 8-bit sRGB with alpha, at the canvas's scale.
    QImage versImage() const;

private:
    int m_echelle;
    int m_largeur;
    int m_hauteur;
    std::vector<Rgba> m_pixels;
};

// A transparent ARGB32_Premultiplied image ready for QPainter: largeur x hauteur
// 1x pixels at the current scale, so that a painter on it draws in 1x pixels.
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
// The game's own 1x pictures keep the encoder's default effort, so their bytes stay
// what they have always been; the @2x pictures and the desktop icons are packed at
// zlib's best compression (the same pixels, about 6 % fewer bytes).
enum class Compression { Habituelle, Maximale };
QByteArray png(QImage image, Compression compression = Compression::Habituelle);
// The encoded JPEG bytes at that quality (0 to 100), identical on every run of the same
// build: baseline, optimised Huffman tables, fixed resolution, no comment.
QByteArray jpeg(QImage image, int qualite);

}
