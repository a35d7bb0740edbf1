// SPDX-License-Identifier: GPL-3.0-or-later
// Skins and the volume of the sound effects.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "persistence/FormatPrefs.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Son.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int NbFonds = 5;  // highest skin number
// A resume file larger than this is not looked at ahead of its reading.
constexpr qint64 LectureMax = 64 * 1024;
}

QString WinMain::NomFond(qint16 skin)
{
    switch (skin) {
    case 0: return QStringLiteral("FondDefaut");
    case 1: return QStringLiteral("FondChene");
    case 2: return QStringLiteral("FondErable");
    case 3: return QStringLiteral("FondTeck");
    case 4: return QStringLiteral("FondRadial");
    case 5: return QStringLiteral("FondRecycle");
    default: return QString();
    }
}

void WinMain::ChargerSkin()
{
    const QString nom = NomFond(NoSkin);
    if (nom.isEmpty()) {
        platform().beep();
        Fncts::Rapport(QStringLiteral("Error ! Please contact the authors.\nChargerSkin, Which Skin ?\nNoSkin = %1\nNbFonds = %2")
                           .arg(NoSkin)
                           .arg(NbFonds));
        return;
    }
    // The skin's background and its fine version for screens above 100 %, each read
    // when the board is first drawn at a scale that needs it.
    CanvPlateau->setBackdrop(DragCanvas::SourceFond([nom] { return Ressources::ImageNommee(nom); }),
                             DragCanvas::SourceFond([nom] { return Ressources::ImageNommee2x(nom); }));
}

void WinMain::PrechargerPlateau() const
{
    qint16 skin = NoSkin;
    qint16 pion = NoPawn;
    qint16 trous = NbTrous;
    qint16 zoom = Zoom;
    // The preferences folder is chosen later in start-up; the system's is the one it is
    // in nearly every case.
    const QString chemin = App::FichierPrefsDans(App::instance()->DossierPrefSysteme);
    QFile fichier(chemin);
    // A regular file only: a pipe in its place would hold start-up up here.
    if (QFileInfo(chemin).isFile() && fichier.size() <= LectureMax && fichier.open(QIODevice::ReadOnly)) {
        const FormatPrefs::Lecture l = FormatPrefs::Lire(fichier.readAll());
        skin = l.NoSkin.value_or(skin);
        pion = l.NoPawn.value_or(pion);
        trous = l.NbTrous.value_or(trous);
        zoom = l.Zoom.value_or(zoom);
    }
    // What every board shows, its pawns and the drop zone of its size.
    QStringList noms{QStringLiteral("Capot"), QStringLiteral("CapotMasque"), QStringLiteral("BoutonOk"),
                     QStringLiteral("BoutonOkMasque"), QStringLiteral("BoutonEff"), QStringLiteral("BoutonEffMasque"),
                     QStringLiteral("DropZoneCheck"), QStringLiteral("DropZoneCheckMasque"), QStringLiteral("TrouPion"),
                     QStringLiteral("TrouPionMasque"), QStringLiteral("TrouFiche"), QStringLiteral("TrouFicheMasque"),
                     QStringLiteral("Fiches"), QStringLiteral("FicheMasque")};
    noms << (trous == 6 ? QStringLiteral("DropZone6") : QStringLiteral("DropZone4"))
         << (trous == 6 ? QStringLiteral("DropZoneMasque6") : QStringLiteral("DropZoneMasque4"))
         << (pion == 0 ? QStringLiteral("Pions1") : QStringLiteral("Pions2"))
         << (pion == 0 ? QStringLiteral("PionMasque1") : QStringLiteral("PionMasque2"));
    const bool fines = Ressources::FinesUtiles() || zoom > 100;
    // Then, in a batch of its own, the background (at the one scale it is drawn at),
    // needed once the sprites are made.
    const QStringList fond{NomFond(skin)};
    Ressources::Precharger({Ressources::Demande{noms, fines ? noms : QStringList()},
                            Ressources::Demande{fines ? QStringList() : fond, fines ? fond : QStringList()}});
}

void App::DefVolSon()
{
    for (Son* son : {&Ressources::Glass(), &Ressources::RadioBeep_t(), &Ressources::Bravo(), &Ressources::Buzzer(),
                     &Ressources::Aaah_decuC(), &Ressources::Enterprise_3(), &Ressources::Enterprise_4(),
                     &Ressources::Whit(), &Ressources::Pouet(), &Ressources::Pong2003(), &Ressources::Tic(),
                     &Ressources::Diapo(), &Ressources::WindUp(), &Ressources::He(), &Ressources::Good_Bad(),
                     &Ressources::Toiiing(), &Ressources::Beep3(), &Ressources::Zoum()})
        son->setVolume(VolSon);
}
