// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dessins.h"

#include "Formes.h"
#include "Hasard.h"
#include "Plateau.h"
#include "Police.h"

#include <QPainter>

#include <cmath>

namespace Dessins {

using Rendu::Rgba;

namespace {

// Every peindre call in this file passes this same value, so all the painted pictures share one
// setting.
constexpr int kSous = 4;

// Signed distance to a rounded rectangle (negative inside).
double distanceRect(double x, double y, const QRectF& r, double rayon)
{
    // How far the point lies beyond the box shrunk by rayon on each side, folded into one quadrant
    // by abs; a negative value means inside the shrunk box along that axis.
    const double qx = std::abs(x - r.center().x()) - (r.width() / 2.0 - rayon);
    const double qy = std::abs(y - r.center().y()) - (r.height() / 2.0 - rayon);
    // Outside the shrunk box on either axis, ext is the point's distance from it, taking norme as
    // a length; inside on both axes it is zero.
    const double ext = Rendu::norme(std::max(qx, 0.0), std::max(qy, 0.0));
    // The min term adds the depth inside when both axes are inside, and subtracting rayon grows
    // the box back out with round corners. Example, r (0, 0, 20, 10), rayon 2: at (10, 5), qx = −8
    // and qy = −3, giving −3 − 2 = −5, five pixels inside the top and bottom edges; at (25, 5), qx
    // = 7, giving 7 − 2 = 5, five pixels right of the edge.
    return ext + std::min(std::max(qx, qy), 0.0) - rayon;
}

// Channels and alpha are on a 0–1 scale here: gris(1.0) is white and gris(0.0, a) a black shadow.
Rgba gris(double v, double a = 1.0) { return {v, v, v, a}; }

// Alpha is kept. The factor may exceed 1 to brighten, and nothing here limits the result.
Rgba teinte(const Rgba& c, double facteur) { return {c.r * facteur, c.g * facteur, c.b * facteur, c.a}; }

// Light reflected by a surface leaning towards (nx, ny) (unit-ish, in the board's
// plane) by the given amount: > 1 facing the light, < 1 turned away.
double eclairagePente(double nx, double ny, double pente)
{
    // The light comes from the upper left, along the unit vector −(0.6, 0.8). For a surface
    // leaning straight up (0, −1) with pente 0.9, the result is 1 + 0.9 × 0.8 = 1.72. Leaning
    // right (1, 0), it is 1 − 0.54 = 0.46.
    const double versLumiere = -(nx * 0.6 + ny * 0.8);
    return 1.0 + pente * versLumiere;
}

}

// ---------------------------------------------------------------- drop zones

Paire dropZone(int trous)
{
    // The corner radius of the band is also kDemiHauteur (see distanceRect below), so both ends of
    // the band are half circles.
    constexpr double kMilieu = Plateau::kZoneHauteur / 2.0;
    constexpr double kDemiHauteur = 12.5;
    // Right end a few pixels past the last hole; the left end runs under the
    // key pegs and fades out there.
    const double derniereColonne = trous == 4 ? 4 : 5;
    // The last hole's column x, less kZoneX − kZoneLargeur / 2 (taken as the zone's left edge),
    // gives zone-local x; half a pawn plus 6 px is then added.
    const double droite = Plateau::colonneX(int(derniereColonne)) - (Plateau::kZoneX - Plateau::kZoneLargeur / 2.0)
                          + Plateau::kPionTaille / 2.0 + 6.0;
    // The band starts 30 px left of the canvas, so its rounded left end is never drawn, and its
    // width of droite + 30 puts the right end exactly at droite.
    const QRectF bande(-30.0, kMilieu - kDemiHauteur, droite + 30.0, 2.0 * kDemiHauteur);
    Rendu::Toile toile(Plateau::kZoneLargeur, Plateau::kZoneHauteur);
    const Rgba ambre = Rendu::depuisHex(0xE0A020);
    const Rgba creme = Rendu::depuisHex(0xFFF1B8);
    toile.peindre(QRectF(0, 0, Plateau::kZoneLargeur, Plateau::kZoneHauteur), kSous, [&](double x, double y) {
        const double d = distanceRect(x, y, bande, kDemiHauteur);
        // Multiplied into every alpha at the end of the lambda, so the glow, the rim and the
        // inside all take this fade along x.
        const double fondu = Rendu::lisser(0.0, 20.0, x);
        Rgba c;
        if (d > 0.0) {
            // A soft amber glow around the band.
            const double t = Rendu::borner(1.0 - d / 5.0);
            c = ambre;
            c.a = 0.30 * t * t;
        } else if (d > -1.6) {
            // A rim 1.6 px wide just inside the edge: amber darkened to 85%, nearly opaque.
            c = teinte(ambre, 0.85);
            c.a = 0.95;
        } else {
            // Lighter towards the top, as if the band were a little raised.
            const double v = (y - (kMilieu - kDemiHauteur)) / (2.0 * kDemiHauteur);
            // v runs from 0 at the band's top to 1 at its bottom, so the mix factor goes from 0.15
            // to 0.50.
            c = Rendu::melanger(creme, ambre, 0.15 + 0.35 * v);
            // The 1.4 px just inside the rim (d between −3 and −1.6) gets alpha 0.67; deeper in,
            // 0.42.
            c.a = 0.42 + (d > -3.0 ? 0.25 : 0.0);
        }
        c.a *= fondu;
        return c;
    });
    const QImage image = toile.versImage();
    // The colour picture, with alpha dropped, and the mask, both taken from the same rendered
    // image.
    return {Rendu::sansAlpha(image), Rendu::masqueDe(image)};
}

Paire dropZoneCheck()
{
    // Carries the check marks only: the zone itself stays fully transparent.
    const int e = Rendu::echelle();
    // Sized by multiplying with Rendu::echelle() directly, whereas the Toile pictures pass the
    // nominal size to Toile.
    QImage image(Plateau::kZoneLargeur * e, Plateau::kZoneHauteur * e, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    QImage masque(Plateau::kZoneLargeur * e, Plateau::kZoneHauteur * e, QImage::Format_Grayscale8);
    // A uniform mask of 255, with white colour under it: no check mark is drawn into either image.
    masque.fill(255);
    return {image, masque};
}

// ---------------------------------------------------------------- hood

namespace {

// The body starts 1.5 px in, leaving room on the canvas for the shadow painted 1.2 px right and 2
// px down.
const QRectF kCapotCorps(1.5, 1.5, 160.0, 55.0);
constexpr double kCapotRayon = 11.0;
// The plate's centre y, 39.5, is the line at which its rim switches from the shaded upper lip to
// the lit lower lip.
const QRectF kCapotEtiquette(22.5, 28.5, 120.0, 22.0);
constexpr double kEtiquetteRayon = 5.0;

// The noise is scaled 0.04 along x and 1.7 along y, so it changes far faster vertically, giving
// horizontal streaks. The sheen is a bell curve peaking at y = 13; at y = 6 and y = 20 it falls to
// 1/e of its 0.10. The base grey goes from 0.60 at the top to 0.32 at the bottom. Blue is weighted
// 1.02 against red's 0.96 for a cool tint.
Rgba metal(double x, double y, std::uint32_t graine)
{
    // Brushed aluminium: fine horizontal streaks over a soft vertical gradient.
    const double stries = 0.05 * Hasard::fbm(x * 0.04, y * 1.7, 3, graine) + 0.025 * Hasard::bruit(x * 0.5, y * 3.1, graine + 7);
    // A broad sheen along the upper part: the lid is gently curved.
    const double reflet = 0.10 * std::exp(-std::pow((y - 13.0) / 7.0, 2.0));
    const double v = 0.60 - 0.28 * (y / Plateau::kCapotHauteur) + stries + reflet;
    return {v * 0.96, v * 0.98, v * 1.02, 1.0};
}

void dessinerVis(Rendu::Toile& toile, double cx, double cy)
{
    Formes::Sphere s;
    s.cx = cx;
    s.cy = cy;
    s.rayon = 3.6;
    s.couleur = Rendu::depuisHex(0xB8BCC2);
    s.brillance = 0.8;
    s.bombe = 0.5;
    // Painted only in the 10 × 10 square around the screw. The sphere wins wherever it has any
    // alpha; elsewhere its shadow, offset 0.6 px right and 0.8 px down, shows.
    toile.peindre(QRectF(cx - 5, cy - 5, 10, 10), kSous, [&](double x, double y) {
        const Rgba o = Formes::ombre(cx + 0.6, cy + 0.8, 3.8, 0.8, 0.45, x, y);
        const Rgba v = Formes::sphere(s, x, y);
        return v.a > 0 ? v : o;
    });
    // The slot is stroked with QPainter on a separate empty layer the size of the canvas, then
    // composed on top. A dark line is drawn first, then a fainter white line shifted down and
    // right, which gives an engraved edge.
    QImage fente = Rendu::imageVide(toile.largeur(), toile.hauteur());
    QPainter p(&fente);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 44, 50, 200), 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(cx - 2.3, cy + 2.3), QPointF(cx + 2.3, cy - 2.3));
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(cx - 2.0, cy + 2.9), QPointF(cx + 2.9, cy - 2.0));
    p.end();
    toile.composer(fente);
}

}

Paire capot()
{
    Rendu::Toile toile(Plateau::kCapotLargeur, Plateau::kCapotHauteur);
    const QRectF tout(0, 0, Plateau::kCapotLargeur, Plateau::kCapotHauteur);
    // Shadow on the board, down and right.
    toile.peindre(tout, kSous, [](double x, double y) {
        // The same rounded body, shifted 1.2 px right and 2 px down, gives a shadow of at most
        // 0.45 alpha.
        const double d = distanceRect(x - 1.2, y - 2.0, kCapotCorps, kCapotRayon);
        return gris(0.0, 0.45 * (1.0 - Rendu::lisser(-2.0, 2.2, d)));
    });
    toile.peindre(tout, kSous, [](double x, double y) {
        const double d = distanceRect(x, y, kCapotCorps, kCapotRayon);
        if (d > 0.0)
            return Rgba{};
        Rgba c = metal(x, y, 41);
        // Rounded edge: the outer three pixels lean outwards and catch or lose the light.
        const double bord = Rendu::lisser(-4.0, 0.0, d);
        if (bord > 0.0) {
            const double e = 1e-3;
            // A forward difference with step 1e-3 estimates the distance's gradient, which points
            // outwards from the nearest edge. On the top edge it is (0, −1), so eclairagePente
            // gives 1.72, and at full bord the metal brightens by 72%; on the bottom edge the
            // factor is 0.28.
            const double gx = (distanceRect(x + e, y, kCapotCorps, kCapotRayon) - d) / e;
            const double gy = (distanceRect(x, y + e, kCapotCorps, kCapotRayon) - d) / e;
            c = teinte(c, 1.0 + (eclairagePente(gx, gy, 0.9) - 1.0) * bord);
        }
        // A thin dark outline keeps the hood apart from light skins.
        if (d > -0.9)
            c = teinte(c, 0.55);
        // Recessed label plate for the level's name.
        const double de = distanceRect(x, y, kCapotEtiquette, kEtiquetteRayon);
        // The label region reaches 1.2 px beyond the plate: that outer band is the rim, and inside
        // it, paper replaces the metal.
        if (de < 1.2) {
            if (de >= 0.0) {
                // Its rim: the lower lip is lit, the upper lip in shadow.
                const double dy = y - kCapotEtiquette.center().y();
                c = teinte(c, dy > 0 ? 1.25 : 0.72);
            } else {
                const Rgba papier = Rendu::depuisHex(0xF3EFE4);
                // Darkens the paper by up to 22% near the plate's top edge and 10% near its left
                // edge, as if the recess shadowed it; the next line adds 4% more towards the
                // bottom.
                const double ombreHaut = 1.0 - 0.22 * Rendu::lisser(3.0, 0.0, y - kCapotEtiquette.top())
                                         - 0.10 * Rendu::lisser(2.0, 0.0, x - kCapotEtiquette.left());
                c = teinte(papier, ombreHaut * (1.0 - 0.04 * (y - kCapotEtiquette.top()) / kCapotEtiquette.height()));
                c.a = 1.0;
            }
        }
        // Every pixel inside the body is opaque, whichever branch coloured it.
        c.a = 1.0;
        return c;
    });
    // A shallow finger grip above the plate.
    toile.peindre(QRectF(55, 8, 56, 14), kSous, [](double x, double y) {
        const QRectF creux(62.5, 12.0, 40.0, 5.0);
        const double d = distanceRect(x, y, creux, 2.5);
        if (d > 1.0)
            return Rgba{};
        if (d > 0.0)
            return y > creux.center().y() ? gris(1.0, 0.45) : gris(0.0, 0.35);
        return gris(0.0, 0.18 + 0.20 * Rendu::lisser(2.5, -1.0, y - creux.top()));
    });
    // The two screws at x 12 and 151 are mirrored about x = 81.5, the body's centre.
    dessinerVis(toile, 12.0, 29.0);
    dessinerVis(toile, 151.0, 29.0);
    const QImage image = toile.versImage();
    return {Rendu::sansAlpha(image), Rendu::masqueDe(image)};
}

// ---------------------------------------------------------------- buttons

namespace {

// The bezel reaches radius 17.2 and the cap 14.2, so the visible ring is 3 px wide.
constexpr double kBoutonCentre = 19.4;
constexpr double kBoutonLunette = 17.2;
constexpr double kBoutonCalotte = 14.2;

enum class Signe { Coche, Croix };

QImage dessinerBouton(unsigned couleur, Signe signe, bool enfonce)
{
    Rendu::Toile toile(Plateau::kBoutonTaille, Plateau::kBoutonTaille);
    const QRectF tout(0, 0, Plateau::kBoutonTaille, Plateau::kBoutonTaille);
    const double c0 = kBoutonCentre;
    toile.peindre(tout, kSous, [=](double x, double y) {
        // Shadows stay below half opacity: the hit test (mask grey up to 128) ignores them.
        return Formes::ombre(c0 + 1.0, c0 + 1.5, kBoutonLunette, 1.6, 0.45, x, y);
    });
    // The bezel: a dark metal ring, rounded.
    toile.peindre(tout, kSous, [=](double x, double y) {
        const double dx = x - c0;
        const double dy = y - c0;
        const double r = Rendu::norme(dx, dy);
        if (r > kBoutonLunette)
            return Rgba{};
        // u is negative inside the cap's radius; the cap painted next covers those pixels.
        const double u = (r - kBoutonCalotte) / (kBoutonLunette - kBoutonCalotte);  // 0 inner, 1 outer edge
        const double nx = r > 0 ? dx / r : 0.0;
        const double ny = r > 0 ? dy / r : 0.0;
        // Across the ring the surface turns from facing inwards to facing outwards.
        const double pente = (u - 0.5) * 2.0;
        double v = 0.16 * eclairagePente(nx * pente, ny * pente, 0.9);
        // The outermost 0.7 px is darkened to 60%, which outlines the button.
        if (r > kBoutonLunette - 0.7)
            v *= 0.6;
        return gris(v * 1.0, 1.0);
    });
    // The cap: a coloured dome, convex when up, sunk and lit from below when pressed.
    Formes::Sphere s;
    s.cx = c0;
    s.cy = c0;
    s.rayon = kBoutonCalotte;
    s.couleur = Rendu::depuisHex(couleur);
    s.bombe = 0.45;
    s.brillance = enfonce ? 0.25 : 0.9;
    // Pressed, the cap is also darker (72%) and less glossy (0.25 against 0.9).
    if (enfonce)
        s.couleur = teinte(s.couleur, 0.72);
    toile.peindre(tout, kSous, [=](double x, double y) {
        if (!enfonce)
            return Formes::sphere(s, x, y);
        // Pressed: mirror the dome so the light falls on its lower right, and
        // let the bezel cast a shadow over its upper left.
        Rgba c = Formes::sphere(s, 2.0 * c0 - x, 2.0 * c0 - y);
        // Outside the dome, a transparent result leaves the bezel beneath untouched.
        if (c.a <= 0.0)
            return c;
        const double dx = x - c0;
        const double dy = y - c0;
        const double r = Rendu::norme(dx, dy);
        // cote is +1 on the side towards the light (upper left) and −1 opposite. 0.3 + cote is
        // positive only where cote > −0.3, so the bezel's shadow falls on the cap's outer 4 px on
        // the upper-left side, darkening by up to 55%.
        const double cote = r > 0 ? -(dx * 0.6 + dy * 0.8) / r : 0.0;
        const double ombre = Rendu::lisser(kBoutonCalotte - 4.0, kBoutonCalotte, r) * Rendu::borner(0.3 + cote);
        return teinte(c, 1.0 - 0.55 * ombre);
    });
    QImage calque = Rendu::imageVide(Plateau::kBoutonTaille, Plateau::kBoutonTaille);
    {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing);
        // Pressed, the sign moves 0.8 px down and right with the cap.
        const double d = enfonce ? 0.8 : 0.0;
        QPainterPath chemin;
        if (signe == Signe::Coche) {
            chemin.moveTo(c0 - 6.6 + d, c0 + 0.4 + d);
            chemin.lineTo(c0 - 2.0 + d, c0 + 5.2 + d);
            chemin.lineTo(c0 + 7.0 + d, c0 - 5.6 + d);
        } else {
            chemin.moveTo(c0 - 5.4 + d, c0 - 5.4 + d);
            chemin.lineTo(c0 + 5.4 + d, c0 + 5.4 + d);
            chemin.moveTo(c0 + 5.4 + d, c0 - 5.4 + d);
            chemin.lineTo(c0 - 5.4 + d, c0 + 5.4 + d);
        }
        p.setBrush(Qt::NoBrush);
        // The dark stroke is 0.4 px wider than the white one and offset (0.7, 0.9), so a thin
        // shadow shows below and right of the sign.
        p.setPen(QPen(QColor(0, 0, 0, enfonce ? 70 : 95), 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chemin.translated(0.7, 0.9));
        p.setPen(QPen(QColor(255, 255, 255, enfonce ? 215 : 250), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chemin);
    }
    toile.composer(calque);
    return toile.versImage();
}

Bouton bouton(unsigned couleur, Signe signe)
{
    const QImage normal = dessinerBouton(couleur, signe, false);
    const QImage enfonce = dessinerBouton(couleur, signe, true);
    // The mask comes from the raised picture only, so both states share one hit area.
    return {Rendu::sansAlpha(normal), Rendu::sansAlpha(enfonce), Rendu::masqueDe(normal)};
}

}

Bouton boutonOk() { return bouton(0x2FA443, Signe::Coche); }

Bouton boutonEff() { return bouton(0xD8352B, Signe::Croix); }

// ---------------------------------------------------------------- cheating picture

Paire imgTriche()
{
    constexpr int kTaille = Plateau::kTricheTaille;
    constexpr double kC = 15.5;
    // The red ring spans radii 10.8 to 14.2 around the centre 15.5.
    constexpr double kR = 14.2;
    Rendu::Toile toile(kTaille, kTaille);
    const QRectF tout(0, 0, kTaille, kTaille);
    toile.peindre(tout, kSous, [](double x, double y) { return Formes::ombre(kC + 0.9, kC + 1.3, kR, 1.4, 0.45, x, y); });
    const Rgba rouge = Rendu::depuisHex(0xD42A24);
    toile.peindre(tout, kSous, [&](double x, double y) {
        const double r = Rendu::norme(x - kC, y - kC);
        if (r > kR)
            return Rgba{};
        if (r > kR - 3.4) {
            const double nx = (x - kC) / r;
            const double ny = (y - kC) / r;
            // The ring's outward normal gives a milder light than the hood (pente 0.35): 1.28 at
            // the top, 0.72 at the bottom.
            return teinte(rouge, eclairagePente(nx, ny, 0.35));
        }
        // White disc, slightly shaded like enamel.
        return gris(0.86 - 0.10 * (y - kC + kR) / (2 * kR));
    });
    QImage calque = Rendu::imageVide(kTaille, kTaille);
    {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing);
        // The eye that peeked.
        QPainterPath oeil;
        // Both quadratic curves have control points 8 px above and below the centre, so their
        // midpoints lie 4 px off: the eye is 18 px wide and 8 px tall.
        oeil.moveTo(kC - 9.0, kC);
        oeil.quadTo(kC, kC - 8.0, kC + 9.0, kC);
        oeil.quadTo(kC, kC + 8.0, kC - 9.0, kC);
        p.setPen(QPen(QColor(30, 30, 36), 1.3));
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(oeil);
        QRadialGradient iris(QPointF(kC - 0.8, kC - 0.8), 4.2);
        iris.setColorAt(0.0, QColor(90, 150, 220));
        iris.setColorAt(1.0, QColor(30, 70, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(iris);
        p.drawEllipse(QPointF(kC, kC), 3.7, 3.7);
        p.setBrush(QColor(15, 15, 20));
        p.drawEllipse(QPointF(kC, kC), 1.7, 1.7);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(QPointF(kC - 1.3, kC - 1.4), 0.9, 0.9);
        // The bar of the sign, over the eye.
        p.setPen(QPen(QColor(212, 42, 36), 3.4, Qt::SolidLine, Qt::FlatCap));
        // The bar's ends lie 12.2 px from the centre along the diagonal, inside the ring's
        // 10.8–14.2 band, so the bar meets the ring.
        const double b = (kR - 2.0) * 0.7071;
        p.drawLine(QPointF(kC - b, kC - b), QPointF(kC + b, kC + b));
    }
    toile.composer(calque);
    const QImage image = toile.versImage();
    return {Rendu::sansAlpha(image), Rendu::masqueDe(image)};
}

// ---------------------------------------------------------------- icon

namespace {

// The path is only the hook and stem, from the top (centre y − h/2) down to y + 0.68 h; callers
// draw the dot. At centre (64.5, 31) and h 24, the top is 19 and the stem ends at 35.3.
QPainterPath pointInterrogation(QPointF centre, double h)
{
    QPainterPath p;
    const double x = centre.x();
    const double y = centre.y() - h / 2.0;
    p.moveTo(x - 0.26 * h, y + 0.24 * h);
    p.cubicTo(x - 0.26 * h, y - 0.02 * h, x + 0.28 * h, y - 0.04 * h, x + 0.28 * h, y + 0.22 * h);
    p.cubicTo(x + 0.28 * h, y + 0.40 * h, x, y + 0.42 * h, x, y + 0.62 * h);
    p.lineTo(x, y + 0.68 * h);
    return p;
}

}

QImage iconApp()
{
    constexpr int kTaille = 128;
    Rendu::Toile toile(kTaille, kTaille);
    const QRectF tout(0, 0, kTaille, kTaille);
    const QRectF tuile(5.5, 4.5, 116.0, 118.0);
    constexpr double kRayonTuile = 22.0;
    toile.peindre(tout, kSous, [&](double x, double y) {
        // The tile, offset 1.5 px right and 3 px down, gives a shadow of at most 0.40 alpha.
        const double d = distanceRect(x - 1.5, y - 3.0, tuile, kRayonTuile);
        return gris(0.0, 0.40 * (1.0 - Rendu::lisser(-3.0, 3.5, d)));
    });
    // The board: warm wood with a fine grain.
    const Rgba bois = Rendu::depuisHex(0xC8904F);
    toile.peindre(tout, kSous, [&](double x, double y) {
        const double d = distanceRect(x, y, tuile, kRayonTuile);
        if (d > 0.0)
            return Rgba{};
        // w is mostly x, bent by low-frequency noise, so the sine makes roughly vertical grain
        // stripes about 2π / (0.55 × 0.9) ≈ 12.7 px apart. Cubing fil keeps the bright lines
        // narrow.
        const double w = x * 0.9 + 6.0 * Hasard::fbm(x * 0.02, y * 0.02, 3, 77);
        const double fil = 0.5 + 0.5 * std::sin(w * 0.55 + 3.0 * Hasard::fbm(x * 0.01, y * 0.06, 2, 78));
        Rgba c = teinte(bois, 0.88 + 0.14 * std::pow(fil, 3.0) + 0.05 * Hasard::fbm(x * 0.3, y * 0.03, 2, 79));
        const double e = 1e-3;
        const double bord = Rendu::lisser(-5.0, 0.0, d);
        if (bord > 0.0) {
            const double gx = (distanceRect(x + e, y, tuile, kRayonTuile) - d) / e;
            const double gy = (distanceRect(x, y + e, tuile, kRayonTuile) - d) / e;
            // The same gradient lighting as the hood, over a 5 px edge band with pente 0.8.
            c = teinte(c, 1.0 + (eclairagePente(gx, gy, 0.8) - 1.0) * bord);
        }
        if (d > -1.0)
            c = teinte(c, 0.6);
        c.a = 1.0;
        return c;
    });
    // A row of pawns, and the key pegs it earned: two black, one white.
    constexpr double kEchelle = 1.2;
    constexpr double kPas = 24.5;
    // The row spans three steps plus one scaled pawn; half of that is taken from 64 so the row is
    // centred on the 128-px icon.
    const double x0 = 64.0 - (3.0 * kPas + Plateau::kPionTaille * kEchelle) / 2.0;
    const std::array<int, 4> essai = {0, 2, 6, 3};
    for (int i = 0; i < 4; ++i)
        dessinerPion(toile, x0 + kPas * i, 60.0, essai[std::size_t(i)], false, kEchelle);
    // 0 marks an empty hole, drawn with Formes::trou instead of a peg, so 0 cannot serve as a peg
    // colour.
    const std::array<unsigned, 4> pegs = {0x141416, 0x141416, 0xF7F6F2, 0};
    for (int i = 0; i < 4; ++i) {
        // The pegs are centred at x 37, 55, 73 and 91.
        const double cx = 37.0 + 18.0 * i;
        const double cy = 103.0;
        if (pegs[std::size_t(i)] == 0) {
            toile.peindre(tout, kSous, [&](double x, double y) { return Formes::trou(cx + 0.5, cy + 0.5, 4.0, x, y); });
            continue;
        }
        toile.peindre(tout, kSous, [&](double x, double y) { return Formes::ombre(cx + 1.2, cy + 1.6, 6.2, 1.4, 0.45, x, y); });
        Formes::Sphere s;
        s.cx = cx;
        s.cy = cy;
        s.rayon = 6.4;
        s.couleur = Rendu::depuisHex(pegs[std::size_t(i)]);
        s.bombe = 0.8;
        // The white peg is given half the gloss of the black ones.
        s.brillance = pegs[std::size_t(i)] == 0xF7F6F2 ? 0.5 : 1.0;
        toile.peindre(tout, kSous, [&](double x, double y) { return Formes::sphere(s, x, y); });
    }
    // The hood over the secret code, with its question mark.
    const QRectF capot(15.5, 12.5, 97.0, 40.0);
    toile.peindre(tout, kSous, [&](double x, double y) {
        const double d = distanceRect(x - 1.0, y - 2.0, capot, 9.0);
        return gris(0.0, 0.45 * (1.0 - Rendu::lisser(-2.0, 2.5, d)));
    });
    toile.peindre(tout, kSous, [&](double x, double y) {
        const double d = distanceRect(x, y, capot, 9.0);
        if (d > 0.0)
            return Rgba{};
        const double stries = 0.05 * Hasard::fbm(x * 0.05, y * 1.5, 3, 91);
        // The grey falls from 0.66 at the hood's top to 0.36 at its bottom, plus the streaks; the
        // tint below matches metal().
        double v = 0.66 - 0.30 * (y - capot.top()) / capot.height() + stries;
        const double bord = Rendu::lisser(-4.0, 0.0, d);
        if (bord > 0.0) {
            const double e = 1e-3;
            const double gx = (distanceRect(x + e, y, capot, 9.0) - d) / e;
            const double gy = (distanceRect(x, y + e, capot, 9.0) - d) / e;
            v *= 1.0 + (eclairagePente(gx, gy, 0.9) - 1.0) * bord;
        }
        if (d > -0.9)
            v *= 0.55;
        return Rgba{v * 0.96, v * 0.98, v * 1.02, 1.0};
    });
    QImage calque = Rendu::imageVide(kTaille, kTaille);
    {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing);
        // A light copy is drawn 0.8 px right and 1 px down, then the dark mark on top, so the mark
        // looks engraved; the dot is treated the same way.
        const QPainterPath q = pointInterrogation(QPointF(64.5, 31.0), 24.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 150), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(q.translated(0.8, 1.0));
        p.setPen(QPen(QColor(60, 64, 72), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(65.3, 41.2), 2.6, 2.6);
        p.setBrush(QColor(60, 64, 72));
        p.drawEllipse(QPointF(64.5, 40.2), 2.6, 2.6);
    }
    toile.composer(calque);
    return toile.versImage();
}

// ---------------------------------------------------------------- development tool's logo

QImage toolLogo()
{
    constexpr int kLargeur = 148;
    constexpr int kHauteur = 22;
    // The logo is drawn straight onto the image with QPainter, without a Toile.
    QImage image = Rendu::imageVide(kLargeur, kHauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ardoise(58, 70, 84);
    const QColor accent(46, 132, 110);
    // The mark: a small gear held between two braces.
    const QPointF c(15.0, 11.0);
    QPainterPath roue;
    constexpr int kDents = 8;
    // 32 points at steps of 2π / 32. Within each group of four, the first two sit at radius 5.6
    // and the last two at 4.2, which makes 8 teeth.
    for (int i = 0; i < kDents * 4; ++i) {
        const double a = i * 3.14159265358979 * 2.0 / (kDents * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 5.6 : 4.2;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            roue.moveTo(q);
        else
            roue.lineTo(q);
    }
    roue.closeSubpath();
    QPainterPath moyeu;
    moyeu.addEllipse(c, 1.8, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The hub circle is cut out of the gear, leaving a hole.
    p.drawPath(roue.subtracted(moyeu));
    // With sens +1 the ends sit at x + 2.2 and the point at x − 2, which makes an opening brace;
    // −1 mirrors it into a closing one. Its span runs from y 2.5 to 19.5, with the point at y 11,
    // level with the gear's centre.
    auto accolade = [&](double x, double sens) {
        QPainterPath a;
        a.moveTo(x + 2.2 * sens, 2.5);
        a.cubicTo(x - 0.2 * sens, 2.5, x + 0.3 * sens, 7.0, x - 0.3 * sens, 9.4);
        a.cubicTo(x - 0.6 * sens, 10.6, x - 2.0 * sens, 11.0, x - 2.0 * sens, 11.0);
        a.cubicTo(x - 2.0 * sens, 11.0, x - 0.6 * sens, 11.4, x - 0.3 * sens, 12.6);
        a.cubicTo(x + 0.3 * sens, 15.0, x - 0.2 * sens, 19.5, x + 2.2 * sens, 19.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ardoise, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(a);
    };
    accolade(5.0, 1.0);
    accolade(25.0, -1.0);
    // The words, in our own strokes.
    constexpr double kCapitale = 10.0;
    constexpr double kLigneDeBase = 16.0;
    constexpr double kDebut = 33.0;
    const QPainterPath mots = Police::traits(QStringLiteral("BUILT WITH"), kCapitale, 0.32);
    p.setPen(QPen(ardoise, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mots.translated(kDebut, kLigneDeBase));
    // The measured width of the first words plus 6.5 px places the second word, which is drawn
    // thicker and in the accent colour.
    const double x = kDebut + Police::largeur(QStringLiteral("BUILT WITH"), kCapitale, 0.32) + 6.5;
    p.setPen(QPen(accent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(Police::traits(QStringLiteral("QT"), kCapitale, 0.32).translated(x, kLigneDeBase));
    p.end();
    return image;
}

}
