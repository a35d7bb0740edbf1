// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/Statistiques.h"

#include <QString>

// The record of games on disk. It is read at most once a run and written after each
// game; a file that is there but cannot be read (a pipe or a device in its place, no
// permission to read, a disk error, far too large) is never written over: the games of
// this run are then counted in memory only.
namespace Statistiques {

enum class EtatFichier {
    Absent,     // no file yet: the first game writes one
    Lu,         // read; written again after each game
    Illisible,  // there, but not read: left alone
};

struct LectureFichier {
    EtatFichier etat = EtatFichier::Absent;
    Tableau tableau;
    // Why the file could not be read, in the system's words; empty otherwise.
    QString raison;
};

// Never waits on the file: only a regular file is opened, without blocking, and checked
// again once open.
LectureFichier LireFichier(const QString& chemin);

}
