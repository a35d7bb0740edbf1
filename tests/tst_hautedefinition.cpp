// SPDX-License-Identifier: GPL-3.0-or-later
// Screens above 100 %: the board's buffer at the device pixel ratio, composed from the
// fine (2x) pictures, while sprites, masks and the hit test stay in board pixels.
#include "board/DragCanvas.h"

#include "board/Image.h"
#include "board/IdSprite.h"
#include "game/WinMain.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"

#include "support/FakePlatform.h"
#include "support/LutinsDeTest.h"
#include "support/TestMain.h"

#include <QPainter>
#include <QTest>
#include <QtMath>

#include <memory>

namespace {
using namespace LutinsDeTest;

std::unique_ptr<DragCanvas> toile()
{
    auto c = std::make_unique<DragCanvas>();
    c->setFixedSize(60, 50);
    c->maskHitValue = 128;
    c->setBackdrop(uni(60, 50, Fond));
    c->PrepareBuffer();
    return c;
}
}

class TestHauteDefinition : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void leBufferEstALaTailleDuRatio_data();
    void leBufferEstALaTailleDuRatio();
    void auDessusDeUnLeBufferVientDesImagesFines_data();
    void auDessusDeUnLeBufferVientDesImagesFines();
    void leFondFinCouvreLeBufferPixelPourPixel();
    void leTestDeClicRepondPareilATousLesRatios_data();
    void leTestDeClicRepondPareilATousLesRatios();
    void changerDeRatioGardeLaListeEtSonOrdre();

    void peindreAtteintLesDeuxResolutions();
    void peindreParLeDeviceOublieLaVersionFine();
    void uneVersionFineDeMauvaiseTailleEstIgnoree();

    void lePlateauPorteLesImagesFines();
    void leTexteDuCapotEstEcritSurLImageFine();
    void leBoutonEnfonceEstDessineEnFinAussi();
    void lesCochesSontDessineesSurLaZoneFine();
    void lesPionsDUneCouleurPartagentLeurImage();

private:
    std::unique_ptr<PlatformeDeTest> plateforme;
};

void TestHauteDefinition::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    Ressources::setDossier(QStringLiteral(PIONCODE_TEST_RESOURCES_DIR));
    // The offscreen screen is at 100 %; these tests draw at ratio 2 all the same.
    Ressources::setFinesToujours(true);
    Fncts::DrapMenu = true;
}

void TestHauteDefinition::cleanup()
{
    plateforme.reset();
}

void TestHauteDefinition::leBufferEstALaTailleDuRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("100 %") << 1.0 << QSize(266, 456);
    QTest::newRow("125 %: rounded up") << 1.25 << QSize(333, 570);
    QTest::newRow("150 %") << 1.5 << QSize(399, 684);
    QTest::newRow("200 %") << 2.0 << QSize(532, 912);
}

// The buffer holds the board's 266 x 456 pixels at the screen's resolution, and the
// size check of PrepareBuffer accepts it.
void TestHauteDefinition::leBufferEstALaTailleDuRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    DragCanvas c;
    c.setFixedSize(266, 456);
    c.PrepareBuffer();
    c.AdapterRatio(ratio);
    QCOMPARE(c.mBuffer.size(), pixels);
    QCOMPARE(c.mBuffer.devicePixelRatio(), ratio);
    QCOMPARE(c.ratioBuffer(), ratio);
    c.PrepareBuffer();
    QVERIFY((*plateforme)->boites.isEmpty());
    QCOMPARE(c.mBuffer.size(), pixels);
}

void TestHauteDefinition::auDessusDeUnLeBufferVientDesImagesFines_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRgb>("couleur");
    QTest::newRow("100 %: the 1x picture") << 1.0 << Rouge;
    QTest::newRow("150 %: the fine picture, scaled down") << 1.5 << Bleu;
    QTest::newRow("200 %: the fine picture") << 2.0 << Bleu;
}

void TestHauteDefinition::auDessusDeUnLeBufferVientDesImagesFines()
{
    QFETCH(qreal, ratio);
    QFETCH(QRgb, couleur);
    auto c = toile();
    c->AddPicture(lutinBicolore(), 30, 25, 0);
    c->AdapterRatio(ratio);
    c->RafraichBuffer(false);
    // The sprite covers board pixels 25..34 x 20..29; look well inside and well outside.
    const auto pixel = [&](int x, int y) { return c->mBuffer.pixel(qFloor(x * ratio), qFloor(y * ratio)); };
    QCOMPARE(pixel(30, 25), couleur);
    QCOMPARE(pixel(27, 28), couleur);
    QCOMPARE(pixel(10, 10), Fond);
    QCOMPARE(pixel(40, 25), Fond);
}

// At 200 % the skin's fine background is copied as it is: every pixel of the buffer
// is its own, none is a 1x pixel doubled.
void TestHauteDefinition::leFondFinCouvreLeBufferPixelPourPixel()
{
    QImage fin(120, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            fin.setPixel(x, y, qRgb(x * 2, y * 2, 7));
    auto c = toile();
    c->setBackdrop(uni(60, 50, Fond), fin);
    c->AdapterRatio(2.0);
    c->RafraichBuffer(false);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(119, 99), QPoint(57, 33)})
        QCOMPARE(c->mBuffer.pixel(p), fin.pixel(p));
}

void TestHauteDefinition::leTestDeClicRepondPareilATousLesRatios_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    // Sprites: 0 an inert hole at (25, 22); 1 the two-colour pawn at (30, 25) over it;
    // 2 the hood at (45, 30).
    QTest::newRow("centre of the pawn") << QPoint(30, 25) << 1;
    QTest::newRow("transparent corner of the pawn: the hole beneath") << QPoint(26, 21) << 0;
    QTest::newRow("opaque second row of the pawn, right half") << QPoint(32, 21) << 1;
    QTest::newRow("half a width from the pawn's centre: outside") << QPoint(35, 25) << -1;
    QTest::newRow("the hood") << QPoint(48, 30) << 2;
    QTest::newRow("nothing") << QPoint(5, 45) << -1;
}

// The same logical point hits the same sprite whatever the screen: the hit test reads
// the 1x masks in board pixels, never the buffer or the fine masks.
void TestHauteDefinition::leTestDeClicRepondPareilATousLesRatios()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    auto c = toile();
    c->AddPicture(Image(uni(10, 10, Rouge)), 25, 22, IdSprite::Inerte);
    c->AddPicture(lutinBicolore(), 30, 25, 0);
    c->AddPicture(Image(uni(14, 14, Bleu), uni(14, 14, qRgb(0, 0, 0)), uni(28, 28, Bleu), QImage()), 45, 30, IdSprite::Capot);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        c->AdapterRatio(ratio);
        c->RafraichBuffer(true);
        QCOMPARE(int(c->PicHitNo(qint16(point.x()), qint16(point.y()), false, false)), index);
    }
}

void TestHauteDefinition::changerDeRatioGardeLaListeEtSonOrdre()
{
    auto c = toile();
    c->AddPicture(Image(uni(10, 10, Bleu)), 30, 25, IdSprite::Capot);
    c->AddPicture(lutinBicolore(), 30, 25, 0);
    c->RafraichBuffer(false);  // the pawn drawn over the hood, as while dragging
    c->AdapterRatio(2.0);
    QCOMPARE(c->mPics.at(0).id, IdSprite::Capot);
    QCOMPARE(c->mBuffer.pixel(60, 50), Bleu);  // the pawn's fine picture, still on top
    QVERIFY((*plateforme)->boites.isEmpty());
}

void TestHauteDefinition::peindreAtteintLesDeuxResolutions()
{
    Image i = lutinBicolore();
    i.peindre([](QPainter& g, qreal) { g.fillRect(QRect(0, 0, 2, 2), Qt::green); });
    i.peindreMasque([](QPainter& g, qreal) { g.fillRect(QRect(8, 8, 2, 2), Qt::white); });
    // The painter works in board pixels on both: 2 x 2 of them are 4 x 4 fine pixels.
    QCOMPARE(i.picture().pixel(1, 1), qRgb(0, 255, 0));
    QCOMPARE(i.picture().pixel(2, 2), Rouge);
    QCOMPARE(i.picture2x().pixel(3, 3), qRgb(0, 255, 0));
    QCOMPARE(i.picture2x().pixel(4, 4), Bleu);
    QCOMPARE(i.mask().pixel(9, 9), qRgb(255, 255, 255));
    QCOMPARE(i.mask2x().pixel(16, 16), qRgb(255, 255, 255));
    QCOMPARE(i.mask2x().pixel(15, 15), qRgb(0, 0, 0));
    QCOMPARE(i.composited(2.0).pixel(2, 2), qRgb(0, 255, 0));
}

// Painting the 1x picture alone would leave a stale fine picture on the screen.
void TestHauteDefinition::peindreParLeDeviceOublieLaVersionFine()
{
    Image i = lutinBicolore();
    const Image copie = i;
    {
        QPainter g(i.pictureDevice());
        g.fillRect(0, 0, 10, 10, Qt::green);
    }
    QVERIFY(!i.hasFine());
    QCOMPARE(i.composited(2.0).pixel(5, 5), qRgb(0, 255, 0));
    QVERIFY(copie.hasFine());
}

void TestHauteDefinition::uneVersionFineDeMauvaiseTailleEstIgnoree()
{
    const Image i(uni(10, 10, Rouge), QImage(), uni(19, 20, Bleu), QImage());
    QVERIFY(!i.hasFine());
    QCOMPARE(i.composited(2.0).pixel(0, 0), Rouge);
}

namespace {
std::unique_ptr<WinMain> plateau()
{
    auto w = std::make_unique<WinMain>();
    w->CanvPlateau_Open();
    w->NbTrous = 6;
    w->NbCouleurs = 12;
    w->NoNiveau = 1;
    Fncts::DrapMenu = false;
    w->ChargerSkin();
    w->Initialisation(true, 0);
    Fncts::DrapMenu = true;
    return w;
}
}

// Every sprite of a real board carries its fine picture, and the buffer at 200 % is
// made from them.
void TestHauteDefinition::lePlateauPorteLesImagesFines()
{
    auto w = plateau();
    DragCanvas* c = w->CanvPlateau;
    QVERIFY(c->mPics.size() > 100);
    for (const DragPic& p : c->mPics) {
        QVERIFY2(p.image.hasFine(), qPrintable(QStringLiteral("sprite %1 at (%2, %3)").arg(p.id).arg(p.x).arg(p.y)));
        QCOMPARE(p.image.picture2x().size(), 2 * p.image.size());
    }
    const qsizetype bouton = c->PicIDNo(IdSprite::BoutonOk);
    QVERIFY(bouton >= 0);
    QCOMPARE(c->mPics.at(bouton).image.picture2x().convertToFormat(QImage::Format_RGB32),
             Ressources::Fine(Ressources::BoutonOk()).convertToFormat(QImage::Format_RGB32));
    c->AdapterRatio(2.0);
    c->RafraichBuffer(true);
    QCOMPARE(c->mBuffer.size(), QSize(532, 912));
    // The validate button's centre in the buffer is its fine picture's centre.
    const QImage& fin = c->mPics.at(c->PicIDNo(IdSprite::BoutonOk)).image.composited(2.0);
    const QPoint coin(2 * (232 - 20), 2 * (456 - 30 - 20));
    QCOMPARE(c->mBuffer.pixel(coin + QPoint(40, 40)) | 0xFF000000u, fin.pixel(40, 40) | 0xFF000000u);
}

void TestHauteDefinition::leTexteDuCapotEstEcritSurLImageFine()
{
    auto w = plateau();
    const DragPic& capot = w->CanvPlateau->mPics.at(w->CanvPlateau->PicIDNo(IdSprite::Capot));
    const QImage vierge = Ressources::Fine(Ressources::Capot()).convertToFormat(QImage::Format_RGB32);
    const QImage ecrit = capot.image.picture2x().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ecrit.size(), vierge.size());
    // The level's name lies on the label, around the baseline at y = 42 (84 fine pixels).
    int differents = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 0; x < ecrit.width(); ++x)
            differents += ecrit.pixel(x, y) != vierge.pixel(x, y);
    QVERIFY2(differents > 100, qPrintable(QString::number(differents)));
    // Nothing else of the hood changed.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < ecrit.width(); ++x)
            QCOMPARE(ecrit.pixel(x, y), vierge.pixel(x, y));
}

void TestHauteDefinition::leBoutonEnfonceEstDessineEnFinAussi()
{
    auto w = plateau();
    DragCanvas* c = w->CanvPlateau;
    DragPic& bouton = c->mPics[c->PicIDNo(IdSprite::BoutonOk)];
    c->dessinerBouton(bouton, true);
    QVERIFY(bouton.image.hasFine());
    QCOMPARE(bouton.image.picture2x().convertToFormat(QImage::Format_RGB32),
             Ressources::Fine(Ressources::BoutonOkOn()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(bouton.image.picture().convertToFormat(QImage::Format_RGB32),
             Ressources::BoutonOkOn().convertToFormat(QImage::Format_RGB32));
}

void TestHauteDefinition::lesCochesSontDessineesSurLaZoneFine()
{
    auto w = plateau();
    DragCanvas* c = w->CanvPlateau;
    c->DessDrZoneCheck(2);
    const DragPic& zone = c->mPics.at(c->PicIDNo(IdSprite::ZoneCheck));
    QVERIFY(zone.image.hasFine());
    // The mark of column 2 has its top-left corner at (24 + 44, 22) in the zone; its
    // mask is opaque in the middle of the mark at both resolutions.
    const QPoint coin(24 + 22 * 2, 22);
    const QImage& marque = Ressources::CheckMarkMasque();
    const QImage& marqueFine = Ressources::Fine(marque);
    for (int y = 0; y < marque.height(); ++y)
        for (int x = 0; x < marque.width(); ++x)
            QCOMPARE(qGray(zone.image.mask().pixel(coin + QPoint(x, y))), qGray(marque.pixel(x, y)));
    for (int y = 0; y < marqueFine.height(); ++y)
        for (int x = 0; x < marqueFine.width(); ++x)
            QCOMPARE(qGray(zone.image.mask2x().pixel(2 * coin + QPoint(x, y))), qGray(marqueFine.pixel(x, y)));
}

// Pawns of one colour share their pictures at both resolutions, until one is painted on.
void TestHauteDefinition::lesPionsDUneCouleurPartagentLeurImage()
{
    auto w = plateau();
    const Image a = w->ImagePion(3);
    Image b = w->ImagePion(3);
    QCOMPARE(b.composited(2.0).constBits(), a.composited(2.0).constBits());
    QVERIFY(w->ImagePion(4).picture2x().constBits() != a.picture2x().constBits());
    b.peindre([](QPainter& g, qreal) { g.fillRect(0, 0, 22, 22, Qt::green); });
    QCOMPARE(b.picture2x().pixel(20, 20), qRgb(0, 255, 0));
    QVERIFY(a.picture2x().pixel(20, 20) != qRgb(0, 255, 0));
    QCOMPARE(w->ImagePion(3).picture2x().pixel(20, 20), a.picture2x().pixel(20, 20));
}

PIONCODE_TEST_MAIN(TestHauteDefinition)
#include "tst_hautedefinition.moc"
