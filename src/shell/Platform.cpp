// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Platform.h"

#include "shell/NotificationDemarrage.h"
#include "shell/QtPlatform.h"

#include <QAccessible>
#include <QDialog>
#include <QWidget>

namespace {
// Set by installerPlatform; while null, platform() falls back to the Qt implementation.
Platform* installee = nullptr;

Platform& plateformeQt()
{
    // Created on first use only, when nothing has been installed.
    static QtPlatform qt;
    return qt;
}
}

void Platform::setFenetrePrincipale(QWidget* fenetre)
{
    principale = fenetre;
}

QWidget* Platform::fenetrePrincipale() const
{
    return principale;
}

int Platform::fenetreModale(QDialog& fenetre)
{
    return fenetre.exec();
}

bool Platform::lecteurEcranActif()
{
    return QAccessible::isActive();
}

void Platform::evenementAccessible(QAccessibleEvent& evenement)
{
    QAccessible::updateAccessibility(&evenement);
}

void Platform::finDeLancement(const QByteArray& jetonX11)
{
    NotificationDemarrage::Terminer(jetonX11);
}

Platform& platform()
{
    return installee ? *installee : plateformeQt();
}

void installerPlatform(Platform* p)
{
    installee = p;
}

qint16 ReponseEchap(const DialogueMessage& d)
{
    // Button 1 always exists; button 2 exists when a cancel label is given, and button 3 when an
    // alternative label is given.
    const bool donne[] = {true, !d.btnAnnuler.isEmpty(), !d.btnAlternatif.isEmpty()};
    if (d.echap >= 1 && d.echap <= 3 && donne[d.echap - 1])
        return d.echap;
    // An Escape choice naming a missing button falls back to cancel, or to button 1: echap 3
    // without an alternative gives 2 if there is a cancel, else 1.
    return donne[1] ? 2 : 1;
}
