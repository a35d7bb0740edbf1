// SPDX-License-Identifier: GPL-3.0-or-later
// Escape in every message dialog the program shows: it always answers the choice that
// changes nothing, so no game is given up, started, saved or left by a reflex.
#include "game/WinMain.h"

#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"
#include "update/VerifMaJ.h"

#include <QTest>

#include <memory>

namespace {
// What a player could lose: the game and its state, the settings that a dialog sets.
struct Etat {
    std::array<std::array<qint16, 16>, 6> essai;
    std::array<std::array<qint16, 16>, 6> reponses;
    std::array<qint16, 6> combinaison;
    qint16 noCoup, debCoup;
    bool gagne, perdu, dejaDonne;
    QString fichPartie;

    bool operator==(const Etat& o) const
    {
        return essai == o.essai && reponses == o.reponses && combinaison == o.combinaison && noCoup == o.noCoup
            && debCoup == o.debCoup && gagne == o.gagne && perdu == o.perdu && dejaDonne == o.dejaDonne
            && fichPartie == o.fichPartie;
    }
};

// Takes a by-value snapshot of the window's game fields and of two App fields, so later changes to
// the window cannot alter a snapshot taken before the action.
Etat etat(const WinMain& w)
{
    const App* app = App::instance();
    return {w.Essai, w.EssaiReponse, w.Combinaison, w.NoCoup, w.DebCoup, w.Gagne, w.Perdu, app->DejaDonne,
            app->FichPartie};
}

// Builds an update-check text whose fields are separated by carriage returns, with the given
// version inserted between the fixed fields and a notes line after it.
QString fichierVersion(const QString& version)
{
    return QStringLiteral("http://127.0.0.1/prg/Zelvo/Pioncode_V.txt\rRelease Notes\rhttp://pioncode.test/\r")
        + version + QStringLiteral("\r-- Fix");
}
}

class TestEchap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void echapChoisitCeQuiNeChangeRien_data();
    void echapChoisitCeQuiNeChangeRien();

private:
    std::unique_ptr<PartieDeTest> partie;
};

// Each data row gets a fresh game and a known update state, so rows share no state through the
// window or the update globals.
void TestEchap::init()
{
    partie = std::make_unique<PartieDeTest>();
    partie->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    Fncts::TexteVerMaJ.clear();
    Fncts::AlertVerAjour = true;
}

// Restores the globals that the update rows and the document row change, including initProg, which
// only the document row sets.
void TestEchap::cleanup()
{
    partie.reset();
    Fncts::TexteVerMaJ.clear();
    Fncts::AlertVerAjour = true;
    App::instance()->initProg = false;
}

// Each row pairs a situation key, which picks the action below, with the label of the button that
// Escape must answer.
void TestEchap::echapChoisitCeQuiNeChangeRien_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("boutonEchap");

    QTest::newRow("reveal the code and give up?: Annuler") << "abandon" << Localisation::Btn_Annuler();
    QTest::newRow("save the game in progress?: Annuler") << "enregistrer" << Localisation::Btn_Annuler();
    QTest::newRow("help not available: Fermer") << "aide" << Localisation::Btn_Fermer();
    QTest::newRow("version up to date: Ok, not the history") << "a jour" << Localisation::Btn_Ok();
    QTest::newRow("new version: Fermer") << "nouvelle" << Localisation::Btn_Fermer();
    QTest::newRow("update impossible: Ok") << "impossible" << Localisation::Btn_Ok();
    QTest::newRow("attempt not fit for a code: Ok") << "combinaison" << Localisation::Btn_Ok();
    QTest::newRow("document during an operation: Ok") << "document" << Localisation::Btn_Ok();
}

void TestEchap::echapChoisitCeQuiNeChangeRien()
{
    QFETCH(QString, situation);
    QFETCH(QString, boutonEchap);

    WinMain& w = partie->fenetre();
    FakePlatform& f = partie->f();
    // A game under way: one row answered, the next one begun.
    partie->composer(partie->rangee({1, 0, 3, 2}));
    partie->valider();
    partie->poser(partie->couleur(4), 1);
    if (situation == QLatin1String("combinaison"))
        partie->poser(partie->couleur(4), 2);  // a repeated colour at level Débutant
    // Clears what the fake platform recorded during setup, so the checks below see only what the
    // action under test did.
    f.effacer();
    const Etat avant = etat(w);
    // Two Escape answers are queued, so an unexpected second dialog is dismissed instead of
    // waiting; the size check below still catches it.
    f.reponsesDialogue = {FakePlatform::Echap, FakePlatform::Echap};

    if (situation == QLatin1String("abandon")) {
        w._OptionsVoirComb_Action();
    } else if (situation == QLatin1String("enregistrer")) {
        w._FichierNouvellePartie_Action();
    } else if (situation == QLatin1String("aide")) {
        w._AideAide_Action();
    } else if (situation == QLatin1String("combinaison")) {
        w._FichierNouvPartEssai_Action();
    } else if (situation == QLatin1String("document")) {
        // With initProg set and DrapMenu cleared, opening a document happens while an operation is
        // under way; the nonexistent path means no real file is read.
        App::instance()->initProg = true;
        Fncts::DrapMenu = false;
        App::instance()->EvOpDoc(QStringLiteral("/nulle/part/partie.pioncode"));
        Fncts::DrapMenu = true;
    } else {
        // The "a jour" row offers the program's own short version, so no newer version exists; the
        // other update rows offer "v.99".
        const QString version = situation == QLatin1String("a jour") ? App::VersionCourte() : QStringLiteral("v.99");
        // The "impossible" row gets a bare "99" with none of the separated fields, which the
        // update check cannot use.
        Fncts::TexteVerMaJ = situation == QLatin1String("impossible") ? QStringLiteral("99") : fichierVersion(version);
        w.TimerVerMaJ_Action();
    }

    // Exactly one dialog must have been shown for the action.
    QCOMPARE(f.dialogues.size(), 1);
    const DialogueMessage& d = f.dialogues.first();
    const QStringList boutons{d.btnAction, d.btnAnnuler, d.btnAlternatif};
    // ReponseEchap counts from 1 over action, cancel and alternative; for example, a result of 2
    // picks btnAnnuler.
    QCOMPARE(boutons.at(ReponseEchap(d) - 1), boutonEchap);
    // Nothing changed: the game, the settings, no window, chooser or web page opened.
    QVERIFY(etat(w) == avant);
    QCOMPARE(f.fenetresModales, QStringList());
    QCOMPARE(f.invitesFichiers, QStringList());
    QCOMPARE(f.urls, QList<QUrl>());
    QCOMPARE(f.boites, QStringList());
    QCOMPARE(Fncts::DrapMenu, true);
}

PIONCODE_TEST_MAIN(TestEchap)
#include "tst_echap.moc"
