#include "shell/texts/Localisation.h"

#include <QCoreApplication>

namespace Localisation {

namespace {
// Looks the key up in the loaded translation tables; the French text otherwise.
QString texte(const char* cle, const QString& francais, const QString& langue)
{
    if (langue == QLatin1String("fr"))
        return francais;
    const QString traduit = qtTrId(cle);
    if (traduit.isEmpty() || traduit == QLatin1String(cle))
        return francais;
    return traduit;
}
}

QString Btn_Ok(const QString& langue)
{
    //% "Ok"
    return texte("Localisation.Btn_Ok", QStringLiteral("Ok"), langue);
}

}
