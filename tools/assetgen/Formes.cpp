// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formes.h"

#include <cmath>

namespace Formes {

namespace {

// Pi written out to double precision, for the star's angles.
constexpr double kPi = 3.14159265358979323846;

struct Vec {
    double x, y, z;
};

// Divides each component by the length, so v must not be the zero vector; the results would not be
// finite.
Vec normer(Vec v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

double scalaire(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Unit light direction in image axes (y down): towards the upper left and out of the screen,
// towards the viewer.
const Vec kLumiere = normer({-0.55, -0.75, 0.9});
// Halfway vector between the light and the viewer, who looks along +z: the sum of the two unit
// vectors, renormalised. It drives the highlight's position.
const Vec kMiLumiere = normer({kLumiere.x, kLumiere.y, kLumiere.z + 1.0});
// Light bounced back from the board onto the lower right of a piece.
const Vec kRebond = normer({0.6, 0.7, 0.25});

}

// Works in units of the radius: dx and dy run from -1 to 1 across the disc, and any point with d2
// of 1 or more returns a default Rgba. Colour channels are not clamped here, so a bright highlight
// can push them above 1.
Rendu::Rgba sphere(const Sphere& s, double x, double y)
{
    const double dx = (x - s.cx) / s.rayon;
    const double dy = (y - s.cy) / s.rayon;
    const double d2 = dx * dx + dy * dy;
    if (d2 >= 1.0)
        return {};
    const double nzBrut = std::sqrt(1.0 - d2);
    // Bombe blends the true sphere height with a constant 0.9. With bombe 1 the normal is the
    // sphere's; with bombe 0.5 at the centre, z = 0.5 + 0.45 = 0.95, so the dome's shading is
    // flatter.
    const Vec n = normer({dx, dy, nzBrut * s.bombe + (1.0 - s.bombe) * 0.9});
    const double diffus = std::max(0.0, scalaire(n, kLumiere));
    const double h = std::max(0.0, scalaire(n, kMiLumiere));
    // Two highlight lobes: a tight spot (power 70) and a broad soft glow (power 10), both scaled
    // by brillance.
    const double speculaire = s.brillance * (0.85 * std::pow(h, 70.0) + 0.10 * std::pow(h, 10.0));
    const double rebond = 0.10 * std::max(0.0, scalaire(n, kRebond));
    // Rim term: 0 where the normal faces the viewer (n.z = 1), rising towards the silhouette.
    const double bord = std::pow(1.0 - n.z, 3.0);
    // Ambient light between 0.14 and 0.24, stronger where the normal points up (negative n.y).
    const double ciel = 0.14 + 0.10 * (0.5 - 0.5 * n.y);
    const double eclairage = ciel + 0.92 * diffus + rebond;
    Rendu::Rgba c;
    c.r = s.couleur.r * eclairage + speculaire + 0.05 * bord;
    c.g = s.couleur.g * eclairage + speculaire + 0.05 * bord;
    c.b = s.couleur.b * eclairage + speculaire + 0.06 * bord;
    // A dark line right at the silhouette keeps light pieces apart from light skins.
    const double contour = Rendu::lisser(0.80, 1.0, d2) * 0.35;
    c.r *= 1.0 - contour;
    c.g *= 1.0 - contour;
    c.b *= 1.0 - contour;
    c.a = 1.0;
    return c;
}

// Alpha is opacite out to rayon - flou and falls smoothly to 0 at rayon + flou. The centre is used
// exactly as given.
Rendu::Rgba ombre(double cx, double cy, double rayon, double flou, double opacite, double x, double y)
{
    const double d = Rendu::norme(x - cx, y - cy);
    const double a = opacite * (1.0 - Rendu::lisser(rayon - flou, rayon + flou, d));
    return {0.0, 0.0, 0.0, a};
}

Rendu::Rgba trou(double cx, double cy, double rayon, double x, double y)
{
    const double dx = x - cx;
    const double dy = y - cy;
    const double d = Rendu::norme(dx, dy);
    // Width of the lip ring drawn just outside the hole's radius.
    const double levre = 1.1;
    if (d >= rayon + levre)
        return {};
    // Direction towards the light, in the board's plane.
    const double versLumiere = d > 1e-9 ? -(dx * 0.6 + dy * 0.8) / d : 0.0;
    // Lip example: a point straight below the centre has dx = 0 and dy > 0, so versLumiere = -0.8.
    // Clair is then 0.8, and the lip there is white with alpha t × 0.44.
    if (d >= rayon) {
        // The lip: lit on the side away from the light (it faces it), dark opposite.
        const double t = 1.0 - (d - rayon) / levre;
        const double clair = Rendu::borner(-versLumiere);
        const double sombre = Rendu::borner(versLumiere);
        const double a = t * (0.55 * clair + 0.25 * sombre);
        const double v = clair > sombre ? 1.0 : 0.0;
        return {v, v, v, a};
    }
    // Inside: the wall on the light's side is in shadow, the far wall catches light.
    const double u = d / rayon;
    const double paroi = Rendu::lisser(0.55, 1.0, u);
    const double ombrePropre = 0.5 + 0.5 * versLumiere;
    const double fond = 0.62 + 0.18 * (1.0 - u);
    const double a = Rendu::borner(fond + paroi * (0.22 * ombrePropre - 0.18 * (1.0 - ombrePropre)));
    const double v = 0.02 + 0.10 * paroi * (1.0 - ombrePropre);
    // Near-black with a warm cast: red is kept more than green, and green more than blue.
    return {v * 0.9, v * 0.8, v * 0.7, a};
}

QPainterPath symbole(int k)
{
    QPainterPath p;
    // With winding fill, overlapping subpaths such as the plus's two bars or the saltire's arms
    // fill as one shape, with no hole where they cross.
    p.setFillRule(Qt::WindingFill);
    switch (k) {
    case 0:  // dot
        p.addEllipse(QPointF(0, 0), 0.62, 0.62);
        break;
    case 1:  // square
        p.addRect(QRectF(-0.58, -0.58, 1.16, 1.16));
        break;
    case 2: {  // triangle
        p.moveTo(0.0, -0.78);
        p.lineTo(0.80, 0.60);
        p.lineTo(-0.80, 0.60);
        p.closeSubpath();
        break;
    }
    case 3: {  // five-pointed star
        // Ten vertices alternate between the outer radius 1 and the inner radius 0.47, 36 degrees
        // apart. They start straight up and are shifted down by 0.06.
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 == 0) ? 1.0 : 0.47;
            const double a = -kPi / 2.0 + i * kPi / 5.0;
            const QPointF q(r * std::cos(a), r * std::sin(a) + 0.06);
            if (i == 0)
                p.moveTo(q);
            else
                p.lineTo(q);
        }
        p.closeSubpath();
        break;
    }
    case 4:  // plus
        p.addRect(QRectF(-0.80, -0.24, 1.60, 0.48));
        p.addRect(QRectF(-0.24, -0.80, 0.48, 1.60));
        break;
    case 5: {  // diamond
        p.moveTo(0.0, -0.85);
        p.lineTo(0.62, 0.0);
        p.lineTo(0.0, 0.85);
        p.lineTo(-0.62, 0.0);
        p.closeSubpath();
        break;
    }
    case 6: {  // heart
        p.moveTo(0.0, 0.78);
        p.cubicTo(-0.35, 0.45, -0.90, 0.10, -0.82, -0.30);
        p.cubicTo(-0.74, -0.72, -0.18, -0.82, 0.0, -0.38);
        p.cubicTo(0.18, -0.82, 0.74, -0.72, 0.82, -0.30);
        p.cubicTo(0.90, 0.10, 0.35, 0.45, 0.0, 0.78);
        p.closeSubpath();
        break;
    }
    case 7: {  // crescent
        QPainterPath disque;
        disque.addEllipse(QPointF(0, 0), 0.78, 0.78);
        QPainterPath creux;
        creux.addEllipse(QPointF(0.40, -0.30), 0.64, 0.64);
        p = disque.subtracted(creux);
        break;
    }
    case 8: {  // saltire
        QPainterPath barre;
        barre.addRect(QRectF(-0.92, -0.22, 1.84, 0.44));
        QTransform t1;
        t1.rotate(45);
        QTransform t2;
        t2.rotate(-45);
        p.addPath(t1.map(barre));
        p.addPath(t2.map(barre));
        break;
    }
    case 9: {  // ring
        QPainterPath disque;
        disque.addEllipse(QPointF(0, 0), 0.78, 0.78);
        QPainterPath creux;
        creux.addEllipse(QPointF(0, 0), 0.40, 0.40);
        p = disque.subtracted(creux);
        break;
    }
    case 10:  // two bars
        p.addRect(QRectF(-0.78, -0.56, 1.56, 0.40));
        p.addRect(QRectF(-0.78, 0.16, 1.56, 0.40));
        break;
    // Also reached by any k outside 0 to 10, including negative values.
    default: {  // three dots
        p.addEllipse(QPointF(0.0, -0.46), 0.30, 0.30);
        p.addEllipse(QPointF(-0.52, 0.40), 0.30, 0.30);
        p.addEllipse(QPointF(0.52, 0.40), 0.30, 0.30);
        break;
    }
    }
    return p;
}

}
