// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the installed program finds its files, relative to its own folder; set when the
// build is configured, from the install folders (cmake/CheminsInstalles.cmake).
namespace CheminsInstalles {

// The folder of the pictures and sounds, for example "../share/pioncode/resources".
const char* Ressources();
// The folder of the audio module and of the network module beside it, for example
// "../lib/pioncode".
const char* ModuleAudio();

}
