// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The end of a launch on X11, as the desktop's startup notification tells it: a launcher
// (a menu, a file manager) gives the program a DESKTOP_STARTUP_ID and shows a busy cursor
// until a "remove" message names that ID. Qt sends it only when the program's first
// window shows; a launch handed over to the running game shows none, and the running
// game's window is raised, not shown again, so the program sends it itself.
namespace NotificationDemarrage {

// The longest ID completed: a whole message stays well under the 4 KB receivers accept,
// and a peer that sends a huge one cannot flood the X server with events.
constexpr int TailleIdMax = 1024;
// The bytes of one client message.
constexpr int OctetsParMessage = 20;

// The message that ends the launch ID, `remove: ID="..."` with '"' and '\' escaped;
// empty when the ID is empty, too long, not UTF-8 or holds a control character.
QByteArray MessageRetrait(const QByteArray& id);
// The message as the client messages carry it: pieces of OctetsParMessage bytes, the
// closing zero in the last one (padded with zeros).
QList<QByteArray> Morceaux(const QByteArray& message);

// Sends the "remove" message of id to the root window of the program's X display; false
// off X11 (Wayland, offscreen) or when there is nothing to send.
bool Terminer(const QByteArray& id);

}
