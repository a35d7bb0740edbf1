// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringConverter>

class QWidget;
class Son;

// Free functions and application-wide flags shared by the whole program.
namespace Fncts {

// True when menus and the board accept user actions; False while an operation runs.
extern bool DrapMenu;
// True while one of the program's modal dialogs is up.
extern bool DrapDiagBox;
// The encoding of every text file the program reads or writes.
extern QStringConverter::Encoding DefAppEncod;
// The next update check tells the user its result (True) or stays silent (False).
extern bool AlertVerAjour;
// The text of the last version file fetched.
extern QString TexteVerMaJ;
// How many times the program has made the player wait (pauses, sounds awaited): an
// operation that saw it change was a busy period the player could act in.
extern quint64 NbPauses;

// The message dialog's icons.
enum Icone : qint16 { IconeNote = 0, IconeAttention = 1 };
// What the message dialog answers: the button pressed, or none.
enum Reponse : qint16 { ReponseAucune = 0, ReponseAction = 1, ReponseAnnuler = 2, ReponseAlternatif = 3 };

// The program's one message dialog: 1 action, 2 cancel, 3 alternate, 0 none.
// Escape answers echap (1 to 3), the harmless choice; by default the cancel button
// when there is one, otherwise the action button.
qint16 MyDialogBox(const QString& message, const QString& explication, const QString& btnAction,
                   const QString& btnAnnuler, const QString& btnAlternatif, qint16 icone, qint16 echap = 0);

// Segment n (from 1) of texte split at every "¿%".
QString FracTexte(const QString& texte, qint16 n);

// Waits the given number of ticks (1/60 s); with traiter, handles pending events meanwhile.
void Pause(quint16 ticks, bool traiter);

void BeepNbT(qint16 nombre);

// Moves the window's sliders down 2 pixels and its progress bars 3, once per opening.
void DecPosCtrl(QWidget* fenetre);

// The build target, shown in the help message and in mail subjects.
QString TypeCompil();

// Plays a sound effect; a sound still playing is overlapped by a second instance.
void PlayT(Son& son);

// An internal-consistency report in the plain message box.
void Rapport(const QString& texte);
// The usual report: "Error ! Please contact the authors." then ligne.
void RapportErreur(const QString& ligne);

}
