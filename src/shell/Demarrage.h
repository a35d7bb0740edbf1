// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace Demarrage {

// The automatic update check runs at the first launch of each local calendar day.
bool VerificationDuJourDue(const QDateTime& dateDuJour, const QDateTime& dateLaunch, bool autoCheck);

// The name of the resume file inside the preferences folder.
inline constexpr char NomFichierPrefs[] = "Pioncode Prefs.txt";
// The preferences folder made beside the program when the system has none.
inline constexpr char NomDossierPrefsLocal[] = "PioncodePrefs";

}
