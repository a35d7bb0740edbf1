// The control window commands and revealing the code.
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
    app->WinCtrlOpen = !app->WinCtrlOpen;
    if (app->WinCtrlOpen)
        MontrerControle();
    else
        FermerControle();
    return true;
}

namespace {
// Return and Escape both keep the game: only a click on the reveal button gives it up.
constexpr qint16 ReponseGarder = 1;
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
                                              Localisation::Menu_OptVoirComb(), QString(), 0, ReponseGarder);
    if (reponse == 2) {
        OperationEnCours operation(this);
        // The row is answered as if validated, then the game is given up.
        AffichageReponse(true, false);
        TestFinDePartie(true);
    }
    return true;
}

void WinMain::MontrerControle()
{
    wControle::Fenetre(this)->Ouvrir();
}

void WinMain::FermerControle()
{
    if (wControle* controle = wControle::Existante(this))
        controle->Fermer();
}

void WinMain::MajControle()
{
    const wControle* controle = wControle::Existante(this);
    const bool ouverte = controle != nullptr && controle->estOuverte();
    const bool voulue = App::instance()->WinCtrlOpen;
    if (voulue && !ouverte)
        MontrerControle();
    else if (!voulue && ouverte)
        FermerControle();
}
