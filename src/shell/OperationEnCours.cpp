// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OperationEnCours.h"

#include "shell/Fncts.h"
#include "shell/MenusDuJeu.h"
#include "shell/Platform.h"

OperationEnCours::OperationEnCours(MenusDuJeu* m)
    : menus(m)
    , drapAvant(Fncts::DrapMenu)
    , pausesAvant(Fncts::NbPauses)
{
    Fncts::DrapMenu = false;
    if (menus)
        menus->EnableMenuBoutons();
}

OperationEnCours::~OperationEnCours()
{
    // Only the outermost operation hands the board back; the input found now was made
    // while it was busy.
    if (drapAvant && Fncts::NbPauses != pausesAvant)
        platform().traiterEntreesEnAttente();
    Fncts::DrapMenu = drapAvant;
    if (menus)
        menus->EnableMenuBoutons();
}
