// SPDX-License-Identifier: GPL-3.0-or-later
// The board canvas: masked pictures, the sprite list, the hit test, the buffer and the cursor.
#include "board/DragCanvas.h"

#include "board/Image.h"
#include "game/WinMain.h"
#include "shell/Fncts.h"

#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <memory>
#include <random>

namespace {
// The canvases built by toile take a pixel as a hit when the mean of its three channels is at most
// 128. Black is therefore opaque and white transparent, and the grey cases sit just on either side
// of that line.
enum class Masque {
    Noir,           // opaque everywhere
    Blanc,          // transparent everywhere
    Gris128,        // average exactly 128
    Gris129,
    Moyenne128,     // (126, 129, 129): average 128
    Moyenne128Plus, // (127, 128, 130): average 128.33
    Aucun,          // no mask at all
    UnPointNoir,    // white but for the pixel (2, 7)
};

// Sprites are placed by their centre: x and y are the middle of a w by h picture. id is stored
// with the picture, and some negative ids get special treatment in hit testing and stacking.
struct Lutin {
    int w = 10;
    int h = 10;
    int x = 0;
    int y = 0;
    int id = 0;
    Masque masque = Masque::Noir;
};

QImage uni(int w, int h, QRgb couleur)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(couleur);
    return i;
}

// Aucun returns a null image, which gives a picture without a mask; the hit test treats it as
// opaque.
QImage masque(int w, int h, Masque m)
{
    switch (m) {
    case Masque::Noir:
        return uni(w, h, qRgb(0, 0, 0));
    case Masque::Blanc:
        return uni(w, h, qRgb(255, 255, 255));
    case Masque::Gris128:
        return uni(w, h, qRgb(128, 128, 128));
    case Masque::Gris129:
        return uni(w, h, qRgb(129, 129, 129));
    case Masque::Moyenne128:
        return uni(w, h, qRgb(126, 129, 129));
    case Masque::Moyenne128Plus:
        return uni(w, h, qRgb(127, 128, 130));
    case Masque::Aucun:
        return QImage();
    case Masque::UnPointNoir: {
        QImage i = uni(w, h, qRgb(255, 255, 255));
        i.setPixel(2, 7, qRgb(0, 0, 0));
        return i;
    }
    }
    // Reached only for a value outside the enumerators.
    return QImage();
}

// Every sprite has its own colour, so the buffer tells which one is on top.
QRgb couleurDe(int id)
{
    // Each step of id adds 17 to red, takes 11 from green and adds 5 to blue. The +13 offset
    // brings the lowest id used here, -13, to (40, 200, 90).
    return qRgb(40 + 17 * (id + 13), 200 - 11 * (id + 13), 90 + 5 * (id + 13));
}

Image imageDe(const Lutin& l)
{
    return Image(uni(l.w, l.h, couleurDe(l.id)), masque(l.w, l.h, l.masque));
}

// Sprites are added in list order, so the last of the list is on top.
void remplir(DragCanvas& c, const QList<Lutin>& lutins)
{
    for (const Lutin& l : lutins)
        c.AddPicture(imageDe(l), qint16(l.x), qint16(l.y), qint16(l.id));
}

// Lists the ids in stacking order, bottom first.
QList<int> ids(const DragCanvas& c)
{
    QList<int> r;
    for (const DragPic& p : c.mPics)
        r << p.id;
    return r;
}

// A backdrop whose every pixel differs from its neighbours and from the sprites.
QImage fond(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            i.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, 250));
    return i;
}

// A canvas with its buffer, as the main window opens it.
std::unique_ptr<DragCanvas> toile(int w = 60, int h = 50)
{
    auto c = std::make_unique<DragCanvas>();
    c->setFixedSize(w, h);
    c->maskHitValue = 128;
    c->BringToFrontOnClick = true;
    c->PrepareBuffer();
    return c;
}

// Records the mouse handlers it receives and counts paints.
class ToileEspion : public DragCanvas {
public:
    // The value returned from the mouse-down decides whether drags and the mouse-up follow.
    bool accepterClic = true;
    QStringList appels;
    int peintures = 0;

    bool Event_MouseDown(qint32 x, qint32 y) override
    {
        appels << QStringLiteral("down %1,%2").arg(x).arg(y);
        return accepterClic;
    }
    void Event_MouseDrag(qint32 x, qint32 y) override { appels << QStringLiteral("drag %1,%2").arg(x).arg(y); }
    void Event_MouseUp(qint32 x, qint32 y) override { appels << QStringLiteral("up %1,%2").arg(x).arg(y); }
    void Event_MouseMove(qint32 x, qint32 y) override
    {
        appels << QStringLiteral("move %1,%2").arg(x).arg(y);
        DragCanvas::Event_MouseMove(x, y);
    }
    void Event_Paint(QPainter& g) override
    {
        ++peintures;
        DragCanvas::Event_Paint(g);
    }
};

// sendEvent delivers the event at once, so the canvas has reacted by the time this returns.
void souris(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons)
{
    QMouseEvent e(type, QPointF(p), QPointF(w.mapToGlobal(p)), bouton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}
}

// QTest data columns of Lutin and QList<Lutin> need these metatype declarations.
Q_DECLARE_METATYPE(Lutin)
Q_DECLARE_METATYPE(QList<Lutin>)

class TestDragCanvas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void uneImageCopieeGardeLesMemesPixels();
    void peindreDansUneCopieLaisseLOriginalIntact();
    void leCompositeSuitLeMasqueEtResteEnCache();
    void uneImageNeuveEstBlancheEtOpaque();
    void uneImageAvecAlphaTireSonMasqueDeLAlpha();
    void unMasqueGrisSeLitCommeSonEquivalentRgb();

    void picHitNoTrouveLeLutinDuDessusASonMasque_data();
    void picHitNoTrouveLeLutinDuDessusASonMasque();
    void picIDNoRendLIndexLePlusHaut_data();
    void picIDNoRendLIndexLePlusHaut();
    void addPictureAjouteDessusSansDessiner();

    void rafraichBufferRemetZoneEtCapotDessus_data();
    void rafraichBufferRemetZoneEtCapotDessus();
    void bringToFrontMetLeLutinEnDernierEtRedessine_data();
    void bringToFrontMetLeLutinEnDernierEtRedessine();
    void removePictureGardeMDraggingSurSonLutin_data();
    void removePictureGardeMDraggingSurSonLutin();
    void resetVideLaListeEtGardeLeBuffer();

    void leBufferComposeLeLutinASonMasqueSurLeFond_data();
    void leBufferComposeLeLutinASonMasqueSurLeFond();
    void unMasqueGrisMelangeLeLutinAuFond();
    void sansFondLeBufferEstEfface();
    void rafraichBufferMontreLaNouvelleImageSansAttendre();
    void unRedessinNeDessineQueCeQuiAChange_data();
    void unRedessinNeDessineQueCeQuiAChange();
    void unRedessinPartielDonneLesPixelsDUnDessinComplet_data();
    void unRedessinPartielDonneLesPixelsDUnDessinComplet();

    void prepareBufferSignaleLesBuffersInutilisables_data();
    void prepareBufferSignaleLesBuffersInutilisables();
    void ouvrirLaToileDuPlateauLaPrepare();

    void leCurseurSuitLeCoinDesBoutons_data();
    void leCurseurSuitLeCoinDesBoutons();
    void lesEvenementsSourisArriventAuxEvent();

private:
    // A fake platform for each test, whose boites list records the message boxes shown.
    std::unique_ptr<PlatformeDeTest> plateforme;
};

void TestDragCanvas::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    // DrapMenu is global and some tests change it, so every test starts with it true.
    Fncts::DrapMenu = true;
}

void TestDragCanvas::cleanup()
{
    plateforme.reset();
}

void TestDragCanvas::uneImageCopieeGardeLesMemesPixels()
{
    // Copies share pixel memory: both picture and mask have the same bits.
    const Image a(uni(8, 8, qRgb(10, 20, 30)), masque(8, 8, Masque::UnPointNoir));
    const Image b = a;
    QCOMPARE(b.picture().constBits(), a.picture().constBits());
    QCOMPARE(b.mask().constBits(), a.mask().constBits());
    // The composite made through one copy serves the other.
    QCOMPARE(b.composited().constBits(), a.composited().constBits());
}

void TestDragCanvas::peindreDansUneCopieLaisseLOriginalIntact()
{
    const Image a(uni(8, 8, qRgb(10, 20, 30)), masque(8, 8, Masque::Noir));
    // Painting through pictureDevice or maskDevice gives the copy its own pixels, so the original
    // keeps red and black where the copy has been painted.
    Image b = a;
    {
        QPainter g(b.pictureDevice());
        g.fillRect(0, 0, 8, 8, Qt::red);
    }
    {
        QPainter g(b.maskDevice());
        g.fillRect(0, 0, 4, 8, Qt::white);
    }
    QCOMPARE(a.picture().pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(a.mask().pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(b.picture().pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(b.mask().pixel(0, 0), qRgb(255, 255, 255));
}

void TestDragCanvas::leCompositeSuitLeMasqueEtResteEnCache()
{
    Image a(uni(4, 4, qRgb(200, 100, 50)), masque(4, 4, Masque::Noir));
    const QImage avant = a.composited();
    // The composite is premultiplied ARGB, and a black mask gives alpha 255.
    QCOMPARE(avant.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(avant.pixel(1, 1), qRgba(200, 100, 50, 255));
    // Asking again costs nothing: the same pixels come back.
    QCOMPARE(a.composited().constBits(), avant.constBits());

    {
        QPainter g(a.maskDevice());
        // Whitening the mask's two left columns makes them transparent in the next composite, so
        // painting through the device drops the cached composite.
        g.fillRect(0, 0, 2, 4, Qt::white);
    }
    const QImage apres = a.composited();
    QCOMPARE(qAlpha(apres.pixel(0, 0)), 0);
    QCOMPARE(apres.pixel(3, 0), qRgba(200, 100, 50, 255));

    {
        QPainter g(a.pictureDevice());
        g.fillRect(0, 0, 4, 4, QColor(0, 0, 255));
    }
    // Painting the picture also rebuilds the composite.
    QCOMPARE(a.composited().pixel(3, 3), qRgba(0, 0, 255, 255));
}

void TestDragCanvas::uneImageNeuveEstBlancheEtOpaque()
{
    QVERIFY(Image().isNull());
    // Zero width gives a null image, like the default.
    QVERIFY(Image(0, 5).isNull());

    Image a(3, 2);
    QVERIFY(!a.isNull());
    QCOMPARE(a.size(), QSize(3, 2));
    QCOMPARE(a.composited().pixel(2, 1), qRgb(255, 255, 255));
    // A threshold of 0 hits only where the mask is exactly 0, so this shows that the new mask is
    // black.
    QVERIFY(a.maskHit(2, 1, 0));
    // The first look at the mask finds it black, so drawing into part of it keeps
    // the rest of the picture.
    QCOMPARE(a.maskDevice()->pixel(0, 0), qRgb(0, 0, 0));
}

void TestDragCanvas::uneImageAvecAlphaTireSonMasqueDeLAlpha()
{
    // A picture with alpha builds its mask from the alpha: alpha 255 gives black and alpha 0 gives
    // white.
    QImage png(2, 1, QImage::Format_ARGB32);
    png.setPixel(0, 0, qRgba(255, 0, 0, 255));
    png.setPixel(1, 0, qRgba(0, 255, 0, 0));
    const Image a(png);
    QVERIFY(a.hasMask());
    QCOMPARE(a.mask().pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(a.mask().pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(a.composited().pixel(0, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(qAlpha(a.composited().pixel(1, 0)), 0);
}

void TestDragCanvas::picHitNoTrouveLeLutinDuDessusASonMasque_data()
{
    QTest::addColumn<QList<Lutin>>("lutins");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("ignoreMask");
    QTest::addColumn<bool>("skipHood");
    QTest::addColumn<int>("attendu");

    // Both sprites are 10 by 10, centred on (20, 20) and (22, 20); they overlap on x from 18 to
    // 24, and (21, 20) lies in both.
    const Lutin dessous{10, 10, 20, 20, 0, Masque::Noir};
    auto dessus = [](Masque m, int id = 1) { return Lutin{10, 10, 22, 20, id, m}; };

    // PicHitNo returns the index in the list, or -1 when no sprite is hit.
    QTest::newRow("empty list") << QList<Lutin>{} << 20 << 20 << false << false << -1;
    QTest::newRow("overlap: the later sprite wins") << QList<Lutin>{dessous, dessus(Masque::Noir)} << 21 << 20
                                                    << false << false << 1;
    QTest::newRow("overlap: transparent pixel falls through") << QList<Lutin>{dessous, dessus(Masque::Blanc)}
                                                              << 21 << 20 << false << false << 0;
    QTest::newRow("overlap: ignoreMask takes the transparent top")
        << QList<Lutin>{dessous, dessus(Masque::Blanc)} << 21 << 20 << true << false << 1;
    QTest::newRow("outside every sprite") << QList<Lutin>{dessous} << 40 << 40 << false << false << -1;

    // 10 wide: hw = 5, so the rectangle holds 16..24 strictly.
    QTest::newRow("edge: x half a width right is out") << QList<Lutin>{dessous} << 25 << 20 << false << false << -1;
    QTest::newRow("edge: x one pixel less is in") << QList<Lutin>{dessous} << 24 << 20 << false << false << 0;
    QTest::newRow("edge: x half a width left is out") << QList<Lutin>{dessous} << 15 << 20 << false << false << -1;
    QTest::newRow("edge: x one pixel right of that is in") << QList<Lutin>{dessous} << 16 << 20 << false << false << 0;
    QTest::newRow("edge: y half a height up is out") << QList<Lutin>{dessous} << 20 << 15 << false << false << -1;
    QTest::newRow("edge: y half a height down is out") << QList<Lutin>{dessous} << 20 << 25 << false << false << -1;
    // 21 wide: hw = 10, not 10.5 or 11. An inert sprite, so that the rectangle alone decides.
    const Lutin impair{21, 21, 30, 30, -1, Masque::Noir};
    QTest::newRow("odd width: half truncated, 10 off is out") << QList<Lutin>{impair} << 40 << 30 << false << false
                                                              << -1;
    QTest::newRow("odd width: 10 off upwards is out") << QList<Lutin>{impair} << 30 << 20 << false << false << -1;
    QTest::newRow("odd width: 9 off is in") << QList<Lutin>{impair} << 39 << 21 << false << false << 0;

    // With the threshold at 128, (126 + 129 + 129) / 3 = 128 hits, while grey 129 and (127 + 128 +
    // 130) / 3 = 128.33 miss.
    QTest::newRow("grey 128 is a hit") << QList<Lutin>{dessus(Masque::Gris128)} << 22 << 20 << false << false << 0;
    QTest::newRow("grey 129 is not") << QList<Lutin>{dessus(Masque::Gris129)} << 22 << 20 << false << false << -1;
    QTest::newRow("channels averaging 128 hit") << QList<Lutin>{dessus(Masque::Moyenne128)} << 22 << 20 << false
                                                << false << 0;
    QTest::newRow("channels averaging 128.33 miss") << QList<Lutin>{dessus(Masque::Moyenne128Plus)} << 22 << 20
                                                    << false << false << -1;
    // (26, 24) is the bottom right pixel inside the sprite centred on (22, 20): 22 + 5 = 27 and 20
    // + 5 = 25 are already outside. With no mask it still hits.
    QTest::newRow("no mask counts as opaque") << QList<Lutin>{dessus(Masque::Aucun)} << 26 << 24 << false << false
                                              << 0;

    // The mask is read at (x + hw - p.x, y + hh - p.y): pixel (2, 7) is the point (19, 22).
    const Lutin point{10, 10, 22, 20, 3, Masque::UnPointNoir};
    QTest::newRow("mask pixel under the point hits") << QList<Lutin>{point} << 19 << 22 << false << false << 0;
    QTest::newRow("mask pixel right of it misses") << QList<Lutin>{point} << 20 << 22 << false << false << -1;
    QTest::newRow("mask pixel below it misses") << QList<Lutin>{point} << 19 << 23 << false << false << -1;

    // Id -1 is hit by its rectangle alone: (18, 16) is the top left corner inside, and the white
    // mask there does not matter.
    QTest::newRow("inert hole hit on its transparent corner") << QList<Lutin>{dessus(Masque::Blanc, -1)} << 18 << 16
                                                              << false << false << 0;
    // Over the pawn, the -1 sprite is returned as the top one, so the pawn under it is not
    // reached.
    QTest::newRow("inert hole over a pawn hides it") << QList<Lutin>{dessous, dessus(Masque::Blanc, -1)} << 21 << 20
                                                     << false << false << 1;
    // Ids -8 and -9 are never returned, even with ignoreMask, and points on them fall through to
    // what lies beneath.
    QTest::newRow("check-mark zone alone is never hit") << QList<Lutin>{dessus(Masque::Noir, -8)} << 22 << 20
                                                        << false << false << -1;
    QTest::newRow("check-mark zone even with ignoreMask") << QList<Lutin>{dessus(Masque::Noir, -8)} << 22 << 20
                                                          << true << false << -1;
    QTest::newRow("drop zone alone is never hit") << QList<Lutin>{dessus(Masque::Noir, -9)} << 22 << 20 << false
                                                  << false << -1;
    QTest::newRow("zones let the pawn under them be hit")
        << QList<Lutin>{dessous, dessus(Masque::Noir, -9), dessus(Masque::Noir, -8)} << 21 << 20 << false << false
        << 0;
    // Id -12 is hit like any sprite unless skipHood is set.
    QTest::newRow("hood hit without skipHood") << QList<Lutin>{dessous, dessus(Masque::Noir, -12)} << 21 << 20
                                               << false << false << 1;
    QTest::newRow("hood skipped with skipHood") << QList<Lutin>{dessous, dessus(Masque::Noir, -12)} << 21 << 20
                                                << false << true << 0;
    // skipHood skips only -12, so id -10 is still hit through its mask.
    QTest::newRow("a button is hit through its mask") << QList<Lutin>{dessus(Masque::Noir, -10)} << 22 << 20
                                                      << false << true << 0;
}

void TestDragCanvas::picHitNoTrouveLeLutinDuDessusASonMasque()
{
    QFETCH(QList<Lutin>, lutins);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, ignoreMask);
    QFETCH(bool, skipHood);
    QFETCH(int, attendu);

    auto c = toile();
    remplir(*c, lutins);
    QCOMPARE(int(c->PicHitNo(qint16(x), qint16(y), ignoreMask, skipHood)), attendu);
}

void TestDragCanvas::picIDNoRendLIndexLePlusHaut_data()
{
    QTest::addColumn<QList<int>>("liste");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("attendu");

    QTest::newRow("empty list") << QList<int>{} << 0 << -1;
    QTest::newRow("absent id") << QList<int>{-1, 3, -2} << 4 << -1;
    QTest::newRow("single match") << QList<int>{-9, -8, -11, -10, -1} << -10 << 3;
    // The search keeps the highest index, the topmost match: 5 sits at indexes 0 and 2, and 2 is
    // returned.
    QTest::newRow("two matches: the higher index") << QList<int>{5, -1, 5, -1} << 5 << 2;
    QTest::newRow("match at index 0") << QList<int>{-9, 1, 2} << -9 << 0;
}

void TestDragCanvas::picIDNoRendLIndexLePlusHaut()
{
    QFETCH(QList<int>, liste);
    QFETCH(int, id);
    QFETCH(int, attendu);

    auto c = toile();
    for (int i : liste)
        c->AddPicture(Image(4, 4), 10, 10, qint16(i));
    QCOMPARE(int(c->PicIDNo(qint16(id))), attendu);
}

void TestDragCanvas::addPictureAjouteDessusSansDessiner()
{
    auto c = toile();
    // A red buffer shows whether adding a sprite draws anything: the pixel under the new sprite
    // stays red.
    c->mBuffer.fill(Qt::red);
    const Image img(4, 4);
    c->AddPicture(img, 10, 12, -1);
    c->AddPicture(img, -5, -7, -13);

    QCOMPARE(c->mPics.size(), 2);
    const DragPic& p = c->mPics.last();
    QCOMPARE(p.x, -5);
    QCOMPARE(p.y, -7);
    QCOMPARE(p.id, -13);
    // The stored image shares the pixels of the one passed in.
    QCOMPARE(p.image.picture().constBits(), img.picture().constBits());
    QCOMPARE(c->mBuffer.pixel(10, 12), qRgb(255, 0, 0));
}

void TestDragCanvas::rafraichBufferRemetZoneEtCapotDessus_data()
{
    QTest::addColumn<QList<int>>("avant");
    QTest::addColumn<bool>("hoodOnTop");
    QTest::addColumn<QList<int>>("apres");
    QTest::addColumn<int>("dessusDessine");

    // Every sprite sits on (20, 20), so that pixel shows whichever is drawn last; dessusDessine
    // names it.
    QTest::newRow("no hood, no zone: nothing moves") << QList<int>{0, 1, 2} << true << QList<int>{0, 1, 2} << 2;
    QTest::newRow("hood in the middle goes to the end") << QList<int>{0, -12, 1} << true << QList<int>{0, 1, -12}
                                                        << -12;
    QTest::newRow("hood already last stays") << QList<int>{0, 1, -12} << true << QList<int>{0, 1, -12} << -12;
    // After a refresh with hoodOnTop, -12 is last and -8 is just under it. Pairs already in that
    // order stay put, other orders are rearranged.
    QTest::newRow("zone then hood at the end stay") << QList<int>{0, -8, -12} << true << QList<int>{0, -8, -12}
                                                    << -12;
    QTest::newRow("hood then zone at the end swap") << QList<int>{0, -12, -8} << true << QList<int>{0, -8, -12}
                                                    << -12;
    QTest::newRow("zone first, hood last") << QList<int>{-8, 0, -12} << true << QList<int>{0, -8, -12} << -12;
    QTest::newRow("zone then hood at the front") << QList<int>{-8, -12, 0} << true << QList<int>{0, -8, -12}
                                                 << -12;
    QTest::newRow("hood then zone at the front") << QList<int>{-12, -8, 0, 1} << true
                                                 << QList<int>{0, 1, -8, -12} << -12;
    QTest::newRow("zone alone at the front goes to the end") << QList<int>{-8, 0, 1} << true << QList<int>{0, 1, -8}
                                                             << -8;
    // The zone keeps its place in the list but is painted over sprite 1.
    QTest::newRow("zone alone just under the last stays but is drawn on top") << QList<int>{0, -8, 1} << true
                                                                              << QList<int>{0, -8, 1} << -8;
    QTest::newRow("without hoodOnTop nothing moves") << QList<int>{0, -12, 1} << false << QList<int>{0, -12, 1}
                                                     << 1;
    // Without hoodOnTop the list is drawn in plain order, so the pawn above the hood shows.
    QTest::newRow("without hoodOnTop a pawn above the hood stays above") << QList<int>{-8, -12, 0} << false
                                                                         << QList<int>{-8, -12, 0} << 0;
}

void TestDragCanvas::rafraichBufferRemetZoneEtCapotDessus()
{
    QFETCH(QList<int>, avant);
    QFETCH(bool, hoodOnTop);
    QFETCH(QList<int>, apres);
    QFETCH(int, dessusDessine);

    auto c = toile();
    for (int id : avant)
        remplir(*c, {Lutin{10, 10, 20, 20, id, Masque::Noir}});
    // The pawn 0 is held: it must stay held whatever moves.
    c->mDragging = avant.indexOf(0);

    c->RafraichBuffer(hoodOnTop);
    QCOMPARE(ids(*c), apres);
    QCOMPARE(c->mBuffer.pixel(20, 20), couleurDe(dessusDessine));
    QVERIFY(c->Dragging() != nullptr);
    QCOMPARE(c->Dragging()->id, 0);

    // Once in order, a second refresh draws the same and moves nothing.
    c->mBuffer.fill(Qt::black);
    c->RafraichBuffer(hoodOnTop);
    QCOMPARE(ids(*c), apres);
    QCOMPARE(c->mBuffer.pixel(20, 20), couleurDe(dessusDessine));
}

void TestDragCanvas::bringToFrontMetLeLutinEnDernierEtRedessine_data()
{
    QTest::addColumn<QList<int>>("avant");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("apres");

    QTest::newRow("first goes last") << QList<int>{0, 1, 2} << 0 << QList<int>{1, 2, 0};
    QTest::newRow("middle goes last") << QList<int>{0, 1, 2} << 1 << QList<int>{0, 2, 1};
    QTest::newRow("last stays last") << QList<int>{0, 1, 2} << 2 << QList<int>{0, 1, 2};
    // BringToFront moves only the chosen sprite; the hood is not put back over it.
    QTest::newRow("above the hood, which stays put") << QList<int>{0, -12, 1} << 0 << QList<int>{-12, 1, 0};
}

void TestDragCanvas::bringToFrontMetLeLutinEnDernierEtRedessine()
{
    QFETCH(QList<int>, avant);
    QFETCH(int, n);
    QFETCH(QList<int>, apres);

    auto c = toile();
    for (int id : avant)
        remplir(*c, {Lutin{10, 10, 20, 20, id, Masque::Noir}});
    // Holding the sprite that moves checks that mDragging follows it to the last index.
    c->mDragging = n;
    c->mBuffer.fill(Qt::black);

    c->BringToFront(qint16(n));
    QCOMPARE(ids(*c), apres);
    QCOMPARE(*c->mDragging, qsizetype(avant.size() - 1));
    // Redrawn without moving the hood over it.
    QCOMPARE(c->mBuffer.pixel(20, 20), couleurDe(avant.at(n)));
}

void TestDragCanvas::removePictureGardeMDraggingSurSonLutin_data()
{
    QTest::addColumn<int>("tenu");
    QTest::addColumn<int>("retire");
    QTest::addColumn<int>("tenuApres");

    // When a sprite below the held one is removed, the held index drops by one: held 2, remove 0,
    // held 1. When a sprite above is removed, the index stays. When the held one itself is
    // removed, nothing is held any more.
    QTest::newRow("removed below the held one") << 2 << 0 << 1;
    QTest::newRow("removed above the held one") << 1 << 2 << 1;
    QTest::newRow("the held one itself") << 1 << 1 << -1;
}

void TestDragCanvas::removePictureGardeMDraggingSurSonLutin()
{
    QFETCH(int, tenu);
    QFETCH(int, retire);
    QFETCH(int, tenuApres);

    auto c = toile();
    for (int id : {0, 1, 2})
        c->AddPicture(Image(4, 4), 10, 10, qint16(id));
    c->mDragging = tenu;
    c->RemovePicture(retire);
    QCOMPARE(c->mPics.size(), 2);
    QCOMPARE(c->mDragging.has_value(), tenuApres >= 0);
    if (tenuApres >= 0) {
        QCOMPARE(*c->mDragging, qsizetype(tenuApres));
        QCOMPARE(c->Dragging()->id, tenu);
    }
}

void TestDragCanvas::resetVideLaListeEtGardeLeBuffer()
{
    auto c = toile();
    const QImage f = fond(60, 50);
    c->setBackdrop(f);
    remplir(*c, {Lutin{10, 10, 20, 20, 0, Masque::Noir}, Lutin{10, 10, 30, 30, -12, Masque::Noir}});
    c->mDragging = 0;
    c->mDragNo = 1;
    c->RafraichBuffer(true);
    const QImage* buffer = &c->mBuffer;
    const uchar* pixels = c->mBuffer.constBits();

    c->Reset();
    QVERIFY(c->mPics.isEmpty());
    QVERIFY(!c->mDragging.has_value());
    QVERIFY(c->Dragging() == nullptr);
    QCOMPARE(c->mDragNo, qint16(-1));
    // Reset keeps the same buffer object, the same pixel memory and the same size.
    QCOMPARE(&c->mBuffer, buffer);
    QCOMPARE(c->mBuffer.constBits(), pixels);
    QCOMPARE(c->mBuffer.size(), QSize(60, 50));

    c->RafraichBuffer(true);
    // With the list empty, the next refresh gives back the backdrop exactly, so the backdrop
    // survives Reset.
    QCOMPARE(c->mBuffer, f);
}

void TestDragCanvas::leBufferComposeLeLutinASonMasqueSurLeFond_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("haut");

    // The top left corner is the centre minus half the size, truncated toward zero: 20 - 3 = 17,
    // 10 - 2.5 = 7.5 gives 7, 1 - 2.5 = -1.5 gives -1. A sprite spilling past an edge is clipped.
    QTest::newRow("even size: half taken off") << 6 << 20 << 17 << 25 << 22;
    QTest::newRow("odd size: 7.5 truncated to 7") << 5 << 10 << 7 << 10 << 7;
    QTest::newRow("odd size near the top left: -1.5 truncated to -1") << 5 << 1 << -1 << 1 << -1;
    QTest::newRow("centre on the corner: -2.5 truncated to -2") << 5 << 0 << -2 << 0 << -2;
    QTest::newRow("past the right and bottom edges") << 6 << 59 << 56 << 49 << 46;
}

void TestDragCanvas::leBufferComposeLeLutinASonMasqueSurLeFond()
{
    QFETCH(int, largeur);
    QFETCH(int, x);
    QFETCH(int, gauche);
    QFETCH(int, y);
    QFETCH(int, haut);

    auto c = toile(60, 50);
    const QImage f = fond(60, 50);
    c->setBackdrop(f);
    // Opaque sprite but for its column 1 and its row 1.
    QImage m = masque(largeur, largeur, Masque::Noir);
    // The transparent column 1 and row 1 show that the mask is applied pixel by pixel and not as a
    // box.
    for (int i = 0; i < largeur; ++i) {
        m.setPixel(1, i, qRgb(255, 255, 255));
        m.setPixel(i, 1, qRgb(255, 255, 255));
    }
    const QRgb rouge = qRgb(230, 10, 10);
    c->AddPicture(Image(uni(largeur, largeur, rouge), m), qint16(x), qint16(y), 0);
    c->RafraichBuffer(true);

    for (int by = 0; by < 50; ++by) {
        for (int bx = 0; bx < 60; ++bx) {
            const int sx = bx - gauche;
            const int sy = by - haut;
            const bool couvert = sx >= 0 && sx < largeur && sy >= 0 && sy < largeur && sx != 1 && sy != 1;
            const QRgb attendu = couvert ? rouge : f.pixel(bx, by);
            // QFAIL names the first wrong pixel and stops, instead of running thousands of
            // separate comparisons.
            if (c->mBuffer.pixel(bx, by) != attendu)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(bx).arg(by)));
        }
    }
}

void TestDragCanvas::unMasqueGrisMelangeLeLutinAuFond()
{
    auto c = toile(20, 20);
    c->setBackdrop(uni(20, 20, qRgb(0, 0, 0)));
    c->AddPicture(Image(uni(4, 4, qRgb(200, 100, 250)), masque(4, 4, Masque::Gris128)), 10, 10, 0);
    c->RafraichBuffer(false);
    const QRgb p = c->mBuffer.pixel(10, 10);
    // Half covered: half the colour over black.
    QVERIFY2(qAbs(qRed(p) - 100) <= 1 && qAbs(qGreen(p) - 50) <= 1 && qAbs(qBlue(p) - 125) <= 1,
             qPrintable(QColor(p).name()));
}

void TestDragCanvas::sansFondLeBufferEstEfface()
{
    auto c = toile(20, 20);
    c->mBuffer.fill(Qt::red);
    c->RafraichBuffer(true);
    // With no backdrop, the whole buffer is cleared to white.
    QCOMPARE(c->mBuffer.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(c->mBuffer.pixel(19, 19), qRgb(255, 255, 255));

    // A backdrop smaller than the canvas: the rest is cleared too.
    c->setBackdrop(uni(10, 10, qRgb(0, 0, 255)));
    c->mBuffer.fill(Qt::red);
    c->RafraichBuffer(true);
    // A smaller backdrop is drawn from the top left corner, and the rest is cleared to white.
    QCOMPARE(c->mBuffer.pixel(9, 9), qRgb(0, 0, 255));
    QCOMPARE(c->mBuffer.pixel(10, 10), qRgb(255, 255, 255));
}

void TestDragCanvas::rafraichBufferMontreLaNouvelleImageSansAttendre()
{
    ToileEspion c;
    c.setFixedSize(40, 40);
    c.PrepareBuffer();
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // The count is reset after the paint caused by showing the window, so only the paint caused by
    // the refresh is counted.
    c.peintures = 0;

    c.AddPicture(Image(uni(10, 10, qRgb(0, 200, 0))), 20, 20, 0);
    c.RafraichBuffer(true);
    // Painted before the call returned, with no turn of the event loop.
    QCOMPARE(c.peintures, 1);
    QCOMPARE(c.grab().toImage().pixel(20, 20), qRgb(0, 200, 0));
}

void TestDragCanvas::prepareBufferSignaleLesBuffersInutilisables_data()
{
    QTest::addColumn<QSize>("tailleAvant");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("rapport");

    QTest::newRow("board size: no report") << QSize() << QSize(266, 456) << QString();
    QTest::newRow("second call keeps the buffer") << QSize(266, 456) << QSize(266, 456) << QString();
    QTest::newRow("empty canvas: no buffer can be made")
        << QSize() << QSize(0, 0) << QStringLiteral("Error ! Please contact the authors.\nPrepareBuffer, not enough memory !");
    QTest::newRow("canvas resized since: wrong dimension")
        << QSize(266, 456) << QSize(200, 456)
        << QStringLiteral("Error ! Please contact the authors.\nPrepareBuffer has not the good dimension !");
}

void TestDragCanvas::prepareBufferSignaleLesBuffersInutilisables()
{
    QFETCH(QSize, tailleAvant);
    QFETCH(QSize, taille);
    QFETCH(QString, rapport);

    QWidget fenetre;
    // The canvas is a child of fenetre, so the error path can be seen hiding the whole window.
    auto* c = new DragCanvas(&fenetre);
    if (tailleAvant.isValid()) {
        c->setFixedSize(tailleAvant);
        c->PrepareBuffer();
    }
    // The cache key tells whether a second PrepareBuffer kept the old buffer instead of making a
    // new one.
    const qint64 cle = c->mBuffer.cacheKey();
    c->setFixedSize(taille);
    fenetre.show();
    c->AddPicture(Image(4, 4), 1, 1, 0);
    // A sprite and a drag number are set up so the error path can be seen clearing them.
    c->mDragNo = 0;

    c->PrepareBuffer();
    if (rapport.isEmpty()) {
        QVERIFY((*plateforme)->boites.isEmpty());
        QCOMPARE(c->mBuffer.size(), taille);
        if (tailleAvant.isValid())
            QCOMPARE(c->mBuffer.cacheKey(), cle);
        QCOMPARE(c->mPics.size(), 1);
        QVERIFY(fenetre.isVisible());
    } else {
        QCOMPARE((*plateforme)->boites, QStringList{rapport});
        QVERIFY(c->mPics.isEmpty());
        QCOMPARE(c->mDragNo, qint16(-1));
        QVERIFY(!fenetre.isVisible());
    }
}

void TestDragCanvas::ouvrirLaToileDuPlateauLaPrepare()
{
    WinMain w;
    w.CanvPlateau_Open();
    // Opening the board canvas sizes it to the board constants and prepares a buffer of the same
    // size.
    QCOMPARE(w.CanvPlateau->size(), QSize(WinMain::Largeur, WinMain::Hauteur));
    QCOMPARE(w.CanvPlateau->mBuffer.size(), QSize(WinMain::Largeur, WinMain::Hauteur));
    QVERIFY(w.CanvPlateau->BringToFrontOnClick);
    QCOMPARE(w.CanvPlateau->maskHitValue, qint16(128));
    QVERIFY((*plateforme)->boites.isEmpty());
}

void TestDragCanvas::leCurseurSuitLeCoinDesBoutons_data()
{
    QTest::addColumn<bool>("drapMenu");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("curseur");

    // The rows put the corner's top left pixel at (196, 359): one pixel to the left or one pixel
    // above gives the open hand.
    QTest::newRow("left of the corner: open hand") << true << QPoint(195, 400) << int(Qt::OpenHandCursor);
    QTest::newRow("in the corner: pointing finger") << true << QPoint(196, 359) << int(Qt::PointingHandCursor);
    QTest::newRow("above the corner: open hand") << true << QPoint(250, 358) << int(Qt::OpenHandCursor);
    QTest::newRow("on the board: open hand") << true << QPoint(100, 100) << int(Qt::OpenHandCursor);
    QTest::newRow("busy: cursor left alone in the corner") << false << QPoint(196, 359) << int(Qt::ArrowCursor);
    QTest::newRow("busy: cursor left alone elsewhere") << false << QPoint(100, 100) << int(Qt::ArrowCursor);
}

void TestDragCanvas::leCurseurSuitLeCoinDesBoutons()
{
    QFETCH(bool, drapMenu);
    QFETCH(QPoint, point);
    QFETCH(int, curseur);

    auto c = toile(WinMain::Largeur, WinMain::Hauteur);
    // Mouse tracking is on, so moves without a button pressed reach the canvas.
    QVERIFY(c->hasMouseTracking());
    // The cursor is set to the arrow first, so an untouched cursor reads as ArrowCursor.
    c->setCursor(Qt::ArrowCursor);
    Fncts::DrapMenu = drapMenu;
    souris(*c, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(c->cursor().shape()), curseur);
}

void TestDragCanvas::lesEvenementsSourisArriventAuxEvent()
{
    ToileEspion c;
    c.setFixedSize(100, 100);

    souris(c, QEvent::MouseMove, QPoint(5, 6), Qt::NoButton, Qt::NoButton);
    souris(c, QEvent::MouseButtonPress, QPoint(10, 11), Qt::LeftButton, Qt::LeftButton);
    souris(c, QEvent::MouseMove, QPoint(12, 13), Qt::NoButton, Qt::LeftButton);
    souris(c, QEvent::MouseButtonRelease, QPoint(14, 15), Qt::LeftButton, Qt::NoButton);
    // A move with a button held comes as a drag, and a move without one comes as a move.
    QCOMPARE(c.appels, (QStringList{"move 5,6", "down 10,11", "drag 12,13", "up 14,15"}));

    // A refused mouse-down gets neither drags nor the mouse-up.
    c.appels.clear();
    c.accepterClic = false;
    souris(c, QEvent::MouseButtonPress, QPoint(10, 11), Qt::RightButton, Qt::RightButton);
    // The button is recorded even when the mouse-down is refused.
    QCOMPARE(c.boutonSouris(), Qt::RightButton);
    souris(c, QEvent::MouseMove, QPoint(12, 13), Qt::NoButton, Qt::RightButton);
    souris(c, QEvent::MouseButtonRelease, QPoint(14, 15), Qt::RightButton, Qt::NoButton);
    QCOMPARE(c.appels, QStringList{"down 10,11"});
}

void TestDragCanvas::unRedessinNeDessineQueCeQuiAChange_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QRect>("redessine");

    // Each sprite is 10 by 10 and placed by its centre.
    const QRect tout(0, 0, 60, 50);
    // Three overlapping 10 x 10 sprites at (10, 10), (14, 12) and (40, 30): corners
    // (5, 5), (9, 7) and (35, 25).
    QTest::newRow("nothing changed: nothing drawn") << "rien" << QRect();
    // A move by one pixel redraws the union of the old box (35 to 44) and the new one (36 to 45):
    // 11 by 10.
    QTest::newRow("the top sprite moved by a pixel: its old and new places") << "bouger" << QRect(35, 25, 11, 10);
    // Bringing sprite 0 to the top redraws its own box only; its overlap with sprite 1 lies inside
    // that box.
    QTest::newRow("the first sprite brought to the top: its place only") << "dessus" << QRect(5, 5, 10, 10);
    QTest::newRow("a sprite removed") << "retirer" << QRect(9, 7, 10, 10);
    // The new sprite is centred on (50, 10), so its box starts at (45, 5).
    QTest::newRow("a sprite added") << "ajouter" << QRect(45, 5, 10, 10);
    QTest::newRow("painted into a picture") << "peindre" << QRect(9, 7, 10, 10);
    QTest::newRow("pixels written by someone else: everything") << "buffer" << tout;
    QTest::newRow("a new background: everything") << "fond" << tout;
}

void TestDragCanvas::unRedessinNeDessineQueCeQuiAChange()
{
    QFETCH(QString, action);
    QFETCH(QRect, redessine);

    auto c = toile(60, 50);
    c->setBackdrop(fond(60, 50));
    remplir(*c, {Lutin{10, 10, 10, 10, 0, Masque::Gris128}, Lutin{10, 10, 14, 12, 1, Masque::Noir},
                 Lutin{10, 10, 40, 30, 2, Masque::Noir}});
    c->RafraichBuffer(false);
    // The first refresh draws the whole 60 by 50 buffer, which is 3000 pixels.
    QCOMPARE(c->pixelsRedessines(), qint64(60 * 50));

    if (action == QLatin1String("bouger"))
        c->mPics[2].x += 1;
    else if (action == QLatin1String("dessus"))
        c->mPics.move(0, 2);
    else if (action == QLatin1String("retirer"))
        c->RemovePicture(1);
    else if (action == QLatin1String("ajouter"))
        remplir(*c, {Lutin{10, 10, 50, 10, 3, Masque::Noir}});
    else if (action == QLatin1String("peindre"))
        c->mPics[1].image.pictureDevice()->fill(Qt::green);
    else if (action == QLatin1String("buffer"))
        c->mBuffer.fill(Qt::black);
    else if (action == QLatin1String("fond"))
        c->setBackdrop(uni(60, 50, qRgb(1, 2, 3)));
    c->RafraichBuffer(false);

    // The pixel count must equal the area of the expected rectangle, so the region is covered once
    // and not drawn over twice.
    QCOMPARE(c->pixelsRedessines(), qint64(redessine.width()) * redessine.height());
    QCOMPARE(c->regionRedessinee(), QRegion(redessine));
}

void TestDragCanvas::unRedessinPartielDonneLesPixelsDUnDessinComplet_data()
{
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("graine");

    QTest::newRow("100 %") << 1.0 << 1;
    QTest::newRow("150 %") << 1.5 << 2;
    QTest::newRow("200 %") << 2.0 << 3;
    QTest::newRow("250 %") << 2.5 << 4;
    QTest::newRow("450 %") << 4.5 << 5;
}

// Whatever happens to the sprites, the buffer drawn bit by bit is the buffer drawn anew.
void TestDragCanvas::unRedessinPartielDonneLesPixelsDUnDessinComplet()
{
    QFETCH(double, echelle);
    QFETCH(int, graine);

    constexpr int W = 60;
    constexpr int H = 50;
    // A fixed seed for each row makes every run draw the same sprites and steps.
    std::mt19937 hasard(static_cast<std::mt19937::result_type>(graine));
    const auto tirer = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
    const Masque masques[] = {Masque::Noir, Masque::Gris128, Masque::Aucun, Masque::UnPointNoir};
    const auto lutinAuHasard = [&](int id) {
        // Sizes run from 3 to 14 by 8 to 14, and centres may lie up to 4 pixels off the canvas, so
        // clipping is exercised too.
        return Lutin{tirer(3, 14), tirer(8, 14), tirer(-4, W + 4), tirer(-4, H + 4), id, masques[tirer(0, 3)]};
    };

    auto c = toile(W, H);
    c->setBackdrop(fond(W, H));
    // Both canvases get the same scale, so their buffers can be compared pixel for pixel.
    c->AdapterRatio(echelle);
    for (int id = 0; id < 12; ++id)
        remplir(*c, {lutinAuHasard(id)});
    remplir(*c, {Lutin{20, 8, 30, 20, -12, Masque::Gris128}});  // the hood
    c->RafraichBuffer(true);

    qint64 dessines = 0;
    int id = 100;
    constexpr int Tours = 150;
    for (int tour = 0; tour < Tours; ++tour) {
        // Any sprite may be picked, the hood included.
        const int n = tirer(0, int(c->mPics.size()) - 1);
        switch (tirer(0, 6)) {
        case 0:
        case 1:
            // Cases 0 and 1 both move, so moves come twice as often as the other steps.
            c->mPics[n].x += tirer(-6, 6);
            c->mPics[n].y += tirer(-6, 6);
            break;
        case 2:
            c->BringToFront(qint16(n));
            break;
        case 3:
            // At least four sprites are kept, so n stays valid and the board never empties.
            if (c->mPics.size() > 4)
                c->RemovePicture(n);
            break;
        case 4:
            remplir(*c, {lutinAuHasard(id++)});
            break;
        case 5:
            c->mPics[n].image.pictureDevice()->fill(QColor::fromHsv(tirer(0, 359), 200, 200));
            break;
        default:
            break;  // nothing changes
        }
        // hoodOnTop is drawn at random, so reordering and plain drawing are both mixed with
        // partial redraws.
        c->RafraichBuffer(tirer(0, 1) == 1);
        dessines += c->pixelsRedessines();

        // The new canvas gets the pictures in the order the refresh left them and is refreshed
        // without hoodOnTop, so it reorders nothing and draws everything.
        auto neuve = toile(W, H);
        neuve->setBackdrop(fond(W, H));
        neuve->AdapterRatio(echelle);
        for (const DragPic& p : std::as_const(c->mPics))
            neuve->AddPicture(p.image, qint16(p.x), qint16(p.y), qint16(p.id));
        neuve->RafraichBuffer(false);
        if (c->mBuffer != neuve->mBuffer)
            QFAIL(qPrintable(QStringLiteral("turn %1: the buffer differs from one drawn anew").arg(tour)));
    }
    // Most redraws were partial: the comparison did test them.
    const qint64 tout = qint64(c->mBuffer.width()) * c->mBuffer.height();
    // If most refreshes had drawn everything, the comparison would not have tested partial
    // redraws; less than half the total of full redraws is required.
    QVERIFY2(dessines < tout * Tours / 2, qPrintable(QString::number(double(dessines) / tout / Tours)));
}

// A grey mask, kept as it is, answers the hit test and makes the composite exactly as the
// same mask in RGB32 would; painting into it counts colours by (red + green + blue) / 3.
void TestDragCanvas::unMasqueGrisSeLitCommeSonEquivalentRgb()
{
    QImage gris(16, 16, QImage::Format_Grayscale8);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            gris.scanLine(y)[x] = static_cast<uchar>(x + 16 * y);
    const QImage rgb = gris.convertToFormat(QImage::Format_RGB32);
    const Image enGris(uni(16, 16, qRgb(200, 100, 50)), gris);
    const Image enRgb(uni(16, 16, qRgb(200, 100, 50)), rgb);
    QCOMPARE(enGris.mask().format(), QImage::Format_Grayscale8);
    // The grey mask is kept without conversion: the same format and the same bits.
    QCOMPARE(enGris.mask().constBits(), gris.constBits());
    // At every threshold, including 0 and 255, each pixel must hit or miss exactly as its RGB32
    // copy does.
    for (int seuil : {0, 1, 127, 128, 254, 255}) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(enGris.maskHit(x, y, seuil), enRgb.maskHit(x, y, seuil));
    }
    QCOMPARE(enGris.composited(), enRgb.composited());

    Image peinte = enGris;
    // Painting with colours into the mask is counted by the mean of the channels: 128 hits at
    // threshold 128, and 128.33 misses.
    peinte.maskDevice()->setPixel(0, 0, qRgb(126, 129, 129));
    peinte.maskDevice()->setPixel(1, 0, qRgb(127, 128, 130));
    QVERIFY(peinte.maskHit(0, 0, 128));
    QVERIFY(!peinte.maskHit(1, 0, 128));
    // Painting the copy leaves the original's mask in grey, and pixel (1, 0), whose value is 1,
    // still hits at threshold 1.
    QCOMPARE(enGris.mask().format(), QImage::Format_Grayscale8);
    QVERIFY(enGris.maskHit(1, 0, 1));
}

PIONCODE_TEST_MAIN(TestDragCanvas)
#include "tst_dragcanvas.moc"
