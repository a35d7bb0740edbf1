// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the row being composed and of its validation, on a game value alone: no
// window, no canvas, no sound.
#include "game/Rangee.h"

#include <QTest>

#include <algorithm>
#include <random>

using Colonnes = std::array<qint16, 6>;
Q_DECLARE_METATYPE(Colonnes)
Q_DECLARE_METATYPE(Rangee::Issue)

class TestRangee : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unCoupNeChangeQueLesTrousQuIlVise_data();
    void unCoupNeChangeQueLesTrousQuIlVise();
    void effacerVideLesTrousPleinsEtRendLaRangee_data();
    void effacerVideLesTrousPleinsEtRendLaRangee();
    void copierLaPrecedenteRemplaceTouteLaRangee_data();
    void copierLaPrecedenteRemplaceTouteLaRangee();
    void uneCocheSeBasculeSeuleEtRevient();
    void repondreRangeLesFichesEtDitSiLaRangeePeutGagner_data();
    void repondreRangeLesFichesEtDitSiLaRangeePeutGagner();
    void horsModeTestLesFichesSontMeleesLesCasesInutiliseesDevant();
    void conclureDitLaFinDePartieSansAvancer_data();
    void conclureDitLaFinDePartieSansAvancer();
};

namespace {
constexpr qint16 U = Nombres::Inutilisee;
constexpr qint16 T = Nombres::Trou;

Colonnes quatre(qint16 a, qint16 b, qint16 c, qint16 d)
{
    return {U, a, b, c, d, U};
}

// The pegs of a 4-hole row in slot order: the two unused slots first.
Colonnes fiches4(qint16 a, qint16 b, qint16 c, qint16 d)
{
    return {U, U, a, b, c, d};
}

// A game on row noCoup: every row below holds "dessous", the current one "rangee", the
// rows above are empty; a code, colours and marks so that a change anywhere else shows.
Partie partieSur(int noCoup, const Colonnes& rangee, const Colonnes& dessous = quatre(0, 1, 2, 3))
{
    Partie p;
    p.NoCoup = static_cast<qint16>(noCoup);
    p.Combinaison = quatre(4, 5, 4, 5);
    for (int i = 0; i < Nombres::NbCouleursMax; ++i)
        p.CoulPions[i] = static_cast<qint16>(11 - i);
    p.CasesChecked = {false, true, false, true, false, false};
    for (int k = 0; k < Nombres::NbEssais; ++k) {
        const Colonnes& ligne = k < noCoup ? dessous : k == noCoup ? rangee : quatre(T, T, T, T);
        for (int c = 0; c < Nombres::NbColonnes; ++c) {
            p.Essai[c][k] = ligne[c];
            p.EssaiReponse[c][k] = rangee[c] == U ? U : (k < noCoup ? Nombres::Noire : Nombres::SansFiche);
        }
    }
    return p;
}

// Every field but the current row of Essai must be as it was.
void comparerHorsRangee(const Partie& apres, const Partie& avant)
{
    QCOMPARE(apres.NoCoup, avant.NoCoup);
    QCOMPARE(apres.Gagne, avant.Gagne);
    QCOMPARE(apres.Perdu, avant.Perdu);
    QCOMPARE(apres.JoueurAtriche, avant.JoueurAtriche);
    QCOMPARE(apres.Combinaison, avant.Combinaison);
    QCOMPARE(apres.CoulPions, avant.CoulPions);
    QCOMPARE(apres.CasesChecked, avant.CasesChecked);
    QCOMPARE(apres.EssaiReponse, avant.EssaiReponse);
    for (int k = 0; k < Nombres::NbEssais; ++k) {
        for (int c = 0; c < Nombres::NbColonnes; ++c) {
            if (k != avant.NoCoup)
                QCOMPARE(apres.Essai[c][k], avant.Essai[c][k]);
        }
    }
}

enum Coup { Poser, Remplacer, Echanger, Retirer };
}

// Placing, replacing, swapping and removing change the holes they name and nothing
// else; placing refuses a hole that holds a pawn.
void TestRangee::unCoupNeChangeQueLesTrousQuIlVise_data()
{
    QTest::addColumn<Colonnes>("rangee");
    QTest::addColumn<int>("coup");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");  // the colour, or the other hole of a swap
    QTest::addColumn<Colonnes>("attendue");
    QTest::addColumn<int>("resultat");  // what the rule answers (1/0 for placing; -9 for a swap)

    QTest::newRow("a pawn into an empty hole") << quatre(T, T, T, T) << int(Poser) << 2 << 5 << quatre(T, 5, T, T) << 1;
    QTest::newRow("a pawn into the last hole of six")
        << Colonnes{0, 1, 2, 3, 4, T} << int(Poser) << 5 << 11 << Colonnes{0, 1, 2, 3, 4, 11} << 1;
    QTest::newRow("no pawn into a hole that holds one") << quatre(T, 3, T, T) << int(Poser) << 2 << 5 << quatre(T, 3, T, T) << 0;
    QTest::newRow("replacing a pawn gives the old one back") << quatre(T, 3, T, 7) << int(Remplacer) << 2 << 5
                                                             << quatre(T, 5, T, 7) << 3;
    QTest::newRow("replacing into an empty hole places") << quatre(T, 3, T, 7) << int(Remplacer) << 1 << 6
                                                         << quatre(6, 3, T, 7) << int(T);
    QTest::newRow("two pawns swap") << quatre(1, T, 2, 3) << int(Echanger) << 1 << 4 << quatre(3, T, 2, 1) << -9;
    QTest::newRow("a pawn swapped with an empty hole moves") << quatre(1, T, 2, 3) << int(Echanger) << 3 << 2
                                                             << quatre(1, 2, T, 3) << -9;
    QTest::newRow("six holes: the ends swap") << Colonnes{0, 1, 2, 3, 4, 5} << int(Echanger) << 0 << 5
                                              << Colonnes{5, 1, 2, 3, 4, 0} << -9;
    QTest::newRow("removing a pawn gives it back") << quatre(1, 9, 2, 3) << int(Retirer) << 2 << 0 << quatre(1, T, 2, 3) << 9;
    QTest::newRow("removing from an empty hole") << quatre(1, T, 2, 3) << int(Retirer) << 2 << 0 << quatre(1, T, 2, 3)
                                                 << int(T);
}

void TestRangee::unCoupNeChangeQueLesTrousQuIlVise()
{
    QFETCH(Colonnes, rangee);
    QFETCH(int, coup);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Colonnes, attendue);
    QFETCH(int, resultat);

    for (int noCoup : {0, 7, Nombres::NbEssais - 1}) {
        const Partie avant = partieSur(noCoup, rangee);
        Partie p = avant;
        int rendu = -9;
        switch (coup) {
        case Poser: rendu = Rangee::Poser(p, a, static_cast<qint16>(b)) ? 1 : 0; break;
        case Remplacer: rendu = Rangee::Remplacer(p, a, static_cast<qint16>(b)); break;
        case Echanger: Rangee::Echanger(p, a, b); break;
        case Retirer: rendu = Rangee::Retirer(p, a); break;
        }
        QCOMPARE(rendu, resultat);
        QCOMPARE(Rangee::Courante(p), attendue);
        comparerHorsRangee(p, avant);
    }
}

// Clearing empties the holes that hold a pawn, leaves the unused columns unused, and
// gives the row as it was (what the board takes its pawns off by).
void TestRangee::effacerVideLesTrousPleinsEtRendLaRangee_data()
{
    QTest::addColumn<Colonnes>("rangee");
    QTest::addColumn<Colonnes>("attendue");

    QTest::newRow("pawns in columns 1, 2 and 4") << quatre(0, 4, T, 2) << quatre(T, T, T, T);
    QTest::newRow("an empty row stays empty") << quatre(T, T, T, T) << quatre(T, T, T, T);
    QTest::newRow("a full row of six") << Colonnes{0, 1, 2, 3, 4, 5} << Colonnes{T, T, T, T, T, T};
}

void TestRangee::effacerVideLesTrousPleinsEtRendLaRangee()
{
    QFETCH(Colonnes, rangee);
    QFETCH(Colonnes, attendue);

    const Partie avant = partieSur(3, rangee);
    Partie p = avant;
    QCOMPARE(Rangee::Effacer(p), rangee);
    QCOMPARE(Rangee::Courante(p), attendue);
    comparerHorsRangee(p, avant);
}

// The previous attempt can be copied only in a game going on, from the second row, when
// it holds a pawn; the copy replaces the whole row, empty holes included.
void TestRangee::copierLaPrecedenteRemplaceTouteLaRangee_data()
{
    QTest::addColumn<int>("noCoup");
    QTest::addColumn<Colonnes>("precedente");
    QTest::addColumn<Colonnes>("rangee");
    QTest::addColumn<bool>("finie");
    QTest::addColumn<bool>("possible");

    QTest::newRow("onto an empty row") << 1 << quatre(0, 1, 2, 3) << quatre(T, T, T, T) << false << true;
    QTest::newRow("over pawns, an empty hole copied empty") << 5 << quatre(0, T, 2, T) << quatre(5, 5, 5, 5) << false << true;
    QTest::newRow("six holes, one pawn is enough") << 15 << Colonnes{T, T, T, 4, T, T} << Colonnes{1, 2, T, T, 3, 0}
                                                   << false << true;
    QTest::newRow("at the first row there is none") << 0 << quatre(0, 1, 2, 3) << quatre(T, 1, T, T) << false << false;
    QTest::newRow("a previous row validated empty") << 4 << quatre(T, T, T, T) << quatre(T, 1, T, T) << false << false;
    QTest::newRow("a finished game") << 4 << quatre(0, 1, 2, 3) << quatre(T, 1, T, T) << true << false;
}

void TestRangee::copierLaPrecedenteRemplaceTouteLaRangee()
{
    QFETCH(int, noCoup);
    QFETCH(Colonnes, precedente);
    QFETCH(Colonnes, rangee);
    QFETCH(bool, finie);
    QFETCH(bool, possible);

    Partie avant = partieSur(noCoup, rangee, precedente);
    avant.Perdu = finie;
    QCOMPARE(Rangee::PeutCopierPrecedente(avant), possible);
    avant.Perdu = false;
    avant.Gagne = finie;
    QCOMPARE(Rangee::PeutCopierPrecedente(avant), possible);
    if (!possible)
        return;

    Partie p = avant;
    QCOMPARE(Rangee::CopierPrecedente(p), rangee);
    QCOMPARE(Rangee::Courante(p), precedente);
    comparerHorsRangee(p, avant);
}

// A check mark turns over alone, and a second time back.
void TestRangee::uneCocheSeBasculeSeuleEtRevient()
{
    const Partie avant = partieSur(2, quatre(T, 1, T, T));
    for (int c = 0; c < Nombres::NbColonnes; ++c) {
        Partie p = avant;
        QCOMPARE(Rangee::BasculerCoche(p, c), !avant.CasesChecked[c]);
        for (int autre = 0; autre < Nombres::NbColonnes; ++autre)
            QCOMPARE(p.CasesChecked[autre], autre == c ? !avant.CasesChecked[c] : avant.CasesChecked[autre]);
        QCOMPARE(Rangee::BasculerCoche(p, c), avant.CasesChecked[c]);
        QCOMPARE(p.CasesChecked, avant.CasesChecked);
        QCOMPARE(p.Essai, avant.Essai);
    }
}

// The answer of the row is stored on its row, in column order in test mode; only a
// validation decides Gagne, and the level decides whether the row could win.
void TestRangee::repondreRangeLesFichesEtDitSiLaRangeePeutGagner_data()
{
    QTest::addColumn<Colonnes>("code");
    QTest::addColumn<Colonnes>("rangee");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("valider");
    QTest::addColumn<Colonnes>("fiches");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<bool>("peutGagner");

    QTest::newRow("validated right: won") << quatre(1, 2, 3, 4) << quatre(1, 2, 3, 4) << 0 << true << fiches4(1, 1, 1, 1)
                                          << true << true;
    QTest::newRow("right but only the live answer: not won yet")
        << quatre(1, 2, 3, 4) << quatre(1, 2, 3, 4) << 0 << false << fiches4(1, 1, 1, 1) << false << true;
    QTest::newRow("validated crossed: goes on") << quatre(1, 2, 3, 4) << quatre(2, 1, 3, 5) << 1 << true
                                                << fiches4(0, 0, 1, -1) << false << true;
    QTest::newRow("a repeat cannot win at Débutant") << quatre(1, 2, 3, 4) << quatre(1, 1, 3, 4) << 0 << true
                                                     << fiches4(1, -1, 1, 1) << false << false;
    QTest::newRow("a hole cannot win at Normal") << quatre(1, 2, 3, 4) << quatre(1, T, 3, 4) << 1 << false
                                                 << fiches4(1, -1, 1, 1) << false << false;
    QTest::newRow("an Expert code's hole found: won") << quatre(1, T, 3, 3) << quatre(1, T, 3, 3) << 2 << true
                                                      << fiches4(1, 1, 1, 1) << true << true;
    QTest::newRow("six holes, five right: goes on") << Colonnes{0, 1, 2, 3, 4, 5} << Colonnes{0, 1, 2, 3, 4, 6} << 1 << true
                                                    << Colonnes{1, 1, 1, 1, 1, -1} << false << true;
}

void TestRangee::repondreRangeLesFichesEtDitSiLaRangeePeutGagner()
{
    QFETCH(Colonnes, code);
    QFETCH(Colonnes, rangee);
    QFETCH(int, niveau);
    QFETCH(bool, valider);
    QFETCH(Colonnes, fiches);
    QFETCH(bool, gagne);
    QFETCH(bool, peutGagner);

    const Partie avant = [&] {
        Partie p = partieSur(6, rangee);
        p.Combinaison = code;
        return p;
    }();
    Partie p = avant;
    std::mt19937 generateur(7);
    QCOMPARE(Rangee::Repondre(p, static_cast<qint16>(niveau), valider, true, generateur), peutGagner);
    QCOMPARE(p.Gagne, gagne);
    QCOMPARE(p.Perdu, false);
    QCOMPARE(p.NoCoup, avant.NoCoup);
    QCOMPARE(p.Essai, avant.Essai);
    for (int k = 0; k < Nombres::NbEssais; ++k) {
        for (int s = 0; s < Nombres::NbColonnes; ++s)
            QCOMPARE(p.EssaiReponse[s][k], k == avant.NoCoup ? fiches[s] : avant.EssaiReponse[s][k]);
    }
}

// Outside test mode the pegs of a row are those of its columns in some order, the two
// unused slots of a 4-hole board first; the order changes from one draw to another.
void TestRangee::horsModeTestLesFichesSontMeleesLesCasesInutiliseesDevant()
{
    Partie p = partieSur(0, quatre(2, 1, 3, 5));
    p.Combinaison = quatre(1, 2, 3, 4);
    std::mt19937 generateur(11);
    QList<Colonnes> vues;
    for (int tirage = 0; tirage < 40; ++tirage) {
        Rangee::Repondre(p, Nombres::Normal, false, false, generateur);
        Colonnes fiches{};
        for (int s = 0; s < Nombres::NbColonnes; ++s)
            fiches[s] = p.EssaiReponse[s][0];
        QCOMPARE(fiches[0], U);
        QCOMPARE(fiches[1], U);
        Colonnes triees = fiches;
        std::sort(triees.begin(), triees.end());
        QCOMPARE(triees, (Colonnes{U, U, -1, 0, 0, 1}));
        if (!vues.contains(fiches))
            vues << fiches;
    }
    QVERIFY2(vues.size() > 1, "the pegs always came in the same order");
}

// A validation ends the game when the row has won or when the last row missed; giving up
// loses it whatever the row. The current row stays where it is: the board moves on to the
// next one with Avancer, after its drop zone.
void TestRangee::conclureDitLaFinDePartieSansAvancer_data()
{
    QTest::addColumn<int>("noCoup");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<bool>("abandon");
    QTest::addColumn<Rangee::Issue>("issue");
    QTest::addColumn<bool>("gagneApres");
    QTest::addColumn<bool>("perduApres");

    QTest::newRow("a missed row goes on") << 0 << false << false << Rangee::Issue::Continue << false << false;
    QTest::newRow("the 15th row missed goes on") << 14 << false << false << Rangee::Issue::Continue << false << false;
    QTest::newRow("the last row missed: lost") << 15 << false << false << Rangee::Issue::Perdue << false << true;
    QTest::newRow("a row that won: won") << 3 << true << false << Rangee::Issue::Gagnee << true << false;
    QTest::newRow("the last row that won: won, not lost") << 15 << true << false << Rangee::Issue::Gagnee << true << false;
    QTest::newRow("given up: lost") << 5 << false << true << Rangee::Issue::Abandonnee << false << true;
    QTest::newRow("given up after a win: lost, not won") << 5 << true << true << Rangee::Issue::Abandonnee << false << true;
}

void TestRangee::conclureDitLaFinDePartieSansAvancer()
{
    QFETCH(int, noCoup);
    QFETCH(bool, gagne);
    QFETCH(bool, abandon);
    QFETCH(Rangee::Issue, issue);
    QFETCH(bool, gagneApres);
    QFETCH(bool, perduApres);

    Partie p = partieSur(noCoup, quatre(1, 2, 3, 4));
    p.Gagne = gagne;
    const Partie avant = p;
    QCOMPARE(Rangee::Conclure(p, abandon), issue);
    QCOMPARE(p.Gagne, gagneApres);
    QCOMPARE(p.Perdu, perduApres);
    QCOMPARE(p.NoCoup, avant.NoCoup);
    QCOMPARE(p.Essai, avant.Essai);
    QCOMPARE(p.EssaiReponse, avant.EssaiReponse);

    if (issue == Rangee::Issue::Continue) {
        Rangee::Avancer(p);
        QCOMPARE(p.NoCoup, avant.NoCoup + 1);
        QCOMPARE(Rangee::Courante(p), quatre(T, T, T, T));
    }
}

QTEST_GUILESS_MAIN(TestRangee)
#include "tst_rangee.moc"
