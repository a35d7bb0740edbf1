// SPDX-License-Identifier: GPL-3.0-or-later
// The green and red buttons, clearing and copying the current row.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/Image.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

namespace {
constexpr quint16 PauseEffacement = 5;
constexpr quint16 PauseCopie = 40;
}

void WinMain::BtnValider()
{
    if (Gagne || Perdu)
        SequenceNouvellePartie();
    else
        ValEssEnCours();
}

void WinMain::BtnEffacer()
{
    if (Gagne || Perdu)
        SequenceNouvellePartie();
    else
        EffEssEnCours();
}

void WinMain::ValEssEnCours()
{
    OperationEnCours operation(this);
    AffichageReponse(true, false);
    TestFinDePartie(false);
}

void WinMain::RetirerPionDeLaLigne(int colonne, const char* operation)
{
    const qint16 n = CanvPlateau->PicHitNo(static_cast<qint16>(Geometrie::XColonne(colonne)),
                                           static_cast<qint16>(Geometrie::YEssai(NoCoup)), false, true);
    if (n < 0)
        return;
    const qint32 id = CanvPlateau->mPics.at(n).id;
    if (id < 0) {
        Fncts::RapportErreur(QStringLiteral("%1, Essai(n, NoCoup) = %2 and ImgDrag.id = %3")
                                 .arg(QLatin1String(operation))
                                 .arg(Essai[colonne][NoCoup])
                                 .arg(id));
        return;
    }
    CanvPlateau->RemovePicture(n);
    CanvPlateau->RafraichBuffer(true);
}

void WinMain::EffEssEnCours()
{
    bool efface = false;
    for (int c = 0; c < NbColonnes; ++c) {
        if (Essai[c][NoCoup] < 0)
            continue;
        RetirerPionDeLaLigne(c, "EffEssEnCours");
        Jouer(Ressources::Whit());
        Essai[c][NoCoup] = Nombres::Trou;
        Fncts::Pause(PauseEffacement, false);
        efface = true;
    }
    if (!efface) {
        Jouer(Ressources::Pouet());
        return;
    }
    CapotDevantEnModeTest();
    OperationEnCours operation(this);
    AffichageReponse(false, true);
}

void WinMain::CopieEssai()
{
    if (Fncts::DrapMenu) {
        platform().beep();
        Fncts::RapportErreur(QStringLiteral("CopieEssai, DrapMenu should be False because it calls AffichageReponse !"));
    }
    auto refuser = [this]() { Jouer(Ressources::Pouet()); };
    if (Gagne || Perdu || NoCoup < 1) {
        refuser();
        return;
    }
    bool precedentAUnPion = false;
    for (int c = 0; c < NbColonnes; ++c)
        precedentAUnPion = precedentAUnPion || Essai[c][NoCoup - 1] >= 0;
    if (!precedentAUnPion) {
        refuser();
        return;
    }

    Jouer(Ressources::Diapo());
    for (int c = 0; c < NbColonnes; ++c) {
        if (Essai[c][NoCoup] >= 0)
            RetirerPionDeLaLigne(c, "CopieEssai");
        const qint16 v = Essai[c][NoCoup - 1];
        if (v >= 0) {
            CanvPlateau->AddPicture(ImagePion(v), static_cast<qint16>(Geometrie::XColonne(c)),
                                    static_cast<qint16>(Geometrie::YEssai(NoCoup)), v);
            CanvPlateau->RafraichBuffer(true);
        }
        Essai[c][NoCoup] = v;
    }
    CapotDevantEnModeTest();
    AffichageReponse(false, true);
    Fncts::Pause(PauseCopie, false);
}

bool WinMain::_EditCopiEss_Action()
{
    OperationEnCours operation(this);
    CopieEssai();
    return true;
}

bool WinMain::_EditEffEss_Action()
{
    if (Gagne || Perdu) {
        Jouer(Ressources::Pouet());
    } else {
        EffEssEnCours();
    }
    return true;
}
