// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the resume file that the start-up benchmark launches Pioncode with:
//   ecrire_reprise FOLDER
#include "../Reprise.h"

#include "shell/Platform.h"
#include "shell/Ressources.h"

#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ecrire_reprise FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    Ressources::setDossier(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../resources")));
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dossier);
    ecrireReprise(dossier);
    return QFileInfo::exists(App::FichierPrefsDans(dossier)) ? 0 : 1;
}
