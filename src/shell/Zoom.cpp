// SPDX-License-Identifier: GPL-3.0-or-later
// The board's size: the steps that fit the screen, the commands that go from one to the
// next, and how the main window and the control window follow.
#include "game/WinMain.h"

#include "board/DragCanvas.h"
#include "board/WControle.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Ressources.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QtMath>

#include <algorithm>

namespace {
// The title bar and the frame, before the window has shown how large its own are.
constexpr int CadreEstime = 40;
}

bool WinMain::ZoomOffert(qint16 pourcent) const
{
    if (pourcent == PasZoom.front())
        return true;
    if (std::find(PasZoom.begin(), PasZoom.end(), pourcent) == PasZoom.end())
        return false;
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return false;
    const int menus = menuBar() ? menuBar()->sizeHint().height() : 0;
    const int cadre = isVisible() ? qMax(0, frameGeometry().height() - geometry().height()) : CadreEstime;
    return qCeil(Hauteur * pourcent / 100.0) + menus + cadre <= ecran->availableGeometry().height();
}

qint16 WinMain::ZoomPossible(qint16 pourcent) const
{
    qint16 possible = PasZoom.front();
    for (qint16 pas : PasZoom) {
        if (pas <= pourcent && ZoomOffert(pas))
            possible = pas;
    }
    return possible;
}

void WinMain::AppliquerZoom(qint16 pourcent)
{
    Zoom = ZoomPossible(pourcent);
    // Above 100 % the pictures come from the fine artwork even on a 100 % screen. A board
    // built without it is built again from the game as it stands, as a change of pawn
    // set does, so that it is sharp at once and not at the next game.
    const bool sansFines = !Ressources::FinesUtiles();
    Ressources::setZoomPlateau(Zoom / 100.0);
    if (sansFines && Ressources::FinesUtiles() && Fncts::DrapMenu && !CanvPlateau->mPics.isEmpty()) {
        CanvPlateau->setZoom(Zoom / 100.0);
        OperationEnCours operation(this);
        Initialisation(false, InitPioche);
    }
    CanvPlateau->setZoom(Zoom / 100.0);
    // The layout gives the window its new fixed size; a window that now runs off its
    // screen comes back onto it.
    adjustSize();
    if (isVisible()) {
        if (const QScreen* ecran = screen()) {
            const QRect bureau = ecran->availableGeometry();
            QRect cadre = frameGeometry();
            if (cadre.right() > bureau.right())
                cadre.moveRight(bureau.right());
            if (cadre.bottom() > bureau.bottom())
                cadre.moveBottom(bureau.bottom());
            cadre.moveLeft(qMax(cadre.left(), bureau.left()));
            cadre.moveTop(qMax(cadre.top(), bureau.top()));
            if (cadre.topLeft() != frameGeometry().topLeft())
                move(cadre.topLeft());
        }
    }
    if (wControle* controle = wControle::Existante(this))
        controle->AdapterZoom();
    CocherZoom();
}

void WinMain::CocherZoom()
{
    for (int i = 0; i < static_cast<int>(PasZoom.size()); ++i) {
        if (QAction* pas = ZoomPas(i)) {
            pas->setVisible(ZoomOffert(PasZoom[i]));
            pas->setChecked(PasZoom[i] == Zoom);
        }
    }
}

bool WinMain::_Zoom_Action(int index)
{
    if (index >= 0 && index < static_cast<int>(PasZoom.size()) && PasZoom[index] != Zoom)
        AppliquerZoom(PasZoom[index]);
    CocherZoom();
    return true;
}

bool WinMain::_OptionsZoomPlus_Action()
{
    for (qint16 pas : PasZoom) {
        if (pas > Zoom && ZoomOffert(pas)) {
            AppliquerZoom(pas);
            return true;
        }
    }
    return true;
}

bool WinMain::_OptionsZoomMoins_Action()
{
    for (auto pas = PasZoom.rbegin(); pas != PasZoom.rend(); ++pas) {
        if (*pas < Zoom) {
            AppliquerZoom(*pas);
            return true;
        }
    }
    return true;
}

bool WinMain::_OptionsZoomNormal_Action()
{
    if (Zoom != PasZoom.front())
        AppliquerZoom(PasZoom.front());
    return true;
}
