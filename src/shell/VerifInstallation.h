// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The environment variable that makes the program check its install and quit, for
// packagers and the packaging test: nothing is shown and the game does not start.
inline constexpr char VariableVerifInstallation[] = "PIONCODE_CHECK_INSTALL";

// Decodes every picture and sound and loads the audio and network modules, as the
// installed program finds them; prints the folders and modules it used on stdout and
// what failed on stderr. 0 when everything is there, 1 otherwise.
int VerifierInstallation();
