#include "shell/OperationEnCours.h"

#include "game/WinMain.h"
#include "shell/Fncts.h"

OperationEnCours::OperationEnCours(WinMain* f)
    : fenetre(f)
    , drapAvant(Fncts::DrapMenu)
{
    Fncts::DrapMenu = false;
    if (fenetre)
        fenetre->EnableMenuBoutons();
}

OperationEnCours::~OperationEnCours()
{
    Fncts::DrapMenu = drapAvant;
    if (fenetre)
        fenetre->EnableMenuBoutons();
}
