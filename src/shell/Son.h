#pragma once

#include <QString>

// A sound effect of the resources folder. Its file is looked up once; a sound
// whose file was missing stays silent for the rest of the run.
class Son {
public:
    explicit Son(const QString& nom, const QString& fichier = QString());

    QString nom() const { return m_nom; }
    QString fichier() const { return m_fichier; }
    bool estVide() const { return m_fichier.isEmpty(); }

    // 0 (silent) to 100.
    int volume() const { return m_volume; }
    void setVolume(int volume);

private:
    QString m_nom;
    QString m_fichier;
    int m_volume = 100;
};
