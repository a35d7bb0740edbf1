// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Demarrage.h"

namespace Demarrage {

bool VerificationDuJourDue(const QDateTime& dateDuJour, const QDateTime& dateLaunch, bool autoCheck)
{
    if (!autoCheck || !dateDuJour.isValid())
        return false;
    if (!dateLaunch.isValid())
        return true;
    // Whole local days, so that 23:59 then 00:01 the next day counts as a new day.
    const qint64 aujourdhui = dateDuJour.toLocalTime().date().toJulianDay();
    const qint64 dernier = dateLaunch.toLocalTime().date().toJulianDay();
    return aujourdhui - dernier > 0;
}

}
