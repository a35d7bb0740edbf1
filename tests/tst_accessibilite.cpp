// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader reads it, through the accessibility interfaces alone: the
// board's rows, holes, answers, pick area, buttons, hood and state after drops, a
// validation, Expert's empty holes and the end of a game; the focus ring followed as the
// accessible focus; the colours in every language; the control window's answer; and the
// dialogs, whose every control is named.
#include "board/PlateauAccessible.h"

#include "board/DragCanvas.h"
#include "board/WControle.h"
#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/WinInfos.h"
#include "shell/WinNouvPart.h"
#include "shell/WinPref.h"
#include "shell/texts/Localisation.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTextEdit>
#include <QTest>
#include <QTranslator>

#include <memory>

using Rangee = PartieDeTest::Rangee;

namespace {

// The colours by pawn value, as the French board says them.
const QStringList Couleurs = {
    QStringLiteral("rouge"),     QStringLiteral("orange"), QStringLiteral("jaune"), QStringLiteral("vert clair"),
    QStringLiteral("vert foncé"), QStringLiteral("turquoise"), QStringLiteral("bleu"), QStringLiteral("violet"),
    QStringLiteral("rose"),      QStringLiteral("marron"), QStringLiteral("blanc"), QStringLiteral("noir"),
};

QString nom(QAccessibleInterface* i)
{
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

QStringList nomsDesEnfants(QAccessibleInterface* i)
{
    QStringList noms;
    for (int n = 0; i && n < i->childCount(); ++n)
        noms << nom(i->child(n));
    return noms;
}

// The controls of a window that a screen reader would announce without a name: neither
// a name of their own nor a label that names them.
QStringList sansNom(QAccessibleInterface* i)
{
    QStringList l;
    if (i == nullptr || i->state().invisible)
        return l;
    static const QList<QAccessible::Role> aNommer = {
        QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::Slider,     QAccessible::SpinBox,  QAccessible::Link,        QAccessible::Graphic,
        QAccessible::EditableText, QAccessible::List,   QAccessible::ListItem,    QAccessible::Dialog,
        QAccessible::Window,     QAccessible::Notification,
    };
    if (aNommer.contains(i->role()) && i->text(QAccessible::Name).isEmpty() && i->relations(QAccessible::Label).isEmpty())
        l << QStringLiteral("%1 (role %2)").arg(i->object() ? i->object()->objectName() : QString()).arg(int(i->role()), 0, 16);
    for (int n = 0; n < i->childCount(); ++n)
        l << sansNom(i->child(n));
    return l;
}

// A language's table installed for the lifetime of the object, as main() does.
class Table {
public:
    explicit Table(const QString& langue)
    {
        if (langue != QLatin1String("fr") && traducteur.load(QStringLiteral(":/i18n/pioncode_") + langue))
            QCoreApplication::installTranslator(&traducteur);
    }
    ~Table() { QCoreApplication::removeTranslator(&traducteur); }
    QTranslator traducteur;
};

}

class TestAccessibilite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lePlateauMontreCeQueVoitLeJoueur();
    void lesRangeesDisentPionsCochesEtReponses_data();
    void lesRangeesDisentPionsCochesEtReponses();
    void laFinDePartieEstDiteAvecLaCombinaison_data();
    void laFinDePartieEstDiteAvecLaCombinaison();
    void leFocusSuitLAnneauEtLesReponsesSontAnnoncees();
    void lesBoutonsSePressentCommeLeursTouches();
    void lImageDeTricheApparaitAvecSonExplication();
    void lesCouleursSontDitesDansChaqueLangue_data();
    void lesCouleursSontDitesDansChaqueLangue();
    void laFenetreDeControleDitSaReponse();
    void lesDialoguesNommentChaqueControle();
    void lesLiensDeLaFenetreAProposSOuvrentParLeurAction();

private:
    // A game with the pick area in colour order (pick index i is colour i) and this code.
    void partie(int trous, int couleurs, int niveau, std::initializer_list<int> code);
    // Drops colours (-1 leaves the hole) on the current row, from its first hole.
    void composer(std::initializer_list<int> couleurs);
    void touche(int touche, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Lets the canvas tell what changed, as the event loop would after an action.
    void laisserDire();
    QAccessibleInterface* plateau() const;
    QAccessibleInterface* rangee(int coup) const { return plateau()->child(coup); }

    std::unique_ptr<PartieDeTest> p;
    WinMain* w = nullptr;
};

void TestAccessibilite::init()
{
    p = std::make_unique<PartieDeTest>();
    w = &p->fenetre();
    w->Sfx = false;
    App::instance()->initProg = true;
}

void TestAccessibilite::cleanup()
{
    p.reset();
    w = nullptr;
}

void TestAccessibilite::partie(int trous, int couleurs, int niveau, std::initializer_list<int> code)
{
    p->nouvellePartie(trous, couleurs, niveau);
    for (int i = 0; i < 12; ++i)
        w->CoulPions[i] = static_cast<qint16>(i);
    p->changerCode(p->rangee(code));
}

void TestAccessibilite::composer(std::initializer_list<int> couleurs)
{
    int c = w->NbTrous == 4 ? 1 : 0;
    for (int v : couleurs) {
        if (v >= 0)
            p->poser(static_cast<qint16>(v), c);
        ++c;
    }
}

void TestAccessibilite::touche(int t, Qt::KeyboardModifiers m)
{
    const QString texte = t >= Qt::Key_0 && t <= Qt::Key_9 ? QString(QChar(t)) : QString();
    QKeyEvent appui(QEvent::KeyPress, t, m, 0, 0, 0, texte);
    QApplication::sendEvent(w->CanvPlateau, &appui);
    QKeyEvent relache(QEvent::KeyRelease, t, m, 0, 0, 0, texte);
    QApplication::sendEvent(w->CanvPlateau, &relache);
}

void TestAccessibilite::laisserDire()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QAccessibleInterface* TestAccessibilite::plateau() const
{
    return QAccessible::queryAccessibleInterface(w->CanvPlateau);
}

// A new game: sixteen rows from the bottom, the first being composed, the colours in
// play in the digit keys' order, the two buttons, the hood over the code and the state.
void TestAccessibilite::lePlateauMontreCeQueVoitLeJoueur()
{
    partie(4, 6, 1, {0, 1, 2, 3});
    QAccessibleInterface* b = plateau();
    QVERIFY(b);
    QVERIFY(dynamic_cast<PlateauAccessible*>(b));
    QCOMPARE(b->role(), QAccessible::Grouping);
    QCOMPARE(nom(b), QStringLiteral("Plateau"));
    QVERIFY(b->state().focusable);
    QCOMPARE(b->childCount(), 21);

    QCOMPARE(nom(rangee(0)), QStringLiteral("Rangée 1, en cours : vide, vide, vide, vide"));
    QVERIFY(rangee(0)->state().selected);
    QCOMPARE(nom(rangee(1)), QStringLiteral("Rangée 2"));
    QVERIFY(!rangee(1)->state().selected);
    QCOMPARE(nom(rangee(15)), QStringLiteral("Rangée 16"));
    QCOMPARE(rangee(0)->role(), QAccessible::List);
    QCOMPARE(nomsDesEnfants(rangee(0)), (QStringList{QStringLiteral("Rangée 1, trou 1, vide"), QStringLiteral("Rangée 1, trou 2, vide"),
                                                     QStringLiteral("Rangée 1, trou 3, vide"), QStringLiteral("Rangée 1, trou 4, vide")}));
    QCOMPARE(rangee(0)->child(2)->role(), QAccessible::ListItem);
    QCOMPARE(rangee(0)->child(2)->parent(), rangee(0));
    QCOMPARE(rangee(0)->indexOfChild(rangee(0)->child(2)), 2);
    QCOMPARE(b->indexOfChild(rangee(7)), 7);
    QVERIFY(rangee(0)->child(0)->state().focusable);
    QVERIFY(!rangee(1)->child(0)->state().focusable);

    QAccessibleInterface* pioche = b->child(PlateauAccessible::IndexPioche);
    QCOMPARE(nom(pioche), QStringLiteral("Pioche"));
    QCOMPARE(nomsDesEnfants(pioche), (QStringList{QStringLiteral("Couleur 1 : rouge"), QStringLiteral("Couleur 2 : orange"),
                                                  QStringLiteral("Couleur 3 : jaune"), QStringLiteral("Couleur 4 : vert clair"),
                                                  QStringLiteral("Couleur 5 : vert foncé"), QStringLiteral("Couleur 6 : turquoise")}));
    // Each pawn of the pick area is where the board draws it.
    const QPoint centre = p->pioche(3);
    QVERIFY(pioche->child(3)->rect().contains(w->CanvPlateau->mapToGlobal(centre)));
    QCOMPARE(b->childAt(w->CanvPlateau->mapToGlobal(centre).x(), w->CanvPlateau->mapToGlobal(centre).y()), pioche);

    QAccessibleInterface* ok = b->child(PlateauAccessible::IndexBoutonOk);
    QAccessibleInterface* eff = b->child(PlateauAccessible::IndexBoutonEff);
    QCOMPARE(ok->role(), QAccessible::PushButton);
    QCOMPARE(nom(ok), QStringLiteral("Valider"));
    QCOMPARE(nom(eff), QStringLiteral("Effacer"));
    QVERIFY(ok->actionInterface());
    QCOMPARE(ok->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(eff->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{QStringLiteral("Backspace")});

    QCOMPARE(nom(b->child(PlateauAccessible::IndexCapot)), QStringLiteral("Capot : la combinaison est cachée"));
    QAccessibleInterface* etat = b->child(PlateauAccessible::IndexEtat);
    QCOMPARE(etat->role(), QAccessible::Notification);
    QCOMPARE(nom(etat), QStringLiteral("Nouvelle partie : 4 trous, 6 couleurs, niveau Normal"));
    QCOMPARE(b->text(QAccessible::Description), nom(etat));
    QVERIFY(sansNom(b).isEmpty());
}

// What the rows say after pawns are dropped, check marks set and rows validated.
void TestAccessibilite::lesRangeesDisentPionsCochesEtReponses_data()
{
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("code");
    QTest::addColumn<QList<QList<int>>>("essais");   // validated rows, then the row being composed
    QTest::addColumn<QList<int>>("coches");          // holes of the current row checked, from 0
    QTest::addColumn<QStringList>("noms");           // the rows from the bottom, as many as given
    QTest::addColumn<QString>("etat");

    QTest::newRow("drops on the current row")
        << 4 << 6 << 1 << QList<int>{0, 1, 2, 3} << QList<QList<int>>{{5, -1, 1, -1}} << QList<int>{}
        << QStringList{QStringLiteral("Rangée 1, en cours : turquoise, vide, orange, vide"), QStringLiteral("Rangée 2")}
        << QStringLiteral("Nouvelle partie : 4 trous, 6 couleurs, niveau Normal");
    QTest::newRow("check marks are said after their hole")
        << 4 << 6 << 0 << QList<int>{0, 1, 2, 3} << QList<QList<int>>{{4, -1, -1, -1}} << QList<int>{0, 2}
        << QStringList{QStringLiteral("Rangée 1, en cours : vert foncé (coché), vide, vide (coché), vide")}
        << QStringLiteral("Nouvelle partie : 4 trous, 6 couleurs, niveau Débutant");
    QTest::newRow("a validated row has its answer, the next one is composed")
        << 4 << 6 << 1 << QList<int>{0, 1, 2, 3} << QList<QList<int>>{{1, 0, 2, 5}, {3}} << QList<int>{}
        << QStringList{QStringLiteral("Rangée 1 : orange, rouge, jaune, turquoise. Réponse : 1 noire, 2 blanches"),
                       QStringLiteral("Rangée 2, en cours : vert clair, vide, vide, vide"), QStringLiteral("Rangée 3")}
        << QStringLiteral("Rangée 1 : 1 noire, 2 blanches");
    QTest::newRow("six holes, no peg, then one white")
        << 6 << 8 << 1 << QList<int>{0, 1, 2, 3, 4, 5} << QList<QList<int>>{{6, 6, 7, 7, 6, 7}, {6, 6, 6, 6, 6, 0}, {}} << QList<int>{}
        << QStringList{QStringLiteral("Rangée 1 : bleu, bleu, violet, violet, bleu, violet. Réponse : aucune fiche"),
                       QStringLiteral("Rangée 2 : bleu, bleu, bleu, bleu, bleu, rouge. Réponse : 1 blanche"),
                       QStringLiteral("Rangée 3, en cours : vide, vide, vide, vide, vide, vide")}
        << QStringLiteral("Rangée 2 : 1 blanche");
    QTest::newRow("Expert: empty holes are said, and count")
        << 4 << 6 << 2 << QList<int>{0, -1, 2, -1} << QList<QList<int>>{{0, 1, -1, -1}, {}} << QList<int>{}
        << QStringList{QStringLiteral("Rangée 1 : rouge, orange, vide, vide. Réponse : 2 noires, 1 blanche"),
                       QStringLiteral("Rangée 2, en cours : vide, vide, vide, vide")}
        << QStringLiteral("Rangée 1 : 2 noires, 1 blanche");
}

void TestAccessibilite::lesRangeesDisentPionsCochesEtReponses()
{
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    QFETCH(QList<int>, code);
    QFETCH(QList<QList<int>>, essais);
    QFETCH(QList<int>, coches);
    QFETCH(QStringList, noms);
    QFETCH(QString, etat);

    p->nouvellePartie(trous, couleurs, niveau);
    for (int i = 0; i < 12; ++i)
        w->CoulPions[i] = static_cast<qint16>(i);
    Rangee r{};
    r.fill(-2);
    for (int i = 0; i < code.size(); ++i)
        r[(trous == 4 ? 1 : 0) + i] = static_cast<qint16>(code[i]);
    p->changerCode(r);

    for (int e = 0; e < essais.size(); ++e) {
        int c = trous == 4 ? 1 : 0;
        for (int v : essais[e]) {
            if (v >= 0)
                p->poser(static_cast<qint16>(v), c);
            ++c;
        }
        if (e + 1 < essais.size())
            p->valider();
    }
    for (int c : coches)
        p->cliquer(p->trou((trous == 4 ? 1 : 0) + c), Qt::ShiftModifier);

    QStringList lus;
    for (int k = 0; k < noms.size(); ++k)
        lus << nom(rangee(k));
    QCOMPARE(lus, noms);
    QCOMPARE(nom(plateau()->child(PlateauAccessible::IndexEtat)), etat);
    // Every hole says its row, its place and its colour, as the row does.
    QAccessibleInterface* courante = rangee(w->NoCoup);
    QVERIFY(courante->state().selected);
    QCOMPARE(courante->childCount(), trous);
    QVERIFY(noms.join(QString()).contains(nom(courante->child(0)).section(QStringLiteral(", "), 2)));
}

// Won in so many attempts, lost or given up: the state says it with the code, the hood
// shows the code, no row is being composed, and the notification shows again.
void TestAccessibilite::laFinDePartieEstDiteAvecLaCombinaison_data()
{
    QTest::addColumn<QString>("fin");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<QString>("derniere");   // the name of the last row played

    QTest::newRow("won at once") << "gagne1" << 1 << QStringLiteral("Gagné du premier coup !")
                                 << QStringLiteral("Rangée 1 : rouge, orange, jaune, vert clair. Réponse : 4 noires");
    QTest::newRow("won in three") << "gagne3" << 1 << QStringLiteral("Gagné en 3 coups !")
                                  << QStringLiteral("Rangée 3 : rouge, orange, jaune, vert clair. Réponse : 4 noires");
    QTest::newRow("lost after sixteen rows") << "perdu" << 1 << QStringLiteral("Perdu ! La combinaison était : rouge, orange, jaune, vert clair.")
                                             << QStringLiteral("Rangée 16 : vide, vide, vide, vide. Réponse : aucune fiche");
    QTest::newRow("given up") << "abandon" << 1 << QStringLiteral("Partie abandonnée. La combinaison était : rouge, orange, jaune, vert clair.")
                              << QStringLiteral("Rangée 2 : orange, vide, vide, vide. Réponse : 1 blanche");
    QTest::newRow("Expert code with empty holes") << "gagne1e" << 2 << QStringLiteral("Gagné du premier coup !")
                                                  << QStringLiteral("Rangée 1 : rouge, vide, jaune, vide. Réponse : 4 noires");
}

void TestAccessibilite::laFinDePartieEstDiteAvecLaCombinaison()
{
    QFETCH(QString, fin);
    QFETCH(int, niveau);
    QFETCH(QString, etat);
    QFETCH(QString, derniere);

    if (fin == QLatin1String("gagne1e"))
        partie(4, 6, niveau, {0, -1, 2, -1});
    else
        partie(4, 6, niveau, {0, 1, 2, 3});
    p->f().lecteurEcran = true;
    QCOMPARE(plateau()->childCount(), 21);  // told from here on

    if (fin == QLatin1String("gagne1")) {
        composer({0, 1, 2, 3});
        p->valider();
    } else if (fin == QLatin1String("gagne1e")) {
        composer({0, -1, 2, -1});
        p->valider();
    } else if (fin == QLatin1String("gagne3")) {
        composer({1, 0, 2, 3});
        p->valider();
        p->valider();
        composer({0, 1, 2, 3});
        p->valider();
    } else if (fin == QLatin1String("perdu")) {
        for (int k = 0; k < 16; ++k)
            p->valider();
    } else {
        p->valider();
        composer({1});
        p->f().reponsesDialogue = {2};
        w->_OptionsVoirComb_Action();
    }
    laisserDire();

    QCOMPARE(nom(plateau()->child(PlateauAccessible::IndexEtat)), etat);
    QCOMPARE(nom(rangee(w->NoCoup)), derniere);
    for (int k = 0; k < 16; ++k)
        QVERIFY(!rangee(k)->state().selected);
    const QString code = fin == QLatin1String("gagne1e") ? QStringLiteral("rouge, vide, jaune, vide")
                                                        : QStringLiteral("rouge, orange, jaune, vert clair");
    QCOMPARE(nom(plateau()->child(PlateauAccessible::IndexCapot)), QStringLiteral("Combinaison : ") + code);

    // Told once, after the row's answer: the notification shows with the result.
    QStringList montrees;
    for (const auto& e : std::as_const(p->f().evenementsAccessibles)) {
        if (e.type == QAccessible::ObjectShow && e.interface && e.interface->role() == QAccessible::Notification)
            montrees << e.nom;
    }
    QVERIFY2(!montrees.isEmpty(), "no notification shown");
    QCOMPARE(montrees.last(), etat);
    QCOMPARE(montrees.count(etat), 1);
}

// With a screen reader listening and the board holding the keyboard, the ringed hole is
// the focus: moving the ring focuses a hole by its words, a colour placed renames it, and
// a validation tells the row's answer after the ring has gone to the next row.
void TestAccessibilite::leFocusSuitLAnneauEtLesReponsesSontAnnoncees()
{
    partie(4, 6, 1, {0, 1, 2, 3});
    w->show();
    QApplication::setActiveWindow(w);
    w->CanvPlateau->setFocus();
    QVERIFY(w->CanvPlateau->hasFocus());
    p->f().lecteurEcran = true;
    QVERIFY(plateau());
    laisserDire();
    p->f().evenementsAccessibles.clear();

    const auto focus = [this] {
        QStringList l;
        for (const auto& e : std::as_const(p->f().evenementsAccessibles)) {
            if (e.type == QAccessible::Focus)
                l << e.nom;
        }
        return l;
    };
    const auto renommes = [this] {
        QStringList l;
        for (const auto& e : std::as_const(p->f().evenementsAccessibles)) {
            if (e.type == QAccessible::NameChanged)
                l << e.nom;
        }
        return l;
    };

    touche(Qt::Key_Right);
    laisserDire();
    QCOMPARE(focus(), QStringList{QStringLiteral("Rangée 1, trou 2, vide")});
    QCOMPARE(nom(plateau()->focusChild()), QStringLiteral("Rangée 1, trou 2, vide"));
    QVERIFY(plateau()->focusChild()->state().focused);
    QVERIFY(!plateau()->state().focused);

    // Down puts the first colour in the ringed hole, which keeps the ring: renamed in place.
    p->f().evenementsAccessibles.clear();
    touche(Qt::Key_Down);
    laisserDire();
    QVERIFY(focus().isEmpty());
    QVERIFY2(renommes().contains(QStringLiteral("Rangée 1, trou 2, rouge")), qPrintable(renommes().join(QLatin1Char('|'))));

    // A digit fills the hole and moves the ring on.
    p->f().evenementsAccessibles.clear();
    touche(Qt::Key_3);
    laisserDire();
    QVERIFY(renommes().contains(QStringLiteral("Rangée 1, trou 2, jaune")));
    QCOMPARE(focus(), QStringList{QStringLiteral("Rangée 1, trou 3, vide")});

    // Return: the answer, then the ring on the next row, then the answer told.
    touche(Qt::Key_Left);
    touche(Qt::Key_Left);
    touche(Qt::Key_2);
    laisserDire();
    p->f().evenementsAccessibles.clear();
    touche(Qt::Key_Return);
    laisserDire();
    QCOMPARE(w->NoCoup, 1);
    QVERIFY(renommes().contains(QStringLiteral("Rangée 1 : orange, jaune, vide, vide. Réponse : 2 blanches")));
    QCOMPARE(focus(), QStringList{QStringLiteral("Rangée 2, trou 1, vide")});
    const auto& evenements = p->f().evenementsAccessibles;
    QVERIFY(!evenements.isEmpty());
    QCOMPARE(evenements.last().type, QAccessible::ObjectShow);
    QCOMPARE(evenements.last().nom, QStringLiteral("Rangée 1 : 2 blanches"));

    // A click hides the ring: the focus goes back to the board.
    p->f().evenementsAccessibles.clear();
    p->cliquer(QPoint(120, 200));
    laisserDire();
    QCOMPARE(focus(), QStringList{QStringLiteral("Plateau")});
    QVERIFY(plateau()->focusChild() == nullptr);
    QVERIFY(plateau()->state().focused);
    w->hide();
}

// The buttons' press action is the key's press: Return validates, Backspace clears, and
// both are refused while the board is busy.
void TestAccessibilite::lesBoutonsSePressentCommeLeursTouches()
{
    partie(4, 6, 1, {0, 1, 2, 3});
    composer({1, 2});
    QAccessibleInterface* ok = plateau()->child(PlateauAccessible::IndexBoutonOk);
    QAccessibleInterface* eff = plateau()->child(PlateauAccessible::IndexBoutonEff);

    eff->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w->Essai[1][0], qint16(1));  // posted: nothing yet
    QCoreApplication::sendPostedEvents();
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));

    composer({1, 2});
    Fncts::DrapMenu = false;
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->NoCoup, qint16(0));
    Fncts::DrapMenu = true;

    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w->NoCoup, qint16(1));
    QCOMPARE(nom(rangee(0)), QStringLiteral("Rangée 1 : orange, jaune, vide, vide. Réponse : 2 blanches"));
}

// Cheating puts the picture on the board: a child named, with the reason as its description.
void TestAccessibilite::lImageDeTricheApparaitAvecSonExplication()
{
    partie(4, 6, 1, {0, 1, 2, 3});
    p->f().lecteurEcran = true;
    QCOMPARE(plateau()->childCount(), 21);
    p->cliquer(PartieDeTest::Capot);
    laisserDire();
    QCOMPARE(plateau()->childCount(), 22);
    QAccessibleInterface* triche = plateau()->child(PlateauAccessible::IndexTriche);
    QCOMPARE(triche->role(), QAccessible::Graphic);
    QCOMPARE(nom(triche), QStringLiteral("Image de triche"));
    QCOMPARE(triche->text(QAccessible::Description), Localisation::Txt_Triche());
    QVERIFY(triche->rect().contains(w->CanvPlateau->mapToGlobal(QPoint(20, 30))));
    bool reordonne = false;
    for (const auto& e : std::as_const(p->f().evenementsAccessibles))
        reordonne |= e.type == QAccessible::ObjectReorder;
    QVERIFY(reordonne);
    // The hood went back over the code.
    QCOMPARE(nom(plateau()->child(PlateauAccessible::IndexCapot)), QStringLiteral("Capot : la combinaison est cachée"));
}

// The twelve colours, in each language the program speaks, as the pick area says them.
void TestAccessibilite::lesCouleursSontDitesDansChaqueLangue_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QStringList>("noms");
    QTest::newRow("fr") << "fr" << Couleurs;
    QTest::newRow("de") << "de"
                        << QStringList{QStringLiteral("rot"), QStringLiteral("orange"), QStringLiteral("gelb"), QStringLiteral("hellgrün"),
                                       QStringLiteral("dunkelgrün"), QStringLiteral("türkis"), QStringLiteral("blau"), QStringLiteral("violett"),
                                       QStringLiteral("rosa"), QStringLiteral("braun"), QStringLiteral("weiß"), QStringLiteral("schwarz")};
    QTest::newRow("en") << "en"
                        << QStringList{QStringLiteral("red"), QStringLiteral("orange"), QStringLiteral("yellow"), QStringLiteral("light green"),
                                       QStringLiteral("dark green"), QStringLiteral("turquoise"), QStringLiteral("blue"), QStringLiteral("purple"),
                                       QStringLiteral("pink"), QStringLiteral("brown"), QStringLiteral("white"), QStringLiteral("black")};
    QTest::newRow("es") << "es"
                        << QStringList{QStringLiteral("rojo"), QStringLiteral("naranja"), QStringLiteral("amarillo"), QStringLiteral("verde claro"),
                                       QStringLiteral("verde oscuro"), QStringLiteral("turquesa"), QStringLiteral("azul"), QStringLiteral("violeta"),
                                       QStringLiteral("rosa"), QStringLiteral("marrón"), QStringLiteral("blanco"), QStringLiteral("negro")};
    QTest::newRow("it") << "it"
                        << QStringList{QStringLiteral("rosso"), QStringLiteral("arancione"), QStringLiteral("giallo"), QStringLiteral("verde chiaro"),
                                       QStringLiteral("verde scuro"), QStringLiteral("turchese"), QStringLiteral("blu"), QStringLiteral("viola"),
                                       QStringLiteral("rosa"), QStringLiteral("marrone"), QStringLiteral("bianco"), QStringLiteral("nero")};
}

void TestAccessibilite::lesCouleursSontDitesDansChaqueLangue()
{
    QFETCH(QString, langue);
    QFETCH(QStringList, noms);
    partie(6, 12, 1, {0, 1, 2, 3, 4, 5});
    Table table(langue);
    // What follows the colour's number: "Couleur 1 : rouge", "Colour 1: red", ...
    QStringList lus;
    for (const QString& n : nomsDesEnfants(plateau()->child(PlateauAccessible::IndexPioche)))
        lus << n.section(QStringLiteral(": "), -1);
    QCOMPARE(lus, noms);
}

// The control window's picture is read as a text: the row being composed and its answer.
void TestAccessibilite::laFenetreDeControleDitSaReponse()
{
    partie(4, 6, 1, {0, 1, 2, 3});
    composer({0, -1, 2});
    w->_OptionsControle_Action();
    wControle* controle = w->findChild<wControle*>();
    QVERIFY(controle);
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(controle);
    QCOMPARE(nom(fenetre), QStringLiteral("Contrôle"));
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(controle->CanvControle());
    QCOMPARE(image->role(), QAccessible::StaticText);
    QCOMPARE(nom(image), QStringLiteral("Rangée en cours : rouge, vide, jaune, vide. Réponse : 2 noires"));
    p->poser(3, 4);
    QCOMPARE(nom(image), QStringLiteral("Rangée en cours : rouge, vide, jaune, vert clair. Réponse : 3 noires"));
    QVERIFY(sansNom(fenetre).isEmpty());
    w->_OptionsControle_Action();
}

// The new-game dialog's menus are named by their labels, the preferences window and its
// slider have names, and no control of either dialog or of the about window is unnamed.
void TestAccessibilite::lesDialoguesNommentChaqueControle()
{
    partie(4, 6, 1, {0, 1, 2, 3});
    {
        WinNouvPart dialogue(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&dialogue);
        QCOMPARE(nom(i), QStringLiteral("Nouvelle partie"));
        const QList<QPair<QComboBox*, QString>> menus = {
            {dialogue.PopupTypPlateau, QStringLiteral("Plateau :")},
            {dialogue.PopupNbCouleurs, QStringLiteral("Nombre de couleurs :")},
            {dialogue.PopupNiveau, QStringLiteral("Niveau :")},
        };
        for (const auto& [menu, etiquette] : menus) {
            const auto relations = QAccessible::queryAccessibleInterface(menu)->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(nom(relations.first().first), etiquette);
        }
        QCOMPARE(sansNom(i), QStringList());
    }
    {
        WinPref dialogue(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&dialogue);
        QCOMPARE(dialogue.windowTitle(), QString());
        QCOMPARE(nom(i), QStringLiteral("Préférences"));
        QCOMPARE(nom(QAccessible::queryAccessibleInterface(dialogue.SliderVol)), QStringLiteral("Volume :"));
        QCOMPARE(sansNom(i), QStringList());
    }
    {
        WinInfos dialogue(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&dialogue);
        QCOMPARE(nom(i), QStringLiteral("À propos de Pioncode"));
        QCOMPARE(nom(QAccessible::queryAccessibleInterface(dialogue.CanvIcon)), QStringLiteral("Pioncode"));
        QCOMPARE(nom(QAccessible::queryAccessibleInterface(dialogue.TexteInfo)), QStringLiteral("À propos de Pioncode"));
        QCOMPARE(sansNom(i), QStringList());
        dialogue.PreparerRappelDon();
        QCOMPARE(nom(QAccessible::queryAccessibleInterface(dialogue.TexteInfo)), QStringLiteral("Faire un don"));
        QCOMPARE(sansNom(i), QStringList());
    }
}

// The web and mail links and the tool's logo are links that a press opens, as a click does.
void TestAccessibilite::lesLiensDeLaFenetreAProposSOuvrentParLeurAction()
{
    WinInfos dialogue(w);
    const QList<QPair<QLabel*, QString>> liens = {
        {dialogue.Web2, WinInfos::AdresseSiteWeb()},
        {dialogue.Email2, WinInfos::AdresseMail()},
        {dialogue.CanvDevLogo, WinInfos::UrlOutilDev().toString()},
    };
    QList<QUrl> attendues = {QUrl(WinInfos::AdresseSiteWeb()), WinInfos::UrlMail(App::VersionCourte(), Fncts::TypeCompil()),
                             WinInfos::UrlOutilDev()};
    for (const auto& [lien, nomLien] : liens) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lien);
        QCOMPARE(i->role(), QAccessible::Link);
        QCOMPARE(nom(i), nomLien);
        QVERIFY(i->actionInterface());
        QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(p->f().urls, attendues);
}

PIONCODE_TEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
