// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Son.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

Son::Son(const QString& nom, const QString& fichier, int dureeMs)
    : m_nom(nom), m_fichier(fichier), m_dureeMs(dureeMs)
{
}

// Reads only the first 4096 bytes, so the "fmt " and "data" chunk headers must lie within them.
// For example, 176400 bytes per second (44.1 kHz, 16-bit stereo) and a data size of 352800 give
// 2000 ms.
int Son::DureeWav(const QString& fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray entete = f.read(4096);
    if (entete.size() < 44 || !entete.startsWith("RIFF") || entete.mid(8, 4) != "WAVE")
        return 0;
    const int fmt = entete.indexOf("fmt ");
    const int data = entete.indexOf("data", fmt < 0 ? 12 : fmt);
    // Bytes per second is the 4-byte field at fmt + 16; the data size the one at data + 4.
    if (fmt < 0 || data < 0 || fmt + 20 > entete.size() || data + 8 > entete.size())
        return 0;
    const quint32 octetsParSeconde = qFromLittleEndian<quint32>(entete.constData() + fmt + 16);
    const quint32 taille = qFromLittleEndian<quint32>(entete.constData() + data + 4);
    if (octetsParSeconde == 0)
        return 0;
    // The product is taken in 64 bits because a data size near 4 GiB times 1000 would overflow 32
    // bits.
    return static_cast<int>(quint64(taille) * 1000 / octetsParSeconde);
}

void Son::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
}
