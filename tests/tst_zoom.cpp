// SPDX-License-Identifier: GPL-3.0-or-later
// The board at 100 to 300 %: the mouse reaches the same sprites through the zoom, the
// buffer and the sprites are made at the zoom times the screen's ratio, the steps that
// do not fit the screen are not offered, and the resume file keeps the step.
#include "board/DragCanvas.h"

#include "board/IdSprite.h"
#include "board/Image.h"
#include "game/WinMain.h"
#include "persistence/FormatPrefs.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"

#include "support/FakePlatform.h"
#include "support/LutinsDeTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {
using namespace LutinsDeTest;

// A canvas that remembers where its mouse-downs landed and what they hit.
class ToileEcoute : public DragCanvas {
public:
    QPoint recu{-1, -1};
    int touche = -2;
    bool Event_MouseDown(qint32 x, qint32 y) override
    {
        recu = QPoint(x, y);
        touche = PicHitNo(qint16(x), qint16(y), false, false);
        return false;
    }
};

// The canvas pixel in the middle of the zoomed pixel that shows board point p.
QPoint ecran(QPoint p, qreal zoom)
{
    return QPoint(qFloor(p.x() * zoom + zoom / 2), qFloor(p.y() * zoom + zoom / 2));
}

const QList<std::pair<qreal, qreal>> Echelles{{1.0, 1.0}, {1.5, 1.0}, {1.5, 2.0}, {2.5, 1.0}, {2.5, 2.0}};
}

class TestZoom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void leClicToucheLeMemeLutinATousLesZooms_data();
    void leClicToucheLeMemeLutinATousLesZooms();
    void leBufferEtLesLutinsSontALEchelleDuProduit_data();
    void leBufferEtLesLutinsSontALEchelleDuProduit();
    void unLutinNEstMisALEchelleQuUneFoisParEchelle();
    void zoomerGardeLaListeEtLaTailleDuPlateau();

    void laLigneDuZoomEstLueEtEcrite_data();
    void laLigneDuZoomEstLueEtEcrite();
    void unFichierSansZoomNEnPortePas();

    void unPasQuiNeTientPasALEcranNEstPasOffert();
    void lesCommandesVontDUnPasALAutre();
    void unPlateauAgranditPrendLesImagesFinesSansChangerLaPartie();
    void leFichierDeRepriseGardeLeZoomMaisPasUnePartieEnregistree();

private:
    std::unique_ptr<PlatformeDeTest> plateforme;
};

void TestZoom::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    Ressources::setDossier(QStringLiteral(PIONCODE_TEST_RESOURCES_DIR));
    Ressources::setFinesToujours(true);
    Fncts::DrapMenu = true;
}

void TestZoom::cleanup()
{
    plateforme.reset();
    Ressources::setFinesToujours(true);
    Ressources::setZoomPlateau(1.0);
}

void TestZoom::leClicToucheLeMemeLutinATousLesZooms_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    // Sprites: 0 an inert hole at (25, 22); 1 the two-colour pawn at (30, 25) over it;
    // 2 the hood at (45, 30).
    QTest::newRow("centre of the pawn") << QPoint(30, 25) << 1;
    QTest::newRow("transparent corner of the pawn: the hole beneath") << QPoint(26, 21) << 0;
    QTest::newRow("opaque second row of the pawn, right half") << QPoint(32, 21) << 1;
    QTest::newRow("last pixel inside the pawn") << QPoint(34, 29) << 1;
    QTest::newRow("half a width from the pawn's centre: outside") << QPoint(35, 25) << -1;
    QTest::newRow("the hood") << QPoint(48, 30) << 2;
    QTest::newRow("nothing") << QPoint(5, 45) << -1;
}

// A press on the canvas where a board point is shown reaches the handler as that board
// point, and hits what the same point hits at 100 %.
void TestZoom::leClicToucheLeMemeLutinATousLesZooms()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    for (const auto& [zoom, ratio] : Echelles) {
        ToileEcoute c;
        c.setFixedSize(60, 50);
        c.maskHitValue = 128;
        c.setBackdrop(uni(60, 50, Fond));
        c.PrepareBuffer();
        c.AddPicture(Image(uni(10, 10, Rouge)), 25, 22, IdSprite::Inerte);
        c.AddPicture(lutinBicolore(), 30, 25, 0);
        c.AddPicture(Image(uni(14, 14, Bleu), uni(14, 14, qRgb(0, 0, 0)), uni(28, 28, Bleu), QImage()), 45, 30,
                     IdSprite::Capot);
        c.setZoom(zoom);
        c.AdapterRatio(zoom * ratio);
        c.RafraichBuffer(true);
        QCOMPARE(c.size(), QSize(qRound(60 * zoom), qRound(50 * zoom)));
        QCOMPARE(c.tailleLogique(), QSize(60, 50));
        QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, ecran(point, zoom));
        QCOMPARE(c.recu, point);
        QCOMPARE(c.touche, index);
        // The first and the last canvas pixels of the board pixel land on it too.
        const QPoint premier(qCeil(point.x() * zoom), qCeil(point.y() * zoom));
        const QPoint dernier(qCeil((point.x() + 1) * zoom) - 1, qCeil((point.y() + 1) * zoom) - 1);
        QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, premier);
        QCOMPARE(c.recu, point);
        QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, dernier);
        QCOMPARE(c.recu, point);
    }
}

void TestZoom::leBufferEtLesLutinsSontALEchelleDuProduit_data()
{
    QTest::addColumn<qreal>("produit");
    QTest::addColumn<QRgb>("couleur");
    QTest::newRow("1: the 1x picture") << 1.0 << Rouge;
    for (const qreal p : {1.5, 2.0, 2.5, 3.0, 4.5, 6.0})
        QTest::addRow("%g: from the fine picture", p) << p << Bleu;
}

// The buffer holds the board's pixels at the product of the zoom and the screen's ratio;
// each sprite is drawn from its picture made at that product, in its own place.
void TestZoom::leBufferEtLesLutinsSontALEchelleDuProduit()
{
    QFETCH(qreal, produit);
    QFETCH(QRgb, couleur);
    DragCanvas c;
    c.setFixedSize(266, 456);
    c.setBackdrop(uni(266, 456, Fond));
    c.PrepareBuffer();
    const Image lutin = lutinBicolore();
    c.AddPicture(lutin, 30, 25, 0);
    c.AdapterRatio(produit);
    c.RafraichBuffer(false);
    QCOMPARE(c.mBuffer.size(), QSize(qCeil(266 * produit), qCeil(456 * produit)));
    QCOMPARE(c.ratioBuffer(), produit);
    c.PrepareBuffer();
    QVERIFY((*plateforme)->boites.isEmpty());

    const QImage& aLEchelle = lutin.alEchelle(produit);
    QCOMPARE(aLEchelle.size(), QSize(qRound(10 * produit), qRound(10 * produit)));
    QCOMPARE(aLEchelle.devicePixelRatio(), 1.0);
    // The sprite covers board pixels 25..34 x 20..29.
    const auto pixel = [&](qreal x, qreal y) { return c.mBuffer.pixel(qFloor(x * produit), qFloor(y * produit)); };
    QCOMPARE(pixel(30, 25), couleur);
    QCOMPARE(pixel(27.5, 28.5), couleur);
    QCOMPARE(pixel(34.5, 29.5), couleur);
    QCOMPARE(pixel(24.5, 25), Fond);
    QCOMPARE(pixel(35.5, 25), Fond);
    QCOMPARE(pixel(30, 19.5), Fond);
    QCOMPARE(pixel(10, 10), Fond);
    QCOMPARE(pixel(265.5, 455.5), Fond);
}

// Redrawing at the same scale uses the picture made the first time; another scale makes
// a new one.
void TestZoom::unLutinNEstMisALEchelleQuUneFoisParEchelle()
{
    DragCanvas c;
    c.setFixedSize(60, 50);
    c.PrepareBuffer();
    const Image lutin = lutinBicolore();
    c.AddPicture(lutin, 30, 25, 0);
    c.AdapterRatio(1.5);
    c.RafraichBuffer(true);
    const qint64 cle = lutin.alEchelle(1.5).cacheKey();
    for (int i = 0; i < 3; ++i)
        c.RafraichBuffer(true);
    QCOMPARE(lutin.alEchelle(1.5).cacheKey(), cle);
    c.AdapterRatio(3.0);
    QVERIFY(lutin.alEchelle(3.0).cacheKey() != cle);
    QCOMPARE(lutin.alEchelle(3.0).size(), QSize(30, 30));
    // At 1 the 1x composite itself.
    QCOMPARE(lutin.alEchelle(1.0).cacheKey(), lutin.composited().cacheKey());
}

void TestZoom::zoomerGardeLaListeEtLaTailleDuPlateau()
{
    DragCanvas c;
    c.setFixedSize(266, 456);
    c.PrepareBuffer();
    c.AddPicture(lutinBicolore(), 30, 25, 0);
    c.AddPicture(Image(uni(14, 14, Bleu)), 45, 30, IdSprite::Capot);
    for (const qreal zoom : {2.0, 1.5, 3.0, 1.0}) {
        c.setZoom(zoom);
        QCOMPARE(c.zoom(), zoom);
        QCOMPARE(c.size(), QSize(qRound(266 * zoom), qRound(456 * zoom)));
        QCOMPARE(c.tailleLogique(), QSize(266, 456));
        QCOMPARE(c.ratioBuffer(), zoom * c.devicePixelRatioF());
        QCOMPARE(c.mPics.size(), 2);
        QCOMPARE(c.mPics.at(0).x, 30);
        QCOMPARE(c.mPics.at(1).id, qint32(IdSprite::Capot));
    }
}

void TestZoom::laLigneDuZoomEstLueEtEcrite_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("lu");  // 0: ignored
    QTest::newRow("100") << "100" << 100;
    QTest::newRow("150") << "150" << 150;
    QTest::newRow("200") << "200" << 200;
    QTest::newRow("250") << "250" << 250;
    QTest::newRow("300") << "300" << 300;
    QTest::newRow("blanks around") << " 200 " << 200;
    QTest::newRow("between two steps") << "175" << 0;
    QTest::newRow("below 100") << "50" << 0;
    QTest::newRow("above 300") << "350" << 0;
    QTest::newRow("negative") << "-200" << 0;
    QTest::newRow("not a number") << "grand" << 0;
    QTest::newRow("empty") << "" << 0;
}

// A value other than the five steps is ignored as if the line were missing; the rest of
// the file is read as ever.
void TestZoom::laLigneDuZoomEstLueEtEcrite()
{
    QFETCH(QString, valeur);
    QFETCH(int, lu);
    FormatPrefs::Contenu c;
    c.NoSkin = 3;
    c.Zoom = 250;
    // A game the reader takes: its colours are a permutation of the twelve.
    for (int i = 0; i < int(c.partie.CoulPions.size()); ++i)
        c.partie.CoulPions[i] = qint16(i);
    QByteArray octets = FormatPrefs::Ecrire(c);
    QVERIFY(octets.contains("\nZoom :@: 250\n"));
    QCOMPARE(FormatPrefs::Lire(octets).Zoom, std::optional<qint16>(250));

    octets.replace("Zoom :@: 250", "Zoom :@: " + valeur.toUtf8());
    const FormatPrefs::Lecture l = FormatPrefs::Lire(octets);
    QVERIFY(l.lisible);
    QCOMPARE(l.Zoom.has_value(), lu != 0);
    if (lu != 0)
        QCOMPARE(int(*l.Zoom), lu);
    QCOMPARE(l.NoSkin, std::optional<qint16>(3));
    QVERIFY(l.partie.has_value());
}

// Without a zoom (a saved game) the writer leaves the line out, and the file is the same
// as before the line existed.
void TestZoom::unFichierSansZoomNEnPortePas()
{
    FormatPrefs::Contenu c;
    const QByteArray octets = FormatPrefs::Ecrire(c);
    QVERIFY(!octets.contains("Zoom"));
    QVERIFY(!FormatPrefs::Lire(octets).Zoom.has_value());
    c.Zoom = 100;
    const QByteArray avecZoom = FormatPrefs::Ecrire(c);
    QVERIFY(avecZoom.contains("\nNo Pawn :@: 1\nZoom :@: 100\nNo Coup :@: "));
    QByteArray sansLaLigne = avecZoom;
    sansLaLigne.replace("Zoom :@: 100\n", "");
    QCOMPARE(sansLaLigne, octets);
}

// The steps offered are those whose window fits the screen's available height: always
// 100 %, never 300 % (1,368 board pixels) on the offscreen screen, and nothing between
// two steps.
void TestZoom::unPasQuiNeTientPasALEcranNEstPasOffert()
{
    WinMain w;
    App::instance()->winMain = &w;
    w.CanvPlateau_Open();
    w.AddMenuHandlers();
    const int hauteur = w.screen()->availableGeometry().height();
    QVERIFY2(hauteur < 1368, "the offscreen screen is expected to be lower than the board at 300 %");
    QVERIFY(w.ZoomOffert(100));
    QVERIFY(!w.ZoomOffert(300));
    QVERIFY(!w.ZoomOffert(120));
    // The offered steps are the smallest ones, each one fits.
    int offerts = 0;
    for (int i = 0; i < int(WinMain::PasZoom.size()); ++i) {
        if (w.ZoomOffert(WinMain::PasZoom[i])) {
            QCOMPARE(offerts, i);
            ++offerts;
            QVERIFY(qCeil(456 * WinMain::PasZoom[i] / 100.0) < hauteur);
        }
    }
    const qint16 plusGrand = WinMain::PasZoom[offerts - 1];
    QCOMPARE(w.ZoomPossible(300), plusGrand);
    w.AppliquerZoom(300);
    QCOMPARE(w.Zoom, plusGrand);
    QCOMPARE(w.CanvPlateau->size(), QSize(qRound(266 * plusGrand / 100.0), qRound(456 * plusGrand / 100.0)));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.ZoomPas(i)->isVisible(), i < offerts);
        QCOMPARE(w.ZoomPas(i)->isChecked(), i == offerts - 1);
    }
    // Zooming in has nowhere to go.
    w._OptionsZoomPlus_Action();
    QCOMPARE(w.Zoom, plusGrand);
    w.AppliquerZoom(100);
    QCOMPARE(w.CanvPlateau->size(), QSize(266, 456));
}

void TestZoom::lesCommandesVontDUnPasALAutre()
{
    WinMain w;
    App::instance()->winMain = &w;
    w.CanvPlateau_Open();
    w.AddMenuHandlers();
    // The shortcuts of the three commands.
    QCOMPARE(w.ItemMenu(QStringLiteral("OptionsZoomPlus"))->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))}));
    QCOMPARE(w.ItemMenu(QStringLiteral("OptionsZoomMoins"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(w.ItemMenu(QStringLiteral("OptionsZoomNormal"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(w.ZoomPas(1)->text(), QStringLiteral("150\u00A0%"));
    // Down from 100 % stays there; back to 100 % from 100 % too.
    w._OptionsZoomMoins_Action();
    QCOMPARE(w.Zoom, qint16(100));
    w._OptionsZoomNormal_Action();
    QCOMPARE(w.Zoom, qint16(100));
    // Up one step when the screen takes it, down again, and back to 100 %.
    if (w.ZoomOffert(150)) {
        w._OptionsZoomPlus_Action();
        QCOMPARE(w.Zoom, qint16(150));
        QVERIFY(w.ZoomPas(1)->isChecked());
        QVERIFY(!w.ZoomPas(0)->isChecked());
        w._OptionsZoomMoins_Action();
        QCOMPARE(w.Zoom, qint16(100));
        w._Zoom_Action(1);
        QCOMPARE(w.Zoom, qint16(150));
        w._OptionsZoomNormal_Action();
        QCOMPARE(w.Zoom, qint16(100));
    }
    // A step chosen from the list that the screen cannot take falls back to one it can.
    w._Zoom_Action(4);
    QCOMPARE(w.Zoom, w.ZoomPossible(300));
    QVERIFY(w.Zoom < 300);
    QVERIFY(!w.ZoomPas(4)->isChecked());
}

// The resume file carries the step; a saved game does not, and loading one leaves the
// step alone.
void TestZoom::leFichierDeRepriseGardeLeZoomMaisPasUnePartieEnregistree()
{
    QTemporaryDir dossier;
    WinMain w;
    App* app = App::instance();
    app->winMain = &w;
    w.CanvPlateau_Open();
    w.AddMenuHandlers();
    const QString reprise = dossier.filePath(QStringLiteral("reprise.txt"));
    const QString partie = dossier.filePath(QStringLiteral("partie.pioncode"));
    QVERIFY(app->PrefsEcrire(reprise, true));
    QVERIFY(app->PrefsEcrire(partie, false));
    QFile f(reprise);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\nZoom :@: 100\n"));
    QFile g(partie);
    QVERIFY(g.open(QIODevice::ReadOnly));
    QVERIFY(!g.readAll().contains("Zoom"));
}

// On a 100 % screen a board enlarged past 100 % is drawn from the fine artwork at once,
// with the game as it stood: same sprites at the same places, nothing reported.
void TestZoom::unPlateauAgranditPrendLesImagesFinesSansChangerLaPartie()
{
    Ressources::setFinesToujours(false);
    WinMain w;
    App::instance()->winMain = &w;
    w.CanvPlateau_Open();
    w.AddMenuHandlers();
    if (!w.ZoomOffert(150))
        QSKIP("the test screen is too small for 150 %");
    for (int i = 0; i < 12; ++i)
        w.CoulPions[i] = static_cast<qint16>(i);
    Fncts::DrapMenu = false;
    w.Initialisation(true, WinMain::InitTirage);
    Fncts::DrapMenu = true;
    const auto lutins = [&w] {
        QList<std::tuple<qint32, qint32, qint32>> l;
        for (const DragPic& p : std::as_const(w.CanvPlateau->mPics))
            l << std::tuple{p.id, p.x, p.y};
        std::sort(l.begin(), l.end());
        return l;
    };
    const auto avecFines = [&w] {
        int n = 0;
        for (const DragPic& p : std::as_const(w.CanvPlateau->mPics))
            n += p.image.hasFine() ? 1 : 0;
        return n;
    };
    const auto avant = lutins();
    const auto code = w.Combinaison;
    QCOMPARE(avecFines(), 0);

    w._OptionsZoomPlus_Action();
    QCOMPARE(w.Zoom, qint16(150));
    QCOMPARE(avecFines(), int(w.CanvPlateau->mPics.size()));
    QCOMPARE(lutins(), avant);
    QCOMPARE(w.Combinaison, code);
    QVERIFY((*plateforme)->boites.isEmpty());
    QVERIFY(Fncts::DrapMenu);
}

PIONCODE_TEST_MAIN(TestZoom)
#include "tst_zoom.moc"
