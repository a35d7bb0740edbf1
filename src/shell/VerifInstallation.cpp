// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VerifInstallation.h"

#include "shell/QtPlatform.h"
#include "shell/Ressources.h"
#include "shell/Son.h"

#include <QDir>

#include <cstdio>

// Each check prints its own failure and clears bon without stopping, so one run reports every
// fault. The module checks run even when resources are missing.
int VerifierInstallation()
{
    // With false, a missing file is reported on stderr only, with no message box, since nothing
    // may be shown in this mode.
    bool bon = Ressources::SignalerManquants(false);
    if (bon) {
        for (const QString& nom : Ressources::NomsImages()) {
            if (Ressources::ImageNommee(nom).isNull()) {
                std::fprintf(stderr, "pioncode: the picture %s.png does not decode\n", qPrintable(nom));
                bon = false;
            }
        }
        for (const QString& nom : Ressources::NomsSons()) {
            // A sound passes only with a positive length; dureeMs() gives 0 when the length is
            // unknown.
            if (Ressources::SonNomme(nom).dureeMs() <= 0) {
                std::fprintf(stderr, "pioncode: the sound %s.wav does not read\n", qPrintable(nom));
                bon = false;
            }
        }
        if (bon)
            std::printf("resources: %s\n", qPrintable(QDir::toNativeSeparators(Ressources::Dossier())));
    }

    QtPlatform qt;
    const QString module = qt.moduleAudio();
    if (module.isEmpty()) {
        std::fprintf(stderr, "pioncode: the audio module cannot be loaded from %s\n",
                     qPrintable(QDir::toNativeSeparators(QtPlatform::DossierModuleAudio())));
        bon = false;
    } else {
        std::printf("audio module: %s\n", qPrintable(QDir::toNativeSeparators(module)));
    }
    const QString reseau = qt.moduleReseau();
    if (reseau.isEmpty()) {
        std::fprintf(stderr, "pioncode: the network module cannot be loaded from %s\n",
                     qPrintable(QDir::toNativeSeparators(QtPlatform::DossierModuleReseau())));
        bon = false;
    } else {
        std::printf("network module: %s\n", qPrintable(QDir::toNativeSeparators(reseau)));
    }
    std::fflush(stdout);
    // The exit status is 0 only when the resources, every picture, every sound and both modules
    // checked out, and 1 otherwise.
    return bon ? 0 : 1;
}
