// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged resume files and documents, made by mutating sound ones at random: reading
// one never crashes, never leaves a game that breaks the board's rules, and the board
// rebuilt afterwards raises no internal-consistency report.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

// Data-driven test: each row writes a sound file, then reads back 300 mutated copies of it.
class TestFichiersAbimes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unFichierAbimeNeCasseRien_data();
    void unFichierAbimeNeCasseRien();
};

namespace {
// A sound file of a game in progress, written by the program itself.
QByteArray fichierSain(PartieDeTest& partie, const QString& chemin, int trous, int couleurs, int niveau)
{
    // The game in progress has one validated row of four pegs and a second row holding two pegs.
    // The file therefore has both a played row and an unfinished one.
    partie.nouvellePartie(trous, couleurs, niveau);
    partie.composer(partie.rangee({0, 1, 2, 3}));
    partie.cliquer(PartieDeTest::BoutonOk);
    partie.composer(partie.rangee({1, 0}));
    // The write happens with DrapMenu lowered, just as the read loop lowers it around PrefsLire,
    // and the flag is raised again afterwards.
    Fncts::DrapMenu = false;
    App::instance()->PrefsEcrire(chemin, true);
    Fncts::DrapMenu = true;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Applies one to four random mutations. The lines are split again on each pass, so every
// line-level change sees the earlier ones. The loop stops early if the bytes become empty.
QByteArray muter(QByteArray octets, std::mt19937& g)
{
    std::uniform_int_distribution<int> genre(0, 7);
    const int fois = std::uniform_int_distribution<int>(1, 4)(g);
    for (int n = 0; n < fois && !octets.isEmpty(); ++n) {
        const auto position = [&g, &octets]() {
            // The range is drawn at call time from the current size. The loop condition guarantees
            // at least one byte.
            return std::uniform_int_distribution<qsizetype>(0, octets.size() - 1)(g);
        };
        QList<QByteArray> lignes = octets.split('\n');
        // Splitting a non-empty array always yields at least one line, so this range is never
        // empty.
        const auto ligne = [&g, &lignes]() { return std::uniform_int_distribution<qsizetype>(0, lignes.size() - 1)(g); };
        switch (genre(g)) {
        case 0:  // one byte changed
            octets[position()] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(g));
            break;
        case 1:  // cut short
            octets.truncate(position());
            break;
        case 2:  // a line lost
            lignes.removeAt(ligne());
            octets = lignes.join('\n');
            break;
        case 3:  // a line twice
            // A copy of one randomly chosen line is inserted at another random position.
            lignes.insert(ligne(), lignes.at(ligne()));
            octets = lignes.join('\n');
            break;
        case 4: {  // a digit becomes another number
            const qsizetype p = position();
            // When the chosen byte is not a digit, this pass changes nothing.
            if (octets[p] >= '0' && octets[p] <= '9') {
                static const char* const nombres[] = {"-3", "99999", "12", "-1", "65536", "6", "x", ""};
                octets.replace(p, 1, nombres[std::uniform_int_distribution<int>(0, 7)(g)]);
            }
            break;
        }
        case 5:  // two lines swapped
            std::swap(lignes[ligne()], lignes[ligne()]);
            octets = lignes.join('\n');
            break;
        case 6:  // tabs and separators shuffled
            octets.replace(position(), 1, std::uniform_int_distribution<int>(0, 1)(g) ? "\t" : " :@: ");
            break;
        default:  // a True becomes False or the reverse
            // If "True" appears, every "True" becomes "False". Otherwise every "False" becomes
            // "True".
            octets.replace(octets.contains("True") ? QByteArray("True") : QByteArray("False"),
                           octets.contains("True") ? QByteArray("False") : QByteArray("True"));
            break;
        }
    }
    return octets;
}

// The rules that every game on the board obeys.
void verifierPartie(const WinMain& w)
{
    QVERIFY(w.NbTrous == 4 || w.NbTrous == 6);
    QVERIFY(w.NbCouleurs == 6 || w.NbCouleurs == 8 || w.NbCouleurs == 10 || w.NbCouleurs == 12);
    QVERIFY(w.NoNiveau >= 0 && w.NoNiveau <= 2);
    QVERIFY(w.NoCoup >= 0 && w.NoCoup <= 15);
    QVERIFY(!(w.Gagne && w.Perdu));
    // The sorted colour list must be exactly 0 to 11, so CoulPions must be a permutation of twelve
    // colours.
    auto tri = w.CoulPions;
    std::sort(tri.begin(), tri.end());
    for (int i = 0; i < 12; ++i)
        QCOMPARE(tri[i], qint16(i));
    for (int c = 0; c < 6; ++c) {
        // With 4 holes only columns 1 to 4 are used and the others must hold -2. A used cell holds
        // -1 or a colour from 0 to 11.
        const bool utilisee = w.NbTrous == 6 || (c >= 1 && c <= 4);
        QVERIFY(utilisee ? w.Combinaison[c] >= -1 && w.Combinaison[c] < 12 : w.Combinaison[c] == -2);
        for (int k = 0; k < 16; ++k) {
            const qint16 v = w.Essai[c][k];
            QVERIFY(utilisee ? v >= -1 && v < 12 : v == -2);
        }
    }
}
}

void TestFichiersAbimes::unFichierAbimeNeCasseRien_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("modePrefs");
    // modePrefs true reads the file as a resume file. False reads it as a document.
    QTest::newRow("resume file, 4 holes") << 4 << 6 << 0 << true;
    QTest::newRow("resume file, 6 holes, Expert") << 6 << 12 << 2 << true;
    QTest::newRow("document, 4 holes, Normal") << 4 << 8 << 1 << false;
    QTest::newRow("document, 6 holes") << 6 << 10 << 0 << false;
}

void TestFichiersAbimes::unFichierAbimeNeCasseRien()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(bool, modePrefs);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(modePrefs ? QStringLiteral("Pioncode Prefs.txt") : QStringLiteral("Partie.pioncode"));
    PartieDeTest partie;
    WinMain& w = partie.fenetre();
    const QByteArray sain = fichierSain(partie, chemin, trous, couleurs, niveau);
    QVERIFY(sain.size() > 500);

    // The seed comes from the row's values, so each row replays the same mutations. For example, 4
    // holes, 6 colours and level 0 give seed 4060.
    std::mt19937 g(static_cast<unsigned>(trous * 1000 + couleurs * 10 + niveau));
    int restaurees = 0;
    for (int essai = 0; essai < 300; ++essai) {
        const QByteArray abime = muter(sain, g);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(abime);
        f.close();
        partie.f().effacer();

        Fncts::DrapMenu = false;
        // Initialisation gets !restauree, so a rejected file takes the other path than an accepted
        // one.
        const bool restauree = App::instance()->PrefsLire(chemin, modePrefs);
        w.MajMenuOptions();
        w.Initialisation(!restauree, 0);
        Fncts::DrapMenu = true;

        restaurees += restauree;
        verifierPartie(w);
        // On the first failed check, or any report in boites, the damaged file is printed so it
        // can be reproduced. QCOMPARE then lists the reports and the test stops.
        if (QTest::currentTestFailed() || !partie.f().boites.isEmpty()) {
            qWarning().noquote() << "file:\n" << QString::fromUtf8(abime);
            QCOMPARE(partie.f().boites, QStringList());
            return;
        }
    }
    // Most mutations are caught, but the harmless ones still restore the game.
    QVERIFY2(restaurees > 0, "no mutated file was ever accepted");
}

PIONCODE_TEST_MAIN(TestFichiersAbimes)
#include "tst_fichiersabimes.moc"
