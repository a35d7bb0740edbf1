// SPDX-License-Identifier: GPL-3.0-or-later
// Playing on the board with the mouse: dropping pawns, the edges of the current row,
// the buttons, check marks, the hood and the cheating picture. Every click is a real
// mouse event on the board canvas of the main window.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/JeuDuPlateau.h"
#include "board/Geometrie.h"
#include "board/Image.h"
#include "game/Regles.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QTest>

#include <algorithm>
#include <memory>

using Rangee = PartieDeTest::Rangee;
// QTest::addColumn and QFETCH need these Qt enum types registered as metatypes before the data
// tables below can carry key modifiers, mouse buttons and cursor shapes as columns.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::CursorShape)

class TestGlisser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before each test function, and before each data row of a data-driven one,
    // so every row starts from a new fixture.
    void init();
    // Drops the fixture after each row, so no board state, sound or dialog carries over into the
    // next row.
    void cleanup();

    // Each slot with a _data partner runs once per row added there, fetching that row's columns
    // with QFETCH.
    void lePionDeposeSuitLaTableDesDepots_data();
    void lePionDeposeSuitLaTableDesDepots();
    void unPionTireContreUnBordSArreteEtRevientSousLePointeur_data();
    void unPionTireContreUnBordSArreteEtRevientSousLePointeur();
    void lesBordsDeLaLigneSontStricts_data();
    void lesBordsDeLaLigneSontStricts();
    void laPartieFinieNAPlusDeLigneCourante();
    void unClicSurRienDUtilisableNeRetientRien_data();
    void unClicSurRienDUtilisableNeRetientRien();
    void laSourisEstRefuseePendantUneOperation();
    void unBoutonRelacheDessusAgit_data();
    void unBoutonRelacheDessusAgit();
    void unBoutonRelacheAilleursNeFaitRien_data();
    void unBoutonRelacheAilleursNeFaitRien();
    void leModificateurDuBoutonRougeCompteALAppui_data();
    void leModificateurDuBoutonRougeCompteALAppui();
    void uneCocheSeMetEtSOteDansLeMemeTrou_data();
    void uneCocheSeMetEtSOteDansLeMemeTrou();
    void uneCocheRelacheeDansUnAutreTrouNeFaitRien();
    void unRelachementSansLutinNiModificateurEstRapporte();
    void remplacerSansPionSousLeTrouEstRapporte_data();
    void remplacerSansPionSousLeTrouEstRapporte();
    void leCapotRelacheRevientEtVibre_data();
    void leCapotRelacheRevientEtVibre();
    void leGesteDeTestBasculeLeModeTest_data();
    void leGesteDeTestBasculeLeModeTest();
    void enModeTestLeCapotVaJusquaDeuxPixelsDesBords();
    void lImageDeTricheExpliqueEtRevientASaPlace();
    void leCurseurSuitLaMain_data();
    void leCurseurSuitLaMain();
    void unGlisserNeChangeQueSaFenetre_data();
    void unGlisserNeChangeQueSaFenetre();

private:
    // The row in colours from pick-area indexes: -1 a hole, -2 an unused column.
    Rangee enCouleurs(const QList<int>& indexes) const;
    // Turns a textual place into canvas coordinates for the mouse events; the format is given at
    // the definition.
    QPoint point(const QString& lieu) const;
    // Every colour in play has exactly one pawn in the pick area.
    void verifierPioche() const;
    // Nothing is held and no click is under way. A click that picked nothing up ends at
    // its mouse-down, which leaves the modifier flag and the index of what it hit.
    void verifierAuRepos(bool cycleComplet = true) const;

    // Owned per row: created in init, destroyed in cleanup, and reached by every test through p.
    std::unique_ptr<PartieDeTest> p;
};

// Needs at least six entries, since at() is read for columns 0 to 5. Negative markers pass through
// unchanged and the rest map through p->couleur; for example {-2, 1, -1, 4, -1, -2} becomes {-2,
// couleur(1), -1, couleur(4), -1, -2}.
Rangee TestGlisser::enCouleurs(const QList<int>& indexes) const
{
    Rangee r{};
    for (int c = 0; c < 6; ++c) {
        const int i = indexes.at(c);
        r[c] = i < 0 ? static_cast<qint16>(i) : p->couleur(i);
    }
    return r;
}

// "trou:c" the hole of column c on the current row, "trou:c:k" on attempt k,
// "pioche:i" the pick-area pawn of colour index i, "x,y" a canvas point; "+dx,dy" shifts it.
QPoint TestGlisser::point(const QString& lieu) const
{
    // Part 0 is the place and part 1, if present, the offset; "trou:4+9,-8" splits into "trou:4"
    // and "9,-8".
    const QStringList parts = lieu.split(QLatin1Char('+'));
    const QStringList champs = parts.at(0).split(QLatin1Char(':'));
    QPoint q;
    // A missing third field passes -1 as the attempt, which the format comment above ties to the
    // current row.
    if (champs.at(0) == QLatin1String("trou"))
        q = p->trou(champs.at(1).toInt(), champs.size() > 2 ? champs.at(2).toInt() : -1);
    else if (champs.at(0) == QLatin1String("pioche"))
        q = p->pioche(p->couleur(champs.at(1).toInt()));
    else
        q = QPoint(champs.at(0).section(QLatin1Char(','), 0, 0).toInt(), champs.at(0).section(QLatin1Char(','), 1, 1).toInt());
    // The offset is added to whatever point was found, so "trou:4+9,-8" is the hole's centre moved
    // 9 right and 8 up.
    if (parts.size() > 1)
        q += QPoint(parts.at(1).section(QLatin1Char(','), 0, 0).toInt(), parts.at(1).section(QLatin1Char(','), 1, 1).toInt());
    return q;
}

// Counts the pics with a non-negative id lying right of XLimitePioche, then checks that each
// colour index can be found there. A drop that loses a pick pawn, or leaves a stray pawn in that
// area, changes the count.
void TestGlisser::verifierPioche() const
{
    const WinMain& w = p->fenetre();
    int pions = 0;
    for (const DragPic& s : p->toile().mPics)
        pions += (s.id >= 0 && s.x > Geometrie::XLimitePioche) ? 1 : 0;
    QCOMPARE(pions, int(w.NbCouleurs));
    for (int i = 0; i < w.NbCouleurs; ++i)
        QVERIFY(p->indexPioche(p->couleur(i)) >= 0);
}

// Pass false after a click that stopped at its mouse-down: DrapCopyCheck and mDragNo are then not
// compared, while every other check still runs.
void TestGlisser::verifierAuRepos(bool cycleComplet) const
{
    const DragCanvas& c = p->toile();
    QCOMPARE(App::instance()->OpEnCours, false);
    QVERIFY(!c.mDragging.has_value());
    if (cycleComplet) {
        QCOMPARE(p->fenetre().DrapCopyCheck, false);
        QCOMPARE(c.mDragNo, qint16(-1));
    }
    QCOMPARE(c.BtnOkEffOn, false);
    // Tests that lower DrapMenu around a call restore it to true; this catches one that did not.
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestGlisser::init()
{
    p = std::make_unique<PartieDeTest>();
}

void TestGlisser::cleanup()
{
    p.reset();
}

void TestGlisser::lePionDeposeSuitLaTableDesDepots_data()
{
    // Every row at 100 %, then at 150 % and 250 % on screens of ratio 1 and 2: the board
    // keeps its own coordinates, so every drop ends the same.
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("precedente");    // attempt 0 = colours 0 1 2 3 (4 5) was validated first
    QTest::addColumn<QList<int>>("avant");   // the current row before, in pick-area indexes;
                                             // a row without unused columns is on a 6-hole board
    QTest::addColumn<QString>("de");
    // Same syntax as "de", parsed by point().
    QTest::addColumn<QString>("vers");
    QTest::addColumn<QList<int>>("apres");
    // The exact sounds the drag must play, in order; an empty list would mean silence.
    QTest::addColumn<QStringList>("sons");
    QTest::addColumn<QString>("finPion");    // where the held pawn ends: "vers", "de", or "" (removed or in a hole)

    // Five scale pairs times 28 rows give 140 rows in total. Row names must stay unique: only the
    // pair at zoom 1.0 gets no suffix, so a second pair with zoom 1.0 would repeat its names.
    for (const auto& echelleEtRatio : {std::pair{1.0, 1.0}, {1.5, 1.0}, {1.5, 2.0}, {2.5, 1.0}, {2.5, 2.0}}) {
        // Plain variables: the lambda below captures them, which C++17 forbids of a
        // structured binding (gcc lets it through, clang does not).
        const double zoom = echelleEtRatio.first;
        const double ratio = echelleEtRatio.second;
        // For zoom 1.5 and ratio 2, the suffix reads " (zoom 1.5, ratio 2)".
        const QByteArray echelle = zoom == 1.0 ? QByteArray() : QStringLiteral(" (zoom %1, ratio %2)").arg(zoom).arg(ratio).toUtf8();
        // Fills the name and the first two columns, then returns the row so the caller can stream
        // the remaining seven columns.
        const auto ligne = [&](const char* nom) -> QTestData& {
            return QTest::newRow(QByteArray(nom).append(echelle).constData()) << zoom << ratio;
        };
        // On a 4-hole board, columns 0 and 5 are unused (-2) and the four holes in between start
        // empty (-1).
        const QList<int> vide{-2, -1, -1, -1, -1, -2};
        // The single drop sound expected for a plain placement or move.
        const QStringList pong{QStringLiteral("Pong2003")};

        ligne("pick pawn into an empty hole, a copy stays in the pick area")
            << false << vide << "pioche:0" << "trou:2" << QList<int>{-2, -1, 0, -1, -1, -2} << pong << "";
        ligne("pick pawn dropped off-centre is centred in its hole")
            << false << vide << "pioche:3" << "trou:4+9,-8" << QList<int>{-2, -1, -1, -1, 3, -2} << pong << "";
        ligne("pick pawn onto an occupied hole replaces the old pawn")
            << false << QList<int>{-2, 1, 5, -1, -1, -2} << "pioche:0" << "trou:2" << QList<int>{-2, 1, 0, -1, -1, -2}
            << QStringList{QStringLiteral("He")} << "";
        ligne("row pawn onto another row pawn swaps them")
            << false << QList<int>{-2, 1, -1, 4, -1, -2} << "trou:1" << "trou:3" << QList<int>{-2, 4, -1, 1, -1, -2}
            << QStringList{QStringLiteral("Pong2003"), QStringLiteral("Pong2003")} << "";
        ligne("row pawn into an empty hole moves")
            << false << QList<int>{-2, 1, -1, -1, -1, -2} << "trou:1" << "trou:4" << QList<int>{-2, -1, -1, -1, 1, -2} << pong << "";
        ligne("row pawn clicked without moving goes back into its hole")
            << false << QList<int>{-2, 1, 2, -1, -1, -2} << "trou:2" << "trou:2" << QList<int>{-2, 1, 2, -1, -1, -2} << pong << "";
        // Any drop of a row pawn off the row, here at 150,300, removes it and plays "Whit".
        ligne("row pawn dropped off the row is erased")
            << false << QList<int>{-2, 1, 2, -1, -1, -2} << "trou:1" << "150,300" << QList<int>{-2, -1, 2, -1, -1, -2}
            << QStringList{QStringLiteral("Whit")} << "";
        ligne("row pawn dropped in the pick area is erased too")
            << false << QList<int>{-2, 1, 2, -1, -1, -2} << "trou:2" << "235,100" << QList<int>{-2, 1, -1, -1, -1, -2}
            << QStringList{QStringLiteral("Whit")} << "";
        // A pick pawn moved within the pick area stays where it was dropped, hence "vers".
        ligne("pick pawn moved inside the pick area stays there")
            << false << vide << "pioche:2" << "240,40" << vide << QStringList{QStringLiteral("Tic")} << "vers";
        // These rows pin the pick-area edges: x 207 and y 348 are still inside, while x 206 and y
        // 349 are outside and send the pawn back with "Pouet".
        ligne("pick pawn at x 207 and y 348 stays")
            << false << vide << "pioche:2" << "207,348" << vide << QStringList{QStringLiteral("Tic")} << "vers";
        ligne("pick pawn at x 206 goes back")
            << false << vide << "pioche:2" << "206,100" << vide << QStringList{QStringLiteral("Pouet")} << "de";
        ligne("pick pawn at y 349 goes back")
            << false << vide << "pioche:2" << "230,349" << vide << QStringList{QStringLiteral("Pouet")} << "de";
        ligne("pick pawn clicked without moving stays")
            << false << vide << "pioche:5" << "pioche:5" << vide << QStringList{QStringLiteral("Tic")} << "de";
        ligne("pick pawn dropped on the left of the board goes back")
            << false << vide << "pioche:1" << "120,250" << vide << QStringList{QStringLiteral("Pouet")} << "de";
        ligne("pick pawn dropped on the hood's place goes back")
            << false << vide << "pioche:1" << "104,30" << vide << QStringList{QStringLiteral("Pouet")} << "de";
        ligne("earlier row pawn is copied into an empty hole")
            << true << vide << "trou:2:0" << "trou:4" << QList<int>{-2, -1, -1, -1, 1, -2} << pong << "";
        ligne("earlier row pawn replaces a row pawn")
            << true << QList<int>{-2, 5, -1, -1, -1, -2} << "trou:3:0" << "trou:1" << QList<int>{-2, 2, -1, -1, -1, -2}
            << QStringList{QStringLiteral("He")} << "";
        ligne("earlier row pawn clicked without moving goes back")
            << true << vide << "trou:2:0" << "trou:2:0" << vide << QStringList{QStringLiteral("Pouet")} << "de";
        ligne("earlier row pawn dropped in the pick area goes back")
            << true << vide << "trou:2:0" << "235,100" << vide << QStringList{QStringLiteral("Pouet")} << "de";

        // The same drops on a 6-hole board, where the first and the last columns are used too.
        const QList<int> vide6{-1, -1, -1, -1, -1, -1};
        // On a 6-hole board, columns 0 and 5 are real holes; these rows repeat the drops above at
        // those edge columns.
        ligne("6 holes: pick pawn onto the occupied last hole replaces the old pawn")
            << false << QList<int>{3, -1, -1, -1, -1, 5} << "pioche:0" << "trou:5" << QList<int>{3, -1, -1, -1, -1, 0}
            << QStringList{QStringLiteral("He")} << "";
        ligne("6 holes: pick pawn onto the occupied first hole replaces the old pawn")
            << false << QList<int>{4, 2, -1, -1, -1, -1} << "pioche:1" << "trou:0" << QList<int>{1, 2, -1, -1, -1, -1}
            << QStringList{QStringLiteral("He")} << "";
        ligne("6 holes: first row pawn onto the last swaps them")
            << false << QList<int>{1, -1, -1, -1, -1, 4} << "trou:0" << "trou:5" << QList<int>{4, -1, -1, -1, -1, 1}
            << QStringList{QStringLiteral("Pong2003"), QStringLiteral("Pong2003")} << "";
        ligne("6 holes: row pawn into the empty first hole moves")
            << false << QList<int>{-1, -1, -1, -1, 2, -1} << "trou:4" << "trou:0" << QList<int>{2, -1, -1, -1, -1, -1} << pong << "";
        ligne("6 holes: last row pawn dropped off the row is erased")
            << false << QList<int>{1, 2, -1, -1, -1, 3} << "trou:5" << "150,300" << QList<int>{1, 2, -1, -1, -1, -1}
            << QStringList{QStringLiteral("Whit")} << "";
        ligne("6 holes: first row pawn dropped in the pick area is erased")
            << false << QList<int>{1, 2, -1, -1, -1, 3} << "trou:0" << "235,100" << QList<int>{-1, 2, -1, -1, -1, 3}
            << QStringList{QStringLiteral("Whit")} << "";
        ligne("6 holes: earlier row pawn replaces the first row pawn")
            << true << QList<int>{3, -1, -1, -1, -1, -1} << "trou:5:0" << "trou:0" << QList<int>{5, -1, -1, -1, -1, -1}
            << QStringList{QStringLiteral("He")} << "";
        ligne("6 holes: earlier row pawn replaces the last row pawn")
            << true << QList<int>{-1, -1, -1, -1, -1, 2} << "trou:0:0" << "trou:5" << QList<int>{-1, -1, -1, -1, -1, 0}
            << QStringList{QStringLiteral("He")} << "";
        ligne("6 holes: earlier row pawn is copied into the empty last hole")
            << true << vide6 << "trou:3:0" << "trou:5" << QList<int>{-1, -1, -1, -1, -1, 3} << pong << "";
    }
}

void TestGlisser::lePionDeposeSuitLaTableDesDepots()
{
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    QFETCH(bool, precedente);
    QFETCH(QList<int>, avant);
    QFETCH(QString, de);
    QFETCH(QString, vers);
    QFETCH(QList<int>, apres);
    QFETCH(QStringList, sons);
    QFETCH(QString, finPion);
    p->zoomer(zoom, ratio);
    // The hole count comes from the first entry of avant: a leading -2 means a 4-hole board,
    // anything else a 6-hole board.
    p->nouvellePartie(avant.first() == -2 ? 4 : 6, 6, 1, {5, 4, 0, 1, 2, 3});
    WinMain& w = p->fenetre();
    // Shows that zoomer took effect, for example 2.5 × 2 = 5, before any drop is made.
    QCOMPARE(p->toile().ratioBuffer(), zoom * ratio);
    // Validating first makes the current row attempt 1; this is checked through NoCoup.
    if (precedente) {
        p->composer(p->rangee({0, 1, 2, 3, 4, 5}));
        p->valider();
        QCOMPARE(w.NoCoup, qint16(1));
    }
    p->composer(enCouleurs(avant));
    QCOMPARE(p->ligne(), enCouleurs(avant));
    // Snapshot of attempt 0, compared after the drag to show that a copy leaves its source in
    // place.
    const Rangee ligne0 = p->ligne(0);
    const QPoint depart = point(de);
    const QPoint arrivee = point(vers);
    // Looks up the held pawn's id before the drag moves anything; the finPion checks below look
    // for it in the pick area.
    const qint16 tenu = p->toile().mPics[p->toile().PicHitNo(depart.x(), depart.y(), false, false)].id;
    p->f().effacer();

    p->glisser(depart, arrivee);

    QCOMPARE(p->f().sons, sons);
    if (sons.size() == 2)
        QCOMPARE(p->f().momentsSons.at(1) - p->f().momentsSons.at(0), quint64(2));
    QCOMPARE(p->ligne(), enCouleurs(apres));
    // The pawns drawn on the current row must match the model's row after the drop.
    QCOMPARE(p->pionsAffiches(), p->ligne());
    if (precedente) {
        QCOMPARE(p->ligne(0), ligne0);
        QCOMPARE(p->pionsAffiches(0), ligne0);
    }
    // One pawn per filled hole, none left under another, none anywhere else on the board.
    int pionsPoses = 0;
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(p->pionsSous(p->trou(c)), p->ligne()[c] >= 0 ? 1 : 0);
        pionsPoses += p->ligne()[c] >= 0 ? 1 : 0;
        if (precedente) {
            QCOMPARE(p->pionsSous(p->trou(c, 0)), ligne0[c] >= 0 ? 1 : 0);
            pionsPoses += ligne0[c] >= 0 ? 1 : 0;
        }
    }
    QCOMPARE(p->nombrePions(), int(w.NbCouleurs) + pionsPoses);
    // "vers": the pick pawn now sits at the drop point. "de": whatever is hit at the start point
    // again carries the held id.
    if (finPion == QLatin1String("vers"))
        QCOMPARE(p->pioche(tenu), arrivee);
    else if (finPion == QLatin1String("de"))
        QCOMPARE(p->toile().mPics[p->toile().PicHitNo(depart.x(), depart.y(), false, false)].id, qint32(tenu));
    verifierPioche();
    // The live answer is the one of the row as it now stands.
    const Regles::Evaluation e = Regles::Evaluer(p->ligne(), w.Combinaison);
    std::array<qint16, 6> attendu = e.pegs;
    std::array<qint16, 6> reponse{};
    for (int s = 0; s < 6; ++s)
        reponse[s] = w.EssaiReponse[s][w.NoCoup];
    std::sort(attendu.begin(), attendu.end());
    std::sort(reponse.begin(), reponse.end());
    QCOMPARE(reponse, attendu);
    verifierAuRepos();
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::unPionTireContreUnBordSArreteEtRevientSousLePointeur_data()
{
    // The point the pointer is moved to while holding a pick pawn.
    QTest::addColumn<QPoint>("pointeur");
    // Where the held pawn's centre is expected: clamped to x 10 to 255 and y 10 to 446.
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("past the left edge: x 10") << QPoint(3, 200) << QPoint(10, 200);
    QTest::newRow("far past the left edge: x 10") << QPoint(-40, 200) << QPoint(10, 200);
    QTest::newRow("past the right edge: x 255") << QPoint(300, 200) << QPoint(255, 200);
    QTest::newRow("past the top: y 10") << QPoint(150, 2) << QPoint(150, 10);
    QTest::newRow("past the bottom: y 446") << QPoint(150, 470) << QPoint(150, 446);
    // Right at the lower-left corner of the allowed range the pawn is not moved: x 11 and y 445
    // are both inside.
    QTest::newRow("inside: under the pointer") << QPoint(11, 445) << QPoint(11, 445);
}

void TestGlisser::unPionTireContreUnBordSArreteEtRevientSousLePointeur()
{
    QFETCH(QPoint, pointeur);
    QFETCH(QPoint, centre);
    p->nouvellePartie(6, 8, 1);
    const qint16 v = p->couleur(0);
    const QPoint depart = p->pioche(v);
    DragCanvas& c = p->toile();

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, depart);
    QTest::mouseMove(&c, pointeur);
    // A press on a pick pawn starts a drag at once, so Dragging() is already non-null before the
    // release.
    const DragPic* tenu = c.Dragging();
    QVERIFY(tenu != nullptr);
    QCOMPARE(QPoint(tenu->x, tenu->y), centre);
    // Back inside, the pawn's centre is under the pointer again.
    QTest::mouseMove(&c, QPoint(120, 250));
    tenu = c.Dragging();
    QCOMPARE(QPoint(tenu->x, tenu->y), QPoint(120, 250));
    // 120,250 is left of the rows, the same spot as the "dropped on the left of the board" data
    // row, so the pawn goes back with "Pouet".
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(120, 250));

    QCOMPARE(p->pioche(v), depart);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    verifierAuRepos();
}

void TestGlisser::lesBordsDeLaLigneSontStricts_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<QPoint>("centre");
    // For example, on 4 holes the first hole is column 1.
    QTest::addColumn<int>("colonne");  // -1: not on the row
    // QPoint() means grabbing the pawn exactly at its centre.
    QTest::addColumn<QPoint>("prise");   // where the pawn is grabbed, from its centre
    // On 4 holes, the row spans x 71 to 158 with both edges excluded: 72 to 92 is the first hole
    // and 93 starts the second.
    QTest::newRow("4 holes, x = L 71 is off") << 4 << QPoint(71, 435) << -1 << QPoint();
    QTest::newRow("4 holes, x = L+1 72 is the first hole") << 4 << QPoint(72, 435) << 1 << QPoint();
    QTest::newRow("4 holes, x = R-1 157 is the last hole") << 4 << QPoint(157, 435) << 4 << QPoint();
    QTest::newRow("4 holes, x = R 158 is off") << 4 << QPoint(158, 435) << -1 << QPoint();
    QTest::newRow("4 holes, x 92 is still the first hole") << 4 << QPoint(92, 435) << 1 << QPoint();
    QTest::newRow("4 holes, x 93 is the second hole") << 4 << QPoint(93, 435) << 2 << QPoint();
    // On 6 holes, the row spans x 49 to 180, and y 424 to 445 is the vertical band on both boards;
    // each edge value is off.
    QTest::newRow("6 holes, x = L 49 is off") << 6 << QPoint(49, 435) << -1 << QPoint();
    QTest::newRow("6 holes, x = L+1 50 is the first hole") << 6 << QPoint(50, 435) << 0 << QPoint();
    QTest::newRow("6 holes, x = R-1 179 is the last hole") << 6 << QPoint(179, 435) << 5 << QPoint();
    QTest::newRow("6 holes, x = R 180 is off") << 6 << QPoint(180, 435) << -1 << QPoint();
    QTest::newRow("y = T 424 is off") << 6 << QPoint(100, 424) << -1 << QPoint();
    QTest::newRow("y = T+1 425 is on") << 6 << QPoint(100, 425) << 2 << QPoint();
    QTest::newRow("y = B-1 444 is on") << 6 << QPoint(100, 444) << 2 << QPoint();
    QTest::newRow("y = B 445 is off") << 6 << QPoint(100, 445) << -1 << QPoint();
    // The pointer is at y 430, inside the band, but the centre is at y 424, on the top edge, so
    // the drop counts as off the row.
    QTest::newRow("grabbed 6 below its centre: the pointer on the row, the centre above it, off")
        << 6 << QPoint(100, 424) << -1 << QPoint(0, 6);
    QTest::newRow("grabbed 6 right of its centre: the pointer off the row, the centre in the last hole")
        << 6 << QPoint(175, 435) << 5 << QPoint(6, 0);
}

void TestGlisser::lesBordsDeLaLigneSontStricts()
{
    // The drop place is the pawn's centre after the last move, not the pointer.
    QFETCH(int, trous);
    QFETCH(QPoint, centre);
    QFETCH(int, colonne);
    QFETCH(QPoint, prise);
    p->nouvellePartie(trous, 6, 1);
    const qint16 v = p->couleur(2);
    const QPoint depart = p->pioche(v);

    // Both ends are shifted by the same grab offset, so the pawn's centre travels from its pick
    // place to exactly centre.
    p->glisser(depart + prise, centre + prise);

    Rangee attendu = p->rangee({-1, -1, -1, -1, -1, -1});
    // Confirms how rangee fills the unused column: -2 on 4 holes, -1 on 6.
    QCOMPARE(attendu[5], qint16(trous == 4 ? -2 : -1));
    if (colonne >= 0)
        attendu[colonne] = v;
    QCOMPARE(p->ligne(), attendu);
    QCOMPARE(p->f().sons, QStringList{colonne >= 0 ? QStringLiteral("Pong2003") : QStringLiteral("Pouet")});
    // Either way the pick pawn is back at its own place: a copy was placed, or the drop was
    // refused.
    QCOMPARE(p->pioche(v), depart);
}

void TestGlisser::laPartieFinieNAPlusDeLigneCourante()
{
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    // One pawn in column 1 before the game is ended, so the finished row has both a filled hole
    // and empty ones.
    p->poser(p->couleur(0), 1);
    // DrapMenu is lowered only around TestFinDePartie and restored at once, since the rest of the
    // test and verifierAuRepos expect it true.
    Fncts::DrapMenu = false;
    w.TestFinDePartie(true);
    Fncts::DrapMenu = true;
    QVERIFY(w.Perdu);
    p->f().effacer();
    const Rangee ligne = p->ligne();

    // A pick pawn dropped into an empty hole of that row goes back.
    const QPoint depart = p->pioche(p->couleur(1));
    p->glisser(depart, p->trou(2));
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(p->pioche(p->couleur(1)), depart);
    // The row's pawn is no longer taken out of its hole: it goes back like an earlier row's.
    p->glisser(p->trou(1), QPoint(150, 300));
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(p->pionsAffiches(), ligne);
    QCOMPARE(p->f().sons, (QStringList{QStringLiteral("Pouet"), QStringLiteral("Pouet")}));
    // A Shift-click on an empty hole of the row places no check mark.
    p->f().effacer();
    p->cliquer(p->trou(3), Qt::ShiftModifier);
    QCOMPARE(w.CasesChecked, (std::array<bool, 6>{}));
    QCOMPARE(p->f().sons, QStringList());
    // Passing false: the Shift-click ends at its mouse-down without a drag, so DrapCopyCheck and
    // mDragNo are left as that press set them.
    verifierAuRepos(false);
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::unClicSurRienDUtilisableNeRetientRien_data()
{
    QTest::addColumn<QString>("lieu");
    QTest::newRow("empty hole of the current row") << "trou:2";
    QTest::newRow("empty hole of a later row") << "trou:3:7";
    QTest::newRow("key-peg hole") << "25,430";
    // Not a point() string: the test resolves it to the position of the lutin(-2) pic after
    // validation.
    QTest::newRow("key peg of the validated row") << "key-peg";
    QTest::newRow("background of the pick area") << "250,20";
    QTest::newRow("background left of the rows") << "5,300";
}

void TestGlisser::unClicSurRienDUtilisableNeRetientRien()
{
    QFETCH(QString, lieu);
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // One validated row with its pegs, then the click on attempt 1.
    p->composer(p->rangee({1, 0, 4, 5}));
    p->valider();
    QPoint q;
    if (lieu == QLatin1String("key-peg")) {
        const DragPic* fiche = p->lutin(-2);
        QVERIFY(fiche != nullptr);
        q = QPoint(fiche->x, fiche->y);
    } else {
        q = point(lieu);
    }
    const auto avant = c.mPics.size();
    p->f().effacer();

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, q);
    // Right after the press, no operation is running and nothing is held; the release below must
    // not change that.
    QCOMPARE(App::instance()->OpEnCours, false);
    QVERIFY(!c.mDragging.has_value());
    QTest::mouseMove(&c, QPoint(150, 300));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(150, 300));
    // Called directly after the release, a mouse-down at the same point also reports false, so
    // nothing there can start a click.
    QCOMPARE(c.Event_MouseDown(q.x(), q.y()), false);
    QCOMPARE(App::instance()->OpEnCours, false);

    // The pic count is unchanged, so no copy or mark was added by the click.
    QCOMPARE(c.mPics.size(), avant);
    QCOMPARE(p->f().sons, QStringList());
    QCOMPARE(w.NoCoup, qint16(1));
    verifierAuRepos(false);
}

void TestGlisser::laSourisEstRefuseePendantUneOperation()
{
    p->nouvellePartie(4, 6, 1);
    DragCanvas& c = p->toile();
    const QPoint depart = p->pioche(p->couleur(0));

    // While an operation runs, the board is deaf.
    Fncts::DrapMenu = false;
    p->glisser(depart, p->trou(1));
    Fncts::DrapMenu = true;
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));
    QCOMPARE(App::instance()->OpEnCours, false);

    // A second mouse-down during a click changes nothing and keeps the click going.
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, depart);
    // Snapshot of the held pawn, compared after the second press to show it was not replaced.
    const auto tenu = c.mDragging;
    // The direct mouse-down on the OK button returns true while a click is under way, yet neither
    // takes the pawn away nor draws the button pressed.
    QCOMPARE(c.Event_MouseDown(PartieDeTest::BoutonOk.x(), PartieDeTest::BoutonOk.y()), true);
    QCOMPARE(c.mDragging, tenu);
    QCOMPARE(c.BtnOkEffOn, false);
    QTest::mouseMove(&c, p->trou(1));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, p->trou(1));
    QCOMPARE(p->ligne(), p->rangee({0, -1, -1, -1}));
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pong2003")});
    verifierAuRepos();
}

void TestGlisser::unBoutonRelacheDessusAgit_data()
{
    QTest::addColumn<QPoint>("bouton");
    QTest::addColumn<QString>("premierSon");
    QTest::addColumn<int>("noCoup");
    // The green button's first sound is "Glass" and NoCoup becomes 1; the red one starts with
    // "Whit" and NoCoup stays 0.
    QTest::newRow("green button validates the row") << PartieDeTest::BoutonOk << "Glass" << 1;
    QTest::newRow("red button clears the row") << PartieDeTest::BoutonEff << "Whit" << 0;
}

void TestGlisser::unBoutonRelacheDessusAgit()
{
    QFETCH(QPoint, bouton);
    QFETCH(QString, premierSon);
    QFETCH(int, noCoup);
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->composer(p->rangee({3, 2, 1, 5}));
    p->f().effacer();

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, bouton);
    // The press alone draws the button pressed; the image comparison below checks the pressed
    // picture.
    QCOMPARE(c.BtnOkEffOn, true);
    // Pressed look, then the same look as before once released.
    const DragPic* b = &c.mPics[c.PicHitNo(bouton.x(), bouton.y(), false, true)];
    const QImage enfonce = bouton == PartieDeTest::BoutonOk ? Ressources::BoutonOkOn() : Ressources::BoutonEffOn();
    QCOMPARE(b->image.picture(), Image(enfonce).picture());
    // The release is 5 pixels off the button's centre but still on the button, so the button acts.
    QTest::mouseMove(&c, bouton + QPoint(5, 5));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, bouton + QPoint(5, 5));

    QCOMPARE(p->f().sons.first(), premierSon);
    QCOMPARE(w.NoCoup, qint16(noCoup));
    const qint16 n = c.PicHitNo(bouton.x(), bouton.y(), false, true);
    const QImage normal = bouton == PartieDeTest::BoutonOk ? Ressources::BoutonOk() : Ressources::BoutonEff();
    // After the release, the button is back to its normal picture, looked up again through a new
    // hit test.
    QCOMPARE(c.mPics[n].image.picture(), Image(normal).picture());
    verifierAuRepos();
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::unBoutonRelacheAilleursNeFaitRien_data()
{
    QTest::addColumn<QPoint>("bouton");
    QTest::newRow("green button") << PartieDeTest::BoutonOk;
    QTest::newRow("red button") << PartieDeTest::BoutonEff;
}

void TestGlisser::unBoutonRelacheAilleursNeFaitRien()
{
    QFETCH(QPoint, bouton);
    p->nouvellePartie(6, 8, 1);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->composer(p->rangee({0, 1, 2, 3, 4, 5}));
    const Rangee ligne = p->ligne();
    const auto pics = c.mPics.size();
    const qint16 n = c.PicHitNo(bouton.x(), bouton.y(), false, true);
    // The button's normal picture, used to tell the pressed and released looks apart during the
    // moves.
    const QImage normal = c.mPics[n].image.picture();
    p->f().effacer();

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, bouton);
    QVERIFY(c.mPics[n].image.picture() != normal);
    // Out of the button: drawn up; back over it: drawn down; out again and released.
    QTest::mouseMove(&c, QPoint(150, 300));
    QCOMPARE(c.BtnOkEffOn, false);
    QCOMPARE(c.mPics[n].image.picture(), normal);
    QTest::mouseMove(&c, bouton + QPoint(-3, 4));
    QCOMPARE(c.BtnOkEffOn, true);
    QVERIFY(c.mPics[n].image.picture() != normal);
    QTest::mouseMove(&c, QPoint(150, 300));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(150, 300));

    QCOMPARE(c.mPics[n].image.picture(), normal);
    // A button press never moves the button, even after the pointer wandered off it.
    QCOMPARE(QPoint(c.mPics[n].x, c.mPics[n].y), bouton);
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(w.NoCoup, qint16(0));
    QCOMPARE(c.mPics.size(), pics);
    QCOMPARE(p->f().sons, QStringList());
    verifierAuRepos();
}

void TestGlisser::leModificateurDuBoutonRougeCompteALAppui_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("appui");
    QTest::addColumn<Qt::KeyboardModifiers>("relache");
    QTest::addColumn<Qt::MouseButton>("bouton");
    QTest::addColumn<bool>("copie");
    // Each of Shift, Option, Control or a right-button click at the press makes the red button
    // copy the earlier row instead of clearing.
    QTest::newRow("Shift held: copies") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                        << Qt::LeftButton << true;
    QTest::newRow("Option held: copies") << Qt::KeyboardModifiers(Qt::AltModifier) << Qt::KeyboardModifiers(Qt::AltModifier)
                                         << Qt::LeftButton << true;
    QTest::newRow("Control held: copies") << Qt::KeyboardModifiers(Qt::ControlModifier)
                                          << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::LeftButton << true;
    QTest::newRow("contextual click: copies") << Qt::KeyboardModifiers() << Qt::KeyboardModifiers() << Qt::RightButton << true;
    // Only the state at the press counts: letting Shift go before the release still copies, while
    // Shift added only at the release clears.
    QTest::newRow("Shift let go before the release: still copies")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::KeyboardModifiers() << Qt::LeftButton << true;
    QTest::newRow("Shift only at the release: clears") << Qt::KeyboardModifiers() << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                      << Qt::LeftButton << false;
}

void TestGlisser::leModificateurDuBoutonRougeCompteALAppui()
{
    QFETCH(Qt::KeyboardModifiers, appui);
    QFETCH(Qt::KeyboardModifiers, relache);
    QFETCH(Qt::MouseButton, bouton);
    QFETCH(bool, copie);
    // The combination, the validated row {0, 1, 2, 3} and the current row {4, -1, 4, -1} are all
    // different, so a copy cannot be mistaken for the untouched row.
    p->nouvellePartie(4, 6, 1, {5, 5, 5, 5});
    WinMain& w = p->fenetre();
    p->composer(p->rangee({0, 1, 2, 3}));
    p->valider();
    p->composer(p->rangee({4, -1, 4, -1}));
    p->f().effacer();

    // Press and release land on the same point with no move between, so only the modifier and the
    // button decide what happens.
    QTest::mousePress(w.CanvPlateau, bouton, appui, PartieDeTest::BoutonEff);
    QTest::mouseRelease(w.CanvPlateau, bouton, relache, PartieDeTest::BoutonEff);

    if (copie) {
        // Copying makes the current row equal attempt 0, with "Diapo" as the first sound.
        QCOMPARE(p->ligne(), p->ligne(0));
        QCOMPARE(p->f().sons.first(), QStringLiteral("Diapo"));
    } else {
        QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));
        // Clearing plays one "Whit" per pawn removed: the row held two pawns, hence two sounds.
        QCOMPARE(p->f().sons, (QStringList{QStringLiteral("Whit"), QStringLiteral("Whit")}));
    }
    QCOMPARE(p->pionsAffiches(), p->ligne());
    verifierAuRepos();
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::uneCocheSeMetEtSOteDansLeMemeTrou_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
    QTest::addColumn<Qt::MouseButton>("bouton");
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("colonne");
    // When true, a pawn is placed in that hole before the click, to show that the mark leaves the
    // pawn alone.
    QTest::addColumn<bool>("pion");  // a pawn lies in that hole
    QTest::newRow("Shift-click, 4 holes, empty hole") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::LeftButton << 4 << 2
                                                      << false;
    QTest::newRow("Option-click, 6 holes, first hole") << Qt::KeyboardModifiers(Qt::AltModifier) << Qt::LeftButton << 6 << 0
                                                       << false;
    QTest::newRow("Control-click, 6 holes, last hole") << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::LeftButton << 6
                                                       << 5 << false;
    // On 4 holes, column 4 is the last hole, since columns 0 and 5 are unused.
    QTest::newRow("contextual click, 4 holes, last hole") << Qt::KeyboardModifiers() << Qt::RightButton << 4 << 4 << false;
    QTest::newRow("Shift-click on a pawn of the row leaves the pawn") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                                      << Qt::LeftButton << 4 << 3 << true;
}

void TestGlisser::uneCocheSeMetEtSOteDansLeMemeTrou()
{
    QFETCH(Qt::KeyboardModifiers, modificateurs);
    QFETCH(Qt::MouseButton, bouton);
    QFETCH(int, trous);
    QFETCH(int, colonne);
    QFETCH(bool, pion);
    p->nouvellePartie(trous, 6, 1);
    WinMain& w = p->fenetre();
    if (pion)
        p->poser(p->couleur(0), colonne);
    const Rangee ligne = p->ligne();
    // The mask of the lutin(-8) image before any mark, compared pixel by pixel after the mark is
    // set and again after it is removed.
    const QImage zoneAvant = p->lutin(-8)->image.mask();
    p->f().effacer();

    // Pressed and released inside the same hole, a few pixels apart.
    const QPoint q = p->trou(colonne);
    // Pressed 6 left and 5 above the hole's centre and released 6 right and 6 below it: both
    // points are still inside the same hole.
    p->glisser(q + QPoint(-6, -5), {q + QPoint(6, 6)}, modificateurs, bouton);

    std::array<bool, 6> coches{};
    coches[colonne] = true;
    QCOMPARE(w.CasesChecked, coches);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Tic")});
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(p->pionsAffiches(), ligne);
    // The mark is drawn over that hole only: 6 pixels right of its left edge.
    const QImage zone = p->lutin(-8)->image.mask();
    // Grows a rectangle over every changed pixel; the mark must change something, and only inside
    // its own place.
    QRect change;
    for (int y = 0; y < zone.height(); ++y) {
        for (int x = 0; x < zone.width(); ++x) {
            if (zone.pixel(x, y) != zoneAvant.pixel(x, y))
                change |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!change.isEmpty());
    // The mark's place is x = 24 + 22 × colonne at y 22, the size of CheckMark; column 2 gives x
    // 68.
    const QRect place(24 + 22 * colonne, 22, Ressources::CheckMark().width(), Ressources::CheckMark().height());
    QVERIFY2(place.contains(change), qPrintable(QStringLiteral("changed %1,%2 %3x%4").arg(change.x()).arg(change.y()).arg(change.width()).arg(change.height())));
    verifierAuRepos();

    // Again: the mark goes away and the zone looks as before.
    p->glisser(q, QList<QPoint>{}, modificateurs, bouton);
    QCOMPARE(w.CasesChecked, (std::array<bool, 6>{}));
    QCOMPARE(p->lutin(-8)->image.mask(), zoneAvant);
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::uneCocheRelacheeDansUnAutreTrouNeFaitRien()
{
    p->nouvellePartie(6, 6, 1);
    WinMain& w = p->fenetre();
    // Pressed in hole 1, then released in hole 2 or off the row: neither release toggles a mark or
    // plays a sound.
    p->glisser(p->trou(1), {p->trou(2)}, Qt::ShiftModifier);
    p->glisser(p->trou(1), {QPoint(150, 300)}, Qt::ShiftModifier);
    QCOMPARE(w.CasesChecked, (std::array<bool, 6>{}));
    QCOMPARE(p->f().sons, QStringList());
    verifierAuRepos();
}

void TestGlisser::unRelachementSansLutinNiModificateurEstRapporte()
{
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // Simulates a release without any mouse-down: an operation marked as running, a start point at
    // column 2's hole centre, and no pawn held.
    App::instance()->OpEnCours = true;
    c.mStartX = 104;
    c.mStartY = 435;

    // The release reports the missing pawn in an error box, then still runs the check-mark test at
    // the start point, which marks column 2 and plays "Tic".
    c.Event_MouseUp(100, 430);

    QCOMPARE(p->f().boites, QStringList{QStringLiteral(
                                "Error ! Please contact the authors.\nDragCanvas MouseUp, mDragging = Nil and DrapCopyCheck is False !")});
    // The check-mark test still runs.
    QCOMPARE(w.CasesChecked[2], true);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Tic")});
    // Even after the error, the release ends the operation, so OpEnCours is false again.
    QCOMPARE(App::instance()->OpEnCours, false);
}

void TestGlisser::remplacerSansPionSousLeTrouEstRapporte_data()
{
    QTest::addColumn<bool>("sansTrou");
    QTest::addColumn<QString>("rapport");
    QTest::newRow("the empty hole is found instead of a pawn")
        << false << QStringLiteral("DragCanvas MouseUp, mPics(ImgDragNo).id = -1\nnewX/newY = 104/435");
    QTest::newRow("nothing at all under the hole") << true << QStringLiteral("DragCanvas MouseUp, ImgDragNo = -1\nnewX/newY = 104/435");
}

void TestGlisser::remplacerSansPionSousLeTrouEstRapporte()
{
    QFETCH(bool, sansTrou);
    QFETCH(QString, rapport);
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // Essai says the hole is taken, but no pawn lies there.
    w.Essai[2][0] = p->couleur(5);
    if (sansTrou) {
        // Walks backwards, so removeAt does not shift indexes that are still to be visited; every
        // pic at column 2's hole centre, the hole included, goes.
        for (qsizetype n = c.mPics.size() - 1; n >= 0; --n) {
            if (c.mPics[n].x == 104 && c.mPics[n].y == 435)
                c.mPics.removeAt(n);
        }
    }
    // The number of pics with id -1 before the drop; it must be the same afterwards, so the hole
    // is neither removed nor added.
    const auto trous = p->nombre(-1);

    p->poser(p->couleur(0), 2);

    // The error message ends with the drop point, 104/435, and names whichever lookup failed.
    QCOMPARE(p->f().boites, QStringList{QStringLiteral("Error ! Please contact the authors.\n") + rapport});
    // The drop still completes as a replace; the hole stays.
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("He")});
    QCOMPARE(p->ligne(), p->rangee({-1, 0, -1, -1}));
    QCOMPARE(p->pionsAffiches(), p->ligne());
    QCOMPARE(p->nombre(-1), trous);
    verifierPioche();
    verifierAuRepos();
}

void TestGlisser::leCapotRelacheRevientEtVibre_data()
{
    QTest::addColumn<QList<QPoint>>("chemin");
    QTest::addColumn<QPoint>("pendant");  // the hood's centre after the moves, before the release
    // The hood rests at 114,30. Dragged, it is clamped to x 75 to 190 and y 23 to 433, as the two
    // corner rows show.
    QTest::newRow("a mere click") << QList<QPoint>{} << QPoint(114, 30);
    QTest::newRow("dragged down the board") << QList<QPoint>{QPoint(120, 100), QPoint(150, 250)} << QPoint(150, 250);
    QTest::newRow("dragged to the top-left corner stops at 75, 23") << QList<QPoint>{QPoint(1, 1)} << QPoint(75, 23);
    QTest::newRow("dragged to the bottom-right corner stops at 190, 433")
        << QList<QPoint>{QPoint(300, 500)} << QPoint(190, 433);
}

void TestGlisser::leCapotRelacheRevientEtVibre()
{
    QFETCH(QList<QPoint>, chemin);
    QFETCH(QPoint, pendant);
    p->nouvellePartie(6, 8, 1);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, PartieDeTest::Capot);
    // Grabbing is already cheating.
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Buzzer")});
    for (const QPoint& q : chemin)
        QTest::mouseMove(&c, q);
    QCOMPARE(p->position(-12), pendant);
    // Frame counter before the release, to measure the bounce-back animation.
    const quint64 images = c.nbImagesAnimees();
    const QPoint lache = chemin.isEmpty() ? PartieDeTest::Capot : chemin.last();
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, lache);

    QCOMPARE(p->position(-12), QPoint(114, 30));
    // The hood is last in mPics after the bounce.
    QCOMPARE(c.mPics.last().id, -12);
    // The bounce back takes 24 animated frames.
    QCOMPARE(c.nbImagesAnimees() - images, quint64(24));
    QCOMPARE(p->f().sons, (QStringList{QStringLiteral("Buzzer"), QStringLiteral("Toiiing")}));
    QVERIFY(w.JoueurAtriche);
    QVERIFY(!w.TricheTest);
    verifierAuRepos();

    // Once is enough: no second picture, no second buzzer.
    p->f().effacer();
    p->glisser(PartieDeTest::Capot, QPoint(140, 200));
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Toiiing")});
    QCOMPARE(p->position(-12), QPoint(114, 30));
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::leGesteDeTestBasculeLeModeTest_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("geste");
    QTest::addColumn<Qt::MouseButton>("bouton");
    // Either gesture toggles test mode. The same gesture is used to switch it on and off again
    // below.
    QTest::newRow("Option-Control-click") << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier) << Qt::LeftButton;
    QTest::newRow("contextual click") << Qt::KeyboardModifiers() << Qt::RightButton;
}

void TestGlisser::leGesteDeTestBasculeLeModeTest()
{
    QFETCH(Qt::KeyboardModifiers, geste);
    QFETCH(Qt::MouseButton, bouton);
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();

    // On: "RadioBeep_t", the cheating picture without the buzzer, the hood stays where dropped.
    p->glisser(PartieDeTest::Capot, {QPoint(150, 200)}, geste, bouton);
    QVERIFY(w.TricheTest);
    QCOMPARE(p->position(-12), QPoint(150, 200));
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->f().sons, (QStringList{QStringLiteral("RadioBeep_t"), QStringLiteral("Tic")}));
    verifierAuRepos();

    // A plain drag keeps the mode.
    p->f().effacer();
    // In test mode, a plain drag moves the hood with only "Tic".
    p->glisser(QPoint(150, 200), QPoint(170, 300));
    QVERIFY(w.TricheTest);
    QCOMPARE(p->position(-12), QPoint(170, 300));
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Tic")});

    // Off again: no beep, and the hood returns and bounces.
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();
    // The gesture again turns test mode off: the hood goes home with the same 24-frame bounce, and
    // still only one picture exists.
    p->glisser(QPoint(170, 300), {QPoint(160, 280)}, geste, bouton);
    QVERIFY(!w.TricheTest);
    QCOMPARE(p->position(-12), QPoint(114, 30));
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Toiiing")});
    QCOMPARE(c.nbImagesAnimees() - images, quint64(24));
    QCOMPARE(p->nombre(-13), 1);
    verifierAuRepos();
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::enModeTestLeCapotVaJusquaDeuxPixelsDesBords()
{
    p->nouvellePartie(6, 6, 1);
    WinMain& w = p->fenetre();
    w.TricheTest = true;

    // In test mode, the hood's range widens to x 2 to 263 and y 2 to 454, with "Tic" for each
    // drop.
    p->glisser(PartieDeTest::Capot, {QPoint(1, 1)});
    QCOMPARE(p->position(-12), QPoint(2, 2));
    p->glisser(QPoint(2, 2), {QPoint(400, 600)});
    QCOMPARE(p->position(-12), QPoint(263, 454));
    QCOMPARE(p->f().sons, (QStringList{QStringLiteral("Tic"), QStringLiteral("Tic")}));
}

void TestGlisser::lImageDeTricheExpliqueEtRevientASaPlace()
{
    p->nouvellePartie(4, 6, 1);
    WinMain& w = p->fenetre();
    // A click on the hood is enough to show the cheat picture, which sits at 20,30.
    p->cliquer(PartieDeTest::Capot);
    QCOMPARE(p->position(-13), QPoint(20, 30));
    p->f().effacer();

    // Dragging the picture away is refused: it goes back with "Pouet", followed by the cheating
    // dialog.
    p->glisser(QPoint(20, 30), QPoint(130, 330));

    QCOMPARE(p->position(-13), QPoint(20, 30));
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    // The sound is logged before the dialog; the journal keeps that order.
    QCOMPARE(p->f().journal, (QStringList{QStringLiteral("sound:Pouet"), QStringLiteral("dialog:") + Localisation::Txt_Triche()}));
    const DialogueMessage d = p->f().dialogues.first();
    QCOMPARE(d.message,
             QStringLiteral("Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la "
                            "fenêtre de contrôle."));
    QCOMPARE(d.explication, QString());
    QCOMPARE(d.btnAction, QStringLiteral("Je suis un tricheur"));
    QCOMPARE(d.btnAnnuler, QString());
    QCOMPARE(d.btnAlternatif, QString());
    // The dialog has only an action button: no explanation, cancel or alternative text, and icon
    // 0.
    QCOMPARE(d.icone, qint16(0));
    QVERIFY(w.JoueurAtriche);
    verifierAuRepos();
    QCOMPARE(p->f().boites, QStringList());
}

void TestGlisser::leCurseurSuitLaMain_data()
{
    QTest::addColumn<QString>("de");
    QTest::addColumn<QPoint>("vers");
    QTest::addColumn<Qt::CursorShape>("apres");
    QTest::newRow("pawn let go on the board: open hand") << "pioche:0" << QPoint(150, 300) << Qt::OpenHandCursor;
    // 196,359 is in the buttons' corner and gives the pointing finger; x 195 is just outside it
    // and gives the open hand.
    QTest::newRow("pawn let go in the corner of the buttons: pointing finger")
        << "pioche:0" << QPoint(196, 359) << Qt::PointingHandCursor;
    QTest::newRow("pawn let go at x 195: open hand") << "pioche:0" << QPoint(195, 400) << Qt::OpenHandCursor;
    QTest::newRow("hood let go: open hand") << "114,30" << QPoint(114, 30) << Qt::OpenHandCursor;
}

void TestGlisser::leCurseurSuitLaMain()
{
    QFETCH(QString, de);
    QFETCH(QPoint, vers);
    QFETCH(Qt::CursorShape, apres);
    p->nouvellePartie(4, 6, 1);
    DragCanvas& c = p->toile();

    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, point(de));
    // The press alone switches to the closed hand, and the move keeps it.
    QCOMPARE(c.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(&c, vers);
    QCOMPARE(c.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, vers);
    QCOMPARE(c.cursor().shape(), apres);
}

void TestGlisser::unGlisserNeChangeQueSaFenetre_data()
{
    QTest::addColumn<bool>("surLaSeconde");
    QTest::newRow("on the second window") << true;
    QTest::newRow("on the first window") << false;
}

void TestGlisser::unGlisserNeChangeQueSaFenetre()
{
    QFETCH(bool, surLaSeconde);
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});

    // A second window beside the fixture's, with a game of its own; each canvas was
    // handed its own window.
    WinMain seconde;
    // Colours 0 to 11 go into CoulPions in order, before the canvas opens and the game starts.
    for (int i = 0; i < 12; ++i)
        seconde.CoulPions[i] = static_cast<qint16>(i);
    // DrapMenu is lowered while the second window opens and starts its game, then restored, since
    // verifierAuRepos-style checks expect it true.
    Fncts::DrapMenu = false;
    seconde.CanvPlateau_Open();
    // The hole, colour and level fields are set before Initialisation, which starts the game with
    // them.
    seconde.NbTrous = 4;
    seconde.NbCouleurs = 6;
    seconde.NoNiveau = 0;
    seconde.Initialisation(true, 0);
    Fncts::DrapMenu = true;

    WinMain& premiere = p->fenetre();
    WinMain& jouee = surLaSeconde ? seconde : premiere;
    WinMain& autre = surLaSeconde ? premiere : seconde;
    // The played window's canvas must report that window as its game, or the events below could
    // reach the wrong one.
    QCOMPARE(jouee.CanvPlateau->jeu(), static_cast<JeuDuPlateau*>(&jouee));

    // Snapshots of the other window's attempts and pic positions, both compared unchanged at the
    // end.
    const auto essaisAutre = autre.Essai;
    QList<QPoint> positionsAutre;
    for (const DragPic& pic : std::as_const(autre.CanvPlateau->mPics))
        positionsAutre << QPoint(pic.x, pic.y);

    // The pick-area pawn of the first colour in play, dropped in column 1.
    const qint16 couleur = jouee.CoulPions[0];
    // Off-canvas start, so the QVERIFY below fails if no pick pawn of that colour is found; with
    // several matches the last one wins.
    QPoint depart(-100, -100);
    for (const DragPic& pic : std::as_const(jouee.CanvPlateau->mPics)) {
        if (pic.id == couleur && pic.x > Geometrie::XLimitePioche)
            depart = QPoint(pic.x, pic.y);
    }
    QVERIFY(depart.x() > 0);
    // Column 1's hole on the current attempt, computed from Geometrie rather than through the
    // fixture, which knows only the first window.
    const QPoint trou(Geometrie::XColonne(1), Geometrie::YEssai(jouee.NoCoup));
    QTest::mousePress(jouee.CanvPlateau, Qt::LeftButton, Qt::NoModifier, depart);
    // Moves through the midpoint before reaching the hole, so the drag crosses the board in two
    // steps like a real gesture.
    QTest::mouseMove(jouee.CanvPlateau, (depart + trou) / 2);
    QTest::mouseMove(jouee.CanvPlateau, trou);
    QTest::mouseRelease(jouee.CanvPlateau, Qt::LeftButton, Qt::NoModifier, trou);

    // Only the played window's model changes: its column 1 on the current attempt now holds the
    // colour.
    QCOMPARE(jouee.Essai[1][jouee.NoCoup], couleur);
    QCOMPARE(autre.Essai, essaisAutre);
    QList<QPoint> positionsApres;
    for (const DragPic& pic : std::as_const(autre.CanvPlateau->mPics))
        positionsApres << QPoint(pic.x, pic.y);
    QCOMPARE(positionsApres, positionsAutre);
}

PIONCODE_TEST_MAIN(TestGlisser)
#include "tst_glisser.moc"
