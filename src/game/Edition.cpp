// SPDX-License-Identifier: GPL-3.0-or-later
// The green and red buttons, clearing and copying the current row, and the board's
// commands on it.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/Geometrie.h"
#include "board/Image.h"
#include "game/Rangee.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"
#include "shell/Ressources.h"
#include "shell/texts/Localisation.h"

namespace {
constexpr quint16 PauseEffacement = 5;
constexpr quint16 PauseCopie = 40;

// Takes the pawn of a column of the current row off the board; valeur is what the row
// held there, for the report when the sprite found is not a pawn.
void retirerPionDeLaLigne(DragCanvas& toile, qint16 noCoup, int colonne, qint16 valeur, const char* operation)
{
    const qint16 n = toile.PicHitNo(static_cast<qint16>(Geometrie::XColonne(colonne)),
                                    static_cast<qint16>(Geometrie::YEssai(noCoup)), false, true);
    if (n < 0)
        return;
    const qint32 id = toile.mPics.at(n).id;
    if (id < 0) {
        Fncts::RapportErreur(QStringLiteral("%1, Essai(n, NoCoup) = %2 and ImgDrag.id = %3")
                                 .arg(QLatin1String(operation))
                                 .arg(valeur)
                                 .arg(id));
        return;
    }
    toile.RemovePicture(n);
    toile.RafraichBuffer(true);
}
}

bool WinMain::poserPion(int colonne, qint16 couleur)
{
    return Rangee::Poser(*this, colonne, couleur);
}

void WinMain::remplacerPion(int colonne, qint16 couleur)
{
    Rangee::Remplacer(*this, colonne, couleur);
}

void WinMain::echanger(int a, int b)
{
    Rangee::Echanger(*this, a, b);
}

void WinMain::retirer(int colonne)
{
    Rangee::Retirer(*this, colonne);
}

void WinMain::basculerCoche(int colonne)
{
    Rangee::BasculerCoche(*this, colonne);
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

void WinMain::EffEssEnCours()
{
    // The row is cleared at once; its pawns leave the board one by one, each with a sound.
    const Rangee::Ligne avant = Rangee::Effacer(*this);
    bool efface = false;
    for (int c = 0; c < NbColonnes; ++c) {
        if (avant[c] < 0)
            continue;
        retirerPionDeLaLigne(*CanvPlateau, NoCoup, c, avant[c], "EffEssEnCours");
        Jouer(Ressources::Whit());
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
    if (!Rangee::PeutCopierPrecedente(*this)) {
        Jouer(Ressources::Pouet());
        return;
    }

    Jouer(Ressources::Diapo());
    // The row takes the previous one at once; the board follows column by column.
    const Rangee::Ligne avant = Rangee::CopierPrecedente(*this);
    for (int c = 0; c < NbColonnes; ++c) {
        if (avant[c] >= 0)
            retirerPionDeLaLigne(*CanvPlateau, NoCoup, c, avant[c], "CopieEssai");
        const qint16 v = Essai[c][NoCoup];
        if (v >= 0) {
            CanvPlateau->AddPicture(ImagePion(v), static_cast<qint16>(Geometrie::XColonne(c)),
                                    static_cast<qint16>(Geometrie::YEssai(NoCoup)), v);
            CanvPlateau->RafraichBuffer(true);
        }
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
