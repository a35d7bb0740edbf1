// Saved games.
#include "game/WinMain.h"

#include "shell/App.h"

bool App::DiagSiPartEnCours(bool partieEnCours)
{
    // Games cannot be saved yet: the game in progress is simply replaced.
    Q_UNUSED(partieEnCours);
    return false;
}

void App::EvOpDoc(const QString& fichier)
{
    Q_UNUSED(fichier);
}

bool WinMain::_FichierEnregistrerPartie_Action()
{
    return true;
}

bool WinMain::_FichierOuvrirPartie_Action()
{
    return true;
}
