// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Colon paths: the volume, then each folder, then the item, joined by ":", with a ":" at
// the end for a folder. The resume file remembers the last document this way.
//
// On Linux a volume is a mounted file system and is named by its mount point ("/",
// "/home", "/media/anne/CLE"), which no two mounted volumes share. A ':' inside a file
// name is written '/' (which no Linux file name holds), so every existing item has a
// colon path that leads back to it.
namespace CheminColon {

struct Volume {
    QString nom;
    QString racine;  // absolute path of the volume's top folder
};

// The mounted volumes in the system's order; the root volume is always among them.
QList<Volume> VolumesMontes();

// One item name as a part of a colon path, and back.
QString EncoderNom(const QString& nom);
QString DecoderNom(const QString& partie);

// The colon path of item on these volumes (the one with the deepest top folder that
// holds it); empty when item is empty or lies on none of them.
QString Chemin(const QString& item, const QList<Volume>& volumes);

// The item that a colon path names, or empty. The first volume of that name on which the
// item exists wins; otherwise the item as it would be on the first volume of that name
// (it does not exist). A symbolic link in the last part is followed unless
// dernierLitteral; the folders on the way are taken as they are named.
QString Item(const QString& chemin, bool dernierLitteral, const QList<Volume>& volumes);

}
