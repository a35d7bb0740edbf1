// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog, the placeholder splitter, pauses, beeps and the small helpers.
#include "shell/Fncts.h"

#include "shell/Son.h"
#include "support/FakePlatform.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

// Tests the Fncts helpers. Most run against a FakePlatform that records dialogs, boxes, beeps,
// sounds and ticks. The tests whose names mention the real dialog remove it and drive an actual
// QMessageBox.
class TestFncts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void fracTexteDonneLeSegmentDemande_data();
    void fracTexteDonneLeSegmentDemande();
    void fracTexteHorsLimitesRapporteEtRendVide_data();
    void fracTexteHorsLimitesRapporteEtRendVide();

    void myDialogBoxTransmetLesBoutonsEtRendLeResultat_data();
    void myDialogBoxTransmetLesBoutonsEtRendLeResultat();
    void myDialogBoxSansActionRapporteMaisMontreLeDialogue();
    void myDialogBoxMessageVideDevientUnEspace();
    void myDialogBoxRestaureDrapMenu_data();
    void myDialogBoxRestaureDrapMenu();
    void myDialogBoxLeveDrapDiagBoxPendantLeDialogue();

    void pauseAttendLeNombreDeTicks_data();
    void pauseAttendLeNombreDeTicks();
    void pauseAvecTraitementTraiteLesEvenements();
    void beepNbTEspaceLesBipsDeDixTicks_data();
    void beepNbTEspaceLesBipsDeDixTicks();

    void decPosCtrlDescendLesCurseursEtLesBarres();
    void typeCompilNommeLaCibleReelle();
    void playTJoueLeSonAuVolumeDonne();

    void leVraiDialogueMontreRolesLegendesEtTexteBrut();
    void leVraiDialogueRendAnnulerSurEchap();
    void echapDuVraiDialogueChoisitCeQuiNeChangeRien_data();
    void echapDuVraiDialogueChoisitCeQuiNeChangeRien();
    void leVraiDialogueMontreToutEnTexteBrut();
    void leVraiDialogueRendLAlternatif();

private:
    // The test owns this object. It is created and installed before each test and uninstalled and
    // deleted after.
    FakePlatform* fausse = nullptr;
};

void TestFncts::init()
{
    // Both flags are reset before each test, so a test that changes them cannot affect the next
    // one.
    fausse = new FakePlatform;
    installerPlatform(fausse);
    Fncts::DrapMenu = true;
    Fncts::DrapDiagBox = false;
}

void TestFncts::cleanup()
{
    // The fake is uninstalled before it is deleted, so the installed platform never points at
    // freed memory.
    installerPlatform(nullptr);
    delete fausse;
    fausse = nullptr;
}

// Segments are separated by "¿%" and numbered from 1. For example, "a¿%b c¿%d" with n=2 gives "b
// c".
void TestFncts::fracTexteDonneLeSegmentDemande_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("segment");

    const QString deux = QStringLiteral("a¿%b c¿%d");
    QTest::newRow("no placeholder: the whole text") << QStringLiteral("tout") << 1 << QStringLiteral("tout");
    QTest::newRow("two placeholders, first") << deux << 1 << QStringLiteral("a");
    QTest::newRow("two placeholders, middle keeps its spaces") << deux << 2 << QStringLiteral("b c");
    QTest::newRow("two placeholders, last") << deux << 3 << QStringLiteral("d");
    QTest::newRow("empty segment at the end counts") << QStringLiteral("niveau ¿%") << 2 << QString();
    QTest::newRow("adjacent placeholders give an empty segment") << QStringLiteral("x¿%¿%y") << 2 << QString();
    QTest::newRow("after adjacent placeholders") << QStringLiteral("x¿%¿%y") << 3 << QStringLiteral("y");
    // A "¿" not directly followed by "%" is ordinary text, so segment 1 is "¿ %".
    QTest::newRow("a lone ¿ is not a placeholder") << QStringLiteral("¿ %¿%") << 1 << QStringLiteral("¿ %");
}

void TestFncts::fracTexteDonneLeSegmentDemande()
{
    QFETCH(QString, texte);
    QFETCH(int, n);
    QFETCH(QString, segment);

    QCOMPARE(Fncts::FracTexte(texte, static_cast<qint16>(n)), segment);
    // A valid request raises no error box.
    QCOMPARE(fausse->boites.size(), 0);
}

// "a¿%b¿%c" has three segments, so 0, 4 and -1 are all out of range.
void TestFncts::fracTexteHorsLimitesRapporteEtRendVide_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("zero") << 0;
    QTest::newRow("one past the last") << 4;
    QTest::newRow("negative") << -1;
}

void TestFncts::fracTexteHorsLimitesRapporteEtRendVide()
{
    QFETCH(int, n);
    const QString texte = QStringLiteral("a¿%b¿%c");

    QCOMPARE(Fncts::FracTexte(texte, static_cast<qint16>(n)), QString());
    // The report holds the requested number and the whole text. It is shown as a box with no beep.
    QCOMPARE(fausse->boites,
             QStringList{QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = %1\n \n%2").arg(n).arg(texte)});
    QCOMPARE(fausse->beeps, 0);
}

void TestFncts::myDialogBoxTransmetLesBoutonsEtRendLeResultat_data()
{
    QTest::addColumn<QString>("annuler");
    QTest::addColumn<QString>("alternatif");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<int>("resultat");

    // reponse is the answer queued into the fake. An answer outside 0 to 3 comes back as 0.
    QTest::newRow("one button, pressed") << QString() << QString() << 1 << 1;
    QTest::newRow("cancel pressed") << QStringLiteral("Annuler") << QString() << 2 << 2;
    QTest::newRow("alternate pressed") << QStringLiteral("Annuler") << QStringLiteral("Ne pas enregistrer") << 3 << 3;
    QTest::newRow("closed by other means") << QStringLiteral("Annuler") << QString() << 0 << 0;
    QTest::newRow("unknown answer counts as none") << QString() << QString() << 7 << 0;
}

void TestFncts::myDialogBoxTransmetLesBoutonsEtRendLeResultat()
{
    QFETCH(QString, annuler);
    QFETCH(QString, alternatif);
    QFETCH(int, reponse);
    QFETCH(int, resultat);
    fausse->reponsesDialogue << static_cast<qint16>(reponse);

    const qint16 r = Fncts::MyDialogBox(QStringLiteral("Message"), QStringLiteral("Détail"), QStringLiteral("Enregistrer"),
                                        annuler, alternatif, 1);

    QCOMPARE(r, static_cast<qint16>(resultat));
    QCOMPARE(fausse->dialogues.size(), 1);
    const DialogueMessage& d = fausse->dialogues.first();
    QCOMPARE(d.message, QStringLiteral("Message"));
    QCOMPARE(d.explication, QStringLiteral("Détail"));
    QCOMPARE(d.btnAction, QStringLiteral("Enregistrer"));
    QCOMPARE(d.btnAnnuler, annuler);
    QCOMPARE(d.btnAlternatif, alternatif);
    QCOMPARE(d.icone, qint16(1));
    QCOMPARE(fausse->boites.size(), 0);
}

void TestFncts::myDialogBoxSansActionRapporteMaisMontreLeDialogue()
{
    // With an empty action button an error box is logged first, and the dialog is still shown
    // after it, as the journal order shows.
    Fncts::MyDialogBox(QStringLiteral("Message"), QString(), QString(), QString(), QString(), 0);

    QCOMPARE(fausse->journal, (QStringList{QStringLiteral("box:Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''"),
                                           QStringLiteral("dialog:Message")}));
}

void TestFncts::myDialogBoxMessageVideDevientUnEspace()
{
    // An empty message is shown as a single space.
    Fncts::MyDialogBox(QString(), QString(), QStringLiteral("Ok"), QString(), QString(), 0);
    QCOMPARE(fausse->dialogues.first().message, QStringLiteral(" "));
}

void TestFncts::myDialogBoxRestaureDrapMenu_data()
{
    QTest::addColumn<bool>("avant");
    QTest::newRow("idle before") << true;
    QTest::newRow("busy before") << false;
}

// DrapMenu reads false while the dialog is up and gets its old value back afterwards, for both
// starting values.
void TestFncts::myDialogBoxRestaureDrapMenu()
{
    QFETCH(bool, avant);
    Fncts::DrapMenu = avant;
    bool pendant = true;
    fausse->surDialogue = [&pendant](const DialogueMessage&) { pendant = Fncts::DrapMenu; };

    Fncts::MyDialogBox(QStringLiteral("?"), QString(), QStringLiteral("Ok"), QString(), QString(), 0);

    QCOMPARE(pendant, false);
    QCOMPARE(Fncts::DrapMenu, avant);
}

// While the dialog is up DrapDiagBox is set and an arrow override cursor is active. Both are
// cleared once it closes.
void TestFncts::myDialogBoxLeveDrapDiagBoxPendantLeDialogue()
{
    bool drapeau = false;
    Qt::CursorShape curseur = Qt::BlankCursor;
    fausse->surDialogue = [&](const DialogueMessage&) {
        drapeau = Fncts::DrapDiagBox;
        curseur = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BlankCursor;
    };

    Fncts::MyDialogBox(QStringLiteral("?"), QString(), QStringLiteral("Ok"), QString(), QString(), 0);

    QVERIFY(drapeau);
    QCOMPARE(curseur, Qt::ArrowCursor);
    QCOMPARE(Fncts::DrapDiagBox, false);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestFncts::pauseAttendLeNombreDeTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::newRow("zero returns at once") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("a peg") << 20;
    QTest::newRow("longest") << 40;
}

// Pause advances the fake clock by exactly the requested ticks. Without processing, no events are
// handled.
void TestFncts::pauseAttendLeNombreDeTicks()
{
    QFETCH(int, ticks);
    const quint64 debut = fausse->ticks();

    Fncts::Pause(static_cast<quint16>(ticks), false);

    QCOMPARE(fausse->ticks() - debut, quint64(ticks));
    QCOMPARE(fausse->evenementsTraites, 0);
}

void TestFncts::pauseAvecTraitementTraiteLesEvenements()
{
    // With processing, events are handled once per tick: five ticks give five.
    Fncts::Pause(5, true);
    QCOMPARE(fausse->evenementsTraites, 5);
}

// n beeps take (n-1)*10 ticks. For example, 3 beeps take 20 ticks, one beep takes none and a
// negative count does nothing.
void TestFncts::beepNbTEspaceLesBipsDeDixTicks_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("ticks");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative does nothing") << -2 << 0;
    QTest::newRow("one, no pause") << 1 << 0;
    QTest::newRow("three over twenty ticks") << 3 << 20;
}

void TestFncts::beepNbTEspaceLesBipsDeDixTicks()
{
    QFETCH(int, nombre);
    QFETCH(int, ticks);
    const quint64 debut = fausse->ticks();

    Fncts::BeepNbT(static_cast<qint16>(nombre));

    QCOMPARE(fausse->beeps, std::max(nombre, 0));
    QCOMPARE(fausse->ticks() - debut, quint64(ticks));
}

// Only sliders and progress bars move, down by 2 and 3 pixels. Line edits and buttons stay put and
// x never changes.
void TestFncts::decPosCtrlDescendLesCurseursEtLesBarres()
{
    QDialog fenetre;
    auto* champ = new QLineEdit(&fenetre);
    auto* curseur = new QSlider(&fenetre);
    auto* barre = new QProgressBar(&fenetre);
    auto* bouton = new QPushButton(&fenetre);
    for (QWidget* w : {static_cast<QWidget*>(champ), static_cast<QWidget*>(curseur), static_cast<QWidget*>(barre),
                       static_cast<QWidget*>(bouton)})
        w->move(10, 50);

    Fncts::DecPosCtrl(&fenetre);

    QCOMPARE(champ->y(), 50);
    QCOMPARE(curseur->y(), 52);
    QCOMPARE(barre->y(), 53);
    QCOMPARE(bouton->y(), 50);
    QCOMPARE(curseur->x(), 10);
}

// The description must start with "Linux ", name the Qt version and CPU architecture the test was
// built with, and end with a part in parentheses.
void TestFncts::typeCompilNommeLaCibleReelle()
{
    const QString cible = Fncts::TypeCompil();
    QVERIFY2(cible.startsWith(QStringLiteral("Linux ")), qPrintable(cible));
    QVERIFY2(cible.contains(QStringLiteral(" - Qt ") + QStringLiteral(QT_VERSION_STR)), qPrintable(cible));
    QVERIFY2(cible.contains(QSysInfo::buildCpuArchitecture()), qPrintable(cible));
    QVERIFY2(cible.endsWith(QLatin1Char(')')) && cible.contains(QStringLiteral(" (")), qPrintable(cible));
}

// The file path need not exist: the fake records only the sound's name and the volume it was
// played at.
void TestFncts::playTJoueLeSonAuVolumeDonne()
{
    Son son(QStringLiteral("Glass"), QStringLiteral("/nulle/part/Glass.wav"));
    son.setVolume(35);
    Fncts::PlayT(son);
    QCOMPARE(fausse->sons, QStringList{QStringLiteral("Glass")});
    QCOMPARE(fausse->volumesSons, QList<int>{35});
}

namespace {
// Runs f on the message box once it is up, then lets the test go on.
void quandLaBoiteParait(const std::function<void(QMessageBox*)>& f)
{
    QTimer::singleShot(0, [f]() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                f(box);
                return;
            }
        }
        quandLaBoiteParait(f);
    });
}

// Returns null when no button has that exact text.
QAbstractButton* bouton(QMessageBox* box, const QString& texte)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}
}

// Without a platform Fncts shows a real QMessageBox. The callback captures its settings, then
// clicks the action button so MyDialogBox returns.
void TestFncts::leVraiDialogueMontreRolesLegendesEtTexteBrut()
{
    installerPlatform(nullptr);
    QString titre, texte, info;
    QMessageBox::ButtonRole roleAction = QMessageBox::InvalidRole, roleAnnuler = QMessageBox::InvalidRole,
                             roleAlternatif = QMessageBox::InvalidRole;
    bool defaut = false, echap = false;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int nbBoutons = 0;
    quandLaBoiteParait([&](QMessageBox* box) {
        titre = box->windowTitle();
        texte = box->text();
        info = box->informativeText();
        format = box->textFormat();
        icone = box->icon();
        nbBoutons = box->buttons().size();
        QAbstractButton* a = bouton(box, QStringLiteral("Enregistrer"));
        QAbstractButton* c = bouton(box, QStringLiteral("Annuler"));
        QAbstractButton* t = bouton(box, QStringLiteral("Ne pas enregistrer"));
        roleAction = box->buttonRole(a);
        roleAnnuler = box->buttonRole(c);
        roleAlternatif = box->buttonRole(t);
        defaut = box->defaultButton() == a;
        echap = box->escapeButton() == c;
        a->click();
    });

    const qint16 r = Fncts::MyDialogBox(QStringLiteral("<b>Une partie</b>\rest en cours"), QStringLiteral("Détail"),
                                        QStringLiteral("Enregistrer"), QStringLiteral("Annuler"),
                                        QStringLiteral("Ne pas enregistrer"), 1);

    QCOMPARE(r, qint16(1));
    QCOMPARE(titre, QString());
    // The "\r" in the message becomes "\n". The tags are shown as they are because the text format
    // is plain.
    QCOMPARE(texte, QStringLiteral("<b>Une partie</b>\nest en cours"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(info, QStringLiteral("Détail"));
    // Icon 1 gives a warning box. Icon 0 gives an information box, as the Escape test below
    // checks.
    QCOMPARE(icone, QMessageBox::Warning);
    QCOMPARE(nbBoutons, 3);
    QCOMPARE(roleAction, QMessageBox::AcceptRole);
    QCOMPARE(roleAnnuler, QMessageBox::RejectRole);
    QCOMPARE(roleAlternatif, QMessageBox::DestructiveRole);
    QVERIFY(defaut);
    QVERIFY(echap);
}

void TestFncts::leVraiDialogueRendAnnulerSurEchap()
{
    installerPlatform(nullptr);
    int nbBoutons = 0;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    quandLaBoiteParait([&](QMessageBox* box) {
        nbBoutons = box->buttons().size();
        icone = box->icon();
        QTest::keyClick(box, Qt::Key_Escape);
    });

    const qint16 r = Fncts::MyDialogBox(QStringLiteral("Abandonner ?"), QString(), QStringLiteral("Annuler"),
                                        QStringLiteral("Dévoiler combinaison"), QString(), 0);

    // Escape returns 2 when a cancel button is given.
    QCOMPARE(r, qint16(2));
    QCOMPARE(nbBoutons, 2);
    QCOMPARE(icone, QMessageBox::Information);
}

// echap picks the button Escape chooses: 0 for the default, 1 for the action, 3 for the alternate.
// Naming a button that was not given falls back to the action.
void TestFncts::echapDuVraiDialogueChoisitCeQuiNeChangeRien_data()
{
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<int>("echap");
    QTest::addColumn<int>("reponse");

    const QString a = QStringLiteral("Ok"), c = QStringLiteral("Historique"), t = QStringLiteral("Site");
    QTest::newRow("one button: it") << QStringList{a, QString(), QString()} << 0 << 1;
    QTest::newRow("cancel given: cancel") << QStringList{a, c, QString()} << 0 << 2;
    QTest::newRow("three buttons: cancel") << QStringList{a, c, t} << 0 << 2;
    QTest::newRow("harmless action with a cancel role: action") << QStringList{a, c, QString()} << 1 << 1;
    QTest::newRow("harmless alternate: alternate") << QStringList{a, c, t} << 3 << 3;
    QTest::newRow("a button not given: the default") << QStringList{a, QString(), QString()} << 3 << 1;
}

void TestFncts::echapDuVraiDialogueChoisitCeQuiNeChangeRien()
{
    QFETCH(QStringList, boutons);
    QFETCH(int, echap);
    QFETCH(int, reponse);

    installerPlatform(nullptr);
    quandLaBoiteParait([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });

    const qint16 r = Fncts::MyDialogBox(QStringLiteral("Question"), QString(), boutons.at(0), boutons.at(1),
                                        boutons.at(2), 0, static_cast<qint16>(echap));

    QCOMPARE(r, qint16(reponse));
}

void TestFncts::leVraiDialogueMontreToutEnTexteBrut()
{
    // A version line or notes from a server: every label shows its tags as text.
    installerPlatform(nullptr);
    // This explanation contains markup, an image tag and a link. All of it must be shown as
    // literal text.
    const QString explication = QStringLiteral("v.<b>9</b><img src=/etc/x.png>\n<a href=\"http://x\">lien</a>");
    QStringList formats;
    QString info;
    quandLaBoiteParait([&](QMessageBox* box) {
        info = box->informativeText();
        const auto etiquettes = box->findChildren<QLabel*>();
        for (const QLabel* e : etiquettes) {
            if (!e->text().isEmpty())
                formats << QString::number(int(e->textFormat()));
        }
        box->buttons().constFirst()->click();
    });

    Fncts::MyDialogBox(QStringLiteral("<i>Nouvelle</i>"), explication, QStringLiteral("Ok"), QString(), QString(), 0);

    QCOMPARE(info, explication);
    // Exactly two labels have text, the message and the explanation, and both are plain text.
    QCOMPARE(formats, QStringList(2, QString::number(int(Qt::PlainText))));
}

void TestFncts::leVraiDialogueRendLAlternatif()
{
    installerPlatform(nullptr);
    quandLaBoiteParait([](QMessageBox* box) { bouton(box, QStringLiteral("FAQ"))->click(); });

    const qint16 r = Fncts::MyDialogBox(QStringLiteral("Aide"), QString(), QStringLiteral("Lire À propos"),
                                        QStringLiteral("Fermer"), QStringLiteral("FAQ"), 0);

    // Clicking the alternate button returns 3.
    QCOMPARE(r, qint16(3));
}

PIONCODE_TEST_MAIN(TestFncts)
#include "tst_fncts.moc"
