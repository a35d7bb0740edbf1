// SPDX-License-Identifier: GPL-3.0-or-later
// Cheating: the cheating picture that records it, the hood kept on top in test mode,
// and revealing the code, which gives the game up.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/IdSprite.h"
#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

namespace {
// Return and Escape both keep the game: only a click on the reveal button gives it up.
}

void WinMain::JoueurTriche(bool rebuilding)
{
    const bool montrer = rebuilding ? (JoueurAtriche || (App::instance()->WinCtrlOpen && !Gagne && !Perdu))
                                    : (!JoueurAtriche && !Gagne && !Perdu);
    if (!montrer)
        return;
    CanvPlateau->AddPicture(ImageTriche(), Geometrie::ImgTriche.x(), Geometrie::ImgTriche.y(), IdSprite::Triche);
    if (!rebuilding) {
        CanvPlateau->RafraichBuffer(true);
        if (Sfx && !TricheTest)
            Fncts::PlayT(Ressources::Buzzer());
    }
    JoueurAtriche = true;
}

void WinMain::CapotDevantEnModeTest()
{
    if (!TricheTest)
        return;
    const qint16 capot = CanvPlateau->PicIDNo(IdSprite::Capot);
    if (capot < 0) {
        Fncts::RapportErreur(QStringLiteral("Capot not found !"));
        return;
    }
    if (CanvPlateau->BringToFrontOnClick)
        CanvPlateau->BringToFront(capot);
}

bool WinMain::_OptionsVoirComb_Action()
{
    // The code is already in sight.
    if (Gagne || Perdu) {
        Jouer(Ressources::Pouet());
        return true;
    }
    platform().beep();
    const qint16 reponse = Fncts::MyDialogBox(Localisation::Txt_AbPartieEnCours(), QString(), Localisation::Btn_Annuler(),
                                              Localisation::Menu_OptVoirComb(), QString(), Fncts::IconeNote,
                                              Fncts::ReponseAction);
    // The reveal is the second button; Escape keeps the game.
    if (reponse == Fncts::ReponseAnnuler) {
        OperationEnCours operation(this);
        // The row is answered as if validated, then the game is given up.
        AffichageReponse(true, false);
        TestFinDePartie(true);
    }
    return true;
}
