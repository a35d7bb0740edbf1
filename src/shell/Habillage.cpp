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
    switch (NoSkin) {
    case 0: CanvPlateau->setBackdrop(Ressources::FondDefaut()); break;
    case 1: CanvPlateau->setBackdrop(Ressources::FondChene()); break;
    case 2: CanvPlateau->setBackdrop(Ressources::FondErable()); break;
    case 3: CanvPlateau->setBackdrop(Ressources::FondTeck()); break;
    case 4: CanvPlateau->setBackdrop(Ressources::FondRadial()); break;
    case 5: CanvPlateau->setBackdrop(Ressources::FondRecycle()); break;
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
