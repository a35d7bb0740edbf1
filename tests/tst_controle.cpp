// SPDX-License-Identifier: GPL-3.0-or-later
// The control window: cheating by opening it, the live answer it shows, opening and
// closing it, quitting with it open; revealing the code.
#include "board/WControle.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/Image.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
constexpr QRgb Gris = 0xFF999999;
constexpr int TailleFiche = 12;
constexpr int TaillePion = 22;
// Of each key-peg cell, the part that its neighbours never reach: pegs overlap by 2
// pixels, and a peg's transparent corner lets the one drawn before it show through.
constexpr QRect PartPropreFiche{2, 2, 8, 8};

// What a picture looks like once drawn on the control window's grey ground.
QImage surFondGris(const Image& image, int cote)
{
    // Built opaque in RGB32 and filled grey first, so whatever the picture leaves transparent
    // reads as grey, as it would in the window.
    QImage attendu(cote, cote, QImage::Format_RGB32);
    attendu.fill(Gris);
    QPainter g(&attendu);
    // Drawn at the origin of a square of side cote, so a peg uses TailleFiche and a pawn uses
    // TaillePion.
    image.draw(g, QPoint(0, 0));
    return attendu;
}
}

// Each test builds its own PartieDeTest in init and drops it in cleanup. The helpers read the
// control window's BufferWCtrl directly instead of grabbing the screen, and compare it with
// pictures rebuilt on the same grey ground.
class TestControle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void laFenetreEstUnOutilUniqueAuFondGris();
    void ouvrirLaFenetrePendantUnePartieEstDeLaTricheUneSeuleFois();
    void laFenetreMontreLaReponseEnDirectDeLaLigne_data();
    void laFenetreMontreLaReponseEnDirectDeLaLigne();
    void sansControleLaFenetreNeMontreQueDesTrous();
    void unJeuDePionsInconnuDessineDesTrousApresUnRapport();
    void valideLaLigneGagnanteLaFenetreSeVide();
    void ouvrirApresLaFinNEstPasTricherEtMontreDesTrous();
    void laFenetreSOuvreACoteDeLaFenetrePrincipale_data();
    void laFenetreSOuvreACoteDeLaFenetrePrincipale();
    void fermerLaFenetreSuitWinCtrlOpenEtLaCoche_data();
    void fermerLaFenetreSuitWinCtrlOpenEtLaCoche();
    void fermerPendantUneOperationBipeEtGardeLaFenetre();
    void majMenuOptionsAccordeLaFenetreAWinCtrlOpen_data();
    void majMenuOptionsAccordeLaFenetreAWinCtrlOpen();
    void avecLaFenetreOuverteChaqueNouvellePartieEstTrichee();
    void devoilerLaCombinaisonDemandeSiLOnAbandonne_data();
    void devoilerLaCombinaisonDemandeSiLOnAbandonne();
    void devoilerApresLaFinNeFaitQuePouet_data();
    void devoilerApresLaFinNeFaitQuePouet();
    void quitterAvecLaFenetreOuverteFermeLaPrincipaleEtLaRetient();

private:
    // Valid only between init and cleanup, since p is reset after each test.
    WinMain& w() { return p->fenetre(); }
    // Null until the control window has been opened once in this game; tests call it only after
    // _OptionsControle_Action, except where they check for null.
    wControle* controle() { return wControle::Existante(&w()); }
    // The checkable menu item whose state must follow WinCtrlOpen.
    QAction* coche() { return w().OptionsControle(); }
    // A key-peg slot as the window shows it, without the corners its neighbours overlap.
    QImage fiche(int s)
    {
        // CoinFiche(s) is the cell's top-left in the buffer; shifting the clean rect keeps its 8x8
        // inside. A corner at (x, y) gives the rect (x+2, y+2, 8, 8).
        return controle()->BufferWCtrl.copy(PartPropreFiche.translated(wControle::CoinFiche(s)));
    }
    // Pawn cells are taken whole (22x22), since the tests compare them entirely with no overlap
    // trimmed.
    QImage pion(int k) { return controle()->BufferWCtrl.copy(QRect(wControle::CoinPion(k), QSize(TaillePion, TaillePion))); }
    QImage ficheAttendue(const Image& image)
    {
        // Cropped the same way as fiche(), so both sides of a comparison cover the same 8x8
        // pixels.
        return surFondGris(image, TailleFiche).copy(PartPropreFiche);
    }
    QImage pionAttendu(const Image& image) { return surFondGris(image, TaillePion); }
    // PartieDeTest::rangee for a row of a data table.
    PartieDeTest::Rangee rangee(const QList<int>& indexes) const
    {
        // Entries start at -2 and any not reached by the loop stay -2.
        PartieDeTest::Rangee r{};
        r.fill(-2);
        const PartieDeTest& partie = *p;
        // A 4-hole board fills from index 1, a 6-hole board from index 0. With 4 holes, {0, 1, 3,
        // -1} gives entry 0 = -2, entries 1 to 3 = couleur(0), couleur(1), couleur(3), and entry 4
        // = -1.
        int c = partie.fenetre().NbTrous == 4 ? 1 : 0;
        for (int i : indexes)
            r[c++] = i < 0 ? qint16(-1) : partie.couleur(i);
        return r;
    }
    // Every used slot and column shows a bare hole.
    void verifierTrousVides();

    // Owns the game, and through it the main window; recreated for every test.
    std::unique_ptr<PartieDeTest> p;
};

void TestControle::init()
{
    App* app = App::instance();
    // Cleared so that closing a window is not taken as a quit that is already under way.
    app->DrapOkQuit = false;
    app->initProg = false;
    app->DossierPref.clear();  // no resume file is written by these tests
    p = std::make_unique<PartieDeTest>();
    // Connects the menu actions, so coche()->trigger() and Niveau(1)->trigger() reach their
    // handlers.
    w().AddMenuHandlers();
    // Sound on, so each sound played is recorded in f().sons and can be checked.
    w().Sfx = true;
}

void TestControle::cleanup()
{
    // The game and its windows go before the App flags are reset.
    p.reset();
    App* app = App::instance();
    // Left true, the next test's MajMenuOptions or start-up would take the control window as
    // wanted open.
    app->WinCtrlOpen = false;
    app->DrapOkQuit = false;
    app->initProg = false;
}

void TestControle::verifierTrousVides()
{
    const QImage trouFiche = ficheAttendue(w().ImageTrouFiche());
    const QImage trouPion = pionAttendu(w().ImageTrouPion());
    // Only the slots and columns that the board's hole count uses are checked; the others are
    // never drawn and stay grey.
    for (int s = 0; s < 6; ++s) {
        if (Geometrie::FicheUtilisee(s, w().NbTrous))
            QCOMPARE(fiche(s), trouFiche);
    }
    for (int k = 0; k < 6; ++k) {
        if (Geometrie::ColonneUtilisee(k, w().NbTrous))
            QCOMPARE(pion(k), trouPion);
    }
}

void TestControle::laFenetreEstUnOutilUniqueAuFondGris()
{
    // 4 holes, 6 colours, level 0.
    p->nouvellePartie(4, 6, 0);
    // Returns true once the command is handled.
    QVERIFY(w()._OptionsControle_Action());
    wControle* c = controle();
    QVERIFY(c != nullptr);
    QVERIFY(c->isVisible());
    QCOMPARE(c->windowType(), Qt::Tool);
    QCOMPARE(c->parentWidget(), &w());
    QCOMPARE(c->windowTitle(), Localisation::Titre_wControle());
    // The 172x22 canvas at (20, 20) leaves 20 pixels on the left and right (20 + 172 + 20 = 212)
    // and 36 below it (20 + 22 + 36 = 78).
    QCOMPARE(c->size(), QSize(212, 78));
    QCOMPARE(c->minimumSize(), c->maximumSize());  // not resizable
    QVERIFY(!(c->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QWidget* toile = c->CanvControle();
    QVERIFY(toile != nullptr);
    QCOMPARE(toile->geometry(), QRect(20, 20, 172, 22));
    QCOMPARE(toile->focusPolicy(), Qt::NoFocus);
    QCOMPARE(c->BufferWCtrl.size(), QSize(172, 22));
    QCOMPARE(c->BufferWCtrl.depth(), 32);

    // The canvas paints the picture as it is, on the window's grey ground.
    const QImage vue = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // (5, 5) lies in the margin outside the canvas.
    QCOMPARE(vue.pixel(5, 5), Gris);
    // The canvas region of the grab must be the buffer pixel for pixel; the grab is converted to
    // RGB32 first so both images share a format.
    QCOMPARE(vue.copy(20, 20, 172, 22), c->BufferWCtrl);

    // Closed and opened again: the same window, drawn afresh.
    w()._OptionsControle_Action();
    w()._OptionsControle_Action();
    // Closing hides the window without destroying it, so Existante returns the same object.
    QCOMPARE(controle(), c);
    QVERIFY(c->isVisible());
    QCOMPARE(w().findChildren<wControle*>().size(), 1);
}

void TestControle::ouvrirLaFenetrePendantUnePartieEstDeLaTricheUneSeuleFois()
{
    p->nouvellePartie(4, 6, 0);
    QVERIFY(!w().JoueurAtriche);

    w()._OptionsControle_Action();
    // Opening during a game in progress counts as cheating.
    QVERIFY(w().JoueurAtriche);
    // Exactly one -13 sprite is added to the board, at (20, 30), along with a single Buzzer sound.
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->position(-13), QPoint(20, 30));
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Buzzer")});
    QVERIFY(App::instance()->WinCtrlOpen);
    QVERIFY(coche()->isChecked());
    // Once the command ends, the menus are released again.
    QCOMPARE(Fncts::DrapMenu, true);  // the menus accept commands again
    QVERIFY(coche()->isEnabled());

    // Opening it again in the same game: no second picture, no second buzzer.
    w()._OptionsControle_Action();
    w()._OptionsControle_Action();
    // Cheating is recorded once per game, so a close and a reopen add no sprite, no sound and no
    // message box.
    QCOMPARE(p->nombre(-13), 1);
    QCOMPARE(p->f().sons, QStringList{QStringLiteral("Buzzer")});
    QCOMPARE(p->f().boites, QStringList());
}

void TestControle::laFenetreMontreLaReponseEnDirectDeLaLigne_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<QList<int>>("ligne");  // pick-area indexes, -1 a hole left empty
    QTest::addColumn<int>("noires");
    QTest::addColumn<int>("blanches");
    QTest::newRow("4 holes, two right, one misplaced, one hole empty")
        << 4 << 1 << QList<int>{0, 1, 2, 3} << QList<int>{0, 1, 3, -1} << 2 << 1;
    // Reversed, no colour is in place, but all four are present: 0 blacks, 4 whites.
    QTest::newRow("4 holes, all misplaced") << 4 << 0 << QList<int>{0, 1, 2, 3} << QList<int>{3, 2, 1, 0} << 0 << 4;
    QTest::newRow("6 holes, full row, mixed answer")
        << 6 << 1 << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 2, 1, 3, 7, 6} << 2 << 2;
    QTest::newRow("6 holes, only the first pawn laid") << 6 << 1 << QList<int>{0, 1, 2, 3, 4, 5}
                                                       << QList<int>{0, -1, -1, -1, -1, -1} << 1 << 0;
}

void TestControle::laFenetreMontreLaReponseEnDirectDeLaLigne()
{
    QFETCH(int, trous);
    QFETCH(int, niveau);
    QFETCH(QList<int>, code);
    QFETCH(QList<int>, ligne);
    QFETCH(int, noires);
    QFETCH(int, blanches);
    // 8 colours, so that rows can use colours outside a 6-colour code.
    p->nouvellePartie(trous, 8, niveau);
    // Replaces the random code with a known one, so the expected answer can be worked out.
    p->changerCode(rangee(code));
    w()._OptionsControle_Action();

    // The pawns go on the row with the mouse; each drop redraws the window.
    const PartieDeTest::Rangee r = rangee(ligne);
    p->composer(r);
    // Confirms that every drop landed where intended before the answer is read.
    QCOMPARE(p->ligne(), r);

    int n = 0;
    int b = 0;
    for (int s = 0; s < 6; ++s) {
        // In the current row's answer, 1 counts as a black and 0 as a white; a negative value is
        // drawn as an empty slot.
        const qint16 v = w().EssaiReponse[s][w().NoCoup];
        // Counted over all six slots before the skip, so for the totals to match, an unused slot
        // must hold neither 1 nor 0.
        n += v == 1 ? 1 : 0;
        b += v == 0 ? 1 : 0;
        if (!Geometrie::FicheUtilisee(s, trous))
            continue;
        QCOMPARE(fiche(s), ficheAttendue(v >= 0 ? w().ImageFiche(v) : w().ImageTrouFiche()));
    }
    QCOMPARE(n, noires);
    QCOMPARE(b, blanches);
    for (int k = 0; k < 6; ++k) {
        if (Geometrie::ColonneUtilisee(k, trous))
            QCOMPARE(pion(k), pionAttendu(r[k] >= 0 ? w().ImagePion(r[k]) : w().ImageTrouPion()));
    }

    // Grey wherever nothing is drawn: between the pegs and the pawns, and, on a 4-hole
    // board, the unused slots and columns.
    const QImage& buffer = controle()->BufferWCtrl;
    QCOMPARE(buffer.pixel(36, 11), Gris);
    if (trous == 4) {
        QCOMPARE(buffer.pixel(4, 4), Gris);
        QCOMPARE(buffer.pixel(51, 11), Gris);
        QCOMPARE(buffer.pixel(161, 11), Gris);
    }
    // A peg slot and a pawn hole look different from a peg and a pawn.
    QVERIFY(ficheAttendue(w().ImageFiche(1)) != ficheAttendue(w().ImageTrouFiche()));
    QVERIFY(pionAttendu(w().ImagePion(r[trous == 4 ? 1 : 0])) != pionAttendu(w().ImageTrouPion()));
    // No message box appears at any point of this test.
    QCOMPARE(p->f().boites, QStringList());
}

void TestControle::sansControleLaFenetreNeMontreQueDesTrous()
{
    p->nouvellePartie(6, 8, 1, {0, 1, 2, 3, 4, 5});
    w()._OptionsControle_Action();
    // The row differs from the code only by the last two pawns being swapped, so a real answer
    // would show pegs.
    p->composer(p->rangee({0, 1, 2, 3, 5, 4}));

    // DrapMenu is lowered around the call, as it is during an operation.
    Fncts::DrapMenu = false;
    // With both flags false, the window is redrawn as bare holes even though the row holds pawns.
    w().AffichageReponse(false, false);
    Fncts::DrapMenu = true;

    verifierTrousVides();
    QCOMPARE(controle()->BufferWCtrl.pixel(36, 11), Gris);
}

void TestControle::unJeuDePionsInconnuDessineDesTrousApresUnRapport()
{
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    w()._OptionsControle_Action();
    p->composer(p->rangee({0, 1, -1, -1}));
    // Clears what opening recorded, so only the reports from the redraw are counted.
    p->f().effacer();

    // A pawn set number the drawing code does not know.
    w().NoPawn = 7;
    Fncts::DrapMenu = false;
    w().AffichageReponse(false, true);
    Fncts::DrapMenu = true;

    // One report per pawn of the row; the pawns are drawn as holes.
    QCOMPARE(p->f().boites.size(), 2);
    QVERIFY(p->f().boites.first().contains(QStringLiteral("Which Pawn ?")));
    // Columns 1 to 4 are the ones a 4-hole board uses.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(pion(k), pionAttendu(w().ImageTrouPion()));
}

void TestControle::valideLaLigneGagnanteLaFenetreSeVide()
{
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    w()._OptionsControle_Action();
    p->composer(p->rangee({0, 1, 2, 3}));
    p->valider();

    QVERIFY(w().Gagne);
    // The validation answers the row on the board; the window keeps empty holes.
    verifierTrousVides();
}

void TestControle::ouvrirApresLaFinNEstPasTricherEtMontreDesTrous()
{
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    p->composer(p->rangee({0, 1, 2, 3}));
    p->valider();
    QVERIFY(w().Gagne);
    // Clears the sounds of the win, so that f().sons shows only what opening plays.
    p->f().effacer();

    w()._OptionsControle_Action();

    // Once the game is over, opening the window is not cheating: no sprite and no sound.
    QVERIFY(!w().JoueurAtriche);
    QCOMPARE(p->nombre(-13), 0);
    QCOMPARE(p->f().sons, QStringList());
    // The window still opens and the menu item is checked.
    QVERIFY(coche()->isChecked());
    verifierTrousVides();
}

void TestControle::laFenetreSOuvreACoteDeLaFenetrePrincipale_data()
{
    QTest::addColumn<int>("depuisLeBordDroit");  // main window's left, from the screen's right edge
    QTest::addColumn<bool>("aDroite");
    QTest::newRow("room on the right") << 600 << true;
    // Main width 266, a 20-pixel gap, the 212-pixel window and a 20-pixel margin: 518 fits exactly
    // on the right.
    QTest::newRow("just enough room on the right") << 266 + 20 + 212 + 20 << true;
    // At 517, the window placed on the right would leave only 19 pixels, so it goes on the left.
    QTest::newRow("one pixel short, so on the left") << 266 + 20 + 212 + 20 - 1 << false;
    // 300 is far below 518, so it goes on the left.
    QTest::newRow("near the right edge") << 300 << false;
}

void TestControle::laFenetreSOuvreACoteDeLaFenetrePrincipale()
{
    QFETCH(int, depuisLeBordDroit);
    QFETCH(bool, aDroite);
    p->nouvellePartie(4, 6, 0);
    w().show();
    const QRect ecran = w().screen()->geometry();
    // The content's left, not the frame's, is what counts.
    const int gauche = ecran.x() + ecran.width() - depuisLeBordDroit;
    // The first move places the frame. The second shifts it by the gap between the wanted left and
    // the content's actual left, which absorbs the width of the decoration.
    w().move(gauche, ecran.y() + 40);
    w().move(w().pos() + QPoint(gauche - w().geometry().x(), 0));
    const QRect principale = w().geometry();
    QCOMPARE(principale.x(), gauche);
    QCOMPARE(principale.width(), 266);

    w()._OptionsControle_Action();

    const QRect g = controle()->geometry();
    // Always 60 pixels below the top of the main window, whichever side it opens on.
    QCOMPARE(g.y(), principale.y() + 60);
    // On the right, 20 pixels past the main window's right edge; on the left, its own 212 pixels
    // plus 20 before the main window's left edge.
    QCOMPARE(g.x(), aDroite ? principale.x() + principale.width() + 20 : principale.x() - 212 - 20);
}

void TestControle::fermerLaFenetreSuitWinCtrlOpenEtLaCoche_data()
{
    QTest::addColumn<bool>("parLeMenu");
    QTest::newRow("menu command") << true;
    QTest::newRow("close button") << false;
}

void TestControle::fermerLaFenetreSuitWinCtrlOpenEtLaCoche()
{
    QFETCH(bool, parLeMenu);
    p->nouvellePartie(4, 6, 0);
    w()._OptionsControle_Action();
    QVERIFY(coche()->isChecked());

    // Both routes must leave the same state.
    if (parLeMenu)
        coche()->trigger();
    else
        QVERIFY(controle()->close());

    QVERIFY(!controle()->isVisible());
    QCOMPARE(App::instance()->WinCtrlOpen, false);
    QCOMPARE(coche()->isChecked(), false);
    // Closing at rest is accepted without a beep.
    QCOMPARE(p->f().beeps, 0);

    // The menu item opens it again.
    coche()->trigger();
    QVERIFY(controle()->isVisible());
    QCOMPARE(App::instance()->WinCtrlOpen, true);
    QCOMPARE(coche()->isChecked(), true);
}

void TestControle::fermerPendantUneOperationBipeEtGardeLaFenetre()
{
    p->nouvellePartie(4, 6, 0);
    w()._OptionsControle_Action();
    p->f().effacer();

    // DrapMenu false stands for an operation under way; close() then returns false.
    Fncts::DrapMenu = false;
    QVERIFY(!controle()->close());
    Fncts::DrapMenu = true;

    // The refusal beeps once, and WinCtrlOpen and the menu check stay as they were.
    QCOMPARE(p->f().beeps, 1);
    QVERIFY(controle()->isVisible());
    QCOMPARE(App::instance()->WinCtrlOpen, true);
    QCOMPARE(coche()->isChecked(), true);
}

void TestControle::majMenuOptionsAccordeLaFenetreAWinCtrlOpen_data()
{
    QTest::addColumn<bool>("initProg");
    QTest::addColumn<bool>("ouverteAvant");
    QTest::addColumn<bool>("voulue");
    QTest::addColumn<bool>("ouverteApres");
    QTest::newRow("after start-up, wanted open: opens") << true << false << true << true;
    QTest::newRow("after start-up, wanted closed: closes") << true << true << false << false;
    QTest::newRow("after start-up, already in line") << true << true << true << true;
    // Before start-up has finished, the window stays closed even though WinCtrlOpen asks for it.
    QTest::newRow("during start-up: left alone") << false << false << true << false;
}

void TestControle::majMenuOptionsAccordeLaFenetreAWinCtrlOpen()
{
    QFETCH(bool, initProg);
    QFETCH(bool, ouverteAvant);
    QFETCH(bool, voulue);
    QFETCH(bool, ouverteApres);
    p->nouvellePartie(4, 6, 0);
    if (ouverteAvant)
        w()._OptionsControle_Action();
    // Set after the optional opening, so that the opening itself does not overwrite the wanted
    // state.
    App::instance()->initProg = initProg;
    App::instance()->WinCtrlOpen = voulue;

    w().MajMenuOptions();

    QCOMPARE(controle() != nullptr && controle()->isVisible(), ouverteApres);
    // During start-up WinCtrlOpen keeps the value the test forced, so the menu check and the flag
    // are compared only once start-up is over.
    if (initProg) {
        QCOMPARE(coche()->isChecked(), ouverteApres);
        QCOMPARE(App::instance()->WinCtrlOpen, ouverteApres);
    }
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestControle::avecLaFenetreOuverteChaqueNouvellePartieEstTrichee()
{
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    w()._OptionsControle_Action();
    p->composer(p->rangee({0, 1, 2, 3}));
    p->f().effacer();

    // A level change starts a new game without asking anything first.
    w().Niveau(1)->trigger();
    QCOMPARE(w().NoNiveau, qint16(1));

    // Cheated from its start, silently, with the picture on the new board.
    QVERIFY(w().JoueurAtriche);
    // The new board gets its own -13 sprite, but no Buzzer sound.
    QCOMPARE(p->nombre(-13), 1);
    QVERIFY(!p->f().sons.contains(QStringLiteral("Buzzer")));
    // The window shows the new game's empty row.
    verifierTrousVides();
}

void TestControle::devoilerLaCombinaisonDemandeSiLOnAbandonne_data()
{
    QTest::addColumn<qint16>("reponse");
    QTest::addColumn<bool>("abandon");
    // Answers are the index of the button chosen: 1 Annuler, 2 the reveal button, 0 the dialog
    // dismissed.
    QTest::newRow("Annuler keeps the game") << qint16(1) << false;
    QTest::newRow("the reveal button gives up") << qint16(2) << true;
    QTest::newRow("dialog dismissed keeps the game") << qint16(0) << false;
}

void TestControle::devoilerLaCombinaisonDemandeSiLOnAbandonne()
{
    QFETCH(qint16, reponse);
    QFETCH(bool, abandon);
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    // Against {0,1,2,3}: 0 is in place, 2 and 1 are swapped, and 5 is absent, which gives one
    // black and two whites.
    p->composer(p->rangee({0, 2, 1, 5}));
    // Where the -12 sprite stands before the command; giving up must move it and keeping the game
    // must not.
    const QPoint capot = p->position(-12);
    p->f().effacer();
    p->f().reponsesDialogue = {reponse};
    bool menuPendantLAlerte = true;
    // Records the state of DrapMenu at the moment the dialog is shown.
    p->f().surDialogue = [&menuPendantLAlerte](const DialogueMessage&) { menuPendantLAlerte = Fncts::DrapMenu; };

    QVERIFY(w()._OptionsVoirComb_Action());

    // The beep comes before the dialog.
    QCOMPARE(p->f().journal.value(0), QStringLiteral("beep"));
    QCOMPARE(p->f().dialogues.size(), 1);
    const DialogueMessage& d = p->f().dialogues.first();
    QCOMPARE(d.message, Localisation::Txt_AbPartieEnCours());
    QCOMPARE(d.explication, QString());
    // The action button carries Annuler and the cancel button carries the reveal label, which is
    // why answer 2 gives up.
    QCOMPARE(d.btnAction, Localisation::Btn_Annuler());
    QCOMPARE(d.btnAnnuler, Localisation::Menu_OptVoirComb());
    QCOMPARE(d.btnAlternatif, QString());
    QCOMPARE(d.icone, qint16(0));
    QCOMPARE(menuPendantLAlerte, false);

    QCOMPARE(w().Perdu, abandon);
    QCOMPARE(w().Gagne, false);
    // Giving up is not cheating.
    QCOMPARE(w().JoueurAtriche, false);
    QCOMPARE(Fncts::DrapMenu, true);
    QVERIFY(coche()->isEnabled());
    if (abandon) {
        // The row is answered on the board (one black, two whites), the hood opens.
        QCOMPARE(p->nombre(-2), 3);
        QCOMPARE(p->nombre(-9), 0);
        QVERIFY(p->position(-12) != capot);
        // The row is answered, so no move remains open.
        QCOMPARE(w().DebCoup, w().NoCoup);
        QVERIFY(p->f().sons.contains(QStringLiteral("Enterprise_4")));
    } else {
        QCOMPARE(p->nombre(-2), 0);
        QCOMPARE(p->nombre(-9), 1);
        QCOMPARE(p->position(-12), capot);
        QCOMPARE(p->f().sons, QStringList());
        QCOMPARE(p->ligne(), p->rangee({0, 2, 1, 5}));
    }
    // Exactly one beep, whether the player gives up or not.
    QCOMPARE(p->f().beeps, 1);
    QCOMPARE(p->f().boites, QStringList());
}

void TestControle::devoilerApresLaFinNeFaitQuePouet_data()
{
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<bool>("sfx");
    QTest::addColumn<QStringList>("sons");
    QTest::newRow("won, sound on") << true << true << QStringList{QStringLiteral("Pouet")};
    QTest::newRow("lost, sound on") << false << true << QStringList{QStringLiteral("Pouet")};
    QTest::newRow("lost, sound off") << false << false << QStringList();
}

void TestControle::devoilerApresLaFinNeFaitQuePouet()
{
    QFETCH(bool, gagne);
    QFETCH(bool, sfx);
    QFETCH(QStringList, sons);
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    if (gagne) {
        p->composer(p->rangee({0, 1, 2, 3}));
        p->valider();
    } else {
        // Answer 2 is the reveal button, so this ends the game as lost.
        p->f().reponsesDialogue = {2};
        w()._OptionsVoirComb_Action();
    }
    QCOMPARE(w().Gagne, gagne);
    QCOMPARE(w().Perdu, !gagne);
    const QPoint capot = p->position(-12);
    // Sprite count and hood position are taken after the end, so any change must come from the
    // second command.
    const qsizetype lutins = w().CanvPlateau->mPics.size();
    w().Sfx = sfx;
    // Clears the end-of-game sounds, so only those of the second command are compared.
    p->f().effacer();

    QVERIFY(w()._OptionsVoirComb_Action());

    // After the end, the only effect is the Pouet sound, and only when Sfx is on; there is no
    // dialog, no beep, no new sprite and no hood movement.
    QCOMPARE(p->f().sons, sons);
    QCOMPARE(p->f().dialogues.size(), 0);
    QCOMPARE(p->f().beeps, 0);
    QCOMPARE(w().CanvPlateau->mPics.size(), lutins);
    QCOMPARE(p->position(-12), capot);
}

void TestControle::quitterAvecLaFenetreOuverteFermeLaPrincipaleEtLaRetient()
{
    p->nouvellePartie(4, 6, 0);
    w().show();
    w()._OptionsControle_Action();
    App* app = App::instance();

    // The first quit is refused by the control window, which arms the main window's timer.
    w().Quitter();
    QVERIFY(controle()->isVisible());
    QVERIFY(w().isVisible());
    QCOMPARE(app->DrapOkQuit, false);
    QVERIFY(w().TimerFermeWM->isActive());
    QVERIFY(w().TimerFermeWM->isSingleShot());
    QCOMPARE(w().TimerFermeWM->interval(), 10);
    QCOMPARE(p->f().beeps, 0);

    // The timer closes the main window, which saves with the control window still open.
    QTRY_VERIFY_WITH_TIMEOUT(!w().isVisible(), 2000);
    QCOMPARE(app->DrapOkQuit, true);
    QCOMPARE(app->WinCtrlOpen, true);

    // Asked again during this quit, the control window closes and WinCtrlOpen stays.
    w().Quitter();
    QVERIFY(!controle()->isVisible());
    QCOMPARE(app->WinCtrlOpen, true);
    QVERIFY(!w().TimerFermeWM->isActive());
    QCOMPARE(p->f().beeps, 0);
    QCOMPARE(p->f().dialogues.size(), 0);
}

PIONCODE_TEST_MAIN(TestControle)
#include "tst_controle.moc"
