// Writes the program's pictures and sounds, always the same bytes, and draws
// a contact sheet of them for review.

#include "Images.h"
#include "Planche.h"
#include "Sons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: pioncode_assets FOLDER\n"
                 "           writes the 36 pictures (and their @2x versions) and 18 sounds into FOLDER\n"
                 "       pioncode_assets --contact-sheet OUT.png [FOLDER]\n"
                 "           composes the files of FOLDER (default: resources) into one picture\n");
}

int ecrire(const QString& chemin)
{
    QDir dossier(chemin);
    if (!dossier.exists() && !QDir().mkpath(chemin)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(chemin));
        return 1;
    }
    std::vector<Images::Fichier> fichiers = Images::toutes();
    for (auto& s : Sons::tous())
        fichiers.push_back(std::move(s));
    for (const auto& f : fichiers) {
        QSaveFile sortie(dossier.filePath(f.nom));
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(f.octets) != f.octets.size() || !sortie.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dossier.filePath(f.nom)));
            return 1;
        }
    }
    std::printf("%d files written to %s\n", int(fichiers.size()), qPrintable(dossier.absolutePath()));
    return 0;
}

}

int main(int argc, char** argv)
{
    // Drawing needs no display; fonts are only used by the contact sheet.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return ecrire(args[0]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("--contact-sheet")) {
        QString erreur;
        const QImage feuille = Planche::composer(args.size() == 3 ? args[2] : QStringLiteral("resources"), &erreur);
        if (feuille.isNull()) {
            std::fprintf(stderr, "%s\n", qPrintable(erreur));
            return 1;
        }
        if (!feuille.save(args[1])) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
            return 1;
        }
        return 0;
    }
    usage();
    return 2;
}
