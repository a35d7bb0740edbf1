// Checking for a newer version.
#include "game/WinMain.h"

bool WinMain::_AppleVMaJ_Action()
{
    return true;
}

void WinMain::LancerVerifMaJ()
{
}
