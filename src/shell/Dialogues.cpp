// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog, the about window, help and donations.
#include "game/WinMain.h"

#include "shell/App.h"
#include "shell/Fncts.h"
#include "shell/Platform.h"
#include "shell/WinInfos.h"
#include "shell/WinPref.h"
#include "shell/texts/Localisation.h"

namespace {
constexpr char NomProduit[] = "Pioncode";
}

bool WinMain::_FichierPreferences_Action()
{
    WinPref pref(this);
    pref.Montrer();
    return true;
}

bool WinMain::_AppleApropos_Action()
{
    MontrerAPropos();
    return true;
}

bool WinMain::_AideAide_Action()
{
    const QString modele = Localisation::Txt_AideNonDispo();
    // The message joins the template's pieces 1 to 4, putting the product name, the About menu
    // caption and the build type between them in that order.
    const QString message = Fncts::FracTexte(modele, 1) + QString::fromLatin1(NomProduit)
        + Fncts::FracTexte(modele, 2) + Localisation::Menu_AppleApropos()
        + Fncts::FracTexte(modele, 3) + Fncts::TypeCompil()
        + Fncts::FracTexte(modele, 4);

    const qint16 reponse = Fncts::MyDialogBox(message, QString(), Localisation::Btn_LireAbout(),
                                              Localisation::Btn_Fermer(), Localisation::Btn_FAQ(), Fncts::IconeNote);
    // The first button opens the about window and the alternative one opens the FAQ page; Close or
    // any other answer just ends the action.
    if (reponse == Fncts::ReponseAction)
        MontrerAPropos();
    else if (reponse == Fncts::ReponseAlternatif)
        platform().ouvrirUrl(WinInfos::UrlFAQ());
    return true;
}

bool WinMain::_FichierDon_Action()
{
    // DejaDonne is set as soon as the page is asked for, whether or not it opens.
    App::instance()->DejaDonne = true;
    platform().ouvrirUrl(WinInfos::UrlDon());
    return true;
}

void WinMain::MontrerAPropos()
{
    WinInfos infos(this);
    infos.Montrer();
}

void WinMain::RappelDon()
{
    WinInfos infos(this);
    // The window is switched to its donation reminder before it is shown.
    infos.PreparerRappelDon();
    infos.Montrer();
}
