// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The message a later launch hands to the running program, as bytes, without the socket.
//
// One line per document, its absolute path percent-encoded in UTF-8; lines
// "XDG_ACTIVATION_TOKEN=..." and "DESKTOP_STARTUP_ID=..." (percent-encoded too) carry the
// launch's activation token; an empty line ends the message, whatever its length.
namespace MessageInstance {

// What a message says.
struct Message {
    QStringList documents;
    QByteArray jetonWayland;
    QByteArray jetonX11;
};

QByteArray Encoder(const QStringList& documents, const QByteArray& jetonWayland = QByteArray(),
                   const QByteArray& jetonX11 = QByteArray());

// Where the message received so far in tampon ends (the length of its lines, the empty
// one left out), or -1 while it goes on. dejaVu: how much of tampon was looked at on
// earlier calls, so that each byte is searched once however the message is cut.
qsizetype Fin(const QByteArray& tampon, qsizetype dejaVu = 0);

// The message made of the first fin bytes that Fin gave.
Message Decoder(const QByteArray& lignes);

}
