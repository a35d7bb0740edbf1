// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring rules, without a window.
#include "game/Regles.h"

#include "support/TestMain.h"

#include <QTest>

using Colonnes = std::array<qint16, 6>;
// Registering the six-column array as a metatype lets it be a QTest data column and be read back
// with QFETCH; it holds one value per hole, in column order.
Q_DECLARE_METATYPE(Colonnes)

class TestRegles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot with a _data partner is run once for every QTest::newRow that partner adds, with
    // the row's values fetched by column name.
    void evaluerDonneNoiresEtBlanchesSelonLesRegles_data();
    void evaluerDonneNoiresEtBlanchesSelonLesRegles();
    void peutGagnerSuitLeNiveau_data();
    void peutGagnerSuitLeNiveau();
    void repetitionVoitToutesLesCouleursRepetees_data();
    void repetitionVoitToutesLesCouleursRepetees();
    void evaluerCompteNoiresEtBlanchesCommeLeMinimumDesCouleurs();
    void melangerEnModeTestGardeLOrdreDesColonnes();
    void melangerMetLesCasesInutiliseesDevant();
    void melangerEstUniforme();
};

namespace {
// Builds a four-hole row in the middle four of six columns, with -2 in the two unused end columns;
// the same -2 comes back in the pegs of those columns.
Colonnes quatre(qint16 a, qint16 b, qint16 c, qint16 d)
{
    return {-2, a, b, c, d, -2};
}
}

// Pegs stay indexed by attempt column, with 1 for black, 0 for white and -1 for no peg; -1 in a
// row is a hole, matched like any colour. For example, 2 5 5 6 against 5 2 3 4 has no black,
// column 1's 2 takes the code's 2, column 2's 5 takes the code's only 5, so column 3's 5 gets -1.
void TestRegles::evaluerDonneNoiresEtBlanchesSelonLesRegles_data()
{
    QTest::addColumn<Colonnes>("essai");
    QTest::addColumn<Colonnes>("code");
    QTest::addColumn<Colonnes>("fiches");
    QTest::addColumn<bool>("trou");
    QTest::addColumn<bool>("repetition");

    QTest::newRow("all right: four blacks") << quatre(1, 2, 3, 4) << quatre(1, 2, 3, 4)
                                            << quatre(1, 1, 1, 1) << false << false;
    QTest::newRow("reversed: four whites") << quatre(4, 3, 2, 1) << quatre(1, 2, 3, 4)
                                           << quatre(0, 0, 0, 0) << false << false;
    QTest::newRow("pairs crossed: two blacks two whites") << quatre(1, 2, 1, 2) << quatre(1, 1, 2, 2)
                                                          << quatre(1, 0, 0, 1) << false << true;
    QTest::newRow("one colour four times: one black") << quatre(1, 1, 1, 1) << quatre(1, 2, 3, 4)
                                                      << quatre(1, -1, -1, -1) << false << true;
    QTest::newRow("expert hole found") << quatre(1, -1, 3, 4) << quatre(1, -1, 3, 4)
                                       << quatre(1, 1, 1, 1) << true << false;
    QTest::newRow("expert hole misplaced") << quatre(-1, 1, 3, 4) << quatre(1, -1, 3, 4)
                                           << quatre(0, 0, 1, 1) << true << false;
    QTest::newRow("hole against colours scores nothing") << quatre(1, -1, 3, 4) << quatre(1, 2, 3, 4)
                                                         << quatre(1, -1, 1, 1) << true << false;
    QTest::newRow("repeat after its white match") << quatre(2, 5, 5, 6) << quatre(5, 2, 3, 4)
                                                  << quatre(0, 0, -1, -1) << false << true;
    // Column 2 is black, so the code's only 2 is used up and the 2 in column 1 cannot also score a
    // white from it.
    QTest::newRow("black column is not taken for a white") << quatre(2, 2, 3, 4) << quatre(1, 2, 5, 6)
                                                           << quatre(-1, 1, -1, -1) << false << true;
    QTest::newRow("six holes all different") << Colonnes{0, 1, 2, 3, 4, 5} << Colonnes{5, 4, 3, 2, 1, 0}
                                             << Colonnes{0, 0, 0, 0, 0, 0} << false << false;
    QTest::newRow("six holes mixed") << Colonnes{0, 1, 2, 3, 4, 5} << Colonnes{0, 1, 9, 9, 5, 4}
                                     << Colonnes{1, 1, -1, -1, 0, 0} << false << false;
    QTest::newRow("six holes empty row against a code of holes") << Colonnes{-1, -1, -1, -1, -1, -1}
                                                                 << Colonnes{-1, -1, -1, -1, -1, -1}
                                                                 << Colonnes{1, 1, 1, 1, 1, 1} << true << false;
    QTest::newRow("empty row against colours") << quatre(-1, -1, -1, -1) << quatre(1, 2, 3, 4)
                                               << quatre(-1, -1, -1, -1) << true << false;
    // The 3 scores against the code's 3 and one 7 against the code's single 7; the remaining two
    // 7s find no code pawn left and get -1.
    QTest::newRow("white goes to the first free code pawn") << quatre(3, 7, 7, 7) << quatre(7, 3, 1, 1)
                                                            << quatre(0, 0, -1, -1) << false << true;
}

// The trou flag is set in every row whose attempt holds a -1, and repetition in every row whose
// attempt repeats a colour.
void TestRegles::evaluerDonneNoiresEtBlanchesSelonLesRegles()
{
    QFETCH(Colonnes, essai);
    QFETCH(Colonnes, code);
    QFETCH(Colonnes, fiches);
    QFETCH(bool, trou);
    QFETCH(bool, repetition);

    const Regles::Evaluation e = Regles::Evaluer(essai, code);
    QCOMPARE(e.pegs, fiches);
    QCOMPARE(e.trou, trou);
    QCOMPARE(e.repetition, repetition);
}

// Levels 0, 1 and 2 are Débutant, Normal and Expert: Débutant refuses both a repeat and a hole,
// Normal refuses only a hole, and Expert refuses neither.
void TestRegles::peutGagnerSuitLeNiveau_data()
{
    QTest::addColumn<Colonnes>("essai");
    QTest::addColumn<qint16>("niveau");
    QTest::addColumn<bool>("peutGagner");

    const Colonnes propre = quatre(1, 2, 3, 4);
    const Colonnes repete = quatre(1, 1, 1, 1);
    const Colonnes avecTrou = quatre(1, -1, 3, 4);
    const Colonnes repeteTard = quatre(2, 5, 5, 6);

    QTest::newRow("clean row, Débutant") << propre << qint16(0) << true;
    QTest::newRow("clean row, Normal") << propre << qint16(1) << true;
    QTest::newRow("clean row, Expert") << propre << qint16(2) << true;
    QTest::newRow("repeat, Débutant") << repete << qint16(0) << false;
    QTest::newRow("repeat, Normal") << repete << qint16(1) << true;
    QTest::newRow("repeat, Expert") << repete << qint16(2) << true;
    QTest::newRow("hole, Débutant") << avecTrou << qint16(0) << false;
    QTest::newRow("hole, Normal") << avecTrou << qint16(1) << false;
    QTest::newRow("hole, Expert") << avecTrou << qint16(2) << true;
    QTest::newRow("late repeat 2 5 5 6, Débutant") << repeteTard << qint16(0) << false;
    QTest::newRow("late repeat 2 5 5 6, Normal") << repeteTard << qint16(1) << true;
}

void TestRegles::peutGagnerSuitLeNiveau()
{
    QFETCH(Colonnes, essai);
    QFETCH(qint16, niveau);
    QFETCH(bool, peutGagner);

    // The code 5 2 3 4 is fixed, so only the attempt and the level decide whether the row could
    // win.
    QCOMPARE(Regles::PeutGagner(Regles::Evaluer(essai, quatre(5, 2, 3, 4)), niveau), peutGagner);
}

// Holes (-1) and unused columns (-2) appearing twice are not counted as a repeat; colour 0 is an
// ordinary colour.
void TestRegles::repetitionVoitToutesLesCouleursRepetees_data()
{
    QTest::addColumn<Colonnes>("essai");
    QTest::addColumn<bool>("repetition");

    QTest::newRow("all different") << Colonnes{0, 1, 2, 3, 4, 5} << false;
    QTest::newRow("first and last") << Colonnes{7, 1, 2, 3, 4, 7} << true;
    QTest::newRow("two holes are not a repeat") << Colonnes{-1, 1, 2, 3, 4, -1} << false;
    QTest::newRow("unused columns are not a repeat") << quatre(1, 2, 3, 4) << false;
    QTest::newRow("colour 0 repeated") << quatre(0, 2, 0, 4) << true;
}

void TestRegles::repetitionVoitToutesLesCouleursRepetees()
{
    QFETCH(Colonnes, essai);
    QFETCH(bool, repetition);

    // Whatever the code, the repeat is a property of the attempt alone.
    for (const Colonnes& code : {Colonnes{0, 1, 2, 3, 4, 5}, Colonnes{7, 7, 7, 7, 7, 7}, essai})
        QCOMPARE(Regles::Evaluer(essai, code).repetition, repetition);
}

// A fixed seed makes the 20000 random cases the same on every run, and values from -1 to 5 put
// holes into both attempt and code. Summing min(count in attempt, count in code) over each value
// gives black plus white.
void TestRegles::evaluerCompteNoiresEtBlanchesCommeLeMinimumDesCouleurs()
{
    // Blacks plus whites equal the sum over colours of the smaller count in attempt and code.
    std::mt19937 g(12345);
    std::uniform_int_distribution<int> valeur(-1, 5);
    for (int n = 0; n < 20000; ++n) {
        Colonnes essai{}, code{};
        for (int c = 0; c < 6; ++c) {
            essai[c] = static_cast<qint16>(valeur(g));
            code[c] = static_cast<qint16>(valeur(g));
        }
        const auto e = Regles::Evaluer(essai, code);
        int noires = 0, blanches = 0, attendues = 0, exactes = 0;
        for (int c = 0; c < 6; ++c) {
            noires += e.pegs[c] == 1;
            blanches += e.pegs[c] == 0;
            exactes += essai[c] == code[c];
        }
        for (int v = -1; v <= 5; ++v)
            attendues += std::min(std::count(essai.begin(), essai.end(), v), std::count(code.begin(), code.end(), v));
        QCOMPARE(noires, exactes);
        QCOMPARE(noires + blanches, attendues);
    }
}

// Even in test mode the two -2 columns move to the front, with the other pegs keeping their column
// order: -2 1 0 -1 1 -2 becomes -2 -2 1 0 -1 1. A six-hole row comes back unchanged.
void TestRegles::melangerEnModeTestGardeLOrdreDesColonnes()
{
    std::mt19937 g(1);
    QCOMPARE(Regles::Melanger(quatre(1, 0, -1, 1), true, g), (Colonnes{-2, -2, 1, 0, -1, 1}));
    QCOMPARE(Regles::Melanger(Colonnes{0, 1, -1, 1, 0, 0}, true, g), (Colonnes{0, 1, -1, 1, 0, 0}));
}

// Over 1000 draws the first two slots always hold -2, and sorting shows that the pegs are only
// reordered, never changed.
void TestRegles::melangerMetLesCasesInutiliseesDevant()
{
    std::mt19937 g(7);
    for (int n = 0; n < 1000; ++n) {
        const Colonnes q = Regles::Melanger(quatre(1, 0, -1, 1), false, g);
        QCOMPARE(q[0], qint16(-2));
        QCOMPARE(q[1], qint16(-2));
        Colonnes tri = q;
        std::sort(tri.begin(), tri.end());
        QCOMPARE(tri, (Colonnes{-2, -2, -1, 0, 1, 1}));
    }
}

// Six unused-free columns give six slots, so each should receive the peg about 10000 times in
// 60000 draws; the allowed gap of n / 60 is 1000, or 10% of that.
void TestRegles::melangerEstUniforme()
{
    // The peg of column 0 lands in each of the six slots about equally often.
    std::mt19937 g(99);
    std::array<int, 6> compte{};
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        // Only column 0 holds 1, so the position of the 1 in the result is the slot its peg was
        // moved to.
        const Colonnes q = Regles::Melanger(Colonnes{1, 0, 0, 0, 0, 0}, false, g);
        ++compte[std::find(q.begin(), q.end(), 1) - q.begin()];
    }
    for (int s = 0; s < 6; ++s)
        QVERIFY2(std::abs(compte[s] - n / 6) < n / 60, qPrintable(QString::number(compte[s])));
}

PIONCODE_TEST_MAIN(TestRegles)
#include "tst_regles.moc"
