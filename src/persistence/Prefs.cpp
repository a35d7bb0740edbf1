// The preferences and resume file.
#include "shell/App.h"

#include "game/WinMain.h"

bool App::PrefsLire(const QString& fichier, bool withGame)
{
    Q_UNUSED(fichier);
    Q_UNUSED(withGame);
    VerifCouleurs(false);
    return false;
}

bool App::PrefsEcrire(const QString& fichier, bool withGame)
{
    Q_UNUSED(fichier);
    Q_UNUSED(withGame);
    return true;
}
