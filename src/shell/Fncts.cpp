// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"

#include "shell/Platform.h"
#include "shell/Son.h"

#include <QApplication>
#include <QProgressBar>
#include <QSlider>
#include <QSysInfo>
#include <QWidget>

#include <optional>

namespace Fncts {

namespace {
// Between two beeps of BeepNbT, in ticks.
constexpr quint16 PauseEntreBips = 10;
}

bool DrapMenu = false;
bool DrapDiagBox = false;
QStringConverter::Encoding DefAppEncod = QStringConverter::Utf8;
bool AlertVerAjour = true;
QString TexteVerMaJ;
quint64 NbPauses = 0;

namespace {
const QString Placeholder = QStringLiteral("¿%");
}

void Rapport(const QString& texte)
{
    platform().messageBox(texte);
}

void RapportErreur(const QString& ligne)
{
    Rapport(QStringLiteral("Error ! Please contact the authors.\n") + ligne);
}

qint16 MyDialogBox(const QString& message, const QString& explication, const QString& btnAction,
                   const QString& btnAnnuler, const QString& btnAlternatif, qint16 icone, qint16 echap)
{
    // The flag and the override cursor bracket the whole dialog, so an arrow shows even while a
    // busy cursor is up; they are undone in reverse order below.
    DrapDiagBox = true;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The dialog is modal: the menus cannot be reached, they are not refreshed.
    std::optional<OperationEnCours> operation(std::in_place, nullptr);

    DialogueMessage d;
    d.icone = icone;
    d.echap = echap;
    // An empty action button is only reported: the dialog is still shown with it.
    if (btnAction.isEmpty())
        Rapport(QStringLiteral("Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''"));
    d.btnAction = btnAction;
    d.btnAnnuler = btnAnnuler;
    d.btnAlternatif = btnAlternatif;
    // The dialog always gets a non-empty message; an empty one becomes a single space.
    d.message = message.isEmpty() ? QStringLiteral(" ") : message;
    d.explication = explication;

    const qint16 resultat = platform().dialogue(d);

    operation.reset();
    QApplication::restoreOverrideCursor();
    DrapDiagBox = false;
    // Any answer outside 1 to 3 becomes 0 (ReponseAucune), so callers only ever see the four
    // Reponse values.
    return (resultat >= 1 && resultat <= 3) ? resultat : 0;
}

QString FracTexte(const QString& texte, qint16 n)
{
    // For example, "a¿%b¿%c" gives three segments: n = 2 returns "b", while n = 4 reports and
    // returns an empty string. A text without the placeholder has one segment, so only n = 1 works
    // on it.
    const QStringList segments = texte.split(Placeholder);
    if (n < 1 || n > segments.size()) {
        Rapport(QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = %1\n \n%2")
                    .arg(n)
                    .arg(texte));
        return QString();
    }
    return segments.at(n - 1);
}

void Pause(quint16 ticks, bool traiter)
{
    Platform& p = platform();
    // A zero-tick call neither counts as a pause nor waits.
    if (ticks > 0)
        ++NbPauses;
    const quint64 debut = p.ticks();
    // The elapsed time is an unsigned difference from the start, so the wait lasts at least the
    // given number of ticks.
    while (p.ticks() - debut < ticks) {
        if (traiter)
            p.traiterEvenements();
        p.attendre();
    }
}

void BeepNbT(qint16 nombre)
{
    // Zero or a negative count beeps nothing. For example, 3 beeps are separated by 2 pauses of 10
    // ticks each, with no events handled during them.
    for (qint16 i = 0; i < nombre; ++i) {
        if (i > 0)
            Pause(PauseEntreBips, false);
        platform().beep();
    }
}

void DecPosCtrl(QWidget* fenetre)
{
    if (fenetre == nullptr)
        return;
    // findChildren searches recursively, so sliders and bars inside nested widgets move too. A
    // second call on the same window moves them again.
    const auto controles = fenetre->findChildren<QWidget*>();
    for (QWidget* c : controles) {
        int decalage = 0;
        if (qobject_cast<QSlider*>(c))
            decalage = 2;
        else if (qobject_cast<QProgressBar*>(c))
            decalage = 3;
        else
            continue;  // single-line fields move by 0, the rest stays
        c->move(c->x(), c->y() + decalage);
    }
}

QString TypeCompil()
{
    // The kernel name gets a capital first letter, e.g. "linux" becomes "Linux".
    QString noyau = QSysInfo::kernelType();
    if (!noyau.isEmpty())
        noyau[0] = noyau[0].toUpper();
#if defined(__clang__)
    const QString chaine = QStringLiteral("Clang " __clang_version__);
#elif defined(__GNUC__)
    const QString chaine = QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#else
    const QString chaine = QStringLiteral("C++");
#endif
    return QStringLiteral("%1 %2 - Qt %3 (%4)")
        .arg(noyau, QSysInfo::buildCpuArchitecture(), QStringLiteral(QT_VERSION_STR), chaine);
}

void PlayT(Son& son)
{
    platform().jouerSon(son);
}

}
