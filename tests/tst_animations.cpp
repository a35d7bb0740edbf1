// SPDX-License-Identifier: GPL-3.0-or-later
// The hood, drop-zone and check-mark operations of the board: frames, places, sounds
// and the reports of their inconsistencies, on the virtual clock.
#include "board/DragCanvas.h"

#include "board/Geometrie.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// A board canvas that notes the hood and the zones at every redraw.
class ToileEspion : public DragCanvas {
public:
    // Vue is one snapshot per redraw: the platform clock at that redraw and the places of the
    // sprites -12 (the hood), -9 (the drop zone) and -8 (the check-mark zone), read after the
    // frame was drawn.
    struct Vue {
        quint64 tick;
        QPoint capot;
        QPoint dropZone;
        QPoint zoneCheck;
    };
    // Each call of RafraichBuffer adds one entry, so the size of vues counts the redraws, which
    // the tests compare with the number of animated frames.
    QList<Vue> vues;

    void RafraichBuffer(bool hoodOnTop) override
    {
        // The base redraw runs first, so each entry holds the places in effect for the frame just
        // drawn.
        DragCanvas::RafraichBuffer(hoodOnTop);
        vues << Vue{platform().ticks(), place(-12), place(-9), place(-8)};
    }

    // Looks the sprite up by id; when PicIDNo finds none (negative index), it returns (-1000,
    // -1000), a place no sprite on the board is checked against.
    QPoint place(qint16 id) const
    {
        const qint16 n = PicIDNo(id);
        return n < 0 ? QPoint(-1000, -1000) : QPoint(mPics[n].x, mPics[n].y);
    }
};

// Builds the expected text of a report box: the fixed first line, a newline, then the given line;
// the tests compare the recorded boxes with it.
QString rapport(const QString& ligne)
{
    return QStringLiteral("Error ! Please contact the authors.\n") + ligne;
}
}

class TestAnimations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void deplacerCapotOuvreSecoueEtReferme_data();
    void deplacerCapotOuvreSecoueEtReferme();
    void leCapotGlisseDeDeuxPixelsParImage_data();
    void leCapotGlisseDeDeuxPixelsParImage();
    void laSecousseRevientASonPointDeDepart();
    void deplacerCapotAvecDrapMenuRapporteEtContinue();
    void deplacerCapotSansCapotRapporteEtSArrete();
    void vibrerCapotSecoueLeCapot_data();
    void vibrerCapotSecoueLeCapot();
    void vibrerCapotSansCapotRapporte_data();
    void vibrerCapotSansCapotRapporte();
    void deplacerDropZoneMonteLesDeuxZonesDUneLigne_data();
    void deplacerDropZoneMonteLesDeuxZonesDUneLigne();
    void deplacerDropZoneRapporteUneZoneAbsenteOuMalPlacee();
    void effacerDropZoneRetireLesDeuxZones_data();
    void effacerDropZoneRetireLesDeuxZones();
    void dessDrZoneCheckDeuxFoisNeChangeRien();
    void dessDrZoneCheckRefuseUneCaseInconnue_data();
    void dessDrZoneCheckRefuseUneCaseInconnue();
    void dessDrZoneCheckSansZoneBasculeEtRapporte();
    void dessDrZoneCheckCreeLaZoneAvecLesCoches();
    void verrouillerPlateauRendLeCapotInerte();

private:
    // A spy canvas carrying the sprites of the board of a new game.
    std::unique_ptr<ToileEspion> espion();

    // Rebuilt in init and released in cleanup, so every test starts from a new game;
    // Fncts::DrapMenu is static and is set again in init.
    std::unique_ptr<PartieDeTest> p;
};

// Builds a spy canvas attached to the test window and prepares its buffer; the sprite list is then
// taken from the game's canvas, so the spy starts with the board of the new game at its places.
std::unique_ptr<ToileEspion> TestAnimations::espion()
{
    auto t = std::make_unique<ToileEspion>();
    t->setJeu(&p->fenetre());
    t->setFixedSize(Geometrie::Largeur, Geometrie::Hauteur);
    t->BringToFrontOnClick = true;
    t->maskHitValue = 128;
    t->PrepareBuffer();
    t->mPics = p->toile().mPics;
    return t;
}

void TestAnimations::init()
{
    p = std::make_unique<PartieDeTest>();
    p->nouvellePartie(4, 6, 1);
    // The animations run inside operations, with the board busy.
    Fncts::DrapMenu = false;
}

void TestAnimations::cleanup()
{
    p.reset();
}

// secouer and refermer are the two arguments of DeplacerCapot; depart is where the hood starts,
// modeTest sets TricheTest, images and ticks are the expected frame and clock counts, sons the
// sounds in order, arrivee the hood's final place.
void TestAnimations::deplacerCapotOuvreSecoueEtReferme_data()
{
    QTest::addColumn<bool>("secouer");
    QTest::addColumn<bool>("refermer");
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<bool>("modeTest");
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("sons");
    QTest::addColumn<QPoint>("arrivee");

    const QString w = QStringLiteral("WindUp");
    // Closed at y 30, open at y -10: 40 pixels at 2 per frame is 20 steps, 21 frames counting the
    // first, as leCapotGlisseDeDeuxPixelsParImage checks.
    const QPoint ferme(114, 30);
    const QPoint ouvert(114, -10);
    QTest::newRow("closed hood opens: 21 frames") << false << false << ferme << false << 21 << 21 << QStringList{w} << ouvert;
    QTest::newRow("open hood: nothing to do") << false << false << ouvert << false << 0 << 0 << QStringList{} << ouvert;
    // 85 frames = 64 of shake + 21 up; 100 ticks = 85 + 15 ticks of rest.
    QTest::newRow("lost: 64 frames of shake, 15 ticks, 21 frames up")
        << true << false << ferme << false << 85 << 100 << QStringList{QStringLiteral("Good_Bad"), w} << ouvert;
    // 42 frames = 21 up + 21 down; 72 ticks = 42 + 30 ticks open.
    QTest::newRow("up, 30 ticks open, down") << false << true << ferme << false << 42 << 72 << QStringList{w, w} << ferme;
    // Starting open, only the way down is animated: 21 frames, and 21 + 30 = 51 ticks.
    QTest::newRow("already open: down only, after 30 ticks") << false << true << ouvert << false << 21 << 51 << QStringList{w}
                                                             << ferme;
    // Same 21 frames as the plain row but 31 ticks: the extra 10 ticks pass without counted
    // frames, with Zoum played before WindUp.
    QTest::newRow("test mode: back over the code with Zoum, then up")
        << false << false << QPoint(200, 300) << true << 21 << 31 << QStringList{QStringLiteral("Zoum"), w} << ouvert;
    // 110 ticks = 85 frames + 15 of rest + 10 in test mode.
    QTest::newRow("test mode, lost: Zoum, shake, up")
        << true << false << QPoint(20, 400) << true << 85 << 110
        << QStringList{QStringLiteral("Zoum"), QStringLiteral("Good_Bad"), w} << ouvert;
    // 82 ticks = 42 frames + 30 open + 10 in test mode; only two WindUp although the hood started
    // open.
    QTest::newRow("test mode, hood left open: closed again first, then up and down")
        << false << true << ouvert << true << 42 << 82 << QStringList{QStringLiteral("Zoum"), w, w} << ferme;
}

// Frames and ticks are measured as differences from the counters read before the call, so whatever
// the new game already counted is left out.
void TestAnimations::deplacerCapotOuvreSecoueEtReferme()
{
    QFETCH(bool, secouer);
    QFETCH(bool, refermer);
    QFETCH(QPoint, depart);
    QFETCH(bool, modeTest);
    QFETCH(int, images);
    QFETCH(int, ticks);
    QFETCH(QStringList, sons);
    QFETCH(QPoint, arrivee);
    DragCanvas& c = p->toile();
    p->fenetre().TricheTest = modeTest;
    DragPic& capot = c.mPics[c.PicIDNo(-12)];
    capot.x = depart.x();
    capot.y = depart.y();
    const quint64 images0 = c.nbImagesAnimees();
    const quint64 t0 = p->f().ticks();

    c.DeplacerCapot(secouer, refermer);

    QCOMPARE(c.nbImagesAnimees() - images0, quint64(images));
    QCOMPARE(p->f().ticks() - t0, quint64(ticks));
    QCOMPARE(p->f().sons, sons);
    QCOMPARE(p->position(-12), arrivee);
    // After the move the hood is the last sprite in the list, so it is drawn over the others.
    QCOMPARE(c.mPics.last().id, -12);
    QCOMPARE(Fncts::DrapMenu, false);
    QCOMPARE(p->f().boites, QStringList());
}

void TestAnimations::leCapotGlisseDeDeuxPixelsParImage_data()
{
    QTest::addColumn<bool>("refermer");
    QTest::newRow("up") << false;
    QTest::newRow("up and down") << true;
}

// Runs on the spy: every redraw must show the hood at x 114 with y stepping by 2, from 30 to -10
// and, when closing, back to 30.
void TestAnimations::leCapotGlisseDeDeuxPixelsParImage()
{
    QFETCH(bool, refermer);
    auto t = espion();

    t->DeplacerCapot(false, refermer);

    QList<int> attendu;
    for (int y = 30; y >= -10; y -= 2)
        attendu << y;
    if (refermer) {
        for (int y = -10; y <= 30; y += 2)
            attendu << y;
    }
    QList<int> vus;
    for (const auto& v : std::as_const(t->vues)) {
        QCOMPARE(v.capot.x(), 114);
        vus << v.capot.y();
    }
    QCOMPARE(vus, attendu);
    // One tick per frame; the hood stays open 30 ticks.
    for (int i = 1; i < t->vues.size(); ++i)
        QCOMPARE(t->vues.at(i).tick - t->vues.at(i - 1).tick, quint64(i == 21 ? 1 + 30 : 1));
}

// The shake moves the hood -2, 0, +2, 0 around x 114; 64 is a multiple of 4, so frame 63 has
// offset 0 and the hood is back at its start before going up.
void TestAnimations::laSecousseRevientASonPointDeDepart()
{
    auto t = espion();

    t->DeplacerCapot(true, false);

    QCOMPARE(t->vues.size(), 64 + 21);
    for (int i = 0; i < 64; ++i) {
        static const int decalage[4] = {-2, 0, 2, 0};
        QCOMPARE(t->vues.at(i).capot, QPoint(114 + decalage[i % 4], 30));
    }
    // 15 ticks of rest before the hood goes up.
    QCOMPARE(t->vues.at(64).tick - t->vues.at(63).tick, quint64(1 + 15));
    QCOMPARE(t->vues.last().capot, QPoint(114, -10));
}

// With DrapMenu set, the journal shows a beep, then the report, then WindUp: the move is reported
// but still carried out to the open place.
void TestAnimations::deplacerCapotAvecDrapMenuRapporteEtContinue()
{
    DragCanvas& c = p->toile();
    Fncts::DrapMenu = true;

    c.DeplacerCapot(false, false);

    QCOMPARE(p->f().journal.mid(0, 3), (QStringList{QStringLiteral("beep"),
                                                    QStringLiteral("box:") + rapport(QStringLiteral("DeplacerCapot, DrapMenu should be False !")),
                                                    QStringLiteral("sound:WindUp")}));
    QCOMPARE(p->position(-12), QPoint(114, -10));
    // It does not touch the flag.
    QCOMPARE(Fncts::DrapMenu, true);
}

// Locking the board gives the hood the id -1, so PicIDNo(-12) finds nothing: the call reports,
// plays no sound, draws no frame and does not beep.
void TestAnimations::deplacerCapotSansCapotRapporteEtSArrete()
{
    DragCanvas& c = p->toile();
    c.VerrouillerPlateau();
    const quint64 images = c.nbImagesAnimees();

    c.DeplacerCapot(true, true);

    QCOMPARE(p->f().boites, QStringList{rapport(QStringLiteral("DeplacerCapot, ImgDragNo = -1 !"))});
    QCOMPARE(p->f().sons, QStringList());
    QCOMPARE(c.nbImagesAnimees(), images);
    QCOMPARE(p->f().beeps, 0);
}

// Sideways the step is (2, 0) with Beep3; up and down the step is (0, 2) with Toiiing, with the
// hood held.
void TestAnimations::vibrerCapotSecoueLeCapot_data()
{
    QTest::addColumn<bool>("sideways");
    QTest::addColumn<QString>("son");
    QTest::addColumn<QPoint>("pas");
    QTest::newRow("sideways, a new game: Beep3") << true << "Beep3" << QPoint(2, 0);
    QTest::newRow("up and down, the hood let go: Toiiing") << false << "Toiiing" << QPoint(0, 2);
}

void TestAnimations::vibrerCapotSecoueLeCapot()
{
    QFETCH(bool, sideways);
    QFETCH(QString, son);
    QFETCH(QPoint, pas);
    auto t = espion();
    // Only the vertical shake needs the hood as the dragged sprite; the sideways rows leave
    // mDragging as the new game set it.
    if (!sideways)
        t->mDragging = t->PicIDNo(-12);
    const quint64 t0 = p->f().ticks();

    t->VibrerCapot(sideways);

    // 24 frames at one tick each; the factor runs -1, 0, 1, 0 and 24 is a multiple of 4, so the
    // last frame and the final place are (114, 30).
    QCOMPARE(t->nbImagesAnimees(), quint64(24));
    QCOMPARE(p->f().ticks() - t0, quint64(24));
    QCOMPARE(p->f().sons, QStringList{son});
    QCOMPARE(t->vues.size(), 24);
    static const int facteur[4] = {-1, 0, 1, 0};
    for (int i = 0; i < 24; ++i)
        QCOMPARE(t->vues.at(i).capot, QPoint(114, 30) + facteur[i % 4] * pas);
    QCOMPARE(t->place(-12), QPoint(114, 30));
    // After the shake the dragged index still names the hood.
    if (!sideways)
        QCOMPARE(t->mPics[*t->mDragging].id, -12);
    QCOMPARE(p->f().boites, QStringList());
}

void TestAnimations::vibrerCapotSansCapotRapporte_data()
{
    QTest::addColumn<bool>("sideways");
    QTest::addColumn<int>("tenu");  // id of the held sprite, 0 for none
    QTest::addColumn<bool>("verrouille");
    QTest::addColumn<QString>("texte");
    QTest::newRow("sideways on a locked board") << true << 0 << true << "VibrerCapot, ImgDrag = Nil !";
    QTest::newRow("nothing held") << false << 0 << false << "VibrerCapot, ImgDrag = Nil !";
    QTest::newRow("a button held") << false << -10 << false << "VibrerCapot, ImgDrag.id = -10 and should be -12 !";
    QTest::newRow("a pawn held") << false << 1 << false << "VibrerCapot, ImgDrag.id = 1 and should be -12 !";
}

void TestAnimations::vibrerCapotSansCapotRapporte()
{
    QFETCH(bool, sideways);
    QFETCH(int, tenu);
    QFETCH(bool, verrouille);
    QFETCH(QString, texte);
    DragCanvas& c = p->toile();
    if (verrouille)
        c.VerrouillerPlateau();
    // -10 is the id of a button; a positive tenu stands for a pawn.
    if (tenu == -10) {
        c.mDragging = c.PicIDNo(-10);
    } else if (tenu > 0) {
        // The sprite with id -1 is given the pawn's id so that a sprite with that id exists to be
        // held.
        c.mPics[c.PicIDNo(-1)].id = tenu;
        c.mDragging = c.PicIDNo(static_cast<qint16>(tenu));
    }
    const auto pics = c.mPics.size();

    c.VibrerCapot(sideways);

    // Each case gives its own report; nothing plays, no frame is drawn and no sprite is added or
    // removed.
    QCOMPARE(p->f().boites, QStringList{rapport(texte)});
    QCOMPARE(p->f().sons, QStringList());
    QCOMPARE(c.nbImagesAnimees(), quint64(0));
    QCOMPARE(c.mPics.size(), pics);
}

// The zone starts at y 435 - 24 * NoCoup: 435, 267 and 99 for attempts 0, 7 and 14, and ends 24
// pixels higher.
void TestAnimations::deplacerDropZoneMonteLesDeuxZonesDUneLigne_data()
{
    QTest::addColumn<int>("noCoup");
    QTest::newRow("attempt 0: 435 to 411") << 0;
    QTest::newRow("attempt 7: 267 to 243") << 7;
    QTest::newRow("attempt 14: 99 to 75") << 14;
}

void TestAnimations::deplacerDropZoneMonteLesDeuxZonesDUneLigne()
{
    QFETCH(int, noCoup);
    WinMain& w = p->fenetre();
    // Initialisation rebuilds the board for this attempt with mark 2 set; the journal is then
    // cleared so only the animation's sound is counted, and the spy is made afterwards to copy the
    // rebuilt sprites.
    w.NoCoup = static_cast<qint16>(noCoup);
    w.CasesChecked[2] = true;
    Fncts::DrapMenu = false;
    w.Initialisation(false, 0);
    p->f().effacer();
    auto t = espion();
    const QImage zone = t->mPics[t->PicIDNo(-9)].image.picture();
    const QImage coches = t->mPics[t->PicIDNo(-8)].image.mask();
    const int y0 = 435 - 24 * noCoup;
    QCOMPARE(t->place(-9), QPoint(116, y0));

    t->DeplacerDropZone();

    QCOMPARE(p->f().sons, QStringList{QStringLiteral("WindUp")});
    QCOMPARE(t->nbImagesAnimees(), quint64(13));
    QCOMPARE(t->vues.size(), 13);
    // 13 frames from y0 to y0 - 24 in steps of 2; both zones share the same place in every frame,
    // one tick apart.
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(t->vues.at(i).dropZone, QPoint(116, y0 - 2 * i));
        QCOMPARE(t->vues.at(i).zoneCheck, QPoint(116, y0 - 2 * i));
        QCOMPARE(t->vues.at(i).tick, t->vues.first().tick + i);
    }
    QCOMPARE(t->place(-9), QPoint(116, y0 - 24));
    QCOMPARE(t->place(-8), QPoint(116, y0 - 24));
    // The drop zone stays first in the list after the move.
    QCOMPARE(t->PicIDNo(-9), qint16(0));
    // Moving leaves the pictures unchanged, so the mark drawn before the move is kept.
    QCOMPARE(t->mPics[t->PicIDNo(-9)].image.picture(), zone);
    QCOMPARE(t->mPics[t->PicIDNo(-8)].image.mask(), coches);
    // The zone moves; the game state does not.
    QCOMPARE(w.NoCoup, qint16(noCoup));
    QCOMPARE(p->f().boites, QStringList());
}

void TestAnimations::deplacerDropZoneRapporteUneZoneAbsenteOuMalPlacee()
{
    DragCanvas& c = p->toile();
    // The drop zone no longer first: reported, and it moves all the same.
    c.mPics.move(0, 5);
    c.DeplacerDropZone();
    QCOMPARE(p->f().boites, QStringList{rapport(QStringLiteral("DeplacerDropZone, DropZone should be drawn first !"))});
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("WindUp")});
    QCOMPARE(c.nbImagesAnimees(), quint64(13));
    // 411 = 435 - 24: the move of attempt 0 was done in full despite the report.
    QCOMPARE(p->position(-9), QPoint(116, 411));
    QCOMPARE(p->position(-8), QPoint(116, 411));

    // Without the check-mark zone: reported, nothing moves.
    p->f().effacer();
    // Without the check-mark zone the second call reports and stops: no sound, the frame count
    // stays at the 13 of the first call, the drop zone stays at 411.
    c.RemovePicture(c.PicIDNo(-8));
    c.DeplacerDropZone();
    QCOMPARE(p->f().boites, QStringList{rapport(QStringLiteral("DeplacerDropZone, ImgDragNoA ou ImgDragNoB = -1 !"))});
    QCOMPARE(p->f().sons, QStringList());
    QCOMPARE(c.nbImagesAnimees(), quint64(13));
    QCOMPARE(p->position(-9), QPoint(116, 411));
}

void TestAnimations::effacerDropZoneRetireLesDeuxZones_data()
{
    QTest::addColumn<int>("placeDropZone");  // index of the drop zone before; -1 absent
    QTest::addColumn<QString>("texte");      // the report, empty for none
    QTest::addColumn<int>("retires");
    QTest::newRow("drop zone first: both gone") << 0 << "" << 2;
    QTest::newRow("drop zone not first: reported, both gone all the same")
        << 7 << "EffacerDropZone, DropZone should be drawn first !" << 2;
    QTest::newRow("drop zone last: reported, both gone") << 1000 << "EffacerDropZone, DropZone should be drawn first !" << 2;
    QTest::newRow("no drop zone: reported, nothing gone") << -1 << "EffacerDropZone, ImgDragNoA ou ImgDragNoB = -1 !" << 0;
}

void TestAnimations::effacerDropZoneRetireLesDeuxZones()
{
    QFETCH(int, placeDropZone);
    QFETCH(QString, texte);
    QFETCH(int, retires);
    DragCanvas& c = p->toile();
    // Index 0 is the drop zone, so -1 removes it; other values move it, 1000 being clamped to the
    // last index.
    if (placeDropZone < 0)
        c.RemovePicture(0);
    else
        c.mPics.move(0, std::min<qsizetype>(placeDropZone, c.mPics.size() - 1));
    // The ids of all other sprites in order, compared afterwards to prove they are neither removed
    // nor reordered.
    QList<qint32> autres;
    for (const DragPic& s : std::as_const(c.mPics)) {
        if (s.id != -8 && s.id != -9)
            autres << s.id;
    }
    const auto avant = c.mPics.size();

    c.EffacerDropZone();

    QCOMPARE(p->f().boites, texte.isEmpty() ? QStringList() : QStringList{rapport(texte)});
    QCOMPARE(c.mPics.size(), avant - retires);
    QCOMPARE(c.PicIDNo(-9), qint16(-1));
    // The check-mark zone remains only in the row where nothing is removed.
    QCOMPARE(c.PicIDNo(-8) >= 0, retires == 0);
    QList<qint32> restent;
    for (const DragPic& s : std::as_const(c.mPics)) {
        if (s.id != -8 && s.id != -9)
            restent << s.id;
    }
    QCOMPARE(restent, autres);
    QCOMPARE(p->f().sons, QStringList());
    QCOMPARE(c.nbImagesAnimees(), quint64(0));
}

// Toggling twice clears the mark again and restores the picture, the mask and the place exactly;
// the sprite keeps its index, so the zone is redrawn in place rather than recreated.
void TestAnimations::dessDrZoneCheckDeuxFoisNeChangeRien()
{
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    const qint16 k = c.PicIDNo(-8);
    const QImage image = c.mPics[k].image.picture();
    const QImage masque = c.mPics[k].image.mask();
    const QPoint place = p->position(-8);

    c.DessDrZoneCheck(3);
    QVERIFY(w.CasesChecked[3]);
    QVERIFY(c.mPics[k].image.mask() != masque);
    QCOMPARE(c.PicIDNo(-8), k);
    c.DessDrZoneCheck(3);

    QVERIFY(!w.CasesChecked[3]);
    QCOMPARE(c.PicIDNo(-8), k);
    QCOMPARE(c.mPics[k].image.picture(), image);
    QCOMPARE(c.mPics[k].image.mask(), masque);
    QCOMPARE(p->position(-8), place);
    QCOMPARE(p->f().boites, QStringList());
    QCOMPARE(p->f().sons, QStringList());
}

void TestAnimations::dessDrZoneCheckRefuseUneCaseInconnue_data()
{
    QTest::addColumn<int>("cas");
    QTest::newRow("6") << 6;
    QTest::newRow("-1") << -1;
    QTest::newRow("-9") << -9;
}

void TestAnimations::dessDrZoneCheckRefuseUneCaseInconnue()
{
    QFETCH(int, cas);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // One mark is set so the comparison would also catch a refused case that clears marks.
    w.CasesChecked[1] = true;
    const auto coches = w.CasesChecked;
    const qint16 k = c.PicIDNo(-8);
    const QImage masque = c.mPics[k].image.mask();
    const auto pics = c.mPics.size();

    c.DessDrZoneCheck(static_cast<qint16>(cas));

    // 6 is one past the last of the six marks; -1 and -9 are refused too, while -10 is the
    // creation case tested below.
    QCOMPARE(p->f().boites, QStringList{rapport(QStringLiteral("DropZoneCheck, NoCase = %1").arg(cas))});
    QCOMPARE(w.CasesChecked, coches);
    QCOMPARE(c.mPics.size(), pics);
    QCOMPARE(c.mPics[k].image.mask(), masque);
}

// Without the zone, the mark is still toggled, then the report is made and no zone is created.
void TestAnimations::dessDrZoneCheckSansZoneBasculeEtRapporte()
{
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    c.RemovePicture(c.PicIDNo(-8));

    c.DessDrZoneCheck(4);

    QVERIFY(w.CasesChecked[4]);
    QCOMPARE(p->f().boites, QStringList{rapport(QStringLiteral("DropZoneCheck, ImgDragNo = -1 !"))});
    QCOMPARE(c.PicIDNo(-8), qint16(-1));
}

void TestAnimations::dessDrZoneCheckCreeLaZoneAvecLesCoches()
{
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // The mask of the zone as the new game drew it, taken before the zone is removed.
    const QImage sansCoche = p->lutin(-8)->image.mask();
    c.RemovePicture(c.PicIDNo(-8));
    w.NoCoup = 5;
    w.CasesChecked = {false, true, false, false, true, false};

    // -10 creates the zone from CasesChecked: last in the list, at y 435 - 24 * 5 = 315, 170 by
    // 56.
    c.DessDrZoneCheck(-10);

    QCOMPARE(c.mPics.last().id, -8);
    QCOMPARE(QPoint(c.mPics.last().x, c.mPics.last().y), QPoint(116, 435 - 24 * 5));
    QCOMPARE(c.mPics.last().image.size(), QSize(170, 56));
    // The marks of columns 1 and 4, and nothing elsewhere.
    const QImage masque = c.mPics.last().image.mask();
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 170; ++x) {
            const bool dansUneCoche = y >= 22 && ((x >= 46 && x < 68) || (x >= 112 && x < 134));
            if (!dansUneCoche)
                QCOMPARE(masque.pixel(x, y), sansCoche.pixel(x, y));
        }
    }
    QVERIFY(masque != sansCoche);
    // Creating changes no mark.
    QCOMPARE(w.CasesChecked, (std::array<bool, 6>{false, true, false, false, true, false}));
    QCOMPARE(p->f().boites, QStringList());
}

// Locking sets the hood's id to -1 in place, at the same index; the second call no longer finds a
// hood and reports.
void TestAnimations::verrouillerPlateauRendLeCapotInerte()
{
    DragCanvas& c = p->toile();
    const qint16 n = c.PicIDNo(-12);
    c.VerrouillerPlateau();
    QCOMPARE(c.mPics[n].id, -1);
    QCOMPARE(c.PicIDNo(-12), qint16(-1));
    QCOMPARE(p->f().boites, QStringList());

    c.VerrouillerPlateau();
    QCOMPARE(p->f().boites, QStringList{rapport(QStringLiteral("VerrouillerPlateau, ImgDragNo = -1 !"))});
}

PIONCODE_TEST_MAIN(TestAnimations)
#include "tst_animations.moc"
