// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/FichierVersion.h"

#include <QString>
#include <QUrl>

// Whether a newer version is published: the version file fetched from the makers' web
// server (see FichierVersion), then told to the user.
namespace VerifMaJ {

// The whole request, from the GET to its last byte, gives up after this long, however
// slowly the server sends.
inline constexpr int DelaiMaxMs = 20000;

// The web server asked: the makers' site unless another was set.
QString Serveur();
// Points the check at another server (a local one under test); empty restores the makers'.
void DefinirServeur(const QString& serveur);
// The address of the version file on the current server.
QUrl UrlFichierVersion();
// The deadline of a request in milliseconds: DelaiMaxMs unless another was set; 0 or
// less restores it (a short one under test).
int Delai();
void DefinirDelai(int ms);

}

class MenusDuJeu;

namespace Fncts {

// Tells the user what the text fetched (Fncts::TexteVerMaJ) says about versionProg,
// with the texts and captions given. True when it cannot now (an operation is under
// way) and must be called again later; False once the text has been handled. menus are
// the game's, refreshed while the result is told.
bool VrfVerMaJ(MenusDuJeu* menus, const QString& versionProg, const QString& txtAJour, const QString& txtNouv,
               const QString& txtImpossible, const QString& btnOk, const QString& btnHistorique,
               const QString& btnSite, const QString& btnFermer);

}
