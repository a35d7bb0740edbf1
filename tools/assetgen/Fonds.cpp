// SPDX-License-Identifier: GPL-3.0-or-later
#include "Images.h"

#include "Hasard.h"
#include "Plateau.h"
#include "Rendu.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace Images {

using Rendu::Rgba;

namespace {

constexpr int kL = Plateau::kLargeur;
constexpr int kH = Plateau::kHauteur;

double distanceRect(double x, double y, const QRectF& r, double rayon)
{
    const double qx = std::abs(x - r.center().x()) - (r.width() / 2.0 - rayon);
    const double qy = std::abs(y - r.center().y()) - (r.height() / 2.0 - rayon);
    return Rendu::norme(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rayon;
}

Rgba teinte(const Rgba& c, double f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The board's furniture: shallow recesses routed into the board where the
// program puts its pieces, so that each area reads at a glance on any skin.
struct Creux {
    QRectF rect;
    double rayon;
    double profondeur;  // darkening of the floor
};

const Creux kRangees{QRectF(3.5, 61.5, 187.0, 390.0), 9.0, 0.07};
const Creux kPioche{QRectF(196.5, 4.5, 67.0, 350.0), 9.0, 0.07};
const Creux kBoutons{QRectF(208.5, 366.5, 47.0, 83.0), 22.0, 0.09};
// Under the hood: visible only once the code is shown.
const Creux kCode{QRectF(42.5, 15.5, 145.0, 30.0), 9.0, 0.14};

constexpr double kSeparationX = 45.5;  // between the key pegs and the pawns

// Translucent shading of the furniture at (x, y), to lay over the wood, card or paint.
Rgba mobilier(double x, double y)
{
    double noir = 0.0;
    double blanc = 0.0;
    for (const Creux* c : {&kRangees, &kPioche, &kBoutons, &kCode}) {
        const double d = distanceRect(x, y, c->rect, c->rayon);
        if (d > 1.5 || d < -6.0)
            continue;
        if (d <= 0.0)
            noir += c->profondeur;
        const double e = 1e-3;
        const double gx = (distanceRect(x + e, y, c->rect, c->rayon) - d) / e;
        const double gy = (distanceRect(x, y + e, c->rect, c->rayon) - d) / e;
        // > 0 on the upper-left edges, < 0 on the lower-right ones.
        const double versLumiere = -(gx * 0.6 + gy * 0.8);
        if (d > 0.0) {
            // The outer lip: lit above and left, in shade below and right.
            const double t = 1.0 - d / 1.5;
            if (versLumiere > 0)
                blanc += 0.35 * t * versLumiere;
            else
                noir += 0.30 * t * -versLumiere;
        } else {
            // Inside: the upper-left wall shades the floor, the lower-right wall is lit.
            const double t = std::pow(1.0 - (-d / 6.0), 2.0);
            if (versLumiere > 0)
                noir += 0.42 * t * versLumiere;
            else
                blanc += 0.22 * t * -versLumiere;
        }
    }
    // A fine engraved line between the key pegs and the pawns.
    if (y > kRangees.rect.top() + 7 && y < kRangees.rect.bottom() - 7) {
        const double dx = x - kSeparationX;
        noir += 0.28 * std::max(0.0, 1.0 - std::abs(dx + 0.5) / 0.8);
        blanc += 0.22 * std::max(0.0, 1.0 - std::abs(dx - 0.7) / 0.8);
    }
    // Mix: dark first, light over it.
    const double a = Rendu::borner(noir + blanc);
    if (a <= 0.0)
        return {};
    const double v = blanc / (noir + blanc);
    return {v, v, v, a};
}

// The whole background: the material, then the furniture over it.
QImage fond(const std::function<Rgba(double, double)>& matiere, const std::function<void(QImage&)>& details = {})
{
    Rendu::Toile toile(kL, kH);
    toile.peindre(QRectF(0, 0, kL, kH), 2, matiere);
    if (details) {
        QImage calque = Rendu::imageVide(kL, kH);
        details(calque);
        toile.composer(calque);
    }
    toile.peindre(QRectF(0, 0, kL, kH), 4, mobilier);
    return Rendu::sansAlpha(toile.versImage());
}

// Soft darkening towards the corners.
double vignette(double x, double y, double force)
{
    const double dx = (x - kL / 2.0) / (kL / 2.0);
    const double dy = (y - kH / 2.0) / (kH / 2.0);
    return 1.0 - force * Rendu::lisser(0.5, 1.6, dx * dx + dy * dy);
}

// Wood. A board is a slice of a log: flat-sawn, the cut runs along the growth
// rings of a slightly tilted trunk, so they draw long lines that close into
// arches; quarter-sawn, it crosses them, so they run straight and parallel.
struct Essence {
    unsigned clair;
    unsigned sombre;
    double frequence;   // rings per pixel of radius
    double axeX;        // where the pith lies, across the board
    double profondeur;  // depth of the cut below the pith at the top of the board
    double pente;       // how that depth grows down the board
    double contraste;   // weight of the late-wood lines
    double fibres;      // fine fibre streaks
    std::uint32_t graine;
    double tardif = 0.45;  // share of each ring taken by the late wood
    bool quartier = false;
};

double anneaux(const Essence& e, double x, double y)
{
    double t;
    if (e.quartier) {
        const double derive = 5.0 * Hasard::fbm(x * 0.008, y * 0.0016, 2, e.graine)
                              + 1.2 * Hasard::fbm(x * 0.03, y * 0.006, 2, e.graine + 1);
        t = (x + derive) * e.frequence;
    } else {
        // Noise here is kept low: near the top of an arch the rings lie almost
        // across the board, and any wobble turns into drips.
        // The log leans a little and its rings are not round: broad, slow wobbles.
        const double cx = x - e.axeX - 0.08 * y + 16.0 * Hasard::fbm(x * 0.003, y * 0.0025, 2, e.graine);
        const double cz = e.profondeur + e.pente * y + 1.2 * Hasard::fbm(x * 0.003, y * 0.002, 2, e.graine + 3);
        t = std::sqrt(cx * cx + cz * cz) * e.frequence + 0.30 * Hasard::fbm(x * 0.008, y * 0.0025, 2, e.graine + 5)
            + 0.08 * Hasard::fbm(x * 0.03, y * 0.006, 2, e.graine + 6);
    }
    // Rings are not all as wide: stretch the phase a little, year by year.
    t += 0.45 * Hasard::bruit(t * 0.31, 0.5, e.graine + 9);
    return t;
}

// 0 in the early wood, rising through the late wood to 1 just before the next ring.
double veinage(const Essence& e, double x, double y)
{
    const double t = anneaux(e, x, y);
    const double f = t - std::floor(t);
    // Each ring's late wood is more or less dark along its length.
    const double force = 0.75 + 0.25 * Hasard::fbm(t * 0.7, y * 0.012, 2, e.graine + 21);
    return force * std::pow(Rendu::lisser(0.97 - e.tardif, 0.92, f), 1.4) * (1.0 - 0.9 * Rendu::lisser(0.93, 1.0, f));
}

Rgba bois(const Essence& e, double x, double y)
{
    const Rgba clair = Rendu::depuisHex(e.clair);
    const Rgba sombre = Rendu::depuisHex(e.sombre);
    const double v = veinage(e, x, y);
    const double fibre = Hasard::fbm(x * 0.9, y * 0.02, 3, e.graine + 11);
    const double tache = Hasard::fbm(x * 0.008, y * 0.003, 3, e.graine + 17);
    const double t = Rendu::borner(e.contraste * v + e.fibres * (0.5 + 0.5 * fibre) + 0.16 * (0.5 + 0.5 * tache));
    Rgba c = Rendu::melanger(clair, sombre, t);
    c = teinte(c, vignette(x, y, 0.10));
    c.a = 1.0;
    return c;
}

// Oak's rays, cut lengthwise on a flat-sawn board: short dark lens-shaped
// dashes along the grain. 0 outside a ray, up to 1 inside.
double rayons(double x, double y, std::uint32_t graine)
{
    constexpr double kCelluleX = 7.0;
    constexpr double kCelluleY = 16.0;
    const int cx = int(std::floor(x / kCelluleX));
    const int cy = int(std::floor(y / kCelluleY));
    double m = 0.0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const std::uint32_t h = Hasard::hacher(cx + i, cy + j, graine);
            if ((h & 3u) == 0u)
                continue;
            const double px = (cx + i + ((h >> 4) & 255u) / 255.0) * kCelluleX;
            const double py = (cy + j + ((h >> 12) & 255u) / 255.0) * kCelluleY;
            const double ry = 2.5 + ((h >> 20) & 15u) * 0.35;
            const double rx = 0.45 + ((h >> 24) & 3u) * 0.12;
            const double dx = (x - px) / rx;
            const double dy = (y - py) / ry;
            m = std::max(m, 1.0 - Rendu::lisser(0.4, 1.0, dx * dx + dy * dy));
        }
    }
    return m;
}

}

QImage fondDefaut()
{
    // Calm neutral: a warm grey with the faint tooth of a linen finish.
    const Rgba base = Rendu::depuisHex(0xBDB8AE);
    return fond([base](double x, double y) {
        const double toile = 0.012 * std::sin(x * 2.6) * std::sin(y * 2.6)
                             + 0.018 * Hasard::fbm(x * 0.35, y * 0.35, 2, 5);
        const double nuage = 0.03 * Hasard::fbm(x * 0.008, y * 0.008, 3, 6);
        const double lumiere = 1.0 + 0.06 * (1.0 - (x + y) / (kL + kH));
        Rgba c = teinte(base, (1.0 + toile + nuage) * lumiere * vignette(x, y, 0.12));
        c.a = 1.0;
        return c;
    });
}

QImage fondChene()
{
    // Oak: medium golden brown, strongly marked rings full of open pores, and
    // the fine dark dashes of its rays.
    Essence chene{0xD2A766, 0x7C4E22, 0.085, 150.0, 20.0, 0.30, 0.55, 0.26, 101};
    chene.tardif = 0.33;
    return fond([&](double x, double y) {
        Rgba c = bois(chene, x, y);
        const double v = veinage(chene, x, y);
        // Pores: dark pin-pricks strung along the early wood.
        const double pore = Hasard::bruit(x * 1.5, y * 0.18, 139);
        if (pore > 0.45)
            c = teinte(c, 1.0 - 0.30 * Rendu::lisser(0.45, 0.8, pore) * (1.0 - v));
        c = teinte(c, 1.0 - 0.16 * rayons(x, y, 131));
        c.a = 1.0;
        return c;
    });
}

QImage fondErable()
{
    // Maple: pale and creamy, quiet flat-sawn rings and a faint ripple across the grain.
    Essence erable{0xF0DEB9, 0xCFAA74, 0.065, 100.0, 30.0, 0.28, 0.40, 0.14, 201};
    erable.tardif = 0.22;
    return fond([&](double x, double y) {
        Rgba c = bois(erable, x, y);
        const double ondes = std::sin(y * 0.62 + 6.0 * Hasard::fbm(x * 0.012, y * 0.01, 2, 211));
        c = teinte(c, 1.0 + 0.03 * ondes * (0.5 + 0.5 * Hasard::fbm(x * 0.01, y * 0.004, 2, 213)));
        c.a = 1.0;
        return c;
    });
}

QImage fondTeck()
{
    // Teak: warm dark orange-brown, straight dark streaks and an oiled sheen.
    Essence teck{0xB06C36, 0x6A3A19, 0.09, 40.0, 300.0, 0.10, 0.22, 0.30, 301};
    teck.tardif = 0.25;
    const Rgba trait = Rendu::depuisHex(0x442410);
    const Rgba reflet = Rendu::depuisHex(0xCF9050);
    return fond([&](double x, double y) {
        Rgba c = bois(teck, x, y);
        const double s = Hasard::fbm(x * 0.11 + 1.5 * Hasard::fbm(x * 0.004, y * 0.003, 2, 313), y * 0.003, 3, 311);
        c = Rendu::melanger(c, trait, 0.50 * Rendu::lisser(0.22, 0.50, s));
        const double brillant = Rendu::lisser(0.2, 0.7, Hasard::fbm(x * 0.006 + y * 0.002, y * 0.004, 2, 317));
        c = Rendu::melanger(c, reflet, 0.14 * brillant);
        c.a = 1.0;
        return c;
    });
}

QImage fondRadial()
{
    // A radial gradient: light at the heart of the rows, deepening to the edges.
    const Rgba coeur = Rendu::depuisHex(0xD3E6E0);
    const Rgba milieu = Rendu::depuisHex(0x86B3AE);
    const Rgba bord = Rendu::depuisHex(0x2D5962);
    return fond([=](double x, double y) {
        const double dx = (x - 112.0) / 260.0;
        const double dy = (y - 240.0) / 320.0;
        const double r = std::sqrt(dx * dx + dy * dy);
        Rgba c = r < 0.5 ? Rendu::melanger(coeur, milieu, Rendu::lisser(-0.1, 0.5, r))
                         : Rendu::melanger(milieu, bord, Rendu::lisser(0.5, 1.1, r));
        // A touch of grain so that the gradient does not band.
        c = teinte(c, 1.0 + 0.008 * Hasard::bruit(x * 0.9, y * 0.9, 401));
        c.a = 1.0;
        return c;
    });
}

QImage fondRecycle()
{
    // Recycled card: grey-brown, mottled, with fibres and a few coloured flecks.
    const Rgba base = Rendu::depuisHex(0xA99C88);
    auto matiere = [base](double x, double y) {
        const double pommele = 0.07 * Hasard::fbm(x * 0.03, y * 0.03, 4, 501);
        const double grain = 0.05 * Hasard::fbm(x * 0.6, y * 0.6, 2, 503);
        Rgba c = teinte(base, (1.0 + pommele + grain) * vignette(x, y, 0.10));
        c.a = 1.0;
        return c;
    };
    auto fibres = [](QImage& calque) {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing);
        Hasard::Generateur h(577);
        for (int i = 0; i < 2600; ++i) {
            const double x = h.entre(-10, kL + 10);
            const double y = h.entre(-10, kH + 10);
            const double longueur = h.entre(3.0, 13.0);
            const double angle = h.entre(0.0, 6.2831853);
            const double courbe = h.entre(-2.5, 2.5);
            const bool clair = h.uniforme() < 0.55;
            const int alpha = int(h.entre(40, 105));
            QPainterPath f;
            const QPointF a(x, y);
            const QPointF b(x + longueur * std::cos(angle), y + longueur * std::sin(angle));
            const QPointF m((a + b) / 2.0 + QPointF(-std::sin(angle), std::cos(angle)) * courbe);
            f.moveTo(a);
            f.quadTo(m, b);
            p.setPen(QPen(clair ? QColor(222, 212, 192, alpha) : QColor(104, 92, 76, alpha), h.entre(0.35, 0.8)));
            p.drawPath(f);
        }
        // Flecks: bits of ink and darker pulp that survived the recycling.
        const QColor encres[] = {QColor(60, 52, 46), QColor(70, 90, 140), QColor(150, 60, 50), QColor(60, 110, 80),
                                 QColor(235, 228, 212)};
        for (int i = 0; i < 420; ++i) {
            const double x = h.entre(0, kL);
            const double y = h.entre(0, kH);
            const int k = h.uniforme() < 0.7 ? 0 : h.entier(1, 4);
            QColor c = encres[k];
            c.setAlpha(int(h.entre(90, 190)));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // One draw after the other, in the order the card was first made with: the
            // order in which a compiler evaluates function arguments is its own choice.
            const double ry = h.entre(0.3, 0.8);
            const double rx = h.entre(0.3, 0.9);
            p.drawEllipse(QPointF(x, y), rx, ry);
        }
    };
    return fond(matiere, fibres);
}

}
