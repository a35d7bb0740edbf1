// The control window and revealing the code.
#include "game/WinMain.h"

bool WinMain::_OptionsControle_Action()
{
    return true;
}

bool WinMain::_OptionsVoirComb_Action()
{
    return true;
}

void WinMain::MontrerControle()
{
}
