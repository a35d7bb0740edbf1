// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FenetreModale.h"

#include "game/WinMain.h"
#include "shell/FermetureRefusee.h"
#include "shell/Fncts.h"
#include "shell/OperationEnCours.h"
#include "shell/Platform.h"

#include <QCloseEvent>
#include <QLayout>
#include <QShowEvent>

FenetreModale::FenetreModale(WinMain* principale, Qt::WindowModality modalite, QSize taille)
    : QDialog(principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , principale(principale)
    , tailleMinimale(taille)
{
    setWindowModality(modalite);
    setSizeGripEnabled(false);
}

FenetreModale::~FenetreModale()
{
    // Destroyed while still up (the program is going away): the flag must not stay busy.
    if (ouverte)
        Event_Close();
}

int FenetreModale::Montrer()
{
    return platform().fenetreModale(*this);
}

void FenetreModale::FermeFentr(int resultat)
{
    DrapMovableModal = false;
    done(resultat);
}

void FenetreModale::done(int resultat)
{
    if (DrapMovableModal) {
        platform().beep();
        return;
    }
    if (ouverte)
        Event_Close();
    QDialog::done(resultat);
}

void FenetreModale::setVisible(bool visible)
{
    // Larger fonts make the window grow rather than clip its controls; it still cannot
    // be resized by hand.
    if (visible && !isVisible() && layout() != nullptr) {
        ensurePolished();
        layout()->activate();
        setFixedSize(layout()->totalSizeHint().expandedTo(tailleMinimale));
    }
    QDialog::setVisible(visible);
}

void FenetreModale::reject()
{
    if (DrapMovableModal)
        Echap();
    else
        done(QDialog::Rejected);
}

void FenetreModale::Echap()
{
    platform().beep();
}

void FenetreModale::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!ouverte && !event->spontaneous())
        Event_Open();
}

void FenetreModale::closeEvent(QCloseEvent* event)
{
    if (DrapMovableModal) {
        platform().beep();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FenetreModale::Event_Open()
{
    ouverte = true;
    FermetureRefusee::Installer(principale);
    Fncts::DecPosCtrl(this);
    DrapMovableModal = true;
    DrapMenuTemp = Fncts::DrapMenu;
    // The menus follow the busy flag at once, so that no shortcut reaches the game.
    operation.emplace(principale);
    Ouverture();
}

void FenetreModale::Event_Close()
{
    ouverte = false;
    operation.reset();
}
