// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/FileTypes.h"

namespace FileTypes {

const TypeFichier pCetteApp{
    QStringLiteral("cette_app"),
    QStringLiteral(".pioncode"),
    QStringLiteral("????"),
    QStringLiteral("Gpcd"),
    QStringLiteral("application/x-pioncode"),
    QStringLiteral("Pioncode"),
};

QString TypeFichier::filtre() const
{
    // With the type defined above, this gives "Pioncode (*.pioncode)".
    return QStringLiteral("%1 (*%2)").arg(description, extensions);
}

const TypeFichier& CetteApp()
{
    return pCetteApp;
}

QString Filtre(const QString& nomType)
{
    // Only the name "cette_app" is known. Any other name gives an empty filter.
    return nomType == pCetteApp.nom ? pCetteApp.filtre() : QString();
}

}
