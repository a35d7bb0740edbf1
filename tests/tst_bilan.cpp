// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells beyond the pegs: the codes still possible and the suggested code
// in the control window, the record of finished games and its window, the end in words.
#include "game/WinMain.h"

#include "board/WControle.h"
#include "game/CalculPossibles.h"
#include "persistence/Statistiques.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/WinStats.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QTemporaryFile>

#include <cstdio>
#include <limits>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using Statistiques::Chiffres;

// Registering Chiffres as a metatype lets QTest data columns and QFETCH carry it, and the QCOMPARE
// calls on it rely on its equality operator.
Q_DECLARE_METATYPE(Chiffres)

class TestBilan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void leControleCompteLesCodesPossibles();
    void leControleDitSiLEssaiEstPossible();
    void laSuggestionRemplitLaLigneCommeLeClavier();
    void sansFenetreDeControleRienNEstCompte();
    void lesFinsDePartieFontLesStatistiques_data();
    void lesFinsDePartieFontLesStatistiques();
    void uneLigneAbimeeNeCouteQuElle();
    void lesChiffresSArretentAuMaximum_data();
    void lesChiffresSArretentAuMaximum();
    void lesChiffresImpossiblesSontDesTirets_data();
    void lesChiffresImpossiblesSontDesTirets();
    void unFichierIllisibleNEstJamaisEcritPardessus_data();
    void unFichierIllisibleNEstJamaisEcritPardessus();
    void lesStatistiquesRelisentCeQuEllesEcrivent();
    void laFinEstDiteEnMotsPuisEffaceeParLaPartieSuivante_data();
    void laFinEstDiteEnMotsPuisEffaceeParLaPartieSuivante();
    void laFenetreDesStatistiquesMontreLaPartieEtRemetAZeroApresConfirmation();
    void leMenuOptionsFinitParLesStatistiques();

private:
    // Goes through p, so it is only valid between init and cleanup, while a game exists.
    WinMain& w() { return p->fenetre(); }
    // Callers compare the result with nullptr before using it, since a window is only expected
    // after the control action has run.
    wControle* controle() { return wControle::Existante(&w()); }
    // Runs the same handler as the menu item, then waits for the count, so a label read right
    // after shows the finished number rather than a count still under way.
    void ouvrirControle()
    {
        w()._OptionsControle_Action();
        QVERIFY(controle() != nullptr);
        attendreCompte();
    }
    // CalculCodes only exists once the control window has been opened; Attendre blocks until the
    // count ends, which keeps the checks that follow deterministic.
    void attendreCompte()
    {
        QVERIFY(w().CalculCodes != nullptr);
        w().CalculCodes->Attendre();
    }
    // Builds the label the window should show: pieces 1 and 2 of the localised template with the
    // number between them, written by the current locale (1296 may come out as "1,296").
    QString textePossibles(quint64 n)
    {
        const QString modele = Localisation::Ctrl_Possibles();
        return Fncts::FracTexte(modele, 1) + QLocale().toString(n) + Fncts::FracTexte(modele, 2);
    }
    // One full turn: the row built from colour indexes is composed on the board and then
    // validated.
    void jouer(std::initializer_list<int> indexes)
    {
        p->composer(p->rangee(indexes));
        p->valider();
    }
    // Reads the figures back from the file on disk rather than from memory, so a test sees what
    // was really written; a file that cannot be opened gives a default-constructed Chiffres.
    Chiffres chiffres()
    {
        QFile f(w().FichierStats());
        if (!f.open(QIODevice::ReadOnly))
            return Chiffres();
        // The key is the current game's holes, colours and level, so the figures of other kinds in
        // the file are ignored.
        return Statistiques::Tableau::Lire(f.readAll()).De({w().NbTrous, w().NbCouleurs, w().NoNiveau});
    }

    // Destroyed first in cleanup, while the temporary preferences folder still exists.
    std::unique_ptr<PartieDeTest> p;
    std::unique_ptr<QTemporaryDir> dossier;
};

void TestBilan::init()
{
    // Each test gets its own empty folder, so records and resume files never leak from one test
    // into the next.
    dossier = std::make_unique<QTemporaryDir>();
    App* app = App::instance();
    app->DrapOkQuit = false;
    app->initProg = true;
    // The preferences and the statistics file land in the temporary folder; this is set before the
    // game is built so the game already sees it.
    app->DossierPref = dossier->path();
    p = std::make_unique<PartieDeTest>();
    // Without the handlers the menu actions used by these tests, such as the statistics item,
    // would not be attached.
    w().AddMenuHandlers();
    // Sounds on, so the fake platform records them; the suggestion test checks that list is not
    // empty.
    w().Sfx = true;
}

void TestBilan::cleanup()
{
    // The game goes before the folder is removed, so anything it writes on destruction still has a
    // place to go.
    p.reset();
    App* app = App::instance();
    // App is shared by every test; a test that opened the control window leaves this flag set, and
    // the next game would start cheating.
    app->WinCtrlOpen = false;
    app->initProg = false;
    app->DossierPref.clear();
    // Removed last, with everything written in it.
    dossier.reset();
}

void TestBilan::leControleCompteLesCodesPossibles()
{
    // 4 holes, 6 colours with repeats: 1,296 codes; 1 1 2 2 answered with nothing leaves 256.
    p->nouvellePartie(4, 6, Nombres::Normal, {2, 3, 4, 5});
    // Opened after the new game, so the first count covers every code: 6^4 = 1296.
    ouvrirControle();
    QCOMPARE(controle()->LabelPossibles->text(), textePossibles(1296));

    // Against the secret 2 3 4 5 this row gets no peg, so colours 0 and 1 are ruled out and each
    // hole has 4 colours left: 4^4 = 256.
    jouer({0, 0, 1, 1});
    attendreCompte();
    QCOMPARE(w().CalculCodes->Nombre(), quint64(256));
    QCOMPARE(controle()->LabelPossibles->text(), textePossibles(256));

    // A new game counts afresh.
    p->nouvellePartie(4, 6, Nombres::Debutant, {0, 1, 2, 3});
    attendreCompte();
    QCOMPARE(controle()->LabelPossibles->text(), textePossibles(360));
}

void TestBilan::leControleDitSiLEssaiEstPossible()
{
    p->nouvellePartie(4, 6, Nombres::Normal, {2, 3, 4, 5});
    ouvrirControle();
    jouer({0, 0, 1, 1});
    attendreCompte();

    // Colour 0 was ruled out by the no-peg answer, so a row that uses it cannot be the secret.
    p->composer(p->rangee({0, 2, 3, 4}));
    QCOMPARE(controle()->LabelEssai->text(), Localisation::Ctrl_EssaiImpossible());
    // The composed row is cleared before the next one; otherwise the pawns would pile onto the
    // same row.
    p->effacer();
    // Only colours 2 to 5 are left after the first answer, so this row is still a candidate.
    p->composer(p->rangee({2, 2, 3, 4}));
    QCOMPARE(controle()->LabelEssai->text(), Localisation::Ctrl_EssaiPossible());
}

void TestBilan::laSuggestionRemplitLaLigneCommeLeClavier()
{
    p->nouvellePartie(4, 6, Nombres::Expert, {2, -1, 4, 5});
    ouvrirControle();
    jouer({0, 1, 2, 3});
    attendreCompte();
    QVERIFY(controle()->BtnSuggestion->isEnabled());
    // Taken before the click, so the board is compared with what the count offered and not with
    // what the click left.
    const PartieDeTest::Rangee attendue = w().CalculCodes->Suggestion();
    // Empties the fake platform's records, so the sound and box checks below only see what the
    // click caused.
    p->f().effacer();

    QTest::mouseClick(controle()->BtnSuggestion, Qt::LeftButton);

    QCOMPARE(p->ligne(), attendue);
    QCOMPARE(p->pionsAffiches(), attendue);
    QVERIFY(w().EssaiEstPossible());
    QCOMPARE(controle()->LabelEssai->text(), Localisation::Ctrl_EssaiPossible());
    // Using the suggestion counts as cheating, which the statistics later file apart.
    QVERIFY(w().JoueurAtriche);
    // Each pawn dropped as by a key, with its sound.
    QVERIFY(!p->f().sons.isEmpty());
    // Pawns placed by the suggestion bring up no message box.
    QVERIFY(p->f().boites.isEmpty());
}

void TestBilan::sansFenetreDeControleRienNEstCompte()
{
    p->nouvellePartie(6, 12, Nombres::Expert);
    jouer({0, 1, 2, 3, 4, 5});
    // Without the control window no count is ever started, not even for 6 holes and 12 colours,
    // where the codes are many.
    QVERIFY(w().CalculCodes == nullptr);
}

void TestBilan::lesFinsDePartieFontLesStatistiques_data()
{
    QTest::addColumn<QString>("fins");
    QTest::addColumn<Chiffres>("attendus");

    // Each letter a game: g won in 2 rows, 1 won in 1 row, t won in 1 row with the
    // control window open, p lost after 16 rows, a given up, r won in 2 rows after the
    // board was rebuilt from the resume file midway, d a finished document loaded.
    auto c = [](quint32 jouees, quint32 gagnees, quint32 perdues, quint32 abandonnees, quint32 trichees,
                quint32 sansTriche, quint32 coups, quint32 meilleur, quint32 serie, quint32 meilleureSerie) {
        // Builds the expected figures field by field, in the order of the lambda's parameters.
        Chiffres r;
        r.jouees = jouees;
        r.gagnees = gagnees;
        r.perdues = perdues;
        r.abandonnees = abandonnees;
        r.trichees = trichees;
        r.gagneesSansTriche = sansTriche;
        r.coupsGagnees = coups;
        r.meilleur = meilleur;
        r.serie = serie;
        r.meilleureSerie = meilleureSerie;
        return r;
    };
    // One win in 2 rows: rows of the wins 2, best 2, streak 1.
    QTest::newRow("won in two rows") << "g" << c(1, 1, 0, 0, 0, 1, 2, 2, 1, 1);
    // Rows add up, 2 + 1 = 3; the best is the smaller, 1; two wins in a row make a streak of 2.
    QTest::newRow("two wins make a streak and an average") << "g1" << c(2, 2, 0, 0, 0, 2, 3, 1, 2, 2);
    // A cheated win counts as played, won and cheated, but adds nothing to the clean wins, the
    // rows, the best or the streak.
    QTest::newRow("won with cheating is no record") << "t" << c(1, 1, 0, 0, 1, 0, 0, 0, 0, 0);
    // The loss sets the streak to 0 while the best streak stays at 1.
    QTest::newRow("lost breaks the streak") << "gp" << c(2, 1, 1, 0, 0, 1, 2, 2, 0, 1);
    // The give-up breaks the streak, then the 1-row win starts it again at 1; rows 2 + 1 = 3, best
    // 1.
    QTest::newRow("given up breaks the streak") << "ga1" << c(3, 2, 0, 1, 0, 2, 3, 1, 1, 1);
    // Rebuilding the board midway must not count the game a second time.
    QTest::newRow("resumed then won counts once") << "r" << c(1, 1, 0, 0, 0, 1, 2, 2, 1, 1);
    // Loading the saved won game adds no game; the figures are those of 'g' alone.
    QTest::newRow("a finished document loaded counts nothing") << "gd" << c(1, 1, 0, 0, 0, 1, 2, 2, 1, 1);
    // A cheated loss counts both as lost and as cheated, and still breaks the streak.
    QTest::newRow("a cheated loss breaks the streak") << "gP" << c(2, 1, 1, 0, 1, 1, 2, 2, 0, 1);
    QTest::newRow("a cheated give-up breaks the streak") << "gA" << c(2, 1, 0, 1, 1, 1, 2, 2, 0, 1);
    // Dropping an unfinished game for a new level counts it as given up.
    QTest::newRow("a game dropped for a new one is given up") << "gn" << c(2, 1, 0, 1, 0, 1, 2, 2, 0, 1);
    QTest::newRow("a cheated game dropped is given up") << "gN" << c(2, 1, 0, 1, 1, 1, 2, 2, 0, 1);
    QTest::newRow("a game dropped for a document is given up") << "go" << c(2, 1, 0, 1, 0, 1, 2, 2, 0, 1);
    // Saving the rows before dropping the game counts nothing: the game is not over.
    QTest::newRow("a game saved before it is dropped counts nothing") << "gs" << c(1, 1, 0, 0, 0, 1, 2, 2, 1, 1);
    QTest::newRow("a new game before any row counts nothing") << "gz" << c(1, 1, 0, 0, 0, 1, 2, 2, 1, 1);
    // The unreadable document is refused, so the game in progress is neither dropped nor counted.
    QTest::newRow("a document that cannot be read drops nothing") << "gx" << c(1, 1, 0, 0, 0, 1, 2, 2, 1, 1);
}

void TestBilan::lesFinsDePartieFontLesStatistiques()
{
    QFETCH(QString, fins);
    QFETCH(Chiffres, attendus);

    // Written by 'g' and reopened by 'd' and 'o', so those letters only appear after a 'g' in the
    // data.
    const QString document = QDir(dossier->path()).filePath(QStringLiteral("Fin.pioncode"));
    for (QChar fin : fins) {
        // Each game starts with the control window shut and its flag cleared, so only 't', 'P',
        // 'A' and 'N' count as cheated.
        App::instance()->WinCtrlOpen = false;
        w().FermerControle();
        // The secret is 0 1 2 3, so a row of 1 1 1 1 is always wrong and 0 1 2 3 always wins.
        p->nouvellePartie(4, 6, Nombres::Normal, {0, 1, 2, 3});
        switch (fin.toLatin1()) {
        case 'g':
            jouer({1, 1, 1, 1});
            jouer({0, 1, 2, 3});
            // The won game is saved as a document, used by the later letters 'd' and 'o'.
            QVERIFY(App::instance()->PrefsEcrire(document, false));
            break;
        case '1':
            jouer({0, 1, 2, 3});
            break;
        case 't':
            w()._OptionsControle_Action();
            jouer({0, 1, 2, 3});
            break;
        case 'p':
            // NbEssais wrong rows use up the board, so the game is lost.
            for (int k = 0; k < Nombres::NbEssais; ++k)
                jouer({1, 1, 1, 1});
            break;
        case 'a':
            jouer({1, 1, 1, 1});
            // The reveal action asks first; the queued cancel answer makes it reveal, which ends
            // the game as given up.
            p->f().reponsesDialogue = {Fncts::ReponseAnnuler};
            Fncts::DrapMenu = false;
            w()._OptionsVoirComb_Action();
            Fncts::DrapMenu = true;
            break;
        case 'r':
            jouer({1, 1, 1, 1});
            Fncts::DrapMenu = false;
            // Rebuilds the board from the resume file in the middle of the game, which is then
            // won; the record must show one game only.
            w().Initialisation(false, WinMain::InitTirage);
            Fncts::DrapMenu = true;
            jouer({0, 1, 2, 3});
            break;
        case 'd':
            w().OuvrPartie(document);
            // Gagne shows the loaded document really is the finished won game.
            QVERIFY(w().Gagne);
            break;
        case 'P':
        case 'A':
            w()._OptionsControle_Action();
            // Opening the control window marks the game as cheated before it ends.
            QVERIFY(w().JoueurAtriche);
            if (fin == QLatin1Char('P')) {
                for (int k = 0; k < Nombres::NbEssais; ++k)
                    jouer({1, 1, 1, 1});
            } else {
                jouer({1, 1, 1, 1});
                p->f().reponsesDialogue = {Fncts::ReponseAnnuler};
                Fncts::DrapMenu = false;
                w()._OptionsVoirComb_Action();
                Fncts::DrapMenu = true;
            }
            break;
        case 'n':
        case 'N':
            // A level chosen in the middle of a game, its rows not saved.
            if (fin == QLatin1Char('N'))
                w()._OptionsControle_Action();
            jouer({1, 1, 1, 1});
            // The alternative answer to the save question leaves the game without saving its rows.
            p->f().reponsesDialogue = {Fncts::ReponseAlternatif};
            w()._Niveau_Action(Nombres::Normal);
            // NoCoup back to 0 shows the new level's game has really started.
            QCOMPARE(w().NoCoup, qint16(0));
            break;
        case 's':
            jouer({1, 1, 1, 1});
            // Saving is chosen and the file dialog gets a path in the temporary folder.
            p->f().reponsesDialogue = {Fncts::ReponseAction};
            p->f().reponsesFichiers = {QDir(dossier->path()).filePath(QStringLiteral("Garde.pioncode"))};
            w()._Niveau_Action(Nombres::Normal);
            QCOMPARE(w().NoCoup, qint16(0));
            break;
        case 'z':
            w()._Niveau_Action(Nombres::Normal);
            // With no row played, changing level asks no question.
            QVERIFY(p->f().dialogues.isEmpty());
            break;
        case 'o':
            jouer({1, 1, 1, 1});
            w().OuvrPartie(document);
            QVERIFY(w().Gagne);
            break;
        case 'x': {
            jouer({1, 1, 1, 1});
            const QString abime = QDir(dossier->path()).filePath(QStringLiteral("Abime.pioncode"));
            QFile f(abime);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Content the reader cannot take, so the load fails.
            f.write("rien de lisible\n");
            f.close();
            p->f().reponsesDialogue = {Fncts::ReponseAction};
            w().OuvrPartie(abime);
            // Still on row 1: the failed load left the game in progress alone.
            QCOMPARE(w().NoCoup, qint16(1));
            break;
        }
        }
        // Every letter ends its game won or lost, except those listed; 'a' and 'A' are absent from
        // the list, so a give-up leaves one of the two flags set too.
        QVERIFY(w().Gagne || w().Perdu || QStringLiteral("dnNszx").contains(fin));
    }
    // The file on disk and the table in memory must both agree with the expected figures.
    QCOMPARE(chiffres(), attendus);
    QCOMPARE(w().Stats().De({4, 6, Nombres::Normal}), attendus);
}

void TestBilan::uneLigneAbimeeNeCouteQuElle()
{
    // The Gagnees line carries a stray byte, the Perdues line a word instead of a number, and one
    // line belongs to a 9-hole kind.
    const QByteArray octets = "4-6-1 Jouees :@: 5\n"
                              "4-6-1 Gagnees :@: 3\xff\n"
                              "4-6-1 Perdues :@: deux\n"
                              "4-6-1 Abandonnees :@: 1\n"
                              "9-6-1 Jouees :@: 7\n"
                              "4-6-1 Meilleur :@: 4\n";
    const Statistiques::Tableau t = Statistiques::Tableau::Lire(octets);
    const Chiffres c = t.De({4, 6, 1});
    QCOMPARE(c.jouees, 5u);
    // A damaged line reads as 0 while its neighbours keep their values.
    QCOMPARE(c.gagnees, 0u);
    QCOMPARE(c.perdues, 0u);
    QCOMPARE(c.abandonnees, 1u);
    QCOMPARE(c.meilleur, 4u);
    // Only the 4-6-1 kind is found: the 9-hole line adds none.
    QCOMPARE(t.Sortes().size(), 1);
}

void TestBilan::lesStatistiquesRelisentCeQuEllesEcrivent()
{
    Statistiques::Tableau t;
    // Arguments: the kind, how the game ended, its rows and whether it was cheated.
    t.Compter({6, 12, 2}, Statistiques::Fin::Gagnee, 9, false);
    t.Compter({6, 12, 2}, Statistiques::Fin::Perdue, 16, true);
    t.Compter({4, 8, 0}, Statistiques::Fin::Abandonnee, 3, false);
    // A write followed by a read must give back every kind and every figure.
    const Statistiques::Tableau relu = Statistiques::Tableau::Lire(t.Ecrire());
    QCOMPARE(relu.Sortes(), t.Sortes());
    for (const Statistiques::Sorte& s : t.Sortes())
        QCOMPARE(relu.De(s), t.De(s));
    // 4-8-0 was counted last yet comes first, so kinds are not written in the order they were
    // counted.
    QVERIFY(t.Ecrire().startsWith("4-8-0 Jouees :@: 1\n"));
}

void TestBilan::lesChiffresSArretentAuMaximum_data()
{
    QTest::addColumn<int>("fin");
    QTest::addColumn<bool>("triche");
    QTest::newRow("won") << int(Statistiques::Fin::Gagnee) << false;
    QTest::newRow("won with cheating") << int(Statistiques::Fin::Gagnee) << true;
    QTest::newRow("lost") << int(Statistiques::Fin::Perdue) << false;
    QTest::newRow("given up with cheating") << int(Statistiques::Fin::Abandonnee) << true;
}

void TestBilan::lesChiffresSArretentAuMaximum()
{
    // One game more on figures at their maximum leaves them there, never at 0.
    QFETCH(int, fin);
    QFETCH(bool, triche);
    // Every counter is loaded at the largest quint32 value.
    const QByteArray max = QByteArray::number(std::numeric_limits<quint32>::max());
    QByteArray octets;
    for (const char* nom : {"Jouees", "Gagnees", "Perdues", "Abandonnees", "Trichees", "Gagnees Sans Triche",
                            "Coups Gagnees", "Serie", "Meilleure Serie"})
        octets += "4-6-1 " + QByteArray(nom) + " :@: " + max + "\n";
    // Best is kept low, so a 5-row win doesn't improve it: 5 > 3 leaves it at 3.
    octets += "4-6-1 Meilleur :@: 3\n";
    Statistiques::Tableau t = Statistiques::Tableau::Lire(octets);
    t.Compter({4, 6, 1}, Statistiques::Fin(fin), 5, triche);

    const Chiffres c = t.De({4, 6, 1});
    const quint32 m = std::numeric_limits<quint32>::max();
    QCOMPARE(c.jouees, m);
    QCOMPARE(c.gagnees, m);
    QCOMPARE(c.perdues, m);
    QCOMPARE(c.abandonnees, m);
    QCOMPARE(c.trichees, m);
    QCOMPARE(c.gagneesSansTriche, m);
    QCOMPARE(c.coupsGagnees, m);
    QCOMPARE(c.meilleur, 3u);
    QCOMPARE(c.meilleureSerie, m);
    // A win keeps the streak at its maximum, while any other end sets it to 0.
    QCOMPARE(c.serie, Statistiques::Fin(fin) == Statistiques::Fin::Gagnee ? m : 0u);
    // Capped figures survive a write and read-back unchanged.
    QCOMPARE(Statistiques::Tableau::Lire(t.Ecrire()).De({4, 6, 1}), c);
}

void TestBilan::lesChiffresImpossiblesSontDesTirets_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("textes");
    const QLocale l;
    auto n = [&l](quint32 v) { return l.toString(v); };
    // The long dash marks a figure no games could give; the shorter one below marks a figure with
    // nothing to show yet.
    const QString faux = QStringLiteral("—");
    const QString rien = QStringLiteral("–");
    // Builds one "4-6-1 name :@: value" line per pair.
    auto lignes = [](std::initializer_list<std::pair<const char*, quint32>> champs) {
        QByteArray o;
        for (const auto& [nom, v] : champs)
            o += "4-6-1 " + QByteArray(nom) + " :@: " + QByteArray::number(v) + "\n";
        return o;
    };
    // A best of the largest value is impossible on the board; the average is 12 rows over 3 clean
    // wins = 4.0.
    QTest::newRow("fewest rows beyond the board")
        << lignes({{"Jouees", 3}, {"Gagnees", 3}, {"Gagnees Sans Triche", 3}, {"Coups Gagnees", 12},
                   {"Meilleur", 4294967295u}, {"Serie", 3}, {"Meilleure Serie", 3}})
        << QStringList{n(3), n(3), n(0), n(0), n(0), l.toString(4.0, 'f', 1), faux, n(3), n(3)};
    // More wins than games: the won figure and everything made from it are dashes.
    QTest::newRow("more won than played")
        << lignes({{"Jouees", 2}, {"Gagnees", 5}, {"Gagnees Sans Triche", 5}, {"Coups Gagnees", 20},
                   {"Meilleur", 3}, {"Serie", 1}, {"Meilleure Serie", 2}})
        << QStringList{n(2), faux, n(0), n(0), n(0), faux, faux, faux, faux};
    // Rows of the wins at their maximum make the average a dash, while the best of 2 is still
    // shown.
    QTest::newRow("rows of the wins stopped at their maximum")
        << lignes({{"Jouees", 7}, {"Gagnees", 7}, {"Gagnees Sans Triche", 7}, {"Coups Gagnees", 4294967295u},
                   {"Meilleur", 2}, {"Serie", 7}, {"Meilleure Serie", 7}})
        << QStringList{n(7), n(7), n(0), n(0), n(0), faux, n(2), n(7), n(7)};
    // 40 rows over 2 wins is 20 a win, more than the sixteen a board holds, so the average is a
    // dash.
    QTest::newRow("more rows than sixteen a win")
        << lignes({{"Jouees", 2}, {"Gagnees", 2}, {"Gagnees Sans Triche", 2}, {"Coups Gagnees", 40},
                   {"Meilleur", 2}, {"Serie", 2}, {"Meilleure Serie", 2}})
        << QStringList{n(2), n(2), n(0), n(0), n(0), faux, n(2), n(2), n(2)};
    // The average is over clean wins only, 8 / 2 = 4.0; a streak of 9 with 4 wins is impossible,
    // so both streaks are dashes.
    QTest::newRow("a streak longer than the wins")
        << lignes({{"Jouees", 4}, {"Gagnees", 4}, {"Gagnees Sans Triche", 2}, {"Coups Gagnees", 8},
                   {"Meilleur", 4}, {"Serie", 9}, {"Meilleure Serie", 9}})
        << QStringList{n(4), n(4), n(0), n(0), n(0), l.toString(4.0, 'f', 1), n(4), faux, faux};
    // 3 losses in 1 game is a dash; with no win, the average and the best show the nothing-yet
    // dash.
    QTest::newRow("lost more than played")
        << lignes({{"Jouees", 1}, {"Perdues", 3}, {"Trichees", 1}})
        << QStringList{n(1), n(0), faux, n(0), n(1), rien, rien, n(0), n(0)};
    QTest::newRow("nothing won yet")
        << lignes({{"Jouees", 2}, {"Perdues", 2}})
        << QStringList{n(2), n(0), n(2), n(0), n(0), rien, rien, n(0), n(0)};
}

void TestBilan::lesChiffresImpossiblesSontDesTirets()
{
    // A figure no games could give shows as a dash, and so does what is made from it.
    QFETCH(QByteArray, fichier);
    QFETCH(QStringList, textes);
    // The figures are written before the game starts, so the window reads them from this file.
    QFile f(w().FichierStats());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fichier);
    f.close();
    p->nouvellePartie(4, 6, Nombres::Normal);

    QStringList vus;
    // Runs while the statistics window is up, modal, so its labels are read in their shown state.
    p->f().surFenetreModale = [&](QDialog& d) {
        auto* stats = qobject_cast<WinStats*>(&d);
        QVERIFY(stats != nullptr);
        for (QLabel* v : stats->Valeurs)
            vus << v->text();
        // The note that cheated games are counted apart is always visible.
        QVERIFY(stats->LabelTricheApart->isVisibleTo(stats));
        QCOMPARE(stats->LabelTricheApart->text(), Localisation::Stats_TricheApart());
        // The file could be read, so the notice about an unreadable file stays hidden.
        QVERIFY(!stats->LabelFichierIllisible->isVisibleTo(stats));
    };
    w()._OptionsStats_Action();
    QCOMPARE(vus, textes);
}

namespace {
// What the program writes on its standard error meanwhile.
class ErreurStandard {
public:
    ErreurStandard()
    {
        // Buffered output is flushed first so it reaches the real stderr and not the capture.
        std::fflush(stderr);
        // Descriptor 2 is duplicated so it can be put back later.
        sauve = ::dup(2);
        fichier.open();
        ::dup2(fichier.handle(), 2);
    }
    // Puts stderr back even when a test fails before lignes is called.
    ~ErreurStandard() { rendre(); }
    QStringList lignes()
    {
        // Restoring first flushes everything written into the file before it is read.
        rendre();
        QFile f(fichier.fileName());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Empty lines are dropped, so a trailing newline adds no line.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void rendre()
    {
        // sauve is set to -1 once restored, so a second call does nothing.
        if (sauve < 0)
            return;
        std::fflush(stderr);
        ::dup2(sauve, 2);
        ::close(sauve);
        sauve = -1;
    }
    QTemporaryFile fichier;
    int sauve = -1;
};
}

void TestBilan::unFichierIllisibleNEstJamaisEcritPardessus_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a folder") << "dossier";
    QTest::newRow("a loop of links") << "boucle";
    QTest::newRow("no permission to read") << "illisible";
    QTest::newRow("far too large") << "enorme";
}

void TestBilan::unFichierIllisibleNEstJamaisEcritPardessus()
{
    // What stands at the record's place and cannot be read stays as it is, never holds
    // the game up, and is told once; the games are counted for the session meanwhile.
    QFETCH(QString, sorte);
    const QString fichier = w().FichierStats();
    const QByteArray nom = QFile::encodeName(fichier);
    // The two lines, and the padding added for the large case, let the test check afterwards that
    // the content is untouched.
    QByteArray contenu = "4-6-1 Jouees :@: 500\n4-6-1 Gagnees :@: 400\n";
    if (sorte == QLatin1String("fifo")) {
        // A named pipe at the place of the record: opening it for reading could block.
        QCOMPARE(::mkfifo(nom.constData(), 0600), 0);
    } else if (sorte == QLatin1String("dossier")) {
        QVERIFY(QDir().mkpath(fichier));
    } else if (sorte == QLatin1String("boucle")) {
        // A link to itself: following it loops.
        QVERIFY(QFile::link(fichier, fichier));
    } else {
        if (sorte == QLatin1String("enorme"))
            contenu += QByteArray(300 * 1024, '#');
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        if (sorte == QLatin1String("illisible")) {
            // Permissions don't stop root, so the unreadable case cannot be set up.
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            // Write permission only: the file exists but cannot be read.
            QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
        }
    }
    struct stat avant {};
    // The state before, read without following links, for comparing after the games.
    QCOMPARE(::lstat(nom.constData(), &avant), 0);

    ErreurStandard erreur;
    // Two won games give two chances to write the record.
    for (int partie = 0; partie < 2; ++partie) {
        p->nouvellePartie(4, 6, Nombres::Normal, {0, 1, 2, 3});
        jouer({0, 1, 2, 3});
        QVERIFY(w().Gagne);
    }
    const QStringList dit = erreur.lignes();
    // Reported once only, although two games ended, and the line names the path.
    QCOMPARE(dit.size(), 1);
    QVERIFY2(dit.first().contains(fichier), qPrintable(dit.first()));

    // The session's own count: 2, not the 500 in the file.
    QCOMPARE(w().Stats().De({4, 6, Nombres::Normal}).jouees, 2u);
    QVERIFY(w().StatsIllisibles());
    struct stat apres {};
    QCOMPARE(::lstat(nom.constData(), &apres), 0);
    // Same inode, mode, size and modification time: nothing was replaced or written through the
    // path.
    QCOMPARE(apres.st_ino, avant.st_ino);
    QCOMPARE(apres.st_mode, avant.st_mode);
    QCOMPARE(apres.st_size, avant.st_size);
    QCOMPARE(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
    if (S_ISREG(avant.st_mode)) {
        // Read permission is restored so the check can read the content back.
        QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(contenu));
    }

    // The window says it, beside the figures of the session.
    QStringList vus;
    bool avis = false;
    p->f().surFenetreModale = [&](QDialog& d) {
        auto* stats = qobject_cast<WinStats*>(&d);
        QVERIFY(stats != nullptr);
        avis = stats->LabelFichierIllisible->isVisibleTo(stats);
        QCOMPARE(stats->LabelFichierIllisible->text(), Localisation::Stats_FichierIllisible());
        vus << stats->Valeurs[0]->text();
    };
    w()._OptionsStats_Action();
    QVERIFY(avis);
    // The window shows the 2 games of the session.
    QCOMPARE(vus, QStringList{QLocale().toString(2)});
    if (sorte == QLatin1String("dossier"))
        QDir(fichier).removeRecursively();
}

void TestBilan::laFinEstDiteEnMotsPuisEffaceeParLaPartieSuivante_data()
{
    QTest::addColumn<QString>("fin");
    QTest::addColumn<QString>("texte");
    QTest::newRow("won in 6 rows") << "g6" << QStringLiteral("Trouvé en 6 coups !");
    QTest::newRow("won at once") << "g1" << QStringLiteral("Trouvé du premier coup !");
    QTest::newRow("lost") << "p" << QStringLiteral("Perdu");
    QTest::newRow("given up") << "a" << QStringLiteral("Abandon");
}

void TestBilan::laFinEstDiteEnMotsPuisEffaceeParLaPartieSuivante()
{
    QFETCH(QString, fin);
    QFETCH(QString, texte);

    p->nouvellePartie(4, 6, Nombres::Normal, {0, 1, 2, 3});
    // Shown, so the end label can be checked as visible.
    w().show();
    if (fin == QLatin1String("g6")) {
        // Five wrong rows then the right one: won in 6 rows.
        for (int k = 0; k < 5; ++k)
            jouer({1, 1, 1, 1});
        jouer({0, 1, 2, 3});
    } else if (fin == QLatin1String("g1")) {
        jouer({0, 1, 2, 3});
    } else if (fin == QLatin1String("p")) {
        for (int k = 0; k < Nombres::NbEssais; ++k)
            jouer({1, 1, 1, 1});
    } else {
        p->f().reponsesDialogue = {Fncts::ReponseAnnuler};
        Fncts::DrapMenu = false;
        w()._OptionsVoirComb_Action();
        Fncts::DrapMenu = true;
    }
    // No message box: the words lie on the board, and are given to assistive technology.
    QVERIFY(p->f().dialogues.size() <= (fin == QLatin1String("a") ? 1 : 0));
    QVERIFY(w().LabelFin != nullptr);
    QCOMPARE(w().LabelFin->text(), texte);
    QVERIFY(w().LabelFin->isVisible());
    // The accessible name carries the same words as the label.
    QCOMPARE(w().LabelFin->accessibleName(), texte);

    // A new game hides the label and empties its text.
    p->nouvellePartie(4, 6, Nombres::Normal);
    QVERIFY(!w().LabelFin->isVisible());
    QCOMPARE(w().LabelFin->text(), QString());
}

void TestBilan::laFenetreDesStatistiquesMontreLaPartieEtRemetAZeroApresConfirmation()
{
    // 6 holes, 8 colours, Expert, won on the first row.
    p->nouvellePartie(6, 8, Nombres::Expert, {0, 1, 2, 3, 4, 5});
    jouer({0, 1, 2, 3, 4, 5});
    QCOMPARE(chiffres().gagnees, 1u);

    QStringList vus;
    int champsAuClavier = 0;
    // The reset question's cancel button is the one labelled for the reset (checked below), so
    // this answer confirms it.
    p->f().reponsesDialogue = {Fncts::ReponseAnnuler};
    p->f().surFenetreModale = [&](QDialog& d) {
        auto* stats = qobject_cast<WinStats*>(&d);
        QVERIFY(stats != nullptr);
        QCOMPARE(stats->windowTitle(), Localisation::Titre_WinStats());
        QCOMPARE(stats->PopupPlateau->currentText(), Localisation::Menu_OptPlat6trous());
        QCOMPARE(stats->PopupNbCouleurs->currentText(), Localisation::Menu_OptionsNbC8());
        QCOMPARE(stats->PopupNiveau->currentText(), Localisation::Menu_OptNivExpert());
        for (QLabel* v : stats->Valeurs)
            vus << v->text();
        // Walks the focus chain once around, counting each widget reachable with Tab.
        for (QWidget* c = stats->nextInFocusChain(); c != stats; c = c->nextInFocusChain())
            champsAuClavier += c->focusPolicy() & Qt::TabFocus ? 1 : 0;
        stats->PushButtRaz->click();
        // After the reset the played figure reads 0 while the window is still up.
        QCOMPARE(stats->Valeurs[0]->text(), QStringLiteral("0"));
        stats->PushButtFermer->click();
    };
    QVERIFY(w().OptionsStats() != nullptr);
    w().OptionsStats()->trigger();

    QCOMPARE(p->f().fenetresModales, QStringList{QStringLiteral("WinStats")});
    // Played and won are 1; entry 6 is the best, 1 row.
    QCOMPARE(vus.mid(0, 2), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    QCOMPARE(vus.at(6), QStringLiteral("1"));
    // The lists, the figures and the two buttons.
    QVERIFY2(champsAuClavier >= 3 + 9 + 2, qPrintable(QString::number(champsAuClavier)));
    QCOMPARE(p->f().dialogues.size(), 1);
    QCOMPARE(p->f().dialogues.first().message, Localisation::Txt_RazStats());
    QCOMPARE(p->f().dialogues.first().btnAnnuler, Localisation::Btn_RazStats());
    // The reset reached the file on disk.
    QCOMPARE(chiffres().jouees, 0u);
}

void TestBilan::leMenuOptionsFinitParLesStatistiques()
{
    QAction* item = w().OptionsStats();
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), Localisation::Menu_OptStats());
    const auto* options = qobject_cast<QMenu*>(item->parent());
    QVERIFY(options != nullptr);
    // The statistics item is the last one of the Options menu.
    QCOMPARE(options->actions().last(), item);
    Fncts::DrapMenu = false;
    w().EnableMenuBoutons();
    // The item follows DrapMenu: off while it is lowered, on again once it is raised.
    QVERIFY(!item->isEnabled());
    Fncts::DrapMenu = true;
    w().EnableMenuBoutons();
    QVERIFY(item->isEnabled());
}

PIONCODE_TEST_MAIN(TestBilan)
#include "tst_bilan.moc"
