// The preferences dialog, the about window, help and donations.
#include "game/WinMain.h"

bool WinMain::_FichierPreferences_Action()
{
    return true;
}

bool WinMain::_AppleApropos_Action()
{
    return true;
}

bool WinMain::_AideAide_Action()
{
    return true;
}

bool WinMain::_FichierDon_Action()
{
    return true;
}

void WinMain::MontrerAPropos()
{
}

void WinMain::RappelDon()
{
}
