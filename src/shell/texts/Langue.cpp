// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/texts/Langue.h"

#include <QDir>
#include <QLocale>

namespace Localisation {

// Lists the resource folder :/i18n for pioncode_*.qm files, cuts off the prefix and the three
// characters ".qm": "pioncode_de.qm" gives "de". With no table it returns an empty list.
QStringList LanguesTraduites()
{
    // The compiled tables are embedded as :/i18n/pioncode_<language>.qm.
    static const QString prefixe = QStringLiteral("pioncode_");
    QStringList langues;
    const QStringList tables = QDir(QStringLiteral(":/i18n")).entryList({prefixe + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& table : tables)
        langues.append(table.mid(prefixe.size()).chopped(3));
    return langues;
}

QString LangueDesTextes(const QStringList& languesPreferees)
{
    const QString francais = QString::fromUtf16(LangueParDefaut);
    const QStringList traduites = LanguesTraduites();
    for (const QString& preferee : languesPreferees) {
        // Only the language counts: "de-AT", "de_CH.UTF-8" and "de" all read the German table.
        qsizetype fin = 0;
        // Keeps only the leading ASCII letters: "de_CH.UTF-8" stops at "_", so fin is 2 and the
        // language is "de".
        while (fin < preferee.size() && preferee.at(fin).isLetter() && preferee.at(fin).unicode() < 0x80)
            ++fin;
        const QString langue = preferee.left(fin).toLower();
        if (langue == francais || traduites.contains(langue))
            return langue;
    }
    // French is returned when no preferred language matched, and also when the list is empty.
    return francais;
}

QString LangueDesTextes(const QLocale& locale)
{
    // Passes the locale's UI languages in their order of preference.
    return LangueDesTextes(locale.uiLanguages());
}

}
