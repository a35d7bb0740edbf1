// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a game from the keyboard: the focus ring, digits by their place on the top
// row (QWERTY and AZERTY), the arrows, the colour cycle, check marks, and a whole game
// that builds the very board the mouse builds. Keys are real key events sent to the
// main window, with the native scan codes that X11 gives the top row.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "shell/App.h"
#include "shell/Clavier.h"
#include "shell/Fncts.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <cmath>
#include <memory>

using Rangee = PartieDeTest::Rangee;

namespace {

// One key of the top row as a layout types it: the Qt key and the character.
struct Caractere {
    int touche;
    const char* texte;
};

// Position 1 to 12 on the top row (1 to 9, 0, then the two keys right of 0).
const Caractere QwertySansMaj[12] = {
    {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"}, {Qt::Key_5, "5"}, {Qt::Key_6, "6"},
    {Qt::Key_7, "7"}, {Qt::Key_8, "8"}, {Qt::Key_9, "9"}, {Qt::Key_0, "0"}, {Qt::Key_Minus, "-"}, {Qt::Key_Equal, "="},
};
const Caractere QwertyMaj[12] = {
    {Qt::Key_Exclam, "!"}, {Qt::Key_At, "@"}, {Qt::Key_NumberSign, "#"}, {Qt::Key_Dollar, "$"},
    {Qt::Key_Percent, "%"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_Ampersand, "&"}, {Qt::Key_Asterisk, "*"},
    {Qt::Key_ParenLeft, "("}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Underscore, "_"}, {Qt::Key_Plus, "+"},
};
const Caractere AzertySansMaj[12] = {
    {Qt::Key_Ampersand, "&"}, {Qt::Key_Eacute, "\u00e9"}, {Qt::Key_QuoteDbl, "\""}, {Qt::Key_Apostrophe, "'"},
    {Qt::Key_ParenLeft, "("}, {Qt::Key_Minus, "-"}, {Qt::Key_Egrave, "\u00e8"}, {Qt::Key_Underscore, "_"},
    {Qt::Key_Ccedilla, "\u00e7"}, {Qt::Key_Agrave, "\u00e0"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Equal, "="},
};
const Caractere AzertyMaj[12] = {
    {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"}, {Qt::Key_5, "5"}, {Qt::Key_6, "6"},
    {Qt::Key_7, "7"}, {Qt::Key_8, "8"}, {Qt::Key_9, "9"}, {Qt::Key_0, "0"}, {Qt::Key_degree, "\u00b0"}, {Qt::Key_Plus, "+"},
};

// What the test sees of one sprite: everything, picture pixels included.
struct Lutin {
    qint32 id;
    qint32 x;
    qint32 y;
    QImage image;
    QImage masque;
    bool operator==(const Lutin& o) const
    {
        return id == o.id && x == o.x && y == o.y && image == o.image && masque == o.masque;
    }
};

}

class TestClavier : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lesTouchesComposentLaLigne_data();
    void lesTouchesComposentLaLigne();
    void laPositionDesChiffresSuitLaRangeeDuHaut_data();
    void laPositionDesChiffresSuitLaRangeeDuHaut();
    void leFocusApparaitSeCacheEtRevientAGauche();
    void leFocusNEstJamaisSurUnePartieFinie();
    void unePartieGagneeAuClavierEstCelleDeLaSouris();
    void leFocusEstUnAnneauPeintSurLeTampon_data();
    void leFocusEstUnAnneauPeintSurLeTampon();

private:
    // Sends one key press and release to the main window. A token is a named key
    // ("Left", "Space", "Return", ...), "kp<n>" a keypad digit, or a key of the top row:
    // "q" QWERTY, "a" AZERTY (capital: with Shift), the position 1 to 12, and a final
    // "!" for a key without a native scan code (a synthetic event, another platform).
    void taper(const QString& jeton);
    void taper(const QStringList& jetons);
    QList<Lutin> lutins() const;

    std::unique_ptr<PartieDeTest> p;
    WinMain* w = nullptr;
};

void TestClavier::init()
{
    p = std::make_unique<PartieDeTest>();
    w = &p->fenetre();
    w->Sfx = true;
    App::instance()->initProg = true;
}

void TestClavier::cleanup()
{
    p.reset();
    w = nullptr;
}

void TestClavier::taper(const QString& jeton)
{
    static const QHash<QString, int> nommees = {
        {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},       {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Backspace"), Qt::Key_Backspace}, {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("x"), Qt::Key_X},
    };
    int touche = 0;
    QString texte;
    Qt::KeyboardModifiers m = Qt::NoModifier;
    quint32 code = 0;
    if (nommees.contains(jeton)) {
        touche = nommees.value(jeton);
        texte = jeton == QLatin1String("Space") ? QStringLiteral(" ") : QString();
    } else if (jeton.startsWith(QLatin1String("kp"))) {
        const int n = jeton.mid(2).toInt();
        touche = Qt::Key_0 + n;
        texte = QString::number(n);
        m = Qt::KeypadModifier;
        code = 80 + static_cast<quint32>(n);  // keypad keys lie far from the top row
    } else {
        const QChar disposition = jeton.at(0);
        const bool natif = !jeton.endsWith(QLatin1Char('!'));
        const int position = jeton.mid(1, jeton.size() - (natif ? 1 : 2)).toInt();
        QVERIFY2(position >= 1 && position <= 12, qPrintable(jeton));
        const Caractere* table = disposition == QLatin1Char('q')   ? QwertySansMaj
                                 : disposition == QLatin1Char('Q') ? QwertyMaj
                                 : disposition == QLatin1Char('a') ? AzertySansMaj
                                                                   : AzertyMaj;
        touche = table[position - 1].touche;
        texte = QString::fromUtf8(table[position - 1].texte);
        if (disposition.isUpper())
            m = Qt::ShiftModifier;
        if (natif)
            code = Clavier::CodePremiereTouche + static_cast<quint32>(position) - 1;
    }
    QKeyEvent appui(QEvent::KeyPress, touche, m, code, 0, 0, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, m, code, 0, 0, texte);
    QApplication::sendEvent(w, &relache);
}

void TestClavier::taper(const QStringList& jetons)
{
    for (const QString& j : jetons)
        taper(j);
}

QList<Lutin> TestClavier::lutins() const
{
    QList<Lutin> l;
    for (const DragPic& s : std::as_const(p->toile().mPics))
        l.append(Lutin{s.id, s.x, s.y, s.image.picture(), s.image.mask()});
    return l;
}

void TestClavier::lesTouchesComposentLaLigne_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("avant");       // pick-area indexes dropped by mouse first, from the left
    QTest::addColumn<QString>("etat");           // "" free, "tenu" a pawn held by the mouse, "occupe" busy, "demarrage"
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QList<int>>("attendu");     // pick-area indexes from the left, -1 an empty hole
    QTest::addColumn<QStringList>("sons");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("focus");              // the focused hole, -1 when no ring is shown
    QTest::addColumn<QList<int>>("coches");      // holes with a check mark, from the left

    const QList<int> vide;
    const QString pong = QStringLiteral("Pong2003");
    const QString he = QStringLiteral("He");
    const QString whit = QStringLiteral("Whit");
    const QString tic = QStringLiteral("Tic");

    QTest::newRow("qwerty digits fill the row, the focus stops on the last hole")
        << 4 << 6 << 1 << vide << "" << "q1 q2 q3 q4 q5" << QList<int>{0, 1, 2, 4} << QStringList{pong, pong, pong, pong, he}
        << 0 << 3 << vide;
    QTest::newRow("azerty digits") << 4 << 6 << 1 << vide << "" << "a4 a3 a2 a1" << QList<int>{3, 2, 1, 0}
                                   << QStringList{pong, pong, pong, pong} << 0 << 3 << vide;
    QTest::newRow("qwerty with shift") << 4 << 6 << 1 << vide << "" << "Q1 Q2 Q3 Q4" << QList<int>{0, 1, 2, 3}
                                       << QStringList{pong, pong, pong, pong} << 0 << 3 << vide;
    QTest::newRow("azerty with shift") << 4 << 6 << 1 << vide << "" << "A6 A5 A1 A2" << QList<int>{5, 4, 0, 1}
                                       << QStringList{pong, pong, pong, pong} << 0 << 3 << vide;
    QTest::newRow("12 colours, 0 and the two keys right of it, both layouts")
        << 6 << 12 << 1 << vide << "" << "q10 q11 q12 a10 A11 a12" << QList<int>{9, 10, 11, 9, 10, 11}
        << QStringList{pong, pong, pong, pong, pong, pong} << 0 << 5 << vide;
    QTest::newRow("without scan codes, the characters decide")
        << 6 << 12 << 1 << vide << "" << "a1! Q7! a5! Q9! a8! Q11!" << QList<int>{0, 6, 4, 8, 7, 10}
        << QStringList{pong, pong, pong, pong, pong, pong} << 0 << 5 << vide;
    QTest::newRow("without scan codes, 0 and beyond") << 6 << 12 << 1 << vide << "" << "Q10! a11! A11! q12! Q12! a2!"
                                                      << QList<int>{9, 10, 10, 11, 11, 1}
                                                      << QStringList{pong, pong, pong, pong, pong, pong} << 0 << 5 << vide;
    QTest::newRow("keypad digits") << 4 << 8 << 1 << vide << "" << "kp8 kp1" << QList<int>{7, 0, -1, -1}
                                   << QStringList{pong, pong} << 0 << 2 << vide;
    QTest::newRow("a colour above the number in play beeps") << 4 << 6 << 1 << vide << "" << "q7 A8 a10"
                                                             << QList<int>{-1, -1, -1, -1} << QStringList{} << 3 << 0 << vide;
    QTest::newRow("8 colours: 8 plays, 9 beeps") << 4 << 8 << 0 << vide << "" << "a8 a9" << QList<int>{7, -1, -1, -1}
                                                 << QStringList{pong} << 1 << 1 << vide;
    QTest::newRow("right and left move the focus") << 4 << 6 << 1 << vide << "" << "Right Right q1 Left Left q2"
                                                   << QList<int>{-1, 1, 0, -1} << QStringList{pong, pong} << 0 << 2 << vide;
    QTest::newRow("left wraps to the last hole") << 6 << 6 << 1 << vide << "" << "Left q3" << QList<int>{-1, -1, -1, -1, -1, 2}
                                                 << QStringList{pong} << 0 << 5 << vide;
    QTest::newRow("right wraps to the first hole") << 4 << 6 << 1 << vide << "" << "Right Right Right Right q3"
                                                   << QList<int>{2, -1, -1, -1} << QStringList{pong} << 0 << 1 << vide;
    QTest::newRow("down from an empty hole gives colour 1, then the next")
        << 4 << 6 << 1 << vide << "" << "Down Down Down" << QList<int>{2, -1, -1, -1} << QStringList{pong, he, he} << 0 << 0 << vide;
    QTest::newRow("up from an empty hole gives the last colour") << 4 << 8 << 1 << vide << "" << "Up Up"
                                                                 << QList<int>{6, -1, -1, -1} << QStringList{pong, he} << 0 << 0 << vide;
    QTest::newRow("normal: down cycles past the last colour to the first")
        << 4 << 6 << 1 << QList<int>{5} << "" << "Down" << QList<int>{0, -1, -1, -1} << QStringList{he} << 0 << 0 << vide;
    QTest::newRow("beginner: up cycles past the first colour to the last")
        << 4 << 6 << 0 << QList<int>{0} << "" << "Up" << QList<int>{5, -1, -1, -1} << QStringList{he} << 0 << 0 << vide;
    QTest::newRow("expert: down from the last colour empties the hole")
        << 4 << 6 << 2 << QList<int>{5} << "" << "Down" << QList<int>{-1, -1, -1, -1} << QStringList{whit} << 0 << 0 << vide;
    QTest::newRow("expert: up from the first colour empties the hole, then the last")
        << 4 << 6 << 2 << QList<int>{0} << "" << "Up Up" << QList<int>{5, -1, -1, -1} << QStringList{whit, pong} << 0 << 0 << vide;
    QTest::newRow("expert: down from an empty hole gives colour 1") << 6 << 10 << 2 << vide << "" << "Right Down"
                                                                    << QList<int>{-1, 0, -1, -1, -1, -1} << QStringList{pong}
                                                                    << 0 << 1 << vide;
    QTest::newRow("a digit replaces the pawn in the hole") << 4 << 6 << 1 << QList<int>{0, 1} << "" << "Right q4"
                                                           << QList<int>{0, 3, -1, -1} << QStringList{he} << 0 << 2 << vide;
    QTest::newRow("space sets a check mark, twice clears it") << 4 << 6 << 1 << vide << "" << "Right Space Right Space Space"
                                                              << QList<int>{-1, -1, -1, -1} << QStringList{tic, tic, tic}
                                                              << 0 << 2 << QList<int>{1};
    QTest::newRow("other keys do nothing") << 4 << 6 << 1 << vide << "" << "x Tab" << QList<int>{-1, -1, -1, -1}
                                           << QStringList{} << 0 << -1 << vide;
    QTest::newRow("while a pawn is held every key beeps")
        << 4 << 6 << 1 << vide << "tenu" << "q1 Down Right Space" << QList<int>{-1, -1, -1, -1} << QStringList{} << 4 << -1 << vide;
    QTest::newRow("while an operation runs keys do nothing") << 4 << 6 << 1 << vide << "occupe" << "q1 Down Right Space"
                                                             << QList<int>{-1, -1, -1, -1} << QStringList{} << 0 << -1 << vide;
    QTest::newRow("before start-up ends keys do nothing") << 4 << 6 << 1 << vide << "demarrage" << "q1 Up"
                                                          << QList<int>{-1, -1, -1, -1} << QStringList{} << 0 << -1 << vide;
}

// Each sequence of keys against the row it leaves (Essai and the pawns shown), the
// sounds, beeps, the focus ring and the check marks.
void TestClavier::lesTouchesComposentLaLigne()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(QList<int>, avant);
    QFETCH(QString, etat);
    QFETCH(QString, touches);
    QFETCH(QList<int>, attendu);
    QFETCH(QStringList, sons);
    QFETCH(int, beeps);
    QFETCH(int, focus);
    QFETCH(QList<int>, coches);

    p->nouvellePartie(trous, couleurs, niveau);
    const int premiere = trous == 4 ? 1 : 0;
    for (int i = 0; i < avant.size(); ++i)
        p->poser(p->couleur(avant.at(i)), premiere + i);
    p->f().effacer();

    const QPoint tenu = p->pioche(p->couleur(0));
    if (etat == QLatin1String("tenu")) {
        QTest::mousePress(&p->toile(), Qt::LeftButton, Qt::NoModifier, tenu);
        QVERIFY(App::instance()->OpEnCours);
    } else if (etat == QLatin1String("occupe")) {
        Fncts::DrapMenu = false;
    } else if (etat == QLatin1String("demarrage")) {
        App::instance()->initProg = false;
    }

    taper(touches.split(QLatin1Char(' ')));

    QCOMPARE(p->f().sons, sons);
    QCOMPARE(p->f().beeps, beeps);
    QCOMPARE(p->f().boites, QStringList());
    if (etat == QLatin1String("tenu"))
        QTest::mouseRelease(&p->toile(), Qt::LeftButton, Qt::NoModifier, tenu);
    Fncts::DrapMenu = true;
    App::instance()->initProg = true;

    Rangee r{};
    r.fill(-2);
    for (int i = 0; i < attendu.size(); ++i)
        r[premiere + i] = attendu.at(i) < 0 ? qint16(-1) : p->couleur(attendu.at(i));
    QCOMPARE(p->ligne(), r);
    QCOMPARE(p->pionsAffiches(), r);
    QCOMPARE(p->toile().FocusVisible(), focus >= 0);
    if (focus >= 0)
        QCOMPARE(int(p->toile().TrouFocus()), focus);
    for (int i = 0; i < trous; ++i)
        QCOMPARE(w->CasesChecked[premiere + i], coches.contains(i));
    // The pick area keeps one pawn of every colour in play.
    for (int i = 0; i < couleurs; ++i)
        QVERIFY(p->indexPioche(p->couleur(i)) >= 0);
    QCOMPARE(App::instance()->OpEnCours, false);
    QCOMPARE(w->DrapCopyCheck, false);
}

void TestClavier::laPositionDesChiffresSuitLaRangeeDuHaut_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("numero");

    // With the native scan code, the place decides whatever the character.
    for (int i = 0; i < 12; ++i) {
        const int code = int(Clavier::CodePremiereTouche) + i;
        QTest::addRow("qwerty %s", QwertySansMaj[i].texte) << QwertySansMaj[i].touche << int(Qt::NoModifier) << code << i + 1;
        QTest::addRow("qwerty shift %s", QwertyMaj[i].texte) << QwertyMaj[i].touche << int(Qt::ShiftModifier) << code << i + 1;
        QTest::addRow("azerty %s", AzertySansMaj[i].texte) << AzertySansMaj[i].touche << int(Qt::NoModifier) << code << i + 1;
        QTest::addRow("azerty shift %s", AzertyMaj[i].texte) << AzertyMaj[i].touche << int(Qt::ShiftModifier) << code << i + 1;
    }
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 38 << 0;
    QTest::newRow("the key left of 1") << int(Qt::Key_twosuperior) << int(Qt::NoModifier) << 49 << 0;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 79 << 7;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << 82 << 0;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 86 << 0;
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 65 << 0;
}

// The place of a key on the top row, from its scan code, whatever the layout types.
void TestClavier::laPositionDesChiffresSuitLaRangeeDuHaut()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(int, code);
    QFETCH(int, numero);
    QCOMPARE(Clavier::NumeroCouleur(touche, Qt::KeyboardModifiers(modificateurs), quint32(code)), numero);
}

// The ring shows with the first key, hides at any mouse press on the board, comes back
// where it was, and starts again on the leftmost hole of each new row.
void TestClavier::leFocusApparaitSeCacheEtRevientAGauche()
{
    p->nouvellePartie(6, 8, 1, {7, 7, 7, 7, 7, 7});
    QCOMPARE(p->toile().FocusVisible(), false);

    taper(QStringList{QStringLiteral("Right"), QStringLiteral("Right")});
    QVERIFY(p->toile().FocusVisible());
    QCOMPARE(p->toile().TrouFocus(), qint16(2));

    // A press anywhere on the board, even on the background, hides it.
    p->cliquer(QPoint(240, 40));
    QCOMPARE(p->toile().FocusVisible(), false);
    taper(QStringLiteral("q1"));
    QVERIFY(p->toile().FocusVisible());
    QCOMPARE(w->Essai[2][0], p->couleur(0));
    QCOMPARE(p->toile().TrouFocus(), qint16(3));

    // Validated by key: the ring is on the leftmost hole of the next row.
    taper(QStringLiteral("Return"));
    QCOMPARE(w->NoCoup, qint16(1));
    QVERIFY(p->toile().FocusVisible());
    QCOMPARE(p->toile().TrouFocus(), qint16(0));

    // Validated by mouse: hidden, and the next key starts on the left.
    taper(QStringList{QStringLiteral("Right"), QStringLiteral("Right")});
    p->valider();
    QCOMPARE(w->NoCoup, qint16(2));
    QCOMPARE(p->toile().FocusVisible(), false);
    taper(QStringLiteral("q2"));
    QCOMPARE(w->Essai[0][2], p->couleur(1));

    // Backspace clears the row; the next colour goes into its first hole again.
    taper(QStringLiteral("Backspace"));
    QVERIFY(p->toile().FocusVisible());
    QCOMPARE(p->toile().TrouFocus(), qint16(0));
    taper(QStringLiteral("q3"));
    QCOMPARE(w->Essai[0][2], p->couleur(2));
    QCOMPARE(w->Essai[1][2], qint16(-1));

    // A rebuilt board (another pawn set) starts over.
    Fncts::DrapMenu = false;
    w->Initialisation(false, 3);
    Fncts::DrapMenu = true;
    QCOMPARE(p->toile().FocusVisible(), false);
    taper(QStringLiteral("Space"));
    QVERIFY(w->CasesChecked[0]);
}

void TestClavier::leFocusNEstJamaisSurUnePartieFinie()
{
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    taper(QStringList{QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3"), QStringLiteral("q4")});
    QVERIFY(p->toile().FocusVisible());
    taper(QStringLiteral("Return"));
    QVERIFY(w->Gagne);
    QCOMPARE(p->toile().FocusVisible(), false);
    QCOMPARE(p->nombre(IdSprite::DropZone), 0);

    // Nothing happens on the finished board: no sound, no ring, no pawn.
    p->f().effacer();
    const QList<Lutin> avant = lutins();
    taper(QStringList{QStringLiteral("q1"), QStringLiteral("Left"), QStringLiteral("Down"), QStringLiteral("Space")});
    QCOMPARE(p->f().journal, QStringList());
    QCOMPARE(p->toile().FocusVisible(), false);
    QVERIFY(lutins() == avant);

    // Return starts the next game; its row is played from the left.
    taper(QStringLiteral("Return"));
    QCOMPARE(w->Gagne, false);
    QCOMPARE(p->toile().FocusVisible(), false);
    taper(QStringLiteral("q1"));
    QCOMPARE(p->ligne()[1], p->couleur(0));
}

// A whole game won from the keyboard alone builds the board that the same moves made
// by mouse build: the same sprites in the same order with the same pictures, the
// same rows, pegs, check marks and sounds.
void TestClavier::unePartieGagneeAuClavierEstCelleDeLaSouris()
{
    p->nouvellePartie(4, 6, 1, {0, 1, 2, 3});
    App::instance()->CreerCoordPionsPioch();
    const QStringList pioche = w->CoordPionsPioch;
    const std::array<qint16, 6> code = w->Combinaison;
    // Both games start from the same board: same code, pick-area pawns in the same places.
    auto recommencer = [&]() {
        WinMain& f = p->fenetre();
        for (int k = 0; k < WinMain::NbEssais; ++k) {
            for (int c = 0; c < WinMain::NbColonnes; ++c) {
                const qint16 v = Geometrie::ColonneUtilisee(c, 4) ? -1 : -2;
                f.Essai[c][k] = v;
                f.EssaiReponse[c][k] = v;
            }
        }
        f.NoCoup = 0;
        f.DebCoup = 0;
        f.Gagne = false;
        f.Perdu = false;
        f.CasesChecked = {};
        f.Combinaison = code;
        f.CoordPionsPioch = pioche;
        Fncts::DrapMenu = false;
        f.Initialisation(false, 0);
        Fncts::DrapMenu = true;
        p->f().effacer();
    };
    struct Fin {
        QList<Lutin> lutins;
        std::array<std::array<qint16, 16>, 6> essai;
        std::array<std::array<qint16, 16>, 6> reponse;
        std::array<bool, 6> coches;
        qint16 noCoup;
        bool gagne;
        QStringList sons;
    };
    auto fin = [&]() {
        return Fin{lutins(), w->Essai, w->EssaiReponse, w->CasesChecked, w->NoCoup, w->Gagne, p->f().sons};
    };

    // By mouse. First row: colours 1 to 5 in turn into the first hole (each replacing
    // the last), 5 and 6 and 6 into the others, a check mark on the third hole; none of
    // them is in the code, so it gets no peg. Second row: the code.
    recommencer();
    for (int i = 0; i < 5; ++i)
        p->poser(p->couleur(i), 1);
    p->poser(p->couleur(4), 2);
    p->poser(p->couleur(5), 3);
    p->poser(p->couleur(5), 4);
    p->cliquer(p->trou(3), Qt::ShiftModifier);
    p->valider();
    QCOMPARE(w->NoCoup, qint16(1));
    p->composer(p->rangee({0, 1, 2, 3}));
    p->valider();
    QVERIFY(w->Gagne);
    const Fin souris = fin();

    // The same game by keys.
    recommencer();
    taper(QStringLiteral("Down Down Down Down Down Right q5 q6 q6 Left Space Return").split(QLatin1Char(' ')));
    QCOMPARE(w->NoCoup, qint16(1));
    taper(QStringLiteral("a1 a2 a3 a4 Return").split(QLatin1Char(' ')));
    QVERIFY(w->Gagne);
    const Fin clavier = fin();

    QCOMPARE(clavier.sons, souris.sons);
    QCOMPARE(clavier.essai, souris.essai);
    QCOMPARE(clavier.reponse, souris.reponse);
    QCOMPARE(clavier.coches, souris.coches);
    QCOMPARE(clavier.noCoup, souris.noCoup);
    QCOMPARE(clavier.gagne, souris.gagne);
    QCOMPARE(clavier.lutins.size(), souris.lutins.size());
    for (qsizetype i = 0; i < souris.lutins.size(); ++i) {
        const Lutin& a = clavier.lutins.at(i);
        const Lutin& b = souris.lutins.at(i);
        QVERIFY2(a == b, qPrintable(QStringLiteral("sprite %1: %2 at %3,%4 by keys, %5 at %6,%7 by mouse")
                                        .arg(i).arg(a.id).arg(a.x).arg(a.y).arg(b.id).arg(b.x).arg(b.y)));
    }
    QCOMPARE(p->f().boites, QStringList());
}

void TestClavier::leFocusEstUnAnneauPeintSurLeTampon_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("habillage");
    QTest::addColumn<int>("pions");
    for (int s = 0; s < 6; ++s) {
        for (int j = 0; j < 2; ++j)
            QTest::addRow("skin %d, pawns %d", s, j + 1) << (s % 2 == 0 ? 4 : 6) << s << j;
    }
}

// The ring is painted over the buffer, around the focused hole: the buffer, the
// sprites and the hit test stay as they were, and the ring stands out from the board
// underneath on every skin and pawn set.
void TestClavier::leFocusEstUnAnneauPeintSurLeTampon()
{
    QFETCH(int, trous);
    QFETCH(int, habillage);
    QFETCH(int, pions);
    w->NoSkin = static_cast<qint16>(habillage);
    w->NoPawn = static_cast<qint16>(pions);
    w->ChargerSkin();
    p->nouvellePartie(trous, 8, 1, {7, 7, 7, 7, 7, 7});
    taper(QStringList{QStringLiteral("q1"), QStringLiteral("Right")});

    const DragCanvas& toile = p->toile();
    const QImage tampon = toile.mBuffer;
    const QList<Lutin> avant = lutins();
    const QImage ecran = const_cast<DragCanvas&>(toile).grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(toile.mBuffer, tampon);
    QVERIFY(lutins() == avant);
    QCOMPARE(ecran.size(), QSize(Geometrie::Largeur, Geometrie::Hauteur));

    // The second used hole of row 0 has the ring: on its circle the screen differs from
    // the buffer, clearly; far from it they are the same.
    const int x = Geometrie::XColonne(trous == 4 ? 3 : 2);
    const int y = Geometrie::YEssai(0);
    int differents = 0;
    int points = 0;
    for (int a = 0; a < 360; a += 15) {
        // Across the ring: its dark inner edge, its bright middle, its dark outer edge.
        int ecart = 0;
        for (double r = 10.5; r <= 14.5; r += 0.5) {
            const int px = x + qRound(r * std::cos(a * M_PI / 180));
            const int py = y + qRound(r * std::sin(a * M_PI / 180));
            const QColor e = ecran.pixelColor(px, py);
            const QColor b = tampon.pixelColor(px, py);
            ecart = std::max(ecart, std::abs(e.red() - b.red()) + std::abs(e.green() - b.green()) + std::abs(e.blue() - b.blue()));
        }
        differents += ecart > 150 ? 1 : 0;
        ++points;
    }
    if (!qEnvironmentVariableIsEmpty("PIONCODE_ANNEAU"))
        ecran.save(QStringLiteral("%1/anneau-%2-%3.png").arg(qEnvironmentVariable("PIONCODE_ANNEAU")).arg(habillage).arg(pions));
    QVERIFY2(differents == points, qPrintable(QStringLiteral("%1 of %2 points of the ring stand out").arg(differents).arg(points)));
    for (const QPoint loin : {QPoint(x, y - 30), QPoint(x + 44, y), QPoint(232, 426), QPoint(114, 30)})
        QCOMPARE(ecran.pixel(loin), tampon.pixel(loin));
    // Hidden again: the screen is the buffer.
    const_cast<DragCanvas&>(toile).CacherFocus();
    QCOMPARE(const_cast<DragCanvas&>(toile).grab().toImage().convertToFormat(QImage::Format_RGB32), tampon);
}

PIONCODE_TEST_MAIN(TestClavier)
#include "tst_clavier.moc"
