// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What assistive technology (a screen reader, through AT-SPI) finds in the program's
// windows beyond what Qt's widgets say of themselves: the board (board/PlateauAccessible.h),
// the control window's row and answer, and the about window's links.
namespace Accessibilite {

// Installs the interface factories, once; the application does it when it is built.
void Installer();

// The factory of the program's own controls other than the board; nullptr for any other object.
QAccessibleInterface* Fabrique(const QString& classe, QObject* objet);

// A menu caption as a name: without its closing "…".
QString SansPoints(const QString& texte);

}
