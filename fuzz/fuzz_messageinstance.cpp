// SPDX-License-Identifier: GPL-3.0-or-later
// The message a later launch hands to the running program over the local socket, as the
// running program receives it: any bytes, in pieces of any size. Where the message ends
// does not depend on how it was cut, and what it says, handed over again, says the same.
//
// The first byte of an input sets the size of the pieces (1 to 64 bytes); the rest is
// what arrives on the socket.
#include "shell/MessageInstance.h"

#include "Exiger.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using Fuzz::exiger;

namespace {

bool enUtf8(const QByteArray& octets)
{
    return QString::fromUtf8(octets).toUtf8() == octets;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    const qsizetype morceau = donnees[0] % 64 + 1;
    const QByteArray recu(reinterpret_cast<const char*>(donnees) + 1, static_cast<qsizetype>(taille - 1));
    const qsizetype finDuTout = MessageInstance::Fin(recu);
    exiger(finDuTout >= -1 && finDuTout < recu.size(), "the end lies within what arrived");

    // Piece by piece, as the socket delivers it: the end is found in the piece that brings it.
    QByteArray tampon;
    qsizetype fin = -1;
    for (qsizetype debut = 0; debut < recu.size() && fin < 0; debut += morceau) {
        const qsizetype dejaVu = tampon.size();
        tampon += recu.mid(debut, morceau);
        fin = MessageInstance::Fin(tampon, dejaVu);
    }
    exiger(fin == finDuTout, "the end of a message does not depend on how it was cut");
    if (fin < 0)
        return 0;
    exiger(tampon.size() - morceau <= fin, "the end is found in the piece that brings it");

    const MessageInstance::Message m = MessageInstance::Decoder(tampon.left(fin));
    exiger(m.documents.size() <= tampon.left(fin).count('\n') + 1, "at most one document a line");
    for (const QString& d : m.documents)
        exiger(!d.isEmpty(), "no empty document");

    // Handed over again, the same documents and tokens (tokens are text: the launch takes
    // them from its environment as UTF-8).
    if (!enUtf8(m.jetonWayland) || !enUtf8(m.jetonX11))
        return 0;
    const QByteArray encore = MessageInstance::Encoder(m.documents, m.jetonWayland, m.jetonX11);
    exiger(MessageInstance::Fin(encore) == encore.size() - 1, "a message ends at its own empty line");
    const MessageInstance::Message n = MessageInstance::Decoder(encore.left(encore.size() - 1));
    exiger(n.documents == m.documents, "the documents come through again the same");
    exiger(n.jetonWayland == m.jetonWayland && n.jetonX11 == m.jetonX11, "the tokens come through again the same");
    return 0;
}
