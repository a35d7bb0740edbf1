// The options as the menus show them.
#include "game/WinMain.h"

#include "shell/Fncts.h"

void WinMain::MajMenuOptions()
{
    if (NbTrous != 4 && NbTrous != 6) {
        Fncts::RapportErreur(QStringLiteral("MajMenuOptions, NbTrous = %1").arg(NbTrous));
        NbTrous = 4;
    }
    if (NbCouleurs != 6 && NbCouleurs != 8 && NbCouleurs != 10 && NbCouleurs != 12) {
        Fncts::RapportErreur(QStringLiteral("MajMenuOptions, NbCouleurs = %1").arg(NbCouleurs));
        NbCouleurs = 6;
    }
    if (NoNiveau < 0 || NoNiveau > 2) {
        Fncts::RapportErreur(QStringLiteral("MajMenuOptions, NoNiveau = %1").arg(NoNiveau));
        NoNiveau = 0;
    }
    ChargerSkin();
}
