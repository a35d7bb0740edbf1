// SPDX-License-Identifier: GPL-3.0-or-later
// The board canvas on the busiest board: 6 holes, 12 colours, 15 attempts played with
// their key pegs, the pick area full. Budgets: a redraw under 0.3 ms (median) at every
// scale (the zoom times the screen's ratio, 1 to 6), a hit test under 20 µs, and a drag no
// dearer at 1.5 than at 2.
#include "board/DragCanvas.h"
#include "board/Image.h"

#include <QApplication>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
constexpr int Largeur = 266;
constexpr int Hauteur = 456;
constexpr int NbTrous = 6;
constexpr int NbCouleurs = 12;
constexpr int EssaisJoues = 15;
constexpr int TaillePion = 22;
constexpr int TailleFiche = 12;
constexpr int CelluleStrip = 24;

// Artwork sheets as the resources lay them out: a strip of pawns and one mask.
struct Planches {
    QImage pions;        // 12 cells of 24 pixels, the pawn at (24v + 1, 1)
    QImage pionMasque;   // the pawn mask at (1, 1)
    QImage fiches;       // two 12 x 12 cells: white, black
    QImage ficheMasque;
    QImage trouPion, trouPionMasque;
    QImage trouFiche, trouFicheMasque;
    QImage dropZone, dropZoneMasque;
    QImage zoneCheck, zoneCheckMasque;
    QImage bouton, boutonMasque;
    QImage capot, capotMasque;
    QImage fond;
};

QImage blanche(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// A round grey mask with an anti-aliased edge.
QImage masqueRond(int w, int h, int marge = 0)
{
    QImage m = blanche(w, h);
    QPainter g(&m);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawEllipse(QRectF(marge, marge, w - 2 * marge, h - 2 * marge));
    return m;
}

QImage masqueArrondi(int w, int h, int rayon)
{
    QImage m = blanche(w, h);
    QPainter g(&m);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawRoundedRect(QRectF(0, 0, w, h), rayon, rayon);
    return m;
}

QImage bille(int w, int h, QColor c)
{
    QImage i = blanche(w, h);
    QPainter g(&i);
    g.setRenderHint(QPainter::Antialiasing);
    QRadialGradient r(w * 0.35, h * 0.3, w * 0.7);
    r.setColorAt(0, c.lighter(170));
    r.setColorAt(1, c.darker(160));
    g.setPen(Qt::NoPen);
    g.setBrush(r);
    g.drawEllipse(QRectF(0, 0, w, h));
    return i;
}

Planches planches()
{
    Planches p;
    p.pions = blanche(CelluleStrip * NbCouleurs, CelluleStrip);
    {
        QPainter g(&p.pions);
        for (int v = 0; v < NbCouleurs; ++v)
            g.drawImage(CelluleStrip * v + 1, 1, bille(TaillePion, TaillePion, QColor::fromHsv(30 * v, 200, 220)));
    }
    p.pionMasque = blanche(CelluleStrip, CelluleStrip);
    {
        QPainter g(&p.pionMasque);
        g.drawImage(1, 1, masqueRond(TaillePion, TaillePion));
    }
    p.fiches = blanche(2 * TailleFiche, TailleFiche);
    {
        QPainter g(&p.fiches);
        g.drawImage(0, 0, bille(TailleFiche, TailleFiche, QColor(240, 240, 240)));
        g.drawImage(TailleFiche, 0, bille(TailleFiche, TailleFiche, QColor(30, 30, 30)));
    }
    p.ficheMasque = masqueRond(TailleFiche, TailleFiche);
    p.trouPion = bille(TaillePion, TaillePion, QColor(80, 60, 40));
    p.trouPionMasque = masqueRond(TaillePion, TaillePion, 3);
    p.trouFiche = bille(TailleFiche, TailleFiche, QColor(80, 60, 40));
    p.trouFicheMasque = masqueRond(TailleFiche, TailleFiche, 2);
    p.dropZone = blanche(170, 56);
    p.dropZone.fill(QColor(255, 240, 150));
    p.dropZoneMasque = masqueArrondi(170, 56, 10);
    {
        // Mostly see-through: the drop zone is a light highlight.
        QPainter g(&p.dropZoneMasque);
        g.setCompositionMode(QPainter::CompositionMode_Lighten);
        g.fillRect(p.dropZoneMasque.rect(), QColor(150, 150, 150));
    }
    p.zoneCheck = blanche(170, 56);
    p.zoneCheckMasque = blanche(170, 56);
    p.bouton = bille(40, 40, QColor(40, 180, 60));
    p.boutonMasque = masqueRond(40, 40);
    p.capot = blanche(165, 60);
    p.capot.fill(QColor(120, 90, 60));
    p.capotMasque = masqueArrondi(165, 60, 14);
    p.fond = QImage(Largeur, Hauteur, QImage::Format_RGB32);
    {
        QPainter g(&p.fond);
        QLinearGradient l(0, 0, Largeur, Hauteur);
        l.setColorAt(0, QColor(200, 170, 120));
        l.setColorAt(1, QColor(150, 110, 70));
        g.fillRect(p.fond.rect(), l);
    }
    return p;
}

// A new picture with a part of an artwork sheet drawn into it and a part of a mask
// sheet into its mask, the way every sprite of the board is made.
Image sprite(int w, int h, const QImage& art, QPoint source, const QImage& masque, QPoint sourceMasque)
{
    Image i(w, h);
    {
        QPainter g(i.pictureDevice());
        g.drawImage(QPoint(0, 0), art, QRect(source, QSize(w, h)));
    }
    {
        QPainter g(i.maskDevice());
        g.drawImage(QPoint(0, 0), masque, QRect(sourceMasque, QSize(w, h)));
    }
    return i;
}

Image pion(const Planches& p, int v)
{
    return sprite(TaillePion, TaillePion, p.pions, QPoint(CelluleStrip * v + 1, 1), p.pionMasque, QPoint(1, 1));
}

// Every sprite of the board, in the order the board is built; the pawn-hole and
// key-peg-hole pictures are made once and shared.
void construirePlateau(DragCanvas& c, const Planches& p)
{
    c.Reset();
    const int noCoup = EssaisJoues;
    const int yZone = 435 - 24 * noCoup;
    c.AddPicture(sprite(170, 56, p.dropZone, {}, p.dropZoneMasque, {}), 116, qint16(yZone), -9);
    c.AddPicture(sprite(170, 56, p.zoneCheck, {}, p.zoneCheckMasque, {}), 116, qint16(yZone), -8);
    c.AddPicture(sprite(40, 40, p.bouton, {}, p.boutonMasque, {}), 232, Hauteur - 66, -11);
    c.AddPicture(sprite(40, 40, p.bouton, {}, p.boutonMasque, {}), 232, Hauteur - 30, -10);

    const Image trouPion = sprite(TaillePion, TaillePion, p.trouPion, {}, p.trouPionMasque, {});
    const Image trouFiche = sprite(TailleFiche, TailleFiche, p.trouFiche, {}, p.trouFicheMasque, {});
    for (int col = 0; col < NbTrous; ++col)
        c.AddPicture(trouPion, qint16(60 + 22 * col), 30, -1);
    for (int i = 3; i <= 18; ++i) {
        for (int m = 1; m <= 3; ++m) {
            c.AddPicture(trouFiche, qint16(10 * m + 5), qint16(24 * i - 2), -1);
            c.AddPicture(trouFiche, qint16(10 * m + 5), qint16(24 * i + 8), -1);
        }
        for (int col = 0; col < NbTrous; ++col)
            c.AddPicture(trouPion, qint16(60 + 22 * col), qint16(24 * i + 3), -1);
    }
    for (int k = 0; k < EssaisJoues; ++k) {
        for (int col = 0; col < NbTrous; ++col) {
            const int v = (k * 5 + col * 7) % NbCouleurs;
            c.AddPicture(pion(p, v), qint16(60 + 22 * col), qint16(435 - 24 * k), qint16(v));
        }
        for (int s = 0; s < NbTrous; ++s) {
            const int v = (k + s) % 2;
            c.AddPicture(sprite(TailleFiche, TailleFiche, p.fiches, QPoint(TailleFiche * v, 0), p.ficheMasque, {}),
                         qint16(15 + 10 * (s / 2)), qint16((s % 2 == 0 ? 430 : 440) - 24 * k), -2);
        }
    }
    for (int col = 0; col < NbTrous; ++col)
        c.AddPicture(pion(p, col * 2), qint16(60 + 22 * col), 30, -1);
    const int lignes = NbCouleurs / 2;
    for (int i = 1; i <= lignes; ++i) {
        for (int j = 1; j <= 2; ++j) {
            const int v = (i - 1) + (j - 1) * lignes;
            c.AddPicture(pion(p, v), qint16(179 + 31 * j + (i * 3 + j) % 10), qint16(360 - 33 * i + (i * 7) % 10),
                         qint16(v));
        }
    }
    c.AddPicture(sprite(165, 60, p.capot, {}, p.capotMasque, {}), 114, 30, -12);
}

struct Banc {
    Planches p = planches();
    std::unique_ptr<DragCanvas> toile;

    explicit Banc(bool visible, qreal echelle = 1.0)
    {
        toile = std::make_unique<DragCanvas>();
        toile->setFixedSize(Largeur, Hauteur);
        toile->maskHitValue = 128;
        toile->BringToFrontOnClick = true;
        toile->PrepareBuffer();
        toile->setBackdrop(p.fond);
        construirePlateau(*toile, p);
        toile->AdapterRatio(echelle);
        if (visible) {
            toile->show();
            QCoreApplication::processEvents();
        }
        toile->RafraichBuffer(true);
    }
};

// One frame: a pawn of the board moves by a pixel (an animation, a drag) and the buffer
// is brought up to date; only where the pawn was and is gets drawn again.
void BM_RafraichBuffer(benchmark::State& state, bool hoodOnTop, bool visible)
{
    Banc b(visible);
    DragPic& pion = b.toile->mPics[b.toile->PicIDNo(0)];
    int pas = 1;
    for (auto _ : state) {
        pion.x += pas;
        pas = -pas;
        b.toile->RafraichBuffer(hoodOnTop);
        benchmark::DoNotOptimize(b.toile->mBuffer.constBits());
    }
    state.counters["sprites"] = double(b.toile->mPics.size());
}
BENCHMARK_CAPTURE(BM_RafraichBuffer, hoodOnTop, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RafraichBuffer, inListOrder, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RafraichBuffer, hoodOnTop_shown, true, true)->Unit(benchmark::kMicrosecond);

// The same frame at every scale, the zoom times the screen's ratio (in tenths): each
// picture is scaled once, at the first redraw, never in the loop.
void BM_RafraichBufferEchelle(benchmark::State& state)
{
    const qreal echelle = state.range(0) / 10.0;
    Banc b(false, echelle);
    DragPic& pion = b.toile->mPics[b.toile->PicIDNo(0)];
    int pas = 1;
    for (auto _ : state) {
        pion.x += pas;
        pas = -pas;
        b.toile->RafraichBuffer(true);
        benchmark::DoNotOptimize(b.toile->mBuffer.constBits());
    }
    state.counters["scale"] = echelle;
    state.counters["Mpixels"] = b.toile->mBuffer.width() * b.toile->mBuffer.height() / 1e6;
}
BENCHMARK(BM_RafraichBufferEchelle)->Arg(10)->Arg(15)->Arg(20)->Arg(25)->Arg(30)->Arg(45)->Arg(60)
    ->Unit(benchmark::kMicrosecond);

// The largest frame of the animations: the hood, the widest sprite, shakes sideways.
void BM_CapotEchelle(benchmark::State& state)
{
    const qreal echelle = state.range(0) / 10.0;
    Banc b(false, echelle);
    DragPic& capot = b.toile->mPics.last();
    int pas = 3;
    for (auto _ : state) {
        capot.x += pas;
        pas = -pas;
        b.toile->RafraichBuffer(true);
        benchmark::DoNotOptimize(b.toile->mBuffer.constBits());
    }
    state.counters["scale"] = echelle;
}
BENCHMARK(BM_CapotEchelle)->Arg(10)->Arg(20)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// The whole buffer drawn anew, as after a new board, another skin or another zoom: every
// pixel is written, so this grows with the scale.
void BM_DessinCompletEchelle(benchmark::State& state)
{
    const qreal echelle = state.range(0) / 10.0;
    Banc b(false, echelle);
    for (auto _ : state) {
        b.toile->mBuffer.bits();  // pixels touched from outside: the next redraw draws all
        b.toile->RafraichBuffer(true);
        benchmark::DoNotOptimize(b.toile->mBuffer.constBits());
    }
    state.counters["scale"] = echelle;
    state.counters["pixels"] = double(b.toile->pixelsRedessines());
}
BENCHMARK(BM_DessinCompletEchelle)->Arg(10)->Arg(15)->Arg(20)->Arg(25)->Arg(30)->Arg(45)->Arg(60)
    ->Unit(benchmark::kMicrosecond);

// One mouse move of a drag: the held pawn, on top of the list, moves by a pixel and the
// buffer is redrawn in list order, as Event_MouseDrag does.
void BM_Glisser(benchmark::State& state)
{
    const qreal echelle = state.range(0) / 10.0;
    Banc b(false, echelle);
    const qint16 n = b.toile->PicIDNo(0);
    b.toile->BringToFront(n);
    DragPic& tenu = b.toile->mPics.last();
    int pas = 1;
    for (auto _ : state) {
        tenu.x += pas;
        pas = -pas;
        b.toile->RafraichBuffer(false);
        benchmark::DoNotOptimize(b.toile->mBuffer.constBits());
    }
    state.counters["scale"] = echelle;
}
BENCHMARK(BM_Glisser)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

QPoint boutonEff(const DragCanvas&)
{
    return QPoint(232, Hauteur - 66);
}

QPoint fondVide(const DragCanvas&)
{
    return QPoint(250, 20);
}

// The top-left corner of the first pawn of the pick area: inside its rectangle, outside
// its round mask, with nothing beneath.
QPoint coinPionPioche(const DragCanvas& c)
{
    for (const DragPic& p : c.mPics) {
        if (p.id >= 0 && p.x > 206)
            return QPoint(p.x - 10, p.y - 10);
    }
    return QPoint();
}

void BM_PicHitNo(benchmark::State& state, QPoint (*point)(const DragCanvas&), int attendu)
{
    Banc b(false);
    const QPoint pt = point(*b.toile);
    const qint16 x = qint16(pt.x());
    const qint16 y = qint16(pt.y());
    const qint16 n = b.toile->PicHitNo(x, y, false, false);
    if (attendu == -1 ? n != -1 : (n < 0 || b.toile->mPics.at(n).id != attendu)) {
        state.SkipWithError("the point does not hit what it should");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(b.toile->PicHitNo(x, y, false, false));
    state.counters["index"] = n;
}
// The erase button lies third from the bottom of the list: nearly every sprite is passed.
BENCHMARK_CAPTURE(BM_PicHitNo, eraseButton, &boutonEff, -11)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PicHitNo, missBackground, &fondVide, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PicHitNo, missThroughMask, &coinPionPioche, -1)->Unit(benchmark::kMicrosecond);

// Building every picture of a board and adding it, as a new game does, then the first
// redraw, which composites each new picture once.
void BM_ConstruirePlateau(benchmark::State& state)
{
    Banc b(false);
    for (auto _ : state) {
        construirePlateau(*b.toile, b.p);
        b.toile->RafraichBuffer(true);
    }
    state.counters["sprites"] = double(b.toile->mPics.size());
}
BENCHMARK(BM_ConstruirePlateau)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // PIONCODE_BENCH_IMAGE=board.png saves the board the benchmarks draw, to look at it.
    const QString image = qEnvironmentVariable("PIONCODE_BENCH_IMAGE");
    if (!image.isEmpty()) {
        Banc b(false);
        b.toile->mBuffer.save(image);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
