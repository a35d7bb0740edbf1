// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's pictures and sounds, always the same bytes, and draws
// a contact sheet of them for review.

#include "Icones.h"
#include "Images.h"
#include "Planche.h"
#include "Sons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// main returns 2 after printing this.
void usage()
{
    std::fprintf(stderr,
                 "usage: pioncode_assets FOLDER\n"
                 "           writes the 36 pictures (and their @2x versions, the backgrounds' as JPEG)\n"
                 "           and 18 sounds into FOLDER\n"
                 "       pioncode_assets --contact-sheet OUT.png [FOLDER]\n"
                 "           composes the files of FOLDER (default: resources) into one picture\n"
                 "       pioncode_assets --icons FOLDER\n"
                 "           writes the desktop icons (hicolor theme, PNG and SVG) into FOLDER\n"
                 "       pioncode_assets --check-icons FOLDER\n"
                 "           compares the icons of FOLDER with what the generator draws\n"
                 "       pioncode_assets --icon-sheet OUT.png [FOLDER]\n"
                 "           shows the icons of FOLDER (default: resources/icons) at their real sizes\n");
}

// The folder is created if it is missing. Pictures come first, then sounds, all in one list. The
// first failure stops the run with 1, and files already written stay in place.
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
        // A short write counts as failure too. Only commit replaces the target file, so a failed
        // file keeps its previous contents.
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(f.octets) != f.octets.size() || !sortie.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dossier.filePath(f.nom)));
            return 1;
        }
    }
    std::printf("%d files written to %s\n", int(fichiers.size()), qPrintable(dossier.absolutePath()));
    return 0;
}

// Each entry's path may include subfolders, which mkpath creates before the file is opened.
int ecrireIcones(const QString& chemin)
{
    const std::vector<Icones::Fichier> fichiers = Icones::toutes();
    for (const auto& f : fichiers) {
        const QString nom = QDir(chemin).filePath(f.chemin);
        QSaveFile sortie(nom);
        if (!QDir().mkpath(QFileInfo(nom).path()) || !sortie.open(QIODevice::WriteOnly)
            || sortie.write(f.octets) != f.octets.size() || !sortie.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(nom));
            return 1;
        }
    }
    std::printf("%d icons written to %s\n", int(fichiers.size()), qPrintable(QDir(chemin).absolutePath()));
    return 0;
}

int verifierIcones(const QString& chemin)
{
    // A non-empty list means mismatch. Each problem is printed on its own indented line and the
    // result is 1.
    const QStringList problemes = Icones::verifier(chemin);
    if (!problemes.isEmpty()) {
        std::fprintf(stderr, "%s is out of date (run the regenerate_resources target):\n  %s\n", qPrintable(chemin),
                     qPrintable(problemes.join(QStringLiteral("\n  "))));
        return 1;
    }
    std::printf("%d icons match the generator\n", int(Icones::toutes().size()));
    return 0;
}

}

// The command is picked by argument count and the first argument. Exit codes are 0 for success, 1
// for a failed step and 2 for unrecognised arguments.
int main(int argc, char** argv)
{
    // Drawing needs no display; fonts are only used by the contact sheet.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // A single argument that does not start with '-' is taken as the output folder. A lone
    // "--icons" falls through to usage.
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return ecrire(args[0]);
    if (args.size() == 2 && args[0] == QLatin1String("--icons"))
        return ecrireIcones(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("--check-icons"))
        return verifierIcones(args[1]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("--icon-sheet")) {
        QString erreur;
        // The default folder is relative to the current directory.
        const QImage feuille = Icones::planche(args.size() == 3 ? args[2] : QStringLiteral("resources/icons"), &erreur);
        // A null sheet means composing failed and erreur holds why. Otherwise saving failed.
        if (feuille.isNull() || !feuille.save(args[1])) {
            std::fprintf(stderr, "%s\n", qPrintable(feuille.isNull() ? erreur : QStringLiteral("cannot write ") + args[1]));
            return 1;
        }
        return 0;
    }
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("--contact-sheet")) {
        QString erreur;
        // The default folder is "resources", relative to the current directory.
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
