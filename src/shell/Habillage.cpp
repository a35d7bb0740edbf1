// SPDX-License-Identifier: GPL-3.0-or-later
// Skins and the volume of the sound effects.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/Son.h"

namespace {
constexpr int NbFonds = 5;  // highest skin number
}

void WinMain::ChargerSkin()
{
    // The skin's background and its fine version for screens above 100 %, each read
    // when the board is first drawn at a scale that needs it.
    auto fond = [this](const QString& nom) {
        CanvPlateau->setBackdrop(DragCanvas::SourceFond([nom] { return Ressources::ImageNommee(nom); }),
                                 DragCanvas::SourceFond([nom] { return Ressources::ImageNommee2x(nom); }));
    };
    switch (NoSkin) {
    case 0: fond(QStringLiteral("FondDefaut")); break;
    case 1: fond(QStringLiteral("FondChene")); break;
    case 2: fond(QStringLiteral("FondErable")); break;
    case 3: fond(QStringLiteral("FondTeck")); break;
    case 4: fond(QStringLiteral("FondRadial")); break;
    case 5: fond(QStringLiteral("FondRecycle")); break;
    default:
        platform().beep();
        Fncts::Rapport(QStringLiteral("Error ! Please contact the authors.\nChargerSkin, Which Skin ?\nNoSkin = %1\nNbFonds = %2")
                           .arg(NoSkin)
                           .arg(NbFonds));
        break;
    }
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
