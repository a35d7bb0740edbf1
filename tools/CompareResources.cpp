// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the generator's output with the committed resources by what the files
// hold, not by their bytes: two compilers may round a shade or a sample the other
// way, and that must not count as a change of the artwork.
//
//   pioncode_compare_resources GENERATED COMMITTED NAME...
//
// Pictures (PNG): the same size, masks ("...Masque...") pixel for pixel, every other
// picture within 1 per colour channel and alpha. Photographic pictures (JPEG): the same
// size, every channel within 8 and on average within 0.5, since another build of the
// encoder may round its transform another way; a change of the artwork moves far more.
// Sounds (WAV): the same format and length, each sample within 1. Any other file: the
// same bytes. Prints one line per file that differs and exits with 1 when there is one.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

namespace {

struct Wav {
    QByteArray format;  // the fmt chunk as it is
    QByteArray donnees;  // the data chunk
    int bits = 0;
};

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool lireWav(const QByteArray& octets, Wav& wav)
{
    if (octets.size() < 12 || !octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE")
        return false;
    qsizetype pos = 12;
    while (pos + 8 <= octets.size()) {
        const QByteArray id = octets.mid(pos, 4);
        const quint32 taille = qFromLittleEndian<quint32>(octets.constData() + pos + 4);
        if (taille > quint32(octets.size() - pos - 8))
            return false;
        const QByteArray corps = octets.mid(pos + 8, qsizetype(taille));
        if (id == "fmt ") {
            if (corps.size() < 16)
                return false;
            wav.format = corps;
            wav.bits = qFromLittleEndian<quint16>(corps.constData() + 14);
        } else if (id == "data") {
            wav.donnees = corps;
        }
        pos += 8 + qsizetype(taille) + (taille & 1u);
    }
    return !wav.format.isEmpty() && wav.bits > 0;
}

// Empty when the sounds agree, else why not.
QString comparerWav(const QByteArray& a, const QByteArray& b)
{
    Wav wa;
    Wav wb;
    if (!lireWav(a, wa) || !lireWav(b, wb))
        return QStringLiteral("not a readable WAV file");
    if (wa.format != wb.format)
        return QStringLiteral("another sound format");
    if (wa.donnees.size() != wb.donnees.size())
        return QStringLiteral("another length");
    if (wa.bits != 16)
        return wa.donnees == wb.donnees ? QString() : QStringLiteral("other samples");
    const qsizetype n = wa.donnees.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        const int sa = qFromLittleEndian<qint16>(wa.donnees.constData() + 2 * i);
        const int sb = qFromLittleEndian<qint16>(wb.donnees.constData() + 2 * i);
        if (std::abs(sa - sb) > 1)
            return QStringLiteral("sample %1 is %2, expected %3").arg(i).arg(sa).arg(sb);
    }
    return QString();
}

// Empty when the pictures agree: every channel within ecart and, over the whole
// picture, on average within ecartMoyen.
QString comparerImages(const QByteArray& a, const QByteArray& b, const char* format, int ecart, double ecartMoyen)
{
    QImage ia;
    QImage ib;
    if (!ia.loadFromData(a, format) || !ib.loadFromData(b, format))
        return QStringLiteral("not a readable %1 file").arg(QLatin1String(format));
    if (ia.size() != ib.size())
        return QStringLiteral("%1 x %2, expected %3 x %4").arg(ia.width()).arg(ia.height()).arg(ib.width()).arg(ib.height());
    ia = ia.convertToFormat(QImage::Format_ARGB32);
    ib = ib.convertToFormat(QImage::Format_ARGB32);
    double somme = 0.0;
    for (int y = 0; y < ia.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(ia.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(ib.constScanLine(y));
        for (int x = 0; x < ia.width(); ++x) {
            const QRgb pa = la[x];
            const QRgb pb = lb[x];
            if (std::abs(qRed(pa) - qRed(pb)) > ecart || std::abs(qGreen(pa) - qGreen(pb)) > ecart
                || std::abs(qBlue(pa) - qBlue(pb)) > ecart || std::abs(qAlpha(pa) - qAlpha(pb)) > ecart)
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(pa, 8, 16, QLatin1Char('0'))
                    .arg(pb, 8, 16, QLatin1Char('0'));
            somme += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) + std::abs(qBlue(pa) - qBlue(pb))
                     + std::abs(qAlpha(pa) - qAlpha(pb));
        }
    }
    const double moyen = somme / (4.0 * ia.width() * ia.height());
    if (moyen > ecartMoyen)
        return QStringLiteral("differs on average by %1 per channel").arg(moyen, 0, 'f', 2);
    return QString();
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: pioncode_compare_resources GENERATED COMMITTED NAME...\n");
        return 2;
    }
    const QDir genere(args[0]);
    const QDir commite(args[1]);
    int differents = 0;
    for (const QString& nom : args.mid(2)) {
        const QByteArray a = lire(genere.filePath(nom));
        const QByteArray b = lire(commite.filePath(nom));
        QString pourquoi;
        if (a.isEmpty() || b.isEmpty())
            pourquoi = QStringLiteral("cannot be read");
        else if (nom.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            pourquoi = nom.contains(QLatin1String("Masque")) ? comparerImages(a, b, "PNG", 0, 0.0)
                                                             : comparerImages(a, b, "PNG", 1, 1.0);
        else if (nom.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            pourquoi = comparerImages(a, b, "JPEG", 8, 0.5);
        else if (nom.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            pourquoi = comparerWav(a, b);
        else if (a != b)
            pourquoi = QStringLiteral("other bytes");
        if (!pourquoi.isEmpty()) {
            std::printf("%s: %s\n", qPrintable(nom), qPrintable(pourquoi));
            ++differents;
        }
    }
    return differents == 0 ? 0 : 1;
}
