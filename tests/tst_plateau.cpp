// SPDX-License-Identifier: GPL-3.0-or-later
// The board as Initialisation lays it out: sprites, places, identifiers, the pick area
// and the cheating picture.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/Image.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// Turns a list into a set so that comparisons ignore order. Duplicates collapse too, so the
// callers compare list sizes separately, for example a code pawn lying on its own hole.
QSet<QPoint> ensemble(const QList<QPoint>& l)
{
    return QSet<QPoint>(l.begin(), l.end());
}

// Where every sprite with this id and this picture width lies.
QList<QPoint> places(const DragCanvas& c, qint32 id, int largeur)
{
    QList<QPoint> l;
    // The width tells apart sprites that share an id. For id -1, width 22 gives pawn holes and
    // code pawns, and width 12 gives key-peg holes, as the tests below use it.
    for (const DragPic& p : c.mPics) {
        if (p.id == id && p.image.width() == largeur)
            l << QPoint(p.x, p.y);
    }
    return l;
}
}

// Each slot runs against a fresh PartieDeTest. Dragged pawns and flags set in one test function or
// data row do not carry into the next.
class TestPlateau : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void unePartieNeuvePoseZonesBoutonsTrousPiocheEtCapot_data();
    void unePartieNeuvePoseZonesBoutonsTrousPiocheEtCapot();
    void lesTrousSuiventLaGeometrieDuPlateau_data();
    void lesTrousSuiventLaGeometrieDuPlateau();
    void laPiocheRangeLesCouleursEnDeuxColonnesDeTravers_data();
    void laPiocheRangeLesCouleursEnDeuxColonnesDeTravers();
    void laPiocheNeuveEstTireeAuHasard();
    void unePartieReconstruiteMontreLesEssaisEtLesFiches_data();
    void unePartieReconstruiteMontreLesEssaisEtLesFiches();
    void unePartieFinieReconstruiteEstOuverteEtVerrouillee();
    void leMemeCodeRejoueMetLeCapotOuvertSansLeVerrouiller();
    void changerDeJeuDePionsGardeLaPiocheEnPlace();
    void creerCoordPionsPiochNoteLaPiocheSeulement();
    void creerCoordPionsPiochSurUneListePleineRapporteEtRecommence();
    void unePositionSauveeHorsDeLaPiocheEstRemplacee_data();
    void unePositionSauveeHorsDeLaPiocheEstRemplacee();
    void uneListeDePiocheIncoherenteEstRapporteeEtOubliee_data();
    void uneListeDePiocheIncoherenteEstRapporteeEtOubliee();
    void unJeuDePionsInconnuRapporteChaquePion();
    void leCapotPorteLeNomDuNiveau();
    void lImageDeTricheRevientSurLePlateau_data();
    void lImageDeTricheRevientSurLePlateau();
    void tricherDeuxFoisNeMontreQuUneImage();

private:
    // Owned here and rebuilt by init before every test function and every data row, then dropped
    // by cleanup.
    std::unique_ptr<PartieDeTest> p;
};

void TestPlateau::init()
{
    p = std::make_unique<PartieDeTest>();
}

void TestPlateau::cleanup()
{
    // Releasing the fixture here means the next init always builds its game from nothing.
    p.reset();
}

void TestPlateau::unePartieNeuvePoseZonesBoutonsTrousPiocheEtCapot_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    // Two board sizes, since the first hole's column and the hole counts both depend on the number
    // of holes.
    QTest::newRow("4 holes, 6 colours") << 4 << 6;
    QTest::newRow("6 holes, 12 colours") << 6 << 12;
}

void TestPlateau::unePartieNeuvePoseZonesBoutonsTrousPiocheEtCapot()
{
    // The drop zone lies under everything; the buttons and the holes follow it. The
    // redraw at the end of the build lifts the check-mark zone and then the hood on
    // top of every other sprite.
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    p->nouvellePartie(trous, couleurs, 1);
    const auto& pics = p->toile().mPics;

    // The first sprites come in build order: drop zone -9, then -11, then -10, then the first
    // hole. The last two sprites are the ones lifted by the redraw.
    QCOMPARE(pics.at(0).id, -9);
    QCOMPARE(QPoint(pics.at(0).x, pics.at(0).y), QPoint(116, 435));
    QCOMPARE(pics.at(0).image.size(), QSize(170, 56));
    QCOMPARE(pics.at(1).id, -11);
    QCOMPARE(QPoint(pics.at(1).x, pics.at(1).y), QPoint(232, 390));
    QCOMPARE(pics.at(2).id, -10);
    QCOMPARE(QPoint(pics.at(2).x, pics.at(2).y), QPoint(232, 426));
    QCOMPARE(pics.at(3).id, -1);
    // A 4-hole board starts at column 1 and a 6-hole board at column 0. This matches the x lists
    // in the next test: 82 to 148 against 60 to 170, in steps of 22.
    QCOMPARE(QPoint(pics.at(3).x, pics.at(3).y), QPoint(Geometrie::XColonne(trous == 4 ? 1 : 0), 30));

    // The check-mark zone has the same place and size as the drop zone but sits near the top, just
    // under the hood.
    const DragPic& zone = pics.at(pics.size() - 2);
    QCOMPARE(zone.id, -8);
    QCOMPARE(QPoint(zone.x, zone.y), QPoint(116, 435));
    QCOMPARE(zone.image.size(), QSize(170, 56));
    const DragPic& capot = pics.last();
    QCOMPARE(capot.id, -12);
    QCOMPARE(QPoint(capot.x, capot.y), QPoint(114, 30));
    QCOMPARE(capot.image.size(), QSize(165, 60));

    // One sprite of each kind, no key peg, no cheating picture, a pawn per colour.
    for (qint32 id : {-8, -9, -10, -11, -12})
        QCOMPARE(p->nombre(id), 1);
    QCOMPARE(p->nombre(-2), 0);
    QCOMPARE(p->nombre(-13), 0);
    int pions = 0;
    for (const DragPic& s : pics)
        pions += s.id >= 0 ? 1 : 0;
    QCOMPARE(pions, couleurs);
    // Holes, key-peg holes and the code pawns: code row (holes and pawns) and 16 rows.
    QCOMPARE(p->nombre(-1), 2 * trous + 16 * (trous + trous));
    // An empty list means no error box was raised while building.
    QCOMPARE(p->f().boites, QStringList());
}

void TestPlateau::lesTrousSuiventLaGeometrieDuPlateau_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<QList<int>>("xPions");
    QTest::addColumn<QList<int>>("xFiches");
    // Key-peg holes sit in 2 columns for 4 holes and 3 columns for 6 holes. Each column has two
    // slots per row, so pegs always equal holes.
    QTest::newRow("4 holes: x 82 to 148, pegs at 25 and 35") << 4 << QList<int>{82, 104, 126, 148} << QList<int>{25, 35};
    QTest::newRow("6 holes: x 60 to 170, pegs at 15 to 35")
        << 6 << QList<int>{60, 82, 104, 126, 148, 170} << QList<int>{15, 25, 35};
}

void TestPlateau::lesTrousSuiventLaGeometrieDuPlateau()
{
    QFETCH(int, trous);
    QFETCH(QList<int>, xPions);
    QFETCH(QList<int>, xFiches);
    p->nouvellePartie(trous, 6, 0);

    QList<QPoint> pions;
    QList<QPoint> fiches;
    for (int x : xPions)
        pions << QPoint(x, 30);
    // Row k lies at y 435 − 24k, so row 15 is at y 75. Its peg slots are 5 above and 5 below, at
    // 430 − 24k and 440 − 24k. The code row is at y 30.
    for (int k = 0; k < 16; ++k) {
        for (int x : xPions)
            pions << QPoint(x, 435 - 24 * k);
        for (int x : xFiches)
            fiches << QPoint(x, 430 - 24 * k) << QPoint(x, 440 - 24 * k);
    }
    // Pawn holes and the code pawns over the code row's holes.
    const QList<QPoint> vus = places(p->toile(), -1, 22);
    // The code pawns have the same id and width as the holes, hence the extra trous. The set
    // comparison folds them into their holes.
    QCOMPARE(vus.size(), pions.size() + trous);
    QCOMPARE(ensemble(vus), ensemble(pions));
    const QList<QPoint> vuesFiches = places(p->toile(), -1, 12);
    QCOMPARE(vuesFiches.size(), fiches.size());
    QCOMPARE(ensemble(vuesFiches), ensemble(fiches));

    // The code lies on the code row, every column of it.
    QList<QPoint> code;
    for (int c = 0; c < 6; ++c) {
        // Combinaison always has 6 entries, and unused columns hold a negative value. So exactly
        // trous entries are expected to be non-negative.
        if (p->fenetre().Combinaison[c] >= 0)
            code << QPoint(Geometrie::XColonne(c), 30);
    }
    QCOMPARE(code.size(), trous);
    for (const QPoint& q : code)
        QCOMPARE(vus.count(q), 2);

    // All holes of one board share a picture.
    const auto& pics = p->toile().mPics;
    // The first -1 sprite is the code-row hole at index 3.
    const qsizetype premier = std::find_if(pics.begin(), pics.end(), [](const DragPic& s) { return s.id == -1; }) - pics.begin();
    for (const DragPic& s : pics) {
        // Sprites at y 30 with width 22 are skipped because code pawns share that row with a
        // different picture. Comparing constBits pointers checks that every hole shares one pixel
        // buffer, not just equal pixels.
        if (s.id == -1 && s.image.width() == 22 && s.y != 30)
            QCOMPARE(s.image.picture().constBits(), pics.at(premier).image.picture().constBits());
    }
}

void TestPlateau::laPiocheRangeLesCouleursEnDeuxColonnesDeTravers_data()
{
    QTest::addColumn<int>("couleurs");
    QTest::newRow("6 colours, three lines") << 6;
    QTest::newRow("8 colours, four lines") << 8;
    QTest::newRow("10 colours, five lines") << 10;
    // Lines run from y0 = 360 − 33i. For i = 1 that gives 327, and for i = 6 it gives 162.
    QTest::newRow("12 colours, six lines from y 327 up to 162") << 12;
}

void TestPlateau::laPiocheRangeLesCouleursEnDeuxColonnesDeTravers()
{
    QFETCH(int, couleurs);
    // Repeated over ten new games because each pawn's place inside its cell varies from game to
    // game.
    for (int essai = 0; essai < 10; ++essai) {
        p->nouvellePartie(6, couleurs, 1);
        const int n = couleurs / 2;
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= 2; ++j) {
                // Column 1 holds the first n colours and column 2 the rest. With 6 colours, index
                // 4 gives i = 2 and j = 2, so the cell starts at x 241, y 294 and spans 10 pixels
                // each way.
                const qint16 v = p->couleur((i - 1) + (j - 1) * n);
                const QPoint q = p->pioche(v);
                const int x0 = 179 + 31 * j;
                const int y0 = 360 - 33 * i;
                QVERIFY2(q.x() >= x0 && q.x() <= x0 + 9, qPrintable(QStringLiteral("colour %1 at x %2").arg(v).arg(q.x())));
                QVERIFY2(q.y() >= y0 && q.y() <= y0 + 9, qPrintable(QStringLiteral("colour %1 at y %2").arg(v).arg(q.y())));
                // Every pick-area pawn is drawn at 22 × 22, whatever its place.
                QCOMPARE(p->toile().mPics[p->indexPioche(v)].image.size(), QSize(22, 22));
            }
        }
    }
}

void TestPlateau::laPiocheNeuveEstTireeAuHasard()
{
    // Every offset from 0 to 9 shows up over a few new games, in x and in y.
    QSet<int> dx;
    QSet<int> dy;
    // Thirty games with six column-1 pawns each give 180 samples of each offset. Column 1 cells
    // start at x 210.
    for (int essai = 0; essai < 30; ++essai) {
        p->nouvellePartie(4, 12, 0);
        for (int i = 0; i < 6; ++i) {
            const QPoint q = p->pioche(p->couleur(i));
            dx << q.x() - 210;
            dy << q.y() - (360 - 33 * (i + 1));
        }
    }
    QCOMPARE(dx.size(), 10);
    QCOMPARE(dy.size(), 10);
}

void TestPlateau::unePartieReconstruiteMontreLesEssaisEtLesFiches_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<bool>("perdu");
    QTest::newRow("game in progress, 6 holes: no pegs on the current row") << 6 << false << false;
    QTest::newRow("won game, 4 holes: every row with its pegs") << 4 << true << false;
    QTest::newRow("lost game, 6 holes: every row with its pegs") << 6 << false << true;
}

void TestPlateau::unePartieReconstruiteMontreLesEssaisEtLesFiches()
{
    QFETCH(int, trous);
    QFETCH(bool, gagne);
    QFETCH(bool, perdu);
    // Eight colours, so couleur((c + k) % 8) stays within the set.
    p->nouvellePartie(trous, 8, 1);
    WinMain& w = p->fenetre();
    // Five attempts with pawns in some columns and pegs in some slots.
    w.NoCoup = 4;
    for (int k = 0; k <= 4; ++k) {
        for (int c = 0; c < 6; ++c) {
            // Skipping cells where (c + k) % 3 == 0 leaves gaps, so empty holes on filled rows get
            // checked too. ColonneUtilisee keeps the attempt to columns this board uses.
            if (Geometrie::ColonneUtilisee(c, trous) && (c + k) % 3 != 0)
                w.Essai[c][k] = p->couleur((c + k) % 8);
            if (Geometrie::FicheUtilisee(c, trous) && (c + k) % 2 == 0)
                w.EssaiReponse[c][k] = static_cast<qint16>(k % 2);
        }
    }
    w.Gagne = gagne;
    w.Perdu = perdu;
    // Expectations come from this copy of what was set, whatever the rebuild does to the array.
    const auto reponses = w.EssaiReponse;
    // Clears the fake platform's record, so only the rebuild's reports are checked.
    p->f().effacer();

    // DrapMenu is a global flag, so it is restored right after the call to keep later tests from
    // seeing it false.
    Fncts::DrapMenu = false;
    // The false first argument rebuilds the game in place. The rows below pass true for a new
    // game.
    w.Initialisation(false, 0);
    Fncts::DrapMenu = true;

    const bool finie = gagne || perdu;
    QList<QPoint> fichesAttendues;
    for (int k = 0; k < 16; ++k) {
        QCOMPARE(p->pionsAffiches(k), p->ligne(k));
        // Pegs are expected on rows already played, and on every row once the game is won or lost.
        if (k < w.NoCoup || finie) {
            for (int s = 0; s < 6; ++s) {
                if (reponses[s][k] >= 0)
                    fichesAttendues << QPoint(Geometrie::XFiche(s), Geometrie::YFiche(s, k));
            }
        }
    }
    const QList<QPoint> fiches = places(p->toile(), -2, 12);
    QCOMPARE(fiches.size(), fichesAttendues.size());
    QCOMPARE(ensemble(fiches), ensemble(fichesAttendues));
    // A finished game drops both the drop zone and the check-mark zone.
    QCOMPARE(p->nombre(-9), finie ? 0 : 1);
    QCOMPARE(p->nombre(-8), finie ? 0 : 1);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPlateau::unePartieFinieReconstruiteEstOuverteEtVerrouillee()
{
    p->nouvellePartie(4, 6, 0);
    WinMain& w = p->fenetre();
    w.Gagne = true;

    Fncts::DrapMenu = false;
    w.Initialisation(false, 0);
    Fncts::DrapMenu = true;

    const auto& pics = p->toile().mPics;
    // The hood picture stays last but carries id -1, so no sprite answers to -12. Its y moved from
    // 30 to −10.
    QCOMPARE(p->toile().PicIDNo(-12), qint16(-1));
    QCOMPARE(pics.last().id, -1);
    QCOMPARE(QPoint(pics.last().x, pics.last().y), QPoint(114, -10));
    QCOMPARE(pics.last().image.size(), QSize(165, 60));
    // With the drop zone gone, the sprite with id -11 comes first.
    QCOMPARE(pics.first().id, -11);
    // Nothing was animated.
    QCOMPARE(p->toile().nbImagesAnimees(), quint64(0));
    QCOMPARE(p->f().sons, QStringList());
    QCOMPARE(p->f().boites, QStringList());
}

void TestPlateau::leMemeCodeRejoueMetLeCapotOuvertSansLeVerrouiller()
{
    p->nouvellePartie(6, 6, 2);
    WinMain& w = p->fenetre();
    w.Perdu = true;

    Fncts::DrapMenu = false;
    // Here the hood is opened to the same y −10 but keeps id -12, and the drop zone stays.
    w.Initialisation(true, 2);
    Fncts::DrapMenu = true;

    QCOMPARE(p->position(-12), QPoint(114, -10));
    QCOMPARE(p->toile().mPics.last().id, -12);
    QCOMPARE(p->nombre(-9), 1);
}

void TestPlateau::changerDeJeuDePionsGardeLaPiocheEnPlace()
{
    p->nouvellePartie(4, 10, 1);
    WinMain& w = p->fenetre();
    // One pawn rearranged by hand and one on the row.
    p->glisser(p->pioche(p->couleur(3)), QPoint(240, 40));
    p->poser(p->couleur(5), 2);
    QCOMPARE(p->pioche(p->couleur(3)), QPoint(240, 40));
    QList<QPoint> avant;
    for (int i = 0; i < 10; ++i)
        avant << p->pioche(p->couleur(i));
    // The row contents before the rebuild, to check that they survive the change of pawn set.
    const auto ligne = p->ligne();
    p->f().effacer();

    w.NoPawn = 0;
    Fncts::DrapMenu = false;
    w.Initialisation(false, 3);
    Fncts::DrapMenu = true;

    for (int i = 0; i < 10; ++i) {
        const qint16 v = p->couleur(i);
        QCOMPARE(p->pioche(v), avant.at(i));
        // Drawn from the other pawn set.
        QCOMPARE(p->toile().mPics[p->indexPioche(v)].image.picture(), w.ImagePion(v).picture());
    }
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(p->pionsAffiches(), ligne);
    // The rebuild uses up the saved list and leaves it empty.
    QVERIFY(w.CoordPionsPioch.isEmpty());
    QCOMPARE(p->f().boites, QStringList());
}

void TestPlateau::creerCoordPionsPiochNoteLaPiocheSeulement()
{
    p->nouvellePartie(6, 6, 1);
    WinMain& w = p->fenetre();
    p->glisser(p->pioche(p->couleur(0)), QPoint(212, 330));
    p->poser(p->couleur(1), 0);

    App::instance()->CreerCoordPionsPioch();

    // One entry per colour, including colour 1, which was also put on the row. Every entry matches
    // the pick-area place.
    QCOMPARE(w.CoordPionsPioch.size(), 6);
    QVERIFY(w.CoordPionsPioch.contains(QStringLiteral("%1,212,330").arg(p->couleur(0))));
    for (const QString& e : std::as_const(w.CoordPionsPioch)) {
        const QStringList champs = e.split(QLatin1Char(','));
        QCOMPARE(champs.size(), 3);
        const qint16 v = static_cast<qint16>(champs.at(0).toInt());
        QCOMPARE(QPoint(champs.at(1).toInt(), champs.at(2).toInt()), p->pioche(v));
    }
    QCOMPARE(p->f().boites, QStringList());
    // A left-over list is reported as an error by the next CreerCoordPionsPioch or Initialisation,
    // as the tests below show.
    w.CoordPionsPioch.clear();
}

void TestPlateau::creerCoordPionsPiochSurUneListePleineRapporteEtRecommence()
{
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    // Two entries make the last index 1, which the report compares with the −1 of an empty list.
    w.CoordPionsPioch = QStringList{QStringLiteral("1,2,3"), QStringLiteral("4,5,6")};

    App::instance()->CreerCoordPionsPioch();

    QCOMPARE(p->f().journal.mid(0, 2),
             (QStringList{QStringLiteral("beep"),
                          QStringLiteral("box:Error ! Please contact the authors, CreerCoordPionsPioch\n"
                                         "UBound(CoordPionsPioch) should be -1 and not 1")}));
    // After the report, the list is rebuilt from scratch: six pick entries, with the old ones
    // gone.
    QCOMPARE(w.CoordPionsPioch.size(), 6);
    QVERIFY(!w.CoordPionsPioch.contains(QStringLiteral("1,2,3")));
    w.CoordPionsPioch.clear();
}

void TestPlateau::unePositionSauveeHorsDeLaPiocheEstRemplacee_data()
{
    QTest::addColumn<QString>("entree");  // fields 2 and 3 of the saved text
    QTest::addColumn<QPoint>("attendu");  // (-1, -1): a fresh default place
    // Kept places run from x 207 to 255 and from y 10 to 348, edges included.
    QTest::newRow("x 207, y 10: the lowest kept") << QStringLiteral("207,10") << QPoint(207, 10);
    QTest::newRow("x 255, y 348: the highest kept") << QStringLiteral("255,348") << QPoint(255, 348);
    QTest::newRow("x 256 replaced") << QStringLiteral("256,100") << QPoint(-1, -1);
    QTest::newRow("y 349 replaced") << QStringLiteral("230,349") << QPoint(-1, -1);
    QTest::newRow("x 206 replaced") << QStringLiteral("206,100") << QPoint(-1, -1);
    QTest::newRow("y 9 replaced") << QStringLiteral("230,9") << QPoint(-1, -1);
    // toInt on "abc" gives 0, which falls below x 207 and is replaced.
    QTest::newRow("a field that is no number counts as 0") << QStringLiteral("abc,100") << QPoint(-1, -1);
}

void TestPlateau::unePositionSauveeHorsDeLaPiocheEstRemplacee()
{
    QFETCH(QString, entree);
    QFETCH(QPoint, attendu);
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    // Colour of line 1, column 1 gets the place under test; the others keep theirs.
    App::instance()->CreerCoordPionsPioch();
    const qint16 v = p->couleur(0);
    // Only the entry for colour v is rewritten, as "v,x,y", with the x,y part taken from the data.
    for (QString& e : w.CoordPionsPioch) {
        if (e.section(QLatin1Char(','), 0, 0).toInt() == v)
            e = QStringLiteral("%1,%2").arg(v).arg(entree);
    }
    const QPoint autre = p->pioche(p->couleur(4));

    Fncts::DrapMenu = false;
    w.Initialisation(false, 0);
    Fncts::DrapMenu = true;

    const QPoint q = p->pioche(v);
    if (attendu.x() >= 0) {
        QCOMPARE(q, attendu);
    } else {
        QVERIFY2(q.x() >= 210 && q.x() <= 219 && q.y() >= 327 && q.y() <= 336,
                 qPrintable(QStringLiteral("%1,%2").arg(q.x()).arg(q.y())));
    }
    QCOMPARE(p->pioche(p->couleur(4)), autre);
    QVERIFY(w.CoordPionsPioch.isEmpty());
    QCOMPARE(p->f().boites, QStringList());
}

void TestPlateau::uneListeDePiocheIncoherenteEstRapporteeEtOubliee_data()
{
    QTest::addColumn<bool>("nouvelle");
    QTest::addColumn<int>("entrees");
    QTest::addColumn<QString>("rapport");
    QTest::newRow("a new game finds a full list")
        << true << 6 << QStringLiteral("Initialisaton, Problem, Fin_jNbre should be -1 !");
    QTest::newRow("a rebuild finds 3 entries for 6 colours")
        << false << 3 << QStringLiteral("Initialisaton, Problem with Pawn coord and nb color\n3 \u2260 6");
    QTest::newRow("a new game finds 7 entries for 6 colours")
        << true << 7 << QStringLiteral("Initialisaton, Problem with Pawn coord and nb color\n7 \u2260 6");
}

void TestPlateau::uneListeDePiocheIncoherenteEstRapporteeEtOubliee()
{
    QFETCH(bool, nouvelle);
    QFETCH(int, entrees);
    QFETCH(QString, rapport);
    p->nouvellePartie(6, 6, 1);
    WinMain& w = p->fenetre();
    // Every entry would put its pawn at the same valid place.
    for (int i = 0; i < entrees; ++i)
        w.CoordPionsPioch << QStringLiteral("%1,230,20").arg(p->couleur(i % 6));

    Fncts::DrapMenu = false;
    w.Initialisation(nouvelle, 0);
    Fncts::DrapMenu = true;

    QCOMPARE(p->f().journal.mid(0, 2),
             (QStringList{QStringLiteral("beep"), QStringLiteral("box:Error ! Please contact the authors.\n") + rapport}));
    QCOMPARE(p->f().boites.size(), 1);
    QVERIFY(w.CoordPionsPioch.isEmpty());
    // The list was not used: every pawn at a default place.
    for (int i = 0; i < 6; ++i)
        QVERIFY(p->pioche(p->couleur(i)) != QPoint(230, 20));
}

void TestPlateau::unJeuDePionsInconnuRapporteChaquePion()
{
    WinMain& w = p->fenetre();
    // NoPawn is set before the new game, and Initialisation is then run again after the record is
    // cleared.
    w.NoPawn = 2;
    p->nouvellePartie(4, 6, 0);
    p->f().effacer();
    Fncts::DrapMenu = false;
    w.Initialisation(true, 0);
    Fncts::DrapMenu = true;

    // Four code pawns and six pick-area pawns, each with its beep and report, each still on the board.
    const QString rapport = QStringLiteral("Error ! Please contact the authors.\nInitialisaton, Which Pawn ?\nNoPawn = 2\nNbPawns = 1");
    // Ten identical reports, one per pawn drawn: four code pawns and six pick pawns. Each pawn is
    // still placed afterwards.
    QCOMPARE(p->f().boites, QStringList(10, rapport));
    QCOMPARE(p->f().beeps, 10);
    QCOMPARE(p->f().journal.first(), QStringLiteral("beep"));
    for (int i = 0; i < 6; ++i)
        QVERIFY(p->indexPioche(p->couleur(i)) >= 0);
}

void TestPlateau::leCapotPorteLeNomDuNiveau()
{
    WinMain& w = p->fenetre();
    QList<QImage> capots;
    for (qint16 niveau : {0, 1, 2}) {
        // Each level gives a different hood picture, and the three are compared pairwise below.
        w.NoNiveau = niveau;
        capots << w.ImageCapot().picture();
    }
    QVERIFY(capots.at(0) != capots.at(1));
    QVERIFY(capots.at(1) != capots.at(2));
    QVERIFY(capots.at(0) != capots.at(2));
    // The caption sits on the band around its baseline; the rest is the plain hood.
    const QImage nu = Image(Ressources::Capot()).picture();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 165; ++x) {
            // Only rows 28 to 46 may differ from the plain hood resource. This is checked for
            // level 0 only.
            if (y < 28 || y > 46)
                QCOMPARE(capots.at(0).pixel(x, y), nu.pixel(x, y));
        }
    }
}

void TestPlateau::lImageDeTricheRevientSurLePlateau_data()
{
    QTest::addColumn<bool>("atriche");
    QTest::addColumn<bool>("controle");
    QTest::addColumn<bool>("finie");
    QTest::addColumn<bool>("image");
    // The picture shows when the player cheated, finished or not, or when the control window is
    // open during a game in progress.
    QTest::newRow("cheated in this game") << true << false << false << true;
    QTest::newRow("cheated, game finished") << true << false << true << true;
    QTest::newRow("control window open, game in progress") << false << true << false << true;
    QTest::newRow("control window open, game finished") << false << true << true << false;
    QTest::newRow("honest game") << false << false << false << false;
}

void TestPlateau::lImageDeTricheRevientSurLePlateau()
{
    QFETCH(bool, atriche);
    QFETCH(bool, controle);
    QFETCH(bool, finie);
    QFETCH(bool, image);
    p->nouvellePartie(6, 8, 1);
    WinMain& w = p->fenetre();
    w.JoueurAtriche = atriche;
    w.Perdu = finie;
    App::instance()->WinCtrlOpen = controle;

    Fncts::DrapMenu = false;
    w.Initialisation(false, 0);
    Fncts::DrapMenu = true;
    // WinCtrlOpen is reset because the App instance outlives this fixture.
    App::instance()->WinCtrlOpen = false;

    QCOMPARE(p->nombre(-13), image ? 1 : 0);
    if (image) {
        QCOMPARE(p->position(-13), QPoint(20, 30));
        QCOMPARE(p->lutin(-13)->image.size(), QSize(32, 32));
    }
    // JoueurAtriche ends up equal to the picture's presence. An open control window therefore
    // marks a game in progress but not a finished one.
    QCOMPARE(w.JoueurAtriche, image);
    // Silently: the buzzer is for the moment of cheating only.
    QCOMPARE(p->f().sons, QStringList());
}

void TestPlateau::tricherDeuxFoisNeMontreQuUneImage()
{
    p->nouvellePartie(4, 6, 0);
    WinMain& w = p->fenetre();
    // The second call adds neither a second picture nor a second buzzer.
    w.JoueurTriche(false);
    w.JoueurTriche(false);
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Buzzer")});
    QVERIFY(w.JoueurAtriche);

    // In test mode the picture comes without the buzzer; a finished game marks nothing.
    p->nouvellePartie(4, 6, 0);
    // TricheTest is still true in the finished-game case below.
    w.TricheTest = true;
    w.JoueurTriche(false);
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->f().sons, QStringList());
    p->nouvellePartie(4, 6, 0);
    w.Gagne = true;
    // With Gagne set, the call places no picture and leaves JoueurAtriche false.
    w.JoueurTriche(false);
    QCOMPARE(p->nombre(-13), 0);
    QVERIFY(!w.JoueurAtriche);
}

PIONCODE_TEST_MAIN(TestPlateau)
#include "tst_plateau.moc"
