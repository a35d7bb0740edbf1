// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The version file published on the makers' web server, read without the network.
//
// Line 1 begins with "Release Notes", line 2 is the address of the download page, line 3
// the published version ("v." and the number), then the release notes up to "Older
// versions", after which comes the history the program ignores.
namespace VerifMaJ {

inline constexpr char CheminFichierVersion[] = "/prg/Zelvo/Pioncode_V.txt";
// Anything longer than this is no version file; reading stops there.
inline constexpr qint64 TailleMaxFichier = 64 * 1024;
// The release notes shown are cut beyond these, so that no file can flood the message.
inline constexpr int LignesNotesMax = 30;
inline constexpr int CaracteresNotesMax = 3000;
// A version label longer than this is not one.
inline constexpr int LongueurVersionMax = 32;
// The line break of the notes, as the message shows them.
inline constexpr QChar FinDeLigne(u'\r');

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
