// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Whether a newer version is published: the version file fetched from the makers' web
// server, read here, then told to the user.
//
// The version file: line 1 begins with "Release Notes", line 2 is the address of the
// download page, line 3 the published version ("v." and the number), then the release
// notes up to "Older versions", after which comes the history the program ignores.
namespace VerifMaJ {

inline constexpr char CheminFichierVersion[] = "/prg/Zelvo/Pioncode_V.txt";
// Anything longer than this is no version file; reading stops there.
inline constexpr qint64 TailleMaxFichier = 64 * 1024;
// The whole request, from the GET to its last byte, gives up after this long, however
// slowly the server sends.
inline constexpr int DelaiMaxMs = 20000;
// The release notes shown are cut beyond these, so that no file can flood the message.
inline constexpr int LignesNotesMax = 30;
inline constexpr int CaracteresNotesMax = 3000;
// A version label longer than this is not one.
inline constexpr int LongueurVersionMax = 32;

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

// What a version file says.
struct FichierVersion {
    bool valide = false;
    QString ligne1;
    QString pageTelechargement;  // line 2
    QString version;             // line 3
    QString notes;               // one "• " item per line, lines broken by carriage returns
};

// Reads the content of a version file (any line-break convention).
FichierVersion Analyser(const QString& contenu);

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
