// SPDX-License-Identifier: GPL-3.0-or-later
// The control window commands.
#include "game/WinMain.h"

#include "board/WControle.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

bool WinMain::_OptionsControle_Action()
{
    App* app = App::instance();
    // Flips the flag first, then opens or closes the window to match it.
    app->WinCtrlOpen = !app->WinCtrlOpen;
    if (app->WinCtrlOpen)
        MontrerControle();
    else
        FermerControle();
    return true;
}

void WinMain::MontrerControle()
{
    wControle::Fenetre(this)->Ouvrir();
}

void WinMain::FermerControle()
{
    // Closes the window only when it exists; nothing is created just to close it.
    if (wControle* controle = wControle::Existante(this))
        controle->Fermer();
}

void WinMain::MajControle()
{
    const wControle* controle = wControle::Existante(this);
    const bool ouverte = controle != nullptr && controle->estOuverte();
    const bool voulue = App::instance()->WinCtrlOpen;
    // Acts only where the window and the flag disagree.
    if (voulue && !ouverte)
        MontrerControle();
    else if (!voulue && ouverte)
        FermerControle();
}
