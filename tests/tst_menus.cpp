// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, its enabling rule and check marks, the option commands and the keyboard.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/IdSprite.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include <memory>

// Exercises the game window's menu bar, its enabling rule, its check marks, the option commands
// and the keyboard through a PartieDeTest harness that builds a fresh window before each test
// function and destroys it after. Each test sets window fields or App flags directly, triggers
// menu actions or sends key clicks, then checks the window state and what the harness's f()
// recorder captured: sounds, beeps, message boxes, dialogue answers and ticks. init leaves one
// known baseline, with 4 holes, 6 colours, level 0, skin 0, pawn set 1, sound on and startup
// finished, and clears the recorder, so expected lists start empty. Tests that change global flags
// such as Fncts::DrapMenu or App's OpEnCours and initProg set them back at the end, since those
// flags outlive the harness. Data-driven tests pair a _data function that fills named columns with
// a body that fetches them row by row.
class TestMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void chaqueItemASonMenuSonTexteEtSonRaccourci_data();
    void chaqueItemASonMenuSonTexteEtSonRaccourci();
    void lesMenusSontDansLOrdre();
    void lesItemsSuiventDrapMenuSaufQuitter_data();
    void lesItemsSuiventDrapMenuSaufQuitter();
    void lesCochesSuiventLesOptions_data();
    void lesCochesSuiventLesOptions();
    void uneOptionHorsLimitesEstRapporteeEtRemplacee_data();
    void uneOptionHorsLimitesEstRapporteeEtRemplacee();
    void uneOptionDePartieCommenceUneNouvellePartie_data();
    void uneOptionDePartieCommenceUneNouvellePartie();
    void laMemeOptionRecommenceAussi();
    void enModeTestUneOptionJoueZoum();
    void lesEffetsSonoresSeBasculent();
    void unHabillageChangeLeFondSansToucherLaPartie();
    void leMemeHabillageNeFaitRien();
    void unJeuDePionsReconstruitLePlateauEnGardantLaPioche();
    void leMemeJeuDePionsNeFaitRien();
    void entreeValideLaLigneApresAvoirEnfonceLeBouton();
    void retourArriereEfface_data();
    void retourArriereEfface();
    void avecUnModificateurRetourArriereCopie();
    void lesTouchesSontRefuseesPendantUneOperation();
    void lesTouchesSontIgnoreesAvantLaFinDuDemarrage();
    void sansBoutonLaToucheEstRapportee();
    void quitterFermeLaFenetre();
    void quitterEstDansLaLangueDuJoueur_data();
    void quitterEstDansLaLangueDuJoueur();

private:
    // Owns the harness and, through it, the window; w is a plain pointer into it, valid only
    // between init and cleanup or until partie is reset.
    std::unique_ptr<PartieDeTest> partie;
    WinMain* w = nullptr;
};

// The option fields are set before the new game and before MajMenuOptions, so the check marks
// match the baseline that the "first launch" row of lesCochesSuiventLesOptions describes: 4 holes,
// 6 colours, level 0, skin 0, pawn set 1, sound on.
void TestMenus::init()
{
    partie = std::make_unique<PartieDeTest>();
    w = &partie->fenetre();
    w->AddMenuHandlers();
    w->NoSkin = 0;
    w->NoPawn = 1;
    w->Sfx = true;
    // Keys are ignored until initProg is true, as lesTouchesSontIgnoreesAvantLaFinDuDemarrage
    // shows, so the keyboard tests depend on this.
    App::instance()->initProg = true;
    // A code that the rows these tests play never find, so that no game ends by chance.
    partie->nouvellePartie(4, 6, 0, {5, 4, 3, 2});
    w->MajMenuOptions();
    w->EnableMenuBoutons();
    // Clears whatever setup recorded, so each test's sound, beep and box lists hold only its own
    // effects.
    partie->f().effacer();
}

void TestMenus::cleanup()
{
    // Destroying the harness destroys the window too; w is cleared so no stale pointer reaches the
    // next test.
    partie.reset();
    w = nullptr;
}

void TestMenus::chaqueItemASonMenuSonTexteEtSonRaccourci_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("raccourci");

    // Row names join the item name and index, as "NbC 3", so items that share one object name
    // inside a submenu stay distinct rows; -1 marks an item that is looked up without an index.
    const auto ligne = [](const char* nom, int index, const char* menu, const QString& texte, const char* raccourci) {
        QTest::addRow("%s %d", nom, index) << QString::fromLatin1(nom) << index << QString::fromLatin1(menu) << texte
                                           << QString::fromLatin1(raccourci);
    };
    ligne("FichierNouvellePartie", -1, "Fichier", QStringLiteral("Nouvelle partie…"), "Ctrl+N");
    ligne("FichierNouvPartEssai", -1, "Fichier", QStringLiteral("Créer combinaison"), "Ctrl+Shift+N");
    ligne("FichierOuvrirPartie", -1, "Fichier", QStringLiteral("Charger partie…"), "Ctrl+O");
    ligne("FichierEnregistrerPartie", -1, "Fichier", QStringLiteral("Enregistrer partie…"), "Ctrl+S");
    ligne("FichierQuitter", -1, "Fichier", QStringLiteral("Quitter"), "Ctrl+Q");
    ligne("EditEffEss", -1, "Edition", QStringLiteral("Effacer l'essai en cours"), "Ctrl+Z");
    ligne("EditCopiEss", -1, "Edition", QStringLiteral("Copier l'essai précédent"), "Ctrl+C");
    ligne("AppleApropos", -1, "Edition", QStringLiteral("À propos de Pioncode"), "");
    ligne("AppleVMaJ", -1, "Edition", QStringLiteral("Vérifier les mises à jour…"), "");
    ligne("FichierDon", -1, "Edition", QStringLiteral("Faire un don…"), "");
    ligne("FichierPreferences", -1, "Edition", QStringLiteral("Préférences…"), "");
    ligne("OptionsPlateau", -1, "Options", QStringLiteral("Plateau"), "");
    ligne("TypePlateau", 0, "OptionsPlateau", QStringLiteral("4 trous"), "");
    ligne("TypePlateau", 1, "OptionsPlateau", QStringLiteral("6 trous"), "");
    ligne("OptionsNbCouleurs", -1, "Options", QStringLiteral("Nombre de couleurs"), "");
    ligne("NbC", 0, "OptionsNbCouleurs", QStringLiteral("6"), "");
    // Index 3 of the colour submenu reads "12": the colour items step by two from 6, the same
    // mapping lesCochesSuiventLesOptions computes as (couleurs - 6) / 2.
    ligne("NbC", 3, "OptionsNbCouleurs", QStringLiteral("12"), "");
    ligne("OptionsNiveau", -1, "Options", QStringLiteral("Niveau"), "");
    ligne("Niveau", 0, "OptionsNiveau", QStringLiteral("Débutant"), "");
    ligne("Niveau", 2, "OptionsNiveau", QStringLiteral("Expert"), "");
    ligne("OptionsSfx", -1, "Options", QStringLiteral("Effets sonores"), "Ctrl+M");
    ligne("OptionsSkin", -1, "Options", QStringLiteral("Habillage"), "");
    ligne("Skin", 0, "OptionsSkin", QStringLiteral("Défaut"), "");
    ligne("Skin", 1, "OptionsSkin", QStringLiteral("Chêne"), "");
    ligne("Skin", 3, "OptionsSkin", QStringLiteral("Teck"), "");
    ligne("Skin", 5, "OptionsSkin", QStringLiteral("Recyclé"), "");
    ligne("OptionsPawn", -1, "Options", QStringLiteral("Pions"), "");
    ligne("Pawn", 1, "OptionsPawn", QStringLiteral("Pions 2"), "");
    ligne("OptionsControle", -1, "Options", QStringLiteral("Afficher Contrôle"), "Ctrl+J");
    ligne("OptionsVoirComb", -1, "Options", QStringLiteral("Dévoiler combinaison"), "Ctrl+U");
    ligne("AideAide", -1, "AideMenu", QStringLiteral("Aide Pioncode"), "Ctrl+?");
}

void TestMenus::chaqueItemASonMenuSonTexteEtSonRaccourci()
{
    QFETCH(QString, nom);
    QFETCH(int, index);
    QFETCH(QString, menu);
    QFETCH(QString, texte);
    QFETCH(QString, raccourci);

    // Any negative index is passed as -1; the rows use only -1 for items looked up without an
    // index.
    QAction* a = w->ItemMenu(nom, index < 0 ? -1 : index);
    QVERIFY(a != nullptr);
    QCOMPARE(a->text(), texte);
    // PortableText gives the same text, as "Ctrl+Shift+N", on every platform, so one table serves
    // all; an empty string means the item has no shortcut.
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), raccourci);
    // The item sits in the menu of that name.
    bool trouve = false;
    // findChildren searches recursively, so submenus such as OptionsSkin are found too; the menu
    // column holds object names, which can differ from titles, as "Edition" against "Édition".
    for (QMenu* m : w->Menubar1->findChildren<QMenu*>()) {
        if (m->objectName() == menu && m->actions().contains(a))
            trouve = true;
    }
    QVERIFY2(trouve, qPrintable(QStringLiteral("%1 is not in %2").arg(nom, menu)));
}

// Top-level order is checked on the visible titles, the submenus' order on object names below.
void TestMenus::lesMenusSontDansLOrdre()
{
    QStringList titres;
    for (QAction* a : w->Menubar1->actions())
        titres << a->text();
    QCOMPARE(titres, (QStringList{QStringLiteral("Fichier"), QStringLiteral("Édition"), QStringLiteral("Options"),
                                  QStringLiteral("Aide")}));

    const auto noms = [this](const char* menu) {
        QStringList l;
        QMenu* m = w->Menubar1->findChild<QMenu*>(QString::fromLatin1(menu));
        for (QAction* a : m->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return l;
    };
    QCOMPARE(noms("Fichier"), (QStringList{QStringLiteral("FichierNouvellePartie"), QStringLiteral("FichierNouvPartEssai"),
                                           QStringLiteral("FichierOuvrirPartie"), QStringLiteral("FichierEnregistrerPartie"),
                                           QStringLiteral("-"), QStringLiteral("FichierQuitter")}));
    QCOMPARE(noms("Edition"), (QStringList{QStringLiteral("EditEffEss"), QStringLiteral("EditCopiEss"), QStringLiteral("-"),
                                           QStringLiteral("AppleApropos"), QStringLiteral("AppleVMaJ"),
                                           QStringLiteral("FichierDon"), QStringLiteral("-"),
                                           QStringLiteral("FichierPreferences")}));
    QCOMPARE(noms("Options"), (QStringList{QStringLiteral("OptionsPlateau"), QStringLiteral("OptionsNbCouleurs"),
                                           QStringLiteral("OptionsNiveau"), QStringLiteral("-"), QStringLiteral("OptionsSfx"),
                                           QStringLiteral("OptionsSkin"), QStringLiteral("OptionsPawn"), QStringLiteral("OptionsZoom"),
                                           QStringLiteral("-"), QStringLiteral("OptionsControle"), QStringLiteral("OptionsVoirComb"),
                                           QStringLiteral("OptionsStats")}));
    // Every skin item has the object name "Skin", so this list checks only the grouping: one,
    // separator, three, separator, two, six in all, matching the six skins
    // lesCochesSuiventLesOptions checks.
    QCOMPARE(noms("OptionsSkin"), (QStringList{QStringLiteral("Skin"), QStringLiteral("-"), QStringLiteral("Skin"),
                                               QStringLiteral("Skin"), QStringLiteral("Skin"), QStringLiteral("-"),
                                               QStringLiteral("Skin"), QStringLiteral("Skin")}));
    // Qt on macOS moves About, Preferences and Quit actions into the application menu by these
    // roles; Sfx must keep NoRole to stay under Options.
    QCOMPARE(w->AppleApropos()->menuRole(), QAction::AboutRole);
    QCOMPARE(w->FichierPreferences()->menuRole(), QAction::PreferencesRole);
    QCOMPARE(w->FichierQuitter()->menuRole(), QAction::QuitRole);
    QCOMPARE(w->OptionsSfx()->menuRole(), QAction::NoRole);
}

void TestMenus::lesItemsSuiventDrapMenuSaufQuitter_data()
{
    QTest::addColumn<bool>("libre");
    QTest::newRow("busy") << false;
    QTest::newRow("idle") << true;
}

void TestMenus::lesItemsSuiventDrapMenuSaufQuitter()
{
    QFETCH(bool, libre);
    // DrapMenu is a global flag that EnableMenuBoutons reads; each row sets it, then asks for the
    // menus to be refreshed.
    Fncts::DrapMenu = libre;
    w->EnableMenuBoutons();

    // All named actions under the bar are checked, submenu items included, not just the top-level
    // ones.
    for (QAction* a : w->Menubar1->findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->isSeparator())
            continue;
        // A board size the screen cannot take is hidden, and a hidden action is never
        // enabled.
        if (a->objectName() == QStringLiteral("Zoom") && !a->isVisible())
            continue;
        // Quit stays enabled whatever DrapMenu says, while every other visible item follows it.
        if (a->objectName() == QStringLiteral("FichierQuitter"))
            QVERIFY(a->isEnabled());
        else
            QVERIFY2(a->isEnabled() == libre, qPrintable(a->objectName()));
    }
    // init does not reset DrapMenu, so it is put back here for the tests that follow.
    Fncts::DrapMenu = true;
}

void TestMenus::lesCochesSuiventLesOptions_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("skin");
    QTest::addColumn<int>("pions");
    QTest::addColumn<bool>("sfx");
    QTest::newRow("first launch") << 4 << 6 << 0 << 0 << 1 << true;
    QTest::newRow("everything at the top") << 6 << 12 << 2 << 5 << 0 << false;
    QTest::newRow("in between") << 6 << 10 << 1 << 3 << 1 << true;
}

void TestMenus::lesCochesSuiventLesOptions()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(int, skin);
    QFETCH(int, pions);
    QFETCH(bool, sfx);
    // The fields are written directly, with no new game, so MajMenuOptions is tested on the check
    // marks alone.
    w->NbTrous = static_cast<qint16>(trous);
    w->NbCouleurs = static_cast<qint16>(couleurs);
    w->NoNiveau = static_cast<qint16>(niveau);
    w->NoSkin = static_cast<qint16>(skin);
    w->NoPawn = static_cast<qint16>(pions);
    w->Sfx = sfx;

    w->MajMenuOptions();

    for (int i = 0; i < 2; ++i)
        QCOMPARE(w->TypePlateau(i)->isChecked(), i == (trous == 6 ? 1 : 0));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->NbC(i)->isChecked(), i == (couleurs - 6) / 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w->Niveau(i)->isChecked(), i == niveau);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w->Skin(i)->isChecked(), i == skin);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(w->Pawn(i)->isChecked(), i == pions);
    QCOMPARE(w->OptionsSfx()->isChecked(), sfx);
    // Values within range must raise no message box.
    QCOMPARE(partie->f().boites, QStringList());
}

void TestMenus::uneOptionHorsLimitesEstRapporteeEtRemplacee_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("rapport");
    // Each row puts exactly one field outside the menu's choices while the other two keep init's
    // values; rapport is the text expected after the fixed error prefix.
    QTest::newRow("5 holes") << 5 << 6 << 0 << QStringLiteral("MajMenuOptions, NbTrous = 5");
    QTest::newRow("7 colours") << 4 << 7 << 0 << QStringLiteral("MajMenuOptions, NbCouleurs = 7");
    QTest::newRow("level 3") << 4 << 6 << 3 << QStringLiteral("MajMenuOptions, NoNiveau = 3");
}

void TestMenus::uneOptionHorsLimitesEstRapporteeEtRemplacee()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(QString, rapport);
    w->NbTrous = static_cast<qint16>(trous);
    w->NbCouleurs = static_cast<qint16>(couleurs);
    w->NoNiveau = static_cast<qint16>(niveau);

    w->MajMenuOptions();

    // One box is expected, the fixed prefix followed by the row's report; no beep is expected, the
    // bad field goes back to its default and the first item of each submenu is checked.
    QCOMPARE(partie->f().boites, QStringList{QStringLiteral("Error ! Please contact the authors.\n") + rapport});
    QCOMPARE(partie->f().beeps, 0);
    QCOMPARE(w->NbTrous, qint16(4));
    QCOMPARE(w->NbCouleurs, qint16(6));
    QCOMPARE(w->NoNiveau, qint16(0));
    QVERIFY(w->TypePlateau(0)->isChecked());
    QVERIFY(w->NbC(0)->isChecked());
    QVERIFY(w->Niveau(0)->isChecked());
}

void TestMenus::uneOptionDePartieCommenceUneNouvellePartie_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::newRow("6 holes") << QStringLiteral("TypePlateau") << 1 << 6 << 6 << 0;
    QTest::newRow("12 colours") << QStringLiteral("NbC") << 3 << 4 << 12 << 0;
    QTest::newRow("8 colours") << QStringLiteral("NbC") << 1 << 4 << 8 << 0;
    QTest::newRow("Expert") << QStringLiteral("Niveau") << 2 << 4 << 6 << 2;
}

void TestMenus::uneOptionDePartieCommenceUneNouvellePartie()
{
    QFETCH(QString, item);
    QFETCH(int, index);
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    // A row played, so that the game is in progress.
    partie->composer(partie->rangee({0, 1, 2, 3}));
    partie->cliquer(PartieDeTest::BoutonOk);
    QCOMPARE(w->NoCoup, qint16(1));
    partie->f().effacer();
    // Asked whether to save the game in progress: "Ne pas enregistrer".
    partie->f().reponsesDialogue << 3;

    // trigger() runs the item's handler as if the player had chosen it from the menu.
    w->ItemMenu(item, index)->trigger();

    QCOMPARE(w->NbTrous, qint16(trous));
    QCOMPARE(w->NbCouleurs, qint16(couleurs));
    QCOMPARE(w->NoNiveau, qint16(niveau));
    // NoCoup and DebCoup back to 0, the new item checked and DrapMenu true again show that a new
    // game began with the new settings.
    QCOMPARE(w->NoCoup, qint16(0));
    QCOMPARE(w->DebCoup, qint16(0));
    QVERIFY(w->ItemMenu(item, index)->isChecked());
    // Beep3 is the only sound expected from starting the new game.
    QCOMPARE(partie->f().sons, QStringList{QStringLiteral("Beep3")});
    QCOMPARE(w->CanvPlateau->PicIDNo(IdSprite::DropZone), qint16(0));
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(partie->f().boites, QStringList());
}

void TestMenus::laMemeOptionRecommenceAussi()
{
    const auto code = w->Combinaison;
    bool change = false;
    // A new code each time: over a few tries one of them differs.
    for (int essai = 0; essai < 8 && !change; ++essai) {
        // Level 0 is already checked after init, so each trigger chooses the current option again;
        // a changed Combinaison shows it still restarted.
        w->Niveau(0)->trigger();
        change = w->Combinaison != code;
    }
    QVERIFY(change);
    QVERIFY(w->Niveau(0)->isChecked());
    QVERIFY(!w->Niveau(1)->isChecked());
}

void TestMenus::enModeTestUneOptionJoueZoum()
{
    // With TricheTest set, the option change plays Zoum before Beep3 and clears the flag.
    w->TricheTest = true;
    w->TypePlateau(1)->trigger();
    QCOMPARE(partie->f().sons, (QStringList{QStringLiteral("Zoum"), QStringLiteral("Beep3")}));
    QCOMPARE(w->TricheTest, false);
}

void TestMenus::lesEffetsSonoresSeBasculent()
{
    w->OptionsSfx()->trigger();
    QCOMPARE(w->Sfx, false);
    QCOMPARE(w->OptionsSfx()->isChecked(), false);
    // With Sfx off, the option change that otherwise records Beep3 records no sound at all.
    w->TypePlateau(1)->trigger();
    QCOMPARE(partie->f().sons, QStringList());
    w->OptionsSfx()->trigger();
    QCOMPARE(w->Sfx, true);
    QCOMPARE(w->OptionsSfx()->isChecked(), true);
}

void TestMenus::unHabillageChangeLeFondSansToucherLaPartie()
{
    // Two pawns are placed so a partial row exists; the skin change must keep that row and the
    // number of sprites on the board.
    partie->composer(partie->rangee({0, 1}));
    const auto ligne = partie->ligne();
    const qsizetype sprites = w->CanvPlateau->mPics.size();
    partie->f().effacer();

    w->Skin(4)->trigger();

    QCOMPARE(w->NoSkin, qint16(4));
    QCOMPARE(partie->f().sons, QStringList{QStringLiteral("Zoum")});
    // Both images are converted to RGB32 so the comparison is on pixels and not on their stored
    // format; skin 4's backdrop is expected to equal FondRadial.
    QCOMPARE(w->CanvPlateau->backdrop().convertToFormat(QImage::Format_RGB32),
             Ressources::FondRadial().convertToFormat(QImage::Format_RGB32));
    QVERIFY(w->Skin(4)->isChecked());
    QVERIFY(!w->Skin(0)->isChecked());
    QCOMPARE(partie->ligne(), ligne);
    QCOMPARE(w->CanvPlateau->mPics.size(), sprites);
}

void TestMenus::leMemeHabillageNeFaitRien()
{
    // Skin 0 is the one init chose, so choosing it again plays nothing and keeps its check mark.
    w->Skin(0)->trigger();
    QCOMPARE(partie->f().sons, QStringList());
    QVERIFY(w->Skin(0)->isChecked());
}

void TestMenus::unJeuDePionsReconstruitLePlateauEnGardantLaPioche()
{
    partie->composer(partie->rangee({0, 1}));
    // Where each colour's pawn sits in the supply is recorded before the change, to be compared
    // with the positions after the rebuild.
    QList<QPoint> pioche;
    for (int i = 0; i < w->NbCouleurs; ++i)
        pioche << partie->pioche(partie->couleur(i));
    const auto ligne = partie->ligne();
    partie->f().effacer();

    w->Pawn(0)->trigger();

    QCOMPARE(w->NoPawn, qint16(0));
    QCOMPARE(partie->f().sons, QStringList{QStringLiteral("Zoum")});
    QVERIFY(w->Pawn(0)->isChecked());
    QVERIFY(!w->Pawn(1)->isChecked());
    QCOMPARE(partie->ligne(), ligne);
    QList<QPoint> apres;
    for (int i = 0; i < w->NbCouleurs; ++i)
        apres << partie->pioche(partie->couleur(i));
    QCOMPARE(apres, pioche);
    const qint16 v = partie->couleur(0);
    // The sprite of the first colour must now carry the image ImagePion gives for the new pawn
    // set.
    QCOMPARE(w->CanvPlateau->mPics.at(w->CanvPlateau->PicIDNo(v)).image.picture(), w->ImagePion(v).picture());
    QCOMPARE(partie->f().boites, QStringList());
}

void TestMenus::leMemeJeuDePionsNeFaitRien()
{
    const qsizetype sprites = w->CanvPlateau->mPics.size();
    // Pawn set 1 is the one init chose, so the board is not rebuilt and the sprite count stays.
    w->Pawn(1)->trigger();
    QCOMPARE(partie->f().sons, QStringList());
    QCOMPARE(w->CanvPlateau->mPics.size(), sprites);
}

void TestMenus::entreeValideLaLigneApresAvoirEnfonceLeBouton()
{
    partie->composer(partie->rangee({0, 1, 2, 3}));
    partie->f().effacer();
    // ticks() is read before the key so the elapsed time and the moment of the first sound can be
    // measured from here.
    const quint64 debut = partie->f().ticks();

    QTest::keyClick(w, Qt::Key_Return);

    QCOMPARE(w->NoCoup, qint16(1));
    // At least 10 ticks must pass, the time the Ok button is held down before the row is
    // validated.
    QVERIFY(partie->f().ticks() - debut >= 10);
    QVERIFY(!partie->f().sons.isEmpty());
    // The validation's first sound comes once the button has been pressed for 10 ticks.
    QCOMPARE(partie->f().momentsSons.first(), debut + 10);
    // After validation the button is released: BtnOkEffOn is false and the sprite shows BoutonOk
    // again, converted to the sprite's own format for a pixel comparison.
    QCOMPARE(w->CanvPlateau->BtnOkEffOn, false);
    const DragPic* bouton = partie->lutin(IdSprite::BoutonOk);
    QCOMPARE(bouton->image.picture(), Ressources::BoutonOk().convertToFormat(bouton->image.picture().format()));
}

void TestMenus::retourArriereEfface_data()
{
    QTest::addColumn<int>("touche");
    // Both keys are expected to behave the same way, so one body serves both rows.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
}

void TestMenus::retourArriereEfface()
{
    QFETCH(int, touche);
    partie->composer(partie->rangee({0, 1}));
    partie->f().effacer();

    QTest::keyClick(w, static_cast<Qt::Key>(touche));

    // The two placed pawns are taken back, with one Whit sound for each of the two.
    QCOMPARE(partie->ligne(), (PartieDeTest::Rangee{-2, -1, -1, -1, -1, -2}));
    QCOMPARE(partie->f().sons, (QStringList{QStringLiteral("Whit"), QStringLiteral("Whit")}));
}

void TestMenus::avecUnModificateurRetourArriereCopie()
{
    partie->composer(partie->rangee({0, 1, 2, 3}));
    partie->cliquer(PartieDeTest::BoutonOk);
    partie->f().effacer();

    // Alt with Backspace copies the row played before instead of erasing, so the current row must
    // equal row 0.
    QTest::keyClick(w, Qt::Key_Backspace, Qt::AltModifier);

    QCOMPARE(partie->ligne(), partie->ligne(0));
    QCOMPARE(partie->f().sons.first(), QStringLiteral("Diapo"));
    // DrapCopyCheck is expected false once the copy is done.
    QCOMPARE(w->DrapCopyCheck, false);
}

void TestMenus::lesTouchesSontRefuseesPendantUneOperation()
{
    partie->composer(partie->rangee({0, 1, 2, 3}));
    partie->f().effacer();
    // While OpEnCours is set, Return is refused with a single beep and no row is played.
    App::instance()->OpEnCours = true;
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(partie->f().beeps, 1);
    QCOMPARE(w->NoCoup, qint16(0));
    App::instance()->OpEnCours = false;

    // Busy: a Return typed before the player could see the answer is refused aloud.
    Fncts::DrapMenu = false;
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(partie->f().beeps, 2);
    QCOMPARE(w->NoCoup, qint16(0));
    Fncts::DrapMenu = true;
}

void TestMenus::lesTouchesSontIgnoreesAvantLaFinDuDemarrage()
{
    // Before initProg is set, Return plays no row.
    App::instance()->initProg = false;
    partie->composer(partie->rangee({0, 1, 2, 3}));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(w->NoCoup, qint16(0));
    App::instance()->initProg = true;
}

void TestMenus::sansBoutonLaToucheEstRapportee()
{
    // Without the Ok button sprite, Return finds no button to press: an error box is shown and no
    // row is played.
    w->CanvPlateau->RemovePicture(w->CanvPlateau->PicIDNo(IdSprite::BoutonOk));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(partie->f().boites, QStringList{QStringLiteral("Error ! Please contact the authors.\nKeyDown, ImgDrag = Nil !")});
    QCOMPARE(w->NoCoup, qint16(0));
}

void TestMenus::quitterFermeLaFenetre()
{
    // QTemporaryDir removes its folder when it goes out of scope, so any file the quit path writes
    // under DossierPref does not outlive the test.
    QTemporaryDir dossier;
    App::instance()->DossierPref = dossier.path();
    App::instance()->DrapOkQuit = false;
    // The window is shown first so that isVisible() turning false proves the Quit item closed it.
    w->show();

    w->FichierQuitter()->trigger();

    QVERIFY(!w->isVisible());
    QCOMPARE(App::instance()->DrapOkQuit, true);
    // DrapOkQuit is set back so later tests start from false.
    App::instance()->DrapOkQuit = false;
}

PIONCODE_TEST_MAIN(TestMenus)
// Linux names no Quit item for the program: it is in the player's language, as every other item.
void TestMenus::quitterEstDansLaLangueDuJoueur_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("texte");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Quitter");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Quit");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Beenden");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Salir");
    QTest::newRow("it") << QStringLiteral("it") << QStringLiteral("Esci");
}

void TestMenus::quitterEstDansLaLangueDuJoueur()
{
    QFETCH(QString, langue);
    QFETCH(QString, texte);
    // The harness is destroyed first so the new window is built after the translator is installed
    // and reads its texts through it.
    partie.reset();
    QTranslator table;
    // French needs no table: the untranslated texts are French, as the other tests show.
    if (langue != QLatin1String("fr")) {
        // The table is loaded from the Qt resource path built from the language code, and the test
        // fails if it is missing.
        QVERIFY(table.load(QStringLiteral(":/i18n/pioncode_") + langue));
        QCoreApplication::installTranslator(&table);
    }
    partie = std::make_unique<PartieDeTest>();
    w = &partie->fenetre();
    w->AddMenuHandlers();
    // The text is read before the translator is removed, so the comparison runs with the
    // application back to untranslated texts.
    const QString lu = w->ItemMenu(QStringLiteral("FichierQuitter"))->text();
    QCoreApplication::removeTranslator(&table);
    QCOMPARE(lu, texte);
}

#include "tst_menus.moc"
