// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game and preferences dialogs, the about window with its links and the
// donation reminder, and the help message.
#include "game/WinMain.h"

#include "pioncode_config.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"
#include "shell/Son.h"
#include "shell/WinInfos.h"
#include "shell/WinNouvPart.h"
#include "shell/WinPref.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace {
// The program's texts break lines with carriage returns; text widgets hold line feeds.
QString lignes(QString texte)
{
    // Takes the text by value, so the caller's string is left as it was. For example "a\rb"
    // becomes "a\nb", which matches what toPlainText() returns from the about window's text box.
    return texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
}

// Each test slot drives the dialogs through the main window of a fresh PartieDeTest. FakePlatform
// records the beeps, sounds, opened URLs, modal windows and message dialogs. Its surFenetreModale
// callback runs while a modal window is up, so most checks and clicks on a window happen inside
// that lambda, before the command that opened it returns.
class TestDialogues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and before each data row. It snapshots the App settings the
    // tests change and starts a game of 4 holes, 6 colours and level 0.
    void init();
    // Runs after each test and undoes what init() and the test changed on the App singleton, which
    // outlives every test.
    void cleanup();

    // --- Every modal window ---
    void chaqueFenetreNeSeFermeQueParSesBoutons_data();
    void chaqueFenetreNeSeFermeQueParSesBoutons();
    void echapAnnuleLesDialoguesEtFermeLAProposParOk_data();
    void echapAnnuleLesDialoguesEtFermeLAProposParOk();

    // --- New-game dialog ---
    void leDialogueDeNouvellePartieMontreLesOptionsCourantes_data();
    void leDialogueDeNouvellePartieMontreLesOptionsCourantes();
    void nouvellePartieEcritLesOptionsChoisies_data();
    void nouvellePartieEcritLesOptionsChoisies();
    void annulerLaNouvellePartieNeChangeRien();
    void laCommandeNouvellePartieDemarreSeulementSiLeJoueurConfirme_data();
    void laCommandeNouvellePartieDemarreSeulementSiLeJoueurConfirme();
    void leDialogueDeNouvellePartieVientApresLaQuestionDEnregistrement_data();
    void leDialogueDeNouvellePartieVientApresLaQuestionDEnregistrement();

    // --- Preferences dialog ---
    void lesPreferencesSOuvrentSurLesReglagesCourants();
    void okEnregistreLeVolumeEtLaVerification_data();
    void okEnregistreLeVolumeEtLaVerification();
    void annulerLesPreferencesGardeLAncienVolume();

    // --- About window ---
    void laFenetreAProposMontreLeProgrammeEtSonTexte();
    void lesLiensOuvrentLeurAdresse_data();
    void lesLiensOuvrentLeurAdresse();
    void unLienNeSOuvreQueSiLaSourisYEstRelachee_data();
    void unLienNeSOuvreQueSiLaSourisYEstRelachee();
    void leCurseurDevientUneMainSurUnLien();
    void leMessageAuxAuteursEstEncodeDansLAdresse();
    void lesBoutonsDeDonRetiennentLeDon_data();
    void lesBoutonsDeDonRetiennentLeDon();
    void leRappelDeDonMetSonTitreEnValeur();
    void laCommandeDonOuvreLaPageDeDonSansFenetre();
    void sansDonNiItemNiBoutonDeDon();

    // --- Help ---
    void lAideOffreTroisBoutons_data();
    void lAideOffreTroisBoutons();

private:
    // Owns the game and its main window. f() and w() dereference it, so they are valid only
    // between init() and cleanup().
    std::unique_ptr<PartieDeTest> partie;
    FakePlatform& f() { return partie->f(); }
    WinMain& w() { return partie->fenetre(); }
    // Points to the App singleton. It is not owned, and it keeps its settings from one test to the
    // next.
    App* app = nullptr;

    // Copies of App settings taken in init() and written back in cleanup(), so a row that changes
    // the volume, the update check or the donation flag does not leak into the next row.
    qint16 volumeAvant = 80;
    bool autoAvant = false;
    bool donneAvant = false;
};

void TestDialogues::init()
{
    app = App::instance();
    volumeAvant = app->VolSon;
    autoAvant = app->AutoCheckUpdt;
    donneAvant = app->DejaDonne;
    partie = std::make_unique<PartieDeTest>();
    // These 4 holes, 6 colours and level Débutant are the "before" options that the new-game tests
    // expect to be kept when nothing is chosen or the dialog is cancelled.
    partie->nouvellePartie(4, 6, 0);
    // Starts with menus enabled, so each test can check that a modal window clears DrapMenu while
    // shown and restores it once closed.
    Fncts::DrapMenu = true;
}

void TestDialogues::cleanup()
{
    // Destroys the game and its window first, then restores the settings, so nothing left over
    // from the window can act on the restored values.
    partie.reset();
    app->VolSon = volumeAvant;
    // Pushes the restored volume into the loaded sounds. VolSon alone does not change them, and
    // the preferences tests read the sounds' volumes.
    app->DefVolSon();
    app->AutoCheckUpdt = autoAvant;
    app->DejaDonne = donneAvant;
}

// --- Every modal window ---

void TestDialogues::chaqueFenetreNeSeFermeQueParSesBoutons_data()
{
    // Each row names the command to run, the window class expected in fenetresModales, and the
    // smallest size that window may have.
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QSize>("tailleMin");

    QTest::newRow("new-game dialog") << QStringLiteral("nouvelle partie") << QStringLiteral("WinNouvPart") << QSize(260, 156);
    QTest::newRow("preferences dialog") << QStringLiteral("preferences") << QStringLiteral("WinPref") << QSize(400, 131);
    // The about window and the donation reminder are one class, WinInfos, so both rows expect the
    // same class name and the same minimum size.
    QTest::newRow("about window") << QStringLiteral("a propos") << QStringLiteral("WinInfos") << QSize(430, 480);
    QTest::newRow("donation reminder") << QStringLiteral("rappel") << QStringLiteral("WinInfos") << QSize(430, 480);
}

void TestDialogues::chaqueFenetreNeSeFermeQueParSesBoutons()
{
    QFETCH(QString, commande);
    QFETCH(QString, fenetre);
    QFETCH(QSize, tailleMin);

    // Set inside the callback, so the test can fail if the window never reached FakePlatform.
    bool vue = false;
    // Runs while the window is shown. Every refused attempt below must leave it visible and add
    // exactly one beep to the running count.
    f().surFenetreModale = [&](QDialog& d) {
        vue = true;
        auto& m = static_cast<FenetreModale&>(d);
        QCOMPARE(Fncts::DrapMenu, false);
        QCOMPARE(m.DrapMovableModal, true);
        QCOMPARE(m.DrapMenuTemp, true);
        // Its size at least, and fixed.
        QVERIFY(d.width() >= tailleMin.width());
        QVERIFY(d.height() >= tailleMin.height());
        // A minimum size equal to the maximum size means the user cannot resize the window.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        // WinInfos blocks the whole application, while the two dialogs block only their parent
        // window.
        if (fenetre == QLatin1String("WinInfos"))
            QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        else
            QCOMPARE(d.windowModality(), Qt::WindowModal);
        // Any way out but its buttons is refused with a beep, the main window's close too.
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        // The counts build up: 1 after close(), 2 after accept(), 3 after the main window's
        // close().
        QCOMPARE(f().beeps, 1);
        // Even accept() called from outside is refused, so the window stays up.
        d.accept();
        QVERIFY(d.isVisible());
        QCOMPARE(f().beeps, 2);
        QVERIFY(!w().close());
        QCOMPARE(f().beeps, 3);
        QCOMPARE(w().Event_CancelClose(true), true);
        // Then its default button (Return) closes it.
    };

    // The three menu commands report true when handled. RappelDon() returns nothing, so the
    // reminder row only calls it.
    if (commande == QLatin1String("nouvelle partie"))
        QCOMPARE(w()._FichierNouvellePartie_Action(), true);
    else if (commande == QLatin1String("preferences"))
        QCOMPARE(w()._FichierPreferences_Action(), true);
    else if (commande == QLatin1String("a propos"))
        QCOMPARE(w()._AppleApropos_Action(), true);
    else
        w().RappelDon();

    QVERIFY(vue);
    // Exactly one modal window, of the expected class, was shown by the command.
    QCOMPARE(f().fenetresModales, QStringList{fenetre});
    QCOMPARE(Fncts::DrapMenu, true);
    // The about menu item may be absent. When it exists, it must be enabled again after the window
    // closes.
    QVERIFY(w().AppleApropos() == nullptr || w().AppleApropos()->isEnabled());
}

void TestDialogues::echapAnnuleLesDialoguesEtFermeLAProposParOk_data()
{
    // Every row expects Escape to close the window with no beep, unlike close() in the previous
    // test. For the dialogs Escape acts as Annuler; for WinInfos it acts as Ok.
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<bool>("fermee");
    QTest::addColumn<int>("beeps");

    QTest::newRow("new-game dialog: Escape is Annuler") << QStringLiteral("WinNouvPart") << true << 0;
    QTest::newRow("preferences dialog: Escape is Annuler") << QStringLiteral("WinPref") << true << 0;
    QTest::newRow("about window: Escape is Ok") << QStringLiteral("WinInfos") << true << 0;
    QTest::newRow("donation reminder: Escape is Ok, later") << QStringLiteral("rappel") << true << 0;
}

void TestDialogues::echapAnnuleLesDialoguesEtFermeLAProposParOk()
{
    QFETCH(QString, fenetre);
    QFETCH(bool, fermee);
    QFETCH(int, beeps);

    // Starts at true so the new-game row can show that Escape writes false, as Annuler does.
    w().ReponseAlerte = true;
    // The volume is set here and the slider is moved to 10 inside the callback, so the preferences
    // row proves that Escape throws away the unsaved slider value.
    app->VolSon = 55;
    f().surFenetreModale = [&](QDialog& d) {
        // Only the preferences dialog has a slider. The other windows just get the key.
        if (auto* pref = qobject_cast<WinPref*>(&d))
            pref->SliderVol->setValue(10);
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.isVisible(), !fermee);
        QCOMPARE(f().beeps, beeps);
    };

    if (fenetre == QLatin1String("WinNouvPart"))
        w()._FichierNouvellePartie_Action();
    else if (fenetre == QLatin1String("WinPref"))
        w()._FichierPreferences_Action();
    else if (fenetre == QLatin1String("WinInfos"))
        w().MontrerAPropos();
    else
        w().RappelDon();

    // The reminder row is recorded under its class name, WinInfos.
    QCOMPARE(f().fenetresModales, QStringList{fenetre == QLatin1String("rappel") ? QStringLiteral("WinInfos") : fenetre});
    // Nothing given, nothing opened.
    QCOMPARE(app->DejaDonne, donneAvant);
    QCOMPARE(f().urls, QList<QUrl>());
    if (fenetre == QLatin1String("WinNouvPart"))
        QCOMPARE(w().ReponseAlerte, false);
    QCOMPARE(app->VolSon, qint16(55));
    QCOMPARE(Fncts::DrapMenu, true);
}

// --- New-game dialog ---

void TestDialogues::leDialogueDeNouvellePartieMontreLesOptionsCourantes_data()
{
    // Holds the options stored in the window and the combo indexes expected once the dialog is
    // shown; -1 means no item is selected. A value with no matching item adds one beep. Holes map
    // 4→0 and 6→1; colours map 6, 8, 10 and 12 to 0–3; levels 0–2 map to their own index.
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("itemPlateau");
    QTest::addColumn<int>("itemCouleurs");
    QTest::addColumn<int>("itemNiveau");
    QTest::addColumn<int>("beeps");

    QTest::newRow("4 holes, 6 colours, Débutant") << 4 << 6 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("6 holes, 10 colours, Expert") << 6 << 10 << 2 << 1 << 2 << 2 << 0;
    QTest::newRow("4 holes, 12 colours, Normal") << 4 << 12 << 1 << 0 << 3 << 1 << 0;
    QTest::newRow("6 holes, 8 colours") << 6 << 8 << 1 << 1 << 1 << 1 << 0;
    QTest::newRow("a board of 5 holes selects no board") << 5 << 6 << 0 << -1 << 0 << 0 << 1;
    QTest::newRow("7 colours selects no count") << 4 << 7 << 0 << 0 << -1 << 0 << 1;
    QTest::newRow("level 3 selects no level") << 4 << 6 << 3 << 0 << 0 << -1 << 1;
    QTest::newRow("level -1 selects no level") << 4 << 6 << -1 << 0 << 0 << -1 << 1;
    // With 0 holes, 14 colours and level 9 none of the three matches, so there is one beep each:
    // three.
    QTest::newRow("all three wrong: three beeps") << 0 << 14 << 9 << -1 << -1 << -1 << 3;
}

void TestDialogues::leDialogueDeNouvellePartieMontreLesOptionsCourantes()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(int, itemPlateau);
    QFETCH(int, itemCouleurs);
    QFETCH(int, itemNiveau);
    QFETCH(int, beeps);

    // Written before the dialog is built, because it reads them from its parent window.
    w().NbTrous = static_cast<qint16>(trous);
    w().NbCouleurs = static_cast<qint16>(couleurs);
    w().NoNiveau = static_cast<qint16>(niveau);
    // Built directly instead of through the command, so no modal callback is involved and the test
    // can check the dialog before and after show().
    WinNouvPart d(&w());
    QCOMPARE(d.windowTitle(), Localisation::Btn_NouvPart());
    QCOMPARE(d.PopupTypPlateau->count(), 2);
    QCOMPARE(d.PopupTypPlateau->itemText(1), Localisation::Menu_OptPlat6trous());
    QCOMPARE(d.PopupNbCouleurs->count(), 4);
    QCOMPARE(d.PopupNbCouleurs->itemText(3), Localisation::Menu_OptionsNbC12());
    QCOMPARE(d.PopupNiveau->count(), 3);
    QCOMPARE(d.PopupNiveau->itemText(2), Localisation::Menu_OptNivExpert());
    QVERIFY(d.BoutonOui->isDefault());

    // The selections are compared only after show(), the point at which the dialog has taken the
    // current options.
    d.show();

    QCOMPARE(d.PopupTypPlateau->currentIndex(), itemPlateau);
    QCOMPARE(d.PopupNbCouleurs->currentIndex(), itemCouleurs);
    QCOMPARE(d.PopupNiveau->currentIndex(), itemNiveau);
    QCOMPARE(f().beeps, beeps);
    // Closes the dialog without writing the options back.
    d.BoutonNon->click();
}

void TestDialogues::nouvellePartieEcritLesOptionsChoisies_data()
{
    // The first three columns hold combo indexes to select; the next three hold the options the
    // window should have after Oui. Index -1 keeps the old value and costs one beep. For example,
    // row 303 keeps 4 holes, maps colour index 1 to 8 colours and sets level 1, with one beep.
    QTest::addColumn<int>("itemPlateau");
    QTest::addColumn<int>("itemCouleurs");
    QTest::addColumn<int>("itemNiveau");
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("beeps");

    // The options before: 4 holes, 6 colours, Débutant.
    QTest::newRow("6 holes, 10 colours, Expert") << 1 << 2 << 2 << 6 << 10 << 2 << 0;
    QTest::newRow("4 holes, 12 colours, Normal") << 0 << 3 << 1 << 4 << 12 << 1 << 0;
    QTest::newRow("8 colours") << 0 << 1 << 0 << 4 << 8 << 0 << 0;
    QTest::newRow("no board chosen keeps the board") << -1 << 1 << 1 << 4 << 8 << 1 << 1;
    QTest::newRow("nothing chosen keeps everything, three beeps") << -1 << -1 << -1 << 4 << 6 << 0 << 3;
}

void TestDialogues::nouvellePartieEcritLesOptionsChoisies()
{
    QFETCH(int, itemPlateau);
    QFETCH(int, itemCouleurs);
    QFETCH(int, itemNiveau);
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(int, beeps);

    // Starts at false so the test can see Oui set it to true.
    w().ReponseAlerte = false;
    WinNouvPart d(&w());
    d.show();
    d.PopupTypPlateau->setCurrentIndex(itemPlateau);
    d.PopupNbCouleurs->setCurrentIndex(itemCouleurs);
    d.PopupNiveau->setCurrentIndex(itemNiveau);
    // A real mouse click on Oui, so the result is the button's own accepting path.
    QTest::mouseClick(d.BoutonOui, Qt::LeftButton);

    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(w().NbTrous, qint16(trous));
    QCOMPARE(w().NbCouleurs, qint16(couleurs));
    QCOMPARE(w().NoNiveau, qint16(niveau));
    QCOMPARE(w().ReponseAlerte, true);
    QCOMPARE(f().beeps, beeps);
    QCOMPARE(Fncts::DrapMenu, true);
}

// Moves all three combos away from the starting 4, 6 and 0, then cancels: none of the selections
// may reach the window.
void TestDialogues::annulerLaNouvellePartieNeChangeRien()
{
    w().ReponseAlerte = true;
    WinNouvPart d(&w());
    d.show();
    d.PopupTypPlateau->setCurrentIndex(1);
    d.PopupNbCouleurs->setCurrentIndex(3);
    d.PopupNiveau->setCurrentIndex(2);
    // Annuler must also set ReponseAlerte to false, even though it was true before.
    QTest::mouseClick(d.BoutonNon, Qt::LeftButton);

    QVERIFY(!d.isVisible());
    QCOMPARE(w().NbTrous, qint16(4));
    QCOMPARE(w().NbCouleurs, qint16(6));
    QCOMPARE(w().NoNiveau, qint16(0));
    QCOMPARE(w().ReponseAlerte, false);
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestDialogues::laCommandeNouvellePartieDemarreSeulementSiLeJoueurConfirme_data()
{
    // The rows vary whether Oui or Non is clicked, the board index chosen, and the holes and
    // colours expected afterwards.
    QTest::addColumn<bool>("confirme");
    QTest::addColumn<int>("itemPlateau");
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");

    QTest::newRow("confirmed with 6 holes and 10 colours") << true << 1 << 6 << 10;
    QTest::newRow("confirmed with the same settings still starts a game") << true << 0 << 4 << 6;
    QTest::newRow("cancelled: the game is left as it was") << false << 1 << 4 << 6;
}

void TestDialogues::laCommandeNouvellePartieDemarreSeulementSiLeJoueurConfirme()
{
    QFETCH(bool, confirme);
    QFETCH(int, itemPlateau);
    QFETCH(int, trous);
    QFETCH(int, couleurs);

    // Restarts with the known code {0, 1, 2, 3}, so a fresh draw can be told apart from the old
    // one.
    partie->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    const auto codeAvant = w().Combinaison;
    const auto couleursAvant = w().CoulPions;
    f().surFenetreModale = [&](QDialog& d) {
        auto& n = static_cast<WinNouvPart&>(d);
        n.PopupTypPlateau->setCurrentIndex(itemPlateau);
        // Colour index 2 means 10 colours and index 0 means 6, matching the expected colours
        // column.
        n.PopupNbCouleurs->setCurrentIndex(couleurs == 10 ? 2 : 0);
        (confirme ? n.BoutonOui : n.BoutonNon)->click();
    };

    // The command returns true whether the player confirms or cancels.
    QCOMPARE(w()._FichierNouvellePartie_Action(), true);

    QCOMPARE(f().fenetresModales, QStringList{QStringLiteral("WinNouvPart")});
    QCOMPARE(w().NbTrous, qint16(trous));
    QCOMPARE(w().NbCouleurs, qint16(couleurs));
    QCOMPARE(Fncts::DrapMenu, true);
    if (confirme) {
        // A new game: a fresh draw and the hood of the new board shaking.
        QCOMPARE(f().sons, QStringList{QStringLiteral("Beep3")});
        QCOMPARE(w().Combinaison[0] >= 0, trous == 6);
        // A new game needs only one thing to differ: either the colour set or the code.
        QVERIFY(w().CoulPions != couleursAvant || w().Combinaison != codeAvant);
    } else {
        // On cancel no sound is played and the code and colours stay exactly as they were.
        QCOMPARE(f().sons, QStringList());
        QCOMPARE(w().Combinaison, codeAvant);
        QCOMPARE(w().CoulPions, couleursAvant);
    }
}

void TestDialogues::leDialogueDeNouvellePartieVientApresLaQuestionDEnregistrement_data()
{
    // The answer code is fed to the save question: 3 goes on to the new-game dialog, 2 stops
    // there.
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("fenetres");

    QTest::newRow("don't save: the dialog follows") << 3 << QStringList{QStringLiteral("WinNouvPart")};
    QTest::newRow("cancel: no dialog") << 2 << QStringList();
}

void TestDialogues::leDialogueDeNouvellePartieVientApresLaQuestionDEnregistrement()
{
    QFETCH(int, reponse);
    QFETCH(QStringList, fenetres);

    // Puts the game three moves in, past DebCoup, which is the state in which the command asks
    // about saving first.
    w().NoCoup = 3;
    w().DebCoup = 0;
    // FakePlatform hands out these answers, one for each message dialog shown.
    f().reponsesDialogue = {qint16(reponse)};
    // If the new-game dialog does appear, it is dismissed with Non.
    f().surFenetreModale = [](QDialog& d) { static_cast<WinNouvPart&>(d).BoutonNon->click(); };

    QCOMPARE(w()._FichierNouvellePartie_Action(), true);

    QCOMPARE(f().dialogues.size(), 1);
    QCOMPARE(f().dialogues.first().message, Localisation::Txt_EnrPartieEnCours());
    QCOMPARE(f().fenetresModales, fenetres);
    // Neither answer ends the current game, so the move count is still 3.
    QCOMPARE(w().NoCoup, qint16(3));
}

// --- Preferences dialog ---

void TestDialogues::lesPreferencesSOuvrentSurLesReglagesCourants()
{
    // Set before construction, to show that the constructor does not read them.
    app->VolSon = 65;
    app->AutoCheckUpdt = true;
    WinPref d(&w());
    // Before show() the slider holds 40. show() then loads the 65 set above.
    QCOMPARE(d.SliderVol->value(), 40);
    QCOMPARE(d.SliderVol->minimum(), 0);
    QCOMPARE(d.SliderVol->maximum(), 100);
    QCOMPARE(d.SliderVol->singleStep(), 1);
    QCOMPARE(d.SliderVol->pageStep(), 20);
    QCOMPARE(d.SliderVol->tickPosition(), QSlider::NoTicks);
    QVERIFY(d.SliderVol->hasTracking());
    QVERIFY(d.windowTitle().isEmpty());
    QVERIFY(d.PushButtOk->isDefault());
    QCOMPARE(d.CheckBoxAutoUpdt->text(), Localisation::Pref_ChBoxAutoUpdt());
    // Forces the layout to place the widgets now, so their positions before show() can be compared
    // with those after.
    d.layout()->activate();
    const int ySlider = d.SliderVol->y();
    const int yCase = d.CheckBoxAutoUpdt->y();

    d.show();

    QCOMPARE(d.SliderVol->value(), 65);
    QCOMPARE(d.CheckBoxAutoUpdt->isChecked(), true);
    // The slider alone sits 2 pixels lower, level with its label.
    QCOMPARE(d.SliderVol->y(), ySlider + 2);
    QCOMPARE(d.CheckBoxAutoUpdt->y(), yCase);
    // Closes through Annuler, so the test's settings are not saved.
    d.PushButtAnnuler->click();
}

void TestDialogues::okEnregistreLeVolumeEtLaVerification_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("verification");

    QTest::newRow("silent, checking on") << 0 << true;
    QTest::newRow("half volume, checking off") << 50 << false;
    QTest::newRow("full volume, checking on") << 100 << true;
}

void TestDialogues::okEnregistreLeVolumeEtLaVerification()
{
    QFETCH(int, volume);
    QFETCH(bool, verification);

    // Starts at 80 and at the opposite of the row's check state, so both changes made by Ok are
    // visible.
    app->VolSon = 80;
    app->AutoCheckUpdt = !verification;
    f().surFenetreModale = [&](QDialog& d) {
        auto& p = static_cast<WinPref&>(d);
        p.SliderVol->setValue(volume);
        p.CheckBoxAutoUpdt->setChecked(verification);
        // Moving the slider changes nothing before "Ok".
        QCOMPARE(app->VolSon, qint16(80));
        // Ok copies the slider value and the check box into App, then applies the volume.
        QTest::mouseClick(p.PushButtOk, Qt::LeftButton);
    };

    QCOMPARE(w()._FichierPreferences_Action(), true);

    QCOMPARE(app->VolSon, qint16(volume));
    QCOMPARE(app->AutoCheckUpdt, verification);
    // Every sound takes the new volume at once.
    QCOMPARE(Ressources::Glass().volume(), volume);
    QCOMPARE(Ressources::Zoum().volume(), volume);
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestDialogues::annulerLesPreferencesGardeLAncienVolume()
{
    // Applies 30 to the loaded sounds as well, so the later check that Glass is still at 30 means
    // Annuler left them alone.
    app->VolSon = 30;
    app->DefVolSon();
    app->AutoCheckUpdt = false;
    f().surFenetreModale = [&](QDialog& d) {
        auto& p = static_cast<WinPref&>(d);
        p.SliderVol->setValue(90);
        p.CheckBoxAutoUpdt->setChecked(true);
        QTest::mouseClick(p.PushButtAnnuler, Qt::LeftButton);
    };

    w()._FichierPreferences_Action();

    QCOMPARE(app->VolSon, qint16(30));
    QCOMPARE(app->AutoCheckUpdt, false);
    QCOMPARE(Ressources::Glass().volume(), 30);
    // Annuler is an accepted way out, so it costs no beep.
    QCOMPARE(f().beeps, 0);
}

// --- About window ---

void TestDialogues::laFenetreAProposMontreLeProgrammeEtSonTexte()
{
    // Until show() the version label holds a placeholder; show() replaces it with
    // App::VersionCourte().
    WinInfos d(&w());
    QCOMPARE(d.StaticTextVersion->text(), QStringLiteral("v.0.0.0"));

    d.show();

    QCOMPARE(d.windowTitle(), Localisation::Menu_AppleApropos());
    QCOMPARE(d.StaticTextVersion->text(), App::VersionCourte());
    QVERIFY(App::VersionCourte().startsWith(QLatin1String("v.")));
    QCOMPARE(d.StaticTextNomProg->text(), QStringLiteral("Pioncode"));
    QCOMPARE(d.StTextCopRight->text(), Localisation::Infos_StTextCopRight());
    QCOMPARE(d.CanvIcon->pixmap().size(), QSize(128, 128));
    QCOMPARE(d.CanvDevLogo->pixmap().size(), Ressources::ToolLogo().size());
    QVERIFY(d.TexteInfo->isReadOnly());
    QCOMPARE(d.TexteInfo->toPlainText(), lignes(Localisation::Infos_Texte()));
    // In the plain about window the "déjà donné" button is hidden and only the donation button
    // shows.
    QVERIFY(!d.BevButtDejDon->isVisible());
    QVERIFY(d.BevButtDon->isVisible());
    QCOMPARE(d.BevButtDon->text(), Localisation::Btn_FaireDon());
    QVERIFY(d.BoutonOk->isDefault());
    QCOMPARE(d.Web2->text(), WinInfos::AdresseSiteWeb());
    QCOMPARE(d.Email2->text(), WinInfos::AdresseMail());
    // The web link is drawn pure blue and underlined.
    QCOMPARE(d.Web2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(d.Web2->font().underline());
    // The pressed-link flags all start cleared.
    QVERIFY(!d.OnWeb2 && !d.OnEmail2 && !d.OnDevLogo);
    QTest::mouseClick(d.BoutonOk, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    // Closing with Ok opens no address.
    QCOMPARE(f().urls, QList<QUrl>());
}

void TestDialogues::lesLiensOuvrentLeurAdresse_data()
{
    // Each row gives a child's object name, found with findChild, and the URL a click on it must
    // open. The mail URL comes from UrlMail with the running version and build type.
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QUrl>("adresse");

    QTest::newRow("web site") << QStringLiteral("Web2") << QUrl(QStringLiteral(PIONCODE_WEB_SITE));
    QTest::newRow("mail") << QStringLiteral("Email2") << WinInfos::UrlMail(App::VersionCourte(), Fncts::TypeCompil());
    QTest::newRow("tool logo") << QStringLiteral("CanvDevLogo") << QUrl(QStringLiteral("https://www.qt.io"));
}

void TestDialogues::lesLiensOuvrentLeurAdresse()
{
    QFETCH(QString, lien);
    QFETCH(QUrl, adresse);

    WinInfos d(&w());
    d.show();
    // The tool logo is also a QLabel showing a pixmap, so the one lookup covers all three links.
    auto* controle = d.findChild<QLabel*>(lien);
    QVERIFY(controle != nullptr);
    const QPoint milieu = controle->rect().center();

    // A press on the link sets its flag. Releasing inside the link opens the address.
    QTest::mousePress(controle, Qt::LeftButton, Qt::NoModifier, milieu);
    QVERIFY(d.OnWeb2 || d.OnEmail2 || d.OnDevLogo);
    QTest::mouseRelease(controle, Qt::LeftButton, Qt::NoModifier, milieu);

    QCOMPARE(f().urls, QList<QUrl>{adresse});
    // After the release every flag is cleared, the cursor is an arrow again, and the window stays
    // open.
    QVERIFY(!d.OnWeb2 && !d.OnEmail2 && !d.OnDevLogo);
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(d.isVisible());
    d.BoutonOk->click();
}

void TestDialogues::unLienNeSOuvreQueSiLaSourisYEstRelachee_data()
{
    QTest::addColumn<bool>("appui");
    // The point is measured from the bottom-right corner (width, height) of Web2.
    QTest::addColumn<QPoint>("decalage");  // from the bottom-right corner
    QTest::addColumn<bool>("ouvert");

    // The link accepts a release exactly on (width, height), one pixel past rect(). One pixel
    // further right or down, or a long drag away, opens nothing.
    QTest::newRow("released on the very corner") << true << QPoint(0, 0) << true;
    QTest::newRow("released one pixel to the right") << true << QPoint(1, 0) << false;
    QTest::newRow("released one pixel below") << true << QPoint(0, 1) << false;
    QTest::newRow("dragged far away") << true << QPoint(300, 200) << false;
    // A release inside the link with no press on it first opens nothing.
    QTest::newRow("released without a press on it") << false << QPoint(-2, -2) << false;
}

void TestDialogues::unLienNeSOuvreQueSiLaSourisYEstRelachee()
{
    QFETCH(bool, appui);
    QFETCH(QPoint, decalage);
    QFETCH(bool, ouvert);

    WinInfos d(&w());
    d.show();
    const QPoint coin(d.Web2->width(), d.Web2->height());
    if (appui)
        QTest::mousePress(d.Web2, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(d.Web2, Qt::LeftButton, Qt::NoModifier, coin + decalage);

    QCOMPARE(f().urls.size(), ouvert ? 1 : 0);
    // Whether or not the address opened, the release clears the flag and resets the cursor.
    QCOMPARE(d.OnWeb2, false);
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    d.BoutonOk->click();
}

void TestDialogues::leCurseurDevientUneMainSurUnLien()
{
    WinInfos d(&w());
    d.show();
    for (QWidget* lien : {static_cast<QWidget*>(d.Web2), static_cast<QWidget*>(d.Email2),
                          static_cast<QWidget*>(d.CanvDevLogo)}) {
        // The local, window and global positions are all (1, 1), a point inside each link.
        QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(lien, &entree);
        // The cursor that changes is the dialog's own, not the label's.
        QCOMPARE(d.cursor().shape(), Qt::PointingHandCursor);
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(lien, &sortie);
        QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    }
    // A disabled link stays an arrow.
    d.Web2->setEnabled(false);
    QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(d.Web2, &entree);
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    // The donation button carries its own pointing-hand cursor.
    QCOMPARE(d.BevButtDon->cursor().shape(), Qt::PointingHandCursor);
    d.BoutonOk->click();
}

void TestDialogues::leMessageAuxAuteursEstEncodeDansLAdresse()
{
    // A fixed version and build string make the encoded URL predictable.
    const QUrl url = WinInfos::UrlMail(QStringLiteral("v.2.1"), QStringLiteral("Linux x86_64 - Qt 6.4.2 (GCC 12.2.0)"));
    QString adresse = QStringLiteral(PIONCODE_MAIL);
    // In the encoded form the '@' of the mail address appears as %40.
    adresse.replace(QLatin1Char('@'), QLatin1String("%40"));

    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // Spaces encode as %20 and parentheses as %28 and %29.
    QCOMPARE(QString::fromLatin1(url.toEncoded()),
             QStringLiteral("mailto:") + adresse
                 + QStringLiteral("?Subject=A%20propos%20de%20Pioncode%20v.2.1%20Linux%20x86_64%20-%20Qt%206.4.2%20%28GCC%2012.2.0%29"));
    // A mail program reading it finds the subject whole.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded),
             QStringLiteral("A propos de Pioncode v.2.1 Linux x86_64 - Qt 6.4.2 (GCC 12.2.0)"));
}

void TestDialogues::lesBoutonsDeDonRetiennentLeDon_data()
{
    // Each row says whether the reminder or the plain about window opens, which button to click,
    // the expected DejaDonne afterwards, and whether UrlDon is opened.
    QTest::addColumn<bool>("rappel");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("donne");
    QTest::addColumn<bool>("pageDeDon");

    QTest::newRow("about window: Faire un don") << false << QStringLiteral("BevButtDon") << true << true;
    QTest::newRow("about window: Ok") << false << QStringLiteral("BoutonOk") << false << false;
    QTest::newRow("reminder: Faire un don") << true << QStringLiteral("BevButtDon") << true << true;
    // "J'ai déjà donné" records the donation without opening the donation page.
    QTest::newRow("reminder: J'ai déjà donné") << true << QStringLiteral("BevButtDejDon") << true << false;
    QTest::newRow("reminder: Ok asks again next time") << true << QStringLiteral("BoutonOk") << false << false;
}

void TestDialogues::lesBoutonsDeDonRetiennentLeDon()
{
    QFETCH(bool, rappel);
    QFETCH(QString, bouton);
    QFETCH(bool, donne);
    QFETCH(bool, pageDeDon);

    // Every row starts from "not given", so a true afterwards can only come from the button.
    app->DejaDonne = false;
    f().surFenetreModale = [&](QDialog& d) {
        // The button is found by object name and must be visible in the window the command opened.
        auto* b = d.findChild<QPushButton*>(bouton);
        QVERIFY(b != nullptr);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        // Each of these buttons closes the window.
        QVERIFY(!d.isVisible());
    };

    if (rappel)
        w().RappelDon();
    else
        w().MontrerAPropos();

    QCOMPARE(app->DejaDonne, donne);
    QCOMPARE(f().urls, pageDeDon ? QList<QUrl>{WinInfos::UrlDon()} : QList<QUrl>());
    QCOMPARE(f().fenetresModales.size(), 1);
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestDialogues::leRappelDeDonMetSonTitreEnValeur()
{
    WinInfos d(&w());
    // Called before show(), this turns the about window into the donation reminder.
    d.PreparerRappelDon();
    d.show();

    const QString titre = Localisation::Btn_FaireDon();
    // The text is the donation caption, one blank line, then the donation text with its carriage
    // returns turned into line feeds.
    QCOMPARE(d.TexteInfo->toPlainText(), titre + QStringLiteral("\n\n") + lignes(Localisation::Infos_Text_Don()));
    QVERIFY(d.BevButtDejDon->isVisible());
    QCOMPARE(d.BevButtDejDon->text(), Localisation::Btn_DejDon());
    QVERIFY(!d.TexteInfo->textCursor().hasSelection());

    // Each character of the caption, and only those, is bold, underlined, 2 points larger.
    const qreal taille = d.TexteInfo->font().pointSizeF();
    // The text box's base font is 11 points, so the caption should be 13.
    QCOMPARE(taille, 11.0);
    QTextCursor c(d.TexteInfo->document());
    // charFormat() at position i describes the character before i. So positions 1 to titre.size()
    // cover the caption, and the three after it must be plain. With a 12-character caption,
    // positions 1–12 are bold and 13–15 are not.
    for (int i = 1; i <= titre.size() + 3; ++i) {
        c.setPosition(i);
        const QTextCharFormat fmt = c.charFormat();  // the character before position i
        const bool dansTitre = i <= titre.size();
        QCOMPARE(fmt.fontWeight() == QFont::Bold, dansTitre);
        QCOMPARE(fmt.fontUnderline(), dansTitre);
        if (dansTitre)
            QCOMPARE(fmt.fontPointSize(), taille + 2);
    }
    // Ok closes the reminder.
    d.BoutonOk->click();
}

void TestDialogues::laCommandeDonOuvreLaPageDeDonSansFenetre()
{
    app->DejaDonne = false;

    // The donation command opens the pay page directly and marks the donation, with no window
    // shown.
    QCOMPARE(w()._FichierDon_Action(), true);

    QCOMPARE(app->DejaDonne, true);
    // The page address is the site address followed by the pay-page path.
    QCOMPARE(f().urls, QList<QUrl>{QUrl(WinInfos::AdresseSiteWeb() + QStringLiteral("/site/PayPage.html?Pioncode"))});
    QCOMPARE(f().fenetresModales, QStringList());
}

// --- Help ---

void TestDialogues::lAideOffreTroisBoutons_data()
{
    // The answer is fed to the help message: 1 is its action button, 2 its cancel button, 3 its
    // alternative button.
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("fenetres");
    QTest::addColumn<QList<QUrl>>("urls");

    // Only "Lire À propos" opens a window, and that is the plain about window.
    QTest::newRow("Lire À propos opens the plain about window") << 1 << QStringList{QStringLiteral("WinInfos")} << QList<QUrl>();
    QTest::newRow("Fermer closes the message only") << 2 << QStringList() << QList<QUrl>();
    QTest::newRow("FAQ opens the FAQ page") << 3 << QStringList()
                                           << QList<QUrl>{QUrl(WinInfos::AdresseSiteWeb() + QStringLiteral("/prg/Zelvo/Pioncode_FAQ.html"))};
}

void TestDialogues::lAideOffreTroisBoutons()
{
    QFETCH(int, reponse);
    QFETCH(QStringList, fenetres);
    QFETCH(QList<QUrl>, urls);

    f().reponsesDialogue = {qint16(reponse)};
    // Records whether the window opened from help hides "déjà donné", which means it is not the
    // reminder. It starts true so rows that open no window still pass.
    bool boutonDonCache = true;
    f().surFenetreModale = [&](QDialog& d) {
        boutonDonCache = !static_cast<WinInfos&>(d).BevButtDejDon->isVisible();
    };

    QCOMPARE(w()._AideAide_Action(), true);

    QCOMPARE(f().dialogues.size(), 1);
    const DialogueMessage& m = f().dialogues.first();
    // The message breaks lines with carriage returns and names the about menu item and the build
    // type.
    QCOMPARE(m.message, QStringLiteral("L'aide n'est pas disponible pour Pioncode.\rVeuillez lire “")
                            + Localisation::Menu_AppleApropos() + QStringLiteral("”.\r \rCette version a été compilée pour ")
                            + Fncts::TypeCompil() + QStringLiteral("."));
    QCOMPARE(m.explication, QString());
    QCOMPARE(m.btnAction, Localisation::Btn_LireAbout());
    QCOMPARE(m.btnAnnuler, Localisation::Btn_Fermer());
    QCOMPARE(m.btnAlternatif, Localisation::Btn_FAQ());
    // The help message is shown with icon 0.
    QCOMPARE(m.icone, qint16(0));
    QCOMPARE(f().fenetresModales, fenetres);
    QVERIFY(boutonDonCache);
    QCOMPARE(f().urls, urls);
    // No other box is shown besides the one help message.
    QCOMPARE(f().boites, QStringList());
    QCOMPARE(Fncts::DrapMenu, true);
}

// A build without donations (PIONCODE_DONATION off) has no donation item in the menus and
// no donation button in the about window.
void TestDialogues::sansDonNiItemNiBoutonDeDon()
{
    // Cleared before the game is rebuilt, so the new main window builds its menus without
    // donation.
    app->AvecDon = false;
    partie.reset();
    // A fresh game is needed because the window made in init() already has its menus built.
    partie = std::make_unique<PartieDeTest>();
    w().AddMenuHandlers();
    WinInfos d(&w());
    d.show();
    // Restored at once, before any check can fail, because cleanup() does not restore AvecDon.
    app->AvecDon = true;

    // The donation menu item is missing, and no action anywhere carries the donation caption.
    QCOMPARE(w().FichierDon(), nullptr);
    const auto items = w().findChildren<QAction*>();
    for (const QAction* a : items)
        QVERIFY2(a->text() != Localisation::Btn_FaireDon(), qPrintable(a->objectName()));
    QVERIFY(w().AppleApropos() != nullptr);
    QVERIFY(!d.BevButtDon->isVisible());
    QVERIFY(!d.BevButtDejDon->isVisible());
    QVERIFY(d.BoutonOk->isVisible());
    // Closes the window by calling Ok's handler directly.
    d.BoutonOk_Action();
}

PIONCODE_TEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
