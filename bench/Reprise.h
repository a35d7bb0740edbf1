// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/WinMain.h"
#include "shell/App.h"
#include "shell/Fncts.h"

#include <QDateTime>
#include <QDir>
#include <QString>

// Writes into dossier the resume file of a player who has given and checks for updates
// by hand, with a new game on the board: a launch then shows no window of its own and
// asks no server.
inline void ecrireReprise(const QString& dossier)
{
    App* app = App::instance();
    app->winMain = nullptr;
    {
        WinMain modele;
        modele.CanvPlateau_Open();
        modele.adjustSize();
        for (int i = 0; i < 12; ++i)
            modele.CoulPions[i] = static_cast<qint16>(i);
        modele.ChargerSkin();
        Fncts::DrapMenu = false;
        modele.Initialisation(true, 0);
        app->DateDuJour = QDateTime::currentDateTime();
        app->DejaDonne = true;
        app->AutoCheckUpdt = false;
        app->WinCtrlOpen = false;
        app->PrefsEcrire(App::FichierPrefsDans(dossier), true);
    }
    app->winMain = nullptr;
}
