// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the secret code by level, new-game reset and the colour-list check.
#include "game/WinMain.h"

#include "shell/App.h"
#include "shell/Fncts.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

// Qt test class for drawing the secret code, resetting a game and checking the colour list; init
// and cleanup give each test row a fresh window and fake platform, so no state carries over
// between rows.
class TestNouvellePartie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds the fake platform before the window and registers the window with App. It then resets
    // CoulPions to the order 0..11 and clears DrapMenu, so each test starts from a known colour
    // order with no menu flag raised.
    void init();
    // Destroys in the reverse order of init: the window goes first, while the platform it may
    // still call is alive.
    void cleanup();

    void tirageSuitLesReglesDuNiveau_data();
    void tirageSuitLesReglesDuNiveau();
    void tirageEstUniformeSurLaReserve_data();
    void tirageEstUniformeSurLaReserve();
    void tirageDebutantSixCouleursSixTrousEstUnePermutation();
    void tirageExpertPeutNeDonnerQueDesTrous();
    void tirageMelangeLesCouleursUniformement();
    void tirageNiveauInconnuRapporteUneFoisParColonne_data();
    void tirageNiveauInconnuRapporteUneFoisParColonne();

    void initialisationRemetLaPartieAZero_data();
    void initialisationRemetLaPartieAZero();
    void initialisationModeUnPrendLEssaiCommeCode();
    void initialisationModeDeuxGardeLeCode();
    void initialisationSansNouvellePartieGardeLEtat();
    void initialisationAvecDrapMenuRapporteEtContinue();
    void initialisationCalculeLaReponseDeLaLigne();

    void verifCouleursAccepteUnePermutation_data();
    void verifCouleursAccepteUnePermutation();

private:
    // Reached through a double dereference (**plateforme) to get the FakePlatform. That object
    // records the message boxes, beeps and journal entries the tests inspect.
    std::unique_ptr<PlatformeDeTest> plateforme;
    std::unique_ptr<WinMain> w;
};

using Couleurs = std::array<qint16, 12>;
// Needed so that Couleurs can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Couleurs)

namespace {
// Sorts a copy, so the argument is untouched. After sorting, the list is a permutation only if
// position i holds i. For example, {11,10,…,0} sorts to 0..11 and returns true, while {0,…,10,10}
// ends with 10 instead of 11 and returns false.
bool estPermutation(const Couleurs& c)
{
    Couleurs tri = c;
    std::sort(tri.begin(), tri.end());
    for (int i = 0; i < 12; ++i) {
        if (tri[i] != i)
            return false;
    }
    return true;
}

// The default colour order 0..11. Tests use it as the starting state and as the list expected
// after an invalid one is replaced.
Couleurs identite()
{
    Couleurs c{};
    for (int i = 0; i < 12; ++i)
        c[i] = static_cast<qint16>(i);
    return c;
}
}

void TestNouvellePartie::init()
{
    plateforme = std::make_unique<PlatformeDeTest>();
    w = std::make_unique<WinMain>();
    App::instance()->winMain = w.get();
    w->CoulPions = identite();
    Fncts::DrapMenu = false;
}

void TestNouvellePartie::cleanup()
{
    w.reset();
    plateforme.reset();
}

// 3 levels × 2 hole counts × 4 colour counts gives 24 rows.
void TestNouvellePartie::tirageSuitLesReglesDuNiveau_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");

    for (int niveau : {0, 1, 2}) {
        for (int trous : {4, 6}) {
            for (int couleurs : {6, 8, 10, 12})
                QTest::addRow("level %d, %d holes, %d colours", niveau, trous, couleurs) << niveau << trous << couleurs;
        }
    }
}

// Each row makes 500 draws and checks every rule. CoulPions must stay a permutation. In 4-hole
// games, columns 0 and 5 hold -2. A -1 (hole) is allowed only at level 2. Every colour must be one
// in play, and level 0 allows no repeats. No message box may appear.
void TestNouvellePartie::tirageSuitLesReglesDuNiveau()
{
    QFETCH(int, niveau);
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    w->NoNiveau = static_cast<qint16>(niveau);
    w->NbTrous = static_cast<qint16>(trous);
    w->NbCouleurs = static_cast<qint16>(couleurs);

    for (int n = 0; n < 500; ++n) {
        w->TirageCombinaison();
        QVERIFY(estPermutation(w->CoulPions));
        // The colours in play are the first `couleurs` entries of the shuffled CoulPions, not the
        // values 0..couleurs-1.
        const QSet<qint16> enJeu(w->CoulPions.begin(), w->CoulPions.begin() + couleurs);
        QSet<qint16> vues;
        for (int c = 0; c < 6; ++c) {
            const qint16 v = w->Combinaison[c];
            if (trous == 4 && (c == 0 || c == 5)) {
                QCOMPARE(v, qint16(-2));
                continue;
            }
            if (v == -1) {
                QVERIFY2(niveau == 2, "a hole in the code below Expert");
                continue;
            }
            QVERIFY2(enJeu.contains(v), "a colour that is not in play");
            if (niveau == 0)
                QVERIFY2(!vues.contains(v), "a repeated colour at Débutant");
            vues.insert(v);
        }
    }
    QCOMPARE((**plateforme).boites.size(), 0);
}

void TestNouvellePartie::tirageEstUniformeSurLaReserve_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("couleurs");
    QTest::newRow("Normal, 6 colours") << 1 << 6;
    QTest::newRow("Normal, 12 colours") << 1 << 12;
    QTest::newRow("Expert, 6 colours and the hole") << 2 << 6;
    QTest::newRow("Débutant, 8 colours") << 0 << 8;
}

// Passes a fixed-seed generator to the TirageCombinaison overload, so the counts, and whether the
// test passes, are the same on every run.
void TestNouvellePartie::tirageEstUniformeSurLaReserve()
{
    std::mt19937 generateur(20261212);
    // Each entry of the pool (the hole only at Expert) is drawn equally often in every column.
    QFETCH(int, niveau);
    QFETCH(int, couleurs);
    w->NoNiveau = static_cast<qint16>(niveau);
    w->NbTrous = 6;
    w->NbCouleurs = static_cast<qint16>(couleurs);

    const int tirages = 30000;
    // Pool size. At Expert with 6 colours it is 7, so each entry is expected about 30000/7 ≈ 4286
    // times per column.
    const int valeurs = couleurs + (niveau == 2 ? 1 : 0);
    // 13 slots per column: slot 0 for the hole and slots 1..12 for the colours.
    std::array<std::array<int, 13>, 6> compte{};
    for (int n = 0; n < tirages; ++n) {
        w->TirageCombinaison(generateur);
        for (int c = 0; c < 6; ++c) {
            const qint16 v = w->Combinaison[c];
            // Index in the pool: 0 the hole, 1.. the colours in play in their shuffled order.
            int index = 0;
            if (v >= 0)
                index = static_cast<int>(std::find(w->CoulPions.begin(), w->CoulPions.end(), v) - w->CoulPions.begin()) + 1;
            ++compte[c][index];
        }
    }
    const double attendu = double(tirages) / valeurs;
    for (int c = 0; c < 6; ++c) {
        // Slot 0 is checked only at Expert. At the other levels the hole is not in the pool, and
        // any hole was already ruled out by the other test.
        for (int i = (niveau == 2 ? 0 : 1); i <= couleurs; ++i) {
            // Five standard deviations of a binomial count.
            const double ecart = 5 * std::sqrt(attendu * (1 - 1.0 / valeurs));
            QVERIFY2(std::abs(compte[c][i] - attendu) < ecart,
                     qPrintable(QStringLiteral("column %1 entry %2: %3 draws, expected %4").arg(c).arg(i).arg(compte[c][i]).arg(attendu)));
        }
    }
}

// With six columns, six colours and no repeats at Débutant, the code must use each colour in play
// exactly once.
void TestNouvellePartie::tirageDebutantSixCouleursSixTrousEstUnePermutation()
{
    w->NoNiveau = 0;
    w->NbTrous = 6;
    w->NbCouleurs = 6;
    for (int n = 0; n < 200; ++n) {
        w->TirageCombinaison();
        QSet<qint16> code(w->Combinaison.begin(), w->Combinaison.end());
        QCOMPARE(code, QSet<qint16>(w->CoulPions.begin(), w->CoulPions.begin() + 6));
    }
}

// Uses a 4-hole game, so the used columns are four. Columns 0 and 5 hold -2, not -1, and do not
// count toward the four holes.
void TestNouvellePartie::tirageExpertPeutNeDonnerQueDesTrous()
{
    std::mt19937 generateur(20261212);
    w->NoNiveau = 2;
    w->NbTrous = 4;
    w->NbCouleurs = 6;
    int quedesTrous = 0;
    for (int n = 0; n < 30000; ++n) {
        w->TirageCombinaison(generateur);
        // The comparison gives a bool, which adds 0 or 1 to the tally.
        quedesTrous += std::count(w->Combinaison.begin(), w->Combinaison.end(), -1) == 4;
    }
    // (1/7)^4 of the draws: about 12 in 30000.
    QVERIFY2(quedesTrous > 0 && quedesTrous < 40, qPrintable(QString::number(quedesTrous)));
}

// Checks the shuffle of the pick area on its own. The expected count is 24000/12 = 2000 per
// colour, and the tolerance is 5·√2000 ≈ 224.
void TestNouvellePartie::tirageMelangeLesCouleursUniformement()
{
    std::mt19937 generateur(20261212);
    // Every colour comes first in the pick area about equally often.
    w->NoNiveau = 1;
    std::array<int, 12> premiere{};
    const int tirages = 24000;
    for (int n = 0; n < tirages; ++n) {
        w->TirageCombinaison(generateur);
        // CoulPions is always a permutation of 0..11 here, so its first entry is a valid index
        // into premiere.
        ++premiere[w->CoulPions[0]];
    }
    for (int c = 0; c < 12; ++c)
        QVERIFY2(std::abs(premiere[c] - tirages / 12) < 5 * std::sqrt(tirages / 12.0), qPrintable(QString::number(premiere[c])));
}

void TestNouvellePartie::tirageNiveauInconnuRapporteUneFoisParColonne_data()
{
    QTest::addColumn<int>("trous");
    QTest::newRow("4 holes: four reports") << 4;
    QTest::newRow("6 holes: six reports") << 6;
}

// An unknown level gives one beep and one box per used column. The beep comes first in the
// journal. The code entries already there (7) are kept, and only the unused columns of a 4-hole
// game become -2.
void TestNouvellePartie::tirageNiveauInconnuRapporteUneFoisParColonne()
{
    QFETCH(int, trous);
    w->NbTrous = static_cast<qint16>(trous);
    w->NoNiveau = 3;
    w->Combinaison = {7, 7, 7, 7, 7, 7};

    w->TirageCombinaison();

    FakePlatform& f = **plateforme;
    QCOMPARE(f.boites.size(), trous);
    QCOMPARE(f.beeps, trous);
    QCOMPARE(f.boites.first(), QStringLiteral("Error ! Please contact the authors.\nTirageCombinaison, Which Level ? 3"));
    QCOMPARE(f.journal.first(), QStringLiteral("beep"));
    for (int c = 0; c < 6; ++c)
        QCOMPARE(w->Combinaison[c], qint16(trous == 4 && (c == 0 || c == 5) ? -2 : 7));
}

// 2 hole counts × 3 modes gives 6 rows.
void TestNouvellePartie::initialisationRemetLaPartieAZero_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("mode");
    for (int trous : {4, 6}) {
        for (int mode : {0, 1, 2})
            QTest::addRow("%d holes, mode %d", trous, mode) << trous << mode;
    }
}

// Fills every row, sets the flags and marks every case, then expects Initialisation(true, mode) to
// clear all of it in every mode without a box or beep.
void TestNouvellePartie::initialisationRemetLaPartieAZero()
{
    QFETCH(int, trous);
    QFETCH(int, mode);
    w->NbTrous = static_cast<qint16>(trous);
    w->NoNiveau = 1;
    // A game in the middle of things.
    for (auto& colonne : w->Essai)
        colonne.fill(3);
    for (auto& colonne : w->EssaiReponse)
        colonne.fill(1);
    w->NoCoup = 9;
    w->Gagne = true;
    w->JoueurAtriche = true;
    w->TricheTest = true;
    w->CasesChecked = {true, true, true, true, true, true};

    w->Initialisation(true, static_cast<qint16>(mode));

    QCOMPARE(w->NoCoup, qint16(0));
    QCOMPARE(w->Gagne, false);
    QCOMPARE(w->Perdu, false);
    QCOMPARE(w->JoueurAtriche, false);
    QCOMPARE(w->TricheTest, false);
    // A value-initialised array is all false.
    QCOMPARE(w->CasesChecked, (std::array<bool, 6>{}));
    QVERIFY(w->CoordPionsPioch.isEmpty());
    for (int c = 0; c < 6; ++c) {
        const qint16 attendu = (trous == 4 && (c == 0 || c == 5)) ? -2 : -1;
        for (int k = 0; k < 16; ++k) {
            QCOMPARE(w->Essai[c][k], attendu);
            if (k > 0)  // row 0 holds the live answer, in slot order
                QCOMPARE(w->EssaiReponse[c][k], attendu);
        }
    }
    // The live answer of the empty first row: no peg in any used slot.
    for (int s = 0; s < 6; ++s)
        QCOMPARE(w->EssaiReponse[s][0], qint16(trous == 4 && s < 2 ? -2 : -1));
    QCOMPARE((**plateforme).boites.size(), 0);
    QCOMPARE((**plateforme).beeps, 0);
}

// In mode 1 the code is taken from row NoCoup of Essai (row 5 here), keeping its -2 and -1 entries
// as they are, and NoCoup is then reset.
void TestNouvellePartie::initialisationModeUnPrendLEssaiCommeCode()
{
    w->NbTrous = 4;
    w->NoCoup = 5;
    const std::array<qint16, 6> rangee{-2, 4, -1, 4, 0, -2};
    for (int c = 0; c < 6; ++c)
        w->Essai[c][5] = rangee[c];

    w->Initialisation(true, 1);

    QCOMPARE(w->Combinaison, rangee);
    QCOMPARE(w->NoCoup, qint16(0));
}

// Mode 2 leaves the code as it is but still clears the lost flag.
void TestNouvellePartie::initialisationModeDeuxGardeLeCode()
{
    w->NbTrous = 6;
    w->Perdu = true;
    const std::array<qint16, 6> code{1, 1, -1, 3, 11, 0};
    w->Combinaison = code;

    w->Initialisation(true, 2);

    QCOMPARE(w->Combinaison, code);
    QCOMPARE(w->Perdu, false);
}

// Starts a real game, then plays part of a row. Initialisation(false, 0) must keep the code, the
// rows, NoCoup and JoueurAtriche. It must clear only TricheTest and the pick coordinates, and it
// leaves row 0 of the answers as it found it.
void TestNouvellePartie::initialisationSansNouvellePartieGardeLEtat()
{
    w->NbTrous = 4;
    w->Initialisation(true, 0);
    w->Essai[1][0] = w->Combinaison[1];
    w->EssaiReponse[3][0] = 1;
    w->NoCoup = 1;
    w->Essai[2][1] = 5;
    w->JoueurAtriche = true;
    w->TricheTest = true;
    const auto code = w->Combinaison;
    const auto essai = w->Essai;
    const auto reponseAvant = w->EssaiReponse;

    w->Initialisation(false, 0);

    QCOMPARE(w->Combinaison, code);
    QCOMPARE(w->Essai, essai);
    QCOMPARE(w->NoCoup, qint16(1));
    QCOMPARE(w->JoueurAtriche, true);
    QCOMPARE(w->TricheTest, false);
    QVERIFY(w->CoordPionsPioch.isEmpty());
    for (int s = 0; s < 6; ++s)
        QCOMPARE(w->EssaiReponse[s][0], reponseAvant[s][0]);
}

// With DrapMenu raised, Initialisation beeps and then shows the error box, in that order, and
// still goes on to reset NoCoup.
void TestNouvellePartie::initialisationAvecDrapMenuRapporteEtContinue()
{
    Fncts::DrapMenu = true;
    w->NoCoup = 4;

    w->Initialisation(true, 0);

    FakePlatform& f = **plateforme;
    QCOMPARE(f.journal.at(0), QStringLiteral("beep"));
    QCOMPARE(f.journal.at(1), QStringLiteral("box:Error ! Please contact the authors.\nInitialisation, DrapMenu should be False !"));
    QCOMPARE(w->NoCoup, qint16(0));
}

// Copies the code into the used columns 1..4 of row 0. The rebuild must then put a black peg (1)
// in answer slots 2..5, yet must not declare the game won.
void TestNouvellePartie::initialisationCalculeLaReponseDeLaLigne()
{
    w->NbTrous = 4;
    w->Initialisation(true, 0);
    // The code on the current row itself, then a rebuild: the live answer is four blacks.
    for (int c = 1; c <= 4; ++c)
        w->Essai[c][0] = w->Combinaison[c];
    w->TricheTest = true;

    w->Initialisation(false, 0);

    for (int s = 2; s < 6; ++s)
        QCOMPARE(w->EssaiReponse[s][0], qint16(1));
    QCOMPARE(w->Gagne, false);
}

// Six cases. Only a true permutation that was actually read is kept. A repeat, an out-of-range
// value, an all-zero list or nothing read each give false and the default order.
void TestNouvellePartie::verifCouleursAccepteUnePermutation_data()
{
    QTest::addColumn<Couleurs>("liste");
    QTest::addColumn<bool>("lue");
    QTest::addColumn<bool>("resultat");
    QTest::addColumn<Couleurs>("apres");

    const Couleurs inverse{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const Couleurs repetee{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    const Couleurs douze{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    const Couleurs negative{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const Couleurs zeros{};

    QTest::newRow("reversed list is kept") << inverse << true << true << inverse;
    QTest::newRow("repeated colour replaced") << repetee << true << false << identite();
    QTest::newRow("a 12 replaced") << douze << true << false << identite();
    QTest::newRow("a negative replaced") << negative << true << false << identite();
    QTest::newRow("all zeros counts as absent") << zeros << true << false << identite();
    QTest::newRow("nothing read installs the default") << inverse << false << false << identite();
}

// VerifCouleurs(lue) returns whether the list was kept, and it replaces a rejected list silently,
// without a message box.
void TestNouvellePartie::verifCouleursAccepteUnePermutation()
{
    QFETCH(Couleurs, liste);
    QFETCH(bool, lue);
    QFETCH(bool, resultat);
    QFETCH(Couleurs, apres);
    w->CoulPions = liste;

    QCOMPARE(App::instance()->VerifCouleurs(lue), resultat);
    QCOMPARE(w->CoulPions, apres);
    QCOMPARE((**plateforme).boites.size(), 0);
}

PIONCODE_TEST_MAIN(TestNouvellePartie)
#include "tst_nouvellepartie.moc"
