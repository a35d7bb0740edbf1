// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QLocale;

namespace Localisation {

// French, the language built into the program and the one it falls back to.
inline constexpr char16_t LangueParDefaut[] = u"fr";

// The languages whose tables ship with the program ("de", "en", ...), French excepted.
QStringList LanguesTraduites();

// The language of the program's texts for the user's languages in order of preference
// (as QLocale::uiLanguages() gives them, "de-DE" or "de_DE"): the first one the program
// speaks, French when it speaks none of them.
QString LangueDesTextes(const QStringList& languesPreferees);
QString LangueDesTextes(const QLocale& locale);

}
