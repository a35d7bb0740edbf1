// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dessins.h"

#include "Formes.h"
#include "Plateau.h"

#include <QPainter>

namespace Dessins {

using Rendu::Rgba;

// Twelve pawn colours as 0xRRGGBB sRGB values, indexed by the pawn number k used throughout this
// file; depuisHex turns each into linear light before shading, so these bytes are what the
// sphere's base colour is built from.
const std::array<unsigned, 12> kCouleursPions = {
    0xD62A22,  // red
    0xF2861C,  // orange
    0xF6D52A,  // yellow
    0x8FD23C,  // light green
    0x17813A,  // dark green
    0x27C2D2,  // turquoise
    0x2656D8,  // blue
    0x7B3BC6,  // violet
    0xF27AB9,  // pink
    0x7A4723,  // brown
    0xF0EFEA,  // white
    0x27272B,  // black
};

namespace {

// Each pawn gets a 24-pixel cell in the strip and is drawn one pixel in from its corner, so a
// 22-pixel pawn leaves a one-pixel border; the strip is 12 × 24 = 288 pixels wide.
constexpr int kCellule = 24;
// Toile::peindre takes a sous × sous grid per pixel, so 4 means 16 shader samples averaged into
// each output pixel.
constexpr int kSuperEchantillons = 4;

// Pawn geometry in its 22 x 22 box: the sphere sits up-left, its shadow down-right.
constexpr double kPionCentre = 10.4;
// The shadow centre (11.5, 12.0) sits 1.1 right and 1.6 below the sphere centre (10.4, 10.4),
// which places the shadow down-right of the ball.
constexpr double kPionRayon = 9.45;
constexpr double kOmbreX = 11.5;
constexpr double kOmbreY = 12.0;
constexpr double kOmbreRayon = 8.7;
constexpr double kOmbreFlou = 1.5;
constexpr double kOmbreOpacite = 0.42;

// Light pawns carry a dark symbol, dark ones a light symbol.
constexpr std::array<bool, 12> kSymboleClair = {true, false, false, false, true, false,
                                                true, true, false, true, false, true};

// Draws symbol k over the image with Qt's antialiasing, in sRGB rather than on the linear Toile:
// first a copy shifted down-right by 0.11 × taille as a relief (about 0.54 px at taille 4.9), then
// the symbol itself on top. kSymboleClair picks a white symbol over a dark relief or a dark symbol
// over a pale relief; k must be 0 to 11 to index that table.
void dessinerSymbole(QImage& image, QPointF centre, double taille, int k)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(taille, taille);
    const QPainterPath chemin = t.map(Formes::symbole(k));
    const double relief = taille * 0.11;
    if (kSymboleClair[std::size_t(k)]) {
        p.setBrush(QColor(0, 0, 0, 75));
        p.drawPath(chemin.translated(relief, relief));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawPath(chemin);
    } else {
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawPath(chemin.translated(relief, relief));
        p.setBrush(QColor(25, 22, 20, 200));
        p.drawPath(chemin);
    }
}

}

// Layers one pawn in draw order: soft shadow first, then the sphere over it, then the optional
// symbol; swapping the first two would put the shadow over the ball. The box is 22 × echelle on a
// side, starting at (x, y).
void dessinerPion(Rendu::Toile& toile, double x, double y, int k, bool symboles, double echelle)
{
    const double taille = Plateau::kPionTaille * echelle;
    const QRectF boite(x, y, taille, taille);
    toile.peindre(boite, kSuperEchantillons, [=](double px, double py) {
        return Formes::ombre(x + kOmbreX * echelle, y + kOmbreY * echelle, kOmbreRayon * echelle,
                             kOmbreFlou * echelle, kOmbreOpacite, px, py);
    });
    Formes::Sphere s;
    s.cx = x + kPionCentre * echelle;
    s.cy = y + kPionCentre * echelle;
    s.rayon = kPionRayon * echelle;
    s.couleur = Rendu::depuisHex(kCouleursPions[std::size_t(k)]);
    // Very light and very dark pawns need less highlight to keep their colour.
    s.brillance = k == 10 ? 0.55 : 1.0;
    // The sphere lambda reads s by reference, which holds because peindre runs it before s goes
    // out of scope.
    toile.peindre(boite, kSuperEchantillons, [&s](double px, double py) { return Formes::sphere(s, px, py); });
    if (symboles) {
        // The symbol is painted with QPainter on its own transparent layer, then blended by
        // composer, which converts those sRGB pixels to linear before mixing them in.
        QImage calque = Rendu::imageVide(toile.largeur(), toile.hauteur());
        dessinerSymbole(calque, QPointF(s.cx + 0.45 * echelle, s.cy + 0.6 * echelle), 4.9 * echelle, k);
        toile.composer(calque);
    }
}

// Lays the 12 pawns side by side at x = 24k + 1, y = 1 (pawn 3 starts at x = 73), then flattens
// the strip: sansAlpha makes it opaque, and the soft edges are left to the separate mask.
QImage pions(bool symboles)
{
    Rendu::Toile toile(kCellule * 12, kCellule);
    for (int k = 0; k < 12; ++k)
        dessinerPion(toile, k * kCellule + 1, 1, k, symboles);
    return Rendu::sansAlpha(toile.versImage());
}

// Every pawn has the same outline, so one mask drawn from pawn 0 without a symbol serves all
// twelve cells. masqueDe maps opaque to black and transparent to white.
QImage pionMasque()
{
    Rendu::Toile toile(kCellule, kCellule);
    dessinerPion(toile, 1, 1, 0, false);
    return Rendu::masqueDe(toile.versImage());
}

namespace {

constexpr double kFicheCentre = 5.6;
constexpr double kFicheRayon = 4.7;

// Draws one key peg in a 12 × 12 box at x. The shadow is centred at (x + 6.4, 6.6) with radius
// 4.4, and the sphere is centred at (x + 5.6, 5.6) with radius 4.7; bombe is set to 0.8 only here.
void dessinerFiche(Rendu::Toile& toile, double x, unsigned couleur, double brillance)
{
    const QRectF boite(x, 0, Plateau::kFicheTaille, Plateau::kFicheTaille);
    toile.peindre(boite, kSuperEchantillons, [x](double px, double py) {
        return Formes::ombre(x + 6.4, 6.6, 4.4, 1.1, 0.45, px, py);
    });
    Formes::Sphere s;
    s.cx = x + kFicheCentre;
    s.cy = kFicheCentre;
    s.rayon = kFicheRayon;
    s.couleur = Rendu::depuisHex(couleur);
    s.brillance = brillance;
    s.bombe = 0.8;
    toile.peindre(boite, kSuperEchantillons, [&s](double px, double py) { return Formes::sphere(s, px, py); });
}

}

// Builds a 24 × 12 strip with the light peg in the left cell and the dark peg in the right one,
// and a mask from a lone light peg; both pegs share that outline, so one mask fits either cell.
Paire fiches()
{
    Rendu::Toile toile(2 * Plateau::kFicheTaille, Plateau::kFicheTaille);
    dessinerFiche(toile, 0, 0xF7F6F2, 0.5);
    dessinerFiche(toile, Plateau::kFicheTaille, 0x141416, 1.0);
    Rendu::Toile seule(Plateau::kFicheTaille, Plateau::kFicheTaille);
    dessinerFiche(seule, 0, 0xF7F6F2, 0.5);
    return {Rendu::sansAlpha(toile.versImage()), Rendu::masqueDe(seule.versImage())};
}

namespace {

// Shades a hole centred in a square of side taille (c = 11 for 22). Fully transparent pixels are
// flattened to black, and the mask keeps the real coverage.
Paire dessinerTrou(int taille, double rayon)
{
    Rendu::Toile toile(taille, taille);
    const double c = taille / 2.0;
    toile.peindre(QRectF(0, 0, taille, taille), kSuperEchantillons,
                  [=](double x, double y) { return Formes::trou(c, c, rayon, x, y); });
    const QImage image = toile.versImage();
    return {Rendu::sansAlpha(image, qRgb(0, 0, 0)), Rendu::masqueDe(image)};
}

}

Paire trouPion() { return dessinerTrou(Plateau::kPionTaille, 5.6); }

Paire trouFiche() { return dessinerTrou(Plateau::kFicheTaille, 2.9); }

// Strokes the same three-point tick twice: a 3.6-wide, nearly opaque dark green pen, then a
// 1.7-wide white pen on top, so a dark rim shows about 0.95 px on each side of the white line.
Paire checkMark()
{
    // 10 x 12: centred on the hole once laid at (24 + 22 i, 22) in the zone.
    constexpr int kLargeur = 10;
    constexpr int kHauteur = 12;
    QImage image = Rendu::imageVide(kLargeur, kHauteur);
    QPainterPath coche;
    coche.moveTo(1.6, 6.6);
    coche.lineTo(4.0, 9.6);
    coche.lineTo(8.6, 2.0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 40, 20, 230), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coche);
    p.setPen(QPen(QColor(255, 255, 255), 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(coche);
    // The painter must be ended before the image is read below, or the strokes may not yet be in
    // its pixels.
    p.end();
    return {Rendu::sansAlpha(image), Rendu::masqueDe(image)};
}

}
