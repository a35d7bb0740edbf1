// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/FenetreModale.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// The preferences dialog: the volume of the sound effects and the daily update check.
// Nothing changes before "Ok"; the preferences file records the values at quit.
class WinPref : public FenetreModale {
    Q_OBJECT
public:
    static constexpr int Largeur = 400;
    static constexpr int Hauteur = 131;
    // The slider's position until the window opens with the current volume.
    static constexpr int VolumeInitial = 40;

    explicit WinPref(WinMain* principale);

    void PushButtOk_Action();
    void PushButtAnnuler_Action();

    QLabel* StaticTextVol = nullptr;
    QSlider* SliderVol = nullptr;
    QCheckBox* CheckBoxAutoUpdt = nullptr;
    QPushButton* PushButtAnnuler = nullptr;
    QPushButton* PushButtOk = nullptr;

protected:
    void Ouverture() override;
    void Echap() override;
};
