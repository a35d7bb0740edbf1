// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OperationEnCours.h"

#include "shell/Fncts.h"
#include "shell/MenusDuJeu.h"

OperationEnCours::OperationEnCours(MenusDuJeu* m)
    : menus(m)
    , drapAvant(Fncts::DrapMenu)
{
    Fncts::DrapMenu = false;
    if (menus)
        menus->EnableMenuBoutons();
}

OperationEnCours::~OperationEnCours()
{
    Fncts::DrapMenu = drapAvant;
    if (menus)
        menus->EnableMenuBoutons();
}
