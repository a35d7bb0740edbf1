#include "shell/Son.h"

#include <algorithm>

Son::Son(const QString& nom, const QString& fichier)
    : m_nom(nom), m_fichier(fichier)
{
}

void Son::setVolume(int volume)
{
    m_volume = std::clamp(volume, 0, 100);
}
