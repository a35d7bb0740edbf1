// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MessageInstance.h"

#include <QList>
#include <QUrl>

namespace MessageInstance {

namespace {
// A document line never starts with either key: percent-encoding turns '=' into %3D.
constexpr char CleJetonWayland[] = "XDG_ACTIVATION_TOKEN=";
constexpr char CleJetonX11[] = "DESKTOP_STARTUP_ID=";
}

QByteArray Encoder(const QStringList& documents, const QByteArray& jetonWayland, const QByteArray& jetonX11)
{
    QByteArray message;
    if (!jetonWayland.isEmpty())
        message += CleJetonWayland + QUrl::toPercentEncoding(QString::fromUtf8(jetonWayland)) + '\n';
    if (!jetonX11.isEmpty())
        message += CleJetonX11 + QUrl::toPercentEncoding(QString::fromUtf8(jetonX11)) + '\n';
    for (const QString& d : documents) {
        // Skipped, since an empty line would end the message early.
        if (d.isEmpty())
            continue;
        message += QUrl::toPercentEncoding(d, "/");
        message += '\n';
    }
    // The empty line that ends the message.
    message += '\n';
    return message;
}

qsizetype Fin(const QByteArray& tampon, qsizetype dejaVu)
{
    // A message with no lines ends at once.
    if (tampon.startsWith('\n'))
        return 0;
    // Starting one byte back finds a "\n\n" split across two calls: earlier "a\n" (dejaVu 2), now
    // "a\n\n", finds it at 1 and returns 2.
    if (const qsizetype i = tampon.indexOf("\n\n", qMax<qsizetype>(0, dejaVu - 1)); i >= 0)
        return i + 1;
    return -1;
}

Message Decoder(const QByteArray& lignes)
{
    Message m;
    const QList<QByteArray> liste = lignes.split('\n');
    for (const QByteArray& ligne : liste) {
        // split leaves empty pieces at the end, and they are skipped.
        if (ligne.isEmpty())
            continue;
        if (ligne.startsWith(CleJetonWayland))
            m.jetonWayland = QByteArray::fromPercentEncoding(ligne.mid(qstrlen(CleJetonWayland)));
        else if (ligne.startsWith(CleJetonX11))
            m.jetonX11 = QByteArray::fromPercentEncoding(ligne.mid(qstrlen(CleJetonX11)));
        else
            m.documents << QString::fromUtf8(QByteArray::fromPercentEncoding(ligne));
    }
    return m;
}

}
