// SPDX-License-Identifier: GPL-3.0-or-later
// Input made while the board is busy (a validation with its pegs, the slide of the drop
// zone, the copy of the row): refused whether the program meets it during the busy period
// or finds it in the queue afterwards, so that no attempt is validated by a key or a click
// made before the player saw the answer. Keys that compose the row are the exception:
// typed ahead, they play in order once the board is free.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "support/FakePlatform.h"
#include "support/PartieDeTest.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <memory>

using Rangee = PartieDeTest::Rangee;

namespace {

// The ticks of a validation of four pawns that goes on: the could-win sound (10), four
// pegs 20 apart; the slide and the copy of the row come after.
constexpr quint64 PendantLesFiches = 30;
constexpr quint64 ApresLesFiches = 95;

// A key pressed and released on the window, as the keyboard delivers it.
void taper(QWidget* w, int touche, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = QString())
{
    QKeyEvent appui(QEvent::KeyPress, touche, m, 0, 0, 0, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, m, 0, 0, 0, texte);
    QApplication::sendEvent(w, &relache);
}

}

class TestOccupe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void unGesteFaitPendantLaValidationNeValidePasLaRangeeSuivante_data();
    void unGesteFaitPendantLaValidationNeValidePasLaRangeeSuivante();
    void lesTouchesTapeesEnAvancePassentDansLOrdre();
    void uneToucheEnAvanceAttendLaFinDuGlisser();

private:
    // Validates the current row (with Shift: copied onto the next one) while geste runs
    // at tick moment of the validation: directly (met during the busy period) or posted
    // to the queue (found there afterwards).
    void validerAvec(quint64 moment, bool enFile, const std::function<void()>& geste, Qt::KeyboardModifiers m);

    std::unique_ptr<PartieDeTest> p;
    WinMain* w = nullptr;
};

void TestOccupe::init()
{
    p = std::make_unique<PartieDeTest>();
    w = &p->fenetre();
    w->Sfx = true;
    App::instance()->initProg = true;
    Fncts::DrapMenu = true;
    // The program's own waits handle the events, as the real loop does.
    p->f().traiterVraimentEvenements = true;
}

void TestOccupe::cleanup()
{
    p->f().surAttente = nullptr;
    p.reset();
    w = nullptr;
}

void TestOccupe::validerAvec(quint64 moment, bool enFile, const std::function<void()>& geste, Qt::KeyboardModifiers m)
{
    const quint64 debut = p->f().ticks();
    bool fait = false;
    p->f().surAttente = [this, debut, moment, enFile, geste, &fait] {
        if (fait || p->f().ticks() - debut < moment)
            return;
        fait = true;
        if (enFile)
            QMetaObject::invokeMethod(w, geste, Qt::QueuedConnection);
        else
            geste();
    };
    p->valider(m);
    p->f().surAttente = nullptr;
    QVERIFY(fait);
    // Whatever is left in the queue now meets a free board.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void TestOccupe::unGesteFaitPendantLaValidationNeValidePasLaRangeeSuivante_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<quint64>("moment");
    QTest::addColumn<bool>("enFile");
    QTest::addColumn<int>("bips");

    for (const bool enFile : {false, true}) {
        const char* ou = enFile ? "found in the queue" : "met while busy";
        QTest::addRow("Return during the pegs, %s", ou) << QStringLiteral("Return") << PendantLesFiches << enFile << 1;
        QTest::addRow("Return during the slide and the copy, %s", ou) << QStringLiteral("Return") << ApresLesFiches << enFile << 1;
        QTest::addRow("Delete during the copy, %s", ou) << QStringLiteral("Delete") << ApresLesFiches << enFile << 1;
        QTest::addRow("a click on the green button during the pegs, %s", ou) << QStringLiteral("clic") << PendantLesFiches << enFile << 0;
        QTest::addRow("a click on the green button during the copy, %s", ou) << QStringLiteral("clic") << ApresLesFiches << enFile << 0;
        QTest::addRow("Ctrl+Z (clear the row) during the copy, %s", ou) << QStringLiteral("Ctrl+Z") << ApresLesFiches << enFile << 0;
    }
}

void TestOccupe::unGesteFaitPendantLaValidationNeValidePasLaRangeeSuivante()
{
    QFETCH(QString, geste);
    QFETCH(quint64, moment);
    QFETCH(bool, enFile);
    QFETCH(int, bips);
    p->nouvellePartie(4, 6, 0, {0, 1, 2, 3});
    w->show();
    const Rangee essai = p->rangee({1, 0, 3, 2});
    p->composer(essai);
    p->f().effacer();

    const std::function<void()> action = [this, geste] {
        if (geste == QLatin1String("Return"))
            taper(w, Qt::Key_Return);
        else if (geste == QLatin1String("Delete"))
            taper(w, Qt::Key_Delete);
        else if (geste == QLatin1String("clic"))
            p->cliquer(PartieDeTest::BoutonOk);
        else
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    };
    // With Shift: the answered row is copied onto the next one, which a second
    // validation, a clearing or a copy would change.
    validerAvec(moment, enFile, action, Qt::ShiftModifier);

    QCOMPARE(w->NoCoup, qint16(1));
    QCOMPARE(p->ligne(), essai);
    QCOMPARE(p->pionsAffiches(), essai);
    QCOMPARE(p->f().beeps, bips);
    QCOMPARE(p->f().sons.count(QStringLiteral("Glass")) + p->f().sons.count(QStringLiteral("RadioBeep_t")), 1);
    QCOMPARE(p->f().sons.count(QStringLiteral("Whit")), 0);
    QCOMPARE(p->f().boites, QStringList());
    QCOMPARE(Fncts::DrapMenu, true);
    QCOMPARE(App::instance()->OpEnCours, false);
}

void TestOccupe::lesTouchesTapeesEnAvancePassentDansLOrdre()
{
    // "1 2 3 4 Return 5 6 7 8" without a pause (four white pegs, 20 ticks apart): 5 and 6 come during the pegs, a stray
    // Return among them, 3 and 4 only after the pegs, found in the queue.
    p->nouvellePartie(4, 8, 1, {3, 2, 1, 0});
    w->show();
    taper(w, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    taper(w, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    taper(w, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    taper(w, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QCOMPARE(p->ligne(), p->rangee({0, 1, 2, 3}));
    p->f().effacer();

    const quint64 debut = p->f().ticks();
    QList<int> restantes{Qt::Key_5, Qt::Key_6, Qt::Key_Return, Qt::Key_7, Qt::Key_8};
    const QList<quint64> moments{20, 40, 50, 95, 100};
    int suivante = 0;
    p->f().surAttente = [&] {
        if (suivante >= restantes.size() || p->f().ticks() - debut < moments.at(suivante))
            return;
        const int touche = restantes.at(suivante);
        const QString texte = touche == Qt::Key_Return ? QString() : QString(QChar(u'1' + (touche - Qt::Key_1)));
        auto geste = [this, touche, texte] { taper(w, touche, Qt::NoModifier, texte); };
        if (moments.at(suivante) >= 90)
            QMetaObject::invokeMethod(w, geste, Qt::QueuedConnection);
        else
            geste();
        ++suivante;
    };
    taper(w, Qt::Key_Return);
    p->f().surAttente = nullptr;
    QCOMPARE(suivante, restantes.size());
    QTRY_COMPARE(p->ligne(), p->rangee({4, 5, 6, 7}));

    QCOMPARE(w->NoCoup, qint16(1));
    QCOMPARE(p->ligne(0), p->rangee({0, 1, 2, 3}));
    QCOMPARE(p->pionsAffiches(), p->rangee({4, 5, 6, 7}));
    // The Return typed ahead was refused aloud, and only it.
    QCOMPARE(p->f().beeps, 1);
    QCOMPARE(p->f().sons.count(QStringLiteral("Pong2003")), 4);
    QCOMPARE(w->touchesEnAvance.size(), 0);
}

void TestOccupe::uneToucheEnAvanceAttendLaFinDuGlisser()
{
    // A key typed ahead that finds the player dragging a pawn waits for the drop.
    p->nouvellePartie(4, 6, 0);
    w->show();
    App::instance()->OpEnCours = true;
    w->touchesEnAvance.append({Qt::Key_1, Qt::NoModifier, 0});
    w->EnableMenuBoutons();
    QCoreApplication::processEvents();
    QCOMPARE(p->ligne(), p->rangee({-1, -1, -1, -1}));
    QCOMPARE(w->touchesEnAvance.size(), 1);

    App::instance()->OpEnCours = false;
    p->poser(p->couleur(3), 4);
    QTRY_COMPARE(p->ligne(), p->rangee({0, -1, -1, 3}));
}

PIONCODE_TEST_MAIN(TestOccupe)
#include "tst_occupe.moc"
