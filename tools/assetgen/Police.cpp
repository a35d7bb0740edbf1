// SPDX-License-Identifier: GPL-3.0-or-later
#include "Police.h"

namespace Police {

namespace {

// Glyphs in a box of height 1 (y down from the cap line at 0 to the baseline at 1).
struct Glyphe {
    // Advance of the glyph in cap heights, not counting the letter spacing.
    double largeur;
    QPainterPath chemin;
};

// Builds an open polyline: a move to the first point, then lines to the rest; an empty list gives
// an empty path.
QPainterPath ligne(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool premier = true;
    for (const QPointF& q : points) {
        if (premier)
            p.moveTo(q);
        else
            p.lineTo(q);
        premier = false;
    }
    return p;
}

Glyphe glyphe(QChar c)
{
    QPainterPath p;
    switch (c.toUpper().unicode()) {
    case 'A':
        p = ligne({{0, 1}, {0.35, 0}, {0.7, 1}});
        p.addPath(ligne({{0.12, 0.65}, {0.58, 0.65}}));
        return {0.7, p};
    case 'B':
        p.moveTo(0, 1);
        p.lineTo(0, 0);
        p.lineTo(0.38, 0);
        // The two bowls of B are separate subpaths meeting at (0.38, 0.48), with the upper bowl
        // drawn narrower than the lower.
        p.cubicTo(0.64, 0, 0.64, 0.48, 0.38, 0.48);
        p.lineTo(0, 0.48);
        p.moveTo(0.38, 0.48);
        p.cubicTo(0.70, 0.48, 0.70, 1, 0.40, 1);
        p.lineTo(0, 1);
        return {0.62, p};
    case 'C':
        p.moveTo(0.66, 0.16);
        p.cubicTo(0.52, -0.06, 0.0, -0.06, 0.0, 0.5);
        p.cubicTo(0.0, 1.06, 0.52, 1.06, 0.66, 0.84);
        return {0.66, p};
    case 'D':
        p.moveTo(0, 0);
        p.lineTo(0, 1);
        p.lineTo(0.3, 1);
        p.cubicTo(0.78, 1, 0.78, 0, 0.3, 0);
        p.closeSubpath();
        return {0.66, p};
    case 'E':
        p = ligne({{0.58, 0}, {0, 0}, {0, 1}, {0.58, 1}});
        p.addPath(ligne({{0, 0.5}, {0.46, 0.5}}));
        return {0.58, p};
    case 'H':
        p = ligne({{0, 0}, {0, 1}});
        p.addPath(ligne({{0.66, 0}, {0.66, 1}}));
        p.addPath(ligne({{0, 0.5}, {0.66, 0.5}}));
        return {0.66, p};
    case 'I':
        return {0.0, ligne({{0, 0}, {0, 1}})};
    case 'K':
        p = ligne({{0, 0}, {0, 1}});
        p.addPath(ligne({{0.6, 0}, {0, 0.62}}));
        p.addPath(ligne({{0.2, 0.42}, {0.62, 1}}));
        return {0.62, p};
    case 'L':
        return {0.52, ligne({{0, 0}, {0, 1}, {0.52, 1}})};
    case 'M':
        return {0.8, ligne({{0, 1}, {0, 0}, {0.4, 0.7}, {0.8, 0}, {0.8, 1}})};
    case 'N':
        return {0.66, ligne({{0, 1}, {0, 0}, {0.66, 1}, {0.66, 0}})};
    case 'O':
        p.addEllipse(QRectF(0, 0, 0.8, 1));
        return {0.8, p};
    case 'P':
        p.moveTo(0, 1);
        p.lineTo(0, 0);
        p.lineTo(0.36, 0);
        p.cubicTo(0.72, 0, 0.72, 0.54, 0.36, 0.54);
        p.lineTo(0, 0.54);
        return {0.6, p};
    case 'Q':
        p.addEllipse(QRectF(0, 0, 0.8, 1));
        // The tail of Q runs to y = 1.06, just under the baseline.
        p.addPath(ligne({{0.48, 0.70}, {0.84, 1.06}}));
        return {0.82, p};
    case 'R':
        p.moveTo(0, 1);
        p.lineTo(0, 0);
        p.lineTo(0.36, 0);
        p.cubicTo(0.72, 0, 0.72, 0.54, 0.36, 0.54);
        p.lineTo(0, 0.54);
        p.moveTo(0.3, 0.54);
        p.lineTo(0.64, 1);
        return {0.64, p};
    case 'S':
        p.moveTo(0.6, 0.14);
        p.cubicTo(0.48, -0.04, 0.02, -0.06, 0.04, 0.26);
        p.cubicTo(0.06, 0.56, 0.62, 0.42, 0.62, 0.74);
        p.cubicTo(0.62, 1.06, 0.12, 1.06, 0.0, 0.86);
        return {0.62, p};
    case 'T':
        p = ligne({{0, 0}, {0.68, 0}});
        p.addPath(ligne({{0.34, 0}, {0.34, 1}}));
        return {0.68, p};
    case 'U':
        p.moveTo(0, 0);
        p.lineTo(0, 0.64);
        p.cubicTo(0, 1.12, 0.66, 1.12, 0.66, 0.64);
        p.lineTo(0.66, 0);
        return {0.66, p};
    case 'V':
        return {0.7, ligne({{0, 0}, {0.35, 1}, {0.7, 0}})};
    case 'W':
        return {0.96, ligne({{0, 0}, {0.22, 1}, {0.48, 0.28}, {0.74, 1}, {0.96, 0}})};
    case 'X':
        p = ligne({{0, 0}, {0.64, 1}});
        p.addPath(ligne({{0.64, 0}, {0, 1}}));
        return {0.64, p};
    case 'Y':
        p = ligne({{0, 0}, {0.34, 0.5}, {0.68, 0}});
        p.addPath(ligne({{0.34, 0.5}, {0.34, 1}}));
        return {0.68, p};
    case '6':
        p.moveTo(0.56, 0.08);
        p.cubicTo(0.34, -0.06, 0.0, 0.02, 0.0, 0.62);
        p.addEllipse(QRectF(0.0, 0.3, 0.6, 0.7));
        return {0.6, p};
    case '+':
        p = ligne({{0, 0.55}, {0.5, 0.55}});
        p.addPath(ligne({{0.25, 0.30}, {0.25, 0.80}}));
        return {0.5, p};
    case '.':
        // The dot is a closed circle of radius 0.05 resting on the baseline; whether it is filled
        // depends on how the caller paints the path.
        p.addEllipse(QPointF(0.05, 0.95), 0.05, 0.05);
        return {0.1, p};
    default:
        return {0.26, p};  // space and anything unknown
    }
}

}

// Scales each glyph by hauteur, then shifts it to (x, −hauteur), so glyph y = 0 lands on −hauteur
// and y = 1 on the baseline. At hauteur 10 the apex (0.35, 0) of a first A maps to (3.5, −10), and
// x then advances by (0.7 + 0.3) × 10 = 10.
QPainterPath traits(const QString& texte, double hauteur, double espacement)
{
    QPainterPath tout;
    double x = 0.0;
    for (const QChar c : texte) {
        const Glyphe g = glyphe(c);
        QTransform t;
        t.translate(x, -hauteur);
        t.scale(hauteur, hauteur);
        tout.addPath(t.map(g.chemin));
        x += (g.largeur + espacement) * hauteur;
    }
    return tout;
}

// Sums the same advances as traits and drops the spacing after the last glyph: "IT" at hauteur 10
// gives 3 + 9.8 − 3 = 9.8; empty text gives 0.
double largeur(const QString& texte, double hauteur, double espacement)
{
    double x = 0.0;
    for (const QChar c : texte)
        x += (glyphe(c).largeur + espacement) * hauteur;
    return texte.isEmpty() ? 0.0 : x - espacement * hauteur;
}

}
