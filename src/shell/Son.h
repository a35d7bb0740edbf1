// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A sound effect of the resources folder. Its file is looked up once; a sound
// whose file was missing stays silent for the rest of the run.
class Son {
public:
    explicit Son(const QString& nom, const QString& fichier = QString(), int dureeMs = 0);

    QString nom() const { return m_nom; }
    QString fichier() const { return m_fichier; }
    bool estVide() const { return m_fichier.isEmpty(); }

    // Length of the sound in milliseconds, 0 when unknown.
    int dureeMs() const { return m_dureeMs; }

    // The length of a PCM WAV file from its header, 0 when it cannot be read.
    static int DureeWav(const QString& fichier);

    // 0 (silent) to 100.
    int volume() const { return m_volume; }
    void setVolume(int volume);

private:
    QString m_nom;
    QString m_fichier;
    int m_dureeMs = 0;
    int m_volume = 100;
};
