// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icones.h"

#include "Dessins.h"
#include "Rendu.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>

namespace Icones {

namespace {

// Large sizes are drawn from one design on a 128-unit square; sizes up to 32 px
// have their own layout in pixels, outlines on pixel edges.
constexpr double kDesign = 128.0;
constexpr int kPlusPetiteTailleDessinee = 48;

// What the board shows on both icons: the hood over the secret code, a row of
// pawns and the key pegs it earned.
struct Motif {
    // An empty rectangle leaves the hood out, as the 16 px layouts do.
    QRectF capot;
    double rayonCapot = 0.0;
    double hauteurQuestion = 0.0;  // 0: no question mark
    double traitQuestion = 0.0;
    QPointF centreQuestion;
    // Pawn colours follow kEssai by index, cycling after four.
    std::vector<QPointF> pions;
    double rayonPion = 0.0;
    // Indexes past the third are drawn as holes at three quarters of rayonFiche.
    std::vector<QPointF> fiches;  // black, black, white, then an empty hole
    double rayonFiche = 0.0;
    double trait = 1.0;  // outline width
    bool fin = false;    // shadows, grain and highlights, for the large sizes
};

// Pawn colours of the row, as on the board: red, yellow, blue, light green.
constexpr std::array<int, 4> kEssai = {0, 2, 6, 3};

// Unpacks 0xRRGGBB into channels, e.g. 0xF7F6F2 gives (247, 246, 242).
QColor couleur(unsigned hex, int alpha = 255)
{
    return QColor(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF), alpha);
}

QColor melange(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath rectangleArrondi(const QRectF& r, double rayon)
{
    QPainterPath p;
    p.addRoundedRect(r, rayon, rayon);
    return p;
}

// A band along the inside of the outline, lit from the top left.
void biseau(QPainter& p, const QPainterPath& forme, const QPainterPath& interieur, const QRectF& boite, int clair, int sombre)
{
    // The gradient runs along the box's diagonal. Alpha clair at the top-left corner fades to
    // nothing by 0.45 and grows from 0.55 to sombre at the bottom-right. Only the ring between
    // forme and interieur is painted, and the painter keeps the pen and brush set here.
    QLinearGradient g(boite.topLeft(), boite.bottomRight());
    g.setColorAt(0.0, QColor(255, 255, 255, clair));
    g.setColorAt(0.45, QColor(255, 255, 255, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, sombre));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(forme.subtracted(interieur));
}

// A glossy ball: pawn or key peg.
void bille(QPainter& p, QPointF c, double r, const QColor& base, double brillance, bool fin)
{
    // The shadow sits down and to the right, slightly larger than the ball, and only at the fine
    // sizes.
    if (fin) {
        QRadialGradient ombre(c + QPointF(0.14 * r, 0.22 * r), 1.12 * r);
        ombre.setColorAt(0.0, QColor(0, 0, 0, 110));
        ombre.setColorAt(0.75, QColor(0, 0, 0, 70));
        ombre.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(ombre);
        p.drawEllipse(c + QPointF(0.14 * r, 0.22 * r), 1.12 * r, 1.12 * r);
    }
    const QPointF lumiere = c + QPointF(-0.32 * r, -0.38 * r);
    // The focal point is on the light spot, so the colour goes from a whitened centre (45 % white
    // at brillance 1) to 55 % darker at the rim. The white peg's brillance 0.5 gives 22.5 % white
    // and a highlight alpha of 95.
    QRadialGradient g(lumiere, 1.45 * r, lumiere);
    g.setColorAt(0.0, melange(base, Qt::white, 0.45 * brillance));
    g.setColorAt(0.30, base);
    g.setColorAt(0.75, melange(base, Qt::black, 0.30));
    g.setColorAt(1.0, melange(base, Qt::black, 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (fin) {
        p.setBrush(QColor(255, 255, 255, int(190 * brillance)));
        p.drawEllipse(c + QPointF(-0.34 * r, -0.42 * r), 0.30 * r, 0.20 * r);
    }
}

// An empty hole drilled into the board.
void trou(QPainter& p, QPointF c, double r)
{
    // The gradient centre is pushed down and to the right, so the hole looks darker on the side
    // away from the light.
    QRadialGradient g(c + QPointF(0.25 * r, 0.3 * r), 1.2 * r);
    g.setColorAt(0.0, QColor(70, 44, 20, 150));
    g.setColorAt(0.7, QColor(45, 26, 10, 210));
    g.setColorAt(1.0, QColor(30, 16, 6, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Only the hook of the question mark is built here, as an open path. The dot is drawn separately
// by dessinerMotif. For h = 24 centred at y = 31, the stroke runs from about y = 19 down to 35.32,
// and the dot sits at 40.19.
QPainterPath pointInterrogation(QPointF centre, double h)
{
    QPainterPath q;
    const double x = centre.x();
    const double y = centre.y() - h / 2.0;
    q.moveTo(x - 0.26 * h, y + 0.24 * h);
    q.cubicTo(x - 0.26 * h, y - 0.02 * h, x + 0.28 * h, y - 0.04 * h, x + 0.28 * h, y + 0.22 * h);
    q.cubicTo(x + 0.28 * h, y + 0.40 * h, x, y + 0.42 * h, x, y + 0.62 * h);
    q.lineTo(x, y + 0.68 * h);
    return q;
}

// Painting order matters, because each layer covers the earlier ones. The hood goes down first
// (shadow, fill, bevel, outline, question mark), then the pawns, then the pegs.
void dessinerMotif(QPainter& p, const Motif& m)
{
    // The hood, metal grey, with its question mark.
    if (!m.capot.isEmpty()) {
        const QPainterPath capot = rectangleArrondi(m.capot, m.rayonCapot);
        if (m.fin) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            // The shadow copy is offset one unit right and two down, and drawn before the fill so
            // that the hood covers all of it except that offset.
            p.drawPath(capot.translated(1.0, 2.0));
        }
        QLinearGradient g(m.capot.topLeft(), m.capot.bottomLeft());
        g.setColorAt(0.0, QColor(0xDE, 0xE0, 0xE5));
        g.setColorAt(1.0, QColor(0xA2, 0xA6, 0xAD));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(capot);
        if (m.fin) {
            const double b = 3.0;
            // std::max keeps the inner radius from going negative when the hood's radius is under
            // the 3-unit bevel.
            biseau(p, capot, rectangleArrondi(m.capot.adjusted(b, b, -b, -b), std::max(0.0, m.rayonCapot - b)), m.capot, 150,
                   60);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x4E, 0x52, 0x5A), m.trait));
        p.drawPath(capot);
        if (m.hauteurQuestion > 0.0) {
            const double h = m.hauteurQuestion;
            const QPainterPath q = pointInterrogation(m.centreQuestion, h);
            const QPointF point = m.centreQuestion + QPointF(0.0, 0.383 * h);
            // The dot's diameter is 1.14 times the stroke width, e.g. a radius of 2.62 for a 4.6
            // stroke, so it reads slightly heavier than the hook.
            const double rayonPoint = 0.57 * m.traitQuestion;
            if (m.fin) {
                // The offset scales with the mark's height: (0.8, 1.0) at h = 24, about (0.47,
                // 0.58) at h = 14. The light copy is drawn first, so the dark mark covers it
                // except for a sliver down and to the right, which gives an engraved look.
                const QPointF relief(0.8 * h / 24.0, 1.0 * h / 24.0);
                p.setPen(QPen(QColor(255, 255, 255, 150), m.traitQuestion, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(q.translated(relief));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 150));
                p.drawEllipse(point + relief, rayonPoint, rayonPoint);
                p.setBrush(Qt::NoBrush);
            }
            p.setPen(QPen(QColor(0x3C, 0x40, 0x48), m.traitQuestion, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(q);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x3C, 0x40, 0x48));
            p.drawEllipse(point, rayonPoint, rayonPoint);
        }
    }
    for (std::size_t i = 0; i < m.pions.size(); ++i)
        bille(p, m.pions[i], m.rayonPion, couleur(Dessins::kCouleursPions[std::size_t(kEssai[i % kEssai.size()])]), 1.0,
              m.fin);
    // Two black pegs, then one white peg. The white one is recognised by its value below and gets
    // half the shine.
    const std::array<unsigned, 3> fiches = {0x141416, 0x141416, 0xF7F6F2};
    for (std::size_t i = 0; i < m.fiches.size(); ++i) {
        if (i < fiches.size())
            bille(p, m.fiches[i], m.rayonFiche, couleur(fiches[i]), fiches[i] == 0xF7F6F2 ? 0.5 : 1.0, m.fin);
        else
            trou(p, m.fiches[i], m.rayonFiche * 0.75);
    }
}

// Spreads n points at spacing pas, centred on centre at height y. For example, rangee(4, 16, 6,
// 18.5) gives x = 7, 13, 19, 25. n = 0 gives an empty row.
std::vector<QPointF> rangee(int n, double centre, double pas, double y)
{
    std::vector<QPointF> r;
    for (int i = 0; i < n; ++i)
        r.emplace_back(centre + pas * (i - (n - 1) / 2.0), y);
    return r;
}

// ---------------------------------------------------------------- the program's icon

struct Tuile {
    QRectF rect;
    double rayon = 0.0;
    Motif motif;
};

// Coordinates ending in .5 put the 1-px outlines on pixel centres, so each outline fills whole
// pixels at the small sizes. The default case is the 128-unit design, used for every scaled size
// and for the SVG.
Tuile planApplication(int taille)
{
    Tuile t;
    Motif& m = t.motif;
    m.trait = 1.0;
    switch (taille) {
    case 16:
        // Assigning the whole tile resets its motif to the defaults (trait 1.0, fin false, empty
        // vectors). Because of that, every motif field must be set after this line, never before.
        t = {QRectF(0.5, 0.5, 15, 15), 3.0, {}};
        m.capot = QRectF(2.5, 2.5, 11, 4);
        m.rayonCapot = 1.0;
        m.pions = rangee(4, 8.0, 3.0, 10.5);
        m.rayonPion = 1.55;
        break;
    case 22:
        t = {QRectF(0.5, 0.5, 21, 21), 4.0, {}};
        m.capot = QRectF(3.5, 2.5, 15, 6);
        m.rayonCapot = 1.5;
        m.pions = rangee(4, 11.0, 4.0, 12.5);
        m.rayonPion = 1.9;
        m.fiches = rangee(4, 11.0, 3.0, 17.5);
        m.rayonFiche = 1.1;
        break;
    case 24:
        t = {QRectF(0.5, 0.5, 23, 23), 4.5, {}};
        m.capot = QRectF(3.5, 2.5, 17, 7);
        m.rayonCapot = 1.5;
        m.hauteurQuestion = 4.6;
        m.traitQuestion = 1.2;
        m.centreQuestion = QPointF(12.0, 5.6);
        m.pions = rangee(4, 12.0, 4.0, 13.5);
        m.rayonPion = 1.95;
        m.fiches = rangee(4, 12.0, 3.0, 19.0);
        m.rayonFiche = 1.15;
        break;
    case 32:
        t = {QRectF(1.5, 1.5, 29, 29), 6.0, {}};
        m.capot = QRectF(5.5, 4.5, 21, 9);
        m.rayonCapot = 2.0;
        m.hauteurQuestion = 6.4;
        m.traitQuestion = 1.6;
        m.centreQuestion = QPointF(16.0, 8.8);
        m.pions = rangee(4, 16.0, 6.0, 18.5);
        m.rayonPion = 2.7;
        m.fiches = rangee(4, 16.0, 4.0, 25.0);
        m.rayonFiche = 1.6;
        break;
    default:  // the 128-unit design
        t = {QRectF(5.5, 4.5, 116, 118), 22.0, {}};
        m.trait = 1.2;
        m.fin = true;
        m.capot = QRectF(15.5, 12.5, 97, 40);
        m.rayonCapot = 9.0;
        m.hauteurQuestion = 24.0;
        m.traitQuestion = 4.6;
        m.centreQuestion = QPointF(64.5, 31.0);
        m.pions = rangee(4, 64.0, 24.5, 73.2);
        m.rayonPion = 11.4;
        m.fiches = rangee(4, 64.0, 18.0, 103.0);
        m.rayonFiche = 6.4;
        break;
    }
    return t;
}

void dessinerApplication(QPainter& p, int taille)
{
    // Drawing order: shadow, wood, grain and bevel, outline, then the motif on top.
    const Tuile t = planApplication(taille);
    const bool fin = t.motif.fin;
    const QPainterPath tuile = rectangleArrondi(t.rect, t.rayon);
    p.setPen(Qt::NoPen);
    if (fin) {
        p.setBrush(QColor(0, 0, 0, 30));
        // The fine size gets two shadows: a faint one grown to the right and downwards, then a
        // darker offset copy of the tile.
        p.drawPath(rectangleArrondi(t.rect.adjusted(-0.5, 0.5, 2.5, 3.5), t.rayon + 1.0));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(tuile.translated(1.5, 3.0));
    } else if (t.rect.left() > 1.0) {
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(tuile.translated(0.5, 1.0));
    }
    // The board: warm wood, lighter towards the light.
    QLinearGradient bois(t.rect.topLeft(), t.rect.bottomRight());
    bois.setColorAt(0.0, QColor(0xDE, 0xA8, 0x68));
    bois.setColorAt(0.5, QColor(0xC8, 0x90, 0x4F));
    bois.setColorAt(1.0, QColor(0xAE, 0x76, 0x3A));
    p.setBrush(bois);
    p.drawPath(tuile);
    if (fin) {
        // A fine grain running down the board, kept inside it.
        QPainterPath fil;
        for (int i = 0; i < 11; ++i) {
            // The 11 lines start 8 units in and step 10.3, with a 0–3.4 unit jitter from i % 3. In
            // the design they run from x = 13.5 to 118.2, all inside the tile's right edge at
            // 121.5.
            const double x = t.rect.left() + 8.0 + i * 10.3 + (i % 3) * 1.7;
            // (i * 7) % 5 takes the values 0 to 4, so the sway a ranges from 1.2 to 2.1 units.
            const double a = 1.2 + 0.9 * ((i * 7) % 5) / 4.0;
            fil.moveTo(x, t.rect.top());
            fil.cubicTo(x + a, t.rect.top() + 35.0, x - a, t.rect.top() + 75.0, x + 0.5 * a, t.rect.bottom());
        }
        QPainterPathStroker trait;
        trait.setWidth(1.6);
        p.setBrush(QColor(0x7A, 0x4A, 0x1C, 45));
        // Each stroke is turned into a filled outline and clipped to the tile so the grain stops
        // at the rounded corners. A lighter copy, 3.4 units to the right, adds the sheen beside
        // each dark line.
        p.drawPath(trait.createStroke(fil).intersected(tuile));
        p.setBrush(QColor(0xFF, 0xE6, 0xC0, 35));
        p.drawPath(trait.createStroke(fil.translated(3.4, 0.0)).intersected(tuile));
        const double b = 5.0;
        // A 5-unit bevel on the 22-unit corner leaves an inner radius of 17.
        biseau(p, tuile, rectangleArrondi(t.rect.adjusted(b, b, -b, -b), t.rayon - b), t.rect, 120, 90);
    } else {
        // The bevel is 1 px wide at 16 px (inner radius 3 − 1 = 2) and 1.5 px at 22 to 32 px.
        const double b = taille <= 16 ? 1.0 : 1.5;
        biseau(p, tuile, rectangleArrondi(t.rect.adjusted(b, b, -b, -b), t.rayon - b), t.rect, 110, 70);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5C, 0x36, 0x14), t.motif.trait));
    p.drawPath(tuile);
    dessinerMotif(p, t.motif);
}

// ---------------------------------------------------------------- the saved game's icon

struct Page {
    double gauche = 0.0;
    double haut = 0.0;
    double droite = 0.0;
    double bas = 0.0;
    double pli = 0.0;  // folded corner
    Motif motif;
    QRectF panneau;  // a piece of the board under the pawns, when there is room for it
};

// As in planApplication, assigning the whole page resets the motif, so the motif fields come after
// it. At 16 px there is only a 2 × 2 block of pawns, and only 32 px and the design have a board
// panel.
Page planDocument(int taille)
{
    Page d;
    Motif& m = d.motif;
    m.trait = 1.0;
    switch (taille) {
    case 16:
        d = {2.5, 0.5, 13.5, 15.5, 4.0, {}, {}};
        m.pions = {QPointF(6, 8), QPointF(10, 8), QPointF(6, 12), QPointF(10, 12)};
        m.rayonPion = 1.8;
        break;
    case 22:
        d = {3.5, 0.5, 18.5, 21.5, 5.0, {}, {}};
        m.capot = QRectF(6.5, 7.5, 9, 3);
        m.rayonCapot = 1.0;
        m.pions = rangee(4, 11.0, 3.5, 14.0);
        m.rayonPion = 1.6;
        m.fiches = rangee(4, 11.0, 2.2, 18.2);
        m.rayonFiche = 0.95;
        break;
    case 24:
        d = {3.5, 0.5, 20.5, 23.5, 6.0, {}, {}};
        m.capot = QRectF(6.5, 8.5, 11, 4);
        m.rayonCapot = 1.0;
        m.pions = rangee(4, 12.0, 4.0, 15.5);
        m.rayonPion = 1.8;
        m.fiches = rangee(4, 12.0, 2.4, 20.2);
        m.rayonFiche = 1.0;
        break;
    case 32:
        d = {5.5, 1.5, 26.5, 30.5, 7.0, {}, {}};
        m.capot = QRectF(8.5, 10.5, 15, 4);
        m.rayonCapot = 1.0;
        m.pions = rangee(4, 16.0, 4.2, 20.5);
        m.rayonPion = 1.9;
        m.fiches = rangee(4, 16.0, 3.0, 25.0);
        m.rayonFiche = 1.1;
        d.panneau = QRectF(6.5, 17.5, 19, 10);
        break;
    default:
        d = {22.5, 6.5, 105.5, 121.5, 24.0, {}, {}};
        d.panneau = QRectF(28.5, 65.5, 71, 45);
        m.trait = 1.2;
        m.fin = true;
        m.capot = QRectF(34.0, 34.0, 60.0, 22.0);
        m.rayonCapot = 6.0;
        m.hauteurQuestion = 14.0;
        m.traitQuestion = 3.0;
        m.centreQuestion = QPointF(64.0, 44.3);
        m.pions = rangee(4, 64.0, 15.5, 78.0);
        m.rayonPion = 7.2;
        m.fiches = rangee(4, 64.0, 11.5, 99.0);
        m.rayonFiche = 4.4;
        break;
    }
    return d;
}

void dessinerDocument(QPainter& p, int taille)
{
    const Page d = planDocument(taille);
    QPainterPath page;
    // The top-right corner is cut at 45° by pli units, making a five-sided page.
    page.moveTo(d.gauche, d.haut);
    page.lineTo(d.droite - d.pli, d.haut);
    page.lineTo(d.droite, d.haut + d.pli);
    page.lineTo(d.droite, d.bas);
    page.lineTo(d.gauche, d.bas);
    page.closeSubpath();
    QPainterPath pli;
    // A triangle filling the cut-off corner, drawn as the folded flap.
    pli.moveTo(d.droite - d.pli, d.haut);
    pli.lineTo(d.droite - d.pli, d.haut + d.pli);
    pli.lineTo(d.droite, d.haut + d.pli);
    pli.closeSubpath();
    p.setPen(Qt::NoPen);
    if (d.motif.fin) {
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(page.translated(1.5, 2.5));
    }
    QLinearGradient papier(QPointF(d.gauche, d.haut), QPointF(d.droite, d.bas));
    papier.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFD));
    papier.setColorAt(1.0, QColor(0xE4, 0xE3, 0xDE));
    p.setBrush(papier);
    p.drawPath(page);
    QPen contour(QColor(0x6E, 0x6C, 0x68), d.motif.trait);
    // Miter joins keep the page's corners and the fold's points sharp instead of rounded.
    contour.setJoinStyle(Qt::MiterJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(contour);
    p.drawPath(page);
    // The flap's shade runs from its inner corner towards the middle of its diagonal.
    QLinearGradient coin(QPointF(d.droite - d.pli, d.haut + d.pli), QPointF(d.droite - 0.5 * d.pli, d.haut + 0.5 * d.pli));
    coin.setColorAt(0.0, QColor(0xF4, 0xF3, 0xEF));
    coin.setColorAt(1.0, QColor(0xC8, 0xC6, 0xC0));
    p.setBrush(coin);
    // The page outline's pen is still set, so the flap is outlined as well as filled.
    p.drawPath(pli);
    if (!d.panneau.isEmpty()) {
        // The corner radius follows the panel's height: 7.5 for the design's 45-unit panel, about
        // 1.67 for the 10 px panel at 32 px.
        const double rayon = d.panneau.height() / 6.0;
        const QPainterPath panneau = rectangleArrondi(d.panneau, rayon);
        QLinearGradient bois(d.panneau.topLeft(), d.panneau.bottomRight());
        bois.setColorAt(0.0, QColor(0xDE, 0xA8, 0x68));
        bois.setColorAt(1.0, QColor(0xB4, 0x7C, 0x40));
        p.setPen(Qt::NoPen);
        p.setBrush(bois);
        p.drawPath(panneau);
        if (d.motif.fin) {
            const double b = 2.5;
            // A 2.5-unit bevel on a 7.5 radius leaves an inner radius of 5.
            biseau(p, panneau, rectangleArrondi(d.panneau.adjusted(b, b, -b, -b), rayon - b), d.panneau, 120, 90);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x5C, 0x36, 0x14), d.motif.trait));
        p.drawPath(panneau);
    }
    dessinerMotif(p, d.motif);
}

// ---------------------------------------------------------------- files

using Dessin = void (*)(QPainter&, int);

// Whatever format Rendu::imageVide gives, the picture comes back as ARGB32.
QImage rendre(Dessin dessin, int taille)
{
    QImage image = Rendu::imageVide(taille, taille);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Sizes from 48 px up are drawn by scaling the 128-unit design, e.g. by 0.375 at 48 px and by
    // 4 at 512 px. Of the sizes below this, only 16, 22, 24 and 32 have their own cases in the two
    // layout functions.
    if (taille >= kPlusPetiteTailleDessinee) {
        p.scale(taille / kDesign, taille / kDesign);
        dessin(p, int(kDesign));
    } else {
        dessin(p, taille);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The SVG with every decimal number rounded to two places: a hundredth of a unit is
// 0.04 px at 512 px, and an opacity or gradient offset a hundredth away is a fraction
// of one level. The generator writes six significant digits, and the grain's outlines
// and the gradients' stops are thousands of them: the file loses a third of its bytes.
QByteArray arrondirNombres(const QByteArray& svg)
{
    // Only decimals with three or more fractional digits match, so integers and numbers already at
    // two places stay as written.
    static const QRegularExpression nombre(QStringLiteral("-?\\d+\\.\\d{3,}"));
    const QString texte = QString::fromUtf8(svg);
    QString arrondi;
    arrondi.reserve(texte.size());
    qsizetype depuis = 0;
    QRegularExpressionMatchIterator it = nombre.globalMatch(texte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The text between matches is copied unchanged.
        arrondi += QStringView(texte).mid(depuis, m.capturedStart() - depuis);
        // Rounded to two places, then trailing zeros and a bare point are dropped. For example,
        // 12.3456 becomes 12.35, 0.500 becomes 0.5, 3.0004 becomes 3, and -0.001 becomes 0 instead
        // of -0.
        QString n = QString::number(std::round(m.captured().toDouble() * 100.0) / 100.0, 'f', 2);
        while (n.endsWith(QLatin1Char('0')))
            n.chop(1);
        if (n.endsWith(QLatin1Char('.')))
            n.chop(1);
        if (n == QLatin1String("-0"))
            n = QStringLiteral("0");
        arrondi += n;
        depuis = m.capturedEnd();
    }
    arrondi += QStringView(texte).mid(depuis);
    return arrondi.toUtf8();
}

// The SVG without the gradient stops that lie on the straight line between their
// neighbours (to within a hundredth of opacity and one level of colour): the SVG
// generator writes a stop every 2 % where the opacity changes, and a viewer draws the
// same ramp from the two ends.
QByteArray elaguerArrets(const QByteArray& svg)
{
    // The pattern expects the generator's one-stop-per-line form. Any other line ends the pending
    // run, so stops of different gradients are never compared with one another.
    static const QRegularExpression arret(
        QStringLiteral("^\\s*<stop offset=\"([0-9.]+)\" stop-color=\"#([0-9a-f]{6})\" stop-opacity=\"([0-9.]+)\" />$"));
    struct Arret {
        QString ligne;
        double position = 0.0;
        std::array<double, 4> valeurs{};  // red, green, blue (0..255), opacity (0..1)
    };
    // t is m's fraction of the way from a to b. Each channel must sit within one level of the
    // straight line, and opacity within 0.01. For example, stops at 0 and 0.1 with opacities 0 and
    // 0.2 make a stop at 0.04 with opacity 0.08 redundant.
    const auto alignes = [](const Arret& a, const Arret& m, const Arret& b) {
        // Equal or reversed positions count as not aligned, which also avoids dividing by zero.
        if (b.position <= a.position)
            return false;
        const double t = (m.position - a.position) / (b.position - a.position);
        for (std::size_t c = 0; c < 4; ++c) {
            const double attendu = a.valeurs[c] + (b.valeurs[c] - a.valeurs[c]) * t;
            if (std::abs(m.valeurs[c] - attendu) > (c == 3 ? 0.01 : 1.0))
                return false;
        }
        return true;
    };
    QStringList sortie;
    std::vector<Arret> suite;
    const auto vider = [&]() {
        // Keeps the first stop, then each stop past which the line from the last kept
        // one no longer covers the stops between.
        std::size_t garde = 0;
        if (!suite.empty())
            sortie << suite[0].ligne;
        // Worked case: for three stops on one line, j = 2 tests the middle one against the first
        // and last, finds it aligned, and drops it, so only the two ends are written. The first
        // and last stops of a run are always kept, and a single stop is written once.
        for (std::size_t j = 2; j < suite.size(); ++j) {
            bool ok = true;
            for (std::size_t m = garde + 1; m < j && ok; ++m)
                ok = alignes(suite[garde], suite[m], suite[j]);
            if (!ok) {
                garde = j - 1;
                sortie << suite[garde].ligne;
            }
        }
        if (suite.size() > 1)
            sortie << suite.back().ligne;
        suite.clear();
    };
    // Splitting and joining on the same character keeps every other line exactly as it was.
    for (const QString& ligne : QString::fromUtf8(svg).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = arret.match(ligne);
        if (!m.hasMatch()) {
            vider();
            sortie << ligne;
            continue;
        }
        const uint rgb = m.captured(2).toUInt(nullptr, 16);
        suite.push_back({ligne, m.captured(1).toDouble(),
                         {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF), m.captured(3).toDouble()}});
    }
    vider();
    return sortie.join(QLatin1Char('\n')).toUtf8();
}

// The SVG is drawn at the design's 128 units on a matching view box. Numbers are rounded before
// stops are pruned, so the alignment test compares the values that end up in the file.
QByteArray svg(Dessin dessin, const QString& titre)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    QSvgGenerator generateur;
    generateur.setOutputDevice(&tampon);
    generateur.setSize(QSize(int(kDesign), int(kDesign)));
    generateur.setViewBox(QRectF(0, 0, kDesign, kDesign));
    generateur.setTitle(titre);
    generateur.setDescription(QStringLiteral("Drawn by the Pioncode asset generator"));
    QPainter p(&generateur);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p, int(kDesign));
    p.end();
    return elaguerArrets(arrondirNombres(octets));
}

// For example, size 16 in "apps" gives "hicolor/16x16/apps/org.pioncode.Pioncode.png".
QString cheminPng(int taille, const char* contexte, const char* nom)
{
    return QStringLiteral("hicolor/%1x%1/%2/%3.png").arg(taille).arg(QLatin1String(contexte), QLatin1String(nom));
}

}

QImage application(int taille) { return rendre(dessinerApplication, taille); }

QImage document(int taille) { return rendre(dessinerDocument, taille); }

// For each size, the application's PNG comes first and then the document's, followed by the two
// SVGs. verifier and planche find the files through these same paths.
std::vector<Fichier> toutes()
{
    std::vector<Fichier> f;
    for (int taille : kTailles) {
        f.push_back({cheminPng(taille, "apps", kIdApplication), Rendu::png(application(taille), Rendu::Compression::Maximale)});
        f.push_back({cheminPng(taille, "mimetypes", kIconeDocument), Rendu::png(document(taille), Rendu::Compression::Maximale)});
    }
    f.push_back({QStringLiteral("hicolor/scalable/apps/%1.svg").arg(QLatin1String(kIdApplication)),
                 svg(dessinerApplication, QStringLiteral("Pioncode"))});
    f.push_back({QStringLiteral("hicolor/scalable/mimetypes/%1.svg").arg(QLatin1String(kIconeDocument)),
                 svg(dessinerDocument, QStringLiteral("Pioncode saved game"))});
    return f;
}

// Regenerates every file and compares it with the folder. SVG must match byte for byte, while PNG
// is compared after decoding. Afterwards, every file in the folder that the generator does not
// make is reported.
QStringList verifier(const QString& dossier)
{
    QStringList problemes;
    // An absolute root makes relativeFilePath give paths in the same form as Fichier::chemin.
    const QDir racine(QFileInfo(dossier).absoluteFilePath());
    QStringList attendus;
    for (const Fichier& f : toutes()) {
        attendus << f.chemin;
        QFile fichier(racine.filePath(f.chemin));
        if (!fichier.open(QIODevice::ReadOnly)) {
            problemes << QStringLiteral("missing: %1").arg(f.chemin);
            continue;
        }
        const QByteArray lu = fichier.readAll();
        if (f.chemin.endsWith(QLatin1String(".svg"))) {
            if (lu != f.octets)
                problemes << QStringLiteral("differs from the generator's drawing: %1").arg(f.chemin);
            continue;
        }
        const QImage attendu = QImage::fromData(f.octets).convertToFormat(QImage::Format_ARGB32);
        const QImage commite = QImage::fromData(lu).convertToFormat(QImage::Format_ARGB32);
        // A file that fails to decode yields an empty image, so it is reported here as a size
        // mismatch.
        if (commite.size() != attendu.size()) {
            problemes << QStringLiteral("wrong size or not a picture: %1").arg(f.chemin);
            continue;
        }
        // ecart ends up as the largest difference of any channel of any pixel; one blue value off
        // by 3 reports 3 levels.
        int ecart = 0;
        for (int y = 0; y < attendu.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(attendu.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(commite.constScanLine(y));
            for (int x = 0; x < attendu.width(); ++x) {
                ecart = std::max({ecart, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                  std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
            }
        }
        if (ecart > 0)
            problemes << QStringLiteral("differs from the generator's drawing (by up to %1 levels): %2").arg(ecart).arg(f.chemin);
    }
    QDirIterator it(racine.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = racine.relativeFilePath(it.next());
        if (!attendus.contains(chemin))
            problemes << QStringLiteral("not made by the generator: %1").arg(chemin);
    }
    return problemes;
}

// Loads every PNG and both SVGs from the folder. If any is unreadable, it writes the list to
// erreur (when given) and returns a null image.
QImage planche(const QString& dossier, QString* erreur)
{
    const QDir racine(dossier);
    std::vector<std::array<QImage, 2>> icones;
    QStringList manquants;
    for (int taille : kTailles) {
        const QImage a(racine.filePath(cheminPng(taille, "apps", kIdApplication)));
        const QImage d(racine.filePath(cheminPng(taille, "mimetypes", kIconeDocument)));
        if (a.isNull())
            manquants << cheminPng(taille, "apps", kIdApplication);
        if (d.isNull())
            manquants << cheminPng(taille, "mimetypes", kIconeDocument);
        icones.push_back({a, d});
    }
    QSvgRenderer svgApplication(racine.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(QLatin1String(kIdApplication))));
    QSvgRenderer svgDocument(racine.filePath(QStringLiteral("hicolor/scalable/mimetypes/%1.svg").arg(QLatin1String(kIconeDocument))));
    if (!svgApplication.isValid())
        manquants << QStringLiteral("the application's SVG");
    if (!svgDocument.isValid())
        manquants << QStringLiteral("the saved game's SVG");
    if (!manquants.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("unreadable or missing: ") + manquants.join(QStringLiteral(", "));
        return {};
    }
    // Two bands (light and dark desktop); in each, the PNG of every size side by
    // side, then below them the SVG rendered at 16, 32, 64 and 128 px.
    constexpr int kMarge = 12;
    // With the nine sizes, the width is 12 + 1102 + 9 × 12 = 1222 px.
    int largeur = kMarge;
    for (int taille : kTailles)
        largeur += taille + kMarge;
    // Each band is 676 px high, with PNG tops up to 512 px and SVG renders up to 128 px, and the
    // sheet stacks four of them to make 2704 px.
    const int hauteurBande = kMarge + 512 + kMarge + 128 + kMarge;
    QImage feuille(largeur, 4 * hauteurBande, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&feuille);
    const std::array<QColor, 2> fonds = {QColor(0xF2, 0xF2, 0xF0), QColor(0x2E, 0x30, 0x34)};
    for (int f = 0; f < 2; ++f) {
        for (int quoi = 0; quoi < 2; ++quoi) {
            // Bands in order: application on light, application on dark, document on light,
            // document on dark. Each fills its whole rectangle, so the sheet needs no clearing
            // first.
            const int y0 = (2 * quoi + f) * hauteurBande;
            p.fillRect(QRect(0, y0, largeur, hauteurBande), fonds[std::size_t(f)]);
            int x = kMarge;
            for (std::size_t i = 0; i < icones.size(); ++i) {
                const QImage& im = icones[i][std::size_t(quoi)];
                // The PNGs stand on a common baseline 512 px below the band's margin, and x
                // advances by each image's real width.
                p.drawImage(x, y0 + kMarge + 512 - im.height(), im);
                x += im.width() + kMarge;
            }
            x = kMarge;
            for (int taille : {16, 32, 64, 128}) {
                QImage rendu(taille, taille, QImage::Format_ARGB32_Premultiplied);
                // The new image's contents are undefined, so it is cleared before the SVG is drawn
                // onto it.
                rendu.fill(Qt::transparent);
                QPainter q(&rendu);
                (quoi == 0 ? svgApplication : svgDocument).render(&q);
                q.end();
                // The SVG renders stand on a second baseline 128 px below the first row's.
                p.drawImage(x, y0 + 2 * kMarge + 512 + 128 - taille, rendu);
                x += taille + kMarge;
            }
        }
    }
    p.end();
    return feuille;
}

}
