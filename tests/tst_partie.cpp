// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the board: won, lost, given up; validating, clearing and
// copying rows; new games from the buttons and from the current attempt.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "game/Regles.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using Rangee = PartieDeTest::Rangee;
// Registers both types with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// them as data columns in the modifier-copy test.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {
// Length in ticks given to the fake platform for the "Bravo" sound in init. The timing checks add
// it to predict when the hood starts moving after a win (bravo + DureeBravo + 20).
constexpr quint64 DureeBravo = 90;
// Length in ticks given to the "Aaah_decuC" sound. A lost game waits for it to end before the
// shake, so the expected moments are aaah + DureeAaah + 20 and later.
constexpr quint64 DureeAaah = 150;

// Expected sound list of n copies of one name, such as one peg sound per hole or one "Whit" per
// cleared pawn. With n = 0 it gives an empty list.
QStringList fois(int n, const QString& son)
{
    return QStringList(n, son);
}
}

// Qt Test class. Each private slot is a test, and each `_data` slot supplies its rows. init and
// cleanup run around every row, so each row plays on its own fresh PartieDeTest.
class TestPartie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void unePartieGagneeOuvreLeCapotEtVerrouille_data();
    void unePartieGagneeOuvreLeCapotEtVerrouille();
    void laSeiziemeTentativeDecide_data();
    void laSeiziemeTentativeDecide();
    void abandonnerOuvreLeCapotApresLAvoirSecoue_data();
    void abandonnerOuvreLeCapotApresLAvoirSecoue();
    void unEssaiQuiContinueMonteLaZoneDUneLigne();
    void validerAvecUnModificateurCopieSurLaLigneSuivante_data();
    void validerAvecUnModificateurCopieSurLaLigneSuivante();
    void leBoutonRougeEffaceUnPionToutesLesCinqTicks_data();
    void leBoutonRougeEffaceUnPionToutesLesCinqTicks();
    void leBoutonRougeSurUneLigneVideFaitPouet();
    void copierLEssaiPrecedent_data();
    void copierLEssaiPrecedent();
    void lesBoutonsDUnePartieFinieEnCommencentUneAutre_data();
    void lesBoutonsDUnePartieFinieEnCommencentUneAutre();
    void effacerLEssaiDUnePartieFinieNeFaitQuePouet();
    void creerCombinaisonDepuisUnEssaiValide_data();
    void creerCombinaisonDepuisUnEssaiValide();
    void creerCombinaisonRefuseUnEssaiHorsNiveau_data();
    void creerCombinaisonRefuseUnEssaiHorsNiveau();
    void creerCombinaisonApresLaFinRejoueLeMemeCode_data();
    void creerCombinaisonApresLaFinRejoueLeMemeCode();
    void enModeTestLesFichesSuiventLesColonnes();
    void uneOperationLanceeAvecLePlateauLibreRapporteEtContinue_data();
    void uneOperationLanceeAvecLePlateauLibreRapporteEtContinue();
    void uneValeurInutiliseeDansUneColonneUtiliseeEstRapportee_data();
    void uneValeurInutiliseeDansUneColonneUtiliseeEstRapportee();
    void unPionAbsentDeSonTrouEstRapporte_data();
    void unPionAbsentDeSonTrouEstRapporte();
    void laReponseDUnePartieFinieNeChangePlus();
    void unClicPendantLaValidationEstRefuse();
    void laReponseViveNAttendNiNeTraiteRien_data();
    void laReponseViveNAttendNiNeTraiteRien();
    void unGlisserArriveJusteApresUnDepotEstPris();
    void sansEffetsSonoresUnePartieEstMuette();
    void unePartieMouvementeeNeRapporteRien_data();
    void unePartieMouvementeeNeRapporteRien();

private:
    // Colours of the code in pick-area indexes, -1 a hole.
    Rangee code(const QList<int>& indexes) const;
    // The board and the flags of a finished game.
    void verifierPartieFinie(int pegsNoirs) const;
    // The live answer of the current row is its evaluation against the code.
    void verifierReponseVive() const;

    // The game under test. It is created in init and released in cleanup, and the helpers
    // dereference it, so they may only be called between the two.
    std::unique_ptr<PartieDeTest> p;
};

// Builds a row from pick-area indexes: -1 stays a hole and any other index becomes
// p->couleur(index). Slots not written stay -2. Callers pass exactly as many indexes as the board
// has holes.
Rangee TestPartie::code(const QList<int>& indexes) const
{
    Rangee r{};
    r.fill(-2);
    // A 4-hole board fills slots 1 to 4 and a 6-hole board fills slots 0 to 5. For example, {3, 0,
    // 5, 1} on 4 holes gives slots 0 and 5 the value -2 and slots 1 to 4 the four colours.
    int c = p->fenetre().NbTrous == 4 ? 1 : 0;
    for (int i : indexes)
        r[c++] = i < 0 ? qint16(-1) : p->couleur(i);
    return r;
}

// Checks a finished game. Exactly one of Gagne and Perdu is set, the start row equals the current
// row, no sprite -9, -8 or -12 is left, and the last sprite is id -1 at (114, -10). The current
// row has pegsNoirs blacks, and the menu flag and operation flag are back to rest. Each row from 0
// to NoCoup shows its pawns and a peg sprite exactly where its answer is set.
void TestPartie::verifierPartieFinie(int pegsNoirs) const
{
    const PartieDeTest& q = *p;
    const WinMain& w = q.fenetre();
    const DragCanvas& c = q.toile();
    // With bools, != holds only when one flag is set and the other is not.
    QVERIFY(w.Gagne != w.Perdu);
    QCOMPARE(w.DebCoup, w.NoCoup);
    // The lookup of id -12 must yield -1 here, while an active game shows that sprite at (114,
    // 30).
    QCOMPARE(c.PicIDNo(-12), qint16(-1));
    QCOMPARE(c.mPics.last().id, -1);
    QCOMPARE(QPoint(c.mPics.last().x, c.mPics.last().y), QPoint(114, -10));
    QCOMPARE(q.nombre(-9), 0);
    QCOMPARE(q.nombre(-8), 0);
    int noirs = 0;
    // All six slots are counted. The two slots a 4-hole board leaves unused never hold 1, so a won
    // 4-hole game still counts 4.
    for (int s = 0; s < 6; ++s)
        noirs += w.EssaiReponse[s][w.NoCoup] == 1 ? 1 : 0;
    QCOMPARE(noirs, pegsNoirs);
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(App::instance()->OpEnCours, false);
    // Every validated row shows its pawns and its pegs.
    for (int k = 0; k <= w.NoCoup; ++k) {
        QCOMPARE(q.pionsAffiches(k), q.ligne(k));
        for (int s = 0; s < 6; ++s) {
            bool vue = false;
            for (const DragPic& d : std::as_const(c.mPics))
                vue = vue || (d.id == -2 && d.x == Geometrie::XFiche(s) && d.y == Geometrie::YFiche(s, k));
            // A peg must be drawn exactly where the answer is 0 or 1, and none where it is
            // negative.
            QCOMPARE(vue, w.EssaiReponse[s][k] >= 0);
        }
    }
}

// Recomputes the answer of the current row with Regles::Evaluer against the code and compares it
// with the stored one as a multiset.
void TestPartie::verifierReponseVive() const
{
    const PartieDeTest& q = *p;
    const WinMain& w = q.fenetre();
    std::array<qint16, 6> attendu = Regles::Evaluer(q.ligne(), w.Combinaison).pegs;
    std::array<qint16, 6> reponse{};
    for (int s = 0; s < 6; ++s)
        reponse[s] = w.EssaiReponse[s][w.NoCoup];
    // The pegs may land in any slot order, so both sides are sorted before comparing. For example,
    // stored {1, 0, -2, ...} and computed {0, 1, -2, ...} then match.
    std::sort(attendu.begin(), attendu.end());
    std::sort(reponse.begin(), reponse.end());
    QCOMPARE(reponse, attendu);
}

// Gives the fake platform known lengths for the two sounds the game waits on, so the expected
// moments of later sounds are exact numbers.
void TestPartie::init()
{
    p = std::make_unique<PartieDeTest>();
    p->f().dureesSons.insert(QStringLiteral("Bravo"), DureeBravo);
    p->f().dureesSons.insert(QStringLiteral("Aaah_decuC"), DureeAaah);
}

void TestPartie::cleanup()
{
    // Releasing the game here keeps one row's board from leaking into the next. Fncts::DrapMenu is
    // a shared static, so each test that sets it false puts it back to true itself.
    p.reset();
}

// Levels 0, 1 and 2 are Débutant, Normal and Expert. The six plain rows cut the same
// distinct-colour code to the hole count; the extra rows add repeats, which need Normal or Expert,
// and holes, which need Expert.
void TestPartie::unePartieGagneeOuvreLeCapotEtVerrouille_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("combinaison");
    for (int trous : {4, 6}) {
        for (int niveau : {0, 1, 2}) {
            QList<int> c{3, 0, 5, 1, 2, 4};
            QTest::addRow("%d holes, level %d", trous, niveau) << trous << niveau << c.mid(0, trous);
        }
    }
    // Colour 7 needs the 8 colours that the test starts the game with.
    QTest::newRow("4 holes, Expert, repeated colour") << 4 << 2 << QList<int>{2, 2, 7, 2};
    QTest::newRow("6 holes, Normal, repeated colour") << 6 << 1 << QList<int>{1, 1, 1, 6, 6, 0};
    QTest::newRow("4 holes, Expert, a hole in the code is left empty") << 4 << 2 << QList<int>{2, -1, 7, 0};
    // Composing this code leaves the row empty. The win then expects six blacks, so a hole matched
    // by a hole scores black.
    QTest::newRow("6 holes, Expert, a code of holes only, row left empty") << 6 << 2 << QList<int>{-1, -1, -1, -1, -1, -1};
}

void TestPartie::unePartieGagneeOuvreLeCapotEtVerrouille()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(QList<int>, combinaison);
    p->nouvellePartie(trous, 8, niveau);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->changerCode(code(combinaison));
    // A wrong attempt first, then the right one.
    p->composer(code(QList<int>(trous, 4)));
    p->valider();
    QCOMPARE(w.NoCoup, qint16(1));
    p->composer(w.Combinaison);
    QCOMPARE(p->ligne(), w.Combinaison);
    // Clears the fake platform's records so that only the winning validation's sounds, moments and
    // frames are compared.
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();

    p->valider();

    FakePlatform& f = p->f();
    QStringList attendu{QStringLiteral("Glass")};
    // Glass opens the validation, then one Enterprise_4 per hole (one black each), then the cheer,
    // then WindUp as the hood rises.
    attendu << fois(trous, QStringLiteral("Enterprise_4")) << QStringLiteral("Bravo") << QStringLiteral("WindUp");
    QCOMPARE(f.sons, attendu);
    const quint64 t0 = f.momentsSons.first();
    // The first peg sounds 10 ticks after Glass and each next one 20 ticks later. With 6 holes the
    // pegs fall at t0+10, 30, 50, 70, 90 and 110, and Bravo at t0+130.
    for (int i = 0; i < trous; ++i)
        QCOMPARE(f.momentsSons.at(1 + i), t0 + 10 + 20 * i);
    const quint64 bravo = f.momentsSons.at(1 + trous);
    QCOMPARE(bravo, t0 + 10 + 20 * trous);
    // The hood waits for the cheer to end, then 20 ticks more.
    QCOMPARE(f.momentsSons.last(), bravo + DureeBravo + 20);
    // The 21 frames are the hood going up; a win adds no shake.
    QCOMPARE(c.nbImagesAnimees() - images, quint64(21));
    QVERIFY(w.Gagne);
    QVERIFY(!w.Perdu);
    QCOMPARE(w.NoCoup, qint16(1));
    QCOMPARE(p->codeAffiche(), w.Combinaison);
    verifierPartieFinie(trous);
    QCOMPARE(f.boites, QStringList());
    QCOMPARE(f.beeps, 0);

    // The locked hood no longer reacts.
    f.effacer();
    // (114, 10) is on the hood. After the win the click must play nothing, add no sprite -13 and
    // leave JoueurAtriche false.
    p->cliquer(QPoint(114, 10));
    QCOMPARE(f.sons, QStringList());
    QCOMPARE(p->nombre(-13), 0);
    QVERIFY(!w.JoueurAtriche);
}

// Every hole count and level is lost at the sixteenth attempt. One row instead wins there, to show
// that the last attempt can still win.
void TestPartie::laSeiziemeTentativeDecide_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("gagne");
    for (int trous : {4, 6}) {
        for (int niveau : {0, 1, 2})
            QTest::addRow("%d holes, level %d, lost", trous, niveau) << trous << niveau << false;
    }
    QTest::newRow("4 holes, Normal, won at the last attempt") << 4 << 1 << true;
}

void TestPartie::laSeiziemeTentativeDecide()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(bool, gagne);
    // faux6 swaps each pair of neighbours, so every colour is present but none is in place. It
    // gets only whites and never wins: for 4 holes, {1, 0, 3, 2} against {0, 1, 2, 3} gives four
    // whites.
    const QList<int> code6{0, 1, 2, 3, 4, 5};
    const QList<int> faux6{1, 0, 3, 2, 5, 4};
    p->nouvellePartie(trous, 6, niveau);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->changerCode(code(code6.mid(0, trous)));
    const Rangee faux = code(faux6.mid(0, trous));

    // Fifteen wrong attempts, rows 0 to 14. After each one, sprites -9 and -8 climb 24 pixels from
    // y 435, so after the first they are at y 411 and after the fifteenth at y 75.
    for (int k = 0; k < 15; ++k) {
        p->composer(faux);
        p->valider();
        QCOMPARE(w.NoCoup, qint16(k + 1));
        QCOMPARE(p->position(-9), QPoint(116, 435 - 24 * (k + 1)));
        QCOMPARE(p->position(-8), QPoint(116, 435 - 24 * (k + 1)));
    }
    QCOMPARE(p->f().boites, QStringList());
    // Row 15 is the last row, so this validation ends the game either way.
    p->composer(gagne ? w.Combinaison : faux);
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();

    p->valider();

    FakePlatform& f = p->f();
    QStringList attendu{QStringLiteral("Glass")};
    if (gagne) {
        attendu << fois(trous, QStringLiteral("Enterprise_4")) << QStringLiteral("Bravo") << QStringLiteral("WindUp");
    } else {
        attendu << fois(trous, QStringLiteral("Enterprise_3")) << QStringLiteral("Aaah_decuC") << QStringLiteral("Good_Bad")
                << QStringLiteral("WindUp");
        // The shake waits for the sigh to end and 20 ticks more; the hood opens 64 frames and 15 ticks later.
        const quint64 aaah = f.momentsSons.at(1 + trous);
        // For example, if the sigh starts at tick a, Good_Bad sounds at a+170 and WindUp at
        // a+170+79 = a+249.
        QCOMPARE(f.momentsSons.at(2 + trous), aaah + DureeAaah + 20);
        QCOMPARE(f.momentsSons.at(3 + trous), aaah + DureeAaah + 20 + 64 + 15);
    }
    QCOMPARE(f.sons, attendu);
    // A loss adds the 64 frames of the shake to the 21 of the hood.
    QCOMPARE(c.nbImagesAnimees() - images, quint64(gagne ? 21 : 64 + 21));
    QCOMPARE(w.Gagne, gagne);
    QCOMPARE(w.Perdu, !gagne);
    // NoCoup stays on the last row; no row 16 is opened.
    QCOMPARE(w.NoCoup, qint16(15));
    verifierPartieFinie(gagne ? trous : 0);
    QCOMPARE(f.boites, QStringList());
    QCOMPARE(f.beeps, 0);
}

void TestPartie::abandonnerOuvreLeCapotApresLAvoirSecoue_data()
{
    QTest::addColumn<int>("niveau");
    QTest::newRow("Expert") << 2;
    // At Normal a row with empty holes is still accepted by the validation.
    QTest::newRow("Normal: rows with holes are still validated") << 1;
}

void TestPartie::abandonnerOuvreLeCapotApresLAvoirSecoue()
{
    QFETCH(int, niveau);
    // The last colour is not in the code: the pawn left on the row would earn no peg.
    p->nouvellePartie(6, 10, niveau, {0, 1, 2, 3, 4, 5});
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // Row 0 {0, 1, 2} has three pawns in place against the code, giving three blacks. Row 1 {1, 2,
    // 3} has three pawns each one column off, giving three whites; the checks below count exactly
    // that.
    for (int k = 0; k < 2; ++k) {
        p->composer(p->rangee({k, k + 1, k + 2}));
        p->valider();
    }
    // Row 2 is left unvalidated with a single pawn in column 4.
    p->poser(p->couleur(9), 4);
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();
    const quint64 t0 = p->f().ticks();

    // As the reveal command does it.
    Fncts::DrapMenu = false;
    w.TestFinDePartie(true);
    Fncts::DrapMenu = true;

    QCOMPARE(p->f().sons, (QStringList{QStringLiteral("Good_Bad"), QStringLiteral("WindUp")}));
    QCOMPARE(p->f().momentsSons.first(), t0 + 20);
    QCOMPARE(c.nbImagesAnimees() - images, quint64(64 + 21));
    // 20 ticks before the shake, 64 frames of shake, 15 ticks, then 21 frames of hood: 120 ticks
    // in all, with each frame counted as one tick.
    QCOMPARE(p->f().ticks() - t0, quint64(20 + 64 + 15 + 21));
    QVERIFY(w.Perdu);
    QVERIFY(!w.Gagne);
    QCOMPARE(w.NoCoup, qint16(2));
    QCOMPARE(w.DebCoup, qint16(2));
    QCOMPARE(c.PicIDNo(-12), qint16(-1));
    QCOMPARE(p->position(-1), QPoint(114, -10));
    QCOMPARE(p->nombre(-9), 0);
    QCOMPARE(p->nombre(-8), 0);
    QCOMPARE(p->f().boites, QStringList());

    // The whole finished board: the validated rows with their pegs (three blacks, then three
    // whites), the row given up keeps its pawn and gets no peg, the code lies uncovered.
    verifierPartieFinie(0);
    QCOMPARE(p->ligne(0), p->rangee({0, 1, 2, -1, -1, -1}));
    QCOMPARE(p->ligne(1), p->rangee({1, 2, 3, -1, -1, -1}));
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1, 9, -1}));
    for (int k = 0; k < 2; ++k) {
        int noirs = 0;
        int blancs = 0;
        for (int s = 0; s < 6; ++s) {
            noirs += w.EssaiReponse[s][k] == 1 ? 1 : 0;
            blancs += w.EssaiReponse[s][k] == 0 ? 1 : 0;
        }
        QCOMPARE(noirs, k == 0 ? 3 : 0);
        QCOMPARE(blancs, k == 0 ? 0 : 3);
    }
    // Six peg sprites: three from row 0 and three from row 1, none from the given-up row.
    QCOMPARE(p->nombre(-2), 6);
    QCOMPARE(p->codeAffiche(), w.Combinaison);
    QVERIFY(!w.JoueurAtriche);
    QCOMPARE(p->f().beeps, 0);

    // Nothing on the board plays any more: the hood is locked, the row takes no pawn.
    p->f().effacer();
    // The hood click is silent, as after a win. The refused pawn gives the one Pouet, and the row
    // keeps its single 9.
    p->cliquer(QPoint(114, 10));
    p->poser(p->couleur(0), 0);
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1, 9, -1}));
    QCOMPARE(p->nombre(-13), 0);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    QVERIFY(w.Perdu);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::unEssaiQuiContinueMonteLaZoneDUneLigne()
{
    // Code {0, 1, 2, 3} on a 4-hole board at Normal with 6 colours.
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    // A check mark travels with the zone.
    p->cliquer(p->trou(3), Qt::ShiftModifier);
    p->composer(p->rangee({1, 5, 2, 4}));
    p->f().effacer();
    // Keeps the mask of sprite -8 so it can be checked that the check mark is drawn the same after
    // the zone moves.
    const QImage marques = p->lutin(-8)->image.mask();

    p->valider();

    // A white for the 1, a black for the 2, in a random order; then the zone moves.
    QStringList sons = p->f().sons;
    QCOMPARE(sons.size(), 4);
    QCOMPARE(sons.takeFirst(), QStringLiteral("Glass"));
    QCOMPARE(sons.takeLast(), QStringLiteral("WindUp"));
    sons.sort();
    // Row {1, 5, 2, 4}: the 2 is in place (black, Enterprise_4) and the 1 is in the code elsewhere
    // (white, Enterprise_3). The 5 and the 4 score nothing.
    QCOMPARE(sons, (QStringList{QStringLiteral("Enterprise_3"), QStringLiteral("Enterprise_4")}));
    QCOMPARE(w.NoCoup, qint16(1));
    QCOMPARE(w.DebCoup, qint16(0));
    // One row up from y 435.
    QCOMPARE(p->position(-9), QPoint(116, 411));
    QCOMPARE(p->position(-8), QPoint(116, 411));
    QCOMPARE(p->lutin(-8)->image.mask(), marques);
    QVERIFY(w.CasesChecked[3]);
    QCOMPARE(p->nombre(-2), 2);
    // The current row is now row 1, and it starts empty.
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));
    verifierReponseVive();
    // The next row takes pawns; the validated one no longer changes.
    const Rangee ligne0 = p->ligne(0);
    p->poser(p->couleur(4), 1);
    // Dragging a pawn out of row 0 to (150, 300) must leave that validated row as it was.
    p->glisser(p->trou(2, 0), QPoint(150, 300));
    QCOMPARE(p->ligne(0), ligne0);
    QCOMPARE(p->ligne(), p->rangee({4, -1, -1, -1}));
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::validerAvecUnModificateurCopieSurLaLigneSuivante_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
    QTest::addColumn<Qt::MouseButton>("bouton");
    // Shift, Option and Control with a left click, and a plain right click, must all validate and
    // copy in the same way.
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::LeftButton;
    QTest::newRow("Option") << Qt::KeyboardModifiers(Qt::AltModifier) << Qt::LeftButton;
    QTest::newRow("Control") << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::LeftButton;
    QTest::newRow("contextual click") << Qt::KeyboardModifiers() << Qt::RightButton;
}

void TestPartie::validerAvecUnModificateurCopieSurLaLigneSuivante()
{
    QFETCH(Qt::KeyboardModifiers, modificateurs);
    QFETCH(Qt::MouseButton, bouton);
    p->nouvellePartie(6, 8, 1, {0, 1, 2, 3, 4, 5});
    WinMain& w = p->fenetre();
    p->composer(p->rangee({0, 1, 5, -1, 7, 3}));
    const Rangee essai = p->ligne();
    p->f().effacer();

    // An empty path makes this a click on the green button with the given modifiers and button.
    p->glisser(PartieDeTest::BoutonOk, QList<QPoint>{}, modificateurs, bouton);

    QCOMPARE(w.NoCoup, qint16(1));
    QCOMPARE(p->ligne(0), essai);
    QCOMPARE(p->ligne(), essai);
    QCOMPARE(p->pionsAffiches(), essai);
    // Diapo is the copy's sound. It comes after the WindUp of the zone moving to the new row.
    QCOMPARE(p->f().sons.mid(p->f().sons.size() - 2), (QStringList{QStringLiteral("WindUp"), QStringLiteral("Diapo")}));
    // The copy starts once the zone has reached the new row.
    const quint64 windUp = p->f().momentsSons.at(p->f().sons.size() - 2);
    // The copy starts 13 ticks after WindUp.
    QCOMPARE(p->f().momentsSons.last(), windUp + 13);
    verifierReponseVive();
    // The copy request is cleared once it has been done.
    QCOMPARE(w.DrapCopyCheck, false);
    QCOMPARE(p->f().boites, QStringList());

    // An empty row validated the same way has nothing to copy.
    p->f().effacer();
    p->effacer();
    // The empty row is still validated (NoCoup 2), but with nothing to copy the copy only plays
    // Pouet.
    p->glisser(PartieDeTest::BoutonOk, QList<QPoint>{}, modificateurs, bouton);
    QCOMPARE(w.NoCoup, qint16(2));
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1, -1, -1}));
    QCOMPARE(p->f().sons.last(), QStringLiteral("Pouet"));
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::leBoutonRougeEffaceUnPionToutesLesCinqTicks_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<QList<int>>("colonnes");
    // Columns are board columns: 1 to 4 on 4 holes, 0 to 5 on 6 holes.
    QTest::newRow("4 holes, columns 1, 2 and 4") << 4 << QList<int>{1, 2, 4};
    QTest::newRow("6 holes, every column") << 6 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("6 holes, the last column only") << 6 << QList<int>{5};
}

void TestPartie::leBoutonRougeEffaceUnPionToutesLesCinqTicks()
{
    QFETCH(int, trous);
    QFETCH(QList<int>, colonnes);
    p->nouvellePartie(trous, 12, 1);
    WinMain& w = p->fenetre();
    for (int col : colonnes)
        p->poser(p->couleur(col + 3), col);
    const auto sprites = p->toile().mPics.size();
    p->f().effacer();

    p->effacer();

    // One Whit per cleared pawn, each 5 ticks after the one before.
    QCOMPARE(p->f().sons, fois(colonnes.size(), QStringLiteral("Whit")));
    for (int i = 1; i < colonnes.size(); ++i)
        QCOMPARE(p->f().momentsSons.at(i) - p->f().momentsSons.at(i - 1), quint64(5));
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1, -1, -1}));
    QCOMPARE(p->pionsAffiches(), p->ligne());
    // Each cleared pawn takes its sprite off the canvas.
    QCOMPARE(p->toile().mPics.size(), sprites - colonnes.size());
    verifierReponseVive();
    QCOMPARE(w.NoCoup, qint16(0));
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::leBoutonRougeSurUneLigneVideFaitPouet()
{
    p->nouvellePartie(4, 6, 0);
    const auto sprites = p->toile().mPics.size();
    p->effacer();
    // An empty row has nothing to clear: one Pouet and the sprite count unchanged.
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    QCOMPARE(p->toile().mPics.size(), sprites);
    // The Edit menu's command does the same.
    p->f().effacer();
    p->fenetre()._EditEffEss_Action();
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::copierLEssaiPrecedent_data()
{
    QTest::addColumn<int>("trous");
    // An empty list means no row is validated before the copy, so the current row is row 0.
    QTest::addColumn<QList<int>>("precedent");  // the validated attempt; empty: none
    QTest::addColumn<QList<int>>("courant");
    QTest::addColumn<bool>("copie");
    QTest::newRow("attempt 0 has nothing before it") << 4 << QList<int>{} << QList<int>{1, -1, -1, -1} << false;
    QTest::newRow("an attempt validated empty is not copied") << 4 << QList<int>{-1, -1, -1, -1} << QList<int>{2, -1, 3, -1}
                                                              << false;
    QTest::newRow("copy onto an empty row, 4 holes") << 4 << QList<int>{1, -1, 3, 0} << QList<int>{-1, -1, -1, -1} << true;
    QTest::newRow("copy replaces the pawns already there") << 4 << QList<int>{1, -1, 3, 0} << QList<int>{2, 2, 2, 2} << true;
    QTest::newRow("copy onto a row, 6 holes") << 6 << QList<int>{5, 4, 3, 2, 1, 0} << QList<int>{-1, 0, -1, 0, -1, 0} << true;
}

void TestPartie::copierLEssaiPrecedent()
{
    QFETCH(int, trous);
    QFETCH(QList<int>, precedent);
    QFETCH(QList<int>, courant);
    QFETCH(bool, copie);
    // Every slot of the code is colour 5. The rows here score at most a black and never win, so
    // the game stays open.
    p->nouvellePartie(trous, 6, 1, {5, 5, 5, 5, 5, 5});
    WinMain& w = p->fenetre();
    if (!precedent.isEmpty()) {
        p->composer(code(precedent));
        p->valider();
    }
    p->composer(code(courant));
    const Rangee avant = p->ligne();
    p->f().effacer();
    const quint64 t0 = p->f().ticks();

    // The menu action reports true whether it copies or only plays Pouet.
    QCOMPARE(w._EditCopiEss_Action(), true);

    if (copie) {
        // NoCoup - 1 is the row just validated.
        QCOMPARE(p->ligne(), p->ligne(w.NoCoup - 1));
        QCOMPARE(p->f().sons, QStringList{QStringLiteral("Diapo")});
        // 40 ticks to see the copy; the live answer itself does not wait.
        QCOMPARE(p->f().ticks() - t0, quint64(40));
    } else {
        // A refused copy leaves the pawns already placed as they were.
        QCOMPARE(p->ligne(), avant);
        QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    }
    QCOMPARE(p->pionsAffiches(), p->ligne());
    verifierReponseVive();
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::lesBoutonsDUnePartieFinieEnCommencentUneAutre_data()
{
    QTest::addColumn<QPoint>("bouton");
    QTest::addColumn<bool>("gagne");
    QTest::newRow("green button after a won game") << PartieDeTest::BoutonOk << true;
    QTest::newRow("red button after a won game") << PartieDeTest::BoutonEff << true;
    QTest::newRow("green button after giving up") << PartieDeTest::BoutonOk << false;
    QTest::newRow("red button after giving up") << PartieDeTest::BoutonEff << false;
}

void TestPartie::lesBoutonsDUnePartieFinieEnCommencentUneAutre()
{
    QFETCH(QPoint, bouton);
    QFETCH(bool, gagne);
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    // The peek and the check mark are made first so that the new game has to undo them.
    p->cliquer(PartieDeTest::Capot);
    p->cliquer(p->trou(2), Qt::ShiftModifier);
    p->composer(w.Combinaison);
    if (gagne) {
        p->valider();
    } else {
        Fncts::DrapMenu = false;
        w.TestFinDePartie(true);
        Fncts::DrapMenu = true;
    }
    QVERIFY(w.Gagne || w.Perdu);
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();

    // After either ending, the green and the red button alike start a new game.
    p->cliquer(bouton);

    QVERIFY(!w.Gagne);
    QVERIFY(!w.Perdu);
    QCOMPARE(w.NoCoup, qint16(0));
    QCOMPARE(w.DebCoup, qint16(0));
    QVERIFY(!w.JoueurAtriche);
    // Every check mark is cleared.
    QCOMPARE(w.CasesChecked, (std::array<bool, 6>{}));
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));
    QCOMPARE(p->nombre(-2), 0);
    QCOMPARE(p->nombre(-13), 0);
    QCOMPARE(p->position(-9), QPoint(116, 435));
    // Sprite -12 is back at (114, 30) as the last sprite, as at the start of a game.
    QCOMPARE(p->position(-12), QPoint(114, 30));
    QCOMPARE(c.mPics.last().id, -12);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Beep3")});
    // Beep3 and 24 frames for the new board.
    QCOMPARE(c.nbImagesAnimees() - images, quint64(24));
    QCOMPARE(App::instance()->OpEnCours, false);
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(p->f().boites, QStringList());
    // The new game plays at once.
    p->poser(p->couleur(1), 2);
    QCOMPARE(p->ligne(), p->rangee({-1, 1, -1, -1}));
}

void TestPartie::effacerLEssaiDUnePartieFinieNeFaitQuePouet()
{
    p->nouvellePartie(6, 6, 1, {0, 1, 2, 3, 4, 5});
    WinMain& w = p->fenetre();
    p->composer(w.Combinaison);
    p->valider();
    QVERIFY(w.Gagne);
    const auto sprites = p->toile().mPics.size();
    const Rangee ligne = p->ligne();
    p->f().effacer();

    // After a win the Edit command still reports true, but it only plays Pouet: the game stays
    // won, and the row and sprites are untouched.
    QCOMPARE(w._EditEffEss_Action(), true);

    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Pouet")});
    QVERIFY(w.Gagne);
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(p->toile().mPics.size(), sprites);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::creerCombinaisonDepuisUnEssaiValide_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("essai");
    QTest::addColumn<bool>("modeTest");
    // Each row fits its level: Débutant takes distinct colours and no hole, Normal takes repeats,
    // and Expert takes holes and repeats, down to a row of holes only.
    QTest::newRow("Débutant, 4 different colours") << 4 << 0 << QList<int>{2, 0, 5, 1} << false;
    QTest::newRow("Normal, 6 holes with repeats") << 6 << 1 << QList<int>{2, 2, 0, 0, 5, 5} << false;
    QTest::newRow("Expert, a hole and a repeat") << 4 << 2 << QList<int>{3, -1, 3, 4} << false;
    QTest::newRow("Expert, an empty row: a code of holes") << 6 << 2 << QList<int>{-1, -1, -1, -1, -1, -1} << false;
    QTest::newRow("in test mode, Zoum first") << 4 << 1 << QList<int>{1, 1, 2, 3} << true;
}

void TestPartie::creerCombinaisonDepuisUnEssaiValide()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(QList<int>, essai);
    QFETCH(bool, modeTest);
    p->nouvellePartie(trous, 6, niveau);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->composer(code(essai));
    const Rangee nouveauCode = code(essai);
    QCOMPARE(p->ligne(), nouveauCode);
    // Test mode is set directly. The new game plays Zoum first and clears TricheTest.
    w.TricheTest = modeTest;
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();

    QCOMPARE(w._FichierNouvPartEssai_Action(), true);

    QCOMPARE(w.Combinaison, nouveauCode);
    QCOMPARE(w.NoCoup, qint16(0));
    QCOMPARE(w.DebCoup, qint16(0));
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1, -1, -1}));
    QVERIFY(!w.TricheTest);
    QStringList sons{QStringLiteral("WindUp"), QStringLiteral("WindUp")};
    if (modeTest)
        sons.prepend(QStringLiteral("Zoum"));
    QCOMPARE(p->f().sons, sons);
    // Up in 21 frames, open for 30 ticks, down in 21 frames.
    QCOMPARE(c.nbImagesAnimees() - images, quint64(42));
    // The first WindUp is the hood going up, and the last is the hood coming down after 21 frames
    // and 30 open ticks.
    const quint64 monte = p->f().momentsSons.at(sons.size() - 2);
    QCOMPARE(p->f().momentsSons.last() - monte, quint64(21 + 30));
    // 21 + 30 + 21 = 72 ticks from the hood rising until the action returns.
    QCOMPARE(p->f().ticks() - monte, quint64(21 + 30 + 21));
    QCOMPARE(p->position(-12), QPoint(114, 30));
    QCOMPARE(c.mPics.last().id, -12);
    // The new code lies under the hood.
    QCOMPARE(p->codeAffiche(), nouveauCode);
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(p->f().boites, QStringList());
    QCOMPARE(p->f().dialogues.size(), 0);
}

void TestPartie::creerCombinaisonRefuseUnEssaiHorsNiveau_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("combinaison");
    QTest::addColumn<QList<int>>("essai");
    QTest::addColumn<QString>("nomNiveau");
    QTest::newRow("Débutant, a repeated colour") << 0 << QList<int>{0, 1, 2, 3} << QList<int>{4, 4, 1, 2} << "Débutant";
    // In {2, 5, 5, 1} against {5, 2, 3, 4} the first 5 already scores a white. The second 5 is a
    // repeat, which Débutant refuses all the same.
    QTest::newRow("Débutant, the repeat after its white match (2 5 5 6 against 5 2 3 4)")
        << 0 << QList<int>{5, 2, 3, 4} << QList<int>{2, 5, 5, 1} << "Débutant";
    QTest::newRow("Débutant, an empty hole") << 0 << QList<int>{0, 1, 2, 3} << QList<int>{0, -1, 2, 3} << "Débutant";
    QTest::newRow("Normal, an empty hole") << 1 << QList<int>{0, 1, 2, 3} << QList<int>{4, 4, -1, 2} << "Normal";
    // An empty row has only holes, which Normal refuses.
    QTest::newRow("Normal, an empty row") << 1 << QList<int>{0, 1, 2, 3} << QList<int>{-1, -1, -1, -1} << "Normal";
}

void TestPartie::creerCombinaisonRefuseUnEssaiHorsNiveau()
{
    QFETCH(int, niveau);
    QFETCH(QList<int>, combinaison);
    QFETCH(QList<int>, essai);
    QFETCH(QString, nomNiveau);
    p->nouvellePartie(4, 6, niveau);
    WinMain& w = p->fenetre();
    p->changerCode(code(combinaison));
    p->composer(code(essai));
    const Rangee ligne = p->ligne();
    const auto sprites = p->toile().mPics.size();
    p->f().effacer();

    QCOMPARE(w._FichierNouvPartEssai_Action(), true);

    // The message uses \r between its two sentences, and the level name is inserted as the data
    // row gives it.
    const QString texte = QStringLiteral("La combinaison de votre essai n'est pas valide.\rElle doit être du niveau ") + nomNiveau
                          + QStringLiteral(".");
    // The journal holds the beep and then the dialog, in that order.
    QCOMPARE(p->f().journal, (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + texte}));
    const DialogueMessage d = p->f().dialogues.first();
    QCOMPARE(d.explication, QString());
    QCOMPARE(d.btnAction, QStringLiteral("Ok"));
    QCOMPARE(d.btnAnnuler, QString());
    QCOMPARE(d.btnAlternatif, QString());
    // Only an Ok button, no explanation and icon 0.
    QCOMPARE(d.icone, qint16(0));
    // The game goes on untouched.
    QCOMPARE(w.Combinaison, code(combinaison));
    QCOMPARE(p->ligne(), ligne);
    QCOMPARE(p->toile().mPics.size(), sprites);
    QCOMPARE(p->position(-12), QPoint(114, 30));
    QCOMPARE(w.NoCoup, qint16(0));
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestPartie::creerCombinaisonApresLaFinRejoueLeMemeCode_data()
{
    QTest::addColumn<bool>("gagne");
    QTest::newRow("after a won game") << true;
    QTest::newRow("after giving up a code with a hole and a repeat") << false;
}

void TestPartie::creerCombinaisonApresLaFinRejoueLeMemeCode()
{
    QFETCH(bool, gagne);
    // The won case uses Débutant with a distinct code. The given-up case uses Expert, so that a
    // code with a hole and repeats is allowed.
    p->nouvellePartie(6, 8, gagne ? 0 : 2);
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->changerCode(gagne ? code({7, 6, 5, 4, 3, 2}) : code({1, -1, 1, 4, 4, 0}));
    const Rangee ancien = w.Combinaison;
    if (gagne) {
        p->composer(ancien);
        p->valider();
    } else {
        // A wrong row is validated first, so that one row is on the board before the game is given
        // up.
        p->composer(code({1, 2, 3, 4, 5, 6}));
        p->valider();
        Fncts::DrapMenu = false;
        w.TestFinDePartie(true);
        Fncts::DrapMenu = true;
    }
    QVERIFY(w.Gagne || w.Perdu);
    p->f().effacer();
    const quint64 images = c.nbImagesAnimees();
    const quint64 t0 = p->f().ticks();

    // After the game has ended, the action starts a new game on the same code, not on the current
    // row.
    QCOMPARE(w._FichierNouvPartEssai_Action(), true);

    QCOMPARE(w.Combinaison, ancien);
    QCOMPARE(p->codeAffiche(), ancien);
    QVERIFY(!w.Gagne);
    QVERIFY(!w.Perdu);
    QCOMPARE(w.NoCoup, qint16(0));
    QCOMPARE(p->ligne(0), p->rangee({-1, -1, -1, -1, -1, -1}));
    QCOMPARE(p->nombre(-2), 0);
    // Built open: the hood only comes down, half a second later.
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("WindUp")});
    // After the half second open (the live answer of the new board does not wait).
    QCOMPARE(p->f().momentsSons.first(), t0 + 30);
    QCOMPARE(c.nbImagesAnimees() - images, quint64(21));
    QCOMPARE(p->position(-12), QPoint(114, 30));
    QCOMPARE(p->position(-9), QPoint(116, 435));
    QCOMPARE(p->f().boites, QStringList());
    QCOMPARE(p->f().dialogues.size(), 0);
}

void TestPartie::enModeTestLesFichesSuiventLesColonnes()
{
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    // Option plus Control on the hood turns on test mode.
    p->cliquer(PartieDeTest::Capot, Qt::AltModifier | Qt::ControlModifier);
    QVERIFY(w.TricheTest);
    // Column 1 black, column 2 nothing, columns 3 and 4 white.
    p->composer(p->rangee({0, 5, 1, 2}));
    p->f().effacer();

    p->valider();

    QCOMPARE(p->f().sons.mid(0, 4), (QStringList{QStringLiteral("Glass"), QStringLiteral("Enterprise_4"),
                                                QStringLiteral("Enterprise_3"), QStringLiteral("Enterprise_3")}));
    // With 4 holes, peg slots 0 and 1 stay -2, and slots 2 to 5 follow columns 1 to 4 in test
    // mode. So column 1 is black (1), column 2 has no peg (-1), and columns 3 and 4 are white (0).
    const std::array<qint16, 6> attendu{-2, -2, 1, -1, 0, 0};
    for (int s = 0; s < 6; ++s)
        QCOMPARE(w.EssaiReponse[s][0], attendu[s]);
    // The pegs lie in their slots: black at (25, 430), white at (35, 430) and (35, 440).
    QList<QPoint> noires;
    QList<QPoint> blanches;
    for (const DragPic& d : std::as_const(p->toile().mPics)) {
        if (d.id == -2)
            (d.image.picture() == w.ImageFiche(1).picture() ? noires : blanches) << QPoint(d.x, d.y);
    }
    QCOMPARE(noires, QList<QPoint>{QPoint(25, 430)});
    QCOMPARE(blanches, (QList<QPoint>{QPoint(35, 430), QPoint(35, 440)}));
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::uneOperationLanceeAvecLePlateauLibreRapporteEtContinue_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("texte");
    // Each operation expects DrapMenu to be false on entry. Calling it while the flag is true must
    // be reported and the operation must still run.
    QTest::newRow("AffichageReponse") << "AffichageReponse" << "AffichageReponse, DrapMenu should be False !";
    QTest::newRow("TestFinDePartie") << "TestFinDePartie" << "TestFinDePartie, DrapMenu should be False !";
    QTest::newRow("CopieEssai") << "CopieEssai" << "CopieEssai, DrapMenu should be False because it calls AffichageReponse !";
}

void TestPartie::uneOperationLanceeAvecLePlateauLibreRapporteEtContinue()
{
    QFETCH(QString, operation);
    QFETCH(QString, texte);
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    p->composer(p->rangee({3, 2, 1, 0}));
    p->valider();
    p->f().effacer();
    QCOMPARE(Fncts::DrapMenu, true);

    if (operation == QLatin1String("AffichageReponse"))
        QCOMPARE(w.AffichageReponse(false, true), false);  // an empty row cannot win at Normal
    else if (operation == QLatin1String("TestFinDePartie"))
        w.TestFinDePartie(true);
    else
        w.CopieEssai();

    // The journal starts with a beep, then the box with the operation's own text after the common
    // first line.
    QCOMPARE(p->f().journal.mid(0, 2),
             (QStringList{QStringLiteral("beep"), QStringLiteral("box:Error ! Please contact the authors.\n") + texte}));
    // What it calls expects the flag False as well and says so.
    for (const QString& b : std::as_const(p->f().boites))
        QVERIFY2(b.contains(QLatin1String("DrapMenu should be False")), qPrintable(b));
    // Then it does its work.
    if (operation == QLatin1String("TestFinDePartie"))
        QVERIFY(w.Perdu);
    else if (operation == QLatin1String("CopieEssai"))
        QCOMPARE(p->ligne(), p->ligne(0));
}

void TestPartie::uneValeurInutiliseeDansUneColonneUtiliseeEstRapportee_data()
{
    QTest::addColumn<int>("trous");
    // Writing -2 into a used column of row 0 puts a value there that no pawn can have.
    QTest::addColumn<QList<int>>("colonnes");  // the used columns given -2
    QTest::newRow("6 holes, column 0") << 6 << QList<int>{0};
    QTest::newRow("6 holes, columns 2 and 5") << 6 << QList<int>{2, 5};
    QTest::newRow("4 holes, column 3") << 4 << QList<int>{3};
}

void TestPartie::uneValeurInutiliseeDansUneColonneUtiliseeEstRapportee()
{
    QFETCH(int, trous);
    QFETCH(QList<int>, colonnes);
    p->nouvellePartie(trous, 6, 1);
    WinMain& w = p->fenetre();
    for (int c : colonnes)
        w.Essai[c][0] = -2;
    // AffichageReponse expects the flag false, so it is set to keep that report out of the boxes;
    // the test puts it back to true at the end.
    Fncts::DrapMenu = false;

    w.AffichageReponse(false, true);

    QStringList attendu;
    for (int c : colonnes)
        attendu << QStringLiteral("Error ! Please contact the authors.\nAffichageReponse, Propose(%1) = -2 and iNbre = %1 !").arg(c);
    QCOMPARE(p->f().boites, attendu);
    QCOMPARE(p->f().beeps, 0);
    // Those columns score no peg.
    int sansFiche = 0;
    for (int s = 0; s < 6; ++s)
        sansFiche += w.EssaiReponse[s][0] == -2 ? 1 : 0;
    // The unused slots of a 4-hole board plus the bad columns get no peg. For example, 4 holes
    // with column 3 bad gives 2 + 1 = 3 slots at -2.
    QCOMPARE(sansFiche, 6 - trous + int(colonnes.size()));
    Fncts::DrapMenu = true;
}

void TestPartie::unPionAbsentDeSonTrouEstRapporte_data()
{
    QTest::addColumn<bool>("copie");
    QTest::newRow("clearing") << false;
    QTest::newRow("copying") << true;
}

void TestPartie::unPionAbsentDeSonTrouEstRapporte()
{
    QFETCH(bool, copie);
    p->nouvellePartie(4, 6, 1, {5, 5, 5, 5});
    WinMain& w = p->fenetre();
    p->composer(p->rangee({0, 1, 2, 3}));
    p->valider();
    // The row says column 2 holds a pawn, but only its hole is there.
    w.Essai[2][1] = p->couleur(4);
    const int trous = p->nombre(-1);
    p->f().effacer();

    if (copie)
        w._EditCopiEss_Action();
    else
        p->effacer();

    // Each path reports under its own name, with the stored colour value in the text.
    const QString operation = copie ? QStringLiteral("CopieEssai") : QStringLiteral("EffEssEnCours");
    QCOMPARE(p->f().boites, QStringList{QStringLiteral("Error ! Please contact the authors.\n%1, Essai(n, NoCoup) = %2 and ImgDrag.id = -1")
                                            .arg(operation)
                                            .arg(p->couleur(4))});
    // The hole stays; the row is changed all the same.
    QCOMPARE(p->nombre(-1), trous);
    QCOMPARE(p->ligne(), copie ? p->ligne(0) : p->rangee({-1, -1, -1, -1}));
    QCOMPARE(p->pionsAffiches(), p->ligne());
}

void TestPartie::laReponseDUnePartieFinieNeChangePlus()
{
    p->nouvellePartie(6, 6, 1, {0, 1, 2, 3, 4, 5});
    WinMain& w = p->fenetre();
    p->composer(w.Combinaison);
    p->valider();
    QVERIFY(w.Gagne);
    // Copies the whole answer table so that it can be compared after both calls.
    const auto reponses = w.EssaiReponse;
    // Changes the won row after the end; neither kind of display may score it again.
    w.Essai[0][w.NoCoup] = p->couleur(5);
    p->f().effacer();
    Fncts::DrapMenu = false;

    // Both the live form and the validation form return false on a finished game and leave the
    // answers and the win as they were.
    QCOMPARE(w.AffichageReponse(false, true), false);
    QCOMPARE(w.AffichageReponse(true, false), false);

    Fncts::DrapMenu = true;
    QCOMPARE(w.EssaiReponse, reponses);
    QVERIFY(w.Gagne);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::unClicPendantLaValidationEstRefuse()
{
    // The waits of a validation let the event loop run: a click arriving then is refused.
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    DragCanvas& c = p->toile();
    p->composer(p->rangee({3, 2, 1, 0}));
    // The drag goes from colour 4 in the pick area to column 2 of row 1, the row that the
    // validation is about to open.
    const QPoint de = p->pioche(p->couleur(4));
    const QPoint vers = p->trou(2, 1);
    // Posts a left-button mouse event to the canvas with its global position; the event queue
    // takes ownership of it. The button state passed in is the one held during the event.
    auto poster = [&c](QEvent::Type type, QPoint q, Qt::MouseButtons boutons) {
        QCoreApplication::postEvent(&c, new QMouseEvent(type, QPointF(q), QPointF(c.mapToGlobal(q)), Qt::LeftButton, boutons,
                                                        Qt::NoModifier));
    };
    poster(QEvent::MouseButtonPress, de, Qt::LeftButton);
    poster(QEvent::MouseMove, vers, Qt::LeftButton);
    poster(QEvent::MouseButtonRelease, vers, Qt::NoButton);
    // The fake platform now really handles events during its waits, so the posted drag arrives
    // while the validation is running.
    p->f().traiterVraimentEvenements = true;
    p->f().effacer();

    p->valider();

    p->f().traiterVraimentEvenements = false;
    QVERIFY(p->f().evenementsTraites > 0);
    QCOMPARE(w.NoCoup, qint16(1));
    // The drag was refused: row 1 is empty, the pick-area pawn has not moved, and Pong2003 was not
    // played.
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));
    QCOMPARE(p->pioche(p->couleur(4)), de);
    QVERIFY(!p->f().sons.contains(QStringLiteral("Pong2003")));
    QCOMPARE(App::instance()->OpEnCours, false);
    QCOMPARE(Fncts::DrapMenu, true);
    // The board takes the next click as usual.
    p->poser(p->couleur(4), 2);
    QCOMPARE(p->ligne(), p->rangee({-1, 4, -1, -1}));
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::laReponseViveNAttendNiNeTraiteRien_data()
{
    QTest::addColumn<bool>("afficher");
    QTest::addColumn<quint64>("ticks");
    QTest::addColumn<bool>("evenements");

    // Validation: 10 ticks after the first sound, then 20 per peg (3 pegs here), and the
    // event loop runs after each slot. The live answer: no wait, no event handled.
    QTest::newRow("validation keeps its timings") << true << quint64(10 + 20 * 3) << true;
    QTest::newRow("live answer is instant") << false << quint64(0) << false;
}

void TestPartie::laReponseViveNAttendNiNeTraiteRien()
{
    QFETCH(bool, afficher);
    QFETCH(quint64, ticks);
    QFETCH(bool, evenements);

    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    p->composer(p->rangee({0, 2, 1, 5}));
    p->f().effacer();
    Fncts::DrapMenu = false;

    // (true, false) runs the validation display and (false, true) the live answer, as the data
    // rows use them.
    w.AffichageReponse(afficher, !afficher);

    Fncts::DrapMenu = true;
    // Row {0, 2, 1, 5} against {0, 1, 2, 3} gives one black and two whites, so the validation
    // waits 10 + 20 × 3 = 70 ticks.
    QCOMPARE(p->f().ticksAttendus, ticks);
    QCOMPARE(p->f().evenementsTraites > 0, evenements);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::unGlisserArriveJusteApresUnDepotEstPris()
{
    // A hand starts the next drag while the drop is still being handled: its press waits
    // in the event queue and is taken once the drop has ended, not refused as busy.
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    DragCanvas& c = p->toile();
    const QPoint de = p->pioche(p->couleur(4));
    const QPoint vers = p->trou(2);
    auto poster = [&c](QEvent::Type type, QPoint q, Qt::MouseButtons boutons) {
        QCoreApplication::postEvent(&c, new QMouseEvent(type, QPointF(q), QPointF(c.mapToGlobal(q)), Qt::LeftButton, boutons,
                                                        Qt::NoModifier));
    };
    poster(QEvent::MouseButtonPress, de, Qt::LeftButton);
    poster(QEvent::MouseMove, (de + vers) / 2, Qt::LeftButton);
    poster(QEvent::MouseMove, vers, Qt::LeftButton);
    poster(QEvent::MouseButtonRelease, vers, Qt::NoButton);
    p->f().traiterVraimentEvenements = true;

    // The queued drag is posted before this drop but must not be handled during it: right after
    // the drop the row holds only the 1.
    p->poser(p->couleur(1), 1);

    QCOMPARE(p->ligne(), p->rangee({1, -1, -1, -1}));
    // The queued press, moves and release are handled only now, so the 4 lands in column 2.
    QCoreApplication::processEvents();
    p->f().traiterVraimentEvenements = false;
    QCOMPARE(p->ligne(), p->rangee({1, 4, -1, -1}));
    QCOMPARE(App::instance()->OpEnCours, false);
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::sansEffetsSonoresUnePartieEstMuette()
{
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    WinMain& w = p->fenetre();
    // Sound effects are off for the whole game that follows.
    w.Sfx = false;
    p->cliquer(PartieDeTest::Capot);
    p->composer(p->rangee({1, 0, 3, 3}));
    p->glisser(p->trou(1), p->trou(4));
    p->effacer();
    p->effacer();
    p->composer(p->rangee({1, 0, 3, 2}));
    // Validates with Shift, so the row is also copied onto the next one.
    p->valider(Qt::ShiftModifier);
    p->glisser(p->pioche(p->couleur(0)), QPoint(120, 200));
    p->effacer();
    p->composer(w.Combinaison);
    const quint64 t0 = p->f().ticks();
    p->valider();
    QVERIFY(w.Gagne);
    // No sound, and no wait for a cheer that was not played: the pause before the
    // pegs, one peg every 20 ticks, 20 ticks, the hood.
    QCOMPARE(p->f().sons, QStringList());
    // 10 ticks before the pegs, 20 for each of the four pegs, 20 more, then 21 frames of hood: 131
    // ticks, with no Bravo length added.
    QCOMPARE(p->f().ticks() - t0, quint64(10 + 20 * 4 + 20 + 21));
    QCOMPARE(p->f().boites, QStringList());
}

void TestPartie::unePartieMouvementeeNeRapporteRien_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::newRow("4 holes, 6 colours, Débutant") << 4 << 6 << 0;
    QTest::newRow("6 holes, 8 colours, Normal") << 6 << 8 << 1;
    QTest::newRow("6 holes, 12 colours, Expert") << 6 << 12 << 2;
}

void TestPartie::unePartieMouvementeeNeRapporteRien()
{
    // Everything a player does in a game, in a row, without a single internal report.
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    p->nouvellePartie(trous, couleurs, niveau);
    WinMain& w = p->fenetre();
    // The first and last board columns for this hole count; 4 holes use columns 1 to 4.
    const int premiere = trous == 4 ? 1 : 0;
    const int derniere = trous == 4 ? 4 : 5;

    // Moving the last pick-area colour to (225, 30) rearranges the pick area before the game
    // starts.
    p->glisser(p->pioche(p->couleur(couleurs - 1)), QPoint(225, 30));  // rearrange the pick area
    p->composer(p->rangee({0, 1, 2, 3, 4, 5}));
    p->glisser(p->trou(premiere), p->trou(derniere));                   // swap
    p->poser(p->couleur(couleurs - 1), premiere + 1);                   // replace
    p->glisser(p->trou(premiere + 1), QPoint(120, 250));                // erase
    p->cliquer(p->trou(premiere + 1), Qt::ShiftModifier);               // check mark
    p->cliquer(PartieDeTest::Capot);                                    // peek
    p->glisser(QPoint(20, 30), QPoint(100, 200));                       // the cheating picture
    p->valider(Qt::ShiftModifier);                                      // validate and copy
    p->effacer(Qt::ShiftModifier);                                      // copy again
    p->effacer();                                                       // clear
    p->effacer();                                                       // nothing to clear
    QCOMPARE(w._EditCopiEss_Action(), true);
    p->glisser(p->trou(premiere, 0), p->trou(premiere));                // from an earlier row
    p->glisser(PartieDeTest::BoutonOk, QPoint(150, 300));               // change of mind
    p->cliquer(PartieDeTest::Capot, Qt::AltModifier | Qt::ControlModifier);  // test mode
    p->effacer();                                                       // clear in test mode
    QCOMPARE(w._EditCopiEss_Action(), true);                            // copy in test mode
    p->valider();
    // Keeps validating the same reversed row until the game ends, by a win or on the last row.
    while (!(w.Gagne || w.Perdu)) {
        p->composer(p->rangee({5, 4, 3, 2, 1, 0}));
        p->valider();
    }
    // The green button on a finished game starts a new one.
    p->valider();                                                       // a new game
    QCOMPARE(w.NoCoup, qint16(0));
    QVERIFY(!w.Gagne && !w.Perdu);
    p->composer(p->rangee({0, 1, 2, 3, 4, 5}));
    // Creating a code from the current row, as a last action, is also expected to raise no report.
    QCOMPARE(w._FichierNouvPartEssai_Action(), true);

    // None of the actions above may have raised a box or a beep, and both flags must be back at
    // rest.
    QCOMPARE(p->f().boites, QStringList());
    QCOMPARE(p->f().beeps, 0);
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(App::instance()->OpEnCours, false);
}

PIONCODE_TEST_MAIN(TestPartie)
#include "tst_partie.moc"
