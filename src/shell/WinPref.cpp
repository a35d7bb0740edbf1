// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WinPref.h"

#include "shell/Accessibilite.h"
#include "shell/App.h"
#include "shell/texts/Localisation.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The slider runs from 0 to 100. Arrow keys move it by 1 and Page Up or Page Down by 20, so five
// page steps cross the whole range.
constexpr int VolumeMin = 0;
constexpr int VolumeMax = 100;
constexpr int PasLigne = 1;
constexpr int PasPage = 20;
constexpr int LargeurSlider = 106;
constexpr int LargeurEtiquette = 80;
constexpr int LargeurOk = 69;
constexpr int LargeurAnnuler = 100;

// Pixel sizes for the layout below.
constexpr int Marge = 20;
constexpr int MargeHaut = 14;
constexpr int EcartLignes = 12;
constexpr int EcartColonnes = 10;
constexpr int EcartBoutons = 12;
constexpr int EcartAvantBoutons = 24;
}

WinPref::WinPref(WinMain* principale)
    : FenetreModale(principale, Qt::WindowModal, QSize(Largeur, Hauteur))
{
    setObjectName(QStringLiteral("WinPref"));
    setWindowTitle(QString());
    // The sheet shows no title; assistive technology still names the window.
    setAccessibleName(Accessibilite::SansPoints(Localisation::Menu_Preferences()));

    StaticTextVol = new QLabel(Localisation::Pref_StaticTextVol(), this);
    StaticTextVol->setObjectName(QStringLiteral("StaticTextVol"));
    StaticTextVol->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StaticTextVol->setMinimumWidth(LargeurEtiquette);

    SliderVol = new QSlider(Qt::Horizontal, this);
    SliderVol->setObjectName(QStringLiteral("SliderVol"));
    SliderVol->setRange(VolumeMin, VolumeMax);
    SliderVol->setSingleStep(PasLigne);
    SliderVol->setPageStep(PasPage);
    SliderVol->setTickPosition(QSlider::NoTicks);
    // Tracking updates the value while dragging. Only the value read in PushButtOk_Action is kept.
    SliderVol->setTracking(true);
    // This position is replaced by App's volume in Ouverture each time the window opens.
    SliderVol->setValue(VolumeInitial);
    SliderVol->setFixedWidth(LargeurSlider);
    StaticTextVol->setBuddy(SliderVol);

    CheckBoxAutoUpdt = new QCheckBox(Localisation::Pref_ChBoxAutoUpdt(), this);
    CheckBoxAutoUpdt->setObjectName(QStringLiteral("CheckBoxAutoUpdt"));

    PushButtAnnuler = new QPushButton(Localisation::Btn_Annuler(), this);
    PushButtAnnuler->setObjectName(QStringLiteral("PushButtAnnuler"));
    PushButtAnnuler->setMinimumWidth(LargeurAnnuler);
    PushButtOk = new QPushButton(Localisation::Btn_Ok(), this);
    PushButtOk->setObjectName(QStringLiteral("PushButtOk"));
    PushButtOk->setMinimumWidth(LargeurOk);
    PushButtOk->setDefault(true);

    auto* volume = new QHBoxLayout;
    volume->setSpacing(EcartColonnes);
    volume->addWidget(StaticTextVol);
    volume->addWidget(SliderVol, 0, Qt::AlignTop);
    volume->addStretch(1);

    auto* boutons = new QHBoxLayout;
    boutons->setSpacing(EcartBoutons);
    boutons->addStretch(1);
    boutons->addWidget(PushButtAnnuler);
    boutons->addWidget(PushButtOk);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(Marge, MargeHaut, Marge, Marge);
    colonne->setSpacing(EcartLignes);
    colonne->addLayout(volume);
    colonne->addWidget(CheckBoxAutoUpdt);
    // EcartAvantBoutons − EcartLignes, that is 24 − 12 = 12 pixels, is added on top of the
    // layout's own spacing.
    colonne->addSpacing(EcartAvantBoutons - EcartLignes);
    colonne->addStretch(1);
    colonne->addLayout(boutons);

    // Tab order: Ok, Annuler, the check box, then the slider.
    setTabOrder(PushButtOk, PushButtAnnuler);
    setTabOrder(PushButtAnnuler, CheckBoxAutoUpdt);
    setTabOrder(CheckBoxAutoUpdt, SliderVol);

    connect(PushButtOk, &QPushButton::clicked, this, &WinPref::PushButtOk_Action);
    connect(PushButtAnnuler, &QPushButton::clicked, this, &WinPref::PushButtAnnuler_Action);
}

// Each opening reloads the volume and the update setting from App. A slider moved before a cancel
// is therefore reset.
void WinPref::Ouverture()
{
    const App* app = App::instance();
    SliderVol->setValue(app->VolSon);
    CheckBoxAutoUpdt->setChecked(app->AutoCheckUpdt);
    // With the focus on Ok, the values can be confirmed unchanged straight away.
    PushButtOk->setFocus();
}

void WinPref::Echap()
{
    // Escape acts as Annuler, so App is left untouched.
    PushButtAnnuler->click();
}

void WinPref::PushButtOk_Action()
{
    App* app = App::instance();
    // VolSon is set before DefVolSon is called. App is changed only here; Annuler writes nothing.
    app->VolSon = static_cast<qint16>(SliderVol->value());
    app->DefVolSon();
    app->AutoCheckUpdt = CheckBoxAutoUpdt->isChecked();
    FermeFentr(QDialog::Accepted);
}

void WinPref::PushButtAnnuler_Action()
{
    FermeFentr(QDialog::Rejected);
}
