#pragma once

#include <QString>

// Every text the user sees, by key. Each function returns the text of the user's
// language when a translation table has its key, otherwise the French default.
// An empty langue means the user's current language; "fr" asks for the French text.
namespace Localisation {

QString Btn_Ok(const QString& langue = QString());

}
