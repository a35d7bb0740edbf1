// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences and resume file: its text format, damaged files, reading and writing
// through the application.
#include "persistence/FormatPrefs.h"

#include "game/Regles.h"
#include "game/WinMain.h"
#include "persistence/Fichiers.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FichiersDeTest.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using FormatPrefs::Contenu;
using Rangee = std::array<qint16, 6>;
using Mutation = std::function<void(QByteArray&)>;
// Registers the payload type and the mutating function type with Qt's meta-type system, so
// QTest::addColumn and QFETCH can carry them through the data-driven tests below.
Q_DECLARE_METATYPE(FormatPrefs::Contenu)
Q_DECLARE_METATYPE(Mutation)

namespace {

// A game as Initialisation leaves it, then the rows played: each is scored against the
// code as the board scores it, the current row included while the game goes on.
Partie fabriquer(int trous, const std::array<qint16, 12>& couleurs, const Rangee& code, const QList<Rangee>& essais,
                 bool gagne, bool perdu)
{
    // The grid starts in its blank state: on a 4-hole board columns 0 and 5 hold -2 and the others
    // -1, while a 6-hole board uses -1 throughout. The written file for an untouched 4-hole game
    // shows exactly this pattern.
    Partie p;
    p.CoulPions = couleurs;
    p.Combinaison = code;
    // Every one of the NbEssais rows is filled, pawns and key pegs alike. The rows beyond those
    // given keep the blank pattern, which the reader checks for after the current row.
    for (int k = 0; k < FormatPrefs::NbEssais; ++k) {
        for (int c = 0; c < 6; ++c) {
            // For example, with trous 4 and c 5 the value is -2, and with trous 6 and c 0 it is
            // -1.
            const qint16 v = (trous == 4 && (c == 0 || c == 5)) ? -2 : -1;
            p.Essai[c][k] = v;
            p.EssaiReponse[c][k] = v;
        }
    }
    // The last row given is the current one: the last played of a finished game.
    p.NoCoup = static_cast<qint16>(qMax<qsizetype>(0, essais.size() - 1));
    // The engine is default-seeded, so each call shuffles the key pegs in the same order. This is
    // why base() can be built twice and its two games still compare equal, as
    // lesReglagesSeLisent... does against base().partie.
    std::mt19937 g;
    for (int k = 0; k < essais.size(); ++k) {
        for (int c = 0; c < 6; ++c)
            p.Essai[c][k] = essais.at(k)[c];
        // Each given row, including a partly composed current row, is scored against the code. The
        // resulting pegs are stored in columns 0 to 5 of EssaiReponse for that row.
        const auto pegs = Regles::Melanger(Regles::Evaluer(essais.at(k), code).pegs, true, g);
        for (int s = 0; s < 6; ++s)
            p.EssaiReponse[s][k] = pegs[s];
    }
    p.Gagne = gagne;
    p.Perdu = perdu;
    return p;
}

// Pawn slot i shows colour i, so with n colours in play these are colours 0 to n-1.
std::array<qint16, 12> identite()
{
    std::array<qint16, 12> c{};
    for (int i = 0; i < 12; ++i)
        c[i] = static_cast<qint16>(i);
    return c;
}

// Pawn slot i shows colour 11-i. With 8 colours in play the colours are 11 down to 4, which the
// damaged-file cases rely on.
std::array<qint16, 12> inverse()
{
    std::array<qint16, 12> c{};
    for (int i = 0; i < 12; ++i)
        c[i] = static_cast<qint16>(11 - i);
    return c;
}

// Builds one pick-area entry per colour in play, written as the colour then two numbers: 210 + 3i
// and 20 + 25i. For example, inverse() with i = 1 gives "10,213,45".
QStringList pioche(const std::array<qint16, 12>& couleurs, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("%1,%2,%3").arg(couleurs[i]).arg(210 + 3 * i).arg(20 + 25 * i);
    return l;
}

// The settings of a player who changed everything.
Contenu reglages(int trous, int couleurs, int niveau)
{
    // Each value here differs from the default that leFichierAVingtDeux... shows being written.
    // For instance, volume is 35 instead of 80, sounds are off instead of on, and pawn set 0
    // replaces 1, so a setting that is dropped or swapped during a round trip shows up.
    Contenu c;
    c.DateDuJour = QDateTime(QDate(2026, 3, 5), QTime(8, 9, 10));
    c.DejaDonne = true;
    c.AutoCheckUpdt = true;
    c.VolSon = 35;
    c.fenetre = QRect(140, 90, 266, 456);
    c.WinCtrlOpen = true;
    c.FichPartie = QStringLiteral("/:home:anne:Été à Noël:Partie n°2.pioncode");
    c.NbTrous = static_cast<qint16>(trous);
    c.NbCouleurs = static_cast<qint16>(couleurs);
    c.NoNiveau = static_cast<qint16>(niveau);
    c.Sfx = false;
    c.NoSkin = 5;
    c.NoPawn = 0;
    return c;
}

// A 6-hole game of 8 colours at level Normal, three attempts validated and a fourth begun.
Contenu base()
{
    // Sets 6 holes, 8 colours and level 1.
    Contenu c = reglages(6, 8, 1);
    const auto coul = inverse();  // colours 11 down to 4 in play
    // Four rows are given, so NoCoup is 3 and the fourth row, {11, -1, 9, -1, -1, -1}, is the
    // current one, still partly empty. The code repeats colour 7, so repeated colours must survive
    // a round trip.
    c.partie = fabriquer(6, coul, Rangee{11, 10, 9, 8, 7, 7},
                         {Rangee{4, 5, 6, 7, 8, 9}, Rangee{11, 11, 10, 10, 9, 9}, Rangee{11, 10, 9, 8, 7, 4},
                          Rangee{11, -1, 9, -1, -1, -1}},
                         false, false);
    // There are 8 entries, one per colour in play, from "11,210,20" down to colour 4.
    c.partie.CoordPionsPioch = pioche(coul, 8);
    // On a 6-hole board every column is in use, so the marks on columns 0 and 5 are kept. Contrast
    // this with the 4-hole case in lesRestesInoffensifs....
    c.partie.CasesChecked = {true, false, true, false, false, true};
    return c;
}

// Whether the file holds a game that the program would restore, as App::PrefsLire decides.
bool partieRestaurable(const QByteArray& octets)
{
    const FormatPrefs::Lecture l = FormatPrefs::Lire(octets);
    // An unreadable file, a missing game, or game settings that the reader flagged as wrong all
    // rule out a restore before the game itself is checked.
    if (!l.lisible || !l.partie || l.reglageDePartieFaux)
        return false;
    // The game is checked on a copy, so the parsed Lecture stays as it was read.
    Partie p = *l.partie;
    // When the file lacks a board setting, the first-launch values are used: 4 holes, 6 colours
    // and level 0, which match what sansFichierDePreferences... expects.
    return FormatPrefs::VerifierPartie(p, l.NbTrous.value_or(4), l.NbCouleurs.value_or(6), l.NoNiveau.value_or(0));
}

// Applies f to the lines of the file.
Mutation lignes(std::function<void(QStringList&)> f)
{
    // Returns a mutation that edits the file as a list of lines and writes it back as UTF-8 with a
    // final newline.
    return [f](QByteArray& octets) {
        QStringList l = QString::fromUtf8(octets).split(QLatin1Char('\n'));
        // Splitting text that ends in '\n' leaves an empty last element, which is dropped here. So
        // the input must end with a newline, as Ecrire's output does; otherwise this would drop
        // the real last line.
        l.removeLast();
        f(l);
        octets = (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    };
}

// Replaces the value of a setting line.
Mutation valeur(const char* cle, const QString& v)
{
    // Every line whose key matches is rewritten, and nothing changes if no line matches. The match
    // includes " :@: ", so a key that is a prefix of a longer key does not match it.
    return lignes([cle, v](QStringList& l) {
        for (QString& ligne : l) {
            if (ligne.startsWith(QLatin1String(cle) + QLatin1String(" :@: ")))
                ligne = QLatin1String(cle) + QLatin1String(" :@: ") + v;
        }
    });
}

// Returns a mutation that deletes every line for the key cle, using the same "key :@: " prefix
// match as valeur.
Mutation sansLigne(const char* cle)
{
    return lignes([cle](QStringList& l) {
        // Uses the erase-remove idiom: remove_if moves the lines to keep to the front, and erase
        // cuts off the rest.
        l.erase(std::remove_if(l.begin(), l.end(), [cle](const QString& s) { return s.startsWith(QLatin1String(cle) + QLatin1String(" :@: ")); }),
                l.end());
    });
}

constexpr int PremiereRangee = 22;  // line index of attempt row 0

// Sets field f of attempt row r.
Mutation champ(int r, int f, const QString& v)
{
    // Field f follows the row layout: fields 0 to 5 are the pawns and fields 6 to 11 the key pegs,
    // so champ(0, 7, ...) changes the second peg of the first row.
    return lignes([r, f, v](QStringList& l) {
        QStringList champs = l[PremiereRangee + r].split(QLatin1Char('\t'));
        champs[f] = v;
        l[PremiereRangee + r] = champs.join(QLatin1Char('\t'));
    });
}

// Joins the numbers with tabs, the separator used by list settings and rows. For example, {11, 10,
// 9} becomes "11\t10\t9".
QString joindre(std::initializer_list<int> v)
{
    QStringList l;
    for (int n : v)
        l << QString::number(n);
    return l.join(QLatin1Char('\t'));
}

}

// Checks the preferences and game file format, first directly through FormatPrefs and then through
// App::PrefsLire and App::PrefsEcrire. In the second group, the fake platform's journal records
// the beeps and dialogs that a read or write produces.
class TestPrefs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row.
    void init();
    void cleanup();

    // The format.
    void ceQuiEstEcritSeRelitALIdentique_data();
    void ceQuiEstEcritSeRelitALIdentique();
    void leFichierAVingtDeuxReglagesPuisSeizeRangees();
    void uneValeurGardeToutCeQuiSuitLePremierSeparateur();
    void lesReglagesSeLisentDansToutOrdreEtToutesFinsDeLigne_data();
    void lesReglagesSeLisentDansToutOrdreEtToutesFinsDeLigne();
    void unReglageHorsLimitesEstIgnore_data();
    void unReglageHorsLimitesEstIgnore();
    void seulTrueEstVrai();
    void unFichierEndommageNeDonneAucunePartie_data();
    void unFichierEndommageNeDonneAucunePartie();
    void lesRestesInoffensifsSontRangesSansPerdreLaPartie();
    void laFenetreResteOuElleEtaitSiElleTientALEcran_data();
    void laFenetreResteOuElleEtaitSiElleTientALEcran();

    // Through the application.
    void sansFichierDePreferencesCeSontLesReglagesDuPremierLancement();
    void unFichierDePreferencesEndommageEstSignaleEtLaPartieOubliee_data();
    void unFichierDePreferencesEndommageEstSignaleEtLaPartieOubliee();
    void unDocumentIllisibleNeChangeRien_data();
    void unDocumentIllisibleNeChangeRien();
    void lesPreferencesRestaurentReglagesEtPartie();
    void unDocumentNeTouchePasAuxReglagesDeLUtilisateur();
    void unePartieEcritePuisRelueRevientSurLePlateau();
    void unMauvaisCasesCheckedBipeUneFoisSansMessage();
    void uneEcritureRateeEstSignaleeEtGardeLAncienFichier_data();
    void uneEcritureRateeEstSignaleeEtGardeLAncienFichier();
    void sansFichierRienNEstEcrit();

private:
    // Compares every saved field of two games. QCOMPARE returns from this helper at the first
    // mismatch and records the failure, but the calling test continues.
    void comparer(const Partie& a, const Partie& b);

    // A fresh temporary folder for each test, so files written by one test never reach another.
    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<PartieDeTest> jeu;
    // The shared application singleton, which is not owned here. Its fields persist from test to
    // test, which is why init resets some of them.
    App* app = nullptr;
};

void TestPrefs::init()
{
    // A QTemporaryDir deletes its folder and contents when destroyed, which cleanup triggers.
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
    jeu = std::make_unique<PartieDeTest>();
    app = App::instance();
    // An empty FichPartie from an earlier test must not carry over into the next one.
    app->FichPartie.clear();
    app->initProg = true;
    // Every test starts from the same new game of 4 holes, 6 colours and level 0.
    jeu->nouvellePartie(4, 6, 0);
}

void TestPrefs::cleanup()
{
    // The game is released before the folder that it may have written into.
    jeu.reset();
    dossier.reset();
}

void TestPrefs::comparer(const Partie& a, const Partie& b)
{
    // The fields compared are the ones the file stores for a game. Check-mark and pick-area
    // comparisons are left to the tests that set them.
    QCOMPARE(a.NoCoup, b.NoCoup);
    QCOMPARE(a.Gagne, b.Gagne);
    QCOMPARE(a.Perdu, b.Perdu);
    QCOMPARE(a.JoueurAtriche, b.JoueurAtriche);
    QCOMPARE(a.CoulPions, b.CoulPions);
    QCOMPARE(a.CoordPionsPioch, b.CoordPionsPioch);
    QCOMPARE(a.CasesChecked, b.CasesChecked);
    QCOMPARE(a.Combinaison, b.Combinaison);
    QCOMPARE(a.Essai, b.Essai);
    QCOMPARE(a.EssaiReponse, b.EssaiReponse);
}

void TestPrefs::ceQuiEstEcritSeRelitALIdentique_data()
{
    // Each row is a full payload, with settings and game, to be written and read back.
    QTest::addColumn<Contenu>("contenu");

    // Apart from the explicit fields, this row keeps every default value of Contenu.
    Contenu neuve;  // first-launch settings, a new 4-hole game
    neuve.DateDuJour = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    neuve.fenetre = QRect(0, 38, 266, 456);
    // A single blank row makes NoCoup 0, and the level-0 code uses only the four middle columns.
    neuve.partie = fabriquer(4, identite(), Rangee{-2, 0, 1, 2, 3, -2}, {Rangee{-2, -1, -1, -1, -1, -2}}, false, false);
    neuve.partie.CoordPionsPioch = pioche(identite(), 6);
    QTest::newRow("a new 4-hole game with first-launch settings") << neuve;

    QTest::newRow("6 holes in play, check marks, pawns moved, every setting changed") << base();

    Contenu gagnee = reglages(4, 10, 1);
    // The third row matches the code, so the game ends as won with NoCoup 2.
    gagnee.partie = fabriquer(4, identite(), Rangee{-2, 9, 9, 0, 3, -2},
                              {Rangee{-2, 0, 1, 2, 3, -2}, Rangee{-2, 9, 9, 3, 0, -2}, Rangee{-2, 9, 9, 0, 3, -2}}, true, false);
    // Ten colours are in play, so there are ten pick-area entries.
    gagnee.partie.CoordPionsPioch = pioche(identite(), 10);
    QTest::newRow("a won 4-hole game with 10 colours") << gagnee;

    Contenu perdue = reglages(6, 12, 0);
    QList<Rangee> seize;
    // Row k holds colours k to k+5 modulo 12. For example, row 10 is {10, 11, 0, 1, 2, 3}. All 16
    // rows are filled, so NoCoup reaches 15.
    for (int k = 0; k < 16; ++k)
        seize << Rangee{qint16(k % 12), qint16((k + 1) % 12), qint16((k + 2) % 12), qint16((k + 3) % 12), qint16((k + 4) % 12), qint16((k + 5) % 12)};
    // A lost game with every row used, at the 12-colour maximum.
    perdue.partie = fabriquer(6, inverse(), Rangee{0, 2, 4, 6, 8, 10}, seize, false, true);
    perdue.partie.CoordPionsPioch = pioche(inverse(), 12);
    QTest::newRow("a 6-hole game lost at the 16th attempt") << perdue;

    Contenu expert = reglages(4, 6, 2);
    // A level-2 code may leave holes as -1. The Normal code case among the damaged files shows
    // that a hole is refused at level 1.
    expert.partie = fabriquer(4, identite(), Rangee{-2, -1, 3, -1, 5, -2},
                              {Rangee{-2, -1, -1, -1, -1, -2}, Rangee{-2, 3, -1, 5, -1, -2}, Rangee{-2, -1, 3, -1, -1, -2}}, false, false);
    // No pick-area positions are set, so an empty list must also round-trip.
    QTest::newRow("an Expert code with holes, no pick-area positions") << expert;

    Contenu abandon = reglages(6, 6, 0);
    // The game is marked lost after only two rows, with the cheat flag set.
    abandon.partie = fabriquer(6, identite(), Rangee{5, 4, 3, 2, 1, 0}, {Rangee{0, 1, 2, 3, 4, 5}, Rangee{1, 0, 2, 3, 4, 5}}, false, true);
    abandon.partie.JoueurAtriche = true;
    abandon.partie.CasesChecked = {false, false, false, false, false, true};
    abandon.partie.CoordPionsPioch = pioche(identite(), 6);
    QTest::newRow("a cheated game given up") << abandon;
}

void TestPrefs::ceQuiEstEcritSeRelitALIdentique()
{
    QFETCH(Contenu, contenu);

    // Ecrire and Lire are pure functions on bytes; no file is involved here.
    const QByteArray octets = FormatPrefs::Ecrire(contenu);
    const FormatPrefs::Lecture l = FormatPrefs::Lire(octets);

    // A clean round trip must raise neither the wrong-game-settings flag nor the malformed
    // check-marks flag.
    QVERIFY(l.lisible);
    QVERIFY(l.partie.has_value());
    QVERIFY(!l.reglageDePartieFaux);
    QVERIFY(!l.casesMalformees);
    Partie p = *l.partie;
    // The game must also pass the full consistency check against the board settings read from the
    // same file.
    QVERIFY(FormatPrefs::VerifierPartie(p, *l.NbTrous, *l.NbCouleurs, *l.NoNiveau));
    comparer(p, contenu.partie);
    QCOMPARE(l.DateLaunch, std::optional<QDateTime>(contenu.DateDuJour));
    QCOMPARE(l.DejaDonne, std::optional<bool>(contenu.DejaDonne));
    QCOMPARE(l.AutoCheckUpdt, std::optional<bool>(contenu.AutoCheckUpdt));
    QCOMPARE(l.VolSon, std::optional<qint16>(contenu.VolSon));
    // Only the window's top-left corner comes back; the width and height written alongside it are
    // not returned by Lire.
    QCOMPARE(l.positionFenetre, std::optional<QPoint>(contenu.fenetre.topLeft()));
    QCOMPARE(l.WinCtrlOpen, std::optional<bool>(contenu.WinCtrlOpen));
    QCOMPARE(l.FichPartie, std::optional<QString>(contenu.FichPartie));
    QCOMPARE(l.NbTrous, std::optional<qint16>(contenu.NbTrous));
    QCOMPARE(l.NbCouleurs, std::optional<qint16>(contenu.NbCouleurs));
    QCOMPARE(l.NoNiveau, std::optional<qint16>(contenu.NoNiveau));
    QCOMPARE(l.Sfx, std::optional<bool>(contenu.Sfx));
    QCOMPARE(l.NoSkin, std::optional<qint16>(contenu.NoSkin));
    QCOMPARE(l.NoPawn, std::optional<qint16>(contenu.NoPawn));

    // Written again from what was read, the file is the same to the byte.
    Contenu relu = contenu;
    relu.partie = p;
    // Writing again must give identical bytes. This shows that Lire loses nothing Ecrire writes
    // and that checking the game did not alter it.
    QCOMPARE(FormatPrefs::Ecrire(relu), octets);
}

void TestPrefs::leFichierAVingtDeuxReglagesPuisSeizeRangees()
{
    // Fields left unset take their defaults, so this text also records the default values, such as
    // a volume of 80, sounds True and pawn set 1.
    Contenu c;
    c.DateDuJour = QDateTime(QDate(2026, 3, 5), QTime(8, 9, 10));
    c.AutoCheckUpdt = true;
    c.fenetre = QRect(100, 120, 266, 456);
    c.FichPartie = QStringLiteral("/:home:anne:Été.pioncode");
    c.NoSkin = 2;
    // With no rows given, NoCoup is 0 and all 16 rows keep the blank 4-hole pattern.
    c.partie = fabriquer(4, identite(), Rangee{-2, 0, 1, 2, 3, -2}, {}, false, false);
    c.partie.CoordPionsPioch = QStringList{QStringLiteral("0,217,327"), QStringLiteral("1,248,330")};
    c.partie.CasesChecked = {false, true, false, false, false, false};

    // There are 22 "key :@: value" lines in a fixed order, ending with the positions marker. List
    // values are separated by tabs and booleans are written as True or False.
    QString attendu = QStringLiteral(
        "Date Launch :@: 2026-03-05 08:09:10\n"
        "Deja Envoye Don 02 :@: False\n"
        "Auto Check Update :@: True\n"
        "Vol Son :@: 80\n"
        "Fenetre Win :@: 100,120,266,456\n"
        "Fenetre Ctrl Ouv :@: False\n"
        "Fichier Partie :@: /:home:anne:Été.pioncode\n"
        "Nb Trous :@: 4\n"
        "Nb Couleurs :@: 6\n"
        "No Niveau :@: 0\n"
        "Option Sons :@: True\n"
        "No Skin :@: 2\n"
        "No Pawn :@: 1\n"
        "No Coup :@: 0\n"
        "Partie Gagnee :@: False\n"
        "Partie Perdue :@: False\n"
        "Joueur a Triche :@: False\n"
        "Couleurs Pions :@: 0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\n"
        "Coord Pions Pioche :@: 0,217,327\t1,248,330\n"
        "Cases Checked :@: False\tTrue\tFalse\tFalse\tFalse\tFalse\n"
        "Combinaison :@: -2\t0\t1\t2\t3\t-2\n"
        "Positions Pions :@: True\n");
    // Each row line holds 12 numbers: six pawn slots, then six key-peg slots.
    for (int r = 0; r < 16; ++r)
        attendu += QStringLiteral("-2\t-1\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1\t-2\n");

    const QByteArray octets = FormatPrefs::Ecrire(c);
    QCOMPARE(QString::fromUtf8(octets), attendu);
    QCOMPARE(octets, attendu.toUtf8());  // UTF-8, no byte-order mark
    // 22 setting lines plus 16 rows give 38 lines, each ending in '\n'.
    QCOMPARE(octets.count('\n'), 38);
}

void TestPrefs::uneValeurGardeToutCeQuiSuitLePremierSeparateur()
{
    QByteArray octets = FormatPrefs::Ecrire(base());
    // The value contains the separator twice. Only the first " :@: " on a line splits the key from
    // the value, so the rest must remain part of the path.
    valeur(FormatPrefs::CleFichPartie, QStringLiteral("Disque :@: Jeux :@: x"))(octets);
    QCOMPARE(FormatPrefs::Lire(octets).FichPartie, std::optional<QString>(QStringLiteral("Disque :@: Jeux :@: x")));
}

void TestPrefs::lesReglagesSeLisentDansToutOrdreEtToutesFinsDeLigne_data()
{
    QTest::addColumn<Mutation>("mutation");

    // Reverses the 21 settings above the marker line at index 21, which stays directly above the
    // rows.
    QTest::newRow("settings in reverse order") << lignes([](QStringList& l) { std::reverse(l.begin(), l.begin() + 21); });
    QTest::newRow("Windows line ends") << Mutation([](QByteArray& o) { o.replace("\n", "\r\n"); });
    QTest::newRow("old Mac line ends") << Mutation([](QByteArray& o) { o.replace("\n", "\r"); });
    // These are the three UTF-8 byte-order-mark bytes.
    QTest::newRow("a byte-order mark") << Mutation([](QByteArray& o) { o.prepend("\xEF\xBB\xBF"); });
    // Drops only the final '\n'. All 16 rows remain, unlike the truncated cases, which lose a
    // whole row.
    QTest::newRow("no line end after the last row") << Mutation([](QByteArray& o) { o.chop(1); });
    QTest::newRow("unknown keys and lines without separator") << lignes([](QStringList& l) {
        // The unknown key is accented, so non-ASCII text in an ignored line must not disturb
        // anything either.
        l.insert(3, QStringLiteral("Couleur Préférée :@: bleu"));
        l.insert(0, QStringLiteral("une ligne sans clé"));
    });
    // The appended line is ignored: the volume still reads 35, as the test checks.
    QTest::newRow("a setting after the rows is not read") << lignes([](QStringList& l) { l << QStringLiteral("Vol Son :@: 5"); });
}

void TestPrefs::lesReglagesSeLisentDansToutOrdreEtToutesFinsDeLigne()
{
    QFETCH(Mutation, mutation);
    QByteArray octets = FormatPrefs::Ecrire(base());
    mutation(octets);

    const FormatPrefs::Lecture l = FormatPrefs::Lire(octets);

    // Each variation must still give a restorable game identical to the original, with two
    // settings checked as samples.
    QVERIFY(partieRestaurable(octets));
    comparer(*l.partie, base().partie);
    QCOMPARE(l.VolSon, std::optional<qint16>(35));
    QCOMPARE(l.NoSkin, std::optional<qint16>(5));
}

void TestPrefs::unReglageHorsLimitesEstIgnore_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QString>("reglage");

    // Each row corrupts one setting and names the only field expected to come back empty.
    QTest::newRow("volume 150") << valeur(FormatPrefs::CleVolSon, QStringLiteral("150")) << QStringLiteral("VolSon");
    QTest::newRow("volume -1") << valeur(FormatPrefs::CleVolSon, QStringLiteral("-1")) << QStringLiteral("VolSon");
    QTest::newRow("volume in words") << valeur(FormatPrefs::CleVolSon, QStringLiteral("fort")) << QStringLiteral("VolSon");
    // Base uses skin 5 and the defaults are skins 0 and 2, so 6 is the first value refused.
    // Likewise pawn sets 0 and 1 are accepted and 2 is not.
    QTest::newRow("skin 6") << valeur(FormatPrefs::CleNoSkin, QStringLiteral("6")) << QStringLiteral("NoSkin");
    QTest::newRow("pawn set 2") << valeur(FormatPrefs::CleNoPawn, QStringLiteral("2")) << QStringLiteral("NoPawn");
    // Any form other than the one Ecrire writes leaves the date absent.
    QTest::newRow("a launch date of another form") << valeur(FormatPrefs::CleDateLaunch, QStringLiteral("05/03/2026"))
                                                   << QStringLiteral("DateLaunch");
}

void TestPrefs::unReglageHorsLimitesEstIgnore()
{
    QFETCH(Mutation, mutation);
    QFETCH(QString, reglage);
    QByteArray octets = FormatPrefs::Ecrire(base());
    mutation(octets);

    const FormatPrefs::Lecture l = FormatPrefs::Lire(octets);

    // Only the named setting is missing; the other three checked stay present.
    QCOMPARE(l.VolSon.has_value(), reglage != QLatin1String("VolSon"));
    QCOMPARE(l.NoSkin.has_value(), reglage != QLatin1String("NoSkin"));
    QCOMPARE(l.NoPawn.has_value(), reglage != QLatin1String("NoPawn"));
    QCOMPARE(l.DateLaunch.has_value(), reglage != QLatin1String("DateLaunch"));
    // Nothing the game needs: it is still restored.
    QVERIFY(partieRestaurable(octets));
}

void TestPrefs::seulTrueEstVrai()
{
    // Lowercase, uppercase, "1", a leading space and an empty value all read as a present false,
    // not as an absent setting. Only the exact word True reads as true.
    for (const QString& v : {QStringLiteral("true"), QStringLiteral("TRUE"), QStringLiteral("1"), QStringLiteral(" True"), QString()}) {
        QByteArray octets = FormatPrefs::Ecrire(base());
        valeur(FormatPrefs::CleDejaDonne, v)(octets);
        QCOMPARE(FormatPrefs::Lire(octets).DejaDonne, std::optional<bool>(false));
    }
}

void TestPrefs::unFichierEndommageNeDonneAucunePartie_data()
{
    using namespace FormatPrefs;
    // The restaurable column holds partieRestaurable's expected verdict for the mutated file.
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<bool>("restaurable");

    // Colours 11 down to 4 are in play; 3 is not.
    QTest::newRow("untouched") << Mutation([](QByteArray&) {}) << true;
    QTest::newRow("truncated: the 16th row is missing") << lignes([](QStringList& l) { l.removeLast(); }) << false;
    // Cutting 9 bytes removes the final newline and part of the last row, so that row no longer
    // has 12 whole numbers.
    QTest::newRow("truncated in the middle of a row") << Mutation([](QByteArray& o) { o.chop(9); }) << false;
    QTest::newRow("truncated after the settings") << lignes([](QStringList& l) { l = l.mid(0, 22); }) << false;
    // A blank line at index 22 pushes every row down by one, so the last row is lost and the first
    // row read is empty.
    QTest::newRow("a blank line before the rows") << lignes([](QStringList& l) { l.insert(PremiereRangee, QString()); }) << false;
    // Chopping "\t-1" from row 5 leaves 11 fields; adding it gives 13.
    QTest::newRow("a row of 11 numbers") << lignes([](QStringList& l) { l[PremiereRangee + 5].chop(3); }) << false;
    QTest::newRow("a row of 13 numbers") << lignes([](QStringList& l) { l[PremiereRangee + 5] += QStringLiteral("\t-1"); }) << false;
    QTest::newRow("a word in a row") << champ(1, 2, QStringLiteral("rouge")) << false;
    // 65547 does not fit in a qint16. Wrapped modulo 65536 it would be 11, a colour in play, so a
    // reader that wrapped instead of refusing would accept it.
    QTest::newRow("a number too wide for its field") << champ(0, 0, QStringLiteral("65547")) << false;
    // 4 is a colour in play, so only the fraction form makes this row bad.
    QTest::newRow("a fraction in a row") << champ(0, 0, QStringLiteral("4.0")) << false;
    QTest::newRow("a code of 5 numbers") << valeur(CleCombinaison, joindre({11, 10, 9, 8, 7})) << false;
    QTest::newRow("no code") << sansLigne(CleCombinaison) << false;
    QTest::newRow("a colour list of 11 numbers") << valeur(CleCoulPions, joindre({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << false;
    // The list must be a permutation of 0 to 11. A repeat, a 12 or all zeros each break that.
    QTest::newRow("a colour list with a repeat") << valeur(CleCoulPions, joindre({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1})) << false;
    QTest::newRow("a colour list with a 12") << valeur(CleCoulPions, joindre({12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})) << false;
    QTest::newRow("a colour list of zeros") << valeur(CleCoulPions, joindre({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << false;
    QTest::newRow("no colour list") << sansLigne(CleCoulPions) << false;
    QTest::newRow("the marker says False") << valeur(ClePositionsPions, QStringLiteral("False")) << false;
    QTest::newRow("no marker line") << sansLigne(ClePositionsPions) << false;
    // 4 and 6 are the only hole counts written elsewhere in this test; 5 is refused outright.
    QTest::newRow("5 holes") << valeur(CleNbTrous, QStringLiteral("5")) << false;
    // The rows have no -2 columns, so they do not match a 4-hole board.
    QTest::newRow("a 6-hole game said to have 4 holes") << valeur(CleNbTrous, QStringLiteral("4")) << false;
    QTest::newRow("7 colours") << valeur(CleNbCouleurs, QStringLiteral("7")) << false;
    // With 6 colours, only the first six slots, 11 down to 6, are in play, yet row 0 uses 4 and 5.
    QTest::newRow("fewer colours than the rows use") << valeur(CleNbCouleurs, QStringLiteral("6")) << false;
    QTest::newRow("level 3") << valeur(CleNoNiveau, QStringLiteral("3")) << false;
    // Rows are numbered 0 to 15, so 16 and -1 are out of range.
    QTest::newRow("attempt 16") << valeur(CleNoCoup, QStringLiteral("16")) << false;
    QTest::newRow("attempt -1") << valeur(CleNoCoup, QStringLiteral("-1")) << false;
    QTest::newRow("attempt in words") << valeur(CleNoCoup, QStringLiteral("trois")) << false;
    // 3 is in the colour list but beyond the first 8 slots, so it is not in play.
    QTest::newRow("a pawn of a colour not in play") << champ(0, 0, QStringLiteral("3")) << false;
    QTest::newRow("a pawn beyond the 12 colours") << champ(0, 0, QStringLiteral("12")) << false;
    // Row 5 comes after the current row 3 and must stay blank; a pawn there or a peg at field 6
    // breaks this.
    QTest::newRow("a pawn after the current row") << champ(5, 2, QStringLiteral("11")) << false;
    QTest::newRow("a key peg after the current row") << champ(5, 6, QStringLiteral("1")) << false;
    // A peg value of 2 is refused; base's pegs come only from Regles::Evaluer.
    QTest::newRow("a key peg of value 2") << champ(0, 7, QStringLiteral("2")) << false;
    // -2 is allowed only in columns 0 and 5 of a 4-hole board.
    QTest::newRow("an unused column on a 6-hole board") << champ(0, 0, QStringLiteral("-2")) << false;
    QTest::newRow("won and lost at once") << lignes([](QStringList& l) {
        l[14] = QStringLiteral("Partie Gagnee :@: True");
        l[15] = QStringLiteral("Partie Perdue :@: True");
    }) << false;
    // The code is for level 1, where a -1 hole is refused; Expert codes may contain holes.
    QTest::newRow("a hole in a Normal code") << valeur(CleCombinaison, joindre({11, -1, 9, 8, 7, 7})) << false;
    QTest::newRow("a code colour not in play") << valeur(CleCombinaison, joindre({11, 3, 9, 8, 7, 7})) << false;
    // A damaged byte spoils its own line only: a game whose rows are whole is kept.
    QTest::newRow("invalid UTF-8 in a setting's key") << Mutation([](QByteArray& o) { o.insert(10, "\xC3\x28"); }) << true;
    // Inserted three bytes before the end, the bad byte lands in row 15, which spoils that row and
    // with it the game.
    QTest::newRow("invalid UTF-8 in an attempt row") << Mutation([](QByteArray& o) { o.insert(o.size() - 3, "\xFF"); }) << false;
    QTest::newRow("invalid UTF-8 in the code") << Mutation([](QByteArray& o) { o.insert(o.indexOf("Combinaison :@: ") + 16, "\x80"); })
                                               << false;
    // The byte lands at the start of the volume value. Only the volume is lost, and the game is
    // still restored.
    QTest::newRow("invalid UTF-8 in the volume") << Mutation([](QByteArray& o) { o.insert(o.indexOf("Vol Son :@: ") + 12, "\xE9"); })
                                                 << true;
    QTest::newRow("saved as UTF-16") << Mutation([](QByteArray& o) {
        const QString t = QString::fromUtf8(o);
        // The two mark bytes followed by the text's UTF-16 code units in host byte order.
        o = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    }) << false;
    QTest::newRow("saved as UTF-16 without a byte-order mark") << Mutation([](QByteArray& o) {
        const QString t = QString::fromUtf8(o);
        o = QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    }) << false;
    QTest::newRow("Latin-1 text throughout") << Mutation([](QByteArray& o) {
        // Unlike a single bad byte in one value, a 300-byte line of 0xE9 ahead of the file is
        // expected to leave no game.
        o = QByteArray(300, '\xE9') + '\n' + o;
    }) << false;
    QTest::newRow("binary garbage") << Mutation([](QByteArray& o) {
        // The fixed seed 7 makes the garbage the same on every run.
        QRandomGenerator g(7);
        o = QByteArray(4096, Qt::Uninitialized);
        for (char& c : o)
            c = static_cast<char>(g.bounded(256));
    }) << false;
    QTest::newRow("an empty file") << Mutation([](QByteArray& o) { o.clear(); }) << false;
    // Appending TailleMax blank lines makes the file longer than TailleMax, so only its size makes
    // it fail.
    QTest::newRow("a huge file") << Mutation([](QByteArray& o) { o += QByteArray(FormatPrefs::TailleMax, '\n'); }) << false;
}

void TestPrefs::unFichierEndommageNeDonneAucunePartie()
{
    QFETCH(Mutation, mutation);
    QFETCH(bool, restaurable);
    QByteArray octets = FormatPrefs::Ecrire(base());
    mutation(octets);
    // Each damaged file is judged exactly as App::PrefsLire would judge it, without any
    // application state.
    QCOMPARE(partieRestaurable(octets), restaurable);
}

void TestPrefs::lesRestesInoffensifsSontRangesSansPerdreLaPartie()
{
    // Pick-area positions that do not match the pawns in play: the pawns take their usual places.
    for (const QString& coord : {QStringLiteral("11,210,20\t10,213,45"), QStringLiteral("3,1,1\t10,2,2\t9,3,3\t8,4,4\t7,5,5\t6,6,6\t5,7,7\t4,8,8"),
                                 QStringLiteral("11,210,20\t11,213,45\t9,3,3\t8,4,4\t7,5,5\t6,6,6\t5,7,7\t4,8,8"),
                                 QStringLiteral("11,a,20\t10,213,45\t9,3,3\t8,4,4\t7,5,5\t6,6,6\t5,7,7\t4,8,8"), QString()}) {
        QByteArray octets = FormatPrefs::Ecrire(base());
        valeur(FormatPrefs::CleCoordPionsPioch, coord)(octets);
        Partie p = *FormatPrefs::Lire(octets).partie;
        // 6, 8 and 1 are base's holes, colours and level.
        QVERIFY(FormatPrefs::VerifierPartie(p, 6, 8, 1));
        QCOMPARE(p.CoordPionsPioch, QStringList());
    }

    // A check mark on a column that a 4-hole board does not use is cleared.
    Contenu c = reglages(4, 6, 0);
    c.partie = fabriquer(4, identite(), Rangee{-2, 0, 1, 2, 3, -2}, {Rangee{-2, 0, -1, -1, -1, -2}}, false, false);
    // A 4-hole board uses columns 1 to 4 only, so the marks on columns 0 and 5 must go while the
    // one on column 1 stays.
    c.partie.CasesChecked = {true, true, false, false, false, true};
    Partie p = *FormatPrefs::Lire(FormatPrefs::Ecrire(c)).partie;
    QVERIFY(FormatPrefs::VerifierPartie(p, 4, 6, 0));
    QCOMPARE(p.CasesChecked, (std::array<bool, 6>{false, true, false, false, false, false}));
}

void TestPrefs::laFenetreResteOuElleEtaitSiElleTientALEcran_data()
{
    QTest::addColumn<QPoint>("lue");
    QTest::addColumn<QPoint>("attendue");

    // A 266 by 456 window on a 1280 by 800 screen centres at (507, 172).
    const QPoint centre((1280 - 266) / 2, (800 - 456) / 2);
    QTest::newRow("100, 100 fits") << QPoint(100, 100) << QPoint(100, 100);
    // A y of 20 is refused and 38 is accepted, so the menu-bar limit lies somewhere between them.
    QTest::newRow("10, 20: under the menu bar") << QPoint(10, 20) << centre;
    QTest::newRow("just below the menu bar") << QPoint(0, 38) << QPoint(0, 38);
    QTest::newRow("left of the screen") << QPoint(-1, 100) << centre;
    // Placed at x = 1015, the window's right edge reaches 1281, one pixel past the screen. At x =
    // 1014 it reaches 1280 exactly and fits, as the next row shows.
    QTest::newRow("past the right edge") << QPoint(1280 - 265, 100) << centre;
    QTest::newRow("touching the right and bottom edges") << QPoint(1280 - 266, 800 - 456) << QPoint(1280 - 266, 800 - 456);
    // Placed at y = 345, the bottom edge reaches 801, one pixel below the 800-pixel screen.
    QTest::newRow("past the bottom edge") << QPoint(100, 800 - 455) << centre;
}

void TestPrefs::laFenetreResteOuElleEtaitSiElleTientALEcran()
{
    QFETCH(QPoint, lue);
    QFETCH(QPoint, attendue);
    // The screen size is passed in, so the placement rule is tested apart from any real display.
    QCOMPARE(FormatPrefs::PositionFenetre(lue, QSize(266, 456), QSize(1280, 800)), attendue);
}

void TestPrefs::sansFichierDePreferencesCeSontLesReglagesDuPremierLancement()
{
    WinMain& w = jeu->fenetre();
    app->DateDuJour = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    app->DateLaunch = QDateTime();
    // Every setting is first moved away from its first-launch value so the reset becomes visible.
    app->DejaDonne = app->AutoCheckUpdt = app->WinCtrlOpen = true;
    app->VolSon = 12;
    w.NbTrous = 6;
    w.NbCouleurs = 12;
    w.NoNiveau = 2;
    w.Sfx = false;
    w.NoSkin = 4;
    w.NoPawn = 0;
    w.CasesChecked = {true, true, true, true, true, true};

    // The file does not exist. In resume-file mode this returns false without a beep or dialog,
    // unlike a damaged file.
    QCOMPARE(app->PrefsLire(dossier->filePath(QStringLiteral("Pioncode Prefs.txt")), true), false);

    QCOMPARE(jeu->f().journal, QStringList());
    // On first launch, the launch date becomes today's date.
    QCOMPARE(app->DateLaunch, app->DateDuJour);
    QCOMPARE(app->DejaDonne, false);
    QCOMPARE(app->AutoCheckUpdt, false);
    QCOMPARE(app->WinCtrlOpen, false);
    QCOMPARE(app->VolSon, qint16(80));
    QCOMPARE(w.NbTrous, qint16(4));
    QCOMPARE(w.NbCouleurs, qint16(6));
    QCOMPARE(w.NoNiveau, qint16(0));
    QCOMPARE(w.Sfx, true);
    QCOMPARE(w.NoSkin, qint16(0));
    QCOMPARE(w.NoPawn, qint16(1));
    // The pawn colours return to the identity order, slot i holding colour i.
    QCOMPARE(w.CoulPions, identite());
    QCOMPARE(w.CasesChecked, (std::array<bool, 6>{}));
}

void TestPrefs::unFichierDePreferencesEndommageEstSignaleEtLaPartieOubliee_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<qint16>("noSkin");  // a setting read before the damage, or the default

    QTest::newRow("truncated") << lignes([](QStringList& l) { l.removeLast(); }) << qint16(5);
    QTest::newRow("a bad colour list") << valeur(FormatPrefs::CleCoulPions, joindre({0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << qint16(5);
    QTest::newRow("a pawn out of range") << champ(2, 3, QStringLiteral("99")) << qint16(5);
    QTest::newRow("an empty file") << Mutation([](QByteArray& o) { o.clear(); }) << qint16(0);
    QTest::newRow("binary garbage") << Mutation([](QByteArray& o) { o = QByteArray(300, '\xFF'); }) << qint16(0);
    QTest::newRow("a huge file") << Mutation([](QByteArray& o) { o += QByteArray(FormatPrefs::TailleMax, ' '); }) << qint16(0);
    // An empty function marks the case where a folder, rather than a file, takes the file's path.
    QTest::newRow("a folder in its place") << Mutation() << qint16(0);
}

void TestPrefs::unFichierDePreferencesEndommageEstSignaleEtLaPartieOubliee()
{
    QFETCH(Mutation, mutation);
    QFETCH(qint16, noSkin);
    const QString fichier = dossier->filePath(QStringLiteral("Pioncode Prefs.txt"));
    QByteArray octets = FormatPrefs::Ecrire(base());
    // An empty function skips writing bytes, and a folder is created at that path instead.
    if (mutation) {
        mutation(octets);
        QVERIFY(ecrire(fichier, octets));
    } else {
        QVERIFY(QDir().mkpath(fichier));
    }
    WinMain& w = jeu->fenetre();
    // Emptied so that a pick-area list left behind by the read would show up.
    w.CoordPionsPioch.clear();

    QCOMPARE(app->PrefsLire(fichier, true), false);

    // In resume-file mode a failed read beeps three times and then shows the read-error dialog
    // once.
    QCOMPARE(jeu->f().journal, (QStringList{QStringLiteral("beep"), QStringLiteral("beep"), QStringLiteral("beep"),
                                            QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich()}));
    const DialogueMessage& d = jeu->f().dialogues.constFirst();
    QCOMPARE(d.btnAction, Localisation::Btn_Ok());
    QCOMPARE(d.btnAnnuler, QString());
    QCOMPARE(d.btnAlternatif, QString());
    QCOMPARE(d.icone, qint16(1));
    QCOMPARE(jeu->f().boites, QStringList());
    // Settings read so far stay, within range; the game is gone without a trace.
    QCOMPARE(w.NoSkin, noSkin);
    // The board settings must stay in range even when the file was cut off partway through.
    QVERIFY(FormatPrefs::NbTrousValide(w.NbTrous) && FormatPrefs::NbCouleursValide(w.NbCouleurs));
    QCOMPARE(w.CoulPions, identite());
    QCOMPARE(w.CoordPionsPioch, QStringList());

    // The start-up then draws a new game on it without a report.
    jeu->f().effacer();
    Fncts::DrapMenu = false;
    // Starting a new game on the left-over state must report nothing and begin at row 0.
    w.Initialisation(true, 0);
    QCOMPARE(jeu->f().boites, QStringList());
    QCOMPARE(w.NoCoup, qint16(0));
}

void TestPrefs::unDocumentIllisibleNeChangeRien_data()
{
    QTest::addColumn<Mutation>("mutation");

    // The first four damages break the game; the last three give no usable file at all.
    QTest::newRow("a damaged code line") << valeur(FormatPrefs::CleCombinaison, QStringLiteral("1\t2"));
    QTest::newRow("truncated") << lignes([](QStringList& l) { l.removeLast(); });
    QTest::newRow("a colour list with a repeat") << valeur(FormatPrefs::CleCoulPions, joindre({11, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    QTest::newRow("a board of 5 holes") << valeur(FormatPrefs::CleNbTrous, QStringLiteral("5"));
    QTest::newRow("binary garbage") << Mutation([](QByteArray& o) { o = QByteArray("\x00\x01\x02\xFE\xFF", 5).repeated(100); });
    QTest::newRow("an empty file") << Mutation([](QByteArray& o) { o.clear(); });
    // An empty function means no file is written. In document mode, unlike resume-file mode, a
    // missing file is still reported.
    QTest::newRow("a missing file") << Mutation();
}

void TestPrefs::unDocumentIllisibleNeChangeRien()
{
    QFETCH(Mutation, mutation);
    const QString fichier = dossier->filePath(QStringLiteral("Partie.pioncode"));
    if (mutation) {
        QByteArray octets = FormatPrefs::Ecrire(base());
        mutation(octets);
        QVERIFY(ecrire(fichier, octets));
    }
    WinMain& w = jeu->fenetre();
    // Part of a row is composed first, so an in-progress game that a failed read could wipe is
    // present.
    jeu->composer(jeu->rangee({0, 1}));
    jeu->f().effacer();
    const Partie avant = w.partie();
    const qint16 trous = w.NbTrous, couleurs = w.NbCouleurs, niveau = w.NoNiveau, skin = w.NoSkin, pawn = w.NoPawn;
    // The volume is set to 64 so that it can be told apart from both the default 80 and the file's
    // 35.
    app->VolSon = 64;

    QCOMPARE(app->PrefsLire(fichier, false), false);

    // In document mode a failed read beeps once and shows the dialog once.
    QCOMPARE(jeu->f().journal, (QStringList{QStringLiteral("beep"), QStringLiteral("dialog:") + Localisation::Txt_ErreurLectFich()}));
    QCOMPARE(jeu->f().dialogues.constFirst().icone, qint16(1));
    comparer(w.partie(), avant);
    QCOMPARE(w.NbTrous, trous);
    QCOMPARE(w.NbCouleurs, couleurs);
    QCOMPARE(w.NoNiveau, niveau);
    QCOMPARE(w.NoSkin, skin);
    QCOMPARE(w.NoPawn, pawn);
    // After a failed document read even the volume stays put, although a successful one sets it.
    QCOMPARE(app->VolSon, qint16(64));
}

void TestPrefs::lesPreferencesRestaurentReglagesEtPartie()
{
    const QString fichier = dossier->filePath(QStringLiteral("Pioncode Prefs.txt"));
    const QString document = dossier->filePath(QStringLiteral("Jeux/Dernière.pioncode"));
    // The document must exist, so a small placeholder is written first.
    QDir().mkpath(QFileInfo(document).absolutePath());
    QVERIFY(ecrire(document, "x"));
    Contenu c = base();
    // The path is stored in the file's own form and must come back as the plain cleaned path.
    c.FichPartie = Fncts::AbsPath_f(document);
    c.fenetre.moveTopLeft(QPoint(60, 70));
    QVERIFY(ecrire(fichier, FormatPrefs::Ecrire(c)));
    WinMain& w = jeu->fenetre();

    QCOMPARE(app->PrefsLire(fichier, true), true);

    QCOMPARE(jeu->f().journal, QStringList());
    QCOMPARE(app->DateLaunch, c.DateDuJour);
    QCOMPARE(app->DejaDonne, true);
    QCOMPARE(app->AutoCheckUpdt, true);
    QCOMPARE(app->VolSon, qint16(35));
    QCOMPARE(app->WinCtrlOpen, true);
    QCOMPARE(app->FichPartie, QDir::cleanPath(document));
    QCOMPARE(w.NbTrous, qint16(6));
    QCOMPARE(w.NbCouleurs, qint16(8));
    QCOMPARE(w.NoNiveau, qint16(1));
    QCOMPARE(w.Sfx, false);
    QCOMPARE(w.NoSkin, qint16(5));
    QCOMPARE(w.NoPawn, qint16(0));
    // The window lands where the shared placement rule puts the saved corner on the real primary
    // screen.
    QCOMPARE(w.pos(), FormatPrefs::PositionFenetre(QPoint(60, 70), w.size(), QGuiApplication::primaryScreen()->geometry().size()));
    comparer(w.partie(), c.partie);
}

void TestPrefs::unDocumentNeTouchePasAuxReglagesDeLUtilisateur()
{
    const QString fichier = dossier->filePath(QStringLiteral("Partie.pioncode"));
    QVERIFY(ecrire(fichier, FormatPrefs::Ecrire(base())));
    WinMain& w = jeu->fenetre();
    const QDateTime date(QDate(2025, 7, 14), QTime(12, 0));
    app->DateLaunch = date;
    app->DejaDonne = false;
    app->AutoCheckUpdt = false;
    app->WinCtrlOpen = false;
    app->FichPartie = QStringLiteral("/ailleurs/Avant.pioncode");
    app->VolSon = 80;
    w.Sfx = true;
    w.move(10, 60);
    const QPoint position = w.pos();

    // In document mode, reading keeps the user's own settings: launch date, flags, file path,
    // sounds and window position.
    QCOMPARE(app->PrefsLire(fichier, false), true);

    QCOMPARE(app->DateLaunch, date);
    QCOMPARE(app->DejaDonne, false);
    QCOMPARE(app->AutoCheckUpdt, false);
    QCOMPARE(app->WinCtrlOpen, false);
    QCOMPARE(app->FichPartie, QStringLiteral("/ailleurs/Avant.pioncode"));
    QCOMPARE(w.Sfx, true);
    QCOMPARE(w.pos(), position);
    // The game's own settings and the volume come with it.
    QCOMPARE(app->VolSon, qint16(35));
    QCOMPARE(w.NbTrous, qint16(6));
    QCOMPARE(w.NbCouleurs, qint16(8));
    QCOMPARE(w.NoNiveau, qint16(1));
    QCOMPARE(w.NoSkin, qint16(5));
    QCOMPARE(w.NoPawn, qint16(0));
    comparer(w.partie(), base().partie);
}

void TestPrefs::unePartieEcritePuisRelueRevientSurLePlateau()
{
    const QString fichier = dossier->filePath(QStringLiteral("Partie.pioncode"));
    WinMain& w = jeu->fenetre();
    // A new 6-hole, 8-colour, level-1 game using the code given as the fourth argument.
    jeu->nouvellePartie(6, 8, 1, {0, 1, 2, 3, 4, 5});
    jeu->composer(jeu->rangee({5, 4, 3, 2, 1, 0}));
    jeu->valider();
    // A second row is composed but not validated, so the current row is partly filled, including a
    // -1 gap.
    jeu->composer(jeu->rangee({0, 0, 1, 1, -1, 2}));
    jeu->toile().DessDrZoneCheck(3);
    // The pick area's positions are computed now and kept as the expected list, then cleared so
    // that the write must compute them itself.
    app->CreerCoordPionsPioch();
    const QStringList pioche = w.CoordPionsPioch;
    w.CoordPionsPioch.clear();
    Partie avant = w.partie();
    avant.CoordPionsPioch = pioche;

    QCOMPARE(app->PrefsEcrire(fichier, false), true);
    // The write must leave the board's pick-area list empty afterwards.
    QCOMPARE(w.CoordPionsPioch, QStringList());

    // Replacing the game with a 4-hole one ensures that the read, and not left-over state, brings
    // the game back.
    jeu->nouvellePartie(4, 6, 0);
    QCOMPARE(app->PrefsLire(fichier, false), true);
    comparer(w.partie(), avant);

    // Drawn again, the board shows it: the rows, the pick area where it was, and nothing to report.
    Fncts::DrapMenu = false;
    w.Initialisation(false, 0);
    QCOMPARE(jeu->f().boites, QStringList());
    // The shown pawns of both rows, the validated one and the current one, must match what was
    // composed.
    QCOMPARE(jeu->pionsAffiches(0), jeu->rangee({5, 4, 3, 2, 1, 0}));
    QCOMPARE(jeu->pionsAffiches(1), jeu->rangee({0, 0, 1, 1, -1, 2}));
    app->CreerCoordPionsPioch();
    QStringList apres = w.CoordPionsPioch;
    w.CoordPionsPioch.clear();
    QStringList attendu = pioche;
    // Both lists are sorted, so only their contents are compared and not the order in which the
    // entries were produced.
    apres.sort();
    attendu.sort();
    QCOMPARE(apres, attendu);
}

void TestPrefs::unMauvaisCasesCheckedBipeUneFoisSansMessage()
{
    const QString fichier = dossier->filePath(QStringLiteral("Partie.pioncode"));
    QByteArray octets = FormatPrefs::Ecrire(base());
    // A check-mark list of two values instead of six.
    valeur(FormatPrefs::CleCasesChecked, QStringLiteral("True\tTrue"))(octets);
    QVERIFY(ecrire(fichier, octets));

    QCOMPARE(app->PrefsLire(fichier, false), true);

    // A malformed check-mark list beeps exactly once without a dialog. The game is still restored,
    // with every mark cleared.
    QCOMPARE(jeu->f().journal, QStringList{QStringLiteral("beep")});
    QCOMPARE(jeu->fenetre().CasesChecked, (std::array<bool, 6>{}));
}

void TestPrefs::uneEcritureRateeEstSignaleeEtGardeLAncienFichier_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("modePrefs");

    // Each way of failing is tried in resume-file mode and in document mode.
    for (bool prefs : {true, false}) {
        const char* mode = prefs ? "resume file" : "document";
        QTest::addRow("%s: a folder that does not exist", mode) << QStringLiteral("absent") << prefs;
        QTest::addRow("%s: a read-only folder", mode) << QStringLiteral("lecture seule") << prefs;
        QTest::addRow("%s: a read-only file", mode) << QStringLiteral("fichier protege") << prefs;
        QTest::addRow("%s: a full disk", mode) << QStringLiteral("plein") << prefs;
    }
}

void TestPrefs::uneEcritureRateeEstSignaleeEtGardeLAncienFichier()
{
    QFETCH(QString, cause);
    QFETCH(bool, modePrefs);
    const QByteArray ancien = FormatPrefs::Ecrire(base());
    QString fichier = dossier->filePath(QStringLiteral("Jeux/Partie.pioncode"));
    QDir().mkpath(QFileInfo(fichier).absolutePath());
    // The old file is written at Jeux/Partie.pioncode; every case must leave it byte for byte
    // intact.
    QVERIFY(ecrire(fichier, ancien));

    rlimit limiteAvant{};
    if (cause == QLatin1String("absent")) {
        // The parent folder "Parti" is never created, so opening the target fails.
        fichier = dossier->filePath(QStringLiteral("Parti/Partie.pioncode"));
    } else if (cause == QLatin1String("lecture seule")) {
        // The superuser ignores permission bits, so the failure could not be produced and the case
        // is skipped.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        // The folder keeps read and enter rights but loses the right to write.
        QFile::setPermissions(QFileInfo(fichier).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
    } else if (cause == QLatin1String("fichier protege")) {
        if (geteuid() == 0)
            QSKIP("root writes over read-only files");
        QFile::setPermissions(fichier, QFile::ReadOwner);
    } else {
        // The system refuses to let a file grow past 100 bytes, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limit is saved so it can be put back just after the write.
        getrlimit(RLIMIT_FSIZE, &limiteAvant);
        rlimit petite = limiteAvant;
        petite.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &petite);
    }

    // Nothing between the changes above and their undoing below can fail the test, so the limit
    // and permissions are restored on every path.
    const bool resultat = app->PrefsEcrire(fichier, modePrefs);

    if (cause == QLatin1String("plein"))
        setrlimit(RLIMIT_FSIZE, &limiteAvant);
    // The folder's write right is restored before any check so the temporary folder can still be
    // removed, even when a check fails.
    QFile::setPermissions(dossier->filePath(QStringLiteral("Jeux")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Resume-file mode returns true even when the write fails, while document mode returns false.
    QCOMPARE(resultat, modePrefs);
    // Three beeps in resume-file mode and one in document mode, each followed by the write-error
    // dialog.
    QStringList attendu(modePrefs ? 3 : 1, QStringLiteral("beep"));
    attendu << QStringLiteral("dialog:") + Localisation::Txt_ErreurEcritFich();
    QCOMPARE(jeu->f().journal, attendu);
    QCOMPARE(jeu->f().dialogues.constFirst().btnAction, Localisation::Btn_Ok());
    QCOMPARE(jeu->f().dialogues.constFirst().icone, qint16(1));
    QCOMPARE(lire(dossier->filePath(QStringLiteral("Jeux/Partie.pioncode"))), ancien);
    // Only the original file is left in the folder; no partial or extra file may remain.
    QCOMPARE(QDir(dossier->filePath(QStringLiteral("Jeux"))).entryList(QDir::Files), QStringList{QStringLiteral("Partie.pioncode")});
    // A failed write also leaves the board's pick-area list empty.
    QCOMPARE(jeu->fenetre().CoordPionsPioch, QStringList());
}

void TestPrefs::sansFichierRienNEstEcrit()
{
    // With no path, nothing is written or reported. Resume-file mode returns true and document
    // mode returns false.
    QCOMPARE(app->PrefsEcrire(QString(), true), true);
    QCOMPARE(app->PrefsEcrire(QString(), false), false);
    QCOMPARE(jeu->f().journal, QStringList());
    QCOMPARE(jeu->fenetre().CoordPionsPioch, QStringList());
}

PIONCODE_TEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
