// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A close request that the desktop sends to the main window while one of the program's
// modal windows is up never reaches the window: Qt drops it in silence. This watches
// for it on X11 and answers with the beep of a refused close, as any other refused
// close does. Installing more than once installs one watcher, which looks after the
// main window given last; elsewhere than on X11 nothing.
namespace FermetureRefusee {
void Installer(const QWidget* principale);
}
