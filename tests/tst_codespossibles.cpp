// SPDX-License-Identifier: GPL-3.0-or-later
// The codes still possible and the suggested code, without a window.
#include "game/CodesPossibles.h"

#include "support/TestMain.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using CodesPossibles::Coup;
using CodesPossibles::Espace;
using Ligne = Regles::Ligne;

// Registers the vector of rows with Qt's metatype system so that QTest data columns can carry it
// and QFETCH can read it back.
Q_DECLARE_METATYPE(std::vector<Ligne>)

class TestCodesPossibles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot fills a table, and QTest runs the matching slot once per table row;
    // suggestionEstToujoursPossible_data reuses the table built by compteEgaleLOracle_data.
    void compteEgaleLOracle_data();
    void compteEgaleLOracle();
    void quatreTrousSixCouleursNormal1296Puis256();
    void tailleSuitLeNiveau_data();
    void tailleSuitLeNiveau();
    void suggestionEstToujoursPossible_data();
    void suggestionEstToujoursPossible();
    void minimaxTrouveToujoursEnCinqRangees();
    void suggestionsSeulesTrouventEnSixRangees();
    void suggestionSansBudgetRestePossible();
    void permisSuitLeNiveau();
};

namespace {

// Returns the first n values of a fixed order of twelve, so tests with six colours play 7, 2, 11,
// 0, 5, 9; an n above 12 would read past the array.
std::vector<qint16> couleursEnJeu(int n)
{
    // A shuffled-looking choice of colour values, as CoulPions gives them.
    const qint16 ordre[12] = {7, 2, 11, 0, 5, 9, 3, 10, 1, 8, 4, 6};
    return std::vector<qint16>(ordre, ordre + n);
}

// Lists, in ascending order, the column indices that Nombres::ColonneUtilisee accepts for this
// hole count; tousLesCodes fills only these columns.
std::vector<int> colonnesDe(int trous)
{
    std::vector<int> c;
    for (int i = 0; i < Nombres::NbColonnes; ++i) {
        if (Nombres::ColonneUtilisee(i, trous))
            c.push_back(i);
    }
    return c;
}

// Every code of the level, built the plain way, without the class under test.
std::vector<Ligne> tousLesCodes(int trous, int niveau, const std::vector<qint16>& couleurs)
{
    std::vector<qint16> valeurs = couleurs;
    // At Expert, Nombres::Trou is added as one more value, so a code may hold holes; four holes
    // and six colours then give 7^4 = 2401 codes, the figure tailleSuitLeNiveau expects.
    if (niveau == Nombres::Expert)
        valeurs.insert(valeurs.begin(), Nombres::Trou);
    const std::vector<int> colonnes = colonnesDe(trous);
    std::vector<Ligne> codes;
    // d is a mixed-radix counter with one digit per used column, each digit an index into valeurs;
    // d[0] changes fastest.
    std::vector<std::size_t> d(colonnes.size(), 0);
    for (;;) {
        Ligne l;
        // Columns outside colonnes keep Nombres::Inutilisee, and only the used columns are
        // overwritten.
        l.fill(Nombres::Inutilisee);
        std::set<qint16> vus;
        for (std::size_t i = 0; i < colonnes.size(); ++i) {
            l[colonnes[i]] = valeurs[d[i]];
            vus.insert(valeurs[d[i]]);
        }
        // Beginner keeps only codes with no repeated value, e.g. four holes and six colours give
        // 6·5·4·3 = 360 codes.
        if (niveau != Nombres::Debutant || vus.size() == colonnes.size())
            codes.push_back(l);
        std::size_t i = 0;
        // Increment with carry: with six values and d = {5, 5, 0, 0}, digits 0 and 1 wrap to 0 and
        // digit 2 becomes 1.
        while (i < d.size() && ++d[i] == valeurs.size())
            d[i++] = 0;
        // The loop ends when the carry runs off the last digit, after every combination has been
        // produced once; with no used columns, d is empty and exactly one code is produced.
        if (i == d.size())
            break;
    }
    return codes;
}

// The oracle: the codes whose score by the game's own rules matches every row.
std::vector<Ligne> oracle(int trous, int niveau, const std::vector<qint16>& couleurs, const std::vector<Coup>& coups)
{
    std::vector<Ligne> resultat;
    for (const Ligne& code : tousLesCodes(trous, niveau, couleurs)) {
        bool ok = true;
        for (const Coup& c : coups) {
            // Each candidate is scored against each row's guess with Regles::Evaluer and CoupDe,
            // exactly as joues scores the secret, so it survives only if it would have drawn every
            // recorded answer; with no rows, every code survives.
            const Coup obtenu = CodesPossibles::CoupDe(c.essai, Regles::Evaluer(c.essai, code).pegs);
            ok = ok && obtenu.noires == c.noires && obtenu.blanches == c.blanches;
        }
        if (ok)
            resultat.push_back(code);
    }
    return resultat;
}

// The rows played against a secret, each answered by the game's rules.
std::vector<Coup> joues(const Ligne& secret, const std::vector<Ligne>& essais)
{
    std::vector<Coup> coups;
    for (const Ligne& e : essais)
        coups.push_back(CodesPossibles::CoupDe(e, Regles::Evaluer(e, secret).pegs));
    return coups;
}

// Builds a six-slot row with the four given values in the middle slots and -2 in both outer slots,
// the layout the four-hole rows below use.
Ligne quatre(qint16 a, qint16 b, qint16 c, qint16 d) { return {-2, a, b, c, d, -2}; }

// Decodes each index through the Espace and sorts the result, so the comparison with the sorted
// oracle does not depend on the order in which Possibles returns codes.
std::vector<Ligne> decoder(const Espace& e, const std::vector<quint32>& codes)
{
    std::vector<Ligne> l;
    for (quint32 c : codes)
        l.push_back(e.Decoder(c));
    std::sort(l.begin(), l.end());
    return l;
}

}

void TestCodesPossibles::compteEgaleLOracle_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("nbCouleurs");
    QTest::addColumn<Ligne>("secret");
    QTest::addColumn<std::vector<Ligne>>("essais");

    // Colours are values of couleursEnJeu: 7, 2, 11, 0, 5, 9, ...
    QTest::newRow("4 holes beginner, one row")
        << 4 << int(Nombres::Debutant) << 6 << quatre(7, 2, 11, 0) << std::vector<Ligne>{quatre(2, 7, 5, 9)};
    // A value of -1 is a hole, as the row names say; rows at Beginner and Normal may contain one
    // even though only Expert codes can.
    QTest::newRow("4 holes beginner, a repeated colour and a hole played")
        << 4 << int(Nombres::Debutant) << 6 << quatre(7, 2, 11, 0)
        << std::vector<Ligne>{quatre(2, 2, -1, 9), quatre(11, 0, 7, 5)};
    QTest::newRow("4 holes normal, three rows")
        << 4 << int(Nombres::Normal) << 6 << quatre(7, 7, 2, 9)
        << std::vector<Ligne>{quatre(7, 7, 2, 2), quatre(9, 2, 7, 0), quatre(5, 7, 9, 9)};
    QTest::newRow("4 holes normal, hole in a row scores nothing")
        << 4 << int(Nombres::Normal) << 8 << quatre(3, 3, 10, 0)
        << std::vector<Ligne>{quatre(-1, 3, 10, 10)};
    QTest::newRow("4 holes expert, holes in code and rows")
        << 4 << int(Nombres::Expert) << 6 << quatre(-1, 7, -1, 9)
        << std::vector<Ligne>{quatre(-1, -1, 7, 7), quatre(9, 2, -1, 0)};
    QTest::newRow("4 holes expert, all holes")
        << 4 << int(Nombres::Expert) << 6 << quatre(-1, -1, -1, -1)
        << std::vector<Ligne>{quatre(7, 2, 11, 0)};
    QTest::newRow("6 holes beginner, two rows")
        << 6 << int(Nombres::Debutant) << 8 << Ligne{7, 2, 11, 0, 5, 9}
        << std::vector<Ligne>{Ligne{2, 7, 11, 3, 10, 1}, Ligne{7, 2, 0, 11, 9, 5}};
    QTest::newRow("6 holes normal, two rows")
        << 6 << int(Nombres::Normal) << 6 << Ligne{7, 7, 2, 2, 11, 0}
        << std::vector<Ligne>{Ligne{7, 2, 7, 2, 5, 5}, Ligne{0, 11, 9, 9, 7, 2}};
    QTest::newRow("6 holes expert, one row with holes")
        << 6 << int(Nombres::Expert) << 6 << Ligne{-1, 7, 7, -1, 2, 0}
        << std::vector<Ligne>{Ligne{-1, -1, 7, 2, 2, 5}};
    // With no rows, the oracle returns the whole space, so Possibles must return every code.
    QTest::newRow("no row yet")
        << 4 << int(Nombres::Expert) << 6 << quatre(7, 2, 11, 0) << std::vector<Ligne>{};
}

void TestCodesPossibles::compteEgaleLOracle()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(int, nbCouleurs);
    QFETCH(Ligne, secret);
    QFETCH(std::vector<Ligne>, essais);

    const std::vector<qint16> couleurs = couleursEnJeu(nbCouleurs);
    const std::vector<Coup> coups = joues(secret, essais);
    const Espace espace(trous, niveau, couleurs);
    // The expected list comes from brute force over tousLesCodes, independent of Espace, and is
    // sorted for binary_search and for the comparison.
    std::vector<Ligne> attendus = oracle(trous, niveau, couleurs, coups);
    std::sort(attendus.begin(), attendus.end());

    QCOMPARE(decoder(espace, CodesPossibles::Possibles(espace, coups)), attendus);
    // A secret always agrees with its own answers, so it must be among the expected codes.
    QVERIFY(std::binary_search(attendus.begin(), attendus.end(), secret));
    // Compatible must agree with the oracle on every surviving code, not only on the secret.
    for (const Ligne& code : attendus)
        QVERIFY(espace.Compatible(code, coups));
}

void TestCodesPossibles::quatreTrousSixCouleursNormal1296Puis256()
{
    // Knuth's figures: 1 1 2 2 answered with no peg leaves the other four colours.
    const std::vector<qint16> couleurs{0, 1, 2, 3, 4, 5};
    const Espace espace(4, Nombres::Normal, couleurs);
    // 6^4 = 1296 codes at Normal, where repeats are allowed and holes are not.
    QCOMPARE(espace.Taille(), quint64(1296));
    QCOMPARE(espace.Tous().size(), std::size_t(1296));
    Coup c;
    c.essai = quatre(0, 0, 1, 1);
    // 256 = 4^4: each position may take any of the four colours absent from the guess.
    QCOMPARE(espace.FiltrerTout(c).size(), std::size_t(256));
}

void TestCodesPossibles::tailleSuitLeNiveau_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("nbCouleurs");
    QTest::addColumn<quint64>("taille");

    // The expected sizes follow the level: 6·5·4·3, 8^4, 7^4 with the hole as a seventh value, 6!,
    // and 13^6 for twelve colours plus the hole.
    QTest::newRow("4 holes 6 colours beginner") << 4 << int(Nombres::Debutant) << 6 << quint64(360);
    QTest::newRow("4 holes 8 colours normal") << 4 << int(Nombres::Normal) << 8 << quint64(4096);
    QTest::newRow("4 holes 6 colours expert") << 4 << int(Nombres::Expert) << 6 << quint64(2401);
    QTest::newRow("6 holes 6 colours beginner") << 6 << int(Nombres::Debutant) << 6 << quint64(720);
    QTest::newRow("6 holes 12 colours expert") << 6 << int(Nombres::Expert) << 12 << quint64(4826809);
}

void TestCodesPossibles::tailleSuitLeNiveau()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(int, nbCouleurs);
    QFETCH(quint64, taille);

    const Espace espace(trous, niveau, couleursEnJeu(nbCouleurs));
    QCOMPARE(espace.Taille(), taille);
    // Tous() is checked only for small spaces, so the 13^6 case is never listed in full.
    if (taille < 10000)
        QCOMPARE(quint64(espace.Tous().size()), taille);
}

void TestCodesPossibles::suggestionEstToujoursPossible_data()
{
    // Reusing the table means every oracle scenario also checks the suggestion.
    compteEgaleLOracle_data();
}

void TestCodesPossibles::suggestionEstToujoursPossible()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(int, nbCouleurs);
    QFETCH(Ligne, secret);
    QFETCH(std::vector<Ligne>, essais);

    const Espace espace(trous, niveau, couleursEnJeu(nbCouleurs));
    const std::vector<Coup> coups = joues(secret, essais);
    const std::vector<quint32> possibles = CodesPossibles::Possibles(espace, coups);
    // Suggestion returns an index chosen from possibles within BudgetSuggestion; the test requires
    // that the level allows it and that it agrees with every row.
    const Ligne suggestion = espace.Decoder(espace.Suggestion(possibles, CodesPossibles::BudgetSuggestion));
    QVERIFY(espace.Permis(suggestion));
    QVERIFY(espace.Compatible(suggestion, coups));
}

namespace {
// The most rows needed to find every code of possibles when each row is the code that
// choisir picks among those left: the tree of play, each answer a branch.
template <typename Choix>
int pireNombreDeRangees(const Espace& espace, const std::vector<quint32>& possibles, Choix choisir, int profondeur = 1)
{
    // Past Nombres::NbEssais, the recursion stops and returns the depth, so a failing strategy
    // shows up as a count above the limit.
    if (profondeur > Nombres::NbEssais)
        return profondeur;
    // Rows are counted from 1: the guess picked here is played at row profondeur.
    const quint32 essai = choisir(possibles);
    const Ligne e = espace.Decoder(essai);
    std::map<std::pair<int, int>, std::vector<quint32>> reponses;
    for (quint32 code : possibles) {
        // Guessing the code itself ends the game at this row, so it forms no branch.
        if (code == essai)
            continue;
        const Coup c = CodesPossibles::CoupDe(e, Regles::Evaluer(e, espace.Decoder(code)).pegs);
        // The remaining codes are grouped by the answer the guess would draw; each group becomes
        // the possibles for the next row.
        reponses[{c.noires, c.blanches}].push_back(code);
    }
    // A node left with no other code costs only this row, e.g. a single possible code returns
    // profondeur.
    int pire = profondeur;
    for (const auto& r : reponses)
        pire = std::max(pire, pireNombreDeRangees(espace, r.second, choisir, profondeur + 1));
    return pire;
}
}

void TestCodesPossibles::minimaxTrouveToujoursEnCinqRangees()
{
    // Knuth: the minimax rule over every code, a code still possible first on a tie, finds
    // each of the 1,296 codes in five rows at most, starting with 1 1 2 2.
    const Espace espace(4, Nombres::Normal, {0, 1, 2, 3, 4, 5});
    const std::vector<quint32> tous = espace.Tous();
    // 1296 × (1296 + 1024) is enough for Meilleur to weigh every code of tous against every
    // possible code; passing tous as the candidates lets codes that are no longer possible be
    // guessed.
    const quint64 toutComparer = quint64(tous.size()) * (tous.size() + 1024);
    // With colours 0 to 5, quatre(0, 0, 1, 1) is Knuth's first guess 1 1 2 2.
    QCOMPARE(espace.Decoder(espace.Meilleur(tous, tous, toutComparer)), quatre(0, 0, 1, 1));
    QCOMPARE(pireNombreDeRangees(espace, tous, [&](const std::vector<quint32>& p) {
                 return espace.Meilleur(p, tous, toutComparer);
             }),
             5);
}

void TestCodesPossibles::suggestionsSeulesTrouventEnSixRangees()
{
    // Playing only codes still possible costs one row more at worst.
    const Espace espace(4, Nombres::Normal, {0, 1, 2, 3, 4, 5});
    const std::vector<quint32> tous = espace.Tous();
    // Suggestion only ever picks among the codes still possible, so the tree is deeper than with
    // Meilleur over every code.
    QCOMPARE(pireNombreDeRangees(espace, tous, [&](const std::vector<quint32>& p) {
                 return espace.Suggestion(p, CodesPossibles::BudgetSuggestion);
             }),
             6);
}

void TestCodesPossibles::suggestionSansBudgetRestePossible()
{
    // With a budget too small to compare, any code still possible will do.
    const Espace espace(6, Nombres::Expert, couleursEnJeu(8));
    const Ligne secret{7, -1, 2, 2, 11, 0};
    const std::vector<Coup> coups = joues(secret, {Ligne{7, 7, 2, 2, 5, 5}});
    const std::vector<quint32> possibles = CodesPossibles::Possibles(espace, coups);
    // After this one row, over a thousand codes remain, far more than a budget of 10 can compare,
    // so Suggestion must fall back to some possible code.
    QVERIFY(possibles.size() > 1000);
    QVERIFY(espace.Compatible(espace.Decoder(espace.Suggestion(possibles, 10)), coups));
}

void TestCodesPossibles::permisSuitLeNiveau()
{
    const std::vector<qint16> couleurs = couleursEnJeu(6);
    // Beginner refuses repeated colours, Normal accepts repeats but not holes, and only Expert
    // accepts holes.
    QVERIFY(Espace(4, Nombres::Debutant, couleurs).Permis(quatre(7, 2, 11, 0)));
    QVERIFY(!Espace(4, Nombres::Debutant, couleurs).Permis(quatre(7, 7, 11, 0)));
    QVERIFY(Espace(4, Nombres::Normal, couleurs).Permis(quatre(7, 7, 11, 0)));
    QVERIFY(!Espace(4, Nombres::Normal, couleurs).Permis(quatre(7, -1, 11, 0)));
    QVERIFY(Espace(4, Nombres::Expert, couleurs).Permis(quatre(7, -1, 11, 0)));
    // A colour not in play.
    QVERIFY(!Espace(4, Nombres::Expert, couleurs).Permis(quatre(7, 1, 11, 0)));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file rather than
// in a header.
PIONCODE_TEST_MAIN(TestCodesPossibles)
#include "tst_codespossibles.moc"
