// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's document type.
namespace FileTypes {

struct TypeFichier {
    QString nom;           // what the file choosers are given as their filter
    QString extensions;    // with the leading dot
    QString codeType;
    QString codeCreateur;
    QString typeMime;      // Linux knows documents by this, given by the extension
    QString description;   // shown in the file choosers

    // The file choosers' filter: the description and the extension's pattern.
    QString filtre() const;
};

// Saved games: "cette_app", ".pioncode", "????", "Gpcd", application/x-pioncode.
extern const TypeFichier pCetteApp;
const TypeFichier& CetteApp();

// The chooser filter of the type of that name; empty (every file) for an unknown name.
QString Filtre(const QString& nomType);

}
