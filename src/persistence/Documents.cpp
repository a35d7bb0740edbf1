// Saved games.
#include "shell/App.h"

bool App::DiagSiPartEnCours(bool partieEnCours)
{
    // Games cannot be saved yet: the game in progress is simply replaced.
    Q_UNUSED(partieEnCours);
    return false;
}
